/*
 * Creates the edit window as a child of the bar and hands it to the base class as the item's
 * window.
 */
#include "EditItem.h"

#include <tvkui/toolbar/ToolBar.h>

void EditItem::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_field.Create("EDIT", "", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(CPoint(0, 0), DefaultRect().Size()), pBar,
                   GetID());
    m_pWnd = &m_field;
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
}
