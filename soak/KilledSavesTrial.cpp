// The host killed while it saves. A second copy of the program saves all five files over and over, switching
// between two layouts, and is killed at a random moment in a save. Each file must then be the one from before that
// save or the one it was writing, whole, and what a killed save leaves beside a file must not pile up or get in the way
// of the next one. Both are known by making the same saves again here, from the same files: a save gives the same
// bytes for the same files.

#include "Damage.h"
#include "Soak.h"
#include "SoakHost.h"

#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace
{
/// How long the saving copy goes on by itself, should nobody stop it.
constexpr DWORD kSavingLimit = 60000;

/// The events of a saving copy: it has started to save, and it has saved; and the count of its saves.
std::string SavingEvent(const std::string& name)
{
    return name + ".saving";
}
std::string CountName(const std::string& name)
{
    return name + ".count";
}

using Files = std::map<std::string, Bytes>;

/// What a temporary file beside a configuration file is called: the file's name, ".~" and a number.
bool IsTemporary(const std::string& name)
{
    return name.find(".~") != std::string::npos;
}

/// Where two sets of files differ, briefly.
std::string Differences(const std::map<std::string, Bytes>& one, const std::map<std::string, Bytes>& other)
{
    std::string differences;
    for (const auto& [name, bytes] : one)
    {
        const auto match = other.find(name);
        if (match == other.end())
        {
            differences += " " + name + " is missing;";
            continue;
        }
        const std::string& a = bytes.data;
        const std::string& b = match->second.data;
        if (a == b)
            continue;
        const auto nAt = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
        differences += " " + name + ": " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
                       " bytes, first unlike at " + std::to_string(nAt) + ";";
    }
    return differences;
}

/// The host with two layouts that differ in each of the five files.
class TwoLayouts : public SoakHost
{
protected:
    /// Starts, changes to a layout and shuts down, saving it; answers how long the saving took. Saving gives up the
    /// menu's dynamic IDs, so a host saves as it ends.
    std::chrono::milliseconds SaveLayout(bool bSecond, HANDLE hSaving = nullptr)
    {
        Launch();
        ShowNotes();
        Switch(bSecond);
        if (hSaving)
            ::SetEvent(hSaving);
        const auto start = std::chrono::steady_clock::now();
        Save();
        const auto took = std::chrono::steady_clock::now() - start;
        Quit(false);
        return std::chrono::duration_cast<std::chrono::milliseconds>(took);
    }

    void Switch(bool bSecond)
    {
        Bar("Format").Show(!bSecond, FALSE);
        // The files of a killed save may be of both layouts, so a layout is made whatever the files held.
        const UINT nTidy = TVKUIGetIDManager()->GetAllocatedID("Scripts", "Tidy");
        if (bSecond && !nTidy)
            EXPECT_TRUE(customizeMgr->AddTavikMenuItem("File", "Scripts", "Tidy"));
        else if (!bSecond && nTidy)
            customizeMgr->RemoveCmdFromMainMenu(nTidy);
        if (docking->AreDockingWindowsShown() == bSecond)
            docking->ShowHideDockingWindows();
        statusBar->SetStatusBarText(!bSecond);

        WSCKManager& keys = *customizeMgr->GetSckManager();
        WKeySequence print;
        print.InsertFirst(WKeyStroke(WKeyStroke::Ctrl | 'P'));
        keys.RemoveShortcut(0, &print);
        if (bSecond)
            keys.AddShortcut(0, &print, CMD_PRINT);
        keys.SetModified();
        Settle();
    }

    static Files ConfigurationFiles(const TempFolder& from)
    {
        Files files;
        for (const std::string& name : from.Files())
        {
            if (name.ends_with(".cfg") || name.ends_with(".sck"))
                files[name] = from.Read(name);
        }
        return files;
    }
};

class KilledSaves : public TwoLayouts
{
protected:
    /// Saves each layout, and the first again to see that a layout always makes the same bytes.
    void MakeBothLayouts()
    {
        for (const bool bSecond : {false, true, false, true})
        {
            SaveLayout(bSecond);
            const Files files = ConfigurationFiles(folder);
            ASSERT_EQ(files.size(), 5u) << "the host writes a file for each of its five parts";
            auto& layout = bSecond ? second : first;
            if (!layout.empty())
            {
                ASSERT_EQ(Differences(files, layout), "") << "a layout is saved as other bytes";
            }
            layout = files;
        }
        for (const auto& [name, bytes] : first)
            EXPECT_NE(bytes, second.at(name)) << name << " is the same in both layouts, so this trial could not fail";
        for (const auto& [name, bytes] : first)
            folder.Write(name, bytes);
    }

    /// A saving copy that was killed: its folder, and how many saves it finished.
    struct Killed
    {
        fs::path folder;
        LONG nSaves;
    };

    /// Starts a saving copy in a folder of its own under `copies`, lets it save once, and kills it `dwDelay` ms into
    /// a later save.
    std::optional<Killed> KillWhileSaving(const fs::path& copies, DWORD dwDelay, bool bStartsSecond)
    {
        fs::remove_all(copies);
        fs::create_directories(copies);
        const std::string strEvent = "SoakSaved" + std::to_string(::GetCurrentProcessId());
        const HANDLE hSaved = ::CreateEvent(nullptr, FALSE, FALSE, strEvent.c_str());
        const HANDLE hSaving = ::CreateEvent(nullptr, FALSE, FALSE, SavingEvent(strEvent).c_str());
        const HANDLE hCount = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG),
                                                  CountName(strEvent).c_str());
        auto* pnSaves = static_cast<volatile LONG*>(::MapViewOfFile(hCount, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG)));
        *pnSaves = 0;
        const ScopeExit release([&] {
            ::UnmapViewOfFile(const_cast<LONG*>(pnSaves));
            ::CloseHandle(hCount);
            ::CloseHandle(hSaved);
            ::CloseHandle(hSaving);
        });

        // The copy's own folder is the first it makes in its temporary folder.
        ::SetEnvironmentVariable("TMP", copies.string().c_str());
        ::SetEnvironmentVariable("TEMP", copies.string().c_str());
        char szProgram[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
        std::string command = std::string("\"") + szProgram + "\" --saver \"" + folder.Path() + ".\" " + strEvent +
                              " " + (bStartsSecond ? "1" : "0");
        PROCESS_INFORMATION process{};
        const BOOL bStarted = StartProcess(command, process);
        const DWORD dwStartError = ::GetLastError();
        ::SetEnvironmentVariable("TMP", originalTemp.c_str());
        ::SetEnvironmentVariable("TEMP", originalTemp.c_str());
        if (!bStarted)
        {
            ADD_FAILURE() << "the saving copy did not start: error " << dwStartError;
            return std::nullopt;
        }
        ::CloseHandle(process.hThread);

        // Once it has saved once, so that a load of damaged files is never what is killed.
        const HANDLE saved[] = {hSaved, process.hProcess};
        const DWORD dwFirst = ::WaitForMultipleObjects(2, saved, FALSE, 60000);
        // The start of the first save is still signalled.
        const HANDLE saving[] = {hSaving, process.hProcess};
        ::ResetEvent(hSaving);
        if (dwFirst == WAIT_OBJECT_0)
            ::WaitForMultipleObjects(2, saving, FALSE, 60000);
        ::Sleep(dwDelay);
        ::TerminateProcess(process.hProcess, 99);
        ::WaitForSingleObject(process.hProcess, 30000);
        DWORD dwExit = 0;
        ::GetExitCodeProcess(process.hProcess, &dwExit);
        ::CloseHandle(process.hProcess);
        if (dwFirst != WAIT_OBJECT_0)
        {
            ADD_FAILURE() << "the saving copy never saved; it ended with " << dwExit;
            return std::nullopt;
        }
        if (dwExit != 99)
        {
            ADD_FAILURE() << "the saving copy ended by itself, with " << dwExit;
            return std::nullopt;
        }
        return Killed{copies / "tvkui0", *pnSaves};
    }

    /// Makes the copy's first saves again from the same files: answers the files after `nSaves` of them, and after
    /// one more.
    std::pair<Files, Files> SaveAgain(const Files& start, bool bStartsSecond, LONG nSaves)
    {
        for (const std::string& name : folder.Files())
            fs::remove(folder.Path(name));
        for (const auto& [name, bytes] : start)
            folder.Write(name, bytes);
        bool bSecond = bStartsSecond;
        for (LONG i = 0; i < nSaves; ++i, bSecond = !bSecond)
            SaveLayout(bSecond);
        const Files before = ConfigurationFiles(folder);
        SaveLayout(bSecond);
        return {before, ConfigurationFiles(folder)};
    }

    /// Every file is the one from before the killed save or the one it was writing, whole; answers the temporary
    /// files left beside them. Counts the kills that came in the middle of a save.
    std::vector<std::string> CheckFiles(const fs::path& saved, const Files& before, const Files& after)
    {
        std::set<bool> saves;
        std::vector<std::string> temporaries;
        std::map<std::string, bool> seen;
        for (const fs::directory_entry& entry : fs::directory_iterator(saved))
        {
            const std::string name = entry.path().filename().string();
            if (IsTemporary(name))
            {
                temporaries.push_back(name);
                continue;
            }
            if (!before.contains(name) || !after.contains(name))
                continue;
            seen[name] = true;
            const Bytes bytes = ReadFile(entry.path());
            if (before.at(name) != after.at(name))
                saves.insert(bytes == after.at(name));
            EXPECT_TRUE(bytes == before.at(name) || bytes == after.at(name))
                << name
                << " is neither the old one nor the new one:" << Differences({{name, bytes}}, {{name, before.at(name)}})
                << Differences({{name, bytes}}, {{name, after.at(name)}});
        }
        EXPECT_EQ(seen.size(), before.size()) << "a file is gone";
        nMixed += saves.size() > 1 || !temporaries.empty() ? 1 : 0;
        return temporaries;
    }

    /// What the copy left becomes what the next one starts from.
    void TakeOver(const fs::path& saved)
    {
        for (const std::string& name : folder.Files())
            fs::remove(folder.Path(name));
        for (const fs::directory_entry& entry : fs::directory_iterator(saved))
            fs::copy_file(entry.path(), folder.Path(entry.path().filename().string()));
    }

    static Bytes ReadFile(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {{std::istreambuf_iterator<char>(file), {}}};
    }

    std::map<std::string, Bytes> first;
    std::map<std::string, Bytes> second;
    TempFolder copiesFolder;
    int nMixed = 0;
    std::string originalTemp = fs::temp_directory_path().string();
};

/// The second program: it starts from the files in `g_run.saverSource` and saves both layouts in turn.
class SavingCopy : public TwoLayouts
{
};
} // namespace

TEST_F(KilledSaves, LeaveEachFileOldOrNew)
{
    MakeBothLayouts();
    if (HasFatalFailure())
        return;

    // How long a save takes, to aim the kills over the whole of one.
    std::chrono::milliseconds took{};
    for (const bool bSecond : {true, false})
        took = std::max(took, SaveLayout(bSecond));
    const auto nSpan = static_cast<std::uint64_t>(std::max<long long>(10, took.count() * 3 / 2));
    for (const auto& [name, bytes] : first)
        folder.Write(name, bytes);

    const fs::path copies = fs::path(copiesFolder.Path()) / "copies";
    std::uint64_t nTried = 0;
    size_t nMostTemporaries = 0;
    for (std::uint64_t nTrial = g_run.nFirst; nTrial < g_run.nFirst + g_run.nCount; ++nTrial)
    {
        Random random(g_run.nSeed * 0x9E3779B97F4A7C15ull + nTrial);
        const auto dwDelay = static_cast<DWORD>(random() % nSpan);
        const bool bStartsSecond = random() % 2 != 0;
        std::string what = "trial " + std::to_string(nTrial) + " of seed " + std::to_string(g_run.nSeed) + ": killed " +
                           std::to_string(dwDelay) + " ms into a save";
        std::cout << what << std::endl;
        const Files start = ConfigurationFiles(folder);
        const std::optional<Killed> killed = KillWhileSaving(copies, dwDelay, bStartsSecond);
        ASSERT_TRUE(killed) << what;
        what += " after " + std::to_string(killed->nSaves) + " saves";
        SCOPED_TRACE(what);
        const auto [before, after] = SaveAgain(start, bStartsSecond, killed->nSaves);
        const std::vector<std::string> temporaries = CheckFiles(killed->folder, before, after);
        // The one being written when the copy was killed; earlier ones are cleared by the saves after them.
        EXPECT_LE(temporaries.size(), 1u) << "temporary files pile up: " << testing::PrintToString(temporaries);
        nMostTemporaries = std::max(nMostTemporaries, temporaries.size());
        if (HasFailure())
            return;
        TakeOver(killed->folder);
        ++nTried;
    }
    fs::remove_all(copies);

    // What the last copy left loads, and the next save clears it. A file that is not written, as shortcut keys that
    // did not change, keeps what was left beside it until it is.
    Launch();
    customizeMgr->GetSckManager()->SetModified();
    Save();
    Quit(false);
    EXPECT_THAT(folder.Files(), testing::Not(testing::Contains(testing::HasSubstr(".~"))));
    std::cout << nMixed
              << " kills came in the middle of a save; the most temporary files left by one: " << nMostTemporaries
              << std::endl;
    std::cout << "tried: " << nTried << std::endl;
}

TEST_F(SavingCopy, SavesUntilKilled)
{
    if (g_run.saverSource.empty())
        GTEST_SKIP() << "only the saving copy runs this";
    boxes.AllowAny();
    for (const fs::directory_entry& entry : fs::directory_iterator(g_run.saverSource))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder.Path(entry.path().filename().string()));
    const HANDLE hSaved = ::OpenEvent(EVENT_MODIFY_STATE, FALSE, g_run.saverEvent.c_str());
    const HANDLE hSaving = ::OpenEvent(EVENT_MODIFY_STATE, FALSE, SavingEvent(g_run.saverEvent).c_str());
    const HANDLE hCount = ::OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, CountName(g_run.saverEvent).c_str());
    auto* pnSaves =
        static_cast<LONG*>(hCount ? ::MapViewOfFile(hCount, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG)) : nullptr);
    ASSERT_TRUE(hSaved && hSaving && pnSaves);

    const DWORD dwStart = ::GetTickCount();
    for (bool bSecond = g_run.bSaverStartsSecond; ::GetTickCount() - dwStart < kSavingLimit; bSecond = !bSecond)
    {
        SaveLayout(bSecond, hSaving);
        ::InterlockedIncrement(pnSaves);
        ::SetEvent(hSaved);
    }
    ::UnmapViewOfFile(pnSaves);
    ::CloseHandle(hCount);
    ::CloseHandle(hSaved);
    ::CloseHandle(hSaving);
}
