// A docked bar as the target of a dock object's drag.

#include <tvkui/docking/DockBar.h>

#include "docking/DockDrag.h"

#include <tvkui/docking/DockObj.h>

#include <tvkfwk/ole/DataObject.h>

namespace
{
bool IsCtrlDown()
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}
} // namespace

BOOL WTavikDockBar::IsDataAcceptable(COleDataObject* pDataObject)
{
    // With Ctrl held the object floats, even over a bar.
    const WDockDragSourceManager::Payload* pDrag = WDockDragSourceManager::Find(pDataObject);
    return pDrag && !IsCtrlDown() && pDrag->pObj->GetTopObj()->CanDockHere(m_pos) && pDrag->pObj->CanDockHere(m_pos);
}

BOOL WTavikDockBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point)
{
    BOOL bPlaced = FALSE;
    if (WDockDragSourceManager::Payload* pDrag = WDockDragSourceManager::Find(pDataObject))
    {
        pDrag->pSource->EraseDragRect();
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        TPDOInfo info;
        info.ptOffset = pDrag->pObj->GetDragOffset();
        PlaceDockObj(pDrag->pObj, ptScreen, FALSE, &info);
        bPlaced = TRUE;
    }
    WDragDropTarget::OnDrop(pDataObject, dwEffect, point);
    return bPlaced;
}
