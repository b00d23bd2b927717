// Rounds of starting, customising, saving and shutting down, as a host that runs for a long time does with its
// windows. Each round opens the customisation sheet, goes through its pages and moves a button to another bar. What
// a round takes it must give back.

#include "Soak.h"
#include "SoakHost.h"

#include <tvkfwk/controls/TabCtrl.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/CustomizeSheet.h>
#include <tvkui/customize/MenuPage.h>
#include <tvkui/customize/ShortcutKeyPage.h>
#include <tvkui/customize/ToolPage.h>
#include <tvkui/customize/UICustomizePage.h>
#include <tvkui/shortcuts.h>

#include <algorithm>

#include <iostream>

namespace
{
class Rounds : public SoakHost
{
protected:
    /// Starts from the files of the round before, adds to the layout, and saves. Answers the dynamic IDs in use
    /// while the host ran.
    int OneRound(std::uint64_t nRound)
    {
        Launch();
        ShowNotes();
        PaintAll();
        // A dynamic command in the menu, and the same one on a bar, each round; the files keep only one of each.
        customizeMgr->RemoveCmdFromMainMenu(IDs().GetAllocatedID("Scripts", "Tidy"));
        EXPECT_TRUE(customizeMgr->AddTavikMenuItem("&File", "Scripts", "Tidy"));
        Bar("Format").Show(TRUE, FALSE);
        Customize();
        Bar("Format").Show(nRound % 2 == 0, FALSE);
        customizeMgr->GetSckManager()->SetModified();
        const int nInUse = DynamicIDsInUse();
        Quit(true);
        return nInUse;
    }

    static WIDManager& IDs() { return *TVKUIGetIDManager(); }

    /// Opens the sheet with all its pages as a host does, goes through them, moves Copy to the other bar on the
    /// commands page, and closes it with OK.
    void Customize()
    {
        WCustomizeSheet sheet("Customize", frame);
        WUICustomizePage bars(frame);
        WToolPage commands;
        WMenuPage menus;
        WShortcutKeyPage keys;
        for (CPropertyPage* pPage : std::initializer_list<CPropertyPage*>{&bars, &commands, &menus, &keys})
            sheet.AddPage(pPage);
        Start([&] { sheet.DoModal(); });
        ASSERT_TRUE(WaitUntil([&] { return sheet.m_hWnd && sheet.IsWindowVisible(); }));

        // Below the bars, which it would hide.
        const CRect frameRect = WindowRect(frame);
        sheet.SetWindowPos(nullptr, frameRect.left + 20, WindowRect(Bar("Format")).bottom + 40, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const HWND tabs = ::FindWindowEx(sheet.m_hWnd, nullptr, WC_TABCONTROL, nullptr);
        ASSERT_TRUE(tabs);
        for (int nPage : {3, 2, 0, 1})
        {
            CRect tab;
            TabCtrl_GetItemRect(tabs, nPage, &tab);
            user.Click(PointIn(tabs, tab.CenterPoint()));
            EXPECT_EQ(sheet.GetActiveIndex(), nPage);
        }

        // The bars take drags while the commands page is up.
        const bool bOnStandard = std::ranges::count(ItemsOf("Standard"), UINT{CMD_COPY}) != 0;
        const char* pszTo = bOnStandard ? "Format" : "Standard";
        const CRect to = ClientOnScreen(Bar(pszTo));
        user.Drag(ButtonOf(CMD_COPY), {to.right - 4, to.CenterPoint().y});
        EXPECT_NE(std::ranges::count(ItemsOf("Standard"), UINT{CMD_COPY}) != 0, bOnStandard) << "Copy did not move";

        user.Click(CentreOf(::GetDlgItem(sheet, IDOK)));
        ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
    }
};
} // namespace

TEST_F(Rounds, GiveBackWhatTheyTake)
{
    // The first rounds make the files and what the library keeps for good. What the sheet's pages keep is made only
    // by the third round, after Copy has been to the other bar and back.
    int nInUse = 0;
    for (std::uint64_t nRound = 0; nRound < 4; ++nRound)
        nInUse = OneRound(nRound);
    ASSERT_GT(nInUse, 0) << "the menu's dynamic command holds an ID";

    const LeakCheck leaks;
    std::uint64_t nTried = 0;
    for (std::uint64_t nRound = 0; nRound < g_run.nCount; ++nRound)
    {
        ASSERT_EQ(OneRound(nRound), nInUse) << "in round " << nRound << ", dynamic IDs are held by nothing";
        ++nTried;
    }
    EXPECT_TRUE(leaks.NothingLeaked());
    EXPECT_EQ(DynamicIDsInUse(), 0);
    std::cout << "tried: " << nTried << std::endl;
}
