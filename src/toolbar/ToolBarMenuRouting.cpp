// The messages of a menu that an item has opened go to that item.

#include <tvkui/toolbar/ToolBar.h>

#include <tvkui/toolbar/ToolBarItem.h>

// The item that holds the menu is asked first. The base class handles the message if there is no
// such item or it returns FALSE. The other handlers here work alike, except OnInitMenuPopup.
void WTavikToolBar::OnEnterMenuLoop(BOOL bPopup)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBEnterMenuLoop(bPopup))
        CControlBar::OnEnterMenuLoop(bPopup);
}

void WTavikToolBar::OnExitMenuLoop(BOOL bPopup)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBExitMenuLoop(bPopup))
        CControlBar::OnExitMenuLoop(bPopup);
}

void WTavikToolBar::OnInitMenu(CMenu* pMenu)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBInitMenu(pMenu))
        CControlBar::OnInitMenu(pMenu);
}

// The menu is updated first, whether or not an item has opened it. The item's answer is not looked
// at, and the base class is not called.
void WTavikToolBar::OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu)
{
    UpdateContextMenu(*pMenu, m_pTopLevelFrame);
    if (m_input.pMenuCapture)
        m_input.pMenuCapture->OnTBInitMenuPopup(pMenu, nIndex, bSysMenu);
}

void WTavikToolBar::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBMenuSelect(nItemID, nFlags, hMenu))
        CControlBar::OnMenuSelect(nItemID, nFlags, hMenu);
}

LRESULT WTavikToolBar::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    // The item fills this in through a reference, and it is returned only if the item says that it
    // has handled the key.
    LRESULT result = 0;
    if (m_input.pMenuCapture && m_input.pMenuCapture->OnTBMenuChar(nChar, nFlags, pMenu, result))
        return result;
    return CControlBar::OnMenuChar(nChar, nFlags, pMenu);
}

void WTavikToolBar::OnMeasureItem(int nControlID, MEASUREITEMSTRUCT* pMeasure)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBMeasureItem(nControlID, pMeasure))
        CControlBar::OnMeasureItem(nControlID, pMeasure);
}

void WTavikToolBar::OnDrawItem(int nControlID, DRAWITEMSTRUCT* pDraw)
{
    if (!m_input.pMenuCapture || !m_input.pMenuCapture->OnTBDrawItem(nControlID, pDraw))
        CControlBar::OnDrawItem(nControlID, pDraw);
}
