#pragma once

#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/dragdrop/DragSourceManager.h>

/// One drag of an item: the source of the OLE drag, and what the bars that it passes over learn of it.
class WTavikToolBar::WDragSourceManagerMultiLitterToolbarItem : public WDragSourceManagerMultiLitter
{
public:
    /// `ptStart` is in the client coordinates of the item's bar.
    WDragSourceManagerMultiLitterToolbarItem(WTavikToolBarItem& item, CPoint ptStart, DROPEFFECT dwEffects);
    ~WDragSourceManagerMultiLitterToolbarItem() override;

    /// Runs the drag, and gives the effect of the drop.
    DROPEFFECT Run();

    /// The drag that the data belongs to; null unless that runs in this process and still has its item.
    static ItemDrag* Find(COleDataObject* pData);

    /// A drag of an item that is going ends as if it had been cancelled.
    static void ForgetItem(const WTavikToolBarItem* pItem);

    /// Null once the item has gone, and perhaps its bar with it.
    WTavikToolBarItem* GetItem() const { return m_pItem; }

    /// How a drop beside itself would shift the item along its bar: 1 forwards, -1 backwards, 0 not at all.
    int ShiftAt(CPoint pt, bool bColumn) const;

    /// Chooses the cursor that announces such a shift.
    void ShowShift(int nShift, bool bColumn);

    HRESULT QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    HRESULT GiveFeedback(DROPEFFECT dwEffect) override;

private:
    static ItemDrag* ms_pInnermost;

    WTavikToolBarItem* m_pItem;
    CPoint m_ptStart;
    HCURSOR m_hShiftCursor = nullptr;
    ItemDrag* m_pOuter;
};
