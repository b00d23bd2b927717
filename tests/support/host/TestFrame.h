#pragma once

#include <tvkui/frames/MainFrames.h>
#include <tvkui/toolbar/Notifications.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// A main frame that handles every command of the test host, and records what its bars tell it.
class TestFrame : public WTavikSDIFrameWnd
{
public:
    /// Creates the window, hidden, with dock bars on all sides.
    BOOL CreateAt(const CRect& screenRect);

    /// What the status line shows while the frame has no status bar.
    std::string StatusText() const;

    std::vector<UINT> commands;                   ///< Those that arrived, ID_TAVIK_CUSTOMIZE included.
    std::vector<OwnerNotification> notifications; ///< Their codes; `onNotify` sees the records.
    std::set<UINT> disabled;                      ///< What the update handler says of the commands.
    std::set<UINT> checked;

    /// Sees each notification first. An answer keeps it from the frame.
    std::function<std::optional<LRESULT>(OwnerNotification, void* pRecord)> onNotify;

    CWnd* GetMessageBar() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    void OnAnyCommand(UINT nID);
    void OnUpdateAnyCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CWnd m_pane;
    CWnd m_statusLine;
};
