/*
 * Tests the tree of strokes on its own, without registering any tables. Shortcuts are added and
 * removed directly, and look-ups tell whether a sequence is free, the beginning of a shortcut, or
 * taken. The fixture still matters, because it starts the library, whose id manager supplies the
 * ids for dynamic commands.
 */
#include "ShortcutTest.h"

#include <tvkui/core/IDManager.h>

namespace
{

class ShortcutTree : public ShortcutTest
{
protected:
    SCKLookupResult Lookup(const Seq& keys, int nMode = SCK_MODE_ALL) { return tree.Lookup(keys, nMode, &command); }

    WSCKTree tree;
    UINT command = 0;
};

TEST_F(ShortcutTree, AShortcutBlocksItsBeginningAndItsContinuations)
{
    ASSERT_TRUE(tree.AddShortcut(Seq{CTRL | 'K', 'C'}, CMD_COMMENT));

    EXPECT_EQ(Lookup({CTRL | 'K'}), SCK_PREFIX);
    EXPECT_EQ(Lookup({CTRL | 'K', 'U'}), SCK_FREE);
    // A sequence that runs on past a complete shortcut counts as taken, and the look-up reports
    // the command of the shortcut it ran into.
    EXPECT_EQ(Lookup({CTRL | 'K', 'C', 'X'}), SCK_TAKEN);
    EXPECT_EQ(command, CMD_COMMENT);
    // Refused in turn: no strokes, the beginning of a shortcut, the shortcut itself, and one that
    // goes on beyond it.
    for (const Seq& keys : {Seq{}, Seq{CTRL | 'K'}, Seq{CTRL | 'K', 'C'}, Seq{CTRL | 'K', 'C', 'X'}})
        EXPECT_FALSE(tree.AddShortcut(keys, CMD_NEW));
    EXPECT_EQ(tree.GetOrdinaryShortcutCount(), 1);
}

TEST_F(ShortcutTree, RemovingTakesWhatALookUpFindsAndPrunesTheWayToIt)
{
    tree.AddShortcut(Seq{CTRL | 'K', 'A', 'B'}, CMD_NEW);
    tree.AddShortcut(Seq{CTRL | 'K', 'C'}, CMD_COMMENT);

    // Ctrl+K is merely a beginning, so nothing is removed and both shortcuts remain.
    tree.RemoveSequence(Seq{CTRL | 'K'});
    EXPECT_EQ(tree.GetOrdinaryShortcutCount(), 2);

    // The look-up stops at Ctrl+K,A,B, so that shortcut goes despite the extra X. The branch over
    // A goes with it, while Ctrl+K stays for the sake of Ctrl+K,C.
    tree.RemoveSequence(Seq{CTRL | 'K', 'A', 'B', 'X'});
    EXPECT_EQ(Lookup({CTRL | 'K', 'A'}), SCK_FREE);
    EXPECT_EQ(Lookup({CTRL | 'K'}), SCK_PREFIX);
    EXPECT_EQ(tree.GetFirstShortcutPosition(CMD_NEW), nullptr);

    tree.RemoveSequence(Seq{CTRL | 'K', 'C'});
    EXPECT_FALSE(tree.HasChildren());
    EXPECT_EQ(tree.GetFirstCommandPosition(), nullptr);
}

TEST_F(ShortcutTree, InPlaceTheShortcutsOfContainerCommandsLookFree)
{
    tree.AddShortcut(Seq{CTRL | 'K', 'O'}, CMD_OPEN);
    EXPECT_EQ(Lookup({CTRL | 'K'}), SCK_PREFIX);
    // In place, a beginning counts if at least one shortcut below it belongs to a command other
    // than a container's. Ctrl+K leads just to CMD_OPEN here and so looks free, until Ctrl+K,C is
    // added.
    EXPECT_EQ(Lookup({CTRL | 'K'}, SCK_MODE_IN_PLACE), SCK_FREE);

    tree.AddShortcut(Seq{CTRL | 'K', 'C'}, CMD_COMMENT);
    EXPECT_EQ(Lookup({CTRL | 'K'}, SCK_MODE_IN_PLACE), SCK_PREFIX);
    EXPECT_EQ(Lookup({CTRL | 'K', 'O'}, SCK_MODE_IN_PLACE), SCK_FREE);

    tree.RemoveSequence(Seq{CTRL | 'K', 'C'});
    EXPECT_EQ(Lookup({CTRL | 'K'}, SCK_MODE_IN_PLACE), SCK_FREE);
}

TEST_F(ShortcutTree, AShortcutGivesBackOnlyTheDynamicIdThatItTook)
{
    const WIDManager& ids = *TVKUIGetIDManager();
    tree.AddDynamicShortcut(Seq{VK_F2}, "Scripts", "Tidy");
    tree.AddDynamicShortcut(Seq{VK_F3}, "Scripts", "Tidy");
    tree.AddShortcut(Seq{VK_F4}, DYNAMIC_FIRST);
    // F2 is already taken. The failed attempt must not hold on to the id, or it would still be
    // allocated at the end.
    EXPECT_FALSE(tree.AddDynamicShortcut(Seq{VK_F2}, "Scripts", "Tidy"));

    // F4 was added with a plain number and took no id, so removing it gives none back. After F3
    // goes, F2 still holds the id; removing F2 frees it.
    tree.RemoveSequence(Seq{VK_F4});
    tree.RemoveSequence(Seq{VK_F3});
    EXPECT_TRUE(ids.IsAllocatedID(DYNAMIC_FIRST));
    tree.RemoveSequence(Seq{VK_F2});
    EXPECT_FALSE(ids.IsAllocatedID(DYNAMIC_FIRST));
}

TEST_F(ShortcutTree, WithoutADynamicIdLeftNothingIsAdded)
{
    // Uses up the two ids that the fixture provides. The failed addition must not leave a node for
    // Ctrl+K behind either.
    TVKUIGetIDManager()->AllocateID("Scripts", "One");
    TVKUIGetIDManager()->AllocateID("Scripts", "Two");

    EXPECT_FALSE(tree.AddDynamicShortcut(Seq{CTRL | 'K', 'T'}, "Scripts", "Three"));
    EXPECT_EQ(tree.AddDynamicChild(WKeyStroke(VK_F2), "Scripts", "Three"), nullptr);
    EXPECT_FALSE(tree.HasChildren());
}

} // namespace
