#pragma once

#include <tvkfwk/bars/BarStyles.h>
#include <tvkfwk/documents/CreateContext.h>
#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/frames/FrameStyles.h>
#include <tvkfwk/windows/Wnd.h>

#include <vector>

class CControlBar;
class CDocument;
class CMiniDockFrameWnd;
class CView;

/// Remembers, from the start of a print preview to its end, the bars that it hid.
struct CPrintPreviewState
{
    std::vector<HWND> hiddenBars;
};

/// A window with a menu, control bars along its sides and a view in the middle. It deletes itself with its window.
class TVKFWK_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    /// Lets the system choose the position and size.
    static const CRect rectDefault;

    CFrameWnd() = default;
    ~CFrameWnd() override;

    /// When creation fails the object has deleted itself.
    BOOL Create(LPCSTR pszClassName, LPCSTR pszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR pszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    /// Creates the frame with the title, menu, icon and accelerators of one resource ID. Fails as `Create` does.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL LoadAccelTable(LPCSTR pszResourceName);
    /// Shows the frame and brings it to the front; -1 restores a minimised frame and leaves any other as it is.
    virtual void ActivateFrame(int nCmdShow = -1);

    // Views and documents.

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument() const;
    /// The active document window of a multiple-document frame; else this frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    /// Activates the first view, gives it its initial update and, when asked, shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    void SetTitle(LPCSTR pszTitle) { m_strTitle = pszTitle; }
    CString GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    /// Shows `hMenuAlt`, or else the menu that belongs to the frame's state.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);

    // The status line.

    /// The window that shows status texts: by default the child AFX_IDW_STATUS_BAR.
    virtual CWnd* GetMessageBar();
    /// The prompt of a command: its string resource up to the first line break.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCSTR pszText);
    void SetMessageText(UINT nID);

    // Layout.

    /// Gives each bar its strip and the pane (AFX_IDW_PANE_FIRST) the rest; with FWS_SNAPTOBARS, sizes the frame too.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    /// Lays the frame out at the next idle time.
    void DelayRecalcLayout() { m_bLayoutPending = true; }

    // Control bars.

    /// Creates the dock bars of the sides (CBRS_ALIGN_*) that have none yet. Throws CResourceException.
    virtual void EnableDocking(DWORD dwDockStyle);
    /// Docks a bar, at a screen rectangle when one is given. ID 0 is the first side that the bar accepts.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT pRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    /// Shows or hides a bar, and its floating frame with it. With `bDelay` that happens at the next layout.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    /// The first bar made for this frame that has the window ID, or null.
    CControlBar* GetControlBar(UINT nID) const;
    /// A new, hidden and empty floating frame, which deletes itself with its window. Throws CResourceException.
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);
    /// Hides the bars with CBRS_HIDE_INPLACE for a print preview, and shows them again afterwards.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);

    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Offers a command to the active view, then to the frame, then to the application.
    BOOL OnCmdMsg(MappedMessage& message) override;

    HMENU m_hMenuDefault = nullptr; ///< The frame's own menu, shown when no document brings one.
    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE; ///< Commands without a handler are disabled.

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    /// Creates what fills the frame: by default the view that the context names.
    virtual BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext);

    /// Creates, as `pClass`, the dock bars of the sides (CBRS_ALIGN_*) that have none yet. Throws CResourceException.
    void CreateDockBars(DWORD dwDockStyle, CRuntimeClass* pClass);
    /// Moves the frame of a bar that floats alone with the alignment of `dwStyle`; false for any other bar.
    static bool MoveFloatingBar(CControlBar& bar, CPoint point, DWORD dwStyle);
    /// Gives the bars their strips and the pane the rest.
    virtual void LayOutChildren();
    /// Every bar that was made for this frame, wherever it is now.
    const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }
    /// The frame's title and the document's, of which either may be missing.
    void UpdateFrameTitleForDocument(const CDocument* pDoc);
    /// Offers a command to the active view and then to the frame's own message map.
    BOOL RouteToViewAndFrame(MappedMessage& message);
    /// Creates the window as `Create` does, for a menu that is already loaded.
    BOOL CreateFrameWindow(DWORD dwExStyle, LPCSTR pszClassName, DWORD dwStyle, const RECT& rect, HWND hParent,
                           HMENU hMenu, CCreateContext* pContext);
    /// The window class of a frame that shows the icon of a resource ID.
    static LPCSTR GetIconWndClass(UINT nIDResource);

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    BOOL OnNcActivate(BOOL bActive);
    void OnEnable(BOOL bEnable);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnSetMessageString(WPARAM nID, LPARAM text);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CRuntimeClass* m_pFloatingFrameClass = nullptr; ///< What `CreateFloatingFrame` makes; null for the framework's.
    BOOL m_bInRecalcLayout = FALSE;                 ///< While it is set, `RecalcLayout` does nothing.

private:
    // Bars enter and leave `m_controlBars` with their windows.
    friend class CControlBar;

    CView* CreateView(CCreateContext& context);
    void SnapToBars();
    void ShowDelayedFloatingBars();
    CFrameWnd& GetFamilyHead();
    std::vector<HWND> GetSyncedFrames() const;

    std::vector<CControlBar*> m_controlBars;
    CView* m_pViewActive = nullptr;
    CCreateContext* m_pCreateContext = nullptr; ///< While the window is being created.
    CString m_strTitle;
    UINT m_nLastMessageID = 0;
    bool m_bLayoutPending = false;
    bool m_bFamilyActive = false; ///< This frame or one of its floating frames is the active window.
};
