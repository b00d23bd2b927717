/*
 * Drives the host's main frame through its first show, print preview, system messages, dock and
 * float requests and keyboard use of the menus. Tests change bars and itemTable before Launch,
 * which builds the frame from them, and then act through user or with messages sent to the frame.
 * Load adds a hook that runs between loading and showing, the one moment at which a frame exists
 * that was not yet shown.
 */
#include "host/HostTest.h"

#include <tvkui/frames.h>

namespace
{

class MainFrame : public HostTest
{
protected:
    void Load() override
    {
        HostTest::Load();
        if (afterLoad)
            afterLoad();
    }

    // The frame answers this question with nonzero only once it has been shown, which makes the
    // answer a test for the first show.
    bool HasBeenShown() const { return frame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_CAN_RECALC_LAYOUT) != 0; }
    CDockBar& DockBar(DockPosition side) const { return *WTavikToolBar::GetDockBar(frame, side); }

    // The index into the entries serves as the position in the menu too, so both must count alike.
    // The result is empty when no entry is highlighted.
    static std::string Highlighted()
    {
        const std::vector<std::string> entries = EntriesOf(OpenMenu());
        for (UINT n = 0; n < entries.size(); ++n)
        {
            if (::GetMenuState(OpenMenu(), n, MF_BYPOSITION) & MF_HILITE)
                return entries[n];
        }
        return {};
    }

    std::function<void()> afterLoad;
};

TEST_F(MainFrame, FloatingBarsWaitForItsFirstShow)
{
    bars[1].nFlags |= BARSTATE_FLOATING;
    afterLoad = [&] {
        EXPECT_FALSE(HasBeenShown());
        EXPECT_FALSE(FindWindowTitled("Format"));
    };
    Launch();
    EXPECT_TRUE(HasBeenShown());
    EXPECT_TRUE(FindWindowTitled("Format"));

    // Only the first show may bring out floating bars. A bar hidden since then must stay hidden
    // when the frame is hidden and shown again.
    WTavikToolBar::ShowTavikToolBar(BAR_FORMAT, FALSE);
    frame->ShowWindow(SW_HIDE);
    Show(frame);
    EXPECT_FALSE(FindWindowTitled("Format"));
}

TEST_F(MainFrame, APrintPreviewLeavesEveryBarAsItFoundIt)
{
    // Together the bars cover three cases: "Standard" is docked and visible, "Format" hidden,
    // "Tools" floating. The same state object goes into both calls, and afterwards only the first
    // and the last may be back.
    bars.push_back({"Tools", BAR_FIRST_FREE, {CMD_UNDO}, BARSTATE_VISIBLE | BARSTATE_FLOATING});
    Launch();
    WTavikToolBar::ShowTavikToolBar(BAR_FORMAT, FALSE);
    const auto shown = [] {
        return std::vector{Bar("Standard").IsWindowVisible(), Bar("Format").IsWindowVisible(),
                           Bar("Tools").IsWindowVisible()};
    };

    CPrintPreviewState state;
    frame->OnSetPreviewMode(TRUE, &state);
    EXPECT_THAT(shown(), testing::Each(FALSE));
    frame->OnSetPreviewMode(FALSE, &state);
    EXPECT_THAT(shown(), testing::ElementsAre(TRUE, FALSE, TRUE));
}

TEST_F(MainFrame, ItemsHearOfChangesInTheSystem)
{
    // A local class can't use automatic variables of the function around it, so the list is
    // static.
    static std::vector<UINT> heard;
    struct Listener : WTavikToolBarButton
    {
        BOOL OnTBBroadcastMessage(UINT nMessage, WPARAM, LPARAM) override
        {
            heard.push_back(nMessage);
            return TRUE;
        }
    };
    // The table gets a factory for the listener and the bar gets its ID, both before Launch, which
    // creates the items.
    itemTable.push_back({CMD_FIRST_FREE, 0, []() -> WTavikToolBarItem* { return new Listener; }});
    bars[0].items.push_back(CMD_FIRST_FREE);
    Launch();

    // Drops what the item heard during the launch. The comparison below then demands every message
    // exactly once and in the order sent.
    heard.clear();
    const std::vector<UINT> messages{WM_SETTINGCHANGE, WM_DEVMODECHANGE,  WM_TIMECHANGE,        WM_SYSCOLORCHANGE,
                                     WM_COMPACTING,    WM_PALETTECHANGED, WM_PALETTEISCHANGING, WM_QUERYNEWPALETTE};
    for (const UINT nMessage : messages)
        frame->SendMessage(nMessage);
    EXPECT_EQ(heard, messages);
}

TEST_F(MainFrame, ADockBarHasABorderTowardsAnotherBarButNotAlongTheFramesEdge)
{
    // Stands in for a status bar: 20 pixels high and as long as the frame allows.
    struct Strip : CControlBar
    {
        CSize CalcFixedLayout(BOOL, BOOL) override { return {STRETCHED_LENGTH, 20}; }
        void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    } strip;
    Launch();
    EXPECT_FALSE(DockBar(DOCKPOS_LEFT).GetBarStyle() & CBRS_BORDER_LEFT);
    EXPECT_FALSE(DockBar(DOCKPOS_RIGHT).GetBarStyle() & CBRS_BORDER_RIGHT);
    EXPECT_FALSE(DockBar(DOCKPOS_BOTTOM).GetBarStyle() & CBRS_BORDER_BOTTOM);

    strip.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, CRect(), frame, AFX_IDW_STATUS_BAR);
    // First in the child order, the strip gets the frame's bottom edge at the next layout. The
    // bottom dock bar then touches another bar instead of the edge, and so needs its border.
    strip.BringWindowToTop();
    frame->RecalcLayout();
    EXPECT_TRUE(DockBar(DOCKPOS_BOTTOM).GetBarStyle() & CBRS_BORDER_BOTTOM);
}

TEST_F(MainFrame, AskedToFloatOrDockABarItDoesSoAndSaysSo)
{
    Launch();
    // The request travels as a pointer and is answered in place. SendMessage returns 0 even on
    // success, so bHandled is the only sign that the frame did the work.
    TFloatBarRequest floatIt{&Bar("Format"), 300, 250, CBRS_ALIGN_TOP};
    EXPECT_EQ(frame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_FLOAT_BAR, reinterpret_cast<LPARAM>(&floatIt)), 0);
    EXPECT_TRUE(floatIt.bHandled);
    ASSERT_TRUE(Bar("Format").IsFloating());
    EXPECT_EQ(WindowRect(FindWindowTitled("Format")).TopLeft(), CPoint(300, 250));

    TDockBarRequest dockIt{&Bar("Format"), AFX_IDW_DOCKBAR_RIGHT, nullptr};
    EXPECT_EQ(frame->SendMessage(WM_TAVIK_NOTIFY, TAVIKN_DOCK_BAR, reinterpret_cast<LPARAM>(&dockIt)), 0);
    EXPECT_TRUE(dockIt.bHandled);
    EXPECT_EQ(Bar("Format").GetDockPosition(), DOCKPOS_RIGHT);
    EXPECT_EQ(Bar("Format").GetParent(), &DockBar(DOCKPOS_RIGHT));
}

TEST_F(MainFrame, TheEmptyPartOfADockBarOffersTheToolBarMenu)
{
    Launch();
    // The centre of the top dock bar is clear of tool bars. "Format" is visible at this point, so
    // choosing it in the menu hides it.
    user.RightClick(CentreOf(DockBar(DOCKPOS_TOP)));
    user.Click(MenuEntry("Format"));
    EXPECT_FALSE(Bar("Format").IsVisible());
}

TEST_F(MainFrame, TabMovesThroughAnOpenMenu)
{
    Launch();
    // F10 enters the menu bar at "File", Tab goes on to "Edit" and Down opens it at "Undo". In the
    // open menu Tab moves by entries instead: two steps lead over "Cut" to "Copy", and Shift+Tab
    // goes one back.
    user.Key(VK_F10).Key(VK_TAB).Key(VK_DOWN);
    EXPECT_EQ(Highlighted(), "Undo");
    user.Key(VK_TAB).Key(VK_TAB);
    EXPECT_EQ(Highlighted(), "Copy");
    user.Keys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Highlighted(), "Cut");

    // Escape closes only the popup and stays in the menu bar, so Shift+Tab steps from "Edit" back
    // to "File".
    user.Key(VK_ESCAPE).Keys({VK_SHIFT, VK_TAB}).Key(VK_DOWN);
    EXPECT_EQ(Highlighted(), "New");
    // Alt leaves the menu altogether, so that no menu loop is running when the test ends.
    user.Key(VK_MENU);
}

TEST_F(MainFrame, ControlTabLeavesAMenuForTheToolBarsWhereTabWorksAgain)
{
    Launch();
    // Ctrl+Tab must end the menu's modal loop before the focus moves to the first bar; otherwise
    // the next Tab would still go to the menu.
    user.Click(MenuBarEntry(frame, "File")).Keys({VK_CONTROL, VK_TAB});
    EXPECT_FALSE(IsInModalLoop());
    EXPECT_EQ(WTavikToolBar::GetToolBarWithFocus(), &Bar("Standard"));
    EXPECT_EQ(Bar("Standard").GetFocusItem(), &Item(CMD_NEW));

    user.Key(VK_TAB);
    EXPECT_EQ(Bar("Standard").GetFocusItem(), &Item(CMD_OPEN));
}

} // namespace
