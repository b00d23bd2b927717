#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/bars/ControlBar.h>

class WTavikCellBar;

/// The control bar that a frame lays out in place of its cell bar. It holds the bar while the bar is docked, and takes
/// no room while it floats, except the room that the popup palette opens over.
class TVKUI_API WCellBarHolder : public CControlBar
{
    DECLARE_DYNAMIC(WCellBarHolder)

public:
    WCellBarHolder() = default;

    void SetCellBar(WTavikCellBar* pCellBar) { m_pCellBar = pCellBar; }
    WTavikCellBar* GetCellBar() const { return m_pCellBar; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

protected:
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    void OnWindowPosChanging(WINDOWPOS* pPosition);
    DECLARE_MESSAGE_MAP()

private:
    bool HoldsCellBar() const;

    WTavikCellBar* m_pCellBar = nullptr;
};
