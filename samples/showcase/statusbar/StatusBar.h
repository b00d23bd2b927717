#pragma once

#include "Feature.h"

#include <memory>
#include <tvkui/statusbar.h>

/// The status bar: prompts, the pointer's position, the lock keys, the clock and the date, and the progress of the
/// long command that checks the page.
class StatusBar : public Feature
{
public:
    explicit StatusBar(CFrameWnd& frame);
    ~StatusBar() override;

    void Save() override;

private:
    void OnCheckPage();
    void OnUpdateCheckPage(CCmdUI* pCmdUI);
    void OnUpdateIndicator(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    /// One step of the check; the last gives the regions back.
    void CheckStep();
    static void CALLBACK OnCheckTimer(HWND, UINT, UINT_PTR, DWORD);

    CFrameWnd& m_frame;
    std::unique_ptr<WTavikStatusBar> m_pBar;
    WSBProgressRegion* m_pProgress = nullptr;
    WSBAnimateRegion* m_pBusy = nullptr;
    UINT_PTR m_nTimer = 0;
    int m_nStep = 0;
    int m_nSteps = 0;
};
