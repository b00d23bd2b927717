#pragma once

#include "Feature.h"

#include <tvkui/toolbar/ItemData.h>

#include <span>

/// The flyouts of the Tools and Arrange bars, whose buttons show the tool that the user chose last, and the command
/// that lets the user rearrange the bars by dragging their buttons.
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
    void OnEditToolbars();
    void OnUpdateEditToolbars(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    UINT m_nAlignment = 0; ///< The alignment chosen last; 0 until one is.
};
