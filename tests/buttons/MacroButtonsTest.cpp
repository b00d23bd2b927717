// Macro buttons: put on a bar by the host, run, stored, and taken off with their command.

#include "ButtonsTest.h"

#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>

using testing::ElementsAre;

namespace
{
class MacroButtons : public ButtonsTest
{
protected:
    // Lists the macro buttons of a bar as "category/macro" in the order they stand in. The cast
    // passes over items of any other class, so places in this list match those in the item array
    // only on a bar of macro buttons alone.
    static std::vector<std::string> MacrosOf(const char* pszBar)
    {
        std::vector<std::string> names;
        for (WTavikToolBarItem* pItem : *Bar(pszBar).GetItemArray())
        {
            if (const auto* pMacro = dynamic_cast<WTavikMacroButton*>(pItem))
                names.push_back(std::string(pMacro->GetCategoryName()) + "/" + std::string(pMacro->GetMacroName()));
        }
        return names;
    }
    static UINT IDOf(const char* pszMacro) { return TVKUIGetIDManager()->GetAllocatedID("Scripts", pszMacro); }
    // The bar is looked up anew on each call, so an index can still be used after a restart. It
    // counts all items, and the rectangle is taken from the item's own bar to the screen for the
    // mouse.
    static CPoint MacroOf(int nIndex)
    {
        WTavikToolBarItem* pItem = Bar("Scripts").GetItemArray()->GetAt(nIndex);
        return ClientOnScreen(pItem->GetParentBar(), pItem->GetRect()).CenterPoint();
    }
};
} // namespace

TEST_F(MacroButtons, TheHostAddsThemToANewFloatingBarAndTheyRunTheirMacroAfterARestart)
{
    Launch();
    // Place 13 lies beyond the end of a bar that is still empty, and the button is expected to be
    // added all the same. Sort then comes with -1 and is found in front of it.
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Tidy", 13, TRUE));
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Sort", -1, FALSE));
    Settle();
    EXPECT_TRUE(Bar("Scripts").IsFloating());
    EXPECT_THAT(MacrosOf("Scripts"), ElementsAre("Scripts/Sort", "Scripts/Tidy"));
    auto& tidy = dynamic_cast<WTavikMacroButton&>(*Bar("Scripts").GetItemArray()->GetAt(1));
    int nIndex = 0, nColumn = 0;
    tidy.GetBitmapIndex(nIndex, nColumn);
    EXPECT_EQ(CPoint(nIndex, nColumn), CPoint(1023, 3));
    EXPECT_TRUE(dynamic_cast<WTavikMacroButton&>(*Bar("Scripts").GetItemArray()->GetAt(0)).IsButtonTextShown());
    EXPECT_STREQ(tidy.GetButtonText().GetString(), "Run Tidy");

    // Sort stands first, so index 1 is Tidy and index 0 is Sort, and the commands are expected in
    // the order of the clicks.
    user.Click(MacroOf(1)).Click(MacroOf(0));
    EXPECT_THAT(CommandsOf(FIRST_DYNAMIC, lastDynamic), ElementsAre(IDOf("Tidy"), IDOf("Sort")));

    Restart();
    EXPECT_THAT(MacrosOf("Scripts"), ElementsAre("Scripts/Sort", "Scripts/Tidy"));
    user.Click(MacroOf(1));
    EXPECT_THAT(CommandsOf(FIRST_DYNAMIC, lastDynamic), ElementsAre(IDOf("Tidy")));
    EXPECT_NE(IDOf("Tidy"), 0u);
}

TEST_F(MacroButtons, OneThatCanGetNoIDIsLeftOutAndTheItemsAfterItAreReadWhole)
{
    // The range is now 0x8F00 to 0x8F01, two IDs, which Tidy and Sort use up in this run and the
    // commands of "Other" in the next.
    lastDynamic = FIRST_DYNAMIC + 1;
    Launch();
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Tidy", 0, TRUE));
    ASSERT_TRUE(WTavikToolBar::AddItemToToolBar("Scripts", CMD_NEW, 0, TB_UNBOUNDED));
    // Each insertion at 0 pushes the others back, so the stored bar reads Sort, CMD_NEW, Tidy.
    // CMD_NEW follows a button that cannot be made, and is found again only if that button's data
    // was read to its end.
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Sort", 0, TRUE));

    // The next run's host takes both IDs itself before the bars are read.
    onRegister = [] {
        TVKUIGetIDManager()->AllocateID("Other", "First");
        TVKUIGetIDManager()->AllocateID("Other", "Second");
    };
    Restart();
    EXPECT_THAT(ItemsOf("Scripts"), ElementsAre(CMD_NEW));
}

TEST_F(MacroButtons, TheyAreCopiesOnlyOfTheSameMacroAndGoWithTheirCommand)
{
    Launch();
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Tidy", 0, TRUE));
    // The same macro name in another category makes a different macro, so this one is no copy of
    // its neighbours.
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Other", "Tidy", 1, TRUE));
    ASSERT_TRUE(WCustomizeMgr::AddTavikToolBarButton(frame, "Scripts", "Scripts", "Tidy", 2, TRUE));
    WTBIArray& items = *Bar("Scripts").GetItemArray();
    EXPECT_FALSE(items[0]->IsCopy(*items[1]));
    EXPECT_TRUE(items[0]->IsCopy(*items[2]));
    EXPECT_FALSE(items[0]->IsCopy(Item(CMD_NEW)));

    // Both Scripts buttons go at once, while Other/Tidy stays although its macro name is the same.
    customizeMgr->RemoveDynamicCommandFromUI({"Tidy", "Scripts", IDOf("Tidy")});
    EXPECT_THAT(MacrosOf("Scripts"), ElementsAre("Other/Tidy"));
}
