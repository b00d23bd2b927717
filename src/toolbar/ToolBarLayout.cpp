// The size of a bar and the places of its items.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/ItemLayout.h"
#include "toolbar/ToolBarTips.h"

#include <tvkui/core/ButtonLook.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/core/UiData.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/geometry/Transposition.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>
#include <utility>

namespace
{
/// Between the client area and the rectangle in which the items are laid out.
constexpr int LAYOUT_INSET = 2;
constexpr int GRIPPER_MARGIN = 2;

// The text is measured in the window's own DC, and only its height counts, so the sample word does
// not matter.
int DialogFontHeight(CWnd* pWnd)
{
    CClientDC dc(pWnd);
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
    return dc.GetTextExtent("TEST").cy;
}

// Takes the lowest of three cells that holds the font. A font taller than TB_LARGE_BUTTON gets
// TB_HUGE_BUTTON, however tall it is.
CSize CellForFont(int nFontHeight)
{
    if (nFontHeight <= TB_SMALL_BUTTON.cy)
        return TB_SMALL_BUTTON;
    return nFontHeight <= TB_LARGE_BUTTON.cy ? TB_LARGE_BUTTON : TB_HUGE_BUTTON;
}

UINT TextDirectionAt(DockPosition position)
{
    if (position == DOCKPOS_LEFT)
        return TBLOOK_TEXT_UPWARDS;
    return position == DOCKPOS_RIGHT ? TBLOOK_TEXT_DOWNWARDS : 0;
}

/// The width of a rectangle whose right edge may stand for "no limit".
int WidthOf(const CRect& rect)
{
    // The difference is taken in 64 bits: a right edge of 2147483647 and a left edge of -10 give
    // 2147483657, more than a LONG holds.
    return static_cast<int>(std::min<LONGLONG>(LONGLONG{rect.right} - rect.left, TB_UNBOUNDED));
}

void Resize(CRect& rect, CSize size)
{
    rect = CRect(rect.TopLeft(), size);
}
} // namespace

void TransposeRect(CRect* pRect)
{
    *pRect = Transposed(*pRect);
}

// The requested size counts only if the dialog font is lower than cy. With a cy of 22, a font 21
// high keeps the request, and one 22 high goes to CellForFont.
void WTavikToolBar::SetItemSizes(int cx, int cy)
{
    const int nFontHeight = DialogFontHeight(this);
    SetCell(nFontHeight < cy ? CSize(cx, cy) : CellForFont(nFontHeight));
}

void WTavikToolBar::SetCell(CSize button)
{
    m_sizeItem = button;
    if (IsBmpTextBtnVert())
    {
        // The text adds to the side across the bar, the height of a horizontal one. The size has
        // just been reset to the bare button, so repeated calls do not pile the text up.
        LONG& nThickness = IsHorizontal() ? m_sizeItem.cy : m_sizeItem.cx;
        nThickness += WTBBitmapManager::GetButtonTextHeight(TextDirectionAt(m_placement.position));
    }
    m_bItemSizesStale = TRUE;
}

void WTavikToolBar::GetItemSizes(int& cx, int& cy) const
{
    cx = m_sizeItem.cx;
    cy = m_sizeItem.cy;
}

void WTavikToolBar::UpdateDockState(UINT nDockBarID)
{
    const DockPosition position = DockLocToDockPos(nDockBarID);
    // A repeated call for the same position must leave the previous one alone. SetCell comes after
    // this, because the direction of the text depends on the new position.
    if (position != m_placement.position)
        m_placement.previous = std::exchange(m_placement.position, position);
    SetCell(ButtonSizeOfStyle(m_nTBStyle));
}

void WTavikToolBar::UpdateItemSizes()
{
    // Reading the flag also clears it, so the items are walked once for a change of the cell.
    if (!std::exchange(m_bItemSizesStale, FALSE))
        return;
    for (WTavikToolBarItem* pItem : AllVariantsOf(m_items))
    {
        if (!pItem->GetParentBar())
            pItem->SetParentBar(this);
        // A spacer is shaped by its place in the layout.
        if (!pItem->IsSpacer())
            pItem->SetItemSize(m_sizeItem.cx, m_sizeItem.cy);
    }
}

int WTavikToolBar::GetMargin(BOOL bTopBottom, DockPosition position) const
{
    return this != m_pFlyout && ShowGripper(bTopBottom, position) ? GRIPPER_MARGIN : GetBorderSize(m_pTopLevelFrame);
}

BOOL WTavikToolBar::ShowGripper(BOOL bTopEdge, DockPosition position) const
{
    if (m_bDockingDisabled)
        return FALSE;
    if (position == DOCKPOS_FLOATING)
        return bTopEdge && !AreCaptionsOn(m_pTopLevelFrame);
    // DOCKPOS_LEFT is vertical, so its gripper is at the top edge; DOCKPOS_TOP is not, so its
    // gripper is at the side.
    return (bTopEdge != FALSE) == IsVerticalPosition(position);
}

// Reads only the top left corner and the width of the rectangle, then gives it the size of the
// layout. The height passed in plays no part.
void WTavikToolBar::PositionItems(CRect* pRect, BOOL bMove, DockPosition position)
{
    const ItemLayout items(*this, position, m_bRegulateBarSize, bMove);
    const LineLayout layout = BreakLines(items.Extents(), WidthOf(*pRect), items.Rules());
    if (bMove)
        items.Place(layout, pRect->TopLeft());
    Resize(*pRect, layout.size);
}

// Lays out one line from the item at *pIndex and moves *pIndex to the end of that line, where the
// next call can go on. The result tells whether the line ended a group.
BOOL WTavikToolBar::PositionItemsOnLine(BOOL bAfterGroupEnd, int* pIndex, CRect* pLine, BOOL bMove,
                                        DockPosition position)
{
    const ItemLayout items(*this, position, m_bRegulateBarSize, bMove);
    const ItemLine line = BreakLine(items.Extents(), *pIndex, WidthOf(*pLine), bAfterGroupEnd, items.Rules());
    if (bMove)
        items.Place(line, pLine->TopLeft());
    *pIndex = line.nEnd;
    Resize(*pLine, line.size + CSize(0, line.nGap));
    return line.bGroupEnd;
}

void WTavikToolBar::FitItemsToHeight(CRect* pRect)
{
    const ItemLayout items(*this, DOCKPOS_FLOATING, m_bRegulateBarSize, false);
    Resize(*pRect, NarrowestLayout(items.Extents(), std::min<int>(pRect->Height(), WorkAreaSize().cy), items.Rules()));
}

void WTavikToolBar::FitItemsToWidth(CRect* pRect)
{
    // This pass turns the width into a height. The next finds the narrowest layout within that
    // height, which drops width that the lines do not need.
    PositionItems(pRect, FALSE, DOCKPOS_FLOATING);
    FitItemsToHeight(pRect);
}

CSize WTavikToolBar::GetBarSize(DockPosition position)
{
    const CSize size = IsInspector() && position != DOCKPOS_FLOATING ? MeasureLongestMode(position) : Measure(position);
    // LayOutClientArea takes the same inset off again: items of 100 by 24 need a bar of 104 by 28.
    return size + CSize(2 * LAYOUT_INSET, 2 * LAYOUT_INSET);
}

CSize WTavikToolBar::Measure(DockPosition position)
{
    CRect rect(0, 0, position == DOCKPOS_FLOATING ? m_nFloatWidth : TB_UNBOUNDED, 1);
    // PositionItems reads only a width, so swapping the sides gives a vertical bar a width of 1 to
    // break its lines in.
    if (IsVerticalPosition(position))
        TransposeRect(&rect);
    PositionItems(&rect, FALSE, position);
    return rect.Size();
}

CSize WTavikToolBar::MeasureLongestMode(DockPosition position)
{
    // A docked inspector keeps one size, so that its neighbours stay put when the mode changes.
    const auto Length = [position](CSize size) { return IsVerticalPosition(position) ? size.cy : size.cx; };
    CSize longest = Measure(position);
    for (const UINT nMode : m_items.GetModes())
    {
        const ScopedValue mode(m_nCurrentMode, nMode);
        // Sizes are compared by length alone, and of two equal lengths the earlier stays.
        longest = std::ranges::max(longest, Measure(position), {}, Length);
    }
    return longest;
}

CSize WTavikToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // The frames turn the items of visible bars only, and this one may have been hidden when it was docked.
    UpdateOrientation(IsHorizontal());
    // A floating bar ignores bHorz. For a docked one, the top stands for the bottom too, and the
    // left for the right.
    if (IsFloating())
        return GetBarSize(DOCKPOS_FLOATING);
    return GetBarSize(bHorz ? DOCKPOS_TOP : DOCKPOS_LEFT);
}

void WTavikToolBar::SetDragSizes()
{
    m_shapes = {GetBarSize(DOCKPOS_FLOATING), GetBarSize(DOCKPOS_TOP), GetBarSize(DOCKPOS_LEFT)};
}

void WTavikToolBar::UpdateToolBar()
{
    if (m_bInLoadTavikToolBars || !m_hWnd)
        return;
    UpdateOrientation(IsHorizontal());
    KeepWithinWorkArea();
    RepositionItems();
    if (m_bCust)
        AfxGetApp()->OnIdle(0);
}

void WTavikToolBar::KeepWithinWorkArea()
{
    const int nLimit = WorkAreaSize().cy;
    if (!CControlBar::IsFloating() || GetDockingFrame()->GetWindowRect().Height() <= nLimit)
        return;
    CRect rect(0, 0, 0, nLimit);
    FitItemsToHeight(&rect);
    // UpdateToolBar calls this before RepositionItems, so that the frame is laid out with the new
    // width.
    m_nFloatWidth = rect.Width();
}

void WTavikToolBar::RepositionItems()
{
    if (m_bInLoadTavikToolBars || !m_hWnd)
        return;
    // The frame goes first, so that the items are not wrapped into the room that the bar had before.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    LayOutClientArea();
}

void WTavikToolBar::LayOutClientArea()
{
    CRect rect = GetClientRect();
    if (rect.IsRectEmpty())
        return;
    if (this != m_pStatusBar)
        rect.DeflateRect(LAYOUT_INSET, LAYOUT_INSET);
    UpdateOrientation(IsHorizontal());
    PositionItems(&rect, TRUE, m_placement.position);
    ToolBarTips::Shared().Refresh(*this);
    Invalidate(FALSE);
}

void WTavikToolBar::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    const UINT nFlags = pPosition->flags;
    Default();
    if (!(nFlags & SWP_NOSIZE) || (nFlags & SWP_SHOWWINDOW))
        LayOutClientArea();
    if (nFlags & SWP_SHOWWINDOW)
    {
        BecomeDropTarget();
        UpdateForOwner();
    }
}

void WTavikToolBar::GetActiveRect(CRect& rect) const
{
    rect = GetClientRect();
    if (!rect.IsRectEmpty())
    {
        rect.DeflateRect(GetMargin(FALSE, m_placement.position) + LAYOUT_INSET,
                         GetMargin(TRUE, m_placement.position) + LAYOUT_INSET);
    }
}

BOOL WTavikToolBar::IsSingleColumn()
{
    // With one item the width cannot tell a row from a column, so the direction of the bar
    // decides.
    if (ItemsOf(*this).GetSize() == 1)
        return !IsHorizontal();
    CRect rect;
    GetActiveRect(rect);
    return rect.Width() <= GetItemWidth();
}

BOOL WTavikToolBar::IsSingleRow(CRect rect)
{
    const WTBIArray* pItems = GetItemArray(0);
    if (!pItems)
        return TRUE;
    int nTallest = 0;
    for (WTavikToolBarItem* pItem : *pItems)
        nTallest = std::max(nTallest, pItem->GetRect().Height());
    // With a margin of 2 and a tallest item of 22, a height of up to 26 is a single row.
    return rect.Height() - 2 * GetMargin(TRUE, m_placement.position) <= nTallest;
}
