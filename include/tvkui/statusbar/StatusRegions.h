#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/strings/String.h>
#include <tvkfwk/windows/Wnd.h>

#include <commctrl.h>

#include <memory>

class CAnimateCtrl;
class CProgressCtrl;
class WTavikStatusBar;

/// A child window that the host lays over the right end of the status bar for the length of an operation. One that is
/// not modal takes a strip beside the size grip, and the items give way to it; a modal one covers the whole bar and
/// hides every item and every other region. Ask the bar for one with GetRegion and give it back with ReleaseRegion.
class TVKUI_API WSBRegion : public CWnd
{
    DECLARE_DYNCREATE(WSBRegion)

public:
    WSBRegion() = default;

    /// Makes the window over `pBar`. `dwData` is the address of the class's init record, or 0. A plain region refuses.
    virtual BOOL CreateSBRegion(WTavikStatusBar* pBar, DWORD_PTR dwData);
    /// The width that the region wants at a height; 0 only asks. -1 for a plain region.
    virtual int GetWidthFromHeight(int nHeight);
    virtual BOOL SetRegionPos(CRect rect);
    virtual BOOL ShowRegion(int nCmdShow);
    virtual BOOL IsModal() { return m_bModal; }

    /// Stored for the host, which decides what it means.
    void SetDestroyNow(BOOL bNow) { m_bDestroyNow = bNow; }
    BOOL DestroyNow() const { return m_bDestroyNow; }

protected:
    WTavikStatusBar* GetStatusBar() const;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bModal = FALSE;
    CRect m_rcExtent{0, 0, 0, 0}; ///< In the region's client coordinates: its width and its lower edge.
    BOOL m_bDestroyNow = FALSE;
};

/// What a host gives GetRegion for a progress region. PROGRESS_ bits say which texts it shows.
struct ProgressInitData
{
    static constexpr UINT PROGRESS_CAPTION = 0x1;       ///< Modal only: the caption, or IDS_TAVIK_PROGRESS_CAPTION.
    static constexpr UINT PROGRESS_CAPTION_OTHER = 0x2; ///< Modal only: IDS_TAVIK_PROGRESS_CAPTION_OTHER instead.
    static constexpr UINT PROGRESS_LABEL = 0x4;         ///< The label, or IDS_TAVIK_PROGRESS_LABEL.
    static constexpr UINT PROGRESS_PERCENT = 0x8;       ///< The percentage after the label.

    UINT nFlags = PROGRESS_CAPTION | PROGRESS_LABEL | PROGRESS_PERCENT;
    UINT nTextID = 0;    ///< The label's string, or 0.
    UINT nCaptionID = 0; ///< The caption's string, or 0.
    BOOL bModal = FALSE;
};

/// A progress meter with a label and its percentage, and in a modal region a caption at the left end.
class TVKUI_API WSBProgressRegion : public WSBRegion
{
    DECLARE_DYNCREATE(WSBProgressRegion)

public:
    /// The meter's own width, and what a long label in one row may take off it.
    static constexpr int METER_WIDTH = 150;
    static constexpr int METER_MAX_SHRINK = 75;
    static constexpr int METER_HEIGHT = 12;

    WSBProgressRegion();
    ~WSBProgressRegion() override;

    BOOL CreateSBRegion(WTavikStatusBar* pBar, DWORD_PTR dwData) override;
    int GetWidthFromHeight(int nHeight) override;

    // Each answers what the meter answers (the previous position), or -1 once the meter is destroyed.
    void SetProgressRange(int nLow, int nHigh);
    int SetProgressPos(int nPos);
    int SetProgressStep(int nStep);
    int ProgressOffsetPos(int nDelta);
    int ProgressStepIt();
    /// Takes the meter away; the region and its texts stay.
    void DestroyProgressMeter();

    CString GetPercentText() const { return m_strPercent; }
    CRect GetMeterRect() const { return m_rcMeter; }
    CRect GetLabelRect() const { return m_rcLabel; }
    CProgressCtrl* GetMeter() const { return m_pMeter.get(); }

protected:
    /// Places the caption, the label and the meter in the extent, in one row or with the label above the meter.
    void CalcProgressLayout(WTavikStatusBar* pBar);

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    DECLARE_MESSAGE_MAP()

private:
    /// Shows the percentage of a position, which is `nLow` based, unless the range is empty.
    void ShowPercentOf(int nPos, BOOL bPaintNow);

    std::unique_ptr<CProgressCtrl> m_pMeter;
    CString m_strLabel;
    CString m_strCaption;
    CString m_strPercent;
    CRect m_rcMeter{0, 0, 0, 0};
    CRect m_rcLabel{0, 0, 0, 0};
    CRect m_rcCaption{0, 0, 0, 0};
    UINT m_nFlags = 0;
    int m_nStep = 10;
    int m_nLow = 0;
    LONGLONG m_nRange = 0; ///< High less low, which may not fit an int.
    int m_nLastPos = 0;
};

/// What a host gives GetRegion for an animation region; it is required.
struct AnimateInitData
{
    int nWidth = 0;             ///< Pixels.
    DWORD dwStyle = ACS_CENTER; ///< Animation-control styles.
    DWORD dwExStyle = 0;        ///< WS_EX_STATICEDGE gives the region a sunken edge.
    BOOL bModal = FALSE;
};

/// Plays a silent AVI resource of the host's.
class TVKUI_API WSBAnimateRegion : public WSBRegion
{
    DECLARE_DYNCREATE(WSBAnimateRegion)

public:
    WSBAnimateRegion();
    ~WSBAnimateRegion() override;

    BOOL CreateSBRegion(WTavikStatusBar* pBar, DWORD_PTR dwData) override;
    int GetWidthFromHeight(int nHeight) override;

    BOOL Open(UINT nResourceID);
    /// -1 for `nTo` is the last frame, and for `nRepeat` without end.
    BOOL Play(UINT nFrom, UINT nTo, UINT nRepeat);
    BOOL Seek(UINT nFrame);
    BOOL Stop();

    CAnimateCtrl* GetAnimateCtrl() const { return m_pAnimate.get(); }

protected:
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CAnimateCtrl> m_pAnimate;
};
