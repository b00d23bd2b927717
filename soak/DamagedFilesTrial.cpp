// Each configuration file of a host, damaged, then loaded into a real frame, laid out and painted. The host must
// come through with a working frame and menu, and without growing its memory beyond reason.

#include "Damage.h"
#include "host/HostTest.h"
#include "Soak.h"
#include "SoakIds.h"

#include <psapi.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/docking.h>
#include <tvkui/shortcuts.h>
#include <tvkui/statusbar.h>

#include <iostream>
#include <map>

namespace
{
constexpr int NOTES = 1;
/// Far more than a host with two bars, a panel and a status bar needs; a reader that believes a huge count passes it.
constexpr SIZE_T kMemoryLimit = SIZE_T{768} << 20;

class NotesPanel : public WTavikDockDialog
{
    DECLARE_DYNCREATE(NotesPanel)

public:
    NotesPanel() : WTavikDockDialog(IDD_SOAK_NOTES, 0) {}
    BOOL CreateDockingObj(CWnd* pParent, CPoint*) override
    {
        SetObjTitle("Notes");
        return CDialog::Create(IDD_SOAK_NOTES, pParent);
    }
};
IMPLEMENT_DYNCREATE(NotesPanel, WTavikDockDialog)

SIZE_T PeakMemory()
{
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PeakPagefileUsage : 0;
}

BOOL CALLBACK RedrawWindowOf(HWND hWnd, LPARAM)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

/// The test host with all five files: bars, menus, panels, the status bar and shortcut keys.
class DamagedFiles : public HostTest
{
protected:
    DamagedFiles()
    {
        itemTable.push_back({CMD_FIRST_FREE, 0, &WTBIStatusText::ConstructItem});
        itemTable.push_back({CMD_FIRST_FREE + 1, 0, &WTBICapsLockStatus::ConstructItem});
        itemTable.push_back({CMD_FIRST_FREE + 2, 0, &WTBITime::ConstructItem});
    }

    void TearDown() override
    {
        HostTest::TearDown();
        statusBar.reset();
    }

    void Register(WCustomizeMgr& manager) override
    {
        manager.RegisterMenus(IDR_TEST_MENU);
        manager.RegisterShortcutKeys(0, IDR_SOAK_KEYS, static_cast<const TSCKTableData*>(nullptr), 0);
    }

    void Load() override
    {
        HostTest::Load();
        // As a single-document template does with the frame it makes.
        customizeMgr->SetMainMenu(::GetMenu(frame->m_hWnd));
        LoadTavikMenusFromFile(0, TRUE);
        docking = std::make_unique<WTavikDockingManager>();
        {
            const ScopedValue creating(AfxGetApp()->m_pMainWnd, nullptr);
            ASSERT_TRUE(docking->InitializeDockingManager(frame));
            docking->LoadDockingConfiguration();
        }
        statusBar = std::make_unique<WTavikStatusBar>();
        ASSERT_TRUE(statusBar->Create(frame));
        statusBar->LoadTavikStatusBar(statusItems.data(), static_cast<int>(statusItems.size()), TRUE,
                                      WTavikStatusBar::SB_ONE_LINE, nullptr);
        frame->RecalcLayout();
    }

    void Save() override
    {
        HostTest::Save();
        EXPECT_TRUE(SaveTavikMenus());
        EXPECT_TRUE(docking->SaveDockingConfiguration());
        EXPECT_TRUE(statusBar->SaveTavikStatusBar(frame, nullptr));
        EXPECT_TRUE(customizeMgr->SaveShortcutKeys());
    }

    void Unload() override
    {
        docking.reset();
        statusBar.reset();
    }

    /// Saves a layout with something in every file, and keeps the files.
    void MakeSoundFiles()
    {
        Launch();
        ASSERT_GT(docking->CreateDockingObject(RUNTIME_CLASS(NotesPanel), DOCKBAR_LEFT, CPoint(0, -1), NOTES), 0);
        // Unchanged shortcut keys are not written.
        customizeMgr->GetSckManager()->SetModified();
        Settle();
        Quit(true);
        for (const std::string& name : folder.Files())
        {
            if (!name.ends_with(".ini"))
                soundFiles[name] = folder.Read(name);
        }
        ASSERT_EQ(soundFiles.size(), 5u) << "the host writes a file for each of its five parts";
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

    void PaintAll()
    {
        Settle();
        ::EnumThreadWindows(::GetCurrentThreadId(), RedrawWindowOf, 0);
        Settle();
    }

    /// The frame still answers, shows a menu and carries out a command from it.
    ::testing::AssertionResult HostWorks()
    {
        if (!::IsWindow(frame->m_hWnd) || !frame->IsWindowVisible())
            return ::testing::AssertionFailure() << "the frame is gone";
        DWORD_PTR nAnswer = 0;
        if (!::SendMessageTimeout(frame->m_hWnd, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &nAnswer))
            return ::testing::AssertionFailure() << "the frame does not answer";
        const HMENU hMenu = ::GetMenu(frame->m_hWnd);
        if (!::IsMenu(hMenu) || ::GetMenuItemCount(hMenu) <= 0)
            return ::testing::AssertionFailure() << "the frame has no menu";
        frame->commands.clear();
        frame->SendMessage(WM_COMMAND, CMD_NEW);
        if (frame->commands.empty())
            return ::testing::AssertionFailure() << "a command does not reach the frame";
        return ::testing::AssertionSuccess();
    }

    std::vector<UINT> statusItems{CMD_FIRST_FREE, WTavikStatusBar::SB_NEXT_GROUP, CMD_FIRST_FREE + 1,
                                  CMD_FIRST_FREE + 2};
    std::unique_ptr<WTavikDockingManager> docking;
    std::unique_ptr<WTavikStatusBar> statusBar;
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
