#pragma once

#include <tvkui/shortcuts/SCKTableData.h>

#include <atomic>
#include <memory>
#include <vector>

class CWinThread;
class WSCKManager;

/// One attempt to build the shortcut-key manager and load its tables. It owns the manager that comes of it.
class ShortcutRegistration
{
public:
    ShortcutRegistration(UINT nFlags, UINT nDefaultTableID, std::vector<TSCKTableData> tables);

    /// Waits for the worker to end.
    ~ShortcutRegistration();

    /// Does the work on the calling thread; false when it leaves no manager.
    bool Run();
    void RunOnWorker();

    bool IsFinished() const { return m_bFinished; }

    /// Waits until the attempt has finished; null when it failed. The registering thread, which comes here to write
    /// the shortcuts into the menus, does not wait.
    WSCKManager* AwaitManager() const;

private:
    static UINT WorkerMain(void* pRegistration);

    const UINT m_nFlags;
    const UINT m_nDefaultTableID;
    std::vector<TSCKTableData> m_tables;
    std::unique_ptr<WSCKManager> m_pManager;
    std::unique_ptr<CWinThread> m_pWorker;
    std::atomic<DWORD> m_dwRegisteringThread = 0;
    std::atomic<bool> m_bFinished = false;
};
