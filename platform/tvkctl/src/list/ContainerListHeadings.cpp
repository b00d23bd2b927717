// The list's row of titles, which is a header control of the system.

#include <tvkctl/list/CtrlContainerList.h>

#include <tvkfwk/scopes/ScopedValue.h>

namespace
{

constexpr UINT HeadingsID = 1;
constexpr int SortMarkHeight = 4;
constexpr int SortMarkMargin = 8;

int HeadingFormat(WORD wStyle)
{
    // ES_LEFT is zero and cannot be tested for, so left is what remains. ES_RIGHT wins if both
    // bits are set.
    return HDF_STRING | (wStyle & ES_RIGHT ? HDF_RIGHT : wStyle & ES_CENTER ? HDF_CENTER : HDF_LEFT);
}

/// The header control draws its own mark only with visual styles.
void DrawSortMark(CDC& dc, const CRect& rcHeading, bool bAscending)
{
    // With the heading's right edge at 100 the middle is at 88, and the widest line covers 85 to
    // 91. A heading too narrow for that goes without a mark.
    const int xMiddle = rcHeading.right - SortMarkMargin - SortMarkHeight;
    const int yTop = rcHeading.CenterPoint().y - SortMarkHeight / 2;
    if (xMiddle - SortMarkHeight < rcHeading.left)
        return;
    for (int i = 0; i < SortMarkHeight; ++i)
    {
        // The lines are 1, 3, 5 and 7 pixels wide from top to bottom when ascending, giving a
        // triangle that points up, and the reverse when descending.
        const int nHalfWidth = bAscending ? i : SortMarkHeight - 1 - i;
        dc.FillSolidRect(xMiddle - nHalfWidth, yTop + i, 2 * nHalfWidth + 1, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    }
}

} // namespace

void WCtrlContainerList::AddHeading(const WCtrlColumn& column)
{
    if (!m_headings.m_hWnd)
    {
        ::InitCommonControls();
        m_headings.Create(WC_HEADER, nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_FULLDRAG, CRect(), this,
                          HeadingsID);
        // Keeps the list's own painting from drawing over the header, which is made with the first
        // heading.
        ModifyStyle(0, WS_CLIPCHILDREN);
    }

    // A named copy keeps the text alive until the item has been inserted.
    CString strTitle = column.GetData().strTitle;
    HDITEM item{.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH,
                .cxy = column.GetWidth(),
                .pszText = const_cast<char*>(strTitle.GetString()),
                .fmt = HeadingFormat(column.GetData().wStyle)};
    // Items are inserted at their column's index, and so OnHeadingNotify can use iItem as a column
    // number.
    Header_InsertItem(m_headings.m_hWnd, column.GetIndex(), &item);
}

int WCtrlContainerList::MeasureHeadings()
{
    if (!m_headings.m_hWnd)
        return 0;

    // The font goes first because the header works out its height from it. Header_Layout then
    // merely fills in the position, of which the height is used.
    m_headings.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(ListFont()), TRUE);
    CRect rcClient = GetClientRect();
    WINDOWPOS position{};
    HDLAYOUT layout{&rcClient, &position};
    Header_Layout(m_headings.m_hWnd, &layout);
    return position.cy;
}

void WCtrlContainerList::ShowHeadingWidths()
{
    if (!m_headings.m_hWnd || m_bSyncingHeadings)
        return;

    // Setting a width makes the header send HDN_ITEMCHANGED, which would otherwise set the
    // column's width in turn. OnHeadingNotify raises the same flag for changes in the other
    // direction.
    const ScopedValue syncing(m_bSyncingHeadings, true);
    for (const auto& pColumn : m_columns)
    {
        HDITEM item{.mask = HDI_WIDTH, .cxy = pColumn->GetWidth()};
        Header_SetItem(m_headings.m_hWnd, pColumn->GetIndex(), &item);
    }
}

void WCtrlContainerList::SetSortMark(int nColumn, BOOL bAscending)
{
    // Kept even without a header. A number that fits no column, such as -1, shows no mark.
    m_nSortColumn = nColumn;
    m_bSortAscending = bAscending;
    if (m_headings.m_hWnd)
        m_headings.Invalidate();
}

BOOL WCtrlContainerList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->hwndFrom != m_headings.m_hWnd)
        return CWnd::OnNotify(wParam, lParam, pResult);

    if (pHeader->code == NM_CUSTOMDRAW)
        *pResult = OnDrawHeading(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
    else
        *pResult = OnHeadingNotify(*reinterpret_cast<const NMHEADER*>(lParam));
    return TRUE;
}

/// The wide and the narrow forms of these notifications differ only in texts, which are not used here.
LRESULT WCtrlContainerList::OnHeadingNotify(const NMHEADER& notification)
{
    switch (notification.hdr.code)
    {
    case HDN_ITEMCLICKA:
    case HDN_ITEMCLICKW:
    case HDN_ITEMDBLCLICKA:
    case HDN_ITEMDBLCLICKW:
        NotifyParent(CCLN_HEADINGCLICKED, notification.iItem, -1);
        return 0;
    case HDN_BEGINTRACKA:
    case HDN_BEGINTRACKW:
        // A nonzero answer forbids the drag, so a fixed column cannot be resized.
        return GetColumn(notification.iItem)->IsFixedWidth();
    case HDN_ITEMCHANGINGA:
    case HDN_ITEMCHANGINGW:
        // Nonzero refuses the change: with a least width of 30, a drag to 20 is turned down and
        // one to 30 goes through. The mask is tested first because cxy has no meaning without it.
        return (notification.pitem->mask & HDI_WIDTH) &&
               notification.pitem->cxy < GetColumn(notification.iItem)->GetMinWidth();
    case HDN_ITEMCHANGEDA:
    case HDN_ITEMCHANGEDW:
        if ((notification.pitem->mask & HDI_WIDTH) && !m_bSyncingHeadings)
        {
            const ScopedValue syncing(m_bSyncingHeadings, true);
            SetColumnWidth(notification.iItem, notification.pitem->cxy);
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT WCtrlContainerList::OnDrawHeading(const NMCUSTOMDRAW& drawing) const
{
    if (drawing.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYPOSTPAINT;

    if (drawing.dwDrawStage == CDDS_POSTPAINT && GetColumn(m_nSortColumn))
        DrawSortMark(*CDC::FromHandle(drawing.hdc), GetHeadingRect(m_nSortColumn) + CSize(m_nScrollLeft, 0),
                     m_bSortAscending);
    return CDRF_DODEFAULT;
}
