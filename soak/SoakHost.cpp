/*
 * Runs a frame with menus, docking windows and a status bar inside a test, on top of the HostTest
 * stages. Load builds the docking manager and status bar that Save writes out and Unload destroys,
 * so Save and ShowNotes need a Load that succeeded. PaintAll and HostWorks then exercise the
 * result, and DynamicIDsInUse counts allocated command IDs.
 */
#include "SoakHost.h"

#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts.h>

namespace
{
// ShowNotes hands over only the runtime class, so the panel needs its dynamic-creation macros and
// a constructor without arguments.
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

BOOL CALLBACK RedrawWindowOf(HWND hWnd, LPARAM)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // TRUE keeps the enumeration going to the thread's next top-level window.
    return TRUE;
}
} // namespace

// Every command ID in statusItems needs a row in itemTable that names its construct function; the
// group marker between them needs none.
SoakHost::SoakHost() : statusItems{CMD_STATUS_TEXT, WTavikStatusBar::SB_NEXT_GROUP, CMD_STATUS_CAPS, CMD_STATUS_TIME}
{
    itemTable.push_back({CMD_STATUS_TEXT, 0, &WTBIStatusText::ConstructItem});
    itemTable.push_back({CMD_STATUS_CAPS, 0, &WTBICapsLockStatus::ConstructItem});
    itemTable.push_back({CMD_STATUS_TIME, 0, &WTBITime::ConstructItem});
}

void SoakHost::TearDown()
{
    HostTest::TearDown();
    statusBar.reset();
}

void SoakHost::Register(WCustomizeMgr& manager)
{
    manager.RegisterMenus(IDR_TEST_MENU);
    manager.RegisterDynamicCmds(CMD_DYNAMIC_FIRST, CMD_DYNAMIC_LAST);
    manager.RegisterShortcutKeys(0, IDR_SOAK_KEYS, static_cast<const TSCKTableData*>(nullptr), 0);
}

void SoakHost::Load()
{
    HostTest::Load();
    // As a single-document template does with the frame it makes.
    customizeMgr->SetMainMenu(::GetMenu(frame->m_hWnd));
    LoadTavikMenusFromFile(0, TRUE);

    docking = std::make_unique<WTavikDockingManager>();
    {
        // The application's main window pointer is null while the docking manager starts and reads
        // its configuration. A failed assertion here leaves Load at once, with statusBar not yet
        // created.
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

void SoakHost::Save()
{
    HostTest::Save();
    // These expectations do not stop the function, so one failed save still lets the others run
    // and report.
    EXPECT_TRUE(SaveTavikMenus());
    EXPECT_TRUE(docking->SaveDockingConfiguration());
    EXPECT_TRUE(statusBar->SaveTavikStatusBar(frame, nullptr));
    EXPECT_TRUE(customizeMgr->SaveShortcutKeys());
}

void SoakHost::Unload()
{
    docking.reset();
    statusBar.reset();
}

void SoakHost::ShowNotes()
{
    // A second call finds the panel under NOTES and creates no duplicate.
    if (!docking->FindDockObj(NOTES))
    {
        ASSERT_GT(docking->CreateDockingObject(RUNTIME_CLASS(NotesPanel), DOCKBAR_LEFT, CPoint(0, -1), NOTES), 0);
    }
    Settle();
}

void SoakHost::PaintAll()
{
    Settle();
    ::EnumThreadWindows(::GetCurrentThreadId(), RedrawWindowOf, 0);
    Settle();
}

testing::AssertionResult SoakHost::HostWorks() const
{
    if (!::IsWindow(frame->m_hWnd) || !frame->IsWindowVisible())
        return testing::AssertionFailure() << "the frame is gone";
    DWORD_PTR nAnswer = 0;
    if (!::SendMessageTimeout(frame->m_hWnd, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &nAnswer))
        return testing::AssertionFailure() << "the frame does not answer";
    const HMENU hMenu = ::GetMenu(frame->m_hWnd);
    if (!::IsMenu(hMenu) || ::GetMenuItemCount(hMenu) <= 0)
        return testing::AssertionFailure() << "the frame has no menu";
    // Emptied first, so that only the command sent next can fill it; SendMessage returns after the
    // frame has handled it.
    frame->commands.clear();
    frame->SendMessage(WM_COMMAND, CMD_NEW);
    if (frame->commands.empty())
        return testing::AssertionFailure() << "a command does not reach the frame";
    return testing::AssertionSuccess();
}

int SoakHost::DynamicIDsInUse()
{
    const WIDManager* pIDs = TVKUIGetIDManager();
    int nInUse = 0;
    // Both ends of the range count, and without an ID manager the result is 0.
    for (UINT nID = CMD_DYNAMIC_FIRST; pIDs && nID <= CMD_DYNAMIC_LAST; ++nID)
        nInUse += pIDs->IsAllocatedID(nID) ? 1 : 0;
    return nInUse;
}
