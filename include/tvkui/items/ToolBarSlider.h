#pragma once

#include <tvkfwk/controls/Edit.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkui/items/ControlItem.h>

#include <memory>

class WTavikToolBarSlider;

/// The edit box beside a toolbar slider, which shows its position and takes a typed one. It takes digits, "-" and
/// Backspace only; the arrow and page keys move the slider; the typed number is set when the box loses the focus.
class TVKUI_API WTBSliderEdit : public CEdit
{
    DECLARE_DYNAMIC(WTBSliderEdit)

public:
    WTBSliderEdit() = default;
    explicit WTBSliderEdit(WTavikToolBarSlider* pSlider) : m_pSlider(pSlider) {}

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    /// Whether the key is one that moves the slider; then it has been passed on.
    bool PassToSlider(UINT nChar);

    WTavikToolBarSlider* m_pSlider = nullptr; ///< Borrowed.
};

/// A slider on a toolbar, with an edit box at its right on horizontal bars when the host's subclass asks for one
/// (SetHasEdit before the item is created). The host's subclass creates the slider window, as a child of the bar with
/// the item's command as its control ID, and then calls this class's CreateTavikToolBarItem. The slider's scroll
/// notifications become the `OnTB` functions; one that answers TRUE keeps its notification from the bar.
class TVKUI_API WTavikToolBarSlider : public WControlItem<CSliderCtrl>
{
    DECLARE_DYNAMIC(WTavikToolBarSlider)

public:
    /// Pixels between the slider and its edit box.
    static int m_nSliderEditMargin;

    ~WTavikToolBarSlider() override;

    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void DiscardTavikToolBarItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void SetPosition(CPoint point) override;
    void SetOrientation(DockPosition position) override;
    void SetItemFont(CFont* pFont) override;
    void ShowItem(BOOL bShow) override;
    void EnableItem(BOOL bEnable) override;
    int GetMinimumLength() override;
    void SetItemLength(int nLength) override;
    void InitItem() override;
    /// Shift takes the focus to the edit box.
    void SetItemFocus() override;
    BOOL ItemHasFocus() override;
    /// Tab goes from the slider to its edit box and back.
    BOOL OnTab(BOOL bForward) override;

    /// Makes the edit box object; the item owns it.
    virtual WTBSliderEdit* CreateSliderEdit();
    /// Shows a position in the edit box; -1 shows the slider's.
    virtual void UpdateSliderEdit(int nPos);
    /// Makes the edit box as wide as the range's longest number, at most the width limit.
    virtual void ResizeSliderEdit();

    virtual BOOL OnTBBottom() { return FALSE; }
    virtual BOOL OnTBEndTrack() { return FALSE; }
    virtual BOOL OnTBLineDown() { return FALSE; }
    virtual BOOL OnTBLineUp() { return FALSE; }
    virtual BOOL OnTBPageDown() { return FALSE; }
    virtual BOOL OnTBPageUp() { return FALSE; }
    virtual BOOL OnTBThumbPosition() { return FALSE; }
    virtual BOOL OnTBThumbTrack() { return FALSE; }
    virtual BOOL OnTBTop() { return FALSE; }

    /// Null until the item has made it.
    WTBSliderEdit* GetSliderEdit() const { return m_pSliderEdit.get(); }

protected:
    void SetHasEdit(BOOL bHasEdit) { m_bHasEdit = bHasEdit; }
    BOOL HasEdit() const { return m_bHasEdit; }
    /// The edit box's largest width, in percent of the slider's.
    void SetEditWidthLimit(WORD wPercent) { m_wEditWidthLimit = wPercent; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    /// Whether the edit box exists and has a window.
    bool HasEditWindow() const;
    /// Makes the edit box and its window if they are missing; a window that cannot be made leaves a plain slider.
    void MakeEdit();
    void MeasureSlider();
    BOOL IsEditShown() const;

    std::unique_ptr<WTBSliderEdit> m_pSliderEdit;
    int m_nSliderWidth = 50;
    int m_nControlHeight = 22;
    int m_nEditWidth = 28;
    BOOL m_bHasEdit = FALSE;
    WORD m_wEditWidthLimit = 100;
    BOOL m_bEditSized = FALSE;
};
