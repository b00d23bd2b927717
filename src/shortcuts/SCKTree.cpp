#include <tvkui/shortcuts/SCKTree.h>

#include <tvkui/core/ConfigKinds.h>

BOOL WSCKCmdMap::Add(WSCKTreeNode* pLeaf)
{
    if (!pLeaf || !pLeaf->IsShortcutKey() || Contains(pLeaf))
        return FALSE;
    m_lists[pLeaf->GetCommandID()].AddHead(static_cast<WShortcutKey*>(pLeaf));
    return TRUE;
}

BOOL WSCKCmdMap::Remove(WSCKTreeNode* pLeaf)
{
    if (!Contains(pLeaf))
        return FALSE;

    ShortcutList& list = m_lists[pLeaf->GetCommandID()];
    list.RemoveAt(list.Find(static_cast<WShortcutKey*>(pLeaf)));
    if (list.IsEmpty())
        m_lists.RemoveKey(pLeaf->GetCommandID());
    return TRUE;
}

BOOL WSCKCmdMap::Contains(WSCKTreeNode* pLeaf) const
{
    const ShortcutList* pList = pLeaf ? GetList(pLeaf->GetCommandID()) : nullptr;
    return pList && pList->Find(static_cast<WShortcutKey*>(pLeaf));
}

void WSCKCmdMap::DeleteAllLists()
{
    m_lists.RemoveAll();
}

const WSCKCmdMap::ShortcutList* WSCKCmdMap::GetList(UINT nCommand) const
{
    return m_lists.Find(nCommand);
}

POSITION WSCKCmdMap::GetFirstCommandPosition() const
{
    return m_lists.GetStartPosition();
}

void WSCKCmdMap::GetNextCommand(POSITION& pos, UINT& nCommand) const
{
    nCommand = m_lists.GetNextEntry(pos).first;
}

BOOL WSCKTree::AddShortcut(const WKeySequence* pSequence, UINT nCommand)
{
    return InsertSequence(pSequence, nCommand, {}, {});
}

BOOL WSCKTree::AddDynamicShortcut(const WKeySequence* pSequence, const CString& strCategory, const CString& strName)
{
    return InsertSequence(pSequence, kDynamicCommandID, strCategory, strName);
}

POSITION WSCKTree::GetFirstCommandPosition() const
{
    return m_commands.GetFirstCommandPosition();
}

void WSCKTree::GetNextCommand(POSITION& pos, UINT& nCommand) const
{
    m_commands.GetNextCommand(pos, nCommand);
}

POSITION WSCKTree::GetFirstShortcutPosition(UINT nCommand) const
{
    const WSCKCmdMap::ShortcutList* pList = m_commands.GetList(nCommand);
    return pList ? pList->GetHeadPosition() : nullptr;
}

void WSCKTree::GetNextShortcut(UINT nCommand, POSITION& pos, WShortcutKey*& pShortcut) const
{
    pShortcut = m_commands.GetList(nCommand)->GetNext(pos);
}
