// The frame of a floating dock object.

#include <tvkui/docking/DockingFloatFrame.h>

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/menus/Menu.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WDockingFloatFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(WDockingFloatFrame, CFrameWnd)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CLOSE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD FRAME_STYLE = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD FRAME_EX_STYLE = WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP;
// Client width that OnGetMinMaxInfo() falls back on when the object's minimum rectangle has no
// width.
constexpr int MIN_WIDTH = 36;
} // namespace

// Null both when no object is attached and when the attached window is not a dock object, so
// callers test the result before they use it.
WTavikDockObj* WDockingFloatFrame::GetDockObject() const
{
    return dynamic_cast<WTavikDockObj*>(m_pDockObjWnd);
}

// Finds the frame through the window hierarchy: the parent of the object's window, or the
// grandparent when GetContainer() is set. FromHandlePermanent() makes no temporary wrapper, so a
// parent that no lasting CWnd stands for gives null, as does a parent of another class.
WDockingFloatFrame* WDockingFloatFrame::OfObject(const WTavikDockObj* pObj)
{
    if (!pObj || !pObj->HasWindow())
        return nullptr;
    CWnd* pParent = pObj->GetObjWnd()->GetParent();
    if (pObj->GetContainer() && pParent)
        pParent = pParent->GetParent();
    return dynamic_cast<WDockingFloatFrame*>(pParent ? CWnd::FromHandlePermanent(pParent->m_hWnd) : nullptr);
}

// pDockObjWnd has to be a WTavikDockObj whose last floating rectangle is already set, because the
// size comes from there. That size is first used for the whole window and then for the client
// area: with 200 x 100 stored, the frame is created 200 x 100 and then grown by its caption and
// borders until the object has 200 x 100 to itself.
BOOL WDockingFloatFrame::Create(CWnd* pDockObjWnd, CPoint pt)
{
    m_pDockObjWnd = pDockObjWnd;
    WTavikDockObj* pObj = GetDockObject();
    CRect last;
    pObj->GetLastRect(DOCKBAR_FLOAT, last);

    const LPCSTR lpszClass =
        AfxRegisterWndClass(CS_BYTEALIGNCLIENT, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    // Taken before SetParent() below; afterwards the search upwards from the object would arrive
    // at this frame.
    CFrameWnd* pOwner = pDockObjWnd->GetTopLevelFrame();
    if (!CreateEx(FRAME_EX_STYLE, lpszClass, *pObj->GetObjTitle(), FRAME_STYLE, pt.x, pt.y, last.Width(), last.Height(),
                  HandleOf(pOwner), nullptr))
        return FALSE;

    pDockObjWnd->SetParent(this);
    pObj->SetDockPos(DOCKBAR_FLOAT);
    pDockObjWnd->ModifyStyle(WS_BORDER, WS_VISIBLE);

    CRect window(CPoint(), last.Size());
    CalcWindowRect(&window);
    // The frame becomes visible only here, at its final size. The change also reaches
    // OnWindowPosChanged(), which fits the object into the client area and records its rectangle.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);

    // GetSystemMenu(FALSE) hands out this window's own copy, so other windows keep their commands.
    if (CMenu* pMenu = GetSystemMenu(FALSE))
    {
        for (const UINT nCommand : {SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE})
            pMenu->DeleteMenu(nCommand, MF_BYCOMMAND);
    }
    return TRUE;
}

BOOL WDockingFloatFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Done after the base call, so that an edge added there goes too.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

void WDockingFloatFrame::PostNcDestroy()
{
    m_pDockObjWnd = nullptr;
    CFrameWnd::PostNcDestroy();
}

// A press on the caption is offered to the object first. If the object takes it, Default() is not
// called and the system's own caption handling never starts.
void WDockingFloatFrame::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    WTavikDockObj* pObj = nHitTest == HTCAPTION ? GetDockObject() : nullptr;
    if (!pObj)
    {
        Default();
        return;
    }
    if (pObj->OnObjectLButtonDown(0, point))
        return;
    // Posted before Default(), because the system's handling of a caption press waits for the
    // button to go up and finds this message in the queue.
    PostMessage(WM_LBUTTONUP);
    Default();
}

void WDockingFloatFrame::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    WTavikDockObj* pObj = nHitTest == HTCAPTION ? GetDockObject() : nullptr;
    WTavikDockingManager* pManager = WTavikDockObj::GetDockManager();
    if (!pObj || !pManager)
    {
        Default();
        return;
    }
    // Only a side is a place to go back to; an object that never was docked goes to the first side it accepts.
    DockBarPos target = pObj->GetPrevDockPos();
    // If the previous side was the left one and the object no longer accepts it, the sides are
    // tried as top, bottom, left, right; an object that accepts only the right side ends there.
    // With no side left, the object goes on floating.
    if (!IsDockedPos(target) || !pObj->CanDockHere(target))
    {
        const DockBarPos sides[] = {DOCKBAR_TOP, DOCKBAR_BOTTOM, DOCKBAR_LEFT, DOCKBAR_RIGHT};
        const auto found = std::ranges::find_if(sides, [&](DockBarPos pos) { return pObj->CanDockHere(pos); });
        if (found == std::end(sides))
            return;
        target = *found;
    }
    WTavikDockBar* pFloat = pManager->GetDockBar(DOCKBAR_FLOAT);
    WTavikDockBar* pTarget = pManager->GetDockBar(target);
    if (!pFloat || !pTarget)
        return;
    // The object is detached first, since OnClose() destroys the object it still finds. The close
    // is posted, not sent, so the frame outlives this handler and the object has moved to its new
    // bar by then.
    SetDockObj(nullptr);
    PostMessage(WM_CLOSE);
    pFloat->RemoveDockObj(pObj, FALSE);
    pTarget->PlaceDockObj(pObj, CPoint(), FALSE, nullptr);
}

void WDockingFloatFrame::OnWindowPosChanged(WINDOWPOS* pPos)
{
    CFrameWnd::OnWindowPosChanged(pPos);
    if (!m_pDockObjWnd || !::IsWindow(m_pDockObjWnd->m_hWnd))
        return;
    const CRect client = GetClientRect();
    // The object always fills the client area. What is stored below is the object's own window in
    // screen coordinates, not the frame's, and RestoreFloating() relies on that when it places the
    // frame.
    m_pDockObjWnd->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (WTavikDockObj* pObj = GetDockObject())
    {
        const CRect rect = m_pDockObjWnd->GetWindowRect();
        pObj->SetCurRect(&rect);
    }
}

void WDockingFloatFrame::OnClose()
{
    WTavikDockObj* pObj = GetDockObject();
    WTavikDockingManager* pManager = WTavikDockObj::GetDockManager();
    if (pObj && pManager)
    {
        // Detached before the removal, so that position changes arriving while the object goes no
        // longer reach it through this frame.
        SetDockObj(nullptr);
        if (WTavikDockBar* pBar = pManager->GetDockBar(pObj->GetDockPos()))
            pBar->RemoveDockObj(pObj, TRUE);
    }
    CFrameWnd::OnClose();
}

void WDockingFloatFrame::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    Default();
    WTavikDockObj* pObj = GetDockObject();
    if (!pObj)
        return;
    // A minimum of zero width becomes 36, while the height stays as given. CalcWindowRect() then
    // adds caption and borders, because ptMinTrackSize measures the whole window and not the
    // client area.
    CRect minimum = *pObj->GetMinRect();
    if (minimum.Width() == 0)
        minimum.right = minimum.left + MIN_WIDTH;
    CalcWindowRect(&minimum);
    pInfo->ptMinTrackSize = CPoint(minimum.Width(), minimum.Height());
}

BOOL WDockingFloatFrame::PreTranslateMessage(MSG* pMsg)
{
    // Gives the object dialog keys such as Tab. IsDialogMessage() has already processed a message
    // for which it returns nonzero, so that message must not be dispatched again.
    if (m_pDockObjWnd && ::IsWindow(m_pDockObjWnd->m_hWnd) && ::IsDialogMessage(m_pDockObjWnd->m_hWnd, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}
