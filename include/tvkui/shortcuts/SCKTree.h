#pragma once

#include <tvkfwk/collections/List.h>
#include <tvkui/shortcuts/SCKTreeNode.h>

/// A table's index from each command to its shortcuts, the newest first. It borrows the shortcuts from the table.
class TVKUI_API WSCKCmdMap
{
public:
    using ShortcutList = CList<WShortcutKey*>;

    /// FALSE for nullptr, a node that is no shortcut, and a shortcut that is listed already.
    BOOL Add(WSCKTreeNode* pLeaf);

    /// FALSE when the shortcut is not listed.
    BOOL Remove(WSCKTreeNode* pLeaf);
    BOOL Contains(WSCKTreeNode* pLeaf) const;
    void DeleteAllLists();

    /// nullptr for a command without shortcuts.
    const ShortcutList* GetList(UINT nCommand) const;

    POSITION GetFirstCommandPosition() const;
    void GetNextCommand(POSITION& pos, UINT& nCommand) const;

private:
    CMapOf<UINT, ShortcutList> m_lists;
};

/// One shortcut table: the root of its trie.
class TVKUI_API WSCKTree : public WSCKTreeNode
{
public:
    /// See InsertSequence.
    BOOL AddShortcut(const WKeySequence* pSequence, UINT nCommand);
    BOOL AddDynamicShortcut(const WKeySequence* pSequence, const CString& strCategory, const CString& strName);

    /// The commands that have shortcuts in this table.
    POSITION GetFirstCommandPosition() const;
    void GetNextCommand(POSITION& pos, UINT& nCommand) const;

    /// The shortcuts of one command, the newest first.
    POSITION GetFirstShortcutPosition(UINT nCommand) const;
    void GetNextShortcut(UINT nCommand, POSITION& pos, WShortcutKey*& pShortcut) const;

    WSCKCmdMap* GetCmdMap() { return &m_commands; }
    UINT GetTableID() const { return m_nTableID; }
    void SetTableID(UINT nTableID) { m_nTableID = nTableID; }

    /// The manager that is told of changes; nullptr for a scratch table.
    WSCKManager* GetManager() const { return m_pManager; }
    void SetManager(WSCKManager* pManager) { m_pManager = pManager; }

private:
    WSCKCmdMap m_commands;
    UINT m_nTableID = 0;
    WSCKManager* m_pManager = nullptr;
};
