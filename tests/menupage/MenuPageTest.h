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

/// A main window that translates shortcut keys as a host does, and notes the commands that reach it.
class HostWindow : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    std::vector<UINT> commands;
};

/// A host with a main menu, two context menus, shortcut keys and a main window, and the menu page in a sheet.
class MenuPageTest : public UiTest
{
protected:
    MenuPageTest();
    ~MenuPageTest() override;
    void TearDown() override;

    /// Shows the sheet with the menu page and the pages added before.
    void Open();
    /// Saves the menus and the shortcut keys as a host does at shut-down, and starts the library again.
    void Restart();
    /// The screen rectangle of the label of a tree's entry, found by its path of texts: {"File", "Save"}.
    HTREEITEM Find(const CTreeCtrl& tree, std::initializer_list<const char*> path) const;
    CRect LabelOf(const CTreeCtrl& tree, HTREEITEM hItem) const;
    void Choose(const CTreeCtrl& tree, std::initializer_list<const char*> path);
    void Press(UINT nID) { user.Click(CentreOf(ControlOf(page, nID))); }
    bool IsEnabled(UINT nID) const { return ::IsWindowEnabled(ControlOf(page, nID)); }
    void Confirm();

    std::string MainMenu() const { return Describe(Host().GetMainMenu()); }
    WCustomizeMgr& Host() const { return *library.pManager; }
    std::string Tree() const { return Describe(MenuTree()); }
    WMenuTreeCtrl& MenuTree() const { return page.GetMenuTree(); }
    WMenuCommand& CommandTree() const { return page.GetCommandTree(); }

    /// The library, started before the page is made.
    struct Library
    {
        explicit Library(const TempFolder& folder);
        void Start();

        const TempFolder& folder;
        std::unique_ptr<WCustomizeMgr> pManager;
    };

    Library library{folder};
    HostWindow window;
    CPropertySheet sheet{"Customize"};
    mutable WMenuPage page;
    std::vector<CPropertyPage*> morePages; ///< Follow the menu page.
};
