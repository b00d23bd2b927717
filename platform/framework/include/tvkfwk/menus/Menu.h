#pragma once

#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>

class CWnd;

/// Owns a menu. Creating or attaching another destroys the one it had. Detach a menu that is handed to a window or
/// becomes a submenu. `nFlags` says MF_BYCOMMAND or MF_BYPOSITION wherever an item is named.
class TVKFWK_API CMenu : public CObject
{
    DECLARE_DYNAMIC(CMenu)

    CMenu() = default;
    ~CMenu() override;

    /// The object that owns the menu, else a wrapper that lasts until idle time; null for null.
    static CMenu* FromHandle(HMENU hMenu);
    static CMenu* FromHandlePermanent(HMENU hMenu);

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL DestroyMenu();

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

    /// Loads through the resource chain.
    BOOL LoadMenu(const char* lpszName);
    BOOL LoadMenu(UINT nID) { return LoadMenu(MAKEINTRESOURCE(nID)); }
    BOOL LoadMenuIndirect(const void* pTemplate) { return Attach(::LoadMenuIndirect(pTemplate)); }

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

    /// 0xFFFFFFFF for an item that opens a submenu.
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    UINT GetMenuState(UINT nItem, UINT nFlags) const { return ::GetMenuState(m_hMenu, nItem, nFlags); }
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

    /// Gives the whole text of an item, and returns its length.
    int GetMenuString(UINT nItem, CString& rText, UINT nFlags) const;

    BOOL GetMenuItemInfo(UINT nItem, MENUITEMINFO* pInfo, BOOL bByPosition = FALSE) const
    {
        return ::GetMenuItemInfo(m_hMenu, nItem, bByPosition, pInfo);
    }
    BOOL SetMenuItemInfo(UINT nItem, const MENUITEMINFO* pInfo, BOOL bByPosition = FALSE)
    {
        return ::SetMenuItemInfo(m_hMenu, nItem, bByPosition, pInfo);
    }
    BOOL InsertMenuItem(UINT nItem, const MENUITEMINFO* pInfo, BOOL bByPosition = FALSE)
    {
        return ::InsertMenuItem(m_hMenu, nItem, bByPosition, pInfo);
    }

    BOOL AppendMenu(UINT nFlags, UINT_PTR nNewID = 0, const char* lpszText = nullptr)
    {
        return ::AppendMenu(m_hMenu, nFlags, nNewID, lpszText);
    }
    BOOL InsertMenu(UINT nItem, UINT nFlags, UINT_PTR nNewID = 0, const char* lpszText = nullptr)
    {
        return ::InsertMenu(m_hMenu, nItem, nFlags, nNewID, lpszText);
    }
    BOOL ModifyMenu(UINT nItem, UINT nFlags, UINT_PTR nNewID = 0, const char* lpszText = nullptr)
    {
        return ::ModifyMenu(m_hMenu, nItem, nFlags, nNewID, lpszText);
    }

    /// Deleting destroys an item's submenu; removing leaves it to the caller.
    BOOL DeleteMenu(UINT nItem, UINT nFlags) { return ::DeleteMenu(m_hMenu, nItem, nFlags); }
    BOOL RemoveMenu(UINT nItem, UINT nFlags) { return ::RemoveMenu(m_hMenu, nItem, nFlags); }

    UINT EnableMenuItem(UINT nItem, UINT nFlags) { return ::EnableMenuItem(m_hMenu, nItem, nFlags); }
    UINT CheckMenuItem(UINT nItem, UINT nFlags) { return ::CheckMenuItem(m_hMenu, nItem, nFlags); }
    BOOL CheckMenuRadioItem(UINT nFirst, UINT nLast, UINT nItem, UINT nFlags)
    {
        return ::CheckMenuRadioItem(m_hMenu, nFirst, nLast, nItem, nFlags);
    }

    /// Shows the menu at a screen position. With TPM_RETURNCMD it returns the command chosen, or 0.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* pRect = nullptr);
    BOOL TrackPopupMenuEx(UINT nFlags, int x, int y, CWnd* pWnd, TPMPARAMS* pParams);

    HMENU m_hMenu = nullptr;
};

inline HMENU HandleOf(const CMenu* pMenu)
{
    return pMenu ? pMenu->m_hMenu : nullptr;
}
