// Putting a button for a dynamic command on a bar, from the host's code.

#include <tvkui/items/MacroButtons.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/toolbar/BarInstanceData.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// The first row of macro images in the common strips; each row holds ten.
constexpr int kFirstMacroImage = 1022;
constexpr int kMacroImagesPerRow = 10;
constexpr CSize kCellWithoutBars{16, 16};
constexpr CPoint kNewBarAt{100, 100};

CSize CellOfFirstBar(CFrameWnd* pFrame)
{
    const BarInstanceData* pBars = WTavikToolBar::GetToolBarArray(pFrame);
    if (!pBars || pBars->GetSize() == 0)
        return kCellWithoutBars;
    int cx = 0, cy = 0;
    pBars->GetAt(0)->GetItemSizes(cx, cy);
    return {cx, cy};
}
} // namespace

BOOL WTavikToolBar::AddTavikToolBarButton(CFrameWnd* pFrame, const char* pszBar, const char* pszCategory,
                                          const char* pszMacro, int nIcon, BOOL bAppend)
{
    if (!pFrame)
        pFrame = GetToolBarHostFrame();
    if (!pszBar || !IsTavikToolBarsLoaded(pFrame))
        return FALSE;

    WTavikToolBar* pBar = FindToolbar(pszBar, pFrame);
    const bool bMadeBar = pBar == nullptr;
    if (pBar)
        pBar->Show(TRUE, TRUE);
    else
    {
        const CSize cell = CellOfFirstBar(pFrame);
        if (!NewToolBar(pFrame, pszBar, cell.cx, cell.cy, kNewBarAt, TRUE, nullptr) ||
            !(pBar = FindToolbar(pszBar, pFrame)))
            return FALSE;
    }

    WTavikToolBarItem* pItem = pBar->AddItem(bAppend ? TB_UNBOUNDED : 0, TB_MACRO_BUTTON_ID, FALSE);
    auto* pButton = dynamic_cast<WTavikMacroButton*>(pItem);
    if (!pButton)
    {
        // The host's table makes something else of the row: that is no button for a macro.
        if (pItem)
            pBar->RemoveItem(pItem, 0);
        if (bMadeBar)
            pBar->DeleteBar();
        return FALSE;
    }

    for (WTavikToolBarItem* pVariant : pItem->GetVariants())
    {
        auto* pMacro = dynamic_cast<WTavikMacroButton*>(pVariant);
        if (!pMacro)
            continue;
        if (nIcon < 0)
        {
            pMacro->Initialise(pszCategory, pszMacro, kFirstMacroImage, 0);
            pMacro->SetItemTextMode(TRUE);
        }
        else
            pMacro->Initialise(pszCategory, pszMacro, kFirstMacroImage + nIcon / kMacroImagesPerRow,
                               nIcon % kMacroImagesPerRow);
    }
    pBar->UpdateToolBar();
    return TRUE;
}

BOOL WCustomizeMgr::AddTavikToolBarButton(CFrameWnd* pFrame, const char* lpszBar, const char* lpszCategory,
                                          const char* lpszCommand, int nIcon, BOOL bAppend)
{
    return WTavikToolBar::AddTavikToolBarButton(pFrame, lpszBar, lpszCategory, lpszCommand, nIcon, bAppend);
}
