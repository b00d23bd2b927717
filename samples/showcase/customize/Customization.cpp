/*
 * Answers two commands by opening the library's own dialogs for the frame, a sheet with pages for
 * toolbars, commands, menus and shortcut keys and a list of the toolbars, and keeps the first
 * command enabled.
 */
#include "Customization.h"

#include <tvkfwk/commands/CmdUI.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkui/customize/CustomizeSheet.h>
#include <tvkui/customize/MenuPage.h>
#include <tvkui/customize/ShortcutKeyPage.h>
#include <tvkui/customize/ToolPage.h>
#include <tvkui/customize/UICustomizePage.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

#include "CustomizeIds.h"

BEGIN_MESSAGE_MAP(Customization, Feature)
    ON_COMMAND(ID_TAVIK_CUSTOMIZE, &Customization::OnCustomize)
    ON_COMMAND(ID_TAVIK_LIST_TOOLBARS, &Customization::OnListToolBars)
    ON_UPDATE_COMMAND_UI(ID_TAVIK_CUSTOMIZE, &Customization::OnUpdateAlwaysOn)
END_MESSAGE_MAP()

void Customization::OnCustomize()
{
    // The sheet and its pages live on the stack: AddPage is given the pages' addresses, and
    // DoModal returns only once the sheet is closed, so none goes out of scope while it is shown.
    WCustomizeSheet sheet(IDS_CUSTOMIZE_CAPTION, &m_frame);
    WUICustomizePage toolBars(&m_frame);
    sheet.AddPage(&toolBars);
    WToolPage commands;
    sheet.AddPage(&commands);
    WMenuPage menus;
    sheet.AddPage(&menus);
    WShortcutKeyPage keys;
    sheet.AddPage(&keys);
    sheet.DoModal();
}

void Customization::OnListToolBars()
{
    WTavikToolBar::LaunchTavikToolBarListDlg(&m_frame);
}

void Customization::OnUpdateAlwaysOn(CCmdUI* pCmdUI)
{
    // Toolbars may also be made and deleted outside the customisation sheet.
    pCmdUI->Enable(TRUE);
}
