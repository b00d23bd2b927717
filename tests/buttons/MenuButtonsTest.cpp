// Split buttons, menu buttons, sliding from one menu to the next, and the imaged menu button.

#include "ButtonsTest.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/toolbar/ResourceIds.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class MenuButtons : public ButtonsTest
{
protected:
    // "#32768" is the window class that Windows gives to menus. With no menu on the screen the
    // list is empty and the result is null.
    static HWND OpenMenuWindow()
    {
        const std::vector<HWND> popups = WindowsOfClass("#32768");
        return popups.empty() ? nullptr : popups.front();
    }
    // While its menu is down a menu button is drawn checked, so these tests read the check state
    // to see which button has the open menu.
    static bool IsChecked(UINT nID) { return ItemAs<WTavikToolBarButton>(nID).GetCheckState() == ITEM_CHECKED; }
};
} // namespace

TEST_F(MenuButtons, TheFaceOfASplitButtonPostsItsCommandAndItsArrowOnlyDropsDown)
{
    LaunchWith({CMD_SPLIT, CMD_NEW});
    // The arrow part comes on top of the width of a plain button.
    EXPECT_GT(RectOf(CMD_SPLIT).Width(), RectOf(CMD_NEW).Width());

    user.Click(FaceOf(CMD_SPLIT));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_SPLIT));
    EXPECT_EQ(SplitButton::drops, 0);

    user.Click(ArrowOf(CMD_SPLIT));
    // The list still holds just the command of the first click, so the arrow added none.
    EXPECT_THAT(frame->commands, ElementsAre(CMD_SPLIT));
    EXPECT_EQ(SplitButton::drops, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuButtons, AMenuButtonSendsTheChosenEntryAndAClickOnItClosesItsMenu)
{
    LaunchWith({CMD_MENU});
    user.Click(ButtonOf(CMD_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Red", "Blue"));
    // On a horizontal bar the menu's top left corner meets the button's bottom left corner.
    EXPECT_EQ(WindowRect(OpenMenuWindow()).TopLeft(), CPoint(RectOf(CMD_MENU).left, RectOf(CMD_MENU).bottom));
    EXPECT_TRUE(IsChecked(CMD_MENU));

    user.Click(MenuEntry("Blue"));
    // The command may arrive only after the click has returned, so the test waits for it before it
    // compares the list.
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_ENTRY_BLUE));
    EXPECT_FALSE(IsChecked(CMD_MENU));

    // The menu closed a moment ago, and without this pause the next press would open nothing.
    WaitOutTheClosingPress();
    user.Click(ButtonOf(CMD_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    user.Click(ButtonOf(CMD_MENU));
    EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
    // The menu is already gone here. The second look after settling would find one that the same
    // click had opened again.
    Settle();
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(IsChecked(CMD_MENU));
    // The press that closed the menu opened nothing: the arrow is not left drawn pressed.
    EXPECT_FALSE(ItemAs<WTavikToolBarMenuButton>(CMD_MENU).IsDroppedDown());
}

TEST_F(MenuButtons, OnASideBarTheMenuOpensAtTheButtonsRightEdge)
{
    LaunchWith({CMD_MENU, CMD_EMPTY_MENU}, BARSTATE_VISIBLE | BARSTATE_LEFT);
    user.Click(ButtonOf(CMD_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    // Below the button the menu would lie along the bar, so here its left edge has to start where
    // the button ends.
    EXPECT_EQ(WindowRect(OpenMenuWindow()).left, RectOf(CMD_MENU).right);
    user.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));

    // A button whose class has no menu shows nothing, and is not left checked.
    user.Click(ButtonOf(CMD_EMPTY_MENU));
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(IsChecked(CMD_EMPTY_MENU));
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(MenuButtons, RestingOnTheNextMenuButtonOpensItsMenuInsteadOfTheFirst)
{
    LaunchWith({CMD_HOVER_A, CMD_NEW, CMD_HOVER_B});
    user.Click(ButtonOf(CMD_HOVER_A));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));

    // The extra pixel gives the button a mouse move within itself after the one that arrives on
    // it.
    user.MoveTo(ButtonOf(CMD_HOVER_B)).MoveBy(1, 0);
    ASSERT_TRUE(WaitUntil([] { return IsChecked(CMD_HOVER_B); }));
    EXPECT_FALSE(IsChecked(CMD_HOVER_A));
    // The button may be checked before its menu is on the screen, so the menu is awaited
    // separately before its position is read.
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    // The left edge tells whose menu this is, which the entries alone need not do.
    EXPECT_EQ(WindowRect(OpenMenuWindow()).left, RectOf(CMD_HOVER_B).left);

    user.Click(MenuEntry("Red"));
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_ENTRY_RED));
    EXPECT_FALSE(IsChecked(CMD_HOVER_B));

    // A plain button between them does not take over.
    WaitOutTheClosingPress();
    user.Click(ButtonOf(CMD_HOVER_B));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    user.MoveTo(ButtonOf(CMD_NEW)).MoveBy(1, 0);
    // Waits as long as a change of menus might need, since the test expects that nothing happens.
    Settle();
    EXPECT_TRUE(IsChecked(CMD_HOVER_B));
    user.Key(VK_ESCAPE);
}

TEST_F(MenuButtons, AnImagedMenuButtonDrawsItsEntriesAndItsFaceShowsTheSelectedOne)
{
    LaunchWith({CMD_IMAGED});
    auto& button = ItemAs<WTBImagedMenuButton>(CMD_IMAGED);
    // The face as it is with the first entry selected, to compare with the face after the
    // selection has moved to index 1.
    const Picture red = Picture::OfScreen(RectOf(CMD_IMAGED));
    button.SetSelectedItem(1);
    Settle();
    EXPECT_NE(Picture::OfScreen(RectOf(CMD_IMAGED)), red);

    user.Click(ArrowOf(CMD_IMAGED));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    const HMENU hMenu = OpenMenu();
    ASSERT_EQ(GetMenuItemCount(hMenu), 2);
    CRect first, second;
    // For a popup menu the window may be null, and the rectangles are then in screen coordinates,
    // ready for the mouse and for pictures.
    ASSERT_TRUE(GetMenuItemRect(nullptr, hMenu, 0, &first) && GetMenuItemRect(nullptr, hMenu, 1, &second));
    // The image takes 16 pixels and 4 more come beside it, so 20 is the least width even before
    // any text is counted.
    EXPECT_GE(first.Width(), 16 + 4);
    EXPECT_GE(first.Height(), 16);

    // Only the entry with an image leaves the image's column in the face colour; both fill their text part.
    user.MoveTo(CentreOf(second));
    // The highlight is drawn some time after the mouse arrives, so the pictures below must wait
    // for it.
    ASSERT_TRUE(WaitUntil([&] { return Picture::OfScreen(second).Count(GetSysColor(COLOR_HIGHLIGHT)) > 0; }));
    const CRect imageColumn(first.left, first.top, first.left + 16, first.bottom);
    // The mouse is on the second entry, so the first is not highlighted. Any pixel in its column
    // that differs from the face colour belongs to the image, and an empty rectangle would mean
    // that none was drawn.
    const RECT image = Picture::OfScreen(imageColumn).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
    EXPECT_FALSE(IsRectEmpty(&image));
    const CRect blueImageColumn(second.left, second.top, second.left + 16, second.bottom);
    // Blue has no image to keep clear of, so its highlight begins at the left edge.
    EXPECT_GT(Picture::OfScreen(blueImageColumn).Count(GetSysColor(COLOR_HIGHLIGHT)), 0);

    user.Click(CentreOf(first));
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_ENTRY_RED));
    // Red is index 0, yet the index 1 set above stays: a choice in the menu sends the command and
    // leaves the selection alone.
    EXPECT_EQ(button.GetSelectedItem(), 1) << "the host chooses the selection";
}

TEST_F(MenuButtons, ACommandMenuButtonSendsItsSelectionAndItsMenuChangesIt)
{
    LaunchWith({CMD_NEW, CMD_COMMAND_MENU});
    auto& paint = ItemAs<PaintButton>(CMD_COMMAND_MENU);
    int cxHorz = 0, cyHorz = 0, cxVert = 0, cyVert = 0;
    paint.GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    // These are the measures without the arrow, which is why the width on the bar below is 24 plus
    // the width of the drop-down part.
    EXPECT_EQ(CSize(cxHorz, cyHorz), CSize(24, 22));
    const CRect before = RectOf(CMD_COMMAND_MENU);
    EXPECT_EQ(before.Width(), 24 + static_cast<int>(paint.DDBGetDropDownBtnWidth()));
    // Sent twice because a handler that added the arrow's width to the present width would make
    // the button wider with each message.
    paint.OnTBBroadcastMessage(WM_SETTINGCHANGE, 0, 0);
    paint.OnTBBroadcastMessage(WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(WindowRect(paint).Width(), before.Width());

    user.Click(FaceOf(CMD_COMMAND_MENU));
    EXPECT_TRUE(WaitUntil([&] { return !frame->commands.empty(); }));
    EXPECT_THAT(frame->commands, ElementsAre(CMD_ENTRY_RED));

    user.Click(ArrowOf(CMD_COMMAND_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    CRect blue;
    ASSERT_TRUE(GetMenuItemRect(nullptr, OpenMenu(), 1, &blue));
    user.Click(CentreOf(blue));
    // The choice in the menu sends its command by itself, without another click on the face.
    EXPECT_TRUE(WaitUntil([&] { return frame->commands.size() == 2; }));
    EXPECT_EQ(paint.GetCurSel(), 1);
    EXPECT_EQ(paint.oks, 1);

    user.Click(FaceOf(CMD_COMMAND_MENU));
    EXPECT_TRUE(WaitUntil([&] { return frame->commands.size() == 3; }));
    // The last Blue comes from the face, which now sends the entry chosen in the menu and no
    // longer Red.
    EXPECT_THAT(frame->commands, ElementsAre(CMD_ENTRY_RED, CMD_ENTRY_BLUE, CMD_ENTRY_BLUE));
}

TEST_F(MenuButtons, AnEntryWithItsImageAboveItsTextHasRoomForBoth)
{
    LaunchWith({CMD_IMAGE_MENU});
    user.Click(ArrowOf(CMD_IMAGE_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    CRect entry;
    ASSERT_TRUE(GetMenuItemRect(nullptr, OpenMenu(), 0, &entry));
    auto& button = ItemAs<ImagePaintButton>(CMD_IMAGE_MENU);
    CClientDC dc(&button);
    // The text must be measured in the button's own font, or its height would not be the one to
    // compare with.
    const SelectedObject font(dc, reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT)));
    // Image, gap and text are stacked, so their heights add up: a text 13 pixels high needs an
    // entry of at least 33.
    EXPECT_GE(entry.Height(), 16 + 4 + dc.GetTextExtent("Red").cy);
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
}

TEST_F(MenuButtons, InCustomiseModeACommandImageMenuButtonsFaceIsChosenFromTheMenuOfFaces)
{
    LaunchWith({CMD_IMAGE_MENU});
    auto& button = ItemAs<ImagePaintButton>(CMD_IMAGE_MENU);
    // The mode is set for the toolbars as a whole and not for one button, so the test turns it off
    // again at its end.
    WTavikToolBar::SetCustomizeMode(TRUE);
    Settle();

    // Only these two bits are compared, so other bits of the style may have any value.
    constexpr DWORD kFace = CMBS_IMAGE_ON_BUTTON | CMBS_TEXT_ON_BUTTON;
    struct Choice
    {
        std::vector<UINT> checked; ///< In the menu, on this bar of images, before the choice.
        UINT nChosen;
        DWORD dwFace; ///< After it.
    };
    // The rows build on each other: the entries checked in one row follow from the face chosen in
    // the row before. Image only leaves the default face checked, and text only leaves its own
    // entry checked. The order must therefore stay as it is.
    const Choice choices[] = {
        {{ID_TAVIK_BUTTON_DEFAULT_FACE, ID_TAVIK_BUTTON_TEXT_ONLY}, ID_TAVIK_BUTTON_IMAGE_ONLY, CMBS_IMAGE_ON_BUTTON},
        {{ID_TAVIK_BUTTON_DEFAULT_FACE}, ID_TAVIK_BUTTON_TEXT_ONLY, CMBS_TEXT_ON_BUTTON},
        {{ID_TAVIK_BUTTON_TEXT_ONLY}, ID_TAVIK_BUTTON_DEFAULT_FACE, CMBS_IMAGE_ON_BUTTON},
    };
    for (const Choice& choice : choices)
    {
        SCOPED_TRACE(choice.nChosen);
        user.RightClick(CentreOf(button));
        ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
        const HMENU hMenu = OpenMenu();
        std::vector<UINT> checked;
        // If the entry is not in the menu this stays -1, and the request for its rectangle fails
        // and ends the test.
        int nChosen = -1;
        for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
        {
            const UINT nID = GetMenuItemID(hMenu, i);
            if (GetMenuState(hMenu, i, MF_BYPOSITION) & MF_CHECKED)
                checked.push_back(nID);
            // Keeps the position and not the ID, because GetMenuItemRect counts entries by
            // position.
            nChosen = nID == choice.nChosen ? i : nChosen;
        }
        // The order of the entries in the menu does not matter here, only which of them are
        // checked.
        EXPECT_THAT(checked, testing::UnorderedElementsAreArray(choice.checked));
        EXPECT_TRUE(GetMenuState(hMenu, ID_TAVIK_BUTTON_APPEARANCE, MF_BYCOMMAND) & MF_GRAYED);
        CRect entry;
        ASSERT_TRUE(GetMenuItemRect(nullptr, hMenu, nChosen, &entry));
        user.Click(CentreOf(entry));
        ASSERT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
        EXPECT_EQ(button.GetCMBStyle() & kFace, choice.dwFace);
    }
    WTavikToolBar::SetCustomizeMode(FALSE);
}

TEST_F(MenuButtons, NoTipStandsOverTheMenuOfAButtonPressedAsSoonAsItIsReached)
{
    LaunchWith({CMD_NEW, CMD_MENU});
    // The stop on CMD_NEW makes the mouse enter CMD_MENU from another button, and the click
    // follows at once, before a tip has had time to show.
    user.MoveTo(ButtonOf(CMD_NEW)).MoveTo(ButtonOf(CMD_MENU)).Click(ButtonOf(CMD_MENU));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    // Tooltip windows exist while they are hidden, so finding one is not enough and its visibility
    // counts. The wait below asks this again and again for three double-click times, 1500 ms where
    // that time is 500 ms.
    const auto tipShown = [] {
        const std::vector<HWND> tips = WindowsOfClass(TOOLTIPS_CLASS);
        return std::ranges::any_of(tips, [](HWND hTip) { return IsWindowVisible(hTip) != FALSE; });
    };
    // Longer than the tip's delay.
    EXPECT_FALSE(WaitUntil(tipShown, std::chrono::milliseconds(3 * GetDoubleClickTime())));
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
}
