#pragma once

#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkui/Export.h>

class CMenu;

/// Splits a popup menu that is too tall for the screen into columns, each time that it opens. The host adds it to the
/// window that owns such menus. The host's own column starts and owner-drawn items are left alone.
class TVKUI_API WMenuBreakPlugin : public WWndPlugIn
{
public:
    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    virtual void OnInitMenuPopup(CMenu* pPopup, UINT nIndex, BOOL bSysMenu);

    /// Whether the item is a column break that the plug-in has put in. A break is no part of the menu that the user
    /// has arranged: it is neither saved nor copied.
    static BOOL IsColumnBreak(HMENU hMenu, int nPosition);
};
