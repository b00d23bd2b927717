// Cutting, copying and pasting entries of the menu tree, by its context menu, its keys, and drag and drop.

#include <tvkui/customize/MenuTreeCtrl.h>

#include <tvkctl/dragdrop/DragSourceManager.h>
#include <tvkctl/dragdrop/RunningDrag.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkfwk/ole/DataSource.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/Command.h>
#include <tvkui/customize/MenuPage.h>
#include <tvkui/customize/MenuPageIds.h>

namespace
{

constexpr DWORD BranchMark = 1;
constexpr DWORD LeafMark = 0;

/// The characters that Ctrl+C, Ctrl+V and Ctrl+X make, which the keys have done their work for.
constexpr UINT CopyCharacter = 3;
constexpr UINT PasteCharacter = 22;
constexpr UINT CutCharacter = 24;

/// Takes out the separators that the removed entries have left at an end of the menu or next to another.
void RemoveStraySeparators(CMenu& menu)
{
    for (int nPos = menu.GetMenuItemCount() - 1; nPos >= 0; --nPos)
    {
        const bool bSeparator = menu.GetMenuItemID(nPos) == 0;
        const bool bStray = nPos == 0 || nPos == menu.GetMenuItemCount() - 1 || menu.GetMenuItemID(nPos - 1) == 0;
        if (bSeparator && bStray)
            menu.DeleteMenu(nPos, MF_BYPOSITION);
    }
}

bool IsControlDown()
{
    return ::GetKeyState(VK_CONTROL) < 0;
}

} // namespace

WMenuDrag::WMenuDrag(COleDataSource& source, HTREEITEM hBranch) : m_hBranch(hBranch)
{
    const DWORD dwMark = hBranch ? BranchMark : LeafMark;
    m_pRunning = std::make_unique<WRunningDrag>(source, GetClipboardFormat(), *this,
                                                std::span(reinterpret_cast<const BYTE*>(&dwMark), sizeof dwMark));
}

WMenuDrag::~WMenuDrag() = default;

CLIPFORMAT WMenuDrag::GetClipboardFormat()
{
    return WMenuCommand::cfTavikMenu;
}

const WMenuDrag* WMenuDrag::Find(COleDataObject* pDataObject)
{
    return WRunningDrag::Find<WMenuDrag>(pDataObject, GetClipboardFormat());
}

void WMenuTreeCtrl::ResetPendingCut()
{
    if (WMenuPage* pPage = GetPage())
        pPage->ResetCutItem();
    m_bCut = FALSE;
}

void WMenuTreeCtrl::OnCut()
{
    ResetPendingCut();
    const HTREEITEM hItem = Entry();
    if (!hItem || IsEmptyMarker(hItem))
        return;
    ShowAsCut(hItem, TRUE);
    m_bCut = TRUE;
    GetPage()->SetClipboardItem(hItem, this, TRUE);
}

void WMenuTreeCtrl::OnCopy()
{
    ResetPendingCut();
    const HTREEITEM hItem = Entry();
    if (hItem && !IsEmptyMarker(hItem))
        GetPage()->SetClipboardItem(hItem, this, FALSE);
}

void WMenuTreeCtrl::OnPaste()
{
    Paste();
}

void WMenuTreeCtrl::OnRename()
{
    if (const HTREEITEM hItem = Entry())
        EditLabel(hItem);
}

void WMenuTreeCtrl::OnDelete()
{
    WMenuPage* pPage = GetPage();
    pPage->SetTargetHandle(Entry());
    pPage->SendMessage(WM_COMMAND, IDC_MENU_REMOVE);
}

HTREEITEM WMenuTreeCtrl::Paste()
{
    WMenuPage* pPage = GetPage();
    const HTREEITEM hItem = pPage ? pPage->GetClipboardItem() : nullptr;
    CTreeCtrl* pSource = pPage ? pPage->GetClipboardSource() : nullptr;
    const HTREEITEM hTarget = Entry();
    m_hTarget = nullptr;
    if (!hItem || !pSource || !hTarget)
        return nullptr;

    const bool bOwn = pSource == this;
    if (bOwn && m_bCut && hItem == hTarget)
    {
        ShowAsCut(hItem, FALSE);
        pPage->ClearClipboard();
        m_bCut = FALSE;
        return nullptr;
    }
    // Neither a branch into itself, nor a category of the command tree with commands that belong to that tree.
    if ((bOwn && hItem != hTarget && IsWithinBranch(hTarget, hItem)) || (!bOwn && pSource->ItemHasChildren(hItem)))
        return nullptr;

    const HTREEITEM hNew = bOwn && IsMenu(hItem) && ItemHasChildren(hItem) ? PasteBranch(hItem, hTarget)
                                                                           : PasteEntry(hItem, *pSource, hTarget);
    if (!hNew)
        return nullptr;
    SelectItem(hNew);
    pPage->SetChangedFlag(TRUE, TRUE);
    if (std::exchange(m_bCut, FALSE))
        pPage->ClearClipboard();
    return hNew;
}

HTREEITEM WMenuTreeCtrl::PasteBranch(HTREEITEM hItem, HTREEITEM hTarget)
{
    const bool bIntoTarget = IsMenu(hTarget) && hTarget != hItem && GetChildItem(hTarget) &&
                             (GetItemState(hTarget, TVIS_EXPANDED) & TVIS_EXPANDED);
    const HTREEITEM hParent = bIntoTarget ? hTarget : GetParentItem(hTarget);
    const HTREEITEM hAfter = bIntoTarget ? TVI_FIRST : hTarget;
    const HTREEITEM hOldParent = GetParentItem(hItem);

    HTREEITEM hNew = nullptr;
    if (m_bCut)
    {
        ShowAsCut(hItem, FALSE);
        hNew = MoveBranch(hItem, hParent ? hParent : TVI_ROOT, hAfter);
        if (hNew)
            MarkIfEmpty(hOldParent);
    }
    else
        hNew = CopyBranch(hItem, hParent, hAfter);
    if (!hNew)
        return nullptr;

    const HTREEITEM hNeighbour = bIntoTarget ? GetNextSiblingItem(hNew) : GetPrevSiblingItem(hNew);
    if (IsEmptyMarker(hNeighbour))
        DeleteItem(hNeighbour);
    return hNew;
}

HTREEITEM WMenuTreeCtrl::PasteEntry(HTREEITEM hItem, const CTreeCtrl& source, HTREEITEM hTarget)
{
    const bool bOwn = &source == this;
    const auto* pCommands = dynamic_cast<const WMenuCommand*>(&source);
    CString strText = pCommands ? pCommands->GetEntryName(hItem) : source.GetItemText(hItem);
    const MenuItemData* pOld = bOwn ? GetRecord(hItem) : nullptr;
    if (bOwn && !pOld && !IsSeparator(hItem))
        return nullptr;

    std::unique_ptr<MenuItemData> pRecord;
    int nImage = kSeparatorImage;
    if (!bOwn || pOld)
    {
        const UINT nID = pOld ? pOld->id : static_cast<UINT>(source.GetItemData(hItem));
        pRecord = std::make_unique<MenuItemData>(pOld ? *pOld : MenuItemData{.id = nID, .name = strText});
        if (!pOld && nID == kDynamicCommandID)
            pRecord->category = source.GetItemText(source.GetParentItem(hItem));
        if (const WIDManager* pIDManager = TVKUIGetIDManager();
            pIDManager && pRecord->category.IsEmpty() && pRecord->id == kDynamicCommandID)
            pRecord->category = pIDManager->GetCategoryNameFromCmd(pRecord->name);
        nImage = kCommandImage;
        if (m_pCustomizeMgr->IsMenuPlaceHolder(static_cast<int>(nID)))
        {
            GetPlaceHolderText(nID, strText);
            nImage = kPlaceHolderImage;
        }
    }

    const UINT nHow = GetPage()->IsContextMenuEdit() ? kInsertInContextMenu : kInsertAfterCaret;
    const HTREEITEM hNew =
        InsertEntry(nHow, strText, nImage, nImage, GetParentItem(hTarget), hTarget, std::move(pRecord));
    if (hNew && bOwn && m_bCut)
    {
        const HTREEITEM hOldParent = GetParentItem(hItem);
        DeleteItem(hItem);
        MarkIfEmpty(hOldParent);
    }
    return hNew;
}

HTREEITEM WMenuTreeCtrl::CopyItem(TVITEM* pItem, HTREEITEM hParent, HTREEITEM hAfter, LPARAM lParam)
{
    // A moved entry takes its record along, and the old entry, which is deleted next, lets go of it.
    const auto* pRecord = reinterpret_cast<const MenuItemData*>(lParam);
    if (pRecord && (m_bCut || m_bMoving))
        SetItemData(pItem->hItem, 0);
    else if (pRecord)
        lParam = reinterpret_cast<LPARAM>(new MenuItemData(*pRecord));
    const HTREEITEM hCopy = WTreeCtrl::CopyItem(pItem, hParent, hAfter, lParam);
    if (!hCopy && pRecord && (m_bCut || m_bMoving))
        SetItemData(pItem->hItem, lParam);
    else if (!hCopy)
        delete reinterpret_cast<MenuItemData*>(lParam);
    return hCopy;
}

void WMenuTreeCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_TREE_MENU) || !menu.GetSubMenu(0))
        return;
    CMenu& popup = *menu.GetSubMenu(0);

    const HTREEITEM hItem = ContextMenuItem(point);
    if (!hItem)
        return;
    EnsureVisible(hItem);

    const WMenuPage* pPage = GetPage();
    const HTREEITEM hClipboard = pPage->GetClipboardItem();
    const bool bNoPaste = !hClipboard || (pPage->GetClipboardSource() == this && hClipboard != hItem &&
                                          IsWithinBranch(hItem, hClipboard));
    if (bNoPaste)
        popup.DeleteMenu(ID_MENU_TREE_PASTE, MF_BYCOMMAND);
    if (IsEmptyMarker(hItem))
    {
        for (const UINT nID : {ID_MENU_TREE_CUT, ID_MENU_TREE_COPY, ID_MENU_TREE_RENAME, ID_MENU_TREE_DELETE})
            popup.DeleteMenu(nID, MF_BYCOMMAND);
    }
    else if (IsSeparator(hItem) || IsPlaceHolder(hItem))
        popup.DeleteMenu(ID_MENU_TREE_RENAME, MF_BYCOMMAND);
    else if (!CanRemoveItem(hItem))
        popup.DeleteMenu(ID_MENU_TREE_DELETE, MF_BYCOMMAND);

    RemoveStraySeparators(popup);

    // The chosen command arrives before the menu returns, and acts on the entry that it was opened for.
    m_hTarget = hItem;
    const HWND hWnd = m_hWnd;
    InvokeTreeContextMenu(popup, point);
    if (::IsWindow(hWnd))
        m_hTarget = nullptr;
}

void WMenuTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_hTarget = nullptr;
    const HTREEITEM hItem = GetSelectedItem();
    const WMenuPage* pPage = GetPage();
    const HTREEITEM hClipboard = pPage->GetClipboardItem();
    switch (nChar)
    {
    case VK_DELETE:
        if (CanRemoveItem(hItem))
            GetPage()->SendMessage(WM_COMMAND, IDC_MENU_REMOVE);
        return;
    case 'C':
        if (IsControlDown() && hItem && !IsEmptyMarker(hItem))
            return OnCopy();
        break;
    case 'V':
        if (IsControlDown() && hClipboard &&
            !(pPage->GetClipboardSource() == this && hClipboard != hItem && IsWithinBranch(hItem, hClipboard)))
            return OnPaste();
        break;
    case 'X':
        if (IsControlDown() && hItem && !IsEmptyMarker(hItem) && !m_bCut)
            return OnCut();
        break;
    case VK_F2:
        if (hItem)
            EditLabel(hItem);
        break;
    default:
        break;
    }
    WTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void WMenuTreeCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != CopyCharacter && nChar != PasteCharacter && nChar != CutCharacter)
        WTreeCtrl::OnChar(nChar, nRepCnt, nFlags);
}

BOOL WMenuTreeCtrl::OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects,
                                WDragSourceManager*& /*pManager*/)
{
    if (IsEmptyMarker(hItem))
        return FALSE;
    m_hTarget = hItem;
    OnCopy();
    m_pDrag = std::make_unique<WMenuDrag>(*pSource, ItemHasChildren(hItem) ? hItem : nullptr);
    dwEffects = CanRemoveItem(hItem) ? DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LITTER : DROPEFFECT_COPY;
    return TRUE;
}

void WMenuTreeCtrl::OnDragEnd(HTREEITEM hItem, DWORD dwEffect, const WDragSourceManager& manager)
{
    m_pDrag.reset();
    m_hTarget = nullptr;
    WMenuPage* pPage = GetPage();
    // Let go where nothing takes it, the entry is thrown away; a copy thrown away leaves it where it was.
    const bool bLittered = dwEffect == DROPEFFECT_NONE && manager.GetLitterEffect() == DROPEFFECT_MOVE;
    // The tree is still inside its notification of the drag, and would touch the entry afterwards.
    if (dwEffect == DROPEFFECT_MOVE || bLittered)
        pPage->PostRemoval(hItem, dwEffect == DROPEFFECT_MOVE);
}

DROPEFFECT WMenuTreeCtrl::DropHitTest(HTREEITEM hOver)
{
    const WMenuDrag* pDrag = WMenuDrag::Find(GetDragData());
    if (!pDrag || !hOver || (pDrag->GetBranch() && IsWithinBranch(hOver, pDrag->GetBranch())))
        return DROPEFFECT_NONE;
    return DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

BOOL WMenuTreeCtrl::IsDataAcceptable(COleDataObject* pDataObject)
{
    return WMenuDrag::Find(pDataObject) != nullptr;
}

void WMenuTreeCtrl::OnDragLeave()
{
    WTreeCtrl::OnDragLeave();
}

BOOL WMenuTreeCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point)
{
    if (!(dwEffect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)))
        return FALSE;
    WTreeCtrl::OnDrop(pDataObject, dwEffect, point);

    UINT nFlags = 0;
    const HTREEITEM hOver = HitTest(point, &nFlags);
    if (!hOver || !(nFlags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON)))
        return FALSE;
    m_hTarget = hOver;
    const bool bInserted = Paste() != nullptr;
    m_hTarget = nullptr;
    return bInserted;
}
