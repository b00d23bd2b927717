// The customise manager's shortcut keys: their registration, and the operations that wait for it.

#include <tvkui/core/CustomizeMgr.h>

#include "shortcuts/Registration.h"

#include <tvkui/shortcuts/SCKManager.h>

BOOL WCustomizeMgr::RegisterShortcutKeys(UINT nFlags, UINT nDefaultTableID, const UINT* pTableIDs, int nCount)
{
    if (UsingSckManager())
        return FALSE;

    std::vector<TSCKTableData> tables;
    for (int i = 0; pTableIDs && i < nCount; ++i)
        tables.push_back({pTableIDs[i], nFlags});

    m_pShortcuts = std::make_unique<ShortcutRegistration>(nFlags, nDefaultTableID, std::move(tables));
    m_pShortcuts->RunOnWorker();
    return TRUE;
}

BOOL WCustomizeMgr::RegisterShortcutKeys(UINT nFlags, UINT nDefaultTableID, const TSCKTableData* pTables, int nCount)
{
    if (UsingSckManager())
        return FALSE;

    std::vector<TSCKTableData> tables;
    if (pTables && nCount > 0)
        tables.assign(pTables, pTables + nCount);

    m_pShortcuts = std::make_unique<ShortcutRegistration>(nFlags, nDefaultTableID, std::move(tables));
    return m_pShortcuts->Run();
}

void WCustomizeMgr::DestroyShortcutKeys()
{
    if (m_pShortcuts)
        m_pShortcuts->AwaitManager();
    m_pShortcuts.reset();
}

BOOL WCustomizeMgr::IsSckInitialized() const
{
    return m_pShortcuts && m_pShortcuts->IsFinished();
}

WSCKManager* WCustomizeMgr::GetSckManager() const
{
    return m_pShortcuts ? m_pShortcuts->AwaitManager() : nullptr;
}

BOOL WCustomizeMgr::UsingSckManager()
{
    return GetSckManager() != nullptr;
}

BOOL WCustomizeMgr::TranslateShortcutKeys(MSG* pMsg)
{
    WSCKManager* pManager = GetSckManager();
    return pManager && pManager->TranslateMessage(pMsg);
}

void WCustomizeMgr::ChangeCurrentShortcutKeyTable(UINT nTableID)
{
    if (WSCKManager* pManager = GetSckManager())
        pManager->ChangeCurrentTable(nTableID);
}

UINT WCustomizeMgr::GetCurrentShortcutKeyTable()
{
    const WSCKManager* pManager = GetSckManager();
    return pManager ? pManager->GetCurrentTable() : 0;
}

void WCustomizeMgr::GetShortCutKeyStrings(UINT nID, CString& strKeys)
{
    if (const WSCKManager* pManager = GetSckManager())
        pManager->GetShortcutStrings(nID, strKeys);
}

void WCustomizeMgr::GetShortCutKeyStrings(const CString& strCategory, const CString& strCommand, CString& strKeys)
{
    if (const WSCKManager* pManager = GetSckManager())
        pManager->GetDynamicShortcutStrings(strCategory, strCommand, strKeys);
}

BOOL WCustomizeMgr::SaveShortcutKeys()
{
    WSCKManager* pManager = GetSckManager();
    return pManager && pManager->SaveShortcutKeys(nullptr, FALSE);
}

BOOL WCustomizeMgr::LoadShortcutKeys()
{
    WSCKManager* pManager = GetSckManager();
    return pManager && pManager->LoadShortcutKeys(nullptr, FALSE);
}
