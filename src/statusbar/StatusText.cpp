/*
 * Shows a text in a status bar panel, along a horizontal bar or turned to run along a side. The
 * panel keeps one rectangle for each direction; SetItemLength changes the one in use, while
 * SetItemSize sets the thickness of both. A new text goes through SetItemText, which only
 * repaints, and then FitText, which lengthens the panel and has the bar lay out its items again.
 */
#include <tvkui/statusbar/StatusText.h>

#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/drawing/Text.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
/// Between the text and the ends of its panel.
constexpr int TEXT_ROOM = 4;

/// The panel's thickness for the bar's button size, as (width, height).
CSize ThicknessClass(int nButton, bool bHorizontal)
{
    // On a horizontal bar, buttons up to 22 give a height of 16, 23 to 30 give 30, and larger ones
    // 38. On a vertical bar the widths are 16 up to 24, 32 up to 32, then 40.
    const int nSmallLimit = bHorizontal ? 23 : 25;
    const int nLargeLimit = bHorizontal ? 31 : 33;
    if (nButton < nSmallLimit)
        return {16, 16};
    return nButton < nLargeLimit ? CSize(32, 30) : CSize(40, 38);
}

/// The font for text running along a side, and whether it runs downwards or upwards.
struct SideFont
{
    HFONT hFont;
    DockPosition side;
};

// Without a turned font the text is drawn level, and the side returned is DOCKPOS_TOP so that
// DrawText places it that way.
SideFont FontFor(DockPosition side)
{
    WTvkUiData* pData = GetTvkUiData();
    const HFONT hVertical = side == DOCKPOS_RIGHT  ? pData->GetTopToBottomFont()
                            : side == DOCKPOS_LEFT ? pData->GetBottomToTopFont()
                                                   : nullptr;
    if (hVertical)
        return {hVertical, side};
    return {pData->GetDialogFont(), DOCKPOS_TOP};
}
} // namespace

WTBIStatusText::WTBIStatusText()
{
    m_rcHorz.right = m_rcHorz.left + DEFAULT_LENGTH;
    m_rcVert.bottom = m_rcVert.top + DEFAULT_LENGTH;
}

WTBIStatusText::~WTBIStatusText() = default;

WTavikToolBarItem* WTBIStatusText::ConstructItem()
{
    return new WTBIStatusText;
}

BOOL WTBIStatusText::Archive(CArchive& ar, UINT nVersion)
{
    // Marks the length as coming from a record, so CreateTavikToolBarItem keeps it instead of
    // shrinking the panel to its text.
    if (ar.IsLoading())
        m_bStoredLength = TRUE;
    return WTavikToolBarNonWindowItem::Archive(ar, nVersion);
}

void WTBIStatusText::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarNonWindowItem::CreateTavikToolBarItem(pBar, data);
    // A length that the user gave the panel comes with its record; a new panel fits its text.
    SetItemLength(m_bStoredLength ? GetRect().Width() : 0);
}

// Only lengthens the panel: a text 60 wide needs 64, so a panel of 70 stays and one of 50 grows. A
// shorter text leaves the neighbours where they are.
void WTBIStatusText::FitText()
{
    if (GetTextWidth() + TEXT_ROOM <= GetRect().Width())
        return;
    SetItemLength(0);
    // While toolbars are being loaded the bar is not asked to lay out its items.
    if (HasBarWindow() && !m_pParentBar->InLoadTavikToolBars())
        m_pParentBar->RepositionItems();
}

// The text's width plus TEXT_ROOM is the least length, so passing 0 means "fit the text".
void WTBIStatusText::SetItemLength(int nLength)
{
    nLength = std::max(nLength, GetTextWidth() + TEXT_ROOM);
    const bool bHorizontal = !m_pParentBar || m_pParentBar->IsHorizontal();
    if (bHorizontal)
        m_rcHorz.right = m_rcHorz.left + nLength;
    else
        m_rcVert.bottom = m_rcVert.top + nLength;
    const CRect rect = GetRect();
    InvalidateBar(&rect, TRUE);
}

void WTBIStatusText::SetItemSize(int cx, int cy)
{
    const bool bHorizontal = !m_pParentBar || m_pParentBar->IsHorizontal();
    const CSize thickness = ThicknessClass(bHorizontal ? cy : cx, bHorizontal);
    m_cxItem = cx;
    m_cyItem = cy;
    m_rcHorz.bottom = m_rcHorz.top + thickness.cy;
    m_rcVert.right = m_rcVert.left + thickness.cx;
}

void WTBIStatusText::GetToolBarItemRect(CRect* pRect, DockPosition position)
{
    *pRect = DefaultRect(position);
}

// An unchanged text returns early, so frequent updates cause no repaint. The length is left to
// FitText.
void WTBIStatusText::SetItemText(const char* pszText)
{
    if (m_strText == pszText)
        return;
    m_strText = pszText;
    if (IsItemVisible() && IsCreated())
        Invalidate(FALSE);
}

// Without a bar window there is nothing to measure with, so the width is 0 and the least length
// falls to TEXT_ROOM.
int WTBIStatusText::GetTextWidth()
{
    if (!HasBarWindow() || m_strText.IsEmpty())
        return 0;
    CClientDC dc(m_pParentBar);
    const auto hFont = reinterpret_cast<HFONT>(m_pParentBar->SendMessage(WM_GETFONT));
    const SelectedObject font(dc, hFont ? hFont : GetTvkUiData()->GetDialogFont());
    return dc.GetTextExtent(m_strText).cx;
}

void WTBIStatusText::Draw(CDC* pDC)
{
    if (IsItemVisible())
        DrawText(pDC, m_strText, TRUE, !IsItemEnabled());
}

// `strText` is a copy, so fitting it to the panel never alters the item's own text.
void WTBIStatusText::DrawText(CDC* pDC, CString strText, BOOL bFit, BOOL bGreyed)
{
    const int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    const CRect rect = GetRect();
    const SideFont font = FontFor(GetOrientation());
    const SelectedObject selected(*pDC, font.hFont);
    const bool bVertical = font.side != DOCKPOS_TOP;
    if (bFit)
        FitTextToRect(*pDC, strText, rect, bVertical);

    // Measured after fitting, so the text that is really drawn gets centred.
    const CSize extent = pDC->GetTextExtent(strText);
    CPoint at((rect.left + rect.right - extent.cx) / 2 - 1, (rect.top + rect.bottom - extent.cy) / 2);
    // Turned text runs along y, so its width counts there. In a panel 16 by 100 at the origin, a
    // text of 60 by 12 starts at (14, 20) and runs down on the right side, or at (2, 80) and runs
    // up on the left.
    if (font.side == DOCKPOS_RIGHT)
        at = CPoint((rect.left + rect.right + extent.cy) / 2, (rect.top + rect.bottom - extent.cx) / 2);
    else if (font.side == DOCKPOS_LEFT)
        at = CPoint((rect.left + rect.right - extent.cy) / 2, (rect.top + rect.bottom + extent.cx) / 2);

    // Keeps a text longer than the panel off its neighbours; RestoreDC lifts the clipping again.
    pDC->IntersectClipRect(&rect);
    if (bGreyed)
    {
        TextOutDisabled(*pDC, at, strText);
    }
    else
    {
        pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        pDC->TextOut(at.x, at.y, strText);
    }
    pDC->RestoreDC(nSaved);
}
