// The manager's tables: registering, editing and listing them.

#include <tvkui/shortcuts/SCKManager.h>

#include "shortcuts/FileSnapshot.h"

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/UiData.h>

#include <algorithm>

WSCKManager::WSCKManager()
{
    CheckDefaultFile();
}

WSCKManager::~WSCKManager()
{
    if (WTvkUiData* pData = GetTvkUiData())
        pData->Forget(this);
}

BOOL WSCKManager::RegisterTables(UINT nFlags, UINT nDefaultTableID, TSCKTableData* pTables, int nCount)
{
    if (nDefaultTableID == 0 || HasDefaultTable())
        return FALSE;

    m_nFlags = nFlags;
    m_nDefaultTableID = m_nCurrentTableID = nDefaultTableID;
    if (pTables && nCount > 0)
        m_furtherTables = std::span(pTables, nCount);
    m_pending.SetMode(GetTableFlags(m_nCurrentTableID));
    return TRUE;
}

void WSCKManager::GetTables(UINT& nDefaultTableID, TSCKTableData*& pTables, int& nCount) const
{
    nDefaultTableID = m_nDefaultTableID;
    pTables = m_furtherTables.data();
    nCount = static_cast<int>(m_furtherTables.size());
}

void WSCKManager::ResolveTableID(UINT& nTableID) const
{
    if (nTableID == 0)
        nTableID = m_nDefaultTableID;
}

UINT WSCKManager::GetTableFlags(UINT nTableID) const
{
    ResolveTableID(nTableID);
    if (nTableID == m_nDefaultTableID)
        return m_nFlags & SCK_TABLE_MULTI_STROKE;
    const TSCKTableData* pTable = FindFurtherTable(nTableID);
    return pTable ? pTable->nFlags & SCK_TABLE_MULTI_STROKE : 0;
}

BOOL WSCKManager::ChangeCurrentTable(UINT nTableID)
{
    ResolveTableID(nTableID);
    if (nTableID == m_nCurrentTableID)
        return TRUE;
    if (nTableID != m_nDefaultTableID && !FindFurtherTable(nTableID))
        return FALSE;

    m_nCurrentTableID = nTableID;
    m_pending.SetMode(GetTableFlags(nTableID));
    RefreshAllMenuShortcutTexts();
    return TRUE;
}

void WSCKManager::CreateTables()
{
    RemoveAllTables();
    CreateTree(m_nDefaultTableID);
    for (const TSCKTableData& table : m_furtherTables)
        CreateTree(table.nTableID);
}

void WSCKManager::RemoveAllTables()
{
    for (auto& [nTableID, tree] : m_trees)
        tree.DeleteAllChildren();
    m_trees.RemoveAll();
}

SCKLookupResult WSCKManager::Lookup(UINT nTableID, const WKeySequence* pSequence, int nMode, UINT* pCommand) const
{
    const WSCKTree* pTree = FindTree(nTableID);
    return pTree ? pTree->Lookup(pSequence, nMode, pCommand) : SCK_FREE;
}

SCKLookupResult WSCKManager::IsAssigned(UINT nTableID, const WKeySequence* pSequence, int nMode) const
{
    return Lookup(nTableID, pSequence, nMode, nullptr);
}

BOOL WSCKManager::AddShortcutToTable(UINT nTableID, const WKeySequence* pSequence, UINT nCommand,
                                     const CString& strCategory, const CString& strName)
{
    WSCKTree* pTree = FindTree(nTableID);
    return pTree && pTree->InsertSequence(pSequence, nCommand, strCategory, strName);
}

BOOL WSCKManager::AddShortcut(UINT nTableID, const WKeySequence* pSequence, UINT nCommand)
{
    return AddShortcutToTable(nTableID, pSequence, nCommand, {}, {});
}

BOOL WSCKManager::AddDynamicShortcut(UINT nTableID, const WKeySequence* pSequence, const CString& strCategory,
                                     const CString& strName)
{
    return AddShortcutToTable(nTableID, pSequence, kDynamicCommandID, strCategory, strName);
}

BOOL WSCKManager::RemoveShortcut(UINT nTableID, const WKeySequence* pSequence)
{
    WSCKTree* pTree = FindTree(nTableID);
    return !pTree || pTree->RemoveSequence(pSequence);
}

BOOL WSCKManager::RemoveAllShortcutsOfCommand(UINT nTableID, UINT nCommand)
{
    while (POSITION pos = GetFirstShortcutPosition(nTableID, nCommand))
    {
        WShortcutKey* pShortcut = nullptr;
        GetNextShortcut(nTableID, nCommand, pos, pShortcut);
        pShortcut->RemoveFromTree();
    }
    return TRUE;
}

BOOL WSCKManager::RemoveCommandFromAllTables(UINT nCommand)
{
    for (const auto& [nTableID, tree] : m_trees)
        RemoveAllShortcutsOfCommand(nTableID, nCommand);
    return TRUE;
}

POSITION WSCKManager::GetFirstCommandPosition(UINT nTableID) const
{
    const WSCKTree* pTree = FindTree(nTableID);
    return pTree ? pTree->GetFirstCommandPosition() : nullptr;
}

void WSCKManager::GetNextCommand(UINT nTableID, POSITION& pos, UINT& nCommand) const
{
    if (const WSCKTree* pTree = FindTree(nTableID))
        pTree->GetNextCommand(pos, nCommand);
}

POSITION WSCKManager::GetFirstShortcutPosition(UINT nTableID, UINT nCommand) const
{
    const WSCKTree* pTree = FindTree(nTableID);
    return pTree ? pTree->GetFirstShortcutPosition(nCommand) : nullptr;
}

void WSCKManager::GetNextShortcut(UINT nTableID, UINT nCommand, POSITION& pos, WShortcutKey*& pShortcut) const
{
    if (const WSCKTree* pTree = FindTree(nTableID))
        pTree->GetNextShortcut(nCommand, pos, pShortcut);
}

BOOL WSCKManager::GetFirstShortcutInAllTables(TSCKIterator& it) const
{
    it = TSCKIterator{.posTable = m_trees.GetStartPosition()};
    return SeekShortcut(it);
}

BOOL WSCKManager::GetNextShortcutInAllTables(TSCKIterator& it, WShortcutKey*& pShortcut) const
{
    GetNextShortcut(it.nTableID, it.nCommand, it.posShortcut, pShortcut);
    return SeekShortcut(it);
}

/// Unless `it` is at a shortcut, moves it on to the first one of the next command. False when there is none.
bool WSCKManager::SeekShortcut(TSCKIterator& it) const
{
    if (it.posShortcut)
        return true;

    while (!it.posCommand)
    {
        if (!it.posTable)
            return false;
        it.nTableID = m_trees.GetNextEntry(it.posTable).first;
        it.posCommand = GetFirstCommandPosition(it.nTableID);
    }
    GetNextCommand(it.nTableID, it.posCommand, it.nCommand);
    it.posShortcut = GetFirstShortcutPosition(it.nTableID, it.nCommand);
    return true;
}

const TSCKTableData* WSCKManager::FindFurtherTable(UINT nTableID) const
{
    const auto table = std::ranges::find(m_furtherTables, nTableID, &TSCKTableData::nTableID);
    return table == m_furtherTables.end() ? nullptr : &*table;
}

WSCKTree* WSCKManager::FindTree(UINT nTableID)
{
    ResolveTableID(nTableID);
    return m_trees.Find(nTableID);
}

const WSCKTree* WSCKManager::FindTree(UINT nTableID) const
{
    ResolveTableID(nTableID);
    return m_trees.Find(nTableID);
}

/// An ID that was registered twice gets one table.
void WSCKManager::CreateTree(UINT nTableID)
{
    ResolveTableID(nTableID);
    WSCKTree& tree = m_trees[nTableID];
    tree.SetTableID(nTableID);
    tree.SetManager(this);
}
