#pragma once

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>

/// A floating frame with a small caption, shaped by the MFS_* styles.
class TVKFWK_API CMiniFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMiniFrameWnd)

public:
    /// When creation fails the object has deleted itself.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = nullptr);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    LRESULT OnNcHitTest(CPoint point);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    void OnSysCommand(UINT nID, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

/// The frame of a floating control bar. It fits the bar, takes its title, and hides it instead of closing.
class TVKFWK_API CMiniDockFrameWnd : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)

public:
    /// Creates the frame hidden and empty. When that fails the object has deleted itself.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    /// Null while the frame is empty.
    CControlBar* GetFirstBar() const;

    CDockBar m_wndDockBar{TRUE};

protected:
    /// `Create` with other window styles. The one entry of the system menu gets the text of `nCloseTextID`.
    BOOL CreateWithDockBar(DWORD dwExStyle, LPCSTR pszClassName, DWORD dwStyle, CWnd* pParent, DWORD dwBarStyle,
                           UINT nCloseTextID);

    void OnClose();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void TrimSystemMenu(UINT nCloseTextID);
};
