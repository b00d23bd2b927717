#pragma once

#include <span>
#include <windows.h>

struct MenuChoice
{
    UINT nId; ///< 0 makes a separator.
    const char* pszText;
};

/// Shows a popup menu at a screen point and answers with the ID chosen, or 0. The owner hears nothing of it.
UINT AskWithMenu(HWND hOwner, POINT point, std::span<const MenuChoice> choices, UINT nDefaultId = 0);
