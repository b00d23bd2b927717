// A palette is a control bar of the host that toolbars dock against.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/DockSides.h"

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <map>

namespace
{

/// Handles, because the host destroys frames and palettes without a word.
std::map<HWND, HWND> g_paletteOfFrame;

} // namespace

void WTavikToolBar::AddPalette(CControlBar* pPalette)
{
    // Entries of dead palettes go before the new one is entered, which keeps the map from growing.
    // A frame has one palette, and a later one replaces it.
    std::erase_if(g_paletteOfFrame, [](const auto& entry) { return !::IsWindow(entry.second); });
    if (const CFrameWnd* pFrame = pPalette->GetTopLevelFrame())
        g_paletteOfFrame[pFrame->m_hWnd] = pPalette->m_hWnd;
}

void WTavikToolBar::OnPaletteMoved(CControlBar* pPalette)
{
    // Entered again so that the top-level frame it has now leads to it, before that frame's bars
    // are laid out.
    AddPalette(pPalette);
    FlowBars(pPalette->GetTopLevelFrame());
}

CControlBar* WTavikToolBar::GetPalette(CWnd* pFrame)
{
    const auto entry = g_paletteOfFrame.find(HandleOf(FrameOf(pFrame)));
    // A hidden palette counts as none, and so does a destroyed one, whose handle is not visible
    // either.
    if (entry == g_paletteOfFrame.end() || !::IsWindowVisible(entry->second))
        return nullptr;
    // Looks up an existing object only; no temporary wrapper is made for a bare handle.
    return DYNAMIC_DOWNCAST(CControlBar, FromHandlePermanent(entry->second));
}

CControlBar* WTavikToolBar::GetPalette(CWnd* pFrame, UINT nDockBarID)
{
    CControlBar* const pPalette = GetPalette(pFrame);
    const CDockBar* const pDockBar = pPalette ? pPalette->m_pDockBar : nullptr;
    return pDockBar && pDockBar->GetDlgCtrlID() == static_cast<int>(nDockBarID) ? pPalette : nullptr;
}

CControlBar* WTavikToolBar::GetPalette(CWnd* pFrame, DockPosition position)
{
    return GetPalette(pFrame, DockPosToDockLoc(position));
}

void WTavikToolBar::AdjustDragRect(CRect& rect, UINT nDockBarID)
{
    const DockSide* const pSide = FindDockSideByID(nDockBarID);
    const CControlBar* const pPalette = GetPalette(m_pTopLevelFrame, nDockBarID);
    if (!pSide || !pPalette || (rect & pPalette->GetWindowRect()).IsRectEmpty())
        return;

    // The sum is done as if the palette lay at the top, then turned back. With a top palette
    // ending at 60, a rectangle from 40 to 70 moves to 60 to 90 and keeps its size.
    const SideTransform palette(pSide->edge, pPalette->GetWindowRect());
    CRect moved = palette.ToTop(rect);
    moved.MoveToY(palette.Bounds().bottom);
    rect = palette.FromTop(moved);
}
