#include "Panels.h"

#include "PanelIds.h"
#include "PanelWindows.h"

#include <tvkfwk/commands/CmdUI.h>

#include <utility>

namespace
{
constexpr CPoint kMiddleOfItsBar(0, -1);
} // namespace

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
    // Dropped in the middle of the shape list's sheet, the summary joins it as a second tab.
    ReopenClosedPanels();
    m_pDocking->ActivateDockObject(ID_PANEL_SHAPES);
}

void Panels::ReopenClosedPanels()
{
    const std::pair<int, CRuntimeClass*> panels[] = {{ID_PANEL_SHAPES, RUNTIME_CLASS(ShapesPanel)},
                                                     {ID_PANEL_SUMMARY, RUNTIME_CLASS(SummaryPanel)}};
    if (!m_pDocking->DoesWindowExist(ID_PANEL_PROPERTIES))
        m_pDocking->CreateDockingObject(RUNTIME_CLASS(PropertiesPanel), DOCKBAR_LEFT, kMiddleOfItsBar,
                                        ID_PANEL_PROPERTIES);
    for (const auto& [nID, pClass] : panels)
    {
        if (!m_pDocking->DoesWindowExist(nID))
            m_pDocking->CreateDockingObject(pClass, DOCKBAR_RIGHT, kMiddleOfItsBar, nID);
    }
}

bool Panels::AnyClosed() const
{
    for (const int nID : {ID_PANEL_PROPERTIES, ID_PANEL_SHAPES, ID_PANEL_SUMMARY})
    {
        if (!m_pDocking->DoesWindowExist(nID))
            return true;
    }
    return false;
}

void Panels::Save()
{
    m_pDocking->SaveDockingConfiguration();
}

void Panels::OnShowPanels()
{
    // Panels that the user closed come back, shown; otherwise the command hides or shows them all.
    if (!AnyClosed())
    {
        m_pDocking->ShowHideDockingWindows();
        return;
    }
    if (!m_pDocking->AreDockingWindowsShown())
        m_pDocking->ShowHideDockingWindows();
    ReopenClosedPanels();
}

void Panels::OnUpdateShowPanels(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pDocking->AreDockingWindowsShown() && !AnyClosed());
}
