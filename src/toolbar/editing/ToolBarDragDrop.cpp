// A bar as the source and as the target of a dragged item.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/editing/ItemDrag.h"
#include "toolbar/editing/ItemNotifications.h"
#include "toolbar/editing/ToolbarHilite.h"

#include <tvkfwk/frames/FrameWnd.h>

namespace
{
/// A button from the palette that is let go outside the customisation sheet gets a bar of its own.
void FloatCopyAtCursor(WTavikToolBar& palette, WTavikToolBarItem& item)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    if (CWnd::FromHandle(::GetAncestor(palette.m_hWnd, GA_ROOT))->GetWindowRect().PtInRect(pt))
        return;

    CFrameWnd* pFrame = palette.GetTopLevelFrame();
    CString strName;
    WTavikToolBar::GetUniqueName(pFrame, strName);
    const CSize cell = CellOfFirstBar(pFrame);
    pt -= CSize(palette.GetMargin(FALSE, DOCKPOS_FLOATING),
                palette.GetMargin(TRUE, DOCKPOS_FLOATING) + ::GetSystemMetrics(SM_CYSMCAPTION));
    WTavikToolBar::NewToolBar(pFrame, strName, cell.cx, cell.cy, pt, TRUE, &item);
}
} // namespace

BOOL WTavikToolBar::DragBegin(CPoint ptClient)
{
    WTavikToolBarItem* pItem = ItemFromPoint(ptClient);
    if (!pItem)
        return FALSE;
    if (CanSizeItem(pItem, ptClient))
    {
        ClientToScreen(&ptClient);
        StartItemResize(ptClient);
        return TRUE;
    }
    if (pItem->IsSpacer())
        return FALSE;

    CancelToolTips();
    SelectItem(pItem, TRUE);
    ItemDrag drag(*pItem, ptClient, IsReadOnly() ? DROPEFFECT_COPY : DROPEFFECT_COPY_OR_MOVE);
    const DROPEFFECT dwEffect = drag.Run();
    if (!drag.GetItem())
        return TRUE;
    if (!drag.IsDragged())
        return FALSE;

    if (IsCustomizeDialog())
    {
        if (drag.GetLitterEffect() != DROPEFFECT_NONE)
            FloatCopyAtCursor(*this, *pItem);
    }
    else if (!IsReadOnly() && (dwEffect == DROPEFFECT_MOVE || drag.GetLitterEffect() == DROPEFFECT_MOVE))
    {
        GiveUpItem(drag);
    }
    return TRUE;
}

void WTavikToolBar::GiveUpItem(const ItemDrag& drag)
{
    NotifyOwnerOfItem(*this, TAVIKN_ITEM_REMOVED, *drag.GetItem());
    // The host may have answered by removing the item, or the whole bar.
    if (WTavikToolBarItem* pItem = drag.GetItem())
    {
        RemoveItem(pItem, 0);
        UpdateToolBar();
    }
}

void WTavikToolBar::OnShowWindow(BOOL bShow, UINT)
{
    if (bShow)
        BecomeDropTarget();
    Default();
}

void WTavikToolBar::BecomeDropTarget()
{
    if (!m_bDropTarget && !m_bDestroying)
        m_bDropTarget = WDragDropTarget::Register(this);
}

BOOL WTavikToolBar::IsDataAcceptable(COleDataObject* pDataObject)
{
    return ItemDrag::Find(pDataObject) != nullptr;
}

bool WTavikToolBar::IsDropBesideItself(const ItemDrag& drag, CPoint pt)
{
    WTavikToolBarItem* pPrevious = nullptr;
    WTavikToolBarItem* pNext = nullptr;
    GetDropTargets(pPrevious, pNext, pt);
    return drag.GetItem() == pPrevious || drag.GetItem() == pNext;
}

DROPEFFECT WTavikToolBar::DropHitTest(CPoint pt, WHilite*& pHilite)
{
    ItemDrag* pDrag = ItemDrag::Find(GetDragData());
    if (!pDrag || IsReadOnly())
        return DROPEFFECT_NONE;

    const bool bColumn = IsSingleColumn();
    const bool bBesideItself = IsDropBesideItself(*pDrag, pt);
    pDrag->ShowShift(bBesideItself ? pDrag->ShiftAt(pt, bColumn) : 0, bColumn);
    if (bBesideItself)
        return DROPEFFECT_MOVE;

    BOOL bNewRow = FALSE;
    if (const CRect mark = ClosestTargetFromPoint(pt, bNewRow); !mark.IsRectEmpty())
        pHilite = new WToolbarHilite(this, mark);
    return DROPEFFECT_COPY_OR_MOVE;
}

BOOL WTavikToolBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint pt)
{
    WDragDropTarget::OnDragLeave();
    const ItemDrag* pDrag = ItemDrag::Find(pDataObject);
    if (!pDrag || IsReadOnly())
        return FALSE;

    if (IsDropBesideItself(*pDrag, pt))
    {
        if (const int nShift = pDrag->ShiftAt(pt, IsSingleColumn()))
            ShiftItem(nShift > 0, pDrag->GetItem());
        return FALSE;
    }

    WTavikToolBarItem* pCopy = InsertItem(pt, pDrag->GetItem());
    if (!pCopy)
        return FALSE;
    const LifeWatch bar(*this);
    NotifyOwnerOfItem(*this, TAVIKN_ITEM_ADDED, *pCopy);
    if (bar.IsAlive())
        UpdateToolBar();
    return TRUE;
}
