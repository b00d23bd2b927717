#include <tvkui/core/MenuBreakPlugin.h>

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/menus/Menu.h>

#include "core/menuplugins/PopupMenuWindow.h"

#include <algorithm>

namespace
{

constexpr int kSeparatorHeight = 9;

/// The item data by which the plug-in knows its own breaks: an address that nobody else has.
ULONG_PTR BreakMark()
{
    static char mark;
    return reinterpret_cast<ULONG_PTR>(&mark);
}

MENUITEMINFO DescribeItem(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info{.cbSize = sizeof info, .fMask = MIIM_FTYPE | MIIM_DATA};
    GetMenuItemInfo(hMenu, nPosition, TRUE, &info);
    return info;
}

void RemoveBreaks(CMenu& menu)
{
    for (int i = menu.GetMenuItemCount() - 1; i >= 0; --i)
        if (WMenuBreakPlugin::IsColumnBreak(menu.GetSafeHmenu(), i))
            menu.DeleteMenu(i, MF_BYPOSITION);
}

/// The break is owner-drawn so that it can be given no height.
void InsertBreak(CMenu& menu, int nPosition)
{
    const MENUITEMINFO info{.cbSize = sizeof info,
                            .fMask = MIIM_FTYPE | MIIM_DATA,
                            .fType = MFT_SEPARATOR | MFT_OWNERDRAW | MFT_MENUBARBREAK,
                            .dwItemData = BreakMark()};
    menu.InsertMenuItem(nPosition, &info, TRUE);
}

/// The system pads an item's text, and does not say by how much before the menu is up. A column that is taken for
/// shorter than it is runs off the screen, so this errs on the tall side.
int MeasureTextItem()
{
    NONCLIENTMETRICS metrics{.cbSize = sizeof metrics};
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    CFont font;
    font.CreateFontIndirect(&metrics.lfMenuFont);

    const CClientDC screen(nullptr);
    const SelectedObject selected(screen, font);
    TEXTMETRIC text{};
    screen.GetTextMetrics(&text);
    return std::max<int>(text.tmHeight, GetSystemMetrics(SM_CYMENU)) + GetSystemMetrics(SM_CYEDGE);
}

void InsertBreaks(CMenu& menu, int nRoom)
{
    const int nTextItemHeight = MeasureTextItem();
    int nColumnHeight = 0;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        const UINT nType = DescribeItem(menu.GetSafeHmenu(), i).fType;
        const int nHeight = (nType & MFT_SEPARATOR) ? kSeparatorHeight : nTextItemHeight;
        if (nType & (MFT_MENUBARBREAK | MFT_MENUBREAK))
            nColumnHeight = 0;
        else if (nColumnHeight > 0 && nColumnHeight + nHeight > nRoom)
        {
            InsertBreak(menu, i++);
            nColumnHeight = 0;
        }
        nColumnHeight += nHeight;
    }
}

} // namespace

std::span<const WPlugInTrap> WMenuBreakPlugin::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap kTraps[] = {
        {WM_MEASUREITEM, WPlugInStage::Before},
        {WM_INITMENUPOPUP, WPlugInStage::After},
    };
    return kTraps;
}

BOOL WMenuBreakPlugin::PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    auto* pItem = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (nMessage != WM_MEASUREITEM || wParam != 0 || pItem->itemData != BreakMark())
        return FALSE;
    pItem->itemWidth = pItem->itemHeight = 0;
    lResult = TRUE;
    return TRUE;
}

BOOL WMenuBreakPlugin::PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT&)
{
    if (nMessage == WM_INITMENUPOPUP)
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
    return FALSE;
}

BOOL WMenuBreakPlugin::IsColumnBreak(HMENU hMenu, int nPosition)
{
    const MENUITEMINFO info = DescribeItem(hMenu, nPosition);
    return (info.fType & MFT_SEPARATOR) && info.dwItemData == BreakMark();
}

void WMenuBreakPlugin::OnInitMenuPopup(CMenu* pPopup, UINT, BOOL)
{
    const std::optional<CRect> rcPopup = GetTopMenuWindowRect();
    if (!pPopup || !rcPopup)
        return;
    RemoveBreaks(*pPopup);

    // The popup is not placed yet, and the system will move it up as far as it must: it has the whole height.
    InsertBreaks(*pPopup, GetScreenAround(*rcPopup).Height());
}
