/*
 * Implements a main frame that a test can watch and steer through plain containers. Commands and
 * notifications are appended in the order of their arrival, while the update handler answers from
 * the two sets that the test fills. Notifications pass through WindowProc, where a callback may
 * answer them before the base class sees them.
 */
#include "TestFrame.h"

#include "HostIds.h"

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ResourceIds.h>

// A range with equal ends lets a single command use the same handlers, which take the ID as an
// argument.
BEGIN_MESSAGE_MAP(TestFrame, WTavikSDIFrameWnd)
    ON_COMMAND_RANGE(CMD_FIRST, CMD_LAST, &TestFrame::OnAnyCommand)
    ON_COMMAND_RANGE(ID_TAVIK_CUSTOMIZE, ID_TAVIK_CUSTOMIZE, &TestFrame::OnAnyCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_FIRST, CMD_LAST, &TestFrame::OnUpdateAnyCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TAVIK_CUSTOMIZE, ID_TAVIK_CUSTOMIZE, &TestFrame::OnUpdateAnyCommand)
END_MESSAGE_MAP()

BOOL TestFrame::CreateAt(const CRect& screenRect)
{
    if (!Create(nullptr, "Test Host", WS_OVERLAPPEDWINDOW, screenRect, nullptr, MAKEINTRESOURCE(IDR_TEST_MENU)))
        return FALSE;
    const CRect nowhere(0, 0, 0, 0);
    const LPCSTR pszPaneClass =
        AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
    // The frame's layout gives the room left by the bars to the window with this ID, so the empty
    // starting rectangle does not matter.
    m_pane.Create(pszPaneClass, "", WS_CHILD | WS_VISIBLE, nowhere, this, AFX_IDW_PANE_FIRST);
    m_statusLine.Create("STATIC", "", WS_CHILD, nowhere, this, 0);
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}

std::string TestFrame::StatusText() const
{
    return m_statusLine.GetWindowText().GetString();
}

CWnd* TestFrame::GetMessageBar()
{
    CWnd* pStatusBar = WTavikSDIFrameWnd::GetMessageBar();
    return pStatusBar ? pStatusBar : &m_statusLine;
}

BOOL TestFrame::PreTranslateMessage(MSG* pMsg)
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    // A message taken as a shortcut key goes no further. Without a manager the base class gets
    // everything.
    return (pCustomizeMgr && pCustomizeMgr->TranslateShortcutKeys(pMsg)) ||
           WTavikSDIFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT TestFrame::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_TAVIK_NOTIFY)
    {
        const auto code = static_cast<OwnerNotification>(wParam);
        // Recorded before the callback runs, so answered notifications are in the list too.
        notifications.push_back(code);
        // An answer of 0 is still an answer and is returned; only an empty optional passes the
        // message on.
        if (const auto answer = onNotify ? onNotify(code, reinterpret_cast<void*>(lParam)) : std::nullopt)
            return *answer;
    }
    return WTavikSDIFrameWnd::WindowProc(nMessage, wParam, lParam);
}

void TestFrame::OnAnyCommand(UINT nID)
{
    commands.push_back(nID);
}

void TestFrame::OnUpdateAnyCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!disabled.contains(pCmdUI->m_nID));
    pCmdUI->SetCheck(checked.contains(pCmdUI->m_nID));
}
