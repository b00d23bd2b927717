#include <tvkui/shortcuts/SCKTree.h>

#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>

namespace
{

UINT AllocateDynamicID(const CString& strCategory, const CString& strName)
{
    WIDManager* pIDs = TVKUIGetIDManager();
    return pIDs ? pIDs->AllocateID(strCategory, strName) : 0;
}

} // namespace

WShortcutKey::WShortcutKey(UINT nCommand) : WSCKTreeNode(nCommand), m_bHoldsDynamicID(false) {}

WShortcutKey::WShortcutKey(const CString& strCategory, const CString& strName)
    : WSCKTreeNode(AllocateDynamicID(strCategory, strName)), m_bHoldsDynamicID(IsShortcutKey())
{
}

WShortcutKey::~WShortcutKey()
{
    WIDManager* pIDs = TVKUIGetIDManager();
    if (m_bHoldsDynamicID && pIDs)
        pIDs->DeAllocateID(GetCommandID());
}

void WShortcutKey::GetKeyText(CString& strText) const
{
    WKeySequence sequence;
    GetKeySequence(&sequence);
    sequence.GetText(strText);
}

void WShortcutKey::GetKeySequence(WKeySequence* pSequence) const
{
    pSequence->Reset();
    for (const WSCKTreeNode* pNode = this; !pNode->IsRoot(); pNode = pNode->GetParent())
        pSequence->InsertFirst(pNode->GetKeyStroke());
}

UINT WShortcutKey::GetTableNameID() const
{
    return GetTree()->GetTableID();
}

void WShortcutKey::RemoveFromTree()
{
    GetParent()->RemoveChild(GetKeyStroke(), TRUE);
}
