/*
 * Forwards the state set by a command's update handler to m_pItem, which must be set beforehand;
 * text is ignored.
 */
#include <tvkui/toolbar/TBCmdUI.h>

#include <tvkui/toolbar/ToolBarItem.h>

void VTBCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    m_pItem->EnableItem(bOn != FALSE);
}

void VTBCmdUI::SetCheck(int nCheck)
{
    m_pItem->CheckItem(nCheck);
}

void VTBCmdUI::SetRadio(BOOL bOn)
{
    m_pItem->CheckItem(bOn ? ITEM_CHECKED : ITEM_UNCHECKED);
}

void VTBCmdUI::SetText(LPCSTR) {}

void VTBCmdUI::SetTool(UINT nToolID)
{
    m_pItem->SetTool(nToolID);
}
