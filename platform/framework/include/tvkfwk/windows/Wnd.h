#pragma once

#include <tvkfwk/commands/CmdTarget.h>
#include <tvkfwk/commands/CmdUI.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkfwk/strings/String.h>
#include <tvkfwk/windows/PrivateMessages.h>
#include <tvkfwk/windows/WindowMessages.h>

#include <windows.h>

#include <commctrl.h>

#include <vector>

class CDataExchange;
class CFrameWnd;
struct CCreateContext;

/// Flags that `OnToolHitTest` may add to `TOOLINFO::uFlags`; they are taken off before the tip control sees them.
inline constexpr UINT TTF_NOTBUTTON = 0x80000000; ///< the tool is no button, so it has no status help
inline constexpr UINT TTF_ALWAYSTIP = 0x40000000; ///< the tip shows even when the window is not active

/// A window. The object is attached to its handle from before the first message until `WM_NCDESTROY`.
/// A `CWnd*` for a window that has no object of its own is a temporary wrapper, good until idle time.
class TVKFWK_API CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd();
    /// Destroys the window if it still exists; by then the handlers of derived classes no longer run.
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    operator HWND() const { return m_hWnd; }

    /// The window's own object, else a temporary wrapper; null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    /// The window's own object, else null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    /// Makes this the window's object without receiving its messages.
    BOOL Attach(HWND hWnd);
    HWND Detach();
    /// Makes this the object of an existing window and receives its messages first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    /// Creates a child window. A null class name gives a plain class with the arrow cursor and no background.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext* pContext = nullptr);
    /// Creates any window. On failure `PostNcDestroy` has run, so an object that deletes itself is gone.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    /// Runs when the object has its handle and before it receives a message, whether created or subclassed.
    virtual void PreSubclassWindow();
    virtual BOOL DestroyWindow();

    // Styles, identity and text
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    /// TRUE when the style changed. `nFlags`, if any, are `SWP_` flags for a `SetWindowPos` that moves nothing.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetWindowText(LPCSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    void GetWindowText(CString& rString) const;
    CString GetWindowText() const;
    int GetWindowText(LPSTR lpszBuffer, int nMaxCount) const { return ::GetWindowText(m_hWnd, lpszBuffer, nMaxCount); }
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetSystemMenu(BOOL bRevert) const;
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

    // Relatives
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* pWndNewParent);
    /// The window that gets this one's notifications: the one given to `SetOwner`, else the parent.
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
    CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
    /// The children, in z-order.
    std::vector<HWND> GetChildHandles() const;
    BOOL IsChild(const CWnd* pWnd) const;
    /// The nearest frame among the parents and owners.
    CFrameWnd* GetParentFrame() const;
    /// The outermost frame among this window, its parents and owners.
    CFrameWnd* GetTopLevelFrame() const;
    /// The end of the chain of parents and owners.
    CWnd* GetTopLevelParent() const;
    /// The nearest window, from this one up, that is not a child.
    CWnd* GetParentOwner() const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    /// Whether the foreground window is the top-level parent or its last active popup.
    BOOL IsTopParentActive() const;
    /// TRUE for `CFrameWnd` and what derives from it.
    virtual BOOL IsFrameWnd() const;
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    static CWnd* WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }

    // Position
    void GetWindowRect(RECT* lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void GetClientRect(RECT* lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    CRect GetWindowRect() const;
    CRect GetClientRect() const;
    void ClientToScreen(POINT* lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ScreenToClient(POINT* lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ClientToScreen(RECT* lpRect) const;
    void ScreenToClient(RECT* lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, RECT* lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, POINT* lpPoint, UINT nCount) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT* lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    /// Places in the z-order for `SetWindowPos`.
    static const CWnd wndTop, wndBottom, wndTopMost, wndNoTopMost;
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    /// Centres over `pAlternateOwner`, else the parent or owner, and keeps the window on its monitor.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // Layout
    enum AdjustType
    {
        adjustBorder,
        adjustOutside
    };
    /// Grows a client rectangle to the window rectangle; `adjustBorder` leaves the client edge out.
    virtual void CalcWindowRect(RECT* lpClientRect, UINT nAdjustType = adjustBorder);
    enum RepositionFlags
    {
        reposDefault = 0,
        reposQuery = 1, ///< moves nothing; `lpRectParam` gets what is left over, or without stretching the bars' extent
        reposExtra = 2, ///< `lpRectParam` holds margins round the left-over window
        reposNoPosLeftOver = 0x8000
    };
    /// Offers the client area (or `lpRectClient`) to the children with IDs in the range, in z-order, through
    /// `WM_SIZEPARENT`, and gives what remains to the child `nIDLeftOver`.
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags = reposDefault,
                        RECT* lpRectParam = nullptr, const RECT* lpRectClient = nullptr, BOOL bStretch = TRUE);

    // State
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    static CWnd* GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

    // Painting and scrolling
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    void ValidateRect(const RECT* lpRect) { ::ValidateRect(m_hWnd, lpRect); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE) { SendMessage(WM_SETREDRAW, bRedraw); }
    int GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
    BOOL GetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, UINT nMask = SIF_ALL) const;
    void SetScrollInfo(int nBar, SCROLLINFO* lpScrollInfo, BOOL bRedraw = TRUE);

    // Controls
    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    void SetDlgItemText(int nID, LPCSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nID, UINT nCheck) { ::CheckDlgButton(m_hWnd, nID, nCheck); }
    UINT IsDlgButtonChecked(int nID) const { return ::IsDlgButtonChecked(m_hWnd, nID); }
    void CheckRadioButton(int nFirst, int nLast, int nID) { ::CheckRadioButton(m_hWnd, nFirst, nLast, nID); }
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    /// Runs `DoDataExchange` with the controls' notifications suppressed; FALSE when validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    /// Runs the command update of the child control `nID`. Only push buttons are disabled for want of a handler.
    void UpdateDialogControl(UINT nID, CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// With `bOnlyPerm`, only windows that have an object of their own get the message.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    /// Through `AfxMessageBox`'s route, so that the application sees it.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);
    /// Sees a queued message for this window or a descendant before it is dispatched; TRUE swallows it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    /// Offers `pMsg` to its window and then each parent, as far as `hWndStop`.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    /// Dialog keyboard handling for input messages, for use in `PreTranslateMessage`.
    BOOL PreTranslateInput(MSG* pMsg);
    BOOL IsDialogMessage(MSG* pMsg) { return ::IsDialogMessage(m_hWnd, pMsg); }
    /// The message being handled, with the time and cursor position of the last queued one.
    static const MSG* GetCurrentMessage();
    /// Hands the message being handled to this control's `OnChildNotify`.
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);
    /// The same for the object of `hWndChild`, if it has one.
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);

    // Tool tips
    /// The tool at a client point, or -1; fills `pTI` if given. By default the tools are the child windows.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI);

    // Modal state
    /// Pumps, pre-translates and idles until `EndModalLoop`, `WM_QUIT` or the window's end; -1 for the last two.
    int RunModalLoop();
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    /// Every message for the window. A handler may delete the object.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// The window procedure that the window had before.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    /// `DefWindowProc` for the message being handled, with its original parameters.
    LRESULT Default();
    /// Looks for a handler; FALSE leaves the message to `DefWindowProc`.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// Reflects a control's notification, then routes it. A command whose update handler disables it is dropped.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// Sees what the parent is sent about this control; TRUE keeps it from the parent. Runs the `_REFLECT` entries.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// The last call an object gets about its window: the place for `delete this`.
    virtual void PostNcDestroy();
    virtual void DoDataExchange(CDataExchange* pDX);

    // The default handlers. They act on the message as it arrived, whatever arguments they are given.

    // Life and state
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnNcDestroy();
    void OnCancelMode();
    void OnEnable(BOOL bEnable);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnEndSession(BOOL bEnding);
    void OnDropFiles(HDROP hDropInfo);

    // Activation and focus
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    BOOL OnNcActivate(BOOL bActive);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);

    // Position
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);

    // Painting
    void OnPaint();
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    // Mouse
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnCaptureChanged(CWnd* pWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);

    // Keyboard
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();

    // Menus
    void OnInitMenu(CMenu* pMenu);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    void OnEnterMenuLoop(BOOL bIsTrackPopupMenu);
    void OnExitMenuLoop(BOOL bIsTrackPopupMenu);

    // Messages about controls
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    int OnVKeyToItem(UINT nKey, CWnd* pListBox, UINT nIndex);

    // Changes in the system
    void OnSysColorChange();
    void OnTimeChange();
    void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
    void OnDevModeChange(LPSTR lpDeviceName);
    void OnCompacting(UINT nCpuTime);
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(CWnd* pFocusWnd);
    void OnPaletteIsChanging(CWnd* pRealizeWnd);

    DECLARE_MESSAGE_MAP()

private:
    explicit CWnd(HWND hWnd);

    void TakeOverMessages();
    void RestoreMessages();
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWndOwner = nullptr;
    WNDPROC m_pfnSuper = nullptr;
    int m_nModalResult = -1;
    bool m_bAttached = false; ///< false for wrappers, which only borrow their handle
    bool m_bContinueModal = true;
    bool m_bExchangingData = false;
};

/// The handle of a window that may be null.
inline HWND HandleOf(const CWnd* pWnd)
{
    return pWnd ? pWnd->m_hWnd : nullptr;
}

/// The name of a window class with these traits, registered at first use. The name stays valid.
TVKFWK_API LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                                      HICON hIcon = nullptr);
