#pragma once

#include <rig/UiTest.h>
#include <tvkctl/tvkctl.h>

/// A started control library and an empty window to put controls in.
class ControlTest : public UiTest
{
protected:
    ControlTest()
    {
        CTLCLASS_InitControlSubClassing();
        INISetCommonIniFile(folder.Path("Common.ini").c_str());
        CreateTopLevel(host, {100, 100, 600, 450});
        Show(host);
    }

    ~ControlTest() override { CTLCLASS_TerminateSubClassing(); }

    static void CreateTopLevel(CWnd& window, const CRect& rect, CWnd* pOwner = nullptr)
    {
        const char* pszClass = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE));
        window.CreateEx(0, pszClass, "Host", WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN, rect, pOwner, 0);
    }

    void CreateChild(CWnd& window, const CRect& rect, DWORD dwStyle = 0)
    {
        window.Create(nullptr, "", WS_CHILD | WS_VISIBLE | dwStyle, rect, &host, 0);
        Settle();
    }

    /// A place in the host that no test puts a control on.
    CPoint EmptySpot() const { return PointIn(host, {450, 290}); }

    CWnd host;
};
