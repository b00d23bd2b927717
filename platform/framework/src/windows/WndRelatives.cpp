// A window's parents, owners and descendants, and the child under a point as a tool.

#include <tvkfwk/windows/Wnd.h>

#include <tvkfwk/frames/FrameWnd.h>

namespace
{
HWND ParentOrOwner(HWND hWnd)
{
    if (const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd); pWnd && pWnd->GetOwner())
        return pWnd->GetOwner()->m_hWnd;
    return (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
}

/// In z-order, each parent before its children. A list made beforehand stays good while windows come and go.
std::vector<HWND> DescendantsOf(HWND hWnd)
{
    std::vector<HWND> windows;
    const auto collect = [](HWND hChild, LPARAM lParam) {
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hChild);
        return TRUE;
    };
    if (hWnd)
        ::EnumChildWindows(hWnd, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}
} // namespace

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, HandleOf(pWndNewParent)));
}

CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    m_hWndOwner = HandleOf(pOwnerWnd);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return ::IsChild(m_hWnd, HandleOf(pWnd));
}

BOOL CWnd::IsFrameWnd() const
{
    return FALSE;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->IsFrameWnd())
            return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pTop = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : nullptr;
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame; pFrame = pFrame->GetParentFrame())
        pTop = pFrame;
    return pTop;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hTop = m_hWnd;
    while (const HWND hNext = ParentOrOwner(hTop))
        hTop = hNext;
    return FromHandle(hTop);
}

CWnd* CWnd::GetParentOwner() const
{
    return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

BOOL CWnd::IsTopParentActive() const
{
    const HWND hTop = HandleOf(GetTopLevelParent());
    const HWND hForeground = ::GetForegroundWindow();
    return hTop && (hForeground == hTop || hForeground == ::GetLastActivePopup(hTop));
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    const auto objectOf = bOnlyPerm ? FromHandlePermanent : FromHandle;
    if (CWnd* pChild = objectOf(::GetDlgItem(m_hWnd, nID)))
        return pChild;
    for (const HWND hWnd : DescendantsOf(m_hWnd))
    {
        if (CWnd* pWnd = ::GetDlgCtrlID(hWnd) == nID ? objectOf(hWnd) : nullptr)
            return pWnd;
    }
    return nullptr;
}

std::vector<HWND> CWnd::GetChildHandles() const
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    return children;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (const HWND hWnd : bDeep ? DescendantsOf(m_hWnd) : GetChildHandles())
    {
        if (!bOnlyPerm || FromHandlePermanent(hWnd))
            ::SendMessage(hWnd, message, wParam, lParam);
    }
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI)
{
    const HWND hChild = ::RealChildWindowFromPoint(m_hWnd, point);
    if (!hChild || hChild == m_hWnd)
        return -1;
    if (pTI)
    {
        const bool bButton = ::SendMessage(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON;
        pTI->uFlags |= TTF_IDISHWND | (bButton ? 0 : TTF_NOTBUTTON);
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(hChild);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return ::GetDlgCtrlID(hChild);
}
