// Each configuration file, damaged, then loaded into a real frame, laid out and painted. The host must come through
// with a working frame and menu, and without its memory running away.

#include "Damage.h"
#include "Soak.h"
#include "SoakHost.h"

#include <psapi.h>
#include <tvkui/shortcuts.h>

#include <iostream>

namespace
{
/// Far more than this host needs; a reader that believes a huge count passes it.
constexpr SIZE_T kMemoryLimit = SIZE_T{768} << 20;

SIZE_T PeakMemory()
{
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    // Which of the two grows with memory that is written to depends on the system.
    return std::max(counters.PeakWorkingSetSize, counters.PeakPagefileUsage);
}

class DamagedFiles : public SoakHost
{
protected:
    /// Saves a layout with something in every file, and keeps the files.
    void MakeSoundFiles()
    {
        Launch();
        ShowNotes();
        // A button with an image of the user's, which the toolbar file holds as pixels.
        UserImage image{};
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<BYTE>(i * 37);
        static_cast<WTavikToolBarButton&>(Item(CMD_OPEN, "Standard")).SetCustomImage(&image);
        // Unchanged shortcut keys are not written.
        customizeMgr->GetSckManager()->SetModified();
        Quit(true);
        for (const std::string& name : folder.Files())
        {
            if (!name.ends_with(".ini"))
                soundFiles[name] = folder.Read(name);
        }
        ASSERT_EQ(soundFiles.size(), 5u) << "the host writes a file for each of its five parts";
        const std::string pixels(reinterpret_cast<const char*>(image.data()), image.size());
        ASSERT_NE(soundFiles["testbars.cfg"].data.find(pixels), std::string::npos) << "the image is not in the file";
    }

    /// Puts the sound files back, one of them damaged as trial `nTrial` of the seed says.
    void DamageOne(std::uint64_t nTrial)
    {
        Random random(g_run.nSeed * 0x9E3779B97F4A7C15ull + nTrial);
        auto victim = soundFiles.begin();
        std::advance(victim, random() % soundFiles.size());
        for (const auto& [name, bytes] : soundFiles)
            folder.Write(name, bytes);
        what = victim->first + ":";
        folder.Write(victim->first, Damage(victim->second, random, what));
    }

    std::map<std::string, Bytes> soundFiles;
    std::string what;
};
} // namespace

TEST_F(DamagedFiles, LeaveTheHostWorking)
{
    boxes.AllowAny();
    MakeSoundFiles();
    if (HasFatalFailure())
        return;

    std::uint64_t nTried = 0;
    for (std::uint64_t nTrial = g_run.nFirst; nTrial < g_run.nFirst + g_run.nCount; ++nTrial)
    {
        DamageOne(nTrial);
        SCOPED_TRACE("trial " + std::to_string(nTrial) + " of seed " + std::to_string(g_run.nSeed) + ": " + what);
        std::cout << "trial " << nTrial << ": " << what << std::endl;
        Launch();
        PaintAll();
        ASSERT_TRUE(HostWorks());
        Quit(false);
        ASSERT_TRUE(IsHeapIntact()) << "a heap block was overrun";
        ASSERT_LT(PeakMemory(), kMemoryLimit) << "memory ran away";
        ++nTried;
    }
    std::cout << "tried: " << nTried << std::endl;
}
