#pragma once

#include <tvkfwk/frames/FrameWnd.h>

class CMDIFrameWnd;

/// A document window inside a multiple-document frame.
class TVKFWK_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    /// Creates the window in `pParentWnd`, or else in the main window, with the menu and accelerators of the context's
    /// template. When that fails the object has deleted itself.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL DestroyWindow() override;

    void MDIMaximize();

    void ActivateFrame(int nCmdShow = -1) override;
    CWnd* GetMessageBar() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    /// Leaves the accelerators to the main frame, where their commands start.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Leaves out the application, which the main frame asks after itself.
    BOOL OnCmdMsg(MappedMessage& message) override;

    HMENU m_hMenuShared = nullptr; ///< The menu that the main frame shows while this window is active. Borrowed.

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    BOOL m_bStartMaximized = FALSE; ///< The window that was active before this one was made was maximised.
};
