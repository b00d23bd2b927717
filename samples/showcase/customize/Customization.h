#pragma once

#include "Feature.h"

class CFrameWnd;

/// The customisation sheet and the toolbars dialog, from the View menu and from the bars' context menu.
class Customization : public Feature
{
public:
    explicit Customization(CFrameWnd& frame) : m_frame(frame) {}

    void Save() override {}

private:
    void OnCustomize();
    void OnListToolBars();
    void OnUpdateAlwaysOn(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
};
