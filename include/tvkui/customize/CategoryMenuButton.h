#pragma once

#include <tvkctl/menubuttons/MenuButton.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/Export.h>

class WCommand;

/// The menu button above a command tree of a customisation page. Its menu is the tree's context menu for the caret
/// item (create a command of a category, delete one, its properties), and its text names the caret command's category
/// when that category makes commands. Where the tree offers no such menu the button stays hidden and the label that the
/// page's template puts in its place is shown instead.
class TVKUI_API WCategoryMenuButton : public WMenuButton
{
public:
    /// Takes the place, the text (a format with one %s for the category) and the tab position of the template's
    /// control `nButtonID`, which goes. When the tree has a menu to offer, the label `nLabelID` is hidden and the tree
    /// moves down to just below the button; otherwise the button is hidden. The tree is borrowed.
    void Replace(CWnd& page, UINT nButtonID, UINT nLabelID, WCommand& tree);

    /// Follows the tree's caret item; with `bForce` also while the button is hidden.
    void Update(BOOL bForce);

    /// Passes a command of the button's menu on to the tree. TRUE when it was one.
    BOOL RouteCommand(WPARAM wParam, LPARAM lParam);

    BOOL OnDDBDropDown() override;

    /// The pixels between the button's bottom and the tree's top.
    static constexpr int kTreeGap = 5;

private:
    void MakeMenu();

    WCommand* m_pTree = nullptr;
    CMenu m_CategoryMenu;
    /// A text that no category has, until the button is first brought up to date.
    CString m_strMenuCategory = "ZAZ";
    CString m_strMenuButtonFormat;
};
