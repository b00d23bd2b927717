/*
 * Tests two menu plug-ins, tips beside items and the splitting of tall menus into columns, on real
 * popup menus. The menu is opened through Start, because TrackPopupMenu does not return while it
 * is open, and the test then plays the user and inspects the windows on the screen. A test closes
 * its menu before it ends.
 */
#include "CoreTest.h"

#include <tvkctl/tvkctl.h>

namespace
{
/// Draws one item itself, 40 pixels high.
class MenuOwner : public WPlugInWindow<CWnd>
{
public:
    LRESULT _PLGINBaseClassWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage != WM_MEASUREITEM)
            return WPlugInWindow::_PLGINBaseClassWindowProc(nMessage, wParam, lParam);
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 40;
        return TRUE;
    }
};

class MenuPlugins : public CoreTest
{
protected:
    MenuPlugins()
    {
        owner.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0);
        Show(owner);
        menu.CreatePopupMenu();
    }
    ~MenuPlugins() override { owner.DestroyWindow(); }

    void Open(CPoint point = {300, 200})
    {
        // The point is captured by value because Open may return while the menu is still open.
        Start([=, this] { menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, &owner); });
    }

    static CRect PopupRect() { return WindowRect(WindowsOfClass("#32768").front()); }

    CRect ItemRect(int nPosition) const
    {
        CRect rect;
        GetMenuItemRect(nullptr, menu, nPosition, &rect);
        return rect;
    }

    MenuOwner owner;
    CMenu menu;
};

class MenuTips : public MenuPlugins
{
protected:
    MenuTips()
    {
        menu.AppendMenu(MF_STRING, ID_A, "A");
        menu.AppendMenu(MF_STRING, ID_B, "B");
        menu.AppendMenu(MF_STRING, ID_C, "No Tip");
        menu.AppendMenu(MF_STRING, IDs().AllocateID("Scripts", "Tidy"), "Tidy");
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "Popup");
    }

    testing::AssertionResult TipComes() const
    {
        return WaitUntil([&] { return tip.IsWindowVisible(); });
    }

    testing::AssertionResult TipSays(const char* lpszText) const
    {
        const HFONT hFont = GetStockFont(STOCK_FONT_TIP);
        const CRect rect({}, GetTipRequiredSize(lpszText, hFont, TVKUIGetTipWidth()));
        const auto paint = [&](HDC hDC) { PaintTipWindow(*CDC::FromHandle(hDC), rect, lpszText, hFont); };
        const Picture expected = Picture::OfDrawing(rect.Size(), paint);
        // Compares pixels: the tip must look just like the same text painted off-screen at the
        // size it requires. Waiting covers the time until the tip has appeared and painted itself.
        return WaitUntil([&] { return tip.IsWindowVisible() && Picture::OfScreen(WindowRect(tip)) == expected; });
    }

    const WMenuTipWnd& tip = owner.AddPlugIn<WMenuTipWithSCKeysPlugin>().GetTipWnd();
};

class MenuBreaks : public MenuPlugins
{
protected:
    MenuBreaks() { owner.AddPlugIn<WMenuBreakPlugin>(); }

    void AppendCommands(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            menu.AppendMenu(MF_STRING, 1000 + i, "Command");
    }

    std::vector<int> ColumnStarts() const
    {
        std::vector<int> positions;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            if (menu.GetMenuState(i, MF_BYPOSITION) & MF_MENUBARBREAK)
                positions.push_back(i);
        return positions;
    }
};
} // namespace

TEST_F(MenuTips, TheFirstOfEachMenuIsDelayedAndTheRestComeAtOnce)
{
    for (int nOpening = 0; nOpening < 2; ++nOpening)
    {
        Open();
        const DWORD dwStart = GetTickCount();
        user.MoveTo(MenuEntry("A"));
        ASSERT_TRUE(TipComes());
        // The second round shows that the delay applies anew when the menu is opened again.
        EXPECT_GE(GetTickCount() - dwStart, 450u);
        EXPECT_TRUE(TipSays("Does the first thing"));

        for (const char* lpszWithoutTip : {"No Tip", "Popup"})
        {
            user.MoveTo(MenuEntry(lpszWithoutTip));
            EXPECT_FALSE(tip.IsWindowVisible()) << lpszWithoutTip;
        }
        user.MoveTo(CentreOf(ItemRect(1)));
        // Checked without waiting, since just the first tip after opening is delayed.
        EXPECT_TRUE(tip.IsWindowVisible());
        EXPECT_NEAR(WindowRect(tip).top, ItemRect(1).top, 3);
        EXPECT_NEAR(WindowRect(tip).left, PopupRect().right, 3);

        user.Click(MenuEntry("B"));
        EXPECT_FALSE(tip.IsWindowVisible());
    }
}

TEST_F(MenuTips, LieLeftOfAMenuAtTheScreensEdgeAndFollowTheSwitch)
{
    Open({GetSystemMetrics(SM_CXSCREEN) - 1, 200});
    user.Key(VK_DOWN);
    ASSERT_TRUE(TipComes());
    // The menu opens at the last pixel column, so there is no room on its right and the tip's
    // right edge meets the menu's left.
    EXPECT_EQ(WindowRect(tip).right, PopupRect().left);

    TVKUIEnableToolTips(FALSE);
    user.Key(VK_DOWN);
    EXPECT_FALSE(tip.IsWindowVisible());
    user.Key(VK_ESCAPE);
}

TEST_F(MenuTips, NameTheKeysOnlyWhileTheMenusDoNot)
{
    ASSERT_TRUE(manager.RegisterShortcutKeys(0, IDR_KEY_TABLE, static_cast<const TSCKTableData*>(nullptr), 0));
    Open();
    user.MoveTo(MenuEntry("A"));
    ASSERT_TRUE(TipComes());
    EXPECT_TRUE(TipSays("Does the first thing"));

    // From here on the menus no longer show the keys, so A's tip lists both of them, one to a
    // line. Tidy's text comes from ScriptCategory::GetHelpText.
    ShowTavikMenuShortcuts(FALSE);
    user.MoveTo(MenuEntry("Tidy"));
    EXPECT_TRUE(TipSays("Runs Tidy"));
    user.MoveTo(MenuEntry("A"));
    EXPECT_TRUE(TipSays("Does the first thing\nCtrl+P\nCtrl+O"));
    user.Key(VK_ESCAPE);
}

TEST_F(MenuBreaks, ATallMenuIsSplitSoThatAllOfItIsOnTheScreenEachTime)
{
    AppendCommands(170);
    Open();
    const std::vector<int> starts = ColumnStarts();
    EXPECT_GE(starts.size(), 2u);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        ASSERT_LE(ItemRect(i).bottom, PopupRect().bottom) << "item " << i;
    user.Key(VK_ESCAPE);

    Open();
    EXPECT_EQ(ColumnStarts(), starts);
    // Each column start is an extra item inserted into the menu. A second opening must end with
    // the same number, not add another set.
    EXPECT_EQ(menu.GetMenuItemCount(), 170 + std::ssize(starts));
    user.Key(VK_ESCAPE);
}

TEST_F(MenuBreaks, ASubmenuThatFitsTheScreenIsNotSplitWhereverItsParentIs)
{
    AppendCommands(20);
    CMenu parent;
    parent.CreatePopupMenu();
    parent.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(menu.m_hMenu), "More");
    // The lambda refers to locals, so both menus must be closed before the test returns. The
    // parent opens 50 pixels above the bottom, where 20 items have no room below it, though they
    // fit the screen as a whole.
    Start([&] { parent.TrackPopupMenu(TPM_RETURNCMD, 300, GetSystemMetrics(SM_CYSCREEN) - 50, &owner); });

    user.Key(VK_DOWN).Key(VK_RIGHT);
    EXPECT_EQ(OpenMenu(), menu.m_hMenu);
    EXPECT_THAT(ColumnStarts(), testing::IsEmpty());
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);
    // CMenu destroys its menu together with attached submenus, so the submenu is detached first
    // and stays with its own CMenu.
    parent.RemoveMenu(0, MF_BYPOSITION);
}

TEST_F(MenuBreaks, TheHostsOwnColumnsAndDrawnItemsAreLeftAlone)
{
    AppendCommands(45);
    menu.AppendMenu(MF_OWNERDRAW | MF_MENUBARBREAK, ID_A);
    AppendCommands(45);

    Open();
    // The host's column at position 45, after items 0 to 44, stays the one break although the menu
    // has 91 items.
    EXPECT_THAT(ColumnStarts(), testing::ElementsAre(45));
    EXPECT_EQ(menu.GetMenuItemID(45), UINT{ID_A});
    // The 40 comes from MenuOwner, so WM_MEASUREITEM still reaches it with the plug-in in place.
    EXPECT_EQ(ItemRect(45).Height(), 40);
    user.Key(VK_ESCAPE);
}

TEST_F(MenuBreaks, AreNeitherSavedNorCopiedWithTheMenuThatTheySplit)
{
    const HMENU hTall = GetSubMenu(manager.LoadMainMenu(IDR_MAIN_MENU), 0);
    for (int i = 0; i < 170; ++i)
        AppendMenu(hTall, MF_STRING, 1000 + i, "Command");
    const int nItems = GetMenuItemCount(hTall);
    ASSERT_TRUE(SaveTavikMenus());
    const Bytes unsplit = folder.Read("abcmenu.cfg");

    Start([&] { TrackPopupMenu(hTall, TPM_RETURNCMD, 300, 200, 0, owner, nullptr); });
    user.Key(VK_ESCAPE);
    // Break items stay in the menu after it closes, so the save and the copy below must leave them
    // out themselves.
    ASSERT_GT(GetMenuItemCount(hTall), nItems) << "the menu was split";

    ASSERT_TRUE(SaveTavikMenus());
    EXPECT_TRUE(folder.Read("abcmenu.cfg") == unsplit) << "the file is as before the split";
    CMenu copy;
    copy.CreatePopupMenu();
    CopyMenu(hTall, copy);
    EXPECT_EQ(copy.GetMenuItemCount(), nItems);
}
