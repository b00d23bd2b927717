// The list under the mouse and the keyboard.

#include <tvkctl/list/CtrlContainerList.h>

#include <algorithm>

UINT WCtrlContainerList::OnGetDlgCode()
{
    return DLGC_WANTARROWS;
}

void WCtrlContainerList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A page step is one row less than the view, so a row of the old page stays in sight: with 10
    // rows in view the step is 9. At one row in view the subtraction gives 0, and the maximum
    // keeps the key moving.
    const int nPage = std::max(1, RowsPerPage() - 1);
    switch (nChar)
    {
    case VK_UP:
        return SelectRowForUser(m_nCurrentRow - 1);
    case VK_DOWN:
        return SelectRowForUser(m_nCurrentRow + 1);
    case VK_PRIOR:
        return SelectRowForUser(m_nCurrentRow - nPage);
    case VK_NEXT:
        return SelectRowForUser(m_nCurrentRow + nPage);
    case VK_HOME:
        return SelectRowForUser(0);
    case VK_END:
        return SelectRowForUser(m_nRows - 1);
    case VK_LEFT:
        return OnHScroll(SB_LINELEFT, 0, nullptr);
    case VK_RIGHT:
        return OnHScroll(SB_LINERIGHT, 0, nullptr);
    default:
        return CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

// Callers may pass a row outside the list, as Page Up near the top does, since it is clamped here.
// The parent hears of it when the current row really changed, so Up on the first row is silent.
void WCtrlContainerList::SelectRowForUser(int nRow)
{
    // With no rows the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (m_nRows == 0)
        return;
    const int nBefore = m_nCurrentRow;
    SetCurrentRow(std::clamp(nRow, 0, m_nRows - 1));
    if (m_nCurrentRow != nBefore)
        NotifyParent(CCLN_ROWCHANGED, -1, m_nCurrentRow);
}

BOOL WCtrlContainerList::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*point*/)
{
    UINT nLinesPerNotch = 0;
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nLinesPerNotch, 0);
    // The setting can be WHEEL_PAGESCROLL, the largest UINT, so the minimum is taken unsigned,
    // before the cast.
    const int nRowsPerNotch = static_cast<int>(std::min<UINT>(nLinesPerNotch, RowsPerPage()));

    // Fine wheels send parts of a notch. At 3 rows per notch a delta of 30 adds 90 and moves
    // nothing; the next makes 180, which moves one row and leaves 60.
    m_nWheelRemainder += zDelta * nRowsPerNotch;
    ScrollTo(m_nScrollLeft, m_nTopRow - m_nWheelRemainder / WHEEL_DELTA);
    m_nWheelRemainder %= WHEEL_DELTA;
    return TRUE;
}

void WCtrlContainerList::OnVScroll(UINT nSBCode, UINT /*nPos*/, CWnd* /*pScrollBar*/)
{
    ScrollTo(m_nScrollLeft, ScrollTarget(SB_VERT, nSBCode, 1));
}

void WCtrlContainerList::OnHScroll(UINT nSBCode, UINT /*nPos*/, CWnd* /*pScrollBar*/)
{
    ScrollTo(ScrollTarget(SB_HORZ, nSBCode, m_nRowHeight), m_nTopRow);
}

/// Where a scroll request leads; `nLine` is the step of the bar's arrows.
int WCtrlContainerList::ScrollTarget(int nBar, UINT nCode, int nLine) const
{
    SCROLLINFO info{.cbSize = sizeof info};
    GetScrollInfo(nBar, &info);
    switch (nCode)
    {
    case SB_LINEUP:
        return info.nPos - nLine;
    case SB_LINEDOWN:
        return info.nPos + nLine;
    case SB_PAGEUP:
        return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN:
        return info.nPos + static_cast<int>(info.nPage);
    // The scroll message carries 16 bits of position, nTrackPos all 32, so long lists can be
    // dragged to the end.
    case SB_THUMBTRACK:
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}
