/*
 * Creates a shortcut manager and loads its tables, on the calling thread or on a low-priority
 * worker, and lets other threads wait for the outcome. Run notes its thread ID first, builds the
 * manager, publishes it in the UI data on success and sets the finished flag last; AwaitManager
 * polls that flag.
 */
#include "shortcuts/Registration.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts/SCKManager.h>

namespace
{

constexpr DWORD PollMilliseconds = 10;

} // namespace

ShortcutRegistration::ShortcutRegistration(UINT nFlags, UINT nDefaultTableID, std::vector<TSCKTableData> tables)
    : m_nFlags(nFlags), m_nDefaultTableID(nDefaultTableID), m_tables(std::move(tables))
{
}

ShortcutRegistration::~ShortcutRegistration()
{
    // The worker uses this object's members, so they must outlive it.
    if (m_pWorker)
        ::WaitForSingleObject(m_pWorker->m_hThread, INFINITE);
}

bool ShortcutRegistration::Run()
{
    m_dwRegisteringThread = ::GetCurrentThreadId();
    // Declared before discardManager and therefore run after it: once m_bFinished is true,
    // m_pManager is final, either whole or null.
    const ScopeExit finish([this] { m_bFinished = true; });
    ScopeExit discardManager([this] { m_pManager.reset(); });

    m_pManager = std::make_unique<WSCKManager>();
    if (!m_pManager->RegisterTables(m_nFlags, m_nDefaultTableID, m_tables.data(), static_cast<int>(m_tables.size())) ||
        !m_pManager->LoadShortcutKeys(nullptr, FALSE))
        return false;

    // Tips take the manager from the UI data without waiting, so it appears there only now that it is whole.
    discardManager.Dismiss();
    GetTvkUiData()->SetSckManager(m_pManager.get());
    return true;
}

void ShortcutRegistration::RunOnWorker()
{
    // Created suspended so that m_bAutoDelete is cleared before the thread can run; otherwise the
    // thread object would delete itself at its end although m_pWorker owns it.
    m_pWorker.reset(AfxBeginThread(WorkerMain, this, THREAD_PRIORITY_LOWEST, 0, CREATE_SUSPENDED));
    if (!m_pWorker)
    {
        Run();
        return;
    }
    m_pWorker->m_bAutoDelete = FALSE;
    m_pWorker->ResumeThread();
}

WSCKManager* ShortcutRegistration::AwaitManager() const
{
    while (!m_bFinished && m_dwRegisteringThread != ::GetCurrentThreadId())
        ::Sleep(PollMilliseconds);
    return m_pManager.get();
}

UINT ShortcutRegistration::WorkerMain(void* pRegistration)
{
    static_cast<ShortcutRegistration*>(pRegistration)->Run();
    return 0;
}
