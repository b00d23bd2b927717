#include <tvkctl/tree/TreeCtrl.h>

#include <tvkctl/drawing/Selection.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/menus/Menu.h>

#include <vector>

IMPLEMENT_DYNAMIC(WTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(WTreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, &WTreeCtrl::OnBeginDrag)
    ON_NOTIFY_REFLECT_EX(NM_RCLICK, &WTreeCtrl::OnRightClick)
    ON_NOTIFY_REFLECT_EX(TVN_GETDISPINFO, &WTreeCtrl::OnGetDispInfo)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &WTreeCtrl::OnCustomDraw)
END_MESSAGE_MAP()

namespace
{
/// The colour that tells the control to use its own.
constexpr COLORREF SystemColour = CLR_NONE;
} // namespace

WTreeCtrl::WTreeCtrl() = default;

WTreeCtrl::~WTreeCtrl() = default;

void WTreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
    ShowEnabledLook();
}

int WTreeCtrl::OnCreate(LPCREATESTRUCT pCreate)
{
    const int nResult = static_cast<int>(Default());
    if (nResult != -1 && pCreate)
        ShowEnabledLook();
    return nResult;
}

void WTreeCtrl::OnEnable(BOOL)
{
    Default();
    ShowEnabledLook();
}

void WTreeCtrl::OnSysColorChange()
{
    Default();
    ShowEnabledLook();
}

BOOL WTreeCtrl::OnRightClick(NMHDR*, LRESULT* pResult)
{
    // Not every system's tree asks for its context menu by itself.
    const DWORD dwPoint = ::GetMessagePos();
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), static_cast<LPARAM>(dwPoint));
    *pResult = 1;
    return TRUE;
}

void WTreeCtrl::OnCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    auto& draw = *reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    *pResult = draw.nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || !(draw.nmcd.uItemState & CDIS_SELECTED))
        return;
    // Without it the user would not see which item the page is showing.
    if ((GetStyle() & TVS_SHOWSELALWAYS) && ::GetFocus() != m_hWnd && IsWindowEnabled() &&
        !(GetItemState(reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec), TVIS_DROPHILITED) & TVIS_DROPHILITED))
    {
        draw.clrTextBk = UnfocusedSelectionColour();
        draw.clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    }
}

void WTreeCtrl::ShowEnabledLook()
{
    // The system's tree draws a disabled tree just as an enabled one.
    const bool bEnabled = IsWindowEnabled();
    Send(TVM_SETBKCOLOR, 0, bEnabled ? SystemColour : ::GetSysColor(COLOR_BTNFACE));
    Send(TVM_SETTEXTCOLOR, 0, bEnabled ? SystemColour : ::GetSysColor(COLOR_GRAYTEXT));
    Invalidate();
}

BOOL WTreeCtrl::OnGetDispInfo(NMHDR* pHeader, LRESULT* pResult)
{
    // Asked about an item whose children InsertTreeItem left to the tree. The owner may answer for the other fields.
    TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(pHeader)->item;
    if (item.mask & TVIF_CHILDREN)
        item.cChildren = GetChildItem(item.hItem) ? 1 : 0;
    *pResult = 0;
    return FALSE;
}

HTREEITEM WTreeCtrl::InsertTreeItem(UINT nHow, TVINSERTSTRUCT& insert, int nChildren)
{
    insert.item.mask |= TVIF_CHILDREN;
    insert.item.cChildren = nChildren > 0 ? 1 : 0;
    const HTREEITEM hParent = insert.hParent;
    const HTREEITEM hItem = InsertItem(&insert);
    if (!hItem)
        return nullptr;
    if (nChildren > 0)
    {
        // Whenever the control asks about its children, OnGetDispInfo answers from the real ones.
        TVITEM item{};
        item.mask = TVIF_CHILDREN | TVIF_HANDLE;
        item.hItem = hItem;
        item.cChildren = I_CHILDRENCALLBACK;
        SetItem(&item);
    }
    if (hParent && hParent != TVI_ROOT)
    {
        TVITEM parent{};
        parent.mask = TVIF_CHILDREN | TVIF_HANDLE;
        parent.hItem = hParent;
        parent.cChildren = 1;
        SetItem(&parent);
        if (nHow & kTreeInsertExpand)
            Expand(hParent, TVE_EXPAND);
    }
    if (nHow & kTreeInsertSelect)
    {
        SelectItem(hItem);
        EnsureVisible(hItem);
    }
    return hItem;
}

void WTreeCtrl::GetTreeItemText(HTREEITEM hItem, CString& strText) const
{
    // The control cuts a text to the room it is given, and says nothing; ask with more until it has room to spare.
    std::vector<char> buffer(128);
    for (;;)
    {
        TVITEM item{};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        buffer[0] = '\0';
        if (!hItem || !GetItem(&item))
        {
            strText.Empty();
            return;
        }
        const size_t nLength = strnlen(item.pszText, buffer.size());
        if (nLength + 1 < buffer.size())
        {
            strText = item.pszText;
            return;
        }
        buffer.resize(buffer.size() * 2);
    }
}

HTREEITEM WTreeCtrl::GetNextTreeItem(HTREEITEM hItem) const
{
    if (!hItem)
        return GetRootItem();
    if (const HTREEITEM hChild = GetChildItem(hItem))
        return hChild;
    for (HTREEITEM hAt = hItem; hAt; hAt = GetParentItem(hAt))
    {
        if (const HTREEITEM hNext = GetNextSiblingItem(hAt))
            return hNext;
    }
    return nullptr;
}

HTREEITEM WTreeCtrl::FindItemByData(DWORD_PTR dwData) const
{
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextTreeItem(hItem))
    {
        if (GetItemData(hItem) == dwData)
            return hItem;
    }
    return nullptr;
}

HTREEITEM WTreeCtrl::FindItemByText(const char* lpszText) const
{
    CString strText;
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextTreeItem(hItem))
    {
        GetTreeItemText(hItem, strText);
        if (strText == lpszText)
            return hItem;
    }
    return nullptr;
}

HTREEITEM WTreeCtrl::CopyItem(TVITEM* pItem, HTREEITEM hParent, HTREEITEM hAfter, LPARAM lParam)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = hParent ? hParent : TVI_ROOT;
    insert.hInsertAfter = hAfter ? hAfter : TVI_LAST;
    insert.item = *pItem;
    insert.item.mask = (pItem->mask & ~TVIF_HANDLE) | TVIF_PARAM;
    insert.item.hItem = nullptr;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

BOOL WTreeCtrl::IsWithin(HTREEITEM hItem, HTREEITEM hBranch) const
{
    for (HTREEITEM hAt = hItem; hAt; hAt = GetParentItem(hAt))
    {
        if (hAt == hBranch)
            return TRUE;
    }
    return FALSE;
}

HTREEITEM WTreeCtrl::CopyBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    if (!hItem || (hParent && hParent != TVI_ROOT && IsWithin(hParent, hItem)))
        return nullptr;
    CString strText;
    GetTreeItemText(hItem, strText);
    std::vector<char> text(strText.GetString(), strText.GetString() + strText.GetLength() + 1);
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM | TVIF_CHILDREN;
    item.hItem = hItem;
    item.stateMask = static_cast<UINT>(~(TVIS_SELECTED | TVIS_DROPHILITED | TVIS_EXPANDED | TVIS_EXPANDEDONCE));
    GetItem(&item);
    item.mask |= TVIF_TEXT;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    item.state &= item.stateMask;
    const HTREEITEM hCopy = CopyItem(&item, hParent, hAfter, item.lParam);
    if (hCopy)
        CopyChildren(hItem, hCopy);
    return hCopy;
}

HTREEITEM WTreeCtrl::CopyChildren(HTREEITEM hFrom, HTREEITEM hTo)
{
    HTREEITEM hLast = TVI_FIRST;
    for (HTREEITEM hChild = GetChildItem(hFrom); hChild; hChild = GetNextSiblingItem(hChild))
        hLast = CopyBranch(hChild, hTo, TVI_LAST);
    return hLast;
}

HTREEITEM WTreeCtrl::MoveBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    if (!hItem || hItem == hAfter)
        return nullptr;
    // Without a parent the branch goes beside `hAfter`, or stays under its own parent before the first or after the
    // last child.
    if (!hParent)
    {
        const bool bAfterAnItem = hAfter && hAfter != TVI_FIRST && hAfter != TVI_LAST && hAfter != TVI_SORT;
        hParent = bAfterAnItem ? GetParentItem(hAfter) : GetParentItem(hItem);
    }
    const bool bExpanded = (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    const bool bWasCaret = IsWithin(GetSelectedItem(), hItem);
    const HTREEITEM hCopy = CopyBranch(hItem, hParent, hAfter);
    if (!hCopy)
        return nullptr;
    DeleteItem(hItem);
    if (bExpanded)
        Expand(hCopy, TVE_EXPAND);
    if (bWasCaret)
        SelectItem(hCopy);
    return hCopy;
}

HTREEITEM WTreeCtrl::ItemUnder(CPoint ptScreen)
{
    if (ptScreen.x == -1 && ptScreen.y == -1)
        return nullptr;
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    UINT nFlags = 0;
    const HTREEITEM hItem = HitTest(ptClient, &nFlags);
    return nFlags & TVHT_ONITEM ? hItem : nullptr;
}

HTREEITEM WTreeCtrl::ContextMenuItem(CPoint ptScreen)
{
    const HTREEITEM hItem = ItemUnder(ptScreen);
    return hItem ? hItem : GetSelectedItem();
}

HTREEITEM WTreeCtrl::InvokeTreeContextMenu(CMenu& menu, CPoint ptScreen)
{
    const bool bByKeyboard = ptScreen.x == -1 && ptScreen.y == -1;
    HTREEITEM hItem = ItemUnder(ptScreen);
    if (!hItem)
    {
        hItem = GetSelectedItem();
        CRect rect;
        if (hItem && GetItemRect(hItem, &rect, TRUE))
        {
            EnsureVisible(hItem);
            GetItemRect(hItem, &rect, TRUE);
            ClientToScreen(&rect);
            if (bByKeyboard || !GetWindowRect().PtInRect(ptScreen))
                ptScreen = {rect.left, rect.bottom};
        }
        else if (bByKeyboard)
        {
            ptScreen = GetWindowRect().TopLeft();
        }
    }
    if (!menu.m_hMenu || menu.GetMenuItemCount() == 0)
        return hItem;

    const HWND hWnd = m_hWnd;
    const bool bMarked = hItem && hItem != GetSelectedItem();
    if (bMarked)
        SelectDropTarget(hItem);
    const UINT nCommand =
        menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_LEFTALIGN, ptScreen.x, ptScreen.y, this);
    if (!::IsWindow(hWnd))
        return nullptr;
    if (bMarked)
        ClearDropHilite();
    if (nCommand == ID_TREE_WHATS_THIS)
        WPlugInHelp::ShowWhatsThis(GetParent(), ptScreen);
    else if (nCommand != 0)
        SendMessage(WM_COMMAND, nCommand);
    return hItem;
}
