/*
 * Builds a popup menu from the choices, runs it until it closes and returns the chosen ID, with 0
 * for a dismissed menu as well as for one that could not be created.
 */
#include "menus/ChoiceMenu.h"

#include <tvkfwk/menus/Menu.h>

UINT AskWithMenu(HWND hOwner, POINT point, std::span<const MenuChoice> choices, UINT nDefaultId)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return 0;
    for (const MenuChoice& choice : choices)
        menu.AppendMenu(choice.nId ? MF_STRING : MF_SEPARATOR, choice.nId, choice.pszText);
    if (nDefaultId)
        SetMenuDefaultItem(menu.m_hMenu, nDefaultId, FALSE);
    return TrackPopupMenuEx(menu.m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, hOwner,
                            nullptr);
}
