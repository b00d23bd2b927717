// What a button shows, and how the user changes it.

#include "LayoutBytes.h"

#include <tvkfwk/gdi/DC.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr BYTE TWO_RED_PIXELS = 0x33;

class ButtonFace : public LayoutTest
{
protected:
    // Sets the style for all bars and waits for the new layout, so rectangles read before this
    // call are out of date.
    static void SetLook(UINT nTextMode, UINT nSize = BARSTYLE_SMALL_BUTTONS)
    {
        WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | nSize | nTextMode);
        Settle();
    }

    /// An image that can be told from the text by its colour.
    static void PaintRed(UINT nID)
    {
        UserImage image;
        image.fill(TWO_RED_PIXELS);
        Button(nID).SetCustomImage(&image);
    }

    static Picture FaceOf(UINT nID) { return Picture::OfScreen(RectOf(nID)); }
    // Counts the pixels that are neither background nor red, which leaves the text. A 24 by 22
    // face has 528 pixels; with a 256 pixel image and 272 of background the ink is 0.
    static int Ink(UINT nID)
    {
        const Picture face = FaceOf(nID);
        return RectOf(nID).Width() * RectOf(nID).Height() - face.Count(GetSysColor(COLOR_BTNFACE)) - face.Count(RED);
    }

    // Works in customise mode, which both callers switch on first.
    void ChooseFace(UINT nID, const char* pszEntry)
    {
        user.RightClick(ButtonOf(nID));
        user.Click(MenuEntry(pszEntry));
    }
};
} // namespace

TEST_F(ButtonFace, ImageAndTextAreBothWholeInEveryFaceSizeAndDirection)
{
    bars = {{"Format", BAR_FORMAT, {CMD_UNDERLINE}}};
    Launch();
    PaintRed(CMD_UNDERLINE);
    for (const DockPosition side : {DOCKPOS_TOP, DOCKPOS_LEFT, DOCKPOS_RIGHT})
    {
        WTavikToolBar::DockToolBar("Format", side, 0, 0);
        SetLook(BARSTYLE_TEXT_ONLY);
        // The text alone is the yardstick for the faces below. It is measured anew for each side,
        // because turned text may cover a different number of pixels.
        const int nWholeText = Ink(CMD_UNDERLINE);
        const CRect text = FaceOf(CMD_UNDERLINE).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
        // On the left and right the text runs down the button and is taller than wide.
        EXPECT_EQ(text.Height() > text.Width(), side != DOCKPOS_TOP) << "side " << side;

        for (const UINT nSize : {BARSTYLE_SMALL_BUTTONS, BARSTYLE_LARGE_BUTTONS, BARSTYLE_HUGE_BUTTONS})
        {
            for (const UINT nMode :
                 {BARSTYLE_IMAGE_ONLY, BARSTYLE_TEXT_ONLY, BARSTYLE_TEXT_BESIDE, BARSTYLE_TEXT_BELOW})
            {
                SCOPED_TRACE(testing::Message() << "side " << side << std::hex << ", style " << (nSize | nMode));
                SetLook(nMode, nSize);
                const int nWholeImage = nSize == BARSTYLE_HUGE_BUTTONS ? 32 * 32 : 16 * 16;
                // The red count falls short if the image is clipped or text is drawn over it: 1024
                // pixels are due for huge buttons and 256 for the other sizes.
                EXPECT_EQ(FaceOf(CMD_UNDERLINE).Count(RED), nMode == BARSTYLE_TEXT_ONLY ? 0 : nWholeImage);
                EXPECT_EQ(Ink(CMD_UNDERLINE), nMode == BARSTYLE_IMAGE_ONLY ? 0 : nWholeText);
            }
        }
    }
}

TEST_F(ButtonFace, TheStateWordFollowsTheButton)
{
    Launch();
    const auto state = [](UINT nID) {
        UINT nState = 0, nLook = 0;
        // The call fills in two values; the look is not needed here.
        Button(nID).GetButtonAppearenceStyle(nState, nLook);
        return nState;
    };
    frame->checked = {CMD_BOLD};
    frame->disabled = {CMD_ITALIC};
    // Keeps the mouse off the buttons, since a button under it has another state word.
    user.MoveTo(CentreOf(frame));
    EXPECT_EQ(state(CMD_NEW), 0x3C1u);
    // Against the plain 0x3C1, a checked button adds 0x4, a disabled one 0x2 and an indeterminate
    // one 0x10.
    EXPECT_EQ(state(CMD_BOLD), 0x3C5u);
    EXPECT_EQ(state(CMD_ITALIC), 0x3C3u);
    Item(CMD_NEW).CheckItem(ITEM_INDETERMINATE);
    EXPECT_EQ(state(CMD_NEW), 0x3D1u);

    user.MoveTo(ButtonOf(CMD_BOLD));
    EXPECT_EQ(state(CMD_BOLD), 0x349u) << "a checked button under the mouse looks pressed";

    user.Press(ButtonOf(CMD_OPEN));
    EXPECT_TRUE(state(CMD_OPEN) & FACE_PRESSED);
    // With the mouse button still held, leaving lets the toolbar button up and coming back presses
    // it again; the one release sends the one command.
    user.MoveTo(ButtonOf(CMD_CUT));
    EXPECT_FALSE(state(CMD_OPEN) & FACE_PRESSED);
    user.MoveTo(ButtonOf(CMD_OPEN)).Release();
    EXPECT_FALSE(state(CMD_OPEN) & FACE_PRESSED);
    EXPECT_THAT(frame->commands, ElementsAre(CMD_OPEN));
}

TEST_F(ButtonFace, AnInterruptedPressLetsTheButtonUpWithoutAClick)
{
    Launch();
    const auto isDown = [] {
        UINT nState = 0, nLook = 0;
        Button(CMD_OPEN).GetButtonAppearenceStyle(nState, nLook);
        return (nState & FACE_PRESSED) != 0;
    };
    const std::function<void()> interruptions[] = {
        [] { ReleaseCapture(); },
        [] { Bar("Standard").SendMessage(WM_CANCELMODE); },
        [] { Item(CMD_OPEN).EnableItem(FALSE); },
    };
    // Each interruption hits a button that is held down. The release afterwards comes too late and
    // must not count as a click, which the empty command list at the end confirms.
    for (const auto& interrupt : interruptions)
    {
        user.Press(ButtonOf(CMD_OPEN));
        interrupt();
        EXPECT_FALSE(isDown());
        EXPECT_EQ(GetCapture(), nullptr);
        user.Release();
    }

    Bar("Standard").SetFocusItem(&Item(CMD_OPEN));
    user.Hold(VK_SPACE);
    // Without this check the test would also pass if the space bar had never pressed the button.
    ASSERT_TRUE(isDown());
    // Moving on with the arrow key drops the press, so letting go of the space bar clicks neither
    // button.
    user.Key(VK_RIGHT).LetGo(VK_SPACE);
    EXPECT_FALSE(isDown());
    EXPECT_THAT(frame->commands, IsEmpty());
}

TEST_F(ButtonFace, TheTextIsTheButtonsOwnThenTheCommandsThenBrackets)
{
    itemTable.push_back({CMD_FIRST_FREE, 0, &WTavikToolBarButton::ConstructItem});
    bars[1].items.push_back(CMD_FIRST_FREE);
    Launch();
    SetLook(BARSTYLE_TEXT_ONLY);
    EXPECT_EQ(Button(CMD_FIRST_FREE).GetButtonText(), "[]");
    EXPECT_EQ(Button(CMD_BOLD).GetButtonText(), "Bold");

    const int nWidth = RectOf(CMD_BOLD).Width();
    Item(CMD_BOLD).SetItemText("");
    Restart();
    EXPECT_EQ(Button(CMD_BOLD).GetButtonText(), "");
    // The button is narrower than with the text "Bold", so the layout after a restart uses the
    // button's own text too.
    EXPECT_LT(RectOf(CMD_BOLD).Width(), nWidth);
}

TEST_F(ButtonFace, TheUserChoosesAFaceFromItsMenuAndKeepsIt)
{
    Launch();
    PaintRed(CMD_OPEN);
    SetLook(BARSTYLE_TEXT_BESIDE);
    WTavikToolBar::SetCustomizeMode(TRUE);
    // The size with image and text, to which Default Style has to return at the end.
    const CSize both = RectOf(CMD_OPEN).Size();

    ChooseFace(CMD_OPEN, "Image Only");
    ChooseFace(CMD_NEW, "Text Only");
    EXPECT_EQ(RectOf(CMD_OPEN).Size(), CSize(24, 22));
    // The next button must close up when the one before it shrinks.
    EXPECT_EQ(RectOf(CMD_SAVE).left, RectOf(CMD_OPEN).right);

    Restart();
    // The 16 by 16 image sits in the middle of the 24 by 22 face: (24 - 16) / 2 = 4 from the left
    // and (22 - 16) / 2 = 3 from the top, with no trace of text.
    EXPECT_EQ(CRect(FaceOf(CMD_OPEN).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE))), CRect(4, 3, 20, 19));
    WTavikToolBar::SetCustomizeMode(TRUE);
    user.RightClick(ButtonOf(CMD_NEW));
    // Compares the whole state, so the entry must be checked and also not greyed.
    EXPECT_EQ(GetMenuState(OpenMenu(), ID_TAVIK_BUTTON_TEXT_ONLY, MF_BYCOMMAND), UINT{MF_CHECKED});
    // Closes this menu before ChooseFace opens the next.
    user.Key(VK_ESCAPE);

    ChooseFace(CMD_OPEN, "Default Style");
    EXPECT_EQ(RectOf(CMD_OPEN).Size(), both);
}
