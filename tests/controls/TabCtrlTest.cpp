/*
 * Puts a tab control of 400 by 400 into a popup parent for each test and checks its selection,
 * layout, scrolling, tips and painting. The parent records the two selection notifications and can
 * refuse the first, so a test can compare what the control did with what it told. Points for the
 * mouse are worked out from the rectangles that the control itself reports, which keeps the tests
 * valid when it scrolls or changes side. Painting is judged from pictures of the screen, against a
 * system colour, an earlier picture or a full repaint. Loops that reuse the control first select a
 * known tab from code.
 */
#include "host/HostIds.h"
#include "rig/UiTest.h"

#include <tvkctl/environment/Environment.h>
#include <tvkctl/tips/TipQuery.h>
#include <tvkui/controls/TabCtrl.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

constexpr int kSides[] = {TABSIDE_TOP, TABSIDE_BOTTOM, TABSIDE_LEFT, TABSIDE_RIGHT};
constexpr int kTabsID = 77;
constexpr CRect kImage(0, 0, 16, 16);

/// Records what its tab control tells it, as "changing 2 by 1" and "changed 0 by 1".
class Parent : public CWnd
{
public:
    std::vector<std::string> heard;
    // Returned as the result of the notification. For TCN_SELCHANGING a nonzero result stops the
    // change, so no TCN_SELCHANGE follows.
    bool bVeto = false;

private:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pTab = reinterpret_cast<NMTAVIKTAB*>(lParam);
        const bool bChanging = pTab->hdr.code == TCN_SELCHANGING;
        if (!bChanging && pTab->hdr.code != TCN_SELCHANGE)
            return FALSE;
        heard.emplace_back(
            CString::Formatted("%s %d by %u", bChanging ? "changing" : "changed", pTab->iItem, pTab->nReason));
        *pResult = bVeto;
        return TRUE;
    }
};

class TabControl : public UiTest
{
protected:
    TabControl()
    {
        TVKUIInit({});
        parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "", WS_POPUP,
                        CRect(100, 100, 700, 700), nullptr, 0);
        tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 400), &parent, kTabsID);
        Show(parent);
    }

    // The tabs get the indexes 0, 1, 2 and so on in the order of the texts, although each call
    // passes 0 first. The tab added last ends up selected, without a word to the parent.
    void AddTabs(std::initializer_list<const char*> texts)
    {
        for (const char* pszText : texts)
            tabs.InsertItem(0, pszText, IDB_COMMON_IMAGES_SMALL, &kImage);
    }

    // The ampersand in "R&D" would become a mnemonic in a menu unless it were escaped, which the
    // menu test relies on.
    void AddTenTabs() { AddTabs({"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "R&D"}); }
    void Resize(int nSize) { tabs.MoveWindow(0, 0, nSize, nSize); }

    CRect RectOfTab(int nItem) const
    {
        CRect rect;
        tabs.GetTabItemRect(nItem, &rect);
        return rect;
    }

    CPoint Tab(int nItem) const { return PointIn(tabs, RectOfTab(nItem).CenterPoint()); }
    CPoint MenuButton() const { return PointIn(tabs, tabs.GetMenuButtonRect().CenterPoint()); }
    // The length in the direction of the strip: the width at the top and bottom, the height at the
    // left and right.
    int Along(CSize size) const { return tabs.HorzTabs() ? size.cx : size.cy; }

    Picture Look() const
    {
        // Outstanding painting has to finish first, since the picture is taken from the screen
        // itself.
        Settle();
        return Picture::OfScreen(WindowRect(tabs));
    }

    /// Whether what was repainted bit by bit is what painting everything gives.
    bool IsFreeOfDebris()
    {
        // Taken before Invalidate, because the full repaint would wipe out the very leftovers that
        // are looked for.
        const Picture before = Look();
        tabs.Invalidate();
        return Look() == before;
    }

    Parent parent;
    WTavikTabCtrl tabs;
};

} // namespace

TEST_F(TabControl, AClickSelectsOnEverySideUnlessTheParentVetoes)
{
    AddTabs({"Layers", "Styles", "History"});
    for (const int nSide : kSides)
    {
        SCOPED_TRACE(nSide);
        tabs.SetTabSide(nSide);
        tabs.SetTCTabSelection(2, TABREASON_OWNER, TRUE);
        parent.heard.clear();

        // The refused click gives "changing 2 by 1" and nothing more. The next click gives the
        // same line and then "changed 0 by 1": the first names the tab being left, the second the
        // tab reached. The click on the page adds nothing.
        parent.bVeto = true;
        user.Click(Tab(1));
        EXPECT_EQ(tabs.GetSelectedItem(), 2);
        parent.bVeto = false;
        user.Click(Tab(0)).Click(CentreOf(tabs));
        EXPECT_THAT(parent.heard, ElementsAre("changing 2 by 1", "changing 2 by 1", "changed 0 by 1"));
    }

    // The strip is now at the right with tab 0 selected. Up has nowhere to go and Down reaches 1;
    // if the keys wrapped round, the two would end at 0 again.
    tabs.SetFocus();
    user.Key(VK_UP).Key(VK_DOWN);
    EXPECT_EQ(tabs.GetSelectedItem(), 1);
}

TEST_F(TabControl, TheStripAndThePageShareTheWindow)
{
    AddTabs({"Layers"});
    const std::tuple<int, CRect, CRect> cases[] = {{TABSIDE_TOP, {2, 2, 398, 23}, {4, 25, 396, 396}},
                                                   {TABSIDE_BOTTOM, {2, 377, 398, 398}, {4, 4, 396, 375}},
                                                   {TABSIDE_LEFT, {2, 2, 23, 398}, {25, 4, 396, 396}},
                                                   {TABSIDE_RIGHT, {377, 2, 398, 398}, {4, 4, 375, 396}}};
    for (const auto& [nSide, strip, page] : cases)
    {
        // One rectangle makes the round trip: the page grows to the whole client area for a side
        // given as an argument, then shrinks back to the page once the control has that side.
        CRect rect = page;
        tabs.TCAdjustRect(TRUE, &rect, nSide);
        EXPECT_EQ(rect, tabs.GetClientRect());

        tabs.SetTabSide(nSide);
        tabs.AdjustRect(FALSE, &rect);
        EXPECT_EQ(rect, page);
        tabs.GetTabsRect(&rect);
        EXPECT_EQ(rect, strip);
    }
}

TEST_F(TabControl, SpareRoomIsSharedEquallyUntilATabIsAtItsFullSize)
{
    AddTabs({"I", "A rather long name", "Another rather long name"});
    for (const int nItem : {0, 1, 2})
        EXPECT_EQ(tabs.GetCurTabSize(nItem), tabs.GetTabSize(nItem));

    // The strip loses 2 pixels at either end, hence the 4. The short tab keeps its full width and
    // the long ones share the remaining 121 pixels, of which the odd one goes to the first: 61 and
    // 60.
    Resize(4 + tabs.GetTabSize(0).cx + 2 * 60 + 1);
    EXPECT_EQ(tabs.GetCurTabSize(0), tabs.GetTabSize(0));
    EXPECT_EQ(tabs.GetCurTabSize(1).cx, 61);
    EXPECT_EQ(tabs.GetCurTabSize(2).cx, 60);
    EXPECT_TRUE(tabs.GetMenuButtonRect().IsRectEmpty());
}

TEST_F(TabControl, HoweverTheStripOverflowsTheSelectedTabShowsWhole)
{
    AddTenTabs();
    for (int nSize = 100; nSize < 340; nSize += 3)
    {
        Resize(nSize);
        for (int nItem = 0; nItem < tabs.GetNbTabs(); ++nItem)
        {
            // Sizes grow by 3, so odd and even ones alternate and the last argument is tried both
            // ways. Going from tab 9 back to 0 at the next size makes the strip scroll backwards
            // as well.
            tabs.SetTCTabSelection(nItem, TABREASON_OWNER, nSize % 2);
            // The rectangle of the selected tab is 4 wider than its current size; a tab cut off by
            // the end of the strip would measure less.
            ASSERT_EQ(RectOfTab(nItem).Width(), tabs.GetCurTabSize(nItem).cx + 4) << nItem << " in " << nSize;
        }
    }
}

TEST_F(TabControl, TheMenuButtonListsEveryTabAndScrollsToTheOneChosen)
{
    AddTenTabs();
    Resize(150);
    for (const int nSide : {TABSIDE_TOP, TABSIDE_RIGHT})
    {
        tabs.SetTabSide(nSide);
        // Needed on the second side too, where tab 9 is still selected and in view from the first
        // pass.
        tabs.SetTCTabSelection(1, TABREASON_OWNER, TRUE);
        EXPECT_FALSE(tabs.IsVisibleItem(9));
        TCHITTESTINFO hit{tabs.GetMenuButtonRect().CenterPoint(), 0};
        EXPECT_EQ(tabs.HitTest(&hit), TAB_MENU_BUTTON);
        EXPECT_EQ(hit.flags, TCHT_NOWHERE);

        // Letting go away from the button cancels the press, so no menu may open.
        user.Press(MenuButton()).MoveTo(CentreOf(tabs)).Release();
        EXPECT_FALSE(OpenMenu());

        user.Click(MenuButton());
        ASSERT_EQ(EntriesOf(OpenMenu()).size(), 10u);
        // Entries stand in the order of the tabs, so position 1 is the selected tab and carries
        // the check mark.
        EXPECT_TRUE(GetMenuState(OpenMenu(), 1, MF_BYPOSITION) & MF_CHECKED);
        user.Click(MenuEntry("R&D"));
        EXPECT_EQ(parent.heard.back(), "changed 9 by 1");
        EXPECT_TRUE(tabs.IsVisibleItem(9));
        EXPECT_FALSE(tabs.IsVisibleItem(1));
    }
}

TEST_F(TabControl, DeletingSelectsTheTabBeforeAndABadIndexChangesNothing)
{
    AddTabs({"A", "B", "C", "D"});
    EXPECT_EQ(tabs.GetSelectedItem(), 3);
    // The indexes just outside the valid 0 to 3.
    for (const int nBad : {-1, 4})
    {
        EXPECT_FALSE(tabs.DeleteItem(nBad));
        tabs.SetTCTabSelection(nBad, TABREASON_OWNER, TRUE);
        tabs.SetTabItemText(nBad, "X", TRUE);
        EXPECT_EQ(tabs.GetTabSize(nBad), CSize());
    }
    EXPECT_EQ(tabs.GetNbTabs(), 4);

    // The tab before the deleted one is selected, even if another was selected until then: without
    // C, the selection goes from D to B. Deleting the first tab selects the new first, and
    // deleting the last one left gives TAB_NONE.
    for (const auto& [nDelete, nSelected] : {std::pair{2, 1}, {0, 0}, {1, 0}, {0, TAB_NONE}})
    {
        tabs.DeleteItem(nDelete);
        EXPECT_EQ(tabs.GetSelectedItem(), nSelected);
        EXPECT_TRUE(IsFreeOfDebris());
    }
    EXPECT_THAT(parent.heard, IsEmpty());
}

TEST_F(TabControl, TheTipQueryGivesTheTextOfTheTabAtAPointCutToTheBuffer)
{
    AddTabs({"Layers", "Styles"});
    char szText[] = "#####";
    WTipQuery query{tabs, 0, szText, 3, Tab(1), 0};
    const auto ask = [&](WPARAM nCode) {
        return tabs.SendMessage(WM_TVK_TIPQUERY, nCode, reinterpret_cast<LPARAM>(&query));
    };

    EXPECT_TRUE(ask(TIPQUERY_SUPPORT) && ask(TIPQUERY_HIT_TEST) && ask(TIPQUERY_TEXT));
    EXPECT_EQ(query.dwFlags, TIPQUERY_HAS_TIPS);
    // The 3 counts characters without the terminator: "Sty" and its null take four bytes, and the
    // untouched '#' in the fifth shows that nothing was written beyond them.
    EXPECT_EQ(std::string(szText, 5), std::string("Sty\0#", 5));

    query.pszText = nullptr;
    EXPECT_FALSE(ask(TIPQUERY_TEXT));

    user.MoveTo(Tab(0));
    EXPECT_TRUE(WaitUntil([] { return FindWindowTitled("Layers") != nullptr; }));
}

TEST_F(TabControl, TheSelectedTabOpensIntoThePageAndEveryTabShowsItsText)
{
    AddTabs({"Layers", "Styles"});
    for (const bool bFlat : {true, false})
    {
        OverrideEnvironmentTest(WEnvironmentTest::FlatLook, bFlat);
        for (const int nSide : kSides)
        {
            SCOPED_TRACE(testing::Message() << "side " << nSide << (bFlat ? ", flat" : ""));
            tabs.SetTabSide(nSide);
            const auto borderAt = [&](int nItem) {
                // The line of pixels between strip and page: the strip ends before 23 at the top
                // or left and starts at 377 at the bottom or right.
                const int nDepth = nSide == TABSIDE_TOP || nSide == TABSIDE_LEFT ? 23 : 376;
                CPoint point = RectOfTab(nItem).CenterPoint();
                (tabs.HorzTabs() ? point.y : point.x) = nDepth;
                return Look().At(point);
            };
            // Tab 1 was added last and is the selected one, so the border is missing under it and
            // present under tab 0.
            EXPECT_NE(borderAt(0), GetSysColor(COLOR_BTNFACE));
            EXPECT_EQ(borderAt(1), GetSysColor(COLOR_BTNFACE));

            // Turned the right way, the text lies along the tab and nearly fills the room made for it.
            CRect text = RectOfTab(0);
            const bool bUpwards = nSide == TABSIDE_LEFT;
            tabs.HorzTabs() ? text.DeflateRect(29, 3, 2, 3)
                            : text.DeflateRect(3, bUpwards ? 11 : 29, 3, bUpwards ? 18 : 2);
            // The ink is whatever differs from the face colour. Text drawn across the tab instead
            // of along it would fall far short of the room.
            const CRect ink = Picture::OfScreen(ClientOnScreen(tabs, text)).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
            EXPECT_NEAR(Along(ink.Size()), Along(text.Size()), 8);
        }
    }
}

TEST_F(TabControl, HoveringAndSelectingLeaveNoDebris)
{
    OverrideEnvironmentTest(WEnvironmentTest::FlatLook, true);
    AddTenTabs();
    // At 180 the ten tabs overflow, which brings up the menu button, and the centre of the parent
    // lies outside the control.
    Resize(180);
    for (const int nSide : kSides)
    {
        SCOPED_TRACE(nSide);
        tabs.SetTabSide(nSide);
        tabs.SetTCTabSelection(4, TABREASON_OWNER, TRUE);
        const Picture cold = Look();
        for (const CPoint target : {Tab(2), Tab(3), Tab(4), Tab(6), MenuButton()})
        {
            user.MoveTo(target);
            EXPECT_FALSE(Look() == cold);
            EXPECT_TRUE(IsFreeOfDebris());
        }
        user.MoveTo(CentreOf(parent));
        EXPECT_TRUE(Look() == cold);

        user.Click(Tab(5));
        EXPECT_TRUE(IsFreeOfDebris());
        // The mouse leaves before the next side is set up, otherwise the next cold picture would
        // show a tab lit up.
        user.MoveTo(CentreOf(parent));
    }
}
