#include <tvkfwk/bars/DockBar.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>
#include <ranges>

IMPLEMENT_DYNCREATE(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_SIZEPARENT, &CDockBar::OnSizeParent)
END_MESSAGE_MAP()

namespace
{

/// The pane has a sunken edge of its own, so a side's border is etched along its other edges instead.
DWORD WithOuterBorders(DWORD dwStyle)
{
    constexpr DWORD ends = CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM;
    constexpr std::pair<DWORD, DWORD> outerBorders[] = {{CBRS_TOP, CBRS_BORDER_TOP},
                                                        {CBRS_BOTTOM, CBRS_BORDER_BOTTOM},
                                                        {CBRS_LEFT, CBRS_BORDER_LEFT | ends},
                                                        {CBRS_RIGHT, CBRS_BORDER_RIGHT | ends}};
    for (const auto& [dwSide, dwBorders] : outerBorders)
    {
        if ((dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) == dwSide)
            return (dwStyle & ~CBRS_BORDER_ANY) | dwBorders | CBRS_BORDER_3D;
    }
    return dwStyle;
}

CSize WantedSize(CControlBar& bar)
{
    return bar.CalcDynamicLayout(-1, bar.GetLayoutMode());
}

} // namespace

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating)
{
    m_bAutoDelete = !bFloating;
}

CDockBar::~CDockBar()
{
    ReleaseBars();
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    const LPCSTR pszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    return CWnd::Create(pszClass, nullptr, WithOuterBorders(dwStyle), CRect(), pParentWnd, nID);
}

void CDockBar::OnDestroy()
{
    ReleaseBars();
    CControlBar::OnDestroy();
}

void CDockBar::ReleaseBars()
{
    for (CControlBar* pBar : std::exchange(m_slots, {nullptr}))
    {
        if (pBar)
            pBar->m_pDockBar = nullptr;
    }
}

CControlBar* CDockBar::GetDockedControlBar(int nPos) const
{
    return nPos >= 0 && nPos < GetSlotCount() ? m_slots[nPos] : nullptr;
}

int CDockBar::FindBar(const CControlBar* pBar) const
{
    const auto found = std::ranges::find(m_slots, pBar);
    return pBar && found != m_slots.end() ? static_cast<int>(found - m_slots.begin()) : -1;
}

int CDockBar::GetDockedCount() const
{
    return GetSlotCount() - static_cast<int>(std::ranges::count(m_slots, nullptr));
}

int CDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(std::ranges::count_if(m_slots, [](auto pBar) { return pBar && pBar->IsVisible(); }));
}

std::vector<DockSlot> CDockBar::DescribeSlots() const
{
    std::vector<DockSlot> slots(m_slots.size());
    for (size_t n = 0; n < m_slots.size(); ++n)
    {
        if (const CControlBar* pBar = m_slots[n])
        {
            CRect rect = pBar->GetWindowRect();
            ScreenToClient(&rect);
            slots[n] = {pBar->IsVisible() ? DockSlot::Kind::Bar : DockSlot::Kind::HiddenBar, Axis().Orient(rect)};
        }
    }
    return slots;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT pRect)
{
    // A bar that moves within this dock bar still counts for its row, so that it can stay in a row of its own.
    const std::vector<DockSlot> slots = DescribeSlots();
    DockInsertion insertion{GetSlotCount(), true};
    CPoint topLeft = Axis().Orient(CPoint(-DOCK_OVERLAP, NextDockRowTop(slots)));
    if (pRect)
    {
        CRect rect = pRect;
        ScreenToClient(&rect);
        insertion = FindDockInsertion(slots, Axis().Orient(rect));
        topLeft = rect.TopLeft();
    }

    CDockBar* const pFormer = pBar->m_pDockBar;
    int nFormerSlot = FindBar(pBar);
    const int nInserted = insertion.bNewRow ? 2 : 1;
    *m_slots.insert(m_slots.begin() + insertion.nSlot, nInserted, nullptr) = pBar;
    if (nFormerSlot >= 0)
        RemoveSlot(nFormerSlot >= insertion.nSlot ? nFormerSlot + nInserted : nFormerSlot);

    Adopt(*pBar);
    // A hidden bar is measured when it is shown, so that it need not build its contents before then.
    const CSize size = pBar->IsVisible() ? WantedSize(*pBar) : pBar->GetWindowRect().Size();
    pBar->SetWindowPos(nullptr, topLeft.x, topLeft.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    if (pFormer && pFormer != this)
        pFormer->RemoveControlBar(pBar);
    GetDockingFrame()->DelayRecalcLayout();
}

void CDockBar::Adopt(CControlBar& bar)
{
    const DWORD dwKept = bar.GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING);
    bar.SetBarStyle(dwKept | (m_dwStyle & CBRS_ALIGN_ANY) | (m_bFloating ? CBRS_FLOATING : CBRS_BORDER_ANY));
    bar.m_pDockBar = this;
    if (::GetParent(bar.m_hWnd) != m_hWnd)
        bar.SetParent(this);
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    const int nPos = FindBar(pBar);
    if (nPos < 0)
        return FALSE;
    RemoveSlot(nPos);
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
    OnBarLeft(*pBar);
    return TRUE;
}

void CDockBar::RemoveSlot(int nPos)
{
    const bool bWasAlone = !m_slots[nPos - 1] && !m_slots[nPos + 1];
    m_slots.erase(m_slots.begin() + nPos, m_slots.begin() + nPos + (bWasAlone ? 2 : 1));
}

void CDockBar::OnBarLeft(const CControlBar& bar)
{
    CFrameWnd* const pFrame = GetDockingFrame();
    if (!pFrame)
        return;
    pFrame->DelayRecalcLayout();
    if (!m_bFloating || GetDockedVisibleCount() > 0)
        return;

    pFrame->ShowWindow(SW_HIDE);
    if (GetDockedCount() > 0)
        return;
    // A bar that is still a child is being destroyed, and must finish before its frame may start.
    if (IsChild(&bar))
        pFrame->PostMessage(WM_CLOSE);
    else
        pFrame->DestroyWindow();
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return LayOutRows(bStretch, bHorz, m_bFloating ? RowOverflow::Clip : RowOverflow::Fit);
}

CRect CDockBar::LayoutArea() const
{
    return m_rectLayout.IsRectEmpty() ? GetDockingFrame()->GetClientRect() : m_rectLayout;
}

CSize CDockBar::LayOutRows(BOOL bStretch, BOOL bHorz, RowOverflow overflow)
{
    const LayoutAxis axis = Axis();
    std::vector<DockSlot> slots = DescribeSlots();
    for (size_t n = 0; n < slots.size(); ++n)
    {
        const CPoint wanted(m_bFloating ? -DOCK_OVERLAP : slots[n].rect.left, 0);
        if (slots[n].kind == DockSlot::Kind::Bar)
            slots[n].rect = CRect(wanted, axis.Orient(WantedSize(*m_slots[n])));
    }
    const DockRowLayout rows = LayOutDockRows(slots, axis.Along(LayoutArea().Size()), overflow);
    if (!m_bLayoutQuery)
        ApplyLayout(rows);

    CRect inside;
    CalcInsideRect(inside);
    const CSize needed = rows.extent == CSize() ? CSize() : axis.Orient(rows.extent) - inside.Size();
    const CSize stretched = CControlBar::CalcFixedLayout(bStretch, bHorz);
    return {std::max(needed.cx, stretched.cx), std::max(needed.cy, stretched.cy)};
}

void CDockBar::ApplyLayout(const DockRowLayout& rows)
{
    AFX_SIZEPARENTPARAMS moves;
    moves.hDWP = ::BeginDeferWindowPos(GetSlotCount());
    for (size_t n = 0; n < m_slots.size(); ++n)
    {
        if (m_slots[n] && (m_slots[n]->RecalcDelayShow(&moves) & WS_VISIBLE))
            AfxRepositionWindow(&moves, m_slots[n]->m_hWnd, Axis().Orient(rows.rects[n]));
    }
    for (const int nSlot : rows.rowStarts | std::views::reverse)
        m_slots.insert(m_slots.begin() + nSlot, nullptr);
    ::EndDeferWindowPos(moves.hDWP);
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    const auto* pLayout = reinterpret_cast<const AFX_SIZEPARENTPARAMS*>(lParam);
    const ScopedValue area(m_rectLayout, pLayout->rect);
    const ScopedValue query(m_bLayoutQuery, pLayout->hDWP == nullptr);
    return CControlBar::OnSizeParent(wParam, lParam);
}

// The borders lie outside the client area, so that they clip the outer borders of the docked bars.
void CDockBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    CRect client = pParams->rgrc[0];
    CalcInsideRect(client);
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    pParams->rgrc[0] = client;
}

void CDockBar::OnNcPaint()
{
    CWindowDC dc(this);
    DrawBorders(dc, CRect(CPoint(), GetWindowRect().Size()));
}

void CDockBar::DoPaint(CDC* pDC)
{
    pDC->FillSolidRect(ClipBox(*pDC), ::GetSysColor(COLOR_BTNFACE));
}
