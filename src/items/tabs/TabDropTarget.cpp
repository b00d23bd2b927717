#include <tvkui/items/TBITabCtrl.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkui/items/ResourceIds.h>

namespace
{
constexpr DWORD kDwellMilliseconds = 500;

DROPEFFECT EffectOfKeys(DWORD dwKeyState)
{
    return dwKeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
} // namespace

void WTabDropTarget::StartDwelling(CPoint point)
{
    m_dwStartTime = GetTickCount();
    const int nIndex = m_tabs.ItemFromPoint(point);
    if (nIndex < 0 || !m_tabs.GetItemRect(nIndex, &m_rcHotTab))
        m_rcHotTab.SetRectEmpty();
}

DROPEFFECT WTabDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint point)
{
    StartDwelling(point);
    return EffectOfKeys(dwKeyState);
}

DROPEFFECT WTabDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD dwKeyState, CPoint point)
{
    const int nIndex = m_tabs.ItemFromPoint(point);
    if (nIndex < 0 || !m_rcHotTab.PtInRect(point))
    {
        StartDwelling(point);
    }
    else if (GetTickCount() - m_dwStartTime > kDwellMilliseconds && nIndex != m_tabs.GetCurSel())
    {
        // First, since the owner may do anything when it hears of the selection, even delete this target.
        StartDwelling(point);
        m_tabs.SetCurSel(nIndex);
    }
    return EffectOfKeys(dwKeyState);
}

BOOL WTabDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    AfxMessageBox(IDS_CANNOT_DROP_ON_TAB, MB_ICONHAND);
    return FALSE;
}
