#pragma once

#include <tvkfwk/frames/FrameWnd.h>

class CMDIChildWnd;

/// A main frame whose middle holds a window for each open document.
class TVKFWK_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    /// The active document window, or null.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pChild);
    void MDIMaximize(CWnd* pChild);
    void MDICascade();
    /// `nType` is MDITILE_HORIZONTAL or MDITILE_VERTICAL.
    void MDITile(int nType = MDITILE_HORIZONTAL);
    void MDIIconArrange();

    /// Shows a menu bar, with the list of document windows in its window menu.
    void ShowMenuBar(HMENU hMenuBar);
    /// The popup of a menu bar that lists the document windows: the last one with a window command. Null when none.
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Offers a command to the active document window first.
    BOOL OnCmdMsg(MappedMessage& message) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext) override;
    /// Creates the client window; `pWindowMenu`, which may be null, is to list the document windows.
    BOOL CreateClient(LPCREATESTRUCT pCreate, CMenu* pWindowMenu);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDestroy();
    void OnWindowNew();
    void OnWindowCommand(UINT nID);
    void OnUpdateWindowCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    /// The client holds the focus while no document is open, and the framework has to see it arrive there too.
    CWnd m_client;
};
