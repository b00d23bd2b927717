// The undo list and the colour table of the button editor.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkui/core/TBBitmapManager.h>

#include <algorithm>

// Keeps the editor's changes in one vector with a count of applied entries: those below m_nApplied
// are done, those from it on can be redone. Adding cuts off the redoable tail, while undo and redo
// move the count and return the entries for the caller to carry out. Entries from one bGroupStart
// up to the next travel as a single step. The colour table answers lookups from the BITMAPINFO it
// was given.
void WBitmapTransactionList::Add(const WBitmapTransaction& transaction)
{
    m_transactions.resize(static_cast<size_t>(m_nApplied));
    m_transactions.push_back(transaction);
    m_nApplied = GetCount();
}

std::vector<WBitmapTransaction> WBitmapTransactionList::Undo()
{
    std::vector<WBitmapTransaction> undone;
    // Entries come back newest first, ending with the one that opened the group.
    while (m_nApplied > 0)
    {
        const WBitmapTransaction& transaction = m_transactions[static_cast<size_t>(--m_nApplied)];
        undone.push_back(transaction);
        if (transaction.bGroupStart)
            break;
    }
    return undone;
}

std::vector<WBitmapTransaction> WBitmapTransactionList::Redo()
{
    std::vector<WBitmapTransaction> redone;
    while (m_nApplied < GetCount())
    {
        const WBitmapTransaction& transaction = m_transactions[static_cast<size_t>(m_nApplied)];
        // The first entry taken may open a group; a second opener belongs to the next step. With
        // start, a, start, b and nothing applied, this returns start and a.
        if (transaction.bGroupStart && !redone.empty())
            break;
        redone.push_back(transaction);
        ++m_nApplied;
    }
    return redone;
}

void WBitmapTransactionList::RemoveAll()
{
    m_transactions.clear();
    m_nApplied = 0;
}

namespace
{

COLORREF ToColor(const RGBQUAD& quad)
{
    return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

} // namespace

// The header is kept by pointer and must outlive the table; m_palette holds its own copy of the
// colours.
WColorTable::WColorTable(const BITMAPINFO* pBitmapInfo, int nColors) : m_pBitmapInfo(pBitmapInfo), m_nColors(nColors)
{
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(nColors));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = static_cast<WORD>(nColors);
    for (int i = 0; i < nColors; ++i)
    {
        const RGBQUAD& quad = pBitmapInfo->bmiColors[i];
        pLog->palPalEntry[i] = {quad.rgbRed, quad.rgbGreen, quad.rgbBlue, 0};
    }
    m_palette.CreatePalette(pLog);
}

BYTE WColorTable::FindColorIndex(COLORREF color) const
{
    for (int i = 0; i < m_nColors; ++i)
    {
        if (GetColor(i) == color)
            return static_cast<BYTE>(i);
    }
    // No match gives 0, the same answer as a match on entry 0.
    return 0;
}

COLORREF WColorTable::GetColor(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nColors ? ToColor(m_pBitmapInfo->bmiColors[nIndex]) : RGB(0, 0, 0);
}

BYTE WColorTable::GetNearestIndex(COLORREF color) const
{
    // The image store's rule, so that a picture read back maps to the entries its own faces use.
    return WTBBitmapManager::GetNearestColorIndex(color, m_pBitmapInfo);
}
