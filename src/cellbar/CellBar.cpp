// The cell bar's creation, its settings and what it hands on to its grid.

#include <tvkui/cellbar/CellBar.h>

#include <tvkui/cellbar/CellBarDlg.h>
#include <tvkui/cellbar/CellBarMiniFrameWnd.h>
#include <tvkui/toolbar/Notifications.h>

#include <tvkctl/environment/Environment.h>
#include <tvkctl/plugins/AppearancePlugIn.h>

IMPLEMENT_DYNAMIC(WTavikCellBar, CControlBar)

BEGIN_MESSAGE_MAP(WTavikCellBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_SETTINGCHANGE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_MOUSEACTIVATE()
    ON_NOTIFY(GPN_SELCHANGE, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridSelChange)
    ON_NOTIFY(GPN_CELLUNDERCURSOR, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridCellUnderCursor)
    ON_NOTIFY(GPN_DBLCLK, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridDblClk)
    ON_NOTIFY(GPN_BEGINDRAG, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridBeginDrag)
    ON_NOTIFY(GPN_SELENDOK, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridSelEndOk)
    ON_NOTIFY(GPN_SELENDCANCEL, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridSelEndCancel)
    ON_NOTIFY(GPN_LBUTTONDOWN, WTavikCellBar::CELLBAR_GRID_ID, &WTavikCellBar::OnGridLButtonDown)
END_MESSAGE_MAP()

namespace
{

// Style that the bar and its holder are made with. SetDockPos, called at the end of Create, puts
// in the alignment and borders of the real side.
constexpr DWORD CREATED_BAR_STYLE = CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D | CBRS_HIDE_INPLACE;

/// The flat look's frame around each cell, in the colour of the bar.
constexpr int FLAT_BORDER_COLOR = COLOR_BTNFACE;

} // namespace

WTavikCellBar::WTavikCellBar() = default;

WTavikCellBar::~WTavikCellBar()
{
    // The windows go while the whole object is still there to answer their last messages.
    if (m_hWnd || m_holder.m_hWnd)
        DestroyCellBar();
}

// Makes the holder in the parent frame, the bar in the holder and the grid in the bar, in that
// order, because each window is the parent of the next. A step that fails destroys the windows
// made before it and returns FALSE. Without pOwnerFrame the parent frame is the owner too.
// LayoutChanged does nothing until m_bCreated is set near the end.
BOOL WTavikCellBar::Create(CString strSection, const char* pszName, DWORD dwCellBarStyle, CFrameWnd* pParentFrame,
                           UINT nID, CFrameWnd* pOwnerFrame)
{
    m_strSection = strSection;
    m_nControlID = nID;
    m_dwCellBarStyle = dwCellBarStyle;
    m_pParentFrame = pParentFrame;
    SetBarStyle(CREATED_BAR_STYLE);
    m_holder.SetBarStyle(CREATED_BAR_STYLE);
    m_previousDockPos = m_dockPos == DOCKPOS_FLOATING ? DOCKPOS_BOTTOM : DOCKPOS_FLOATING;

    const LPCSTR pszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    // The holder is made without WS_VISIBLE and the bar inside it with it, so showing or hiding
    // the holder is enough for both.
    if (!m_holder.Create(pszClass, pszName, WS_CHILD | WS_CLIPCHILDREN, CRect(), pParentFrame, CELLBAR_WINDOW_ID))
        return FALSE;
    if (!CControlBar::Create(pszClass, pszName, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &m_holder,
                             CELLBAR_WINDOW_ID))
    {
        m_holder.DestroyWindow();
        return FALSE;
    }
    m_holder.SetCellBar(this);
    SetOwner(pOwnerFrame ? pOwnerFrame : pParentFrame);

    if (!CreateGridPicker())
    {
        DestroyWindow();
        m_holder.DestroyWindow();
        return FALSE;
    }
    if (IsFlatLookEnabled())
    {
        m_pGrid->SetCellBorderStyle(GPB_FLAT);
        if (m_pGrid->GetFlatBorderColor() != FLAT_BORDER_COLOR)
            m_pGrid->SetFlatBorderColor(FLAT_BORDER_COLOR);
        m_pGrid->SetHotTrackDisplay(TRUE);
        m_pGrid->SetNoFlatOutline(TRUE);
        m_pGrid->SetFocusNavigation(TRUE);
        if (auto* pAppearance = m_pGrid->FindPlugIn<WWndAppearancePlugIn>())
            pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
    }

    m_pGrid->ShowWindow(SW_SHOW);
    // SetLargeSwatches multiplies these sizes, so they have to be the plain ones. They are read
    // after the look is set, so that they are the sizes the grid ends up with.
    m_nBaseCellWidth = m_pGrid->GetCellWidth();
    m_nBaseCellHeight = m_pGrid->GetCellHeight();
    m_bCreated = TRUE;
    // Passing the present position applies its border styles and, for a floating bar, makes the
    // frame. It comes after m_bCreated so that the LayoutChanged at its end takes effect.
    SetDockPos(m_dockPos);
    return TRUE;
}

std::unique_ptr<WGPFixedCell> WTavikCellBar::ConstructGridPicker()
{
    return std::make_unique<WGPFixedCell>();
}

// A grid object or grid window that is there already is kept, and only what is missing is made.
// InitializeGridPicker runs on each successful call. After FALSE the object may exist without a
// window.
BOOL WTavikCellBar::CreateGridPicker()
{
    if (!m_pGrid)
        m_pGrid = ConstructGridPicker();
    if (!m_pGrid->m_hWnd && !m_pGrid->Create(0, GetClientRect(), this, CELLBAR_GRID_ID))
        return FALSE;
    m_pGrid->InitializeGridPicker(CELLBAR_GRID_STYLE);
    return TRUE;
}

void WTavikCellBar::InitialUpdate()
{
    // The flag is cleared before the call, since ShowCellBar returns at once for a floating bar
    // while a show is pending. A second call finds the flag clear and does nothing.
    if (!std::exchange(m_bShowPending, FALSE))
        return;
    ShowCellBar(m_bShowValue);
}

// Works on the holder, not the bar itself. The last argument asks the frame not to delay the
// change.
void WTavikCellBar::ShowCellBar(BOOL bShow)
{
    if (!m_hWnd || (m_bShowPending && IsFloating()))
        return;
    GetTopLevelFrame()->ShowControlBar(&m_holder, bShow, FALSE);
}

// Each handle is tested again just before its window is destroyed, because Windows destroys child
// windows with their parent: the bar may have gone with the floating frame or with the holder.
// Calling this again with no windows left does no harm.
void WTavikCellBar::DestroyCellBar()
{
    // The floating frame takes the bar with it, and the holder a docked bar; the holder of a floating bar goes too.
    if (WCellBarMiniFrameWnd* pFrame = GetFloatingFrame())
    {
        // The frame has to let go of the bar before it is destroyed.
        pFrame->SetCellBar(nullptr);
        pFrame->DestroyWindow();
    }
    if (m_holder.m_hWnd)
        m_holder.DestroyWindow();
    if (m_hWnd)
        DestroyWindow();
    m_bCreated = FALSE;
}

BOOL WTavikCellBar::IsVisible() const
{
    return m_hWnd ? CControlBar::IsVisible() : FALSE;
}

// Asks the holder rather than the bar, because a floating bar's own parent is its small frame.
// Without a holder window, or when the holder finds no frame, the answer is the frame given to
// Create.
CFrameWnd* WTavikCellBar::GetTopLevelFrame() const
{
    CFrameWnd* const pTop = m_holder.m_hWnd ? m_holder.GetTopLevelFrame() : nullptr;
    return pTop ? pTop : m_pParentFrame;
}

void WTavikCellBar::OnEditProperties()
{
    // A modal dialog runs its own message loop, which still delivers WM_TIMER, so running timers
    // would go on scrolling or tracking behind the dialog.
    KillScrollTimers();
    StopCursorTimer();
    WCellBarDlg dialog(GetWindowText(), this);
    dialog.DoModal();
}

void WTavikCellBar::LayoutChanged()
{
    if (!m_bCreated)
        return;
    // The main frame's layout does not reach a floating frame, which has to fit the bar's new size itself.
    LayOutFloatingFrame();
    // The owner's answer decides whether the main frame is laid out again. The floating frame has
    // been fitted by then, whatever the owner says.
    if (NotifyOwner(*this, TAVIKN_CAN_RECALC_LAYOUT))
        m_pParentFrame->RecalcLayout(TRUE);
}

void WTavikCellBar::SetBarMargin(UINT nMargin)
{
    m_nBarMargin = nMargin;
    LayoutChanged();
}

void WTavikCellBar::SetNbDockedRowsCols(int nLines)
{
    // Zero and negative counts become 1, so the docked bar has at least one line.
    m_nDockedRowsCols = std::max(1, nLines);
    LayoutChanged();
}

void WTavikCellBar::SetAlternateLook(BOOL bOn)
{
    m_pGrid->SetAlternateLook(bOn);
    LayoutChanged();
}

// The grid object must exist. Before the end of Create only the grid takes the new count, and the
// bar is not laid out.
void WTavikCellBar::SetNumberOfCells(int nCells)
{
    m_pGrid->SetNumberOfCells(nCells);
    if (m_bCreated)
        RepositionControls();
    LayoutChanged();
}

// The base width is kept apart from the grid's width, which is twice as large with large swatches:
// a width of 18 gives the grid 36. A caller that changes several settings can pass FALSE for
// bNotify and have one layout at the end.
void WTavikCellBar::SetCellWidth(int nWidth, BOOL bNotify)
{
    m_nBaseCellWidth = nWidth;
    m_pGrid->SetCellWidth(m_bLargeSwatches ? 2 * nWidth : nWidth);
    if (bNotify)
        LayoutChanged();
}

void WTavikCellBar::SetCellHeight(int nHeight, BOOL bNotify)
{
    m_nBaseCellHeight = nHeight;
    m_pGrid->SetCellHeight(m_bLargeSwatches ? 2 * nHeight : nHeight);
    if (bNotify)
        LayoutChanged();
}

// Works from the base sizes and never from the grid's present ones, so repeated calls do not add
// up. With a base of 18, TRUE twice gives 36 both times, and FALSE gives 18 again.
void WTavikCellBar::SetLargeSwatches(BOOL bLarge, BOOL bNotify)
{
    m_bLargeSwatches = bLarge;
    const int nFactor = bLarge ? 2 : 1;
    m_pGrid->SetCellWidth(nFactor * m_nBaseCellWidth);
    m_pGrid->SetCellHeight(nFactor * m_nBaseCellHeight);
    if (bNotify)
        LayoutChanged();
}

// Zero leaves the style as it is. Otherwise the bits under CBS_BUTTON_STYLE_MASK are replaced, and
// bits of nStyle outside the mask are dropped.
void WTavikCellBar::SetScrollButtonStyle(UINT nStyle)
{
    if (nStyle == 0)
        return;
    m_dwCellBarStyle = (m_dwCellBarStyle & ~CBS_BUTTON_STYLE_MASK) | (nStyle & CBS_BUTTON_STYLE_MASK);
    if (m_hWnd)
    {
        RepositionControls();
        Invalidate(FALSE);
    }
}

void WTavikCellBar::ScrollToStart()
{
    // At the start the bar cannot scroll further back, so the two parts for that direction lose
    // their hot look.
    m_pGrid->VertScroll(SB_TOP);
    for (const int nPart : {CBP_BACK, CBP_UP})
        UpdateHotTrackDisplay(nPart, FALSE);
}

void WTavikCellBar::ScrollToEnd()
{
    m_pGrid->VertScroll(SB_BOTTOM);
    for (const int nPart : {CBP_FORWARD, CBP_DOWN})
        UpdateHotTrackDisplay(nPart, FALSE);
}

void WTavikCellBar::RepaintCellBar()
{
    Invalidate(FALSE);
    m_pGrid->RepaintGrid();
}

void WTavikCellBar::UpdateCellBar()
{
    UpdateWindow();
    m_pGrid->UpdateGrid();
}

// TRUE tells Windows that the background is done, which avoids flicker. Painting therefore has to
// cover the whole area that the grid leaves free.
BOOL WTavikCellBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void WTavikCellBar::OnSetFocus(CWnd*)
{
    // The bar passes the focus on to the grid. The focus can arrive while the grid has no window,
    // and then stays with the bar.
    if (m_pGrid && m_pGrid->m_hWnd)
        m_pGrid->SetFocus();
}

void WTavikCellBar::OnSettingChange(UINT, LPCSTR)
{
    m_pParentFrame->RecalcLayout(TRUE);
    Default();
}

void WTavikCellBar::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    CControlBar::OnWindowPosChanged(pPosition);
    // A pure move leaves the controls where they are within the bar. The grid is tested because
    // the bar gets its first size messages before CreateGridPicker has run.
    if (!(pPosition->flags & SWP_NOSIZE) && m_pGrid && m_pGrid->m_hWnd)
        RepositionControls();
}

int WTavikCellBar::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    // The palette is active already, and would close if the frame were activated.
    if (!IsFloating() || m_bPopupMode)
        return CControlBar::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (!m_pGrid->GetGetFocus())
        GetTopLevelFrame()->SetActiveWindow();
    // The click still reaches the bar, but the floating frame does not become active. When
    // GetGetFocus is off, the top-level frame has been made active instead.
    return MA_NOACTIVATE;
}
