#pragma once

#include "Feature.h"

#include <tvkui/items/FlyoutButtons.h>
#include <tvkui/toolbar/ItemData.h>

#include <span>

/// A button that acts as the zoom chosen last, with an arrow beside its face that opens the others at once.
class ZoomFlyoutButton : public WTavikTimedFlyoutButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ZoomFlyoutButton; }
    BOOL ShowCornerArrow() override { return FALSE; }
};

/// The flyouts of the Standard, Tools and Arrange bars, whose buttons show the tool that the user chose last, the zoom
/// box that flies out on side bars, and the command that lets the user rearrange the bars by dragging their buttons.
class Flyouts : public Feature
{
public:
    /// The rows of the flyout table, for the toolbars' start.
    static std::span<FlyoutData> Table();

    void Save() override {}

private:
    void OnUpdateShapes(CCmdUI* pCmdUI);
    BOOL OnAlign(UINT nID);
    void OnUpdateAlignGroup(CCmdUI* pCmdUI);
    BOOL OnZoom(UINT nID);
    void OnUpdateZoomGroup(CCmdUI* pCmdUI);
    void OnUpdateWindowGroup(CCmdUI* pCmdUI);
    void OnEditToolbars();
    void OnUpdateEditToolbars(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    UINT m_nAlignment = 0; ///< The alignment chosen last; 0 until one is.
    UINT m_nZoom = 0;      ///< Likewise the zoom.
};
