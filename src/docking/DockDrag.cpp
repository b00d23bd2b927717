// Dragging a dock object: from its caption strip, its float frame's caption, a docked sheet or a sheet's tab, to a
// bar, a floating sheet or the open screen.

#include "docking/DockDrag.h"

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>

#include <tvkctl/dragdrop/RunningDrag.h>
#include <tvkfwk/module/Resources.h>
#include <tvkfwk/ole/DataObject.h>
#include <tvkfwk/ole/DataSource.h>

#include <cstring>

namespace
{
/// The host's cursor for a drag that lets go of an object on no bar.
constexpr UINT IDC_DOCK_LITTER = 21776;
constexpr int START_HALF = 5;

bool IsCtrlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

/// How often the end of a drag looks again whether every mouse button is up.
constexpr DWORD BUTTONS_POLL_MS = 50;

bool IsAnyButtonDown()
{
    for (const int nButton : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
    {
        if (::GetAsyncKeyState(nButton) & 0x8000)
            return true;
    }
    return false;
}

bool IsMouseMessage(UINT nMessage)
{
    return (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST) ||
           (nMessage >= WM_NCMOUSEMOVE && nMessage <= WM_NCMBUTTONDBLCLK);
}

/// Drops the mouse messages that are waiting and dispatches the others. FALSE when the application is asked to quit.
bool DiscardMouseMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (IsMouseMessage(msg.message))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return true;
}

/// A drag ended by Escape or by the other button may leave a button down. Its release belongs to the drag: the window
/// under the cursor must not take it for a click or a context menu of its own.
void SwallowButtonsStillDown()
{
    if (!IsAnyButtonDown())
        return;
    while (IsAnyButtonDown() && ::GetCapture())
    {
        if (!DiscardMouseMessages())
            return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, BUTTONS_POLL_MS, QS_ALLINPUT);
    }
    DiscardMouseMessages();
}

CPoint CursorPos()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    return pt;
}

WTavikDockBar* BarAt(DockBarPos pos)
{
    WTavikDockingManager* pManager = WTavikDockObj::GetDockManager();
    return pManager ? pManager->GetDockBar(pos) : nullptr;
}

/// The drag's data: the ticket, then the object's token.
DWORD TokenInData(COleDataObject* pData)
{
    const std::vector<BYTE> bytes = pData->GetBytes(static_cast<CLIPFORMAT>(WTavikDockObj::GetClipFormat()));
    DWORD dwToken = 0;
    if (bytes.size() >= sizeof(WDragTicket) + sizeof dwToken)
        std::memcpy(&dwToken, bytes.data() + sizeof(WDragTicket), sizeof dwToken);
    return dwToken;
}
} // namespace

WDockDragSourceManager::WDockDragSourceManager(WTavikDockObj& obj)
    : WDragSourceManagerMultiLitter(DROPEFFECT_MOVE | DROPEFFECT_LITTER), m_pObj(&obj)
{
}

WDockDragSourceManager::Payload* WDockDragSourceManager::Find(COleDataObject* pData)
{
    const auto format = static_cast<CLIPFORMAT>(WTavikDockObj::GetClipFormat());
    Payload* pPayload = WRunningDrag::Find<Payload>(pData, format);
    if (!pPayload || !pPayload->pObj || pPayload->pObj->GetToken() != TokenInData(pData))
        return nullptr;
    return pPayload;
}

void WDockDragSourceManager::LoadCursors()
{
    m_hNoDropCursor = m_hCopyCursor = m_hMoveCursor = ::LoadCursor(nullptr, IDC_ARROW);
}

void WDockDragSourceManager::BeginDragRect()
{
    m_outline.emplace();
    m_candidate = m_prevCandidate = m_pObj->GetDockPos();
    WDockingFloatFrame* pFrame = m_pObj->GetTopObj()->GetDockPos() == DOCKBAR_FLOAT
                                     ? WDockingFloatFrame::OfObject(m_pObj->GetTopObj())
                                     : nullptr;
    m_pObj->SetDragOffset(pFrame ? CPoint(pFrame->GetWindowRect().TopLeft() - CursorPos()) : CPoint());
}

void WDockDragSourceManager::EraseDragRect()
{
    m_outline.reset();
}

DockBarPos WDockDragSourceManager::Candidate(CPoint pt) const
{
    const DockBarPos pos = IsCtrlDown() ? DOCKBAR_FLOAT : WTavikDockObj::GetClosestDockBarPos(pt);
    return m_pObj->GetTopObj()->CanDockHere(pos) && m_pObj->CanDockHere(pos) ? pos : DOCKBAR_FLOAT;
}

HRESULT WDockDragSourceManager::GiveFeedback(DROPEFFECT dwEffect)
{
    CPoint pt;
    if (!::GetCursorPos(&pt) || !m_outline)
        return WDragSourceManagerMultiLitter::GiveFeedback(dwEffect);
    // A floating frame's caption stays on the screen.
    CPoint offset = m_pObj->GetDragOffset();
    offset.y = std::max<LONG>(offset.y, -pt.y);
    m_pObj->SetDragOffset(offset);
    m_candidate = Candidate(pt);
    DrawDragRect(pt);
    m_prevCandidate = m_candidate;
    return WDragSourceManagerMultiLitter::GiveFeedback(dwEffect);
}

void WDockDragSourceManager::DrawDragRect(CPoint pt)
{
    WTavikDockBar* pBar = BarAt(m_candidate);
    if (!pBar)
        return;
    CRect rect;
    int bDocked = 1;
    pBar->GetDropTargetRect(m_pObj, pt, rect, bDocked);
    if (!bDocked)
        rect.OffsetRect(pt + m_pObj->GetDragOffset() - rect.TopLeft());
    if (m_candidate == DOCKBAR_FLOAT)
        rect.DeflateRect(1, 1);
    m_ptLast = pt;
    m_outline->Show(rect, DragOutline::Look::Frame);
}

HRESULT WDockDragSourceManager::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    const HRESULT hr = WDragSourceManagerMultiLitter::QueryContinueDrag(bEscapePressed, dwKeyState);
    if (hr != S_OK)
    {
        EraseDragRect();
        SwallowButtonsStillDown();
    }
    return hr;
}

BOOL WTavikDockObj::OnObjectLButtonDown(UINT, CPoint pt)
{
    return DoDrag(pt);
}

BOOL WTavikDockObj::DoDrag(CPoint pt)
{
    if (!HasWindow())
        return FALSE;
    const DeferredDeletion::Hold hold(m_deletion);
    COleDataSource data;
    WDockDragSourceManager source(*this);
    WDockDragSourceManager::Payload payload{this, &source};
    const DWORD dwToken = m_dwToken;
    const WRunningDrag running(data, static_cast<CLIPFORMAT>(ms_cfTavikDockObject), payload,
                               {reinterpret_cast<const BYTE*>(&dwToken), sizeof dwToken});

    CRect rect = GetObjWnd()->GetWindowRect();
    if (WTavikDockObj* pTop = GetTopObj(); pTop->GetDockPos() == DOCKBAR_FLOAT)
    {
        if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pTop))
            rect.MoveToXY(pFrame->GetWindowRect().TopLeft());
    }
    SetLastRect(m_pos, rect);

    source.BeginDragRect();
    if (!rect.PtInRect(pt))
        pt = rect.TopLeft();
    source.SetLittering(DROPEFFECT_MOVE, TRUE);
    source.SetLitterCursor(LoadResourceCursor(IDC_DOCK_LITTER));
    const CPoint cursor = CursorPos();
    const CRect start(cursor.x - START_HALF, cursor.y - START_HALF, cursor.x + START_HALF, cursor.y + START_HALF);
    const DROPEFFECT dwEffect = source.DoDragDrop(data, &start);
    source.EraseDragRect();
    if (!source.IsDragged())
        return FALSE;
    if (dwEffect != DROPEFFECT_NONE || source.IsCanceled())
        return TRUE;

    // Let go where no bar took it: the nearest side within reach, or floating.
    const CPoint p = CursorPos();
    DockBarPos target = IsCtrlDown() ? DOCKBAR_FLOAT : GetClosestDockBarPos(p);
    if (!GetTopObj()->CanDockHere(target) || !CanDockHere(target))
        target = DOCKBAR_FLOAT;
    WTavikDockBar* pBar = m_pDockManager ? m_pDockManager->GetDockBar(target) : nullptr;
    if (!pBar)
        return TRUE;
    TPDOInfo info;
    info.ptOffset = m_ptDragOffset;
    pBar->PlaceDockObj(this, p, TRUE, &info);
    const auto moveFrame = [&] {
        if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(this))
        {
            const CPoint at = p + m_ptDragOffset;
            pFrame->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    };
    const bool bAlone = GetDockingContainer() == nullptr;
    if (target == DOCKBAR_FLOAT && m_pos == DOCKBAR_FLOAT && info.nLocation == PDO_FLOAT && bAlone)
        moveFrame();
    else if (info.pTarget != this)
        pBar->PlaceDockObj(this, p, FALSE, &info);
    else if (m_pos == DOCKBAR_FLOAT)
        moveFrame();
    return TRUE;
}

DockBarPos WTavikDockObj::GetClosestDockBarPos(CPoint pt)
{
    const int nReach = ::GetSystemMetrics(SM_CXHTHUMB);
    const CRect square(pt.x - nReach, pt.y - nReach, pt.x + nReach, pt.y + nReach);
    for (const DockBarPos pos : {DOCKBAR_TOP, DOCKBAR_BOTTOM, DOCKBAR_LEFT, DOCKBAR_RIGHT})
    {
        WTavikDockBar* pBar = BarAt(pos);
        if (!pBar || !pBar->m_hWnd || !pBar->IsWindowVisible())
            continue;
        CRect rect = pBar->GetWindowRect();
        // An empty bar has no thickness; it is reached at the edge it would grow from.
        if (rect.Height() == 0 && pos == DOCKBAR_TOP)
            ++rect.bottom;
        if (rect.Height() == 0 && pos == DOCKBAR_BOTTOM)
            --rect.top;
        if (rect.Width() == 0 && pos == DOCKBAR_LEFT)
            ++rect.right;
        if (rect.Width() == 0 && pos == DOCKBAR_RIGHT)
            --rect.left;
        CRect meet;
        if (meet.IntersectRect(rect, square))
            return pos;
    }
    return DOCKBAR_FLOAT;
}
