/*
 * Tests a tab model shared by two views, the strip in a toolbar and a plain tab control on the
 * frame. A selection made by click, by a view or by the model must reach the model and both views,
 * and the frame records the notifications it gets from them. The fixture owns the model and the
 * record, so both outlive the frame and the strip when the host restarts.
 */
#include "host/HostTest.h"

#include <tvkfwk/ole/DataSource.h>
#include <tvkui/items/TBITabCtrl.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

constexpr UINT kTabsCommand = CMD_FIRST_FREE;
// Follows the strip's ID directly, so that one notification range in the frame covers both views.
constexpr UINT kPlainID = kTabsCommand + 1;

// The item factory below captures nothing and takes no arguments, so it finds the model here. The
// pointer owns nothing; the fixture sets it to its own member for each test.
WDocTabCtrlDataSrc* g_pModel = nullptr;

/// Records the names of the tabs that it is told of, and "!" for a notification that should not reach it.
class OwnerFrame : public TestFrame
{
public:
    // Keeps a reference only, so the record must outlive the frame.
    explicit OwnerFrame(std::vector<std::string>& heard) : m_heard(heard) {}

private:
    void OnSelected(UINT, NMHDR* pHeader, LRESULT*)
    {
        m_heard.emplace_back(reinterpret_cast<NMDOCTAB*>(pHeader)->tab.strName);
    }
    // The common control's own selection message should stay inside the view. If it gets through,
    // the "!" spoils the exact comparisons of the heard names.
    void OnUnwanted(UINT, NMHDR*, LRESULT*) { m_heard.emplace_back("!"); }
    DECLARE_MESSAGE_MAP()

    std::vector<std::string>& m_heard;
};

BEGIN_MESSAGE_MAP(OwnerFrame, TestFrame)
    ON_NOTIFY_RANGE(DOCTABN_SELCHANGE, kTabsCommand, kPlainID, &OwnerFrame::OnSelected)
    ON_NOTIFY_RANGE(TCN_SELCHANGE, kTabsCommand, kPlainID, &OwnerFrame::OnUnwanted)
END_MESSAGE_MAP()

std::vector<std::string> NamesIn(const CTabCtrl& tabs)
{
    std::vector<std::string> names;
    char szName[64];
    TCITEM item{.mask = TCIF_TEXT, .pszText = szName, .cchTextMax = sizeof szName};
    // The number of names read so far is also the index of the next tab. The loop ends early if a
    // tab cannot be read.
    while (std::ssize(names) < tabs.GetItemCount() && tabs.GetItem(static_cast<int>(names.size()), &item))
        names.emplace_back(szName);
    return names;
}

CRect RectOfTab(const CTabCtrl& tabs, int nIndex)
{
    CRect rect;
    tabs.GetItemRect(nIndex, &rect);
    return ClientOnScreen(tabs, rect);
}

/// A toolbar with the tab item, and a second, plain view of the same model.
class DocumentTabs : public HostTest
{
protected:
    DocumentTabs()
    {
        // Set in the constructor, before a launch can build the toolbar and call the factory.
        g_pModel = &model;
        itemTable.push_back({kTabsCommand, 0, []() -> WTavikToolBarItem* { return new WTBITabCtrl(g_pModel); }});
        bars = {{"Documents", BAR_FIRST_FREE, {kTabsCommand}}};
    }

    TestFrame* NewFrame() override { return new OwnerFrame(heard); }

    // Fills the model before the launch, so the strip is made over tabs that already exist. The
    // plain view gets its model before its window, and is raised above its siblings so that clicks
    // reach it.
    void LaunchWith(std::initializer_list<const char*> names)
    {
        for (const char* pszName : names)
            model.Add({pszName, CString("Tip of ") + pszName});
        Launch();
        plain.SetDataSource(&model);
        plain.Create(WS_VISIBLE | WS_CLIPSIBLINGS, CRect(50, 200, 400, 240), frame, kPlainID);
        plain.BringWindowToTop();
        Settle();
    }

    // The cast to a reference throws if the item is of another type, so a wrong item cannot go
    // unnoticed.
    static WTBITabCtrl& Strip() { return dynamic_cast<WTBITabCtrl&>(Item(kTabsCommand)); }
    static CPoint Tab(int nIndex) { return CentreOf(RectOfTab(Strip(), nIndex)); }
    static HWND ListButton() { return GetWindow(Strip(), GW_CHILD); }
    // Gives the model's selection and that of each view; a test expects all three to be equal.
    std::vector<int> Selections() { return {model.GetCurSel(), Strip().GetCurSel(), plain.GetCurSel()}; }

    std::vector<std::string> heard;
    // Declared before the plain view and so destroyed after it: the view never outlives its model.
    WDocTabCtrlDataSrc model;
    WLinkedTabCtrl plain;
};

} // namespace

TEST(DocumentTabModel, SearchesByDataOrNameAndIgnoresBadIndices)
{
    WDocTabCtrlDataSrc model;
    model.Add({"One", "", 10});
    EXPECT_EQ(model.Add({"Two", "", 20}), 1);

    const WDocTabData mixed{"Two", "", 10};
    const DWORD dwBoth = DOCTAB_BY_DATA | DOCTAB_BY_NAME;
    EXPECT_EQ(model.FindItem(mixed, dwBoth), 0);
    EXPECT_EQ(model.FindItem(mixed, 0), DOCTAB_NONE);
    // Names are compared with their case, so "two" does not find "Two".
    EXPECT_EQ(model.FindItem({"two"}, DOCTAB_BY_NAME), DOCTAB_NONE);
    EXPECT_TRUE(model.OnActivateItem(mixed, dwBoth));

    // One index lies below the two tabs and one beyond them. None of the calls may change the
    // number of tabs, and the two that report a result must both return false.
    for (const int nBad : {-2, 3})
    {
        model.InsertAt(nBad, mixed);
        model.RemoveAt(nBad);
        model.SetCurSel(nBad);
        EXPECT_FALSE(model.OnActivateItem(nBad) || model.SetTabData(nBad, mixed));
    }
    EXPECT_EQ(model.GetSize(), 2);
    EXPECT_EQ(model.GetCurSel(), 1);

    model.Remove(mixed, dwBoth);
    EXPECT_EQ(model.FindItem({"One"}, DOCTAB_BY_NAME), 0);
    EXPECT_EQ(model.GetSize(), 1);
}

TEST_F(DocumentTabs, HoweverATabIsSelectedAllViewsFollowAndTheOwnerHearsOnce)
{
    LaunchWith({"A", "B", "C"});
    EXPECT_THAT(Selections(), testing::Each(DOCTAB_NONE));

    const HWND hFocus = GetFocus();
    user.Click(Tab(0));
    EXPECT_THAT(Selections(), testing::Each(0));
    // Clicking a tab leaves the keyboard focus where it was; it moves to the strip only on
    // request, as at the end of this test.
    EXPECT_EQ(GetFocus(), hFocus);
    user.Click(CentreOf(RectOfTab(plain, 1)));
    EXPECT_THAT(Selections(), testing::Each(1));
    plain.SetCurSel(2);
    // Tab 2 is already selected through the plain view, so this call must not be heard again.
    model.SetCurSel(2);
    model.SetCurSel(0);
    EXPECT_THAT(Selections(), testing::Each(0));
    model.SetCurSel(DOCTAB_NONE);
    EXPECT_THAT(Selections(), testing::Each(DOCTAB_NONE));
    // One name for each real change. Clearing the selection adds nothing, as there is no tab to
    // name.
    EXPECT_THAT(heard, ElementsAre("A", "B", "C", "A"));

    WTavikToolBar::SetWindowItemFocus(kTabsCommand, frame);
    EXPECT_EQ(GetFocus(), Strip().m_hWnd);
}

TEST_F(DocumentTabs, TheSameTabStaysSelectedAsOthersComeAndGo)
{
    LaunchWith({});
    model.Add({"B"});
    EXPECT_THAT(Selections(), testing::Each(DOCTAB_NONE));
    model.SetCurSel(0);
    heard.clear();

    // Inserting in front moves the selected B from index 0 to 1. The selection must follow the
    // tab, and the owner must hear nothing because the tab is still the same.
    model.InsertAt(0, {"A"});
    model.Add({"C"});
    model.SetTabData(2, {"Z"});
    EXPECT_THAT(NamesIn(Strip()), ElementsAre("A", "B", "Z"));
    EXPECT_THAT(Selections(), testing::Each(1));

    model.RemoveAt(0);
    EXPECT_THAT(Selections(), testing::Each(0));
    // This removes the selected tab itself, still without a notification.
    model.RemoveAt(0);
    EXPECT_THAT(NamesIn(plain), ElementsAre("Z"));
    EXPECT_THAT(heard, IsEmpty());

    user.Click(Tab(0));
    // The click is heard, so Z had not been selected silently when B was removed.
    EXPECT_THAT(heard, ElementsAre("Z"));
}

TEST_F(DocumentTabs, TabsShareTheWidthUntilTheyOverflowIntoTheListButton)
{
    LaunchWith({"A", "B", "C", "D"});
    CRect window(0, 0, 220, 16);
    Strip().AdjustRect(TRUE, &window);
    Strip().SetItemLength(window.Width());
    EXPECT_EQ(RectOfTab(Strip(), 3).Width(), 45);
    EXPECT_FALSE(IsWindowVisible(ListButton()));

    for (char name = 'E'; name <= 'Z'; ++name)
        model.Add({CString::Formatted("%c", name)});
    Strip().SetItemLength(160);
    EXPECT_EQ(RectOfTab(Strip(), 0).Width(), 32);
    // The button takes the last 16 of the 160 pixels, from 144 to 160.
    EXPECT_EQ(WindowRect(ListButton()), ClientOnScreen(Strip(), CRect(144, 0, 160, 16)));

    user.Click(CentreOf(ListButton()));
    // The four first tabs and the 22 from E to Z; the list holds them all, not just those out of
    // view.
    ASSERT_EQ(EntriesOf(OpenMenu()).size(), 26u);
    user.Click(MenuEntry("T"));
    EXPECT_THAT(heard, ElementsAre("T"));
    // Choosing from the list must also scroll the tab into view, so its centre has to lie within
    // the strip.
    EXPECT_TRUE(WindowRect(Strip()).PtInRect(Tab(model.GetCurSel())));

    // Index 1 is removed each time, which keeps the first and the last tab and drops the selected
    // one on the way.
    while (model.GetSize() > 2)
        model.RemoveAt(1);
    EXPECT_FALSE(IsWindowVisible(ListButton()));
    // The strip had been scrolled for T. With room for both tabs it must return to the start, or
    // the first would remain off its left edge.
    EXPECT_GE(RectOfTab(Strip(), 0).left, WindowRect(Strip()).left);
    EXPECT_GT(RectOfTab(Strip(), 0).Width(), 60);
}

TEST_F(DocumentTabs, ATabThatShowsWholeHasItsOwnTip)
{
    LaunchWith({"A", "B", "C", "D", "E", "F"});
    user.MoveTo(Tab(1));
    EXPECT_TRUE(WaitUntil([] { return TipText() == "Tip of B"; }));

    CString strTip;
    Strip().GetToolTipText(strTip, 3);
    // Tab 3 does carry the text "Tip of D", yet none may be given for it here.
    EXPECT_EQ(strTip, "");
}

TEST_F(DocumentTabs, ADragHeldOverATabSelectsItAndADropIsRefused)
{
    LaunchWith({"A", "B", "C"});
    COleDataSource source;
    source.CacheBytes(CF_TEXT, std::vector<BYTE>(1));
    // Starts as a copy, so that the final DROPEFFECT_NONE can only come from the drag.
    DROPEFFECT effect = DROPEFFECT_COPY;

    // The button must be down before the drag begins, because OLE ends a drag once it finds the
    // button released.
    user.Press(CentreOf(frame));
    Start([&] { effect = source.DoDragDrop(); });
    // Stops just below the tab first, so that the time is taken right before the cursor enters it.
    user.MoveTo(Tab(2) + CSize(0, 30));
    const DWORD dwArrival = GetTickCount();
    user.MoveTo(Tab(2));
    ASSERT_TRUE(WaitUntil([&] { return !heard.empty(); }));
    // The tab may react only after more than half a second, so a drag that merely passes over does
    // not select. The unsigned difference stays right even if the tick count wraps.
    EXPECT_GT(GetTickCount() - dwArrival, 500u);
    EXPECT_THAT(heard, ElementsAre("C"));

    // Announced before the release, because the refused drop brings up a message box.
    boxes.Expect();
    user.Release();
    // The effect is written when DoDragDrop returns, so it is read only after the modal loop has
    // ended.
    ASSERT_TRUE(WaitUntil([] { return !IsInModalLoop(); }));
    EXPECT_THAT(boxes.Shown().at(0).text, HasSubstr("cannot drop"));
    EXPECT_EQ(effect, DROPEFFECT{DROPEFFECT_NONE});
}

TEST_F(DocumentTabs, TheStripKeepsItsLengthAcrossARestartAndTheModelOutlivesIt)
{
    LaunchWith({"A", "B", "C", "D", "E", "F", "G", "H"});
    model.SetCurSel(1);
    Strip().SetItemLength(240);
    Restart();
    EXPECT_EQ(WindowRect(Strip()).Width(), 240);
    // The new strip takes its selection from the model, which the restart did not touch.
    EXPECT_EQ(Strip().GetCurSel(), 1);

    user.Click(Tab(0));
    // B was heard before the restart and A after it; setting up the new strip must not announce B
    // again.
    EXPECT_THAT(heard, ElementsAre("B", "A"));
}
