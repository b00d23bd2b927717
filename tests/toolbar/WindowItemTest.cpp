// The base of the items that own a control.

#include "host/EditItem.h"
#include "host/HostTest.h"

#include <tvkctl/environment/Environment.h>

namespace
{
constexpr UINT CMD_FIELD = CMD_FIRST_FREE;
constexpr int IMAGE_WIDTH = 16;

/// A field between a text and an image.
class CaptionedField : public EditItem
{
public:
    static WTavikToolBarItem* ConstructItem() { return new CaptionedField; }

    CaptionedField()
    {
        // The base gets the addresses of members, so text and image live exactly as long as the
        // item.
        SetLabelText(LABEL_LEFT, &m_strCaption);
        SetLabelImage(LABEL_RIGHT, &m_rcImage);
    }

    void GetCustomizeText(CString& strText) override { strText = strCustomizeText; }

    CString strCustomizeText;

private:
    CString m_strCaption = "Zoom:";
    CRect m_rcImage{0, 0, IMAGE_WIDTH, 16};
};

class WindowItem : public HostTest
{
protected:
    void SetUp() override
    {
        itemTable.push_back({CMD_FIELD, 0, &CaptionedField::ConstructItem});
        bars = {{"Zoom", BAR_FIRST_FREE, {CMD_NEW, CMD_FIELD, CMD_OPEN}}};
        Launch();
    }

    // The cast to a reference throws if the command belongs to another kind of item, so a wrong
    // setup fails at once.
    static CaptionedField& Field() { return dynamic_cast<CaptionedField&>(Item(CMD_FIELD)); }
    static CRect Control() { return WindowRect(Field().GetWindowPointer()); }

    // Works out the room beside the control, leaving 2 pixels between them. With an item from 100
    // to 220 and a control from 140 to 200, the left caption spans 100 to 138 and the right one
    // 202 to 220.
    static CRect Caption(LABEL_POS side)
    {
        const CRect item = RectOf(CMD_FIELD);
        return side == LABEL_LEFT ? CRect(item.left, item.top, Control().left - 2, item.bottom)
                                  : CRect(Control().right + 2, item.top, item.right, item.bottom);
    }
};
} // namespace

TEST_F(WindowItem, CaptionsGetRoomAndAreDrawnAsEnabledAsTheControl)
{
    EXPECT_EQ(RectOf(CMD_FIELD).left, RectOf(CMD_NEW).right);
    EXPECT_EQ(RectOf(CMD_FIELD).right, RectOf(CMD_OPEN).left);
    EXPECT_EQ(Caption(LABEL_RIGHT).Width(), IMAGE_WIDTH);

    const Picture text = Picture::OfScreen(Caption(LABEL_LEFT));
    const Picture image = Picture::OfScreen(Caption(LABEL_RIGHT));
    // An area that differs nowhere from the button face has empty bounds, which would mean that no
    // caption was drawn.
    for (const Picture& caption : {text, image})
        EXPECT_FALSE(CRect(caption.BoundsOfAllBut(GetSysColor(COLOR_BTNFACE))).IsRectEmpty());

    frame->disabled = {CMD_FIELD};
    // No update is forced here; the test relies on the mouse input to bring the new state to the
    // control and its captions.
    user.MoveTo(CentreOf(frame));
    EXPECT_FALSE(Field().GetWindowPointer()->IsWindowEnabled());
    EXPECT_FALSE(Picture::OfScreen(Caption(LABEL_LEFT)) == text);
    EXPECT_FALSE(Picture::OfScreen(Caption(LABEL_RIGHT)) == image);
}

TEST_F(WindowItem, ItsLengthCountsTheCaptionsOnlyWhereTheyAreShown)
{
    // This is the room for both captions and their gaps, measured before the length changes
    // because it must stay the same.
    const int nCaptions = RectOf(CMD_FIELD).Width() - Control().Width();
    // On a horizontal bar the length covers the whole item, so the control gets 200 less the
    // captions.
    Field().SetItemLength(200);
    EXPECT_EQ(RectOf(CMD_FIELD).Width(), 200);
    EXPECT_EQ(Control().Size(), CSize(200 - nCaptions, EditItem::FIELD_SIZE.cy));

    // At the left side the bar runs vertically and shows no captions. The item is then the control
    // alone, and the length sets its height.
    WTavikToolBar::DockToolBar("Zoom", DOCKPOS_LEFT, 0, 0);
    Settle();
    Field().SetItemLength(50);
    EXPECT_EQ(RectOf(CMD_FIELD), Control());
    EXPECT_EQ(Control().Height(), 50);
}

TEST_F(WindowItem, ACaptionIsAHandleForDraggingTheBar)
{
    // The control itself would use the press for its own work, so the drag has to start on the
    // caption beside it.
    user.Drag(Caption(LABEL_LEFT).CenterPoint(), CentreOf(frame));
    EXPECT_TRUE(Bar("Zoom").IsFloating());
}

TEST_F(WindowItem, TheCustomizeTextLosesItsMnemonic)
{
    // With the Far East setting the bracketed mnemonic goes as a whole, otherwise just its
    // ampersand. A double ampersand stands for one real one, and a single one at the end
    // disappears. The lone bracket in "A(" checks that the search for a mnemonic copes with a text
    // that ends too early.
    const struct
    {
        bool bFarEast;
        const char* pszText;
        const char* pszShown;
    } cases[] = {{true, "Open(&O)...", "Open..."},
                 {false, "Open(&O)...", "Open(O)..."},
                 {false, "R&&D&", "R&D"},
                 {true, "A(", "A("}};
    for (const auto& [bFarEast, pszText, pszShown] : cases)
    {
        OverrideEnvironmentTest(WEnvironmentTest::FarEast, bFarEast);
        Field().strCustomizeText = pszText;
        Field().ShowCustomizeText();
        EXPECT_EQ(TextOf(Field().GetWindowPointer()), pszShown);
    }
}
