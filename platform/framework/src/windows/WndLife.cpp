// How an object and its window come together and part.

#include <tvkfwk/windows/Wnd.h>

#include "objects/WrapperMap.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/module/Module.h>
#include <tvkfwk/ole/DropTarget.h>
#include <tvkfwk/windows/CreationHook.h>

#include <mutex>
#include <set>

namespace
{
auto& WindowMap()
{
    static WrapperMap<CWnd, &CWnd::m_hWnd> map;
    return map;
}
} // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() = default;

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd) {}

CWnd::~CWnd()
{
    if (m_bAttached)
        ::DestroyWindow(m_hWnd);
    // Still attached when the window was in the middle of its destruction already, or was never subclassed.
    if (m_bAttached)
    {
        if (CWinThread* pThread = AfxGetThread())
            pThread->OnWindowDestroyed(*this);
        Detach();
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return WindowMap().FromHandle(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return WindowMap().FindOwner(hWnd);
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    WindowMap().Attach(*this, hWnd);
    m_bAttached = true;
    m_bContinueModal = true;
    return TRUE;
}

HWND CWnd::Detach()
{
    RestoreMessages();
    m_bAttached = false;
    return WindowMap().Detach(*this);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    TakeOverMessages();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

void CWnd::TakeOverMessages()
{
    const LONG_PTR previous = ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProc));
    if (previous != reinterpret_cast<LONG_PTR>(&WndProc))
        m_pfnSuper = reinterpret_cast<WNDPROC>(previous);
}

void CWnd::RestoreMessages()
{
    // Whoever subclassed the window after us would be cut out of the chain.
    const WNDPROC pfnSuper = std::exchange(m_pfnSuper, nullptr);
    if (pfnSuper && ::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WndProc))
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, void* lpParam)
{
    // The difference wraps on purpose: rectangles made of CW_USEDEFAULT rely on it.
    const auto extent = [](LONG from, LONG to) { return static_cast<int>(ULONG(to) - ULONG(from)); };
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    extent(rect.left, rect.right), extent(rect.top, rect.bottom), HandleOf(pParentWnd),
                    reinterpret_cast<HMENU>(UINT_PTR{nID}), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam)
{
    CREATESTRUCT cs{.lpCreateParams = lpParam,
                    .hInstance = AfxGetInstanceHandle(),
                    .hMenu = nIDorHMenu,
                    .hwndParent = hWndParent,
                    .cy = nHeight,
                    .cx = nWidth,
                    .y = y,
                    .x = x,
                    .style = static_cast<LONG>(dwStyle),
                    .lpszName = lpszWindowName,
                    .lpszClass = lpszClassName,
                    .dwExStyle = dwExStyle};
    if (PreCreateWindow(cs))
    {
        const CreationHook hook(*this);
        const HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                           cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
        // A window that refused its creation has been through WM_NCDESTROY.
        if (hook.HasAttached())
            return hWnd != nullptr;
    }
    PostNcDestroy();
    return FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    const bool bHearsOfIt = m_pfnSuper || !m_bAttached;
    const BOOL bDestroyed = ::DestroyWindow(m_hWnd);
    if (!bHearsOfIt)
        Detach();
    return bDestroyed;
}

void CWnd::OnNcDestroy()
{
    if (CWinThread* pThread = AfxGetThread())
        pThread->OnWindowDestroyed(*this);
    COleDropTarget::RevokeFor(m_hWnd);
    Default();
    Detach();
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex mutex;
    static std::set<std::string> names;

    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "TvkFwk:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    const std::scoped_lock lock(mutex);
    const auto [name, bNew] = names.insert(buffer.data());
    if (bNew)
    {
        const WNDCLASS windowClass{.style = nClassStyle,
                                   .lpfnWndProc = ::DefWindowProc,
                                   .hInstance = AfxGetInstanceHandle(),
                                   .hIcon = hIcon,
                                   .hCursor = hCursor,
                                   .hbrBackground = hbrBackground,
                                   .lpszClassName = name->c_str()};
        ::RegisterClass(&windowClass);
    }
    return name->c_str();
}
