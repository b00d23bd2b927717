#pragma once

#include "MenuPageIds.h"
#include "rig/UiTest.h"

#include <tvkfwk/dialogs/PropertySheet.h>
#include <tvkui/core.h>
#include <tvkui/customize.h>
#include <tvkui/customize/MenuPageIds.h>

/// A menu as words: "File( New - Save ) Edit( Copy )". "(" follows a pop-up, "-" is a separator and "~" the marker
/// of an empty pop-up. Mnemonics and shortcut texts are left out.
std::string Describe(HMENU hMenu);
std::string Describe(const CTreeCtrl& tree, HTREEITEM hParent = TVI_ROOT);

/// A host with a main menu, two context menus and a main window, and the menu page in a sheet.
class MenuPageTest : public UiTest
{
protected:
    MenuPageTest();
    ~MenuPageTest() override;
    void TearDown() override;

    void Open();
    /// The screen rectangle of the label of a tree's entry, found by its path of texts: {"File", "Save"}.
    HTREEITEM Find(const CTreeCtrl& tree, std::initializer_list<const char*> path) const;
    CRect LabelOf(const CTreeCtrl& tree, HTREEITEM hItem) const;
    void Choose(const CTreeCtrl& tree, std::initializer_list<const char*> path);
    void Press(UINT nID) { user.Click(CentreOf(ControlOf(page, nID))); }
    bool IsEnabled(UINT nID) const { return ::IsWindowEnabled(ControlOf(page, nID)); }
    void Confirm();

    std::string MainMenu() const { return Describe(host.GetMainMenu()); }
    std::string Tree() const { return Describe(MenuTree()); }
    WMenuTreeCtrl& MenuTree() const { return page.GetMenuTree(); }
    WMenuCommand& CommandTree() const { return page.GetCommandTree(); }

    /// The library, started before the page is made.
    struct Library
    {
        explicit Library(const TempFolder& folder);
        WCustomizeMgr manager;
    };

    Library library{folder};
    WCustomizeMgr& host = library.manager;
    CWnd window;
    CPropertySheet sheet{"Customize"};
    mutable WMenuPage page;
};
