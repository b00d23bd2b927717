#pragma once

#include "Feature.h"

#include <memory>
#include <tvkui/frames/MainFrames.h>
#include <vector>

/// The main window. It sets up the features, passes commands on to them, and has them saved when it closes.
class MainFrame : public WTavikMDIFrameWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(MappedMessage& message) override;
    /// How the frame is first shown: maximised when the user left it so, else as `nCmdShow` says.
    static int FirstShowCommand(int nCmdShow);

private:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void SaveFeatures();

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnClose();
    void SavePlacement();
    void OnEndSession(BOOL bEnding);
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    std::vector<std::unique_ptr<Feature>> m_features;
};
