#pragma once

// The body of the menu file. A level is a run of items, each opened by a tag; the tag after the last one closes it.
//
//     body:    level [context-menus-tag level] end-tag
//     item:    item-tag text id
//              item-tag text 0xFFFFFFFF command-name category-name
//              item-tag text 0 level end-tag
//              item-tag marker 0

#include "core/menus/MenuEntry.h"

class CArchive;

struct MenuLayout
{
    MenuEntries mainMenu;
    std::optional<MenuEntries> contextMenus;
};

void WriteMenuLayout(CArchive& archive, const MenuLayout& layout);

/// Reads the main menu or the context menus, and says whether the context menus follow. Throws on damage.
MenuEntries ReadMenuBar(CArchive& archive, bool& bContextMenusFollow);
