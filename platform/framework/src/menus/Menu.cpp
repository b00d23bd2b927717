#include <tvkfwk/menus/Menu.h>

#include "objects/WrapperMap.h"

#include <tvkfwk/module/Resources.h>
#include <tvkfwk/windows/Wnd.h>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace
{
WrapperMap<CMenu, &CMenu::m_hMenu> g_menus;
} // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return g_menus.FromHandle(hMenu);
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu)
{
    return g_menus.FindOwner(hMenu);
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu != m_hMenu)
        DestroyMenu();
    return g_menus.Attach(*this, hMenu);
}

HMENU CMenu::Detach()
{
    return g_menus.Detach(*this);
}

BOOL CMenu::DestroyMenu()
{
    return m_hMenu && ::DestroyMenu(Detach());
}

BOOL CMenu::LoadMenu(const char* lpszName)
{
    return Attach(::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName));
}

int CMenu::GetMenuString(UINT nItem, CString& rText, UINT nFlags) const
{
    // Read wide: the length of the multibyte text is not to be had reliably.
    std::wstring text(::GetMenuStringW(m_hMenu, nItem, nullptr, 0, nFlags), L'\0');
    ::GetMenuStringW(m_hMenu, nItem, text.data(), static_cast<int>(text.size()) + 1, nFlags);
    rText = CString(text.c_str());
    return rText.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* pRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, pRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT nFlags, int x, int y, CWnd* pWnd, TPMPARAMS* pParams)
{
    return ::TrackPopupMenuEx(m_hMenu, nFlags, x, y, pWnd ? pWnd->m_hWnd : nullptr, pParams);
}
