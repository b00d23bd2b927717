// Painting a button's image, moving it in its work area, undoing, and what the button keeps.

#include "ButtonEditorTest.h"

#include <tvkui/core/TBBitmapManager.h>

namespace
{

class Painting : public ButtonEditorTest
{
};

TEST_F(Painting, APaintedButtonKeepsItsPixelsAfterOkAndARestart)
{
    Launch();
    OpenEditor(CMD_OPEN);
    EXPECT_EQ(page->GetCurrentIndex(), 0) << "black to begin with";
    PickColour(RED);
    user.Click(PixelOf(0, 0));
    user.Press(PixelOf(2, 5));
    for (int x = 3; x <= 9; ++x)
        user.MoveTo(PixelOf(x, 5));
    user.Release();
    PickColour(USER_COLOR_SHADOW);
    user.Click(PixelOf(15, 15));
    EXPECT_TRUE(page->m_bModified);
    Close("OK");

    for (int nRun = 0; nRun < 2; ++nRun)
    {
        const UserImage* pImage = ImageOf(CMD_OPEN);
        ASSERT_TRUE(pImage) << "run " << nRun;
        EXPECT_EQ(PixelIn(*pImage, 0, 0), RED);
        for (int x = 2; x <= 9; ++x)
            EXPECT_EQ(PixelIn(*pImage, x, 5), RED) << x;
        EXPECT_EQ(PixelIn(*pImage, 15, 15), USER_COLOR_SHADOW);
        EXPECT_EQ(ScreenPixel(RectOf(CMD_OPEN, "Standard").TopLeft() + CSize(4 + 5, 3 + 5)), RGB(255, 0, 0));
        Restart();
    }
}

TEST_F(Painting, CancelAndAnUnchangedImageLeaveTheButtonWithoutAnImageOfItsOwn)
{
    Launch();
    OpenEditor(CMD_SAVE);
    PickColour(RED);
    user.Click(PixelOf(3, 3));
    Close("Cancel");
    EXPECT_FALSE(ImageOf(CMD_SAVE));

    OpenEditor(CMD_SAVE);
    UserImage standard{};
    int nIndex = 0;
    int nColumn = 0;
    static_cast<WTavikToolBarButton&>(Item(CMD_SAVE, "Standard")).GetBitmapIndex(nIndex, nColumn);
    WTavikToolBar::GetBitmapManager(frame)->GetButtonDIBData(standard.data(), USER_IMAGE_BYTES, nIndex, nColumn);
    ASSERT_TRUE(std::ranges::equal(page->GetImage(), standard)) << "the editor starts from the button's face";
    PickColour(RED);
    user.Click(PixelOf(3, 3));
    Choose("Undo");
    EXPECT_FALSE(page->m_bModified) << "every change is undone";
    DragThumb(IDC_BUTTON_HSCROLL, 8, true);
    EXPECT_EQ(page->GetView(), CPoint(16, 16));
    EXPECT_FALSE(page->m_bModified) << "a drag of the thumb there and back changes nothing";
    EXPECT_TRUE(std::ranges::equal(page->GetImage(), standard));
    Close("OK");
    EXPECT_FALSE(ImageOf(CMD_SAVE));
}

TEST_F(Painting, UndoTakesBackWholeStrokesAndRedoBringsThemAgain)
{
    Launch();
    OpenEditor(CMD_NEW);
    PickColour(RED);
    user.Drag(PixelOf(0, 0), PixelOf(4, 0));
    PickColour(BLUE);
    user.Drag(PixelOf(0, 1), PixelOf(4, 1));
    user.Click(PixelOf(0, 1)); // the same colour again: a step of its own, that changes nothing
    Choose("Undo");
    EXPECT_EQ(Pixel(0, 1), BLUE);
    Choose("Undo");
    EXPECT_NE(Pixel(4, 1), BLUE);
    EXPECT_EQ(Pixel(4, 0), RED) << "the first stroke stays";
    Choose("Undo");
    EXPECT_NE(Pixel(0, 0), RED);
    EXPECT_FALSE(page->m_bModified);

    Choose("Redo");
    EXPECT_EQ(Pixel(4, 0), RED);
    EXPECT_NE(Pixel(0, 1), BLUE);
    EXPECT_TRUE(page->m_bModified);

    // Undo with nothing to undo is grayed.
    Choose("Undo");
    user.RightClick(PixelOf(8, 8));
    EXPECT_EQ(GetMenuState(OpenMenu(), ID_BUTTON_EDITOR_UNDO, MF_BYCOMMAND) & MF_GRAYED, UINT{MF_GRAYED});
    EXPECT_EQ(GetMenuState(OpenMenu(), ID_BUTTON_EDITOR_REDO, MF_BYCOMMAND) & MF_GRAYED, 0u);
    user.Key(VK_ESCAPE);
}

TEST_F(Painting, MovingThePictureKeepsWhatLeavesTheButtonAndUndoesByTheStep)
{
    Launch();
    OpenEditor(CMD_NEW);
    PickColour(RED);
    user.Click(PixelOf(0, 0));
    user.Click(PixelOf(15, 15));
    const std::vector<BYTE> painted(page->GetImage().begin(), page->GetImage().end());

    ClickArrow(IDC_BUTTON_HSCROLL, true);
    EXPECT_EQ(page->GetView(), CPoint(17, 16));
    EXPECT_EQ(Pixel(14, 15), RED) << "the picture moves left within the button";
    for (int i = 0; i < 3; ++i)
        ClickArrow(IDC_BUTTON_VSCROLL, false);
    EXPECT_EQ(page->GetView(), CPoint(17, 13));
    EXPECT_NE(Pixel(14, 15), RED) << "out of the frame";
    ClickArrow(IDC_BUTTON_HSCROLL, false);
    for (int i = 0; i < 3; ++i)
        ClickArrow(IDC_BUTTON_VSCROLL, true);
    EXPECT_TRUE(std::ranges::equal(page->GetImage(), painted)) << "the work area kept the pixels";

    // A drag of the thumb is one step.
    const int nSteps = page->GetTransactions().GetCount();
    DragThumb(IDC_BUTTON_HSCROLL, 8);
    EXPECT_GT(page->GetView().x, 16);
    EXPECT_EQ(page->GetTransactions().GetCount(), nSteps + 1);
    Choose("Undo");
    EXPECT_EQ(page->GetView(), CPoint(16, 16));
    EXPECT_TRUE(std::ranges::equal(page->GetImage(), painted));
}

TEST_F(Painting, AChangeUndoneIsForgottenWhenTheUserPaintsAgain)
{
    Launch();
    OpenEditor(CMD_NEW);
    PickColour(RED);
    user.Click(PixelOf(5, 5));
    ClickArrow(IDC_BUTTON_HSCROLL, true);
    PickColour(BLUE);
    user.Click(PixelOf(8, 8));
    ClickArrow(IDC_BUTTON_VSCROLL, true);

    Choose("Undo"); // the second move
    Choose("Undo"); // the second painting
    Choose("Undo"); // the first move
    EXPECT_EQ(page->GetView(), CPoint(16, 16));
    Choose("Redo");
    EXPECT_EQ(page->GetView(), CPoint(17, 16));
    EXPECT_EQ(Pixel(4, 5), RED);
    EXPECT_NE(Pixel(8, 8), BLUE) << "the second painting stays undone";
}

TEST_F(Painting, ResetGivesBackTheStandardFaceAndText)
{
    Launch();
    Item(CMD_SAVE, "Standard").SetItemText("Keep");
    OpenEditor(CMD_SAVE);
    EXPECT_EQ(TextOf(ControlOf(sheet, IDC_BUTTON_TEXT)), "Keep");
    PickColour(RED);
    user.Click(PixelOf(1, 1));
    boxes.Expect(IDYES);
    user.Click(CentreOf(ControlOf(sheet, IDC_BUTTON_RESET)));
    EXPECT_EQ(boxes.Shown().back().caption, "Reset Button");
    EXPECT_EQ(TextOf(ControlOf(sheet, IDC_BUTTON_TEXT)), "Save");
    EXPECT_NE(Pixel(1, 1), RED);
    Close("OK");
    EXPECT_FALSE(ImageOf(CMD_SAVE));
    EXPECT_EQ(static_cast<WTavikToolBarButton&>(Item(CMD_SAVE, "Standard")).GetButtonText(), "Save");
}

TEST_F(Painting, TheTextAndTheChoiceOfFaceReachTheButton)
{
    Launch();
    OpenEditor(CMD_OPEN);
    EXPECT_EQ(::IsDlgButtonChecked(*page, IDC_BUTTON_IMAGE_MODE), BST_CHECKED);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(*page, IDC_BUTTON_IMAGE_MODE));
    user.Click(CentreOf(ControlOf(sheet, IDC_BUTTON_TEXT)));
    user.Key(VK_HOME).Keys({VK_SHIFT, VK_END}).Type("Fetch");
    EXPECT_EQ(::IsDlgButtonChecked(*page, IDC_BUTTON_TEXT_MODE), BST_CHECKED) << "typing chooses the text";
    Close("OK");
    auto& button = static_cast<WTavikToolBarButton&>(Item(CMD_OPEN, "Standard"));
    EXPECT_EQ(button.GetButtonText(), "Fetch");
    EXPECT_TRUE(button.IsButtonTextShown());

    // On a bar that shows both there is no choice, and the button's stays as it was.
    WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_TEXT_BESIDE);
    Settle();
    button.SetItemTextMode(FALSE);
    OpenEditor(CMD_OPEN);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(*page, IDC_BUTTON_TEXT_MODE)));
    EXPECT_EQ(TextOf(::GetDlgItem(*page, IDC_BUTTON_TEXT_LABEL)), "&Text:");
    PickColour(RED);
    user.Click(PixelOf(0, 0));
    Close("OK");
    EXPECT_TRUE(button.GetCustomImage());
    EXPECT_GT(RectOf(CMD_OPEN, "Standard").Width(), 24) << "still image and text";
}

} // namespace
