#include "Panels.h"

#include "PanelIds.h"
#include "PanelWindows.h"

#include <tvkfwk/commands/CmdUI.h>

BEGIN_MESSAGE_MAP(Panels, Feature)
    ON_COMMAND(ID_VIEW_PANELS, &Panels::OnShowPanels)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PANELS, &Panels::OnUpdateShowPanels)
END_MESSAGE_MAP()

Panels::Panels(CFrameWnd& frame) : m_pDocking(std::make_unique<WTavikDockingManager>())
{
    m_pDocking->InitializeDockingManager(&frame);
    if (!m_pDocking->LoadDockingConfiguration())
        CreateDefaultPanels();
}

void Panels::CreateDefaultPanels()
{
    constexpr CPoint kMiddleOfItsBar(0, -1);
    m_pDocking->CreateDockingObject(RUNTIME_CLASS(PropertiesPanel), DOCKBAR_LEFT, kMiddleOfItsBar, ID_PANEL_PROPERTIES);
    m_pDocking->CreateDockingObject(RUNTIME_CLASS(ShapesPanel), DOCKBAR_RIGHT, kMiddleOfItsBar, ID_PANEL_SHAPES);
    // Dropped in the middle of the shape list's sheet, the summary joins it as a second tab.
    m_pDocking->CreateDockingObject(RUNTIME_CLASS(SummaryPanel), DOCKBAR_RIGHT, kMiddleOfItsBar, ID_PANEL_SUMMARY);
    m_pDocking->ActivateDockObject(ID_PANEL_SHAPES);
}

void Panels::Save()
{
    m_pDocking->SaveDockingConfiguration();
}

void Panels::OnShowPanels()
{
    m_pDocking->ShowHideDockingWindows();
}

void Panels::OnUpdateShowPanels(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pDocking->AreDockingWindowsShown());
}
