// Dragging items out of a tree and dropping data on its items.

#include <tvkctl/tree/TreeCtrl.h>

#include <tvkctl/dragdrop/DragSourceManager.h>
#include <tvkfwk/ole/DataSource.h>

/// The drop target's mark: the system's highlight of one item.
class WTreeCtrl::DropMark : public WHilite
{
public:
    DropMark(WTreeCtrl& tree, HTREEITEM hItem) : WHilite(&tree), m_tree(tree), m_hItem(hItem) {}
    ~DropMark() override { DropMark::Hide(); }

    void Show() override
    {
        if (!m_bShown && m_tree.m_hWnd)
            m_tree.SelectDropTarget(m_hItem);
        m_bShown = TRUE;
    }

    void Hide() override
    {
        if (m_bShown && m_tree.m_hWnd && m_tree.GetDropHilightItem() == m_hItem)
            m_tree.ClearDropHilite();
        m_bShown = FALSE;
    }

    BOOL IsEqual(const WHilite* pOther) const override
    {
        const auto* pMark = dynamic_cast<const DropMark*>(pOther);
        return pMark && pMark->m_hItem == m_hItem;
    }

private:
    WTreeCtrl& m_tree;
    HTREEITEM m_hItem;
};

BOOL WTreeCtrl::OnDragBegin(HTREEITEM, COleDataSource*&, DWORD&, WDragSourceManager*&)
{
    return FALSE;
}

void WTreeCtrl::OnDragEnd(HTREEITEM, DWORD, const WDragSourceManager&) {}

DROPEFFECT WTreeCtrl::DropHitTest(HTREEITEM hOver)
{
    return hOver ? DROPEFFECT_COPY_OR_MOVE : DROPEFFECT_NONE;
}

DROPEFFECT WTreeCtrl::DropHitTest(CPoint point, WHilite*& pHilite)
{
    UINT nFlags = 0;
    HTREEITEM hOver = HitTest(point, &nFlags);
    if (!(nFlags & (TVHT_ONITEM | TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON)))
        hOver = nullptr;
    const DROPEFFECT dwEffect = DropHitTest(hOver);
    if (dwEffect != DROPEFFECT_NONE && hOver)
        pHilite = new DropMark(*this, hOver);
    return dwEffect;
}

void WTreeCtrl::OnDragLeave()
{
    WDragDropTarget::OnDragLeave();
    ClearDropHilite();
}

void WTreeCtrl::ClearDropHilite()
{
    // Some systems' trees keep the mark when asked to drop it while no item is selected; the item's state says.
    if (const HTREEITEM hItem = GetDropHilightItem())
    {
        SelectDropTarget(nullptr);
        SetItemState(hItem, 0, TVIS_DROPHILITED);
    }
}

void WTreeCtrl::OnBeginDrag(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEW*>(pHeader)->itemNew.hItem;
    COleDataSource source;
    COleDataSource* pSource = &source;
    WDragSourceManager defaultManager;
    WDragSourceManager* pManager = &defaultManager;
    DWORD dwEffects = DROPEFFECT_COPY_OR_MOVE;
    if (!hItem || !OnDragBegin(hItem, pSource, dwEffects, pManager) || !pSource || !pManager)
        return;

    // The system has begun the drag with the button down; the manager runs it from here.
    pManager->SetAllowedEffects(dwEffects);
    const HWND hWnd = m_hWnd;
    const DROPEFFECT dwEffect = pManager->DoDragDrop(*pSource);
    if (::IsWindow(hWnd))
        OnDragEnd(hItem, dwEffect, *pManager);
}
