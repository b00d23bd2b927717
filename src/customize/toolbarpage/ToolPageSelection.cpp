// What the tree and the palette of the toolbar page tell each other: the category chosen fills the palette, the
// button chosen selects its command and shows its help.

#include <tvkui/customize/ToolPage.h>

#include <tvkui/core/Category.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/customize/ToolPageIds.h>
#include <tvkui/toolbar/ToolBarItem.h>
#include <tvkui/toolbar/ToolBarStyles.h>

namespace
{

bool IsCommandItem(const CTreeCtrl& tree, HTREEITEM hItem)
{
    return hItem && tree.GetParentItem(hItem) && !tree.ItemHasChildren(hItem);
}

/// The first item below `hParent`, at any depth, that passes the test.
template <class Test>
HTREEITEM FindBelow(const CTreeCtrl& tree, HTREEITEM hParent, const Test& test)
{
    for (HTREEITEM hChild = tree.GetChildItem(hParent); hChild; hChild = tree.GetNextSiblingItem(hChild))
    {
        if (test(hChild))
            return hChild;
        if (const HTREEITEM hFound = FindBelow(tree, hChild, test))
            return hFound;
    }
    return nullptr;
}

} // namespace

BOOL WTavikDialogToolBar::Create(WToolPage* pPage, CRect rect)
{
    return Create(pPage, pPage->GetTopLevelFrame(), rect);
}

void WTavikDialogToolBar::OnItemSelected(WTavikToolBarItem* pItem)
{
    if (m_pParentPage)
        m_pParentPage->OnPaletteItemSelected(pItem);
}

void WToolPage::_GetCategoryAndCommandFromItem(HTREEITEM hItem, CString& strCategory, CString& strCommand) const
{
    strCategory.Empty();
    strCommand.Empty();
    if (!hItem)
        return;
    if (IsCommandItem(m_CmdTree, hItem))
    {
        m_CmdTree.GetTreeItemText(m_CmdTree.GetParentItem(hItem), strCategory);
        m_CmdTree.GetTreeItemText(hItem, strCommand);
        StripMnemonic(strCommand, kStripAll);
    }
    else
    {
        m_CmdTree.GetTreeItemText(hItem, strCategory);
    }
    StripMnemonic(strCategory, kStripAll);
}

CString WToolPage::CategoryOfItem(HTREEITEM hItem) const
{
    CString strCategory;
    if (!hItem)
        return strCategory;
    const HTREEITEM hCategory = m_CmdTree.ItemHasChildren(hItem) ? hItem : m_CmdTree.GetParentItem(hItem);
    if (hCategory)
        m_CmdTree.GetTreeItemText(hCategory, strCategory);
    StripMnemonic(strCategory, kStripAll);
    return strCategory;
}

void WToolPage::OnSelchangedCommands(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    UpdateCategoryMenuButton(FALSE);
    const auto* pChange = reinterpret_cast<const NMTREEVIEW*>(pHeader);
    const CString strOldCategory = CategoryOfItem(pChange->itemOld.hItem);
    CString strCategory;
    CString strCommand;
    _GetCategoryAndCommandFromItem(m_CmdTree.GetSelectedItem(), strCategory, strCommand);
    WIDManager* pIDs = GetIDManager();
    if (pIDs && pIDs->GetCustomCategory(strCategory))
        _UpdateCustomCategory(strOldCategory, FALSE);
    else
        _UpdateRegularCategory(strOldCategory);
}

void WToolPage::_UpdateRegularCategory(const CString& strOldCategory)
{
    const HTREEITEM hCaret = m_CmdTree.GetSelectedItem();
    if (!hCaret)
        return;
    CString strCategory;
    CString strCommand;
    _GetCategoryAndCommandFromItem(hCaret, strCategory, strCommand);
    const bool bNewCategory = strOldCategory != strCategory;
    if (IsCommandItem(m_CmdTree, hCaret))
    {
        if (bNewCategory)
        {
            ShowNoButtons(FALSE);
            m_DlgToolBar.Populate(strCategory);
        }
        m_DlgToolBar.SelectDlgBarItem(static_cast<UINT>(m_CmdTree.GetItemData(hCaret)), 0);
        return;
    }
    if (!bNewCategory)
        return;
    ShowNoButtons(FALSE);
    if (!m_DlgToolBar.Populate(strCategory))
    {
        m_DlgToolBar.ClearItems(TRUE);
        ShowNoButtons(TRUE);
    }
}

void WToolPage::_UpdateCustomCategory(const CString& strOldCategory, BOOL bForce)
{
    UpdateCategoryMenuButton(FALSE);
    const HTREEITEM hCaret = m_CmdTree.GetSelectedItem();
    if (!hCaret)
        return;
    CString strCategory;
    CString strCommand;
    _GetCategoryAndCommandFromItem(hCaret, strCategory, strCommand);
    WIDManager* pIDs = GetIDManager();
    WCategory* pCategory = pIDs ? pIDs->GetCustomCategory(strCategory) : nullptr;
    if (!pCategory)
        return;
    const bool bHasImages = (pCategory->GetStyles() & kCategoryHasImages) != 0;
    if (!IsCommandItem(m_CmdTree, hCaret))
    {
        ShowNoButtons(FALSE);
        m_DlgToolBar.ClearItems(TRUE);
        if (!bHasImages || !m_DlgToolBar.PopulateEntireDynamicCategory(*pCategory))
            ShowNoButtons(TRUE);
        return;
    }
    if (!bHasImages)
    {
        ShowNoButtons(FALSE);
        if (!m_DlgToolBar.Populate(strCategory, strCommand))
            ShowNoButtons(TRUE);
        return;
    }
    // Without an earlier selection the palette may show anything: another category, or nothing at all.
    if (strOldCategory != strCategory || bForce)
    {
        ShowNoButtons(FALSE);
        m_DlgToolBar.PopulateEntireDynamicCategory(*pCategory);
    }
    DYNAMIC_COMMAND_INFO record{strCommand, strCategory, pIDs->GetAllocatedID(strCategory, strCommand)};
    m_DlgToolBar.SelectDlgBarItem(TB_MACRO_BUTTON_ID, reinterpret_cast<DWORD_PTR>(&record));
}

void WToolPage::_SynchronizeCommandTree(WTavikToolBarItem* pItem)
{
    const HTREEITEM hCaret = m_CmdTree.GetSelectedItem();
    if (!pItem || !hCaret || m_CmdTree.GetItemData(hCaret) == pItem->GetID())
        return;
    const HTREEITEM hCategory = IsCommandItem(m_CmdTree, hCaret) ? m_CmdTree.GetParentItem(hCaret) : hCaret;
    HTREEITEM hFound = FindBelow(m_CmdTree, hCategory,
                                 [&](HTREEITEM hItem) { return m_CmdTree.GetItemData(hItem) == pItem->GetID(); });
    CString strName;
    pItem->GetItemName(strName);
    if (!hFound && !strName.IsEmpty())
        hFound =
            FindBelow(m_CmdTree, hCategory, [&](HTREEITEM hItem) { return m_CmdTree.GetItemText(hItem) == strName; });
    if (hFound)
        m_CmdTree.SelectItem(hFound);
}

void WToolPage::OnPaletteItemSelected(WTavikToolBarItem* pItem)
{
    if (!pItem)
    {
        SetHelpText(CString());
        return;
    }
    _SynchronizeCommandTree(pItem);
    CString strText;
    pItem->GetHelpText(strText);
    if (strText.IsEmpty())
        pItem->GetToolTipText(strText, -1);
    if (strText.IsEmpty())
        pItem->GetItemName(strText);
    SetHelpText(strText);
}

void WToolPage::UpdateCategoryMenuButton(BOOL bForce)
{
    m_CategoryButton.Update(bForce);
}
