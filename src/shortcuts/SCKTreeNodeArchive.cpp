// A node's record in the shortcut file, all numbers 32 bits wide:
//
//     node     = child count, then for each child: key word, leaf flag, and a shortcut (flag 1) or a node (flag 0)
//     shortcut = command ID; or kDynamicCommandID, category name, command name

#include <tvkui/shortcuts/SCKTree.h>

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/scopes/ScopeExit.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>

namespace
{

/// Dynamic commands go by name, because their IDs are handed out anew in every run.
void WriteCommand(CArchive& ar, UINT nCommand)
{
    const WIDManager* pIDs = TVKUIGetIDManager();
    if (pIDs && pIDs->IsAllocatedID(nCommand))
        ar << kDynamicCommandID << CString(pIDs->GetCategoryNameFromID(nCommand))
           << CString(pIDs->GetCmdNameFromID(nCommand));
    else
        ar << nCommand;
}

/// 0 for a command that no longer exists.
UINT UpgradeCommand(UINT nStoredID, UINT nLayoutVersion)
{
    UINT nCommand = nStoredID;
    if (const WCustomizeMgr* pManager = TVKUIGetCustomizeMgr())
        pManager->MapCommand(static_cast<int>(nLayoutVersion), nStoredID, nCommand);
    return nCommand;
}

} // namespace

BOOL WSCKTreeNode::Serialize(CArchive& ar, UINT nLayoutVersion)
{
    if (IsShortcutKey())
        return FALSE;
    if (ar.IsStoring())
        WriteChildren(ar);
    else
        ReadChildren(ar, nLayoutVersion);
    return TRUE;
}

void WSCKTreeNode::WriteChildren(CArchive& ar)
{
    ar.WriteInt32(GetChildCount());
    if (!m_pChildren)
        return;

    for (const auto& [nKey, pChild] : *m_pChildren)
    {
        ar.WriteUInt32(nKey);
        ar.WriteUInt32(pChild->IsShortcutKey());
        if (pChild->IsShortcutKey())
            WriteCommand(ar, pChild->m_nCommand);
        else
            pChild->WriteChildren(ar);
    }
}

void WSCKTreeNode::ReadChildren(CArchive& ar, UINT nLayoutVersion)
{
    const ArchiveNesting nesting(ar, MaxStrokes);
    for (int nLeft = ar.ReadInt32(); nLeft > 0; --nLeft)
    {
        const WKeyStroke stroke(ar.ReadUInt32());
        const bool bLeaf = ar.ReadUInt32() != 0;
        if (bLeaf)
            ReadShortcut(ar, stroke, nLayoutVersion);
        else
            ReadInnerNode(ar, stroke, nLayoutVersion);
    }
}

void WSCKTreeNode::ReadShortcut(CArchive& ar, const WKeyStroke& stroke, UINT nLayoutVersion)
{
    const UINT nStoredID = ar.ReadUInt32();
    if (nStoredID == kDynamicCommandID)
    {
        CString strCategory;
        CString strName;
        ar >> strCategory >> strName;
        AddDynamicChild(stroke, strCategory, strName);
    }
    else if (const UINT nCommand = UpgradeCommand(nStoredID, nLayoutVersion))
    {
        AddChild(stroke, nCommand);
    }
}

void WSCKTreeNode::ReadInnerNode(CArchive& ar, const WKeyStroke& stroke, UINT nLayoutVersion)
{
    WSCKTreeNode* pChild = AddChild(stroke, 0);
    if (!pChild)
    {
        // The key is there already; the record still has to be read past.
        WSCKTree().ReadChildren(ar, nLayoutVersion);
        return;
    }

    // An inner node without shortcuts would swallow its key for nothing, so it goes after damage too.
    const ScopeExit dropIfEmpty([&] {
        if (!pChild->HasChildren())
            RemoveChild(stroke, FALSE);
    });
    pChild->ReadChildren(ar, nLayoutVersion);
}
