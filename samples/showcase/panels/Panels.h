#pragma once

#include "Feature.h"

#include <tvkui/docking/DockingManager.h>

#include <memory>

class CFrameWnd;

/// The dockable panels: where the user left them, or at first a properties dialog at the left and a sheet of the
/// shape list and the summary at the right.
class Panels : public Feature
{
public:
    explicit Panels(CFrameWnd& frame);

    void Save() override;

private:
    void CreateDefaultPanels();
    /// Makes again, at their first places, the panels that are not there.
    void ReopenClosedPanels();
    bool AnyClosed() const;

    void OnShowPanels();
    void OnUpdateShowPanels(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<WTavikDockingManager> m_pDocking;
};
