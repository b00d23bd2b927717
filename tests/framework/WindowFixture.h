#pragma once

#include "rig/UiTest.h"

#include <tvkfwk/application/WinApp.h>

/// What handlers saw, in order.
using Log = std::vector<std::string>;

inline BOOL CreateTopLevel(CWnd& window)
{
    const LPCSTR windowClass = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
    return window.CreateEx(0, windowClass, "Window", WS_OVERLAPPEDWINDOW, CRect(100, 100, 700, 600), nullptr, 0);
}

/// A test with a `Window` showing as the application's main window.
template <class Window>
class WindowFixture : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateTopLevel(window));
        AfxGetApp()->m_pMainWnd = &window;
        Show(window);
    }

    Window window;
};
