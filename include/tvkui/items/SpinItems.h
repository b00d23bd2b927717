#pragma once

#include <tvkui/controls/TBUnitSpin.h>
#include <tvkui/items/ToolBarWnd.h>

#include <array>
#include <memory>

/// A unit spin on a toolbar. The host's subclass creates the window (WSpinBase::Create), as a child of the bar with
/// the item's command as its control ID, and then calls this class's CreateTavikToolBarItem. The spin's WM_COMMAND
/// notifications go to the bar, which passes them on to its owner. Return takes what was typed (or, when it is no
/// valid value, shows the last one again); Escape shows the last value.
class TVKUI_API WTBSpinCtrl : public WControlItem<WUnitSpinBase>
{
    DECLARE_DYNAMIC(WTBSpinCtrl)

public:
    static constexpr int DEFAULT_HEIGHT = 21;

    WTBSpinCtrl();

    static WTavikToolBarItem* ConstructItem();

    /// The widths given are the value's; the arrows are added to them.
    void SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert) override;
    void GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert) override;
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFont(CFont* pFont) override;
    int GetMinimumLength() override;
    void SetItemFocus() override;
    void Ok() override;
    void Cancel() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};

/// Where a caption of a stacked spin stands.
enum StackedCaption
{
    CAPTION_UPPER_LEFT = 0,
    CAPTION_LOWER_LEFT = 1,
    CAPTION_UPPER_RIGHT = 2,
    CAPTION_LOWER_RIGHT = 3,
};

/// One spin, or two small ones stacked, in one toolbar item, each with a text or an image at its left and right. The
/// host's subclass sets the spins up in Initialize (ranges, units, values, captions). What happens in a spin reaches
/// the `OnSCN` functions with the spin's number (1 upper, 2 lower) and is then posted to the bar as WM_COMMAND with
/// MAKEWPARAM(the spin's ID, the SCN_ code) and the item's window in lParam.
class TVKUI_API WTBStackedSpinCtrl : public WTavikToolBarWnd
{
    DECLARE_DYNAMIC(WTBStackedSpinCtrl)

public:
    static constexpr UINT UPPER = 1;
    static constexpr UINT LOWER = 2;
    static constexpr int SHORT_SPIN_HEIGHT = 15;
    static constexpr int TALL_SPIN_HEIGHT = 21;

    WTBStackedSpinCtrl();
    ~WTBStackedSpinCtrl() override;

    static WTavikToolBarItem* ConstructItem();

    void SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert) override;
    void GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert) override;
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void DiscardTavikToolBarItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFont(CFont* pFont) override;
    void EnableItem(BOOL bEnable) override;
    int GetMinimumLength() override;
    void SetItemLength(int nLength) override;
    void InitItem() override;
    /// To the upper spin, or with Shift to the lower; a disabled spin is passed over.
    void SetItemFocus() override;
    BOOL OnTab(BOOL bForward) override;
    void Ok() override;
    void Cancel() override;

    /// The upper spin for 1, the lower for 2, else null.
    WTBUnitSpin* GetSpinCtrl(UINT n) const;
    void BringSpinCtrlToTop(WTBUnitSpin* pSpin);
    /// Posts WM_COMMAND to the bar.
    void NotifyParent(UINT nCode, UINT n) const;
    void CalcLabelWidths();

    /// A caption's text, which wins over its image; an image is a rectangle of the bar's caption strip.
    void SetCaption(StackedCaption place, const CString& strText) { m_captions[place] = strText; }
    void SetCaptionImage(StackedCaption place, const CRect& rcImage) { m_captionImages[place] = rcImage; }

    /// Makes spin 1 (upper) or 2 (lower).
    virtual WTBUnitSpin* CreateSpinCtrl(UINT n) const;
    /// Sets the spins up; by default nothing.
    virtual void Initialize() {}
    virtual void OnSCNKillFocus(UINT /*n*/) {}
    virtual void OnSCNSetFocus(UINT /*n*/) {}
    // Each tells the bar.
    virtual void OnSCNSpinning(UINT n);
    virtual void OnSCNEndSpin(UINT n);
    virtual void OnSCNChanged(UINT n);
    virtual void OnSCNUnitChanged(UINT n);
    virtual void OnSCNKeystroke(UINT n);

protected:
    UINT m_nUpperSpinID = UPPER;
    UINT m_nLowerSpinID = LOWER; ///< 0 gives the item one spin.
    UINT m_nSpinStyle = SPS_HORZ_ARROWS;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnEnable(BOOL bEnable);
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static CFont m_LabelFont;

    bool IsSingleSpin() const;
    int SpinHeight() const;
    int ArrowsWidth() const;
    int LeftExtent() const;
    int RightExtent() const;
    void CreateSpin(WTBUnitSpin& spin, const CRect& rect, const WTavikToolBar* pBar);
    void DrawTextCaption(CDC& dc, const CString& strText, const CRect& rect, BOOL bEnabled, BOOL bRightAligned);
    void DrawBitmapCaption(CDC& dc, const CRect& rcImage, const CRect& rect, BOOL bEnabled);
    void DrawCaption(CDC& dc, StackedCaption place, const CRect& rect);
    void FocusSpin(WTBUnitSpin& spin);
    static bool IsEnabledSpin(const WTBUnitSpin* pSpin);
    /// Runs the handler of a spin's notification; false for one that has none.
    bool OnSpinEvent(UINT nCode, UINT n);

    std::array<CString, 4> m_captions;
    std::array<CRect, 4> m_captionImages{};
    std::array<CSize, 4> m_captionSizes{};
    int m_nLeftCaptionWidth = 0;
    int m_nRightCaptionWidth = 0;
    std::unique_ptr<WTBUnitSpin> m_pUpperSpin;
    std::unique_ptr<WTBUnitSpin> m_pLowerSpin;
};
