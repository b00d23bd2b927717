#include <tvkfwk/bars/ControlBar.h>

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{

constexpr UINT SWP_IN_PLACE = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

RectSide SideOf(DWORD dwStyle)
{
    if (dwStyle & CBRS_ALIGN_TOP)
        return RectSide::top;
    if (dwStyle & CBRS_ALIGN_BOTTOM)
        return RectSide::bottom;
    return dwStyle & CBRS_ALIGN_LEFT ? RectSide::left : RectSide::right;
}

/// Takes a strip of at most `wanted` off one side of the layout, and answers it.
CRect TakeStrip(AFX_SIZEPARENTPARAMS& layout, RectSide side, CSize wanted)
{
    const SideTransform transform(side, layout.rect);
    const LayoutAxis axis = transform.Axis();
    CRect free = transform.Bounds();
    const CSize size(std::min(axis.Along(wanted), free.Width()), std::min(axis.Across(wanted), free.Height()));
    const CRect strip(free.TopLeft(), size);
    free.top = strip.bottom;
    layout.rect = transform.FromTop(free);

    const CSize total = axis.Orient(layout.sizeTotal);
    layout.sizeTotal = axis.Orient(CSize(std::max(total.cx, size.cx), total.cy + size.cy));
    return transform.FromTop(strip);
}

bool IsControlNotification(UINT message)
{
    constexpr UINT notifications[] = {WM_COMMAND,    WM_NOTIFY,      WM_DRAWITEM,   WM_MEASUREITEM,
                                      WM_DELETEITEM, WM_COMPAREITEM, WM_VKEYTOITEM, WM_CHARTOITEM};
    return std::ranges::find(notifications, message) != std::end(notifications);
}

} // namespace

CControlBar::~CControlBar()
{
    // The window goes after this, and must not delete the object once more.
    m_bAutoDelete = FALSE;
    LeaveFrame();
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dwStyle |= cs.style & CBRS_ALL;
    cs.style = (cs.style & ~CBRS_ALL) | WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    m_pDockSite = DYNAMIC_DOWNCAST(CFrameWnd, GetParent());
    if (m_pDockSite)
    {
        m_pDockSite->m_controlBars.push_back(this);
        // Docking changes the parent; the owner stays.
        SetOwner(GetOwner());
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    LeaveFrame();
    CWnd::OnDestroy();
}

void CControlBar::LeaveFrame()
{
    if (GetStatusTextHolder() == this)
        CControlBar::SetStatusText(NO_HIT);
    if (m_pDockBar)
        m_pDockBar->RemoveControlBar(this);
    if (CFrameWnd* pFrame = std::exchange(m_pDockSite, nullptr))
    {
        std::erase(pFrame->m_controlBars, this);
        pFrame->DelayRecalcLayout();
    }
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    const DWORD dwChanged = dwStyle ^ std::exchange(m_dwStyle, dwStyle);
    if (m_hWnd && (dwChanged & (CBRS_BORDER_ANY | CBRS_BORDER_3D)))
    {
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_IN_PLACE | SWP_FRAMECHANGED);
        Invalidate();
    }
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    CFrameWnd* const pFrame = GetParentFrame();
    return pFrame ? pFrame : m_pDockSite;
}

BOOL CControlBar::IsFloating() const
{
    const CDockBar* pDockBar = IsDockBar() ? static_cast<const CDockBar*>(this) : m_pDockBar;
    return pDockBar && pDockBar->m_bFloating;
}

BOOL CControlBar::IsVisible() const
{
    return m_delayedShow.value_or((GetStyle() & WS_VISIBLE) != 0);
}

void CControlBar::DelayShow(BOOL bShow)
{
    m_delayedShow.reset();
    if (!bShow != !IsVisible())
        m_delayedShow = bShow != FALSE;
}

DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* pLayout)
{
    const bool bVisible = IsVisible();
    if (m_delayedShow && pLayout->hDWP)
    {
        m_delayedShow.reset();
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, nullptr, 0, 0, 0, 0,
                                         SWP_IN_PLACE | (bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    return m_dwStyle | (bVisible ? WS_VISIBLE : 0);
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return LayoutAxis(bHorz).Orient(CSize(bStretch ? STRETCHED_LENGTH : 0, 0));
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

DWORD CControlBar::GetLayoutMode() const
{
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH;
    return m_dwStyle & CBRS_ORIENT_HORZ ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* const pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    const DWORD dwStyle = RecalcDelayShow(pLayout);
    if ((dwStyle & WS_VISIBLE) && (dwStyle & CBRS_ALIGN_ANY))
    {
        const CSize wanted = CalcDynamicLayout(-1, GetLayoutMode() | (pLayout->bStretch ? LM_STRETCH : 0));
        AfxRepositionWindow(pLayout, m_hWnd, TakeStrip(*pLayout, SideOf(dwStyle), wanted));
    }
    return 0;
}

void CControlBar::CalcInsideRect(CRect& rect) const
{
    const auto width = [this](DWORD dwBorder) {
        return !(m_dwStyle & dwBorder) ? 0 : m_dwStyle & CBRS_BORDER_3D ? 2 : 1;
    };
    rect.DeflateRect(width(CBRS_BORDER_LEFT), width(CBRS_BORDER_TOP), width(CBRS_BORDER_RIGHT),
                     width(CBRS_BORDER_BOTTOM));
}

void CControlBar::DrawBorders(CDC& dc, const CRect& rect) const
{
    constexpr std::pair<DWORD, UINT> edges[] = {{CBRS_BORDER_LEFT, BF_LEFT},
                                                {CBRS_BORDER_TOP, BF_TOP},
                                                {CBRS_BORDER_RIGHT, BF_RIGHT},
                                                {CBRS_BORDER_BOTTOM, BF_BOTTOM}};
    UINT nEdges = 0;
    for (const auto& [dwBorder, nEdge] : edges)
        nEdges |= m_dwStyle & dwBorder ? nEdge : 0;

    CRect outline = rect;
    if (m_dwStyle & CBRS_BORDER_3D)
        dc.DrawEdge(&outline, EDGE_ETCHED, nEdges);
    else
        dc.DrawEdge(&outline, BDR_SUNKENOUTER, nEdges | BF_FLAT);
}

void CControlBar::DoPaint(CDC* pDC)
{
    DrawBorders(*pDC, GetClientRect());
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CControlBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    CWnd::OnWindowPosChanging(pPos);
    // The far borders move with the size.
    if (!(pPos->flags & SWP_NOSIZE) && GetWindowRect().Size() != CSize(pPos->cx, pPos->cy))
        pPos->flags |= SWP_NOCOPYBITS;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM bDisableIfNoHandler, LPARAM)
{
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, GetOwner());
    if (!pTarget)
        pTarget = GetParentFrame();
    if (pTarget)
        OnUpdateCmdUI(pTarget, bDisableIfNoHandler && pTarget->m_bAutoMenuEnable);
    return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsControlNotification(message))
        return CWnd::WindowProc(message, wParam, lParam);

    const HWND hOwner = HandleOf(GetOwner());
    LRESULT result = 0;
    return OnWndMsg(message, wParam, lParam, &result) ? result : ::SendMessage(hOwner, message, wParam, lParam);
}
