#include "toolbar/editing/ItemDrag.h"

#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkctl/dragdrop/RunningDrag.h>
#include <tvkfwk/geometry/Transposition.h>
#include <tvkfwk/module/Resources.h>

#include <utility>

namespace
{
/// A hand that moves no further than this means no shift.
constexpr int SHIFT_TOLERANCE = 1;

UINT ShiftCursorID(bool bForward, bool bColumn)
{
    if (bColumn)
        return bForward ? IDC_TAVIK_SHIFT_DOWN : IDC_TAVIK_SHIFT_UP;
    return bForward ? IDC_TAVIK_SHIFT_RIGHT : IDC_TAVIK_SHIFT_LEFT;
}
} // namespace

WTavikToolBar::ItemDrag* WTavikToolBar::ItemDrag::ms_pInnermost = nullptr;

WTavikToolBar::ItemDrag::WDragSourceManagerMultiLitterToolbarItem(WTavikToolBarItem& item, CPoint ptStart,
                                                                  DROPEFFECT dwEffects)
    : WDragSourceManagerMultiLitter(dwEffects | DROPEFFECT_LITTER), m_pItem(&item), m_ptStart(ptStart),
      m_pOuter(std::exchange(ms_pInnermost, this))
{
}

WTavikToolBar::ItemDrag::~WDragSourceManagerMultiLitterToolbarItem()
{
    ms_pInnermost = m_pOuter;
}

DROPEFFECT WTavikToolBar::ItemDrag::Run()
{
    COleDataSource data;
    const POINT start = m_ptStart;
    const WRunningDrag running(data, WTavikToolBarItem::cfTavikToolbarButton, *this,
                               {reinterpret_cast<const BYTE*>(&start), sizeof start});
    return DoDragDrop(data);
}

WTavikToolBar::ItemDrag* WTavikToolBar::ItemDrag::Find(COleDataObject* pData)
{
    ItemDrag* pDrag = WRunningDrag::Find<ItemDrag>(pData, WTavikToolBarItem::cfTavikToolbarButton);
    return pDrag && pDrag->m_pItem ? pDrag : nullptr;
}

void WTavikToolBar::ItemDrag::ForgetItem(const WTavikToolBarItem* pItem)
{
    for (ItemDrag* pDrag = ms_pInnermost; pDrag; pDrag = pDrag->m_pOuter)
    {
        if (pDrag->m_pItem == pItem)
            pDrag->m_pItem = nullptr;
    }
}

int WTavikToolBar::ItemDrag::ShiftAt(CPoint pt, bool bColumn) const
{
    const int nOffset = LayoutAxis(!bColumn).Along(pt - m_ptStart);
    return (nOffset > SHIFT_TOLERANCE) - (nOffset < -SHIFT_TOLERANCE);
}

void WTavikToolBar::ItemDrag::ShowShift(int nShift, bool bColumn)
{
    m_hShiftCursor = nShift ? LoadResourceCursor(ShiftCursorID(nShift > 0, bColumn)) : nullptr;
}

HRESULT WTavikToolBar::ItemDrag::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    return WDragSourceManagerMultiLitter::QueryContinueDrag(bEscapePressed || !m_pItem, dwKeyState);
}

HRESULT WTavikToolBar::ItemDrag::GiveFeedback(DROPEFFECT dwEffect)
{
    const HRESULT hr = WDragSourceManagerMultiLitter::GiveFeedback(dwEffect);
    if (!(dwEffect & DROPEFFECT_MOVE) || !m_hShiftCursor)
        return hr;
    ::SetCursor(m_hShiftCursor);
    return S_OK;
}
