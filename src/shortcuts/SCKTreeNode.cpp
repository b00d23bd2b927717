#include <tvkui/shortcuts/SCKTreeNode.h>

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts/SCKManager.h>

namespace
{

BOOL IsContainerCommand(UINT nCommand)
{
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    return nCommand != 0 && pManager && pManager->GetCommandInformation(nCommand).IsContainerCmd();
}

} // namespace

WSCKTreeNode::WSCKTreeNode(UINT nCommand) : m_nCommand(nCommand), m_bContainer(IsContainerCommand(nCommand)) {}

WSCKTreeNode::~WSCKTreeNode() = default;

const WSCKTree* WSCKTreeNode::GetTree() const
{
    return IsRoot() ? static_cast<const WSCKTree*>(this) : m_pParent->GetTree();
}

WSCKTree* WSCKTreeNode::GetTree()
{
    return IsRoot() ? static_cast<WSCKTree*>(this) : m_pParent->GetTree();
}

WSCKCmdMap* WSCKTreeNode::GetCmdMap()
{
    return GetTree()->GetCmdMap();
}

WSCKManager* WSCKTreeNode::GetManager() const
{
    return GetTree()->GetManager();
}

int WSCKTreeNode::GetChildCount() const
{
    return m_pChildren ? m_pChildren->GetCount() : 0;
}

WSCKTreeNode* WSCKTreeNode::FindChild(const WKeyStroke& stroke) const
{
    const auto* pChild = m_pChildren ? m_pChildren->Find(stroke.GetKeyWord()) : nullptr;
    return pChild ? pChild->get() : nullptr;
}

POSITION WSCKTreeNode::GetFirstChildPosition() const
{
    return m_pChildren ? m_pChildren->GetStartPosition() : nullptr;
}

void WSCKTreeNode::GetNextChild(POSITION& pos, WKeyStroke& stroke, WSCKTreeNode*& pChild) const
{
    pChild = m_pChildren->GetNextEntry(pos).second.get();
    stroke = pChild->m_stroke;
}

WSCKTreeNode* WSCKTreeNode::AddChild(const WKeyStroke& stroke, UINT nCommand)
{
    return AddChildNode(stroke, nCommand, {}, {});
}

WSCKTreeNode* WSCKTreeNode::AddDynamicChild(const WKeyStroke& stroke, const CString& strCategory,
                                            const CString& strName)
{
    return AddChildNode(stroke, kDynamicCommandID, strCategory, strName);
}

WSCKTreeNode* WSCKTreeNode::AddChildNode(const WKeyStroke& stroke, UINT nCommand, const CString& strCategory,
                                         const CString& strName)
{
    if (IsShortcutKey() || FindChild(stroke))
        return nullptr;
    std::unique_ptr<WSCKTreeNode> pChild = MakeNode(nCommand, strCategory, strName);
    return pChild ? Attach(stroke, std::move(pChild)) : nullptr;
}

BOOL WSCKTreeNode::RemoveChild(const WKeyStroke& stroke, BOOL bPrune)
{
    WSCKTreeNode* pChild = FindChild(stroke);
    if (!pChild)
        return TRUE;

    // `stroke` may be the child's own, and go with it.
    const UINT nKey = stroke.GetKeyWord();
    Detach(*pChild);
    m_pChildren->RemoveKey(nKey);
    if (HasChildren())
        return TRUE;

    m_pChildren.reset();
    return bPrune && !IsRoot() ? m_pParent->RemoveChild(m_stroke, TRUE) : TRUE;
}

void WSCKTreeNode::DeleteAllChildren()
{
    if (!m_pChildren)
        return;
    for (const auto& [nKey, pChild] : *m_pChildren)
        Detach(*pChild);
    m_pChildren.reset();
}

SCKLookupResult WSCKTreeNode::Lookup(const WKeySequence* pSequence, int nMode, UINT* pCommand) const
{
    const WSCKTreeNode* pNode = Descend(*pSequence);
    if (!pNode)
        return SCK_FREE;

    const bool bOnlyContainers =
        pNode->IsShortcutKey() ? pNode->IsContainerShortcut() : pNode->GetOrdinaryShortcutCount() == 0;
    if (nMode == SCK_MODE_IN_PLACE && bOnlyContainers)
        return SCK_FREE;
    if (!pNode->IsShortcutKey())
        return SCK_PREFIX;

    if (pCommand)
        *pCommand = pNode->m_nCommand;
    return SCK_TAKEN;
}

BOOL WSCKTreeNode::InsertSequence(const WKeySequence* pSequence, UINT nCommand, const CString& strCategory,
                                  const CString& strName)
{
    const std::span<const WKeyStroke> strokes = pSequence->GetStrokes();
    if (strokes.empty() || strokes.size() > MaxStrokes || nCommand == 0 || IsShortcutKey() || Descend(*pSequence))
        return FALSE;

    // The leaf comes first, so that no inner nodes are left behind when it cannot be made.
    std::unique_ptr<WSCKTreeNode> pLeaf = MakeNode(nCommand, strCategory, strName);
    if (!pLeaf)
        return FALSE;

    WSCKTreeNode* pNode = this;
    for (const WKeyStroke& stroke : strokes.first(strokes.size() - 1))
    {
        WSCKTreeNode* pChild = pNode->FindChild(stroke);
        pNode = pChild ? pChild : pNode->AddChild(stroke, 0);
    }
    pNode->Attach(strokes.back(), std::move(pLeaf));
    return TRUE;
}

BOOL WSCKTreeNode::RemoveSequence(const WKeySequence* pSequence)
{
    WSCKTreeNode* pNode = Descend(*pSequence);
    if (pNode && pNode->IsShortcutKey())
        static_cast<WShortcutKey*>(pNode)->RemoveFromTree();
    return TRUE;
}

void WSCKTreeNode::CreateChildMap()
{
    m_pChildren = std::make_unique<ChildMap>();
}

/// Null for a dynamic command that cannot be given an ID.
std::unique_ptr<WSCKTreeNode> WSCKTreeNode::MakeNode(UINT nCommand, const CString& strCategory, const CString& strName)
{
    if (nCommand == 0)
        return std::unique_ptr<WSCKTreeNode>(new WSCKTreeNode);

    std::unique_ptr<WSCKTreeNode> pLeaf(nCommand == kDynamicCommandID ? new WShortcutKey(strCategory, strName)
                                                                      : new WShortcutKey(nCommand));
    return pLeaf->IsShortcutKey() ? std::move(pLeaf) : nullptr;
}

WSCKTreeNode* WSCKTreeNode::Attach(const WKeyStroke& stroke, std::unique_ptr<WSCKTreeNode> pChild)
{
    WSCKTreeNode& child = *pChild;
    child.m_pParent = this;
    child.m_stroke = stroke;
    if (!m_pChildren)
        CreateChildMap();
    m_pChildren->SetAt(stroke.GetKeyWord(), std::move(pChild));

    if (child.IsShortcutKey())
    {
        GetCmdMap()->Add(&child);
        CountLeaf(child, +1);
    }
    MarkModified();
    return &child;
}

/// Takes a child that is about to be deleted, and all below it, out of the index and the counts.
void WSCKTreeNode::Detach(WSCKTreeNode& child)
{
    child.DeleteAllChildren();
    if (child.IsShortcutKey())
    {
        GetCmdMap()->Remove(&child);
        CountLeaf(child, -1);
    }
    MarkModified();
}

void WSCKTreeNode::CountLeaf(const WSCKTreeNode& leaf, int nChange)
{
    for (WSCKTreeNode* pNode = this; pNode; pNode = pNode->m_pParent)
    {
        pNode->m_nLeaves += nChange;
        if (leaf.IsContainerShortcut())
            pNode->m_nContainerLeaves += nChange;
    }
}

void WSCKTreeNode::MarkModified()
{
    if (WSCKManager* pManager = GetManager())
        pManager->SetModified();
}

/// The first leaf on the sequence's way, else the inner node where it ends. Null when it leaves the tree or is empty.
WSCKTreeNode* WSCKTreeNode::Descend(const WKeySequence& sequence) const
{
    WSCKTreeNode* pNode = nullptr;
    for (const WKeyStroke& stroke : sequence.GetStrokes())
    {
        pNode = pNode ? pNode->FindChild(stroke) : FindChild(stroke);
        if (!pNode || pNode->IsShortcutKey())
            break;
    }
    return pNode;
}
