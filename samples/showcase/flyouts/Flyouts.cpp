/*
 * Keeps the faces of flyout buttons in step with the tool, alignment or zoom chosen last. The
 * align and zoom handlers see a command first, note its ID and let it travel on; at the next
 * update ShowTool puts that ID on the button. The shapes button keeps no such note but reads the
 * tool from the active view. A further command switches the toolbars' customise mode.
 */
#include "Flyouts.h"

#include "CommandIds.h"
#include "page/PageView.h"

#include <tvkui/toolbar.h>

namespace
{
// Table() hands out a span onto these very rows, not a copy, so what a caller writes there stays.
FlyoutData g_flyouts[] = {
    {ID_TOOL_SHAPES, ID_BAR_SHAPES, ID_TOOL_BOX, 0},
    {ID_ALIGN_GROUP, ID_BAR_ALIGN, ID_ALIGN_LEFT, 2},
    {ID_WINDOW_GROUP, ID_BAR_WINDOW, 0, 0},
    {ID_ZOOM_GROUP, ID_BAR_ZOOM, ID_VIEW_ZOOM_IN, 0},
};

// Relies on the shape tools having consecutive IDs from the box to the diamond.
bool IsShapeTool(UINT nID)
{
    return nID >= ID_TOOL_BOX && nID <= ID_TOOL_DIAMOND;
}

/// Idle update also reaches the menus, whose entries choose no tool.
void ShowTool(CCmdUI* pCmdUI, UINT nTool)
{
    if (auto* pItemUI = dynamic_cast<VTBCmdUI*>(pCmdUI); pItemUI && nTool != 0)
        pItemUI->SetTool(nTool);
}
} // namespace

BEGIN_MESSAGE_MAP(Flyouts, Feature)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SHAPES, &Flyouts::OnUpdateShapes)
    ON_COMMAND_EX_RANGE(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &Flyouts::OnAlign)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_GROUP, &Flyouts::OnUpdateAlignGroup)
    ON_COMMAND_EX_RANGE(ID_VIEW_ZOOM_IN, ID_VIEW_ACTUAL_SIZE, &Flyouts::OnZoom)
    ON_UPDATE_COMMAND_UI(ID_ZOOM_GROUP, &Flyouts::OnUpdateZoomGroup)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_GROUP, &Flyouts::OnUpdateWindowGroup)
    ON_COMMAND(ID_VIEW_EDIT_TOOLBARS, &Flyouts::OnEditToolbars)
    ON_UPDATE_COMMAND_UI(ID_VIEW_EDIT_TOOLBARS, &Flyouts::OnUpdateEditToolbars)
END_MESSAGE_MAP()

std::span<FlyoutData> Flyouts::Table()
{
    return g_flyouts;
}

void Flyouts::OnUpdateShapes(CCmdUI* pCmdUI)
{
    const PageView* pView = PageView::Active();
    const UINT nTool = pView ? pView->GetTool() : 0;
    pCmdUI->Enable(pView != nullptr);
    pCmdUI->SetCheck(IsShapeTool(nTool));
    // For a tool that is no shape, 0 makes ShowTool leave the face alone, so the button is
    // unchecked but still offers the last shape.
    ShowTool(pCmdUI, IsShapeTool(nTool) ? nTool : 0);
}

BOOL Flyouts::OnAlign(UINT nID)
{
    // The page aligns; the flyout's button only remembers how.
    m_nAlignment = nID;
    // FALSE tells the command routing to go on looking for a handler; TRUE would end it here, and
    // nothing would be aligned.
    return FALSE;
}

void Flyouts::OnUpdateAlignGroup(CCmdUI* pCmdUI)
{
    const PageView* pView = PageView::Active();
    pCmdUI->Enable(pView != nullptr);
    ShowTool(pCmdUI, m_nAlignment);
}

BOOL Flyouts::OnZoom(UINT nID)
{
    m_nZoom = nID;
    return FALSE;
}

void Flyouts::OnUpdateZoomGroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageView::Active() != nullptr);
    ShowTool(pCmdUI, m_nZoom);
}

void Flyouts::OnUpdateWindowGroup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageView::Active() != nullptr);
}

void Flyouts::OnEditToolbars()
{
    WTavikToolBar::SetCustomizeMode(!WTavikToolBar::InCustomizeMode());
    WTavikToolBar::SelectItem(nullptr, TRUE);
    WTavikToolBar::ForceUpdate();
}

void Flyouts::OnUpdateEditToolbars(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(WTavikToolBar::InCustomizeMode());
}
