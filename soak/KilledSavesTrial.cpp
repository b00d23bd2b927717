// The host killed while it saves. A second copy of the program saves all five files over and over, switching
// between two layouts, and is killed at a random moment. Each file must then be the one of either layout, whole, and
// what a killed save leaves beside a file must not pile up or get in the way of the next one.

#include "Damage.h"
#include "Soak.h"
#include "SoakHost.h"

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

/// The events of a saving copy: it has started to save, and it has saved.
std::string SavingEvent(const std::string& name)
{
    return name + ".saving";
}

/// The file whose records turn over.
constexpr char kTurningFile[] = "testdef.sck";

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
        WIDManager& ids = *TVKUIGetIDManager();
        if (bSecond)
            EXPECT_TRUE(customizeMgr->AddTavikMenuItem("File", "Scripts", "Tidy"));
        else if (const UINT nTidy = ids.GetAllocatedID("Scripts", "Tidy"))
            customizeMgr->RemoveCmdFromMainMenu(nTidy);
        if (docking->AreDockingWindowsShown() == bSecond)
            docking->ShowHideDockingWindows();
        statusBar->SetStatusBarText(!bSecond);

        WSCKManager& keys = *customizeMgr->GetSckManager();
        WKeySequence print;
        print.InsertFirst(WKeyStroke(WKeyStroke::Ctrl | 'P'));
        if (bSecond)
            keys.AddShortcut(0, &print, CMD_PRINT);
        else
            keys.RemoveShortcut(0, &print);
        keys.SetModified();
        Settle();
    }

    static std::map<std::string, Bytes> ConfigurationFiles(const TempFolder& from)
    {
        std::map<std::string, Bytes> files;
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
            const std::map<std::string, Bytes> files = ConfigurationFiles(folder);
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

    /// Starts a saving copy in a folder of its own under `copies`, lets it save once, kills it `dwDelay` ms into
    /// its next save, and answers the folder it saved in.
    std::optional<fs::path> KillWhileSaving(const fs::path& copies, DWORD dwDelay)
    {
        // Some files keep their records in an order that turns over with each load and save, so a layout's bytes
        // are the same only when the two layouts take turns: the copy saves the other one first.
        const bool bStartsSecond = folder.Read(kTurningFile) == first.at(kTurningFile);
        return KillWhileSaving(copies, dwDelay, bStartsSecond);
    }

    std::optional<fs::path> KillWhileSaving(const fs::path& copies, DWORD dwDelay, bool bStartsSecond)
    {
        fs::remove_all(copies);
        fs::create_directories(copies);
        const std::string strEvent = "SoakSaved" + std::to_string(::GetCurrentProcessId());
        const HANDLE hSaved = ::CreateEvent(nullptr, FALSE, FALSE, strEvent.c_str());
        const HANDLE hSaving = ::CreateEvent(nullptr, FALSE, FALSE, SavingEvent(strEvent).c_str());

        // The copy's own folder is the first it makes in its temporary folder.
        ::SetEnvironmentVariable("TMP", copies.string().c_str());
        ::SetEnvironmentVariable("TEMP", copies.string().c_str());
        char szProgram[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
        std::string command = std::string("\"") + szProgram + "\" --saver \"" + folder.Path() + ".\" " + strEvent + " " +
                              (bStartsSecond ? "1" : "0");
        STARTUPINFO startup{.cb = sizeof startup};
        PROCESS_INFORMATION process{};
        const BOOL bStarted = ::CreateProcess(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                              &startup, &process);
        const DWORD dwStartError = ::GetLastError();
        ::SetEnvironmentVariable("TMP", originalTemp.c_str());
        ::SetEnvironmentVariable("TEMP", originalTemp.c_str());
        if (!bStarted)
        {
            ::CloseHandle(hSaved);
            ::CloseHandle(hSaving);
            ADD_FAILURE() << "the saving copy did not start: error " << dwStartError;
            return std::nullopt;
        }
        ::CloseHandle(process.hThread);

        // Once it has saved once, so that a load of damaged files is never what is killed.
        const HANDLE saved[] = {hSaved, process.hProcess};
        const DWORD dwFirst = ::WaitForMultipleObjects(2, saved, FALSE, 60000);
        const HANDLE saving[] = {hSaving, process.hProcess};
        if (dwFirst == WAIT_OBJECT_0)
            ::WaitForMultipleObjects(2, saving, FALSE, 60000);
        ::Sleep(dwDelay);
        ::TerminateProcess(process.hProcess, 99);
        ::WaitForSingleObject(process.hProcess, 30000);
        DWORD dwExit = 0;
        ::GetExitCodeProcess(process.hProcess, &dwExit);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(hSaved);
        ::CloseHandle(hSaving);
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
        return copies / "tvkui0";
    }

    /// Every file is one of the two layouts', whole; answers the temporary files left beside them. Counts the
    /// kills that left files of both layouts, which came in the middle of a save.
    std::vector<std::string> CheckFiles(const fs::path& saved)
    {
        std::set<bool> layouts;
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
            if (!first.contains(name))
                continue;
            seen[name] = true;
            const Bytes bytes = ReadFile(entry.path());
            layouts.insert(bytes == second.at(name));
            EXPECT_TRUE(bytes == first.at(name) || bytes == second.at(name))
                << name << " is neither layout's: " << bytes.Size() << " bytes, against " << first.at(name).Size()
                << " and " << second.at(name).Size() << ":" << Differences({{name, bytes}}, {{name, first.at(name)}})
                << Differences({{name, bytes}}, {{name, second.at(name)}}) << "\n"
                << testing::PrintToString(bytes) << "\n"
                << testing::PrintToString(second.at(name));
        }
        EXPECT_EQ(seen.size(), first.size()) << "a file is gone";
        nMixed += layouts.size() > 1 || !temporaries.empty() ? 1 : 0;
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
        const std::string what = "trial " + std::to_string(nTrial) + " of seed " + std::to_string(g_run.nSeed) +
                                 ": killed " + std::to_string(dwDelay) + " ms into a save";
        SCOPED_TRACE(what);
        std::cout << what << std::endl;
        const std::optional<fs::path> saved = KillWhileSaving(copies, dwDelay);
        ASSERT_TRUE(saved);
        const std::vector<std::string> temporaries = CheckFiles(*saved);
        // The one being written when the copy was killed; earlier ones are cleared by the saves after them.
        EXPECT_LE(temporaries.size(), 1u) << "temporary files pile up: " << testing::PrintToString(temporaries);
        nMostTemporaries = std::max(nMostTemporaries, temporaries.size());
        if (HasFailure())
            return;
        TakeOver(*saved);
        ++nTried;
    }
    fs::remove_all(copies);

    // What the last copy left loads, and the next save clears it.
    Launch();
    Save();
    Quit(false);
    EXPECT_THAT(folder.Files(), testing::Not(testing::Contains(testing::HasSubstr(".~"))));
    std::cout << nMixed << " kills came in the middle of a save; the most temporary files left by one: "
              << nMostTemporaries << std::endl;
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
    ASSERT_TRUE(hSaved && hSaving);

    const DWORD dwStart = ::GetTickCount();
    for (bool bSecond = g_run.bSaverStartsSecond; ::GetTickCount() - dwStart < kSavingLimit; bSecond = !bSecond)
    {
        SaveLayout(bSecond, hSaving);
        ::SetEvent(hSaved);
    }
    ::CloseHandle(hSaved);
    ::CloseHandle(hSaving);
}
