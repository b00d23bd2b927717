// What every dock object has: its place, its rectangles, its title and its record in the docking file.

#include <tvkui/docking/DockObj.h>

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockingManager.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkfwk/windows/Wnd.h>

#include <algorithm>

namespace
{
/// A dock object is at least this thick across its bar.
constexpr int MIN_THICKNESS = 36;

DWORD g_dwLastToken = 0;

constexpr char kClipFormatName[] = "Tavik DockObject";
} // namespace

WTavikDockingManager* WTavikDockObj::m_pDockManager = nullptr;
UINT WTavikDockObj::ms_cfTavikDockObject = ::RegisterClipboardFormat(kClipFormatName);

WTavikDockObj::WTavikDockObj() : m_dwToken(++g_dwLastToken) {}

WTavikDockObj::~WTavikDockObj() = default;

CWnd* WTavikDockObj::GetObjWnd() const
{
    return dynamic_cast<CWnd*>(const_cast<WTavikDockObj*>(this));
}

BOOL WTavikDockObj::HasWindow() const
{
    const CWnd* pWnd = GetObjWnd();
    return pWnd && ::IsWindow(pWnd->m_hWnd);
}

void WTavikDockObj::DeleteWhenFree()
{
    m_deletion.Request([this] { delete this; });
}

void WTavikDockObj::SetDefaultRects()
{
    if (!HasWindow())
        return;
    const CRect rect = GetObjWnd()->GetWindowRect();
    m_rcDefaultFloat = m_rcDefaultVert = m_rcDefaultHorz = rect;
    SetCurRect(&rect);
}

void WTavikDockObj::SetDefaultRectsTo(const CRect& rcFloat, const CRect& rcVert, const CRect& rcHorz)
{
    m_rcDefaultFloat = rcFloat;
    m_rcDefaultVert = rcVert;
    m_rcDefaultHorz = rcHorz;
}

void WTavikDockObj::SetNewMinimizedState(BOOL bMinimized)
{
    CWnd* pWnd = HasWindow() ? GetObjWnd() : nullptr;
    if (bMinimized)
    {
        m_rcRestore = m_rcCurrent;
        if (pWnd)
            pWnd->ShowWindow(SW_HIDE);
        return;
    }
    CRect rect = m_rcRestore;
    if (rect.IsRectEmpty())
        GetLastRect(m_pos, rect);
    SetCurRect(&rect);
    m_rcRestore.SetRectEmpty();
    if (pWnd)
        pWnd->ShowWindow(SW_SHOWNA);
}

void WTavikDockObj::SetDockPos(DockBarPos pos)
{
    if (pos == m_pos)
        return;
    m_prevPos = pos == DOCKBAR_FLOAT ? m_pos : DOCKBAR_FLOAT;
    m_pos = pos;
}

CRect* WTavikDockObj::GetMinRect()
{
    const bool bAcrossIsWidth = !IsHorizontalPos(m_pos);
    m_rcMin = bAcrossIsWidth ? CRect(0, 0, MIN_THICKNESS, 0) : CRect(0, 0, 0, MIN_THICKNESS);
    return &m_rcMin;
}

BOOL WTavikDockObj::IsWindowMinimized() const
{
    const WTavikDockBar* pBar = m_pDockManager ? m_pDockManager->GetDockBar(m_pos) : nullptr;
    return pBar && pBar->IsBarMinimized();
}

void WTavikDockObj::SetCurRect(const CRect* pRect)
{
    CRect rect = *pRect;
    const CRect minimum = *GetMinRect();
    rect.right = std::max<LONG>(rect.right, rect.left + minimum.Width());
    rect.bottom = std::max<LONG>(rect.bottom, rect.top + minimum.Height());
    m_rcCurrent = rect;
}

CRect* WTavikDockObj::GetDefaultRect(DockBarPos pos)
{
    switch (pos)
    {
    case DOCKBAR_TOP:
    case DOCKBAR_BOTTOM:
        return &m_rcDefaultHorz;
    case DOCKBAR_LEFT:
    case DOCKBAR_RIGHT:
        return &m_rcDefaultVert;
    case DOCKBAR_FLOAT:
    {
        const CPoint screenCentre(::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2);
        const CPoint centre((m_rcDefaultFloat.left + m_rcDefaultFloat.right) / 2,
                            (m_rcDefaultFloat.top + m_rcDefaultFloat.bottom) / 2);
        m_rcDefaultFloat.OffsetRect(screenCentre - centre);
        return &m_rcDefaultFloat;
    }
    }
    return nullptr;
}

CRect& WTavikDockObj::LastRectSlot(DockBarPos pos)
{
    return m_lastRects[IsDockBarPos(pos) ? pos : DOCKBAR_FLOAT];
}

void WTavikDockObj::SetLastRect(DockBarPos pos, CRect rect)
{
    LastRectSlot(pos) = rect;
}

void WTavikDockObj::GetLastRect(DockBarPos pos, CRect& rect)
{
    rect = LastRectSlot(pos);
    if (rect.IsRectEmpty())
    {
        const CRect* pDefault = GetDefaultRect(pos);
        rect = pDefault ? *pDefault : CRect();
    }
}

BOOL WTavikDockObj::HasDefaultRects() const
{
    return !m_rcDefaultFloat.IsRectNull() || !m_rcDefaultVert.IsRectNull() || !m_rcDefaultHorz.IsRectNull();
}

CRect WTavikDockObj::GetStoredRect() const
{
    // A minimised object stands as a button; what the user sized is the rectangle it will be restored to.
    return IsWindowMinimized() && !m_rcRestore.IsRectEmpty() ? m_rcRestore : m_rcCurrent;
}

void WTavikDockObj::SetObjTitle(CString strTitle)
{
    m_strTitle = strTitle;
    if (!HasWindow())
        return;
    if (IsDockedPos(m_pos))
    {
        if (WTavikDockBar* pBar = m_pDockManager ? m_pDockManager->GetDockBar(m_pos) : nullptr; pBar && pBar->m_hWnd)
            pBar->InvalidateRect(nullptr, FALSE);
        return;
    }
    if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(this))
        pFrame->SetWindowText(strTitle);
}

CWnd* WTavikDockObj::GetFloatingParent()
{
    // A host loads its arrangement in its frame's creation, before that frame becomes the main window.
    if (CWinThread* pThread = AfxGetThread(); pThread && pThread->GetMainWnd())
        return pThread->GetMainWnd();
    return m_pDockManager ? m_pDockManager->GetMainFrame() : nullptr;
}

BOOL WTavikDockObj::CreateObj(CRuntimeClass* pClass, DockBarPos pos, CPoint pt)
{
    if (pos != m_pos)
    {
        m_prevPos = IsDockedPos(m_pos) ? m_pos : DOCKBAR_FLOAT;
        m_pos = pos;
    }
    m_strTitle.Empty();
    m_pRTC = pClass;

    CWnd* pParent = nullptr;
    if (pos == DOCKBAR_FLOAT)
        pParent = GetFloatingParent();
    else if (WTavikDockBar* pBar = m_pDockManager ? m_pDockManager->GetDockBar(pos) : nullptr)
    {
        pParent = pBar;
        m_nDockLine = pBar->FindLastLine(DOCKTYPE_WINDOWS);
    }
    if (!CreateDockingObj(pParent, &pt))
        return FALSE;

    SetDockPos(pos);
    SetDefaultRects();
    SetCurRect(GetDefaultRect(pos == DOCKBAR_LEFT || pos == DOCKBAR_RIGHT ? DOCKBAR_LEFT : DOCKBAR_TOP));
    return TRUE;
}

void WTavikDockObj::CopyObj(WTavikDockObj* pOther)
{
    m_pRTC = pOther->m_pRTC;
    SetDockPos(pOther->m_pos);
    // The side a floating object came from is kept too, so that it can still be docked back there.
    m_prevPos = pOther->m_prevPos;
    m_nID = pOther->m_nID;
    SetDockLine(pOther->m_nDockLine);
    m_rcDefaultFloat = pOther->m_rcDefaultFloat;
    m_rcDefaultVert = pOther->m_rcDefaultVert;
    m_rcDefaultHorz = pOther->m_rcDefaultHorz;
    m_lastRects = pOther->m_lastRects;
    m_rcCurrent = pOther->m_rcCurrent;
    m_rcRestore = pOther->m_rcRestore;
}

void WTavikDockObj::ArchiveObject(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_pRTC->Store(ar);
        const CRect stored = GetStoredRect();
        LastRectSlot(m_pos) = stored;
        ar << m_nID << static_cast<int>(m_pos) << static_cast<int>(m_prevPos) << m_nDockLine << stored;
    }
    else
    {
        m_pRTC = CRuntimeClass::Load(ar);
        if (!m_pRTC)
            throw CArchiveException(CArchiveException::badClass);
        int nPos = 0;
        int nPrevPos = 0;
        ar >> m_nID >> nPos >> nPrevPos >> m_nDockLine >> m_rcCurrent;
        if (!IsDockBarPos(nPos) || !IsDockBarPos(nPrevPos) || m_nDockLine < 0)
            throw CArchiveException(CArchiveException::genericException);
        m_pos = static_cast<DockBarPos>(nPos);
        m_prevPos = static_cast<DockBarPos>(nPrevPos);
    }
    // The last rectangles are stored in the order floating, top, left, right, bottom.
    ar.Exchange(m_rcDefaultFloat, m_rcDefaultVert, m_rcDefaultHorz, m_lastRects[DOCKBAR_FLOAT],
                m_lastRects[DOCKBAR_TOP], m_lastRects[DOCKBAR_LEFT], m_lastRects[DOCKBAR_RIGHT],
                m_lastRects[DOCKBAR_BOTTOM]);
}
