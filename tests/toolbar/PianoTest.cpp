/*
 * Drives a bar with the piano effect by mouse: while the button is held, the pressed look follows
 * the pointer from key to key, and letting go runs the key under it. The fixture adds a "Keys" bar
 * whose last key opens a flyout with the tools of the hidden "Tools" bar. The tests read the
 * pressed look, the status text and the commands that reached the frame. Each sweep has to end
 * with a release, since the bar holds the mouse capture until then.
 */
#include "host/HostTest.h"
#include "images/CommonImages.h"

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/frames/FrameIds.h>
#include <tvkui/items.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr UINT CMD_SHAPES = CMD_FIRST_FREE;
constexpr UINT BAR_KEYS = BAR_FIRST_FREE;
constexpr UINT BAR_TOOLS = BAR_FIRST_FREE + 1;

class Piano : public HostTest
{
protected:
    Piano()
    {
        itemTable.push_back({CMD_SHAPES, 0, &WTavikFlyoutButton::ConstructItem, kImageBold});
        flyoutTable.push_back({CMD_SHAPES, BAR_TOOLS, 0, 0});
        bars.push_back(
            {"Keys", BAR_KEYS, {CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_SHAPES}, BARSTATE_VISIBLE | BARSTYLE_PIANO});
        bars.push_back({"Tools", BAR_TOOLS, {CMD_CUT, CMD_COPY}, 0});
    }

    // The cast is unchecked, so the item passed in has to be a button.
    static bool IsPressed(WTavikToolBarItem& item)
    {
        UINT nState = 0;
        UINT nLook = 0;
        static_cast<WTavikToolBarButton&>(item).GetButtonAppearenceStyle(nState, nLook);
        return (nState & FACE_PRESSED) != 0;
    }
    static CPoint ToolOf(UINT nID)
    {
        WTavikToolBar* pFlyout = WTavikToolBar::GetFlyoutBar();
        // Without a flyout the loop runs over an empty list and the null pointer is not touched,
        // so the call ends in the exception below.
        for (WTavikToolBarItem* pItem : pFlyout ? *pFlyout->GetItemArray() : WTBIArray())
        {
            if (pItem->GetID() == nID)
                return CentreOf(ClientOnScreen(pFlyout, pItem->GetRect()));
        }
        throw std::runtime_error("no flyout shows that tool");
    }
    std::string HelpOf(UINT nID)
    {
        CString strHelp;
        Item(nID, "Keys").GetHelpText(strHelp);
        return strHelp.GetString();
    }
};
} // namespace

TEST_F(Piano, ASweepActsOnTheKeyWhereItEndsAndTellsOfTheOneUnderThePointer)
{
    Launch();
    frame->disabled.insert(CMD_OPEN);
    // The disabled command takes effect on the key only with an update, which has to happen before
    // the sweep reaches it.
    WTavikToolBar::ForceUpdate();
    user.Press(ButtonOf(CMD_NEW, "Keys"));
    EXPECT_TRUE(IsPressed(Item(CMD_NEW, "Keys")));
    EXPECT_EQ(frame->StatusText(), HelpOf(CMD_NEW));

    user.MoveTo(ButtonOf(CMD_OPEN, "Keys"));
    EXPECT_FALSE(IsPressed(Item(CMD_NEW, "Keys")));
    EXPECT_FALSE(IsPressed(Item(CMD_OPEN, "Keys")));
    // A disabled key neither looks pressed nor announces itself, so the help of the last enabled
    // key stays.
    EXPECT_EQ(frame->StatusText(), HelpOf(CMD_NEW));

    user.MoveTo(ButtonOf(CMD_SAVE, "Keys"));
    EXPECT_TRUE(IsPressed(Item(CMD_SAVE, "Keys")));
    EXPECT_EQ(frame->StatusText(), HelpOf(CMD_SAVE));
    // Off the bar no key is pressed and the idle message returns, but the sweep goes on: coming
    // back below presses the key again.
    user.MoveTo(WindowRect(Bar("Keys")).BottomRight() + CSize(5, 5));
    EXPECT_FALSE(IsPressed(Item(CMD_SAVE, "Keys")));
    CString strIdle;
    strIdle.LoadString(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(frame->StatusText(), strIdle.GetString());

    user.MoveTo(ButtonOf(CMD_SAVE, "Keys")).Release();
    EXPECT_THAT(frame->commands, ElementsAre(CMD_SAVE));
    EXPECT_FALSE(Bar("Keys").IsPianoEffectOn());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Piano, ASweepCrossesIntoAFlyoutAndBack)
{
    Launch();
    user.Press(ButtonOf(CMD_NEW, "Keys")).MoveTo(ButtonOf(CMD_SHAPES, "Keys"));
    ASSERT_NE(WTavikToolBar::GetFlyoutBar(), nullptr);
    user.MoveTo(ToolOf(CMD_COPY));
    // CMD_COPY is the second item of "Tools", hence index 1. The key that opened the flyout stays
    // pressed while the pointer is on a tool.
    EXPECT_TRUE(IsPressed(*WTavikToolBar::GetFlyoutBar()->GetItemArray()->GetAt(1)));
    EXPECT_TRUE(IsPressed(Item(CMD_SHAPES, "Keys")));
    user.Release();
    // The flyout may close only after the release has been handled, so the test waits instead of
    // checking at once.
    EXPECT_TRUE(WaitUntil([] { return WTavikToolBar::GetFlyoutBar() == nullptr; }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_COPY));
    EXPECT_FALSE(IsPressed(Item(CMD_SHAPES, "Keys")));

    // Let go outside both, the flyout closes and nothing happens.
    user.Press(ButtonOf(CMD_SHAPES, "Keys")).MoveTo(ToolOf(CMD_CUT)).MoveTo(CentreOf(frame)).Release();
    EXPECT_TRUE(WaitUntil([] { return WTavikToolBar::GetFlyoutBar() == nullptr; }));
    // The list still holds the one command from the first sweep, so the second added none.
    EXPECT_THAT(frame->commands, ElementsAre(CMD_COPY));
}
