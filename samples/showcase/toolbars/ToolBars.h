#pragma once

#include "Feature.h"

#include <tvkui/frames/MainFrames.h>

/// The toolbars: their factory layout, and the commands that choose the look of their buttons.
class ToolBars : public Feature
{
public:
    explicit ToolBars(WTavikMDIFrameWnd& frame);
    ~ToolBars() override;

    void Save() override;

private:
    void OnLook(UINT nID);
    void OnUpdateLook(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
};
