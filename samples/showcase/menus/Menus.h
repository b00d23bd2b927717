#pragma once

#include "Feature.h"

#include <tvkui/frames/MainFrames.h>

enum class ContextMenu
{
    Page,
    Shape,
};

/// Shows one of the context menus, as the user has arranged it, at a point on the screen.
void ShowContextMenu(ContextMenu menu, CPoint point);

/// The menus' own commands, and the way of dynamic commands to their categories. Menu tips come with the frame.
class Menus : public Feature
{
public:
    explicit Menus(WTavikMDIFrameWnd& frame);

    void Save() override;

private:
    void OnZoomTo();
    void OnUpdateZoomTo(CCmdUI* pCmdUI);
    void OnMenuShortcuts();
    void OnUpdateMenuShortcuts(CCmdUI* pCmdUI);
    /// Switches every tip of the library on or off, for as long as the program runs.
    void OnTips();
    void OnUpdateTips(CCmdUI* pCmdUI);
    void OnDynamicCommand(UINT nID);
    void OnUpdateDynamicCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
};
