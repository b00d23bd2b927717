// Combos, edits and sliders on a toolbar, as the user types into them.

#include "Items.h"

#include <tvkui/customize/DialogToolBar.h>

using testing::Contains;
using testing::Not;

namespace
{
/// With a master menu, whose category "Lists" the customisation palette can show.
class ItemsOnThePalette : public Items
{
protected:
    void Register(WCustomizeMgr& manager) override { manager.Initialize(IDR_ITEMS_MENU); }
};
} // namespace

TEST_F(Items, AComboTellsItsItemOfAChoiceOrACancelAndKeepsThatFromTheBar)
{
    ZoomCombo& combo = ItemOf<ZoomCombo>(CMD_ZOOM);
    const CRect field = WindowRect(combo);
    // Six pixels in from the right edge, the point lies on the drop-down arrow.
    const CPoint arrow(field.right - 6, field.CenterPoint().y);

    user.Click(arrow);
    // The keys that follow are meant for the open list, so the test goes on only once it has
    // dropped.
    ASSERT_TRUE(WaitUntil([&] { return combo.GetDroppedState(); }));
    user.Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(TextOf(combo.GetComboEdit()), "50%");
    EXPECT_GE(combo.counts.nOk, 1);
    // The item handles the selection codes itself and the frame must not see them, though
    // CBN_DROPDOWN does get through.
    EXPECT_THAT(Frame().CodesFrom(CMD_ZOOM), Not(Contains(CBN_SELENDOK)));

    user.Click(arrow);
    ASSERT_TRUE(WaitUntil([&] { return combo.GetDroppedState(); }));
    user.Key(VK_ESCAPE);
    EXPECT_GE(combo.counts.nCancel, 1);
    EXPECT_THAT(Frame().CodesFrom(CMD_ZOOM), Not(Contains(CBN_SELENDCANCEL)));
    EXPECT_THAT(Frame().CodesFrom(CMD_ZOOM), Contains(CBN_DROPDOWN));

    // The earlier choice was only checked to have counted at least once, so the count is read
    // afresh. Return after typing must add exactly one.
    const int nOkBefore = combo.counts.nOk;
    TypeOver(combo.GetComboEdit(), "150%");
    user.Key(VK_RETURN);
    EXPECT_EQ(combo.counts.nOk, nOkBefore + 1);
    EXPECT_EQ(TextOf(combo), "150%");
}

TEST_F(Items, AComboDropsAListAsLongAsItsEntriesNeed)
{
    ZoomCombo& combo = ItemOf<ZoomCombo>(CMD_ZOOM);
    user.Click(CPoint(WindowRect(combo).right - 6, WindowRect(combo).CenterPoint().y));
    ASSERT_TRUE(WaitUntil([&] { return combo.GetDroppedState(); }));
    // GetComboBoxInfo fails unless cbSize is set before the call.
    COMBOBOXINFO info{.cbSize = sizeof info};
    ASSERT_TRUE(GetComboBoxInfo(combo.m_hWnd, &info));
    // Integer division drops the list's border, which is lower than an entry. With entries 16 high
    // and a list 50 high, 50 / 16 gives 3.
    const int nEntries = WindowRect(info.hwndList).Height() / combo.GetItemHeight(0);
    EXPECT_EQ(nEntries, 3);
    user.Key(VK_ESCAPE);
    // Once closed, the combo fills just its item's rectangle; the length of the list must not add
    // to its height.
    EXPECT_EQ(WindowRect(combo).Height(), RectOf(CMD_ZOOM).Height());
}

TEST_F(ItemsOnThePalette, AComboOnTheCustomisationPaletteCanAlwaysBeTypedIn)
{
    CWnd holder;
    holder.CreateEx(WS_EX_TOOLWINDOW, nullptr, "Buttons", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(600, 100, 900, 260),
                    frame, 0);
    auto* pPalette = new WTavikDialogToolBar; // Goes with its window.
    ASSERT_TRUE(pPalette->Create(&holder, frame, holder.GetClientRect()));
    ASSERT_TRUE(pPalette->Populate("Lists"));
    WTBIArray* pItems = pPalette->GetItemArray(0);
    ASSERT_TRUE(pItems && pItems->GetSize() == 1);
    // The array holds toolbar items, so the cast crosses to the window class of the same object
    // and gives null if the item is no combo.
    const auto* pCombo = dynamic_cast<CComboBox*>(pItems->GetAt(0));
    ASSERT_NE(pCombo, nullptr);
    // The two lowest style bits tell the kind of combo: 2 is CBS_DROPDOWN, with an edit to type
    // in, and 3 is CBS_DROPDOWNLIST, without one.
    EXPECT_EQ(pCombo->GetStyle() & 0x3, DWORD{CBS_DROPDOWN});
    EXPECT_EQ(ItemOf<HoverCombo>(CMD_HOVER_A).GetStyle() & 0x3, DWORD{CBS_DROPDOWNLIST})
        << "its own bar keeps the host's";
    // The palette is destroyed along with its parent, so pPalette, pItems and pCombo must not be
    // used after this.
    holder.DestroyWindow();
}

TEST_F(Items, AnEditsNotificationsReachItsItemAndReturnTakesItsText)
{
    NameEdit& edit = ItemOf<NameEdit>(CMD_NAME);
    TypeOver(edit, "abc");
    // One change for each letter typed, and none for the text that stood there before.
    EXPECT_EQ(edit.nChanges, 3);
    // EN_CHANGE stays with the item, while EN_SETFOCUS still goes on to the frame.
    EXPECT_THAT(Frame().CodesFrom(CMD_NAME), Not(Contains(EN_CHANGE)));
    EXPECT_THAT(Frame().CodesFrom(CMD_NAME), Contains(EN_SETFOCUS));
    user.Key(VK_RETURN);
    EXPECT_EQ(edit.strTaken, "abc");
    // Return also gives up the focus, so the next round has to enter the edit again.
    EXPECT_NE(::GetFocus(), edit.m_hWnd);

    TypeOver(edit, "abd");
    user.Key(VK_ESCAPE);
    EXPECT_EQ(edit.nCancels, 1);
    // Escape leaves the text of the last Return in place, although "abd" had been typed.
    EXPECT_EQ(edit.strTaken, "abc");
}

TEST_F(Items, ASlidersEditTakesANumberWhenTheUserLeavesIt)
{
    LevelSlider& slider = ItemOf<LevelSlider>(CMD_LEVEL);
    CEdit& edit = *slider.GetSliderEdit();
    EXPECT_EQ(TextOf(edit), "20");

    // The typed text is reduced to a number and then held within the slider's range. "250" becomes
    // 100, "x-5y" loses its letters and gives -5, "-" has no digits and gives 0, and
    // "99999999999", too large for an int, still ends at 100.
    const struct
    {
        const char* pszTyped;
        int nPosition;
    } cases[] = {{"250", 100}, {"x-5y", -5}, {"-", 0}, {"99999999999", 100}};
    for (const auto& [pszTyped, nPosition] : cases)
    {
        // One slider serves all the cases, so its count is compared with the value before each.
        // Leaving the edit must report the position exactly once.
        const int nBefore = slider.nPositions;
        TypeOver(edit, pszTyped);
        user.Key(VK_TAB);
        EXPECT_EQ(slider.GetPos(), nPosition) << pszTyped;
        EXPECT_EQ(TextOf(edit), std::to_string(nPosition)) << pszTyped;
        EXPECT_EQ(slider.nPositions, nBefore + 1) << pszTyped;
    }

    // The last case left the slider at its maximum of 100, so Page Down cannot move it. Page Up
    // then takes off a page of 10, and the edit follows to 90.
    user.Click(CentreOf(edit)).Key(VK_NEXT);
    EXPECT_EQ(slider.GetPos(), 100);
    user.Key(VK_PRIOR);
    EXPECT_EQ(slider.GetPos(), 90);
    EXPECT_EQ(TextOf(edit), "90");
}

TEST_F(Items, ASlidersEditShowsWhereTheHostPutsTheSlider)
{
    LevelSlider& slider = ItemOf<LevelSlider>(CMD_LEVEL);
    // The range runs from -10 to 100, so 500 shows as 100 and -50 as -10, while -5 is kept.
    for (const auto& [nSet, pszShown] : {std::pair{-5, "-5"}, {500, "100"}, {-50, "-10"}})
    {
        // SendMessage returns only after the slider has handled the message, so the edit can be
        // read at once.
        slider.SendMessage(TBM_SETPOS, TRUE, nSet);
        EXPECT_EQ(TextOf(*slider.GetSliderEdit()), pszShown);
    }
}

TEST_F(Items, ASlidersEditStandsBesideItOnlyOnHorizontalBars)
{
    LevelSlider& slider = ItemOf<LevelSlider>(CMD_LEVEL);
    const CRect edit = WindowRect(*slider.GetSliderEdit());
    EXPECT_EQ(edit.left, WindowRect(slider).right + WTavikToolBarSlider::m_nSliderEditMargin);
    // The item's rectangle spans the slider, the margin and the edit together.
    EXPECT_EQ(RectOf(CMD_LEVEL).right, edit.right);
    // The minimum length counts the edit in, so that some room is left for the slider itself.
    EXPECT_GT(slider.GetMinimumLength(), edit.Width());

    WTavikToolBar::DockToolBar("Controls", DOCKPOS_LEFT, 0, 0);
    Settle();
    EXPECT_FALSE(slider.GetSliderEdit()->IsWindowVisible());
    // On a vertical bar the hidden edit takes no room, and the item shrinks to the slider alone.
    EXPECT_EQ(RectOf(CMD_LEVEL), WindowRect(slider));
}

TEST_F(Items, SlidingFromADroppedComboToAHoverComboDropsThatOne)
{
    HoverCombo& first = ItemOf<HoverCombo>(CMD_HOVER_A);
    HoverCombo& second = ItemOf<HoverCombo>(CMD_HOVER_B);
    user.Click(CentreOf(first));
    ASSERT_TRUE(WaitUntil([&] { return first.GetDroppedState(); }));
    EXPECT_TRUE(first.HasHoverCapture());

    // No click is needed while another combo is dropped. The wait covers both sides of the
    // handover, the new list opening and the old one closing.
    user.MoveTo(CentreOf(second));
    ASSERT_TRUE(WaitUntil([&] { return second.GetDroppedState() && !first.GetDroppedState(); }));
    EXPECT_TRUE(second.HasHoverCapture());

    // A grid of cells takes over in the same way.
    HoverCells& cells = ItemOf<HoverCells>(CMD_HOVER_CELLS);
    user.MoveTo(CentreOf(cells));
    ASSERT_TRUE(WaitUntil([&] { return cells.GetDroppedState() && !second.GetDroppedState(); }));
    EXPECT_TRUE(cells.HasHoverCapture());
    EXPECT_FALSE(second.HasHoverCapture());
    user.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !cells.GetDroppedState(); }));
    // Escape ends the chain, and no item is left holding the hover capture.
    EXPECT_FALSE(cells.HasHoverCapture());
}

TEST_F(Items, ASwatchStripTurnsWithItsBarAndDropsItsGridAwayFromTheEdge)
{
    SwatchStrip& strip = ItemOf<SwatchStrip>(CMD_SWATCHES);
    WTavikCellBarPicker& picker = *strip.GetPicker();
    struct Side
    {
        DockPosition position;
        CellDropDirection direction;
        CellOrientation orientation;
    };
    // The grid opens towards the middle of the frame: down from the top edge, right from the left
    // one. Only the two side edges turn the strip to vertical.
    for (const Side side : {Side{DOCKPOS_TOP, CellDropDirection::Down, CellOrientation::Horizontal},
                            Side{DOCKPOS_BOTTOM, CellDropDirection::Up, CellOrientation::Horizontal},
                            Side{DOCKPOS_LEFT, CellDropDirection::Right, CellOrientation::Vertical},
                            Side{DOCKPOS_RIGHT, CellDropDirection::Left, CellOrientation::Vertical}})
    {
        // The same checks run for each side, so a failure has to say which one it came from.
        SCOPED_TRACE(side.position);
        WTavikToolBar::DockToolBar("Swatches", side.position, 0, 0);
        Settle();
        EXPECT_EQ(picker.GetDropDownDirection(), side.direction);
        EXPECT_EQ(picker.GetBarOrientation(), side.orientation);
        const CSize size = WindowRect(strip).Size();
        // Compares two truths: the strip is wider than it is high exactly when it is horizontal.
        EXPECT_EQ(size.cx > size.cy, side.orientation == CellOrientation::Horizontal);
    }

    // On the left of the frame the grid that does not fit drops to the right.
    WTavikToolBar::DockToolBar("Swatches", DOCKPOS_LEFT, 0, 0);
    Settle();
    const CRect button = picker.GetDropButtonRect();
    ASSERT_FALSE(button.IsRectEmpty());
    // The button's rectangle is relative to the picker, and PointIn turns its centre into a point
    // the mouse can go to.
    user.Click(PointIn(picker, button.CenterPoint()));
    ASSERT_TRUE(WaitUntil([&] { return picker.GetDroppedState(); }));
    // An overlap of one pixel with the picker's edge is still accepted.
    EXPECT_GE(WindowRect(picker.GetDroppedGrid()).left, WindowRect(picker).right - 1);
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !picker.GetDroppedState(); }));
}
