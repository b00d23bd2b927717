/*
 * Carries out the commands that the menus bring along themselves. It shows context menus held by
 * the customise manager, offers a list of zooms at the mouse, and switches menu shortcuts and tips
 * on and off. Commands in the dynamic ID range are passed to the manager, both to run and to
 * update them.
 */
#include "menus/Menus.h"

#include "menus/MenuIds.h"
#include "page/PageView.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core.h>

namespace
{
// In percent. A current zoom that is not a whole number of steps above the least one gets no check
// mark.
constexpr int kZoomListStep = 5;
}

void ShowContextMenu(ContextMenu menu, CPoint point)
{
    WCustomizeMgr& manager = *TVKUIGetCustomizeMgr();
    // The enumerator serves as the menu's index, Page being 0 and Shape 1, so their order must
    // match that of the menus.
    manager.GetContextMenu(static_cast<int>(menu))->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
    // Pairs with GetContextMenu and has to wait until tracking is over, as the menu is in use
    // until then.
    manager.ReleaseContextMenu();
}

BEGIN_MESSAGE_MAP(Menus, Feature)
    ON_COMMAND(ID_VIEW_ZOOM_TO, &Menus::OnZoomTo)
    ON_COMMAND(ID_VIEW_MENU_SHORTCUTS, &Menus::OnMenuShortcuts)
    ON_COMMAND(ID_VIEW_TIPS, &Menus::OnTips)
    ON_COMMAND_RANGE(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST, &Menus::OnDynamicCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_TO, &Menus::OnUpdateZoomTo)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MENU_SHORTCUTS, &Menus::OnUpdateMenuShortcuts)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TIPS, &Menus::OnUpdateTips)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST, &Menus::OnUpdateDynamicCommand)
END_MESSAGE_MAP()

Menus::Menus(WTavikMDIFrameWnd& frame) : m_frame(frame)
{
    // Must be in place before OnZoomTo shows its list, which counts on it for the columns.
    frame.AddPlugIn<WMenuBreakPlugin>();
}

void Menus::Save()
{
    SaveTavikMenus();
}

/// The list is taller than most screens, so the break plug-in splits it into columns.
void Menus::OnZoomTo()
{
    PageView* pView = PageView::Active();
    if (!pView)
        return;

    // The items have no handlers, for which the frame would grey them.
    const ScopedValue allEnabled(m_frame.m_bAutoMenuEnable, FALSE);
    CMenu list;
    list.CreatePopupMenu();
    for (int nZoom = PageView::kLeastZoom; nZoom <= PageView::kMostZoom; nZoom += kZoomListStep)
        list.AppendMenu(nZoom == pView->GetZoom() ? MF_CHECKED : MF_UNCHECKED, ID_ZOOM_LIST + nZoom,
                        CString::Formatted("%d%%", nZoom));

    CPoint point;
    GetCursorPos(&point);
    // TPM_RETURNCMD makes the call return the chosen ID instead of sending a command: 39150 sets
    // 150 percent. Closing the list without a choice returns 0 and leaves the zoom alone.
    if (const int nChosen = list.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, &m_frame))
        pView->SetZoom(nChosen - ID_ZOOM_LIST);
}

void Menus::OnUpdateZoomTo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageView::Active() != nullptr);
}

void Menus::OnMenuShortcuts()
{
    ShowTavikMenuShortcuts(!IsTavikMenuShortcutsShown());
}

void Menus::OnUpdateMenuShortcuts(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsTavikMenuShortcutsShown());
}

void Menus::OnTips()
{
    TVKUIEnableToolTips(!TVKUIIsToolTipsEnabled());
}

void Menus::OnUpdateTips(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(TVKUIIsToolTipsEnabled());
}

void Menus::OnDynamicCommand(UINT nID)
{
    TVKUIGetCustomizeMgr()->InvokeDynamicCmd(nID);
}

void Menus::OnUpdateDynamicCommand(CCmdUI* pCmdUI)
{
    TVKUIGetCustomizeMgr()->UpdateDynamicCmd(pCmdUI);
}
