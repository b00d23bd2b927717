// Rounds of starting, customising, saving and shutting down, as a host that runs for a long time does with its
// windows. What a round takes it must give back.

#include "Soak.h"
#include "SoakHost.h"

#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts.h>

#include <iostream>

namespace
{
class Rounds : public SoakHost
{
protected:
    /// Starts from the files of the round before, adds to the layout, and saves. Answers the dynamic IDs in use
    /// while the host ran.
    int OneRound(std::uint64_t nRound)
    {
        Launch();
        ShowNotes();
        PaintAll();
        // A dynamic command in the menu, and the same one on a bar, each round; the files keep only one of each.
        customizeMgr->RemoveCmdFromMainMenu(IDs().GetAllocatedID("Scripts", "Tidy"));
        EXPECT_TRUE(customizeMgr->AddTavikMenuItem("&File", "Scripts", "Tidy"));
        Bar("Format").Show(nRound % 2 == 0, FALSE);
        customizeMgr->GetSckManager()->SetModified();
        const int nInUse = DynamicIDsInUse();
        Quit(true);
        return nInUse;
    }

    static WIDManager& IDs() { return *TVKUIGetIDManager(); }
};
} // namespace

TEST_F(Rounds, GiveBackWhatTheyTake)
{
    // The first rounds make the files and what the library keeps for good.
    int nInUse = 0;
    for (std::uint64_t nRound = 0; nRound < 2; ++nRound)
        nInUse = OneRound(nRound);
    ASSERT_GT(nInUse, 0) << "the menu's dynamic command holds an ID";

    const LeakCheck leaks;
    std::uint64_t nTried = 0;
    for (std::uint64_t nRound = 0; nRound < g_run.nCount; ++nRound)
    {
        ASSERT_EQ(OneRound(nRound), nInUse) << "in round " << nRound << ", dynamic IDs are held by nothing";
        ++nTried;
    }
    EXPECT_TRUE(leaks.NothingLeaked());
    EXPECT_EQ(DynamicIDsInUse(), 0);
    std::cout << "tried: " << nTried << std::endl;
}
