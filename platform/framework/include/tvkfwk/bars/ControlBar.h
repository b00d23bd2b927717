#pragma once

#include <tvkfwk/bars/BarStyles.h>
#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/windows/Wnd.h>

#include <optional>

class CDockBar;
class CFrameWnd;

/// A window that takes a strip along one side of a frame, either by itself or inside a dock bar.
class TVKFWK_API CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)

public:
    /// Fly-by help: the timer that waits before the first text, and the one that notices that the mouse has left.
    static constexpr UINT_PTR ID_TIMER_WAIT = 0xE000;
    static constexpr UINT_PTR ID_TIMER_CHECK = 0xE001;
    static constexpr UINT CHECK_INTERVAL_MS = 200;
    /// What `OnToolHitTest` answers, and `SetStatusText` is given, for "nothing".
    static constexpr INT_PTR NO_HIT = -1;
    /// The length that a bar answers to mean "all there is".
    static constexpr int STRETCHED_LENGTH = 32767;

    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);

    /// Names the sides (CBRS_ALIGN_*, CBRS_FLOAT_MULTI) on which the bar may be docked.
    void EnableDocking(DWORD dwDockStyle);
    /// The frame that holds the bar now: its floating frame, or else the frame it was made for.
    CFrameWnd* GetDockingFrame() const;
    BOOL IsFloating() const;
    virtual BOOL IsDockBar() const { return FALSE; }

    /// Whether the bar is shown, or will be at the next layout. Its parents may be hidden.
    virtual BOOL IsVisible() const;
    /// Shows or hides the bar at the next layout.
    void DelayShow(BOOL bShow);
    bool IsShowDelayed() const { return m_delayedShow.has_value(); }
    /// Carries out a delayed show or hide as part of a layout. Answers the bar style, with WS_VISIBLE when it is shown.
    DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* pLayout);

    /// The size that the bar wants; with `bStretch` it is `STRETCHED_LENGTH` long.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    /// The size for a layout mode (LM_*); by default the fixed layout.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    /// The layout mode that goes with the bar's style.
    DWORD GetLayoutMode() const;
    /// Takes the borders off `rect`.
    void CalcInsideRect(CRect& rect) const;

    /// Called at idle time while the bar is visible.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) = 0;
    /// Paints the client area; by default the borders that the style names.
    virtual void DoPaint(CDC* pDC);

    /// Shows the help for a hit of `OnToolHitTest` in the owner's status line (by default the prompt of that command),
    /// or gives the line back for `NO_HIT`. TRUE when the line changed.
    virtual BOOL SetStatusText(INT_PTR nHit);
    /// The bar whose help the status line shows, or null.
    static CControlBar* GetStatusTextHolder();
    /// The hit that fly-by help last passed to `SetStatusText`; `NO_HIT` while no bar holds the status line.
    static INT_PTR GetLastStatusHit();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    DWORD m_dwStyle = 0;              ///< CBRS_* bits.
    DWORD m_dwDockStyle = 0;          ///< What `EnableDocking` was given.
    CFrameWnd* m_pDockSite = nullptr; ///< The frame that the bar was created in.
    CDockBar* m_pDockBar = nullptr;   ///< The dock bar that holds the bar, when it is docked or floats.
    BOOL m_bAutoDelete = FALSE;       ///< The object goes with its window.

protected:
    CControlBar() = default;

    /// Draws the borders that the style names along the inside of `rect`.
    void DrawBorders(CDC& dc, const CRect& rect) const;

    /// For overrides of `SetStatusText`: this bar now holds the status line, until the mouse leaves it.
    void HoldStatusText();
    /// Stops both fly-by timers and starts the given one.
    void ResetTimer(UINT_PTR nEvent, UINT nMilliseconds);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    /// Passes the notifications of child controls that the bar does not handle on to its owner.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnPaint();
    void OnTimer(UINT_PTR nEvent);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LeaveFrame();
    void TrackFlyBy(const MSG& msg);
    void ShowFlyBy(INT_PTR nHit);
    INT_PTR FlyByHit(CPoint ptScreen);

    std::optional<bool> m_delayedShow;
};
