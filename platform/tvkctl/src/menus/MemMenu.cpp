/*
 * Keeps menus as plain trees in memory and converts them from and to Windows menus. Reading and
 * building both recurse through submenus, and the flags are stored in the form that AppendMenu
 * takes. An item owns its submenu, so destroying a menu destroys the whole tree below it. Handles
 * from the create, load and convert functions belong to the caller until they are inserted as a
 * submenu.
 */
#include <tvkctl/menus/MemMenu.h>

#include <tvkctl/startup/Startup.h>
#include <tvkfwk/menus/Menu.h>

#include <optional>
#include <string>
#include <vector>

struct WMemMenu
{
    struct Item
    {
        UINT nFlags = 0;
        UINT nId = 0;
        std::string text;
        ULONG_PTR dwData = 0; ///< Of an owner-drawn item; the handle for a bitmap item.
        WMemMenuPtr pSubMenu;
    };

    bool bPopup = false;
    std::vector<Item> items;
};

namespace
{
using Item = WMemMenu::Item;

constexpr UINT NoItem = static_cast<UINT>(-1);
// For these types the text argument carries a handle or a caller's value and must not be read as a
// string.
constexpr UINT NoText = MF_BITMAP | MF_OWNERDRAW;

struct Place
{
    HMEMMENU hMenu;
    size_t nPosition;
};

// Searches depth first and returns the menu that directly holds the command, since an insertion
// has to happen there. Items with a submenu are searched but do not match by ID themselves.
std::optional<Place> FindCommand(HMEMMENU hMenu, UINT nId)
{
    for (size_t i = 0; i < hMenu->items.size(); ++i)
    {
        const Item& item = hMenu->items[i];
        if (!item.pSubMenu && item.nId == nId)
            return Place{hMenu, i};
        if (const auto place = item.pSubMenu ? FindCommand(item.pSubMenu.get(), nId) : std::nullopt)
            return place;
    }
    return std::nullopt;
}

const Item* FindItem(HMEMMENU hMenu, UINT nItem, UINT nFlags)
{
    if (!hMenu)
        return nullptr;
    if (nFlags & MF_BYPOSITION)
        return nItem < hMenu->items.size() ? &hMenu->items[nItem] : nullptr;
    const std::optional<Place> place = FindCommand(hMenu, nItem);
    return place ? &place->hMenu->items[place->nPosition] : nullptr;
}

Item MakeItem(UINT nFlags, UINT_PTR nIdOrSubMenu, const char* pszText)
{
    // MF_BYPOSITION says how to find the place and is no property of the item. With MF_POPUP the
    // item takes over the submenu, which the caller must no longer destroy.
    Item item{.nFlags = nFlags & ~MF_BYPOSITION};
    if (nFlags & MF_POPUP)
        item.pSubMenu.reset(reinterpret_cast<HMEMMENU>(nIdOrSubMenu));
    else if (!(nFlags & MF_SEPARATOR))
        item.nId = static_cast<UINT>(nIdOrSubMenu);

    if (nFlags & NoText)
        item.dwData = reinterpret_cast<ULONG_PTR>(pszText);
    else if (pszText && !(nFlags & MF_SEPARATOR))
        item.text = pszText;
    return item;
}

std::string TextOf(HMENU hMenu, int nPosition)
{
    // The first call has no buffer and returns the length. The second is given one more for the
    // terminator, which std::string has room for.
    std::string text(GetMenuString(hMenu, nPosition, nullptr, 0, MF_BYPOSITION), '\0');
    GetMenuString(hMenu, nPosition, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
    return text;
}

WMemMenuPtr ReadMenu(HMENU hMenu, bool bPopup);

Item ReadItem(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info{sizeof info, MIIM_TYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA};
    GetMenuItemInfo(hMenu, nPosition, TRUE, &info);

    // The type and state bits share their values with the MF_ flags, so they can be joined into
    // one word.
    Item item{.nFlags = info.fType | (info.fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED))};
    if (info.hSubMenu)
    {
        item.nFlags |= MF_POPUP;
        item.pSubMenu = ReadMenu(info.hSubMenu, true);
    }
    else if (!(info.fType & MF_SEPARATOR))
    {
        item.nId = info.wID;
    }

    if (info.fType & NoText)
        item.dwData = info.fType & MF_BITMAP ? reinterpret_cast<ULONG_PTR>(info.dwTypeData) : info.dwItemData;
    else
        item.text = TextOf(hMenu, nPosition);
    return item;
}

WMemMenuPtr ReadMenu(HMENU hMenu, bool bPopup)
{
    WMemMenuPtr pMenu(new WMemMenu{.bPopup = bPopup});
    for (int i = 0, nCount = GetMenuItemCount(hMenu); i < nCount; ++i)
        pMenu->items.push_back(ReadItem(hMenu, i));
    return pMenu;
}

bool AppendItem(HMENU hMenu, const Item& item)
{
    CMenu subMenu;
    // The converted submenu is held by subMenu until AppendMenu succeeds. From then on the parent
    // menu destroys it, hence the Detach below; on failure it is still cleaned up here.
    if (item.pSubMenu && !subMenu.Attach(mmHMemMenu2HMenu(item.pSubMenu.get())))
        return false;
    const UINT_PTR nIdOrSubMenu = item.pSubMenu ? reinterpret_cast<UINT_PTR>(subMenu.m_hMenu) : item.nId;
    const char* pszContent = item.nFlags & NoText ? reinterpret_cast<const char*>(item.dwData) : item.text.c_str();
    if (!AppendMenu(hMenu, item.nFlags, nIdOrSubMenu, pszContent))
        return false;
    subMenu.Detach();
    return true;
}
} // namespace

HMEMMENU mmCreatePopupMenu()
{
    return new WMemMenu{.bPopup = true};
}

void mmDestroyMenu(HMEMMENU hMenu)
{
    delete hMenu;
}

HMEMMENU mmLoadMenu(UINT nResourceId)
{
    const char* pszName = MAKEINTRESOURCE(nResourceId);
    CMenu menu;
    // The loaded menu is needed just for the copy and goes with this object.
    menu.Attach(LoadMenu(UTLFindResourceHandle(pszName, RT_MENU), pszName));
    return mmHMenu2HMemMenu(menu.m_hMenu);
}

HMEMMENU mmHMenu2HMemMenu(HMENU hMenu)
{
    return IsMenu(hMenu) ? ReadMenu(hMenu, false).release() : nullptr;
}

HMENU mmHMemMenu2HMenu(HMEMMENU hMenu)
{
    CMenu menu;
    if (!hMenu || !(hMenu->bPopup ? menu.CreatePopupMenu() : menu.CreateMenu()))
        return nullptr;
    for (const Item& item : hMenu->items)
    {
        // One failed item gives up the whole conversion, and the part built so far is destroyed
        // with the local menu.
        if (!AppendItem(menu.m_hMenu, item))
            return nullptr;
    }
    return menu.Detach();
}

// By position, a number past the end appends. By command, the new item goes before that command,
// in whichever submenu holds it. On FALSE a submenu passed in still belongs to the caller.
BOOL mmInsertMenu(HMEMMENU hMenu, UINT nItem, UINT nFlags, UINT_PTR nIdOrSubMenu, const char* pszText)
{
    if (!hMenu || ((nFlags & MF_POPUP) && !nIdOrSubMenu))
        return FALSE;
    const std::optional<Place> place =
        nFlags & MF_BYPOSITION ? Place{hMenu, std::min<size_t>(nItem, hMenu->items.size())} : FindCommand(hMenu, nItem);
    if (!place)
        return FALSE;
    std::vector<Item>& items = place->hMenu->items;
    items.insert(items.begin() + place->nPosition, MakeItem(nFlags, nIdOrSubMenu, pszText));
    return TRUE;
}

BOOL mmAppendMenu(HMEMMENU hMenu, UINT nFlags, UINT_PTR nIdOrSubMenu, const char* pszText)
{
    // NoItem is the largest UINT, which the insertion cuts down to the item count, and so to the
    // end.
    return mmInsertMenu(hMenu, NoItem, nFlags | MF_BYPOSITION, nIdOrSubMenu, pszText);
}

int mmGetMenuItemCount(HMEMMENU hMenu)
{
    return hMenu ? static_cast<int>(hMenu->items.size()) : -1;
}

UINT mmGetMenuItemID(HMEMMENU hMenu, int nPosition)
{
    const Item* pItem = FindItem(hMenu, nPosition, MF_BYPOSITION);
    return pItem && !pItem->pSubMenu ? pItem->nId : NoItem;
}

HMEMMENU mmGetSubMenu(HMEMMENU hMenu, int nPosition)
{
    const Item* pItem = FindItem(hMenu, nPosition, MF_BYPOSITION);
    // The submenu remains the property of its item, so the caller must not destroy it.
    return pItem ? pItem->pSubMenu.get() : nullptr;
}

CString mmGetMenuString(HMEMMENU hMenu, UINT nItem, UINT nFlags)
{
    const Item* pItem = FindItem(hMenu, nItem, nFlags);
    return pItem ? pItem->text.c_str() : "";
}
