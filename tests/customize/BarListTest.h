#pragma once

// What the tests of the toolbar list share: finding its items on the screen, and reading it.

#include "host/HostTest.h"

#include <tvkui/customize.h>

class BarListTest : public HostTest
{
protected:
    /// The list of toolbars in the dialog or page that shows.
    static HWND List(HWND hDialog) { return ControlOf(hDialog, IDC_TOOLBAR_LIST); }

    static int ItemNamed(HWND hList, std::string_view name)
    {
        for (int nItem = 0; nItem < ListView_GetItemCount(hList); ++nItem)
        {
            if (ItemText(hList, nItem) == name)
                return nItem;
        }
        throw std::runtime_error("the list has no item " + std::string(name));
    }

    static std::string ItemText(HWND hList, int nItem)
    {
        char szText[256] = {};
        ListView_GetItemText(hList, nItem, 0, szText, sizeof szText);
        return szText;
    }

    static std::vector<std::string> Names(HWND hList)
    {
        std::vector<std::string> names;
        for (int nItem = 0; nItem < ListView_GetItemCount(hList); ++nItem)
            names.push_back(ItemText(hList, nItem));
        return names;
    }

    static bool IsTicked(HWND hList, std::string_view name)
    {
        return (ListView_GetItemState(hList, ItemNamed(hList, name), LVIS_STATEIMAGEMASK) >> 12) == 2;
    }

    /// The item's label, and its tick box.
    static CPoint LabelOf(HWND hList, std::string_view name)
    {
        CRect rect;
        ListView_GetItemRect(hList, ItemNamed(hList, name), &rect, LVIR_LABEL);
        return ClientOnScreen(hList, rect).CenterPoint();
    }
    static CPoint TickOf(HWND hList, std::string_view name)
    {
        CRect rect;
        ListView_GetItemRect(hList, ItemNamed(hList, name), &rect, LVIR_BOUNDS);
        const CRect onScreen = ClientOnScreen(hList, rect);
        return {onScreen.left + 8, onScreen.CenterPoint().y};
    }

    /// Selects an item by a click, unless it is selected already: a click on a selected label starts an edit.
    void SelectItem(HWND hList, std::string_view name)
    {
        if (!(ListView_GetItemState(hList, ItemNamed(hList, name), LVIS_SELECTED) & LVIS_SELECTED))
            user.Click(LabelOf(hList, name));
        else
            SetFocus(hList);
    }

    static HWND EditOf(HWND hList) { return ListView_GetEditControl(hList); }

    /// A bar of the user's, floating.
    void MakeUserBar(const char* pszName)
    {
        ASSERT_TRUE(WTavikToolBar::NewToolBar(frame, pszName, 24, 22, {600, 300}, TRUE, nullptr));
        Settle();
    }

    static CSize CellOf(const char* pszBar)
    {
        int cx = 0;
        int cy = 0;
        Bar(pszBar).GetItemSizes(cx, cy);
        return {cx, cy};
    }
};
