#pragma once

#include <tvkctl/drawing/StateBitmap.h>
#include <tvkfwk/controls/TabCtrl.h>
#include <tvkui/Export.h>

#include <map>
#include <vector>

/// The sides on which a WTavikTabCtrl can have its tabs. Queries take TABSIDE_CURRENT for the one it has.
inline constexpr int TABSIDE_CURRENT = 0;
inline constexpr int TABSIDE_LEFT = 1;
inline constexpr int TABSIDE_RIGHT = 2;
inline constexpr int TABSIDE_TOP = 3;
inline constexpr int TABSIDE_BOTTOM = 4;

/// The window style with which each tab begins with a grip.
inline constexpr DWORD TCS_TAVIK_ICON = 0x10;

/// What a hit test answers instead of a tab's index.
inline constexpr int TAB_NONE = -1;
inline constexpr int TAB_MENU_BUTTON = -2;

/// Who changes the selection.
inline constexpr UINT TABREASON_USER = 1;
inline constexpr UINT TABREASON_OWNER = 2;

/// Comes with TCN_SELCHANGING, which any answer but 0 vetoes, and with TCN_SELCHANGE.
struct NMTAVIKTAB
{
    NMHDR hdr;
    int iItem;    ///< The selection at that moment: the old one, then the new one.
    UINT nReason; ///< A TABREASON_ value.
};

inline constexpr int TABLOOK_3D = 1;
inline constexpr int TABLOOK_FLAT = 2;

// How a tab meets what is beside it. Its start is its left end, or its top in a vertical strip.
inline constexpr UINT TABF_CUT_START = 0x01;       ///< The strip is cut off before it.
inline constexpr UINT TABF_CUT_END = 0x02;         ///< The strip is cut off after it.
inline constexpr UINT TABF_FLUSH_END = 0x04;       ///< Selected, and its end joins the page's border.
inline constexpr UINT TABF_FLUSH_START = 0x08;     ///< Selected, and its start joins the page's border.
inline constexpr UINT TABF_AFTER_SELECTED = 0x10;  ///< Its start lies under the selected tab.
inline constexpr UINT TABF_BEFORE_SELECTED = 0x20; ///< Its end lies under the selected tab.

/// A tab strip, on any side of its window, that lays out and paints its own tabs. With room to spare they widen to
/// their full size; without enough it shows those round the selection, and a button that lists them all.
///
/// It keeps the common control's window, but not its items or its selection: add tabs with InsertItem, delete them with
/// DeleteItem and select them with SetTCTabSelection. A tab's size is its length (cx) and thickness (cy) on every side.
/// An index out of range is ignored, and gives an empty answer.
class TVKUI_API WTavikTabCtrl : public CTabCtrl
{
    DECLARE_DYNAMIC(WTavikTabCtrl)

public:
    struct TC_TABITEM
    {
        int nIndex = 0; ///< Its index when it was added.
        CSize sizeCurrent;
        CSize sizeText;
        CSize sizeVertText;
        CSize sizeIcon; ///< The grip.
        DWORD dwImageID = 0;
        CRect rcImage;
        CString strText;
    };

    /// \name Tabs
    /// @{
    /// Adds a tab at the end, whatever `nItem` is. Its image is at most 16 by 16 pixels of a bitmap resource (0: none).
    void InsertItem(int nItem, const char* lpszText, DWORD dwImageID, const CRect* pImageRect);
    void InsertItem(int nItem, UINT nTextID, DWORD dwImageID, const CRect* pImageRect);
    /// Takes the text from the common control's item `nItem`.
    void InsertItem(int nItem, DWORD dwImageID, const CRect* pImageRect);
    int GetNbTabs() const { return static_cast<int>(m_tabs.size()); }
    int GetMaxIndex() const { return GetNbTabs() - 1; }
    void GetTabItemText(int nItem, CString& strText) const;
    void SetTabItemText(int nItem, const CString& strText, BOOL bRelayout);
    /// @}

    /// \name Selection
    /// @{
    int GetSelectedItem() const { return m_nSelection; }
    /// Only stores it: nothing is repainted and nobody is told.
    void SetSelectedItem(int nItem) { m_nSelection = nItem; }
    /// Asks the parent, selects and tells the parent. Without `bRelayout` the tabs move only if this one is cut off.
    void SetTCTabSelection(int nItem, UINT nReason, BOOL bRelayout);
    /// Lets the user choose from all the tabs, at a client point.
    void PopupMenu(CPoint point);
    /// @}

    /// \name Side and look
    /// @{
    virtual void SetTabSide(int nSide);
    int GetTabSide() const;
    BOOL VerticalTabs() const { return (GetStyle() & TCS_VERTICAL) != 0; }
    BOOL HorzTabs() const { return !VerticalTabs(); }
    BOOL RightTabs() const { return GetTabSide() == TABSIDE_RIGHT; }
    BOOL BottomTabs() const { return GetTabSide() == TABSIDE_BOTTOM; }
    /// Each of these two looks at its own axis only: tabs at the top or the bottom count as left tabs too.
    BOOL LeftTabs() const { return !RightTabs(); }
    BOOL TopTabs() const { return !BottomTabs(); }
    /// Whether the tabs added from now on have a grip. They do unless this is switched off.
    void SetHasIconStyle(BOOL bHasIcon = TRUE);
    BOOL GetHasIconStyle() const { return (GetStyle() & TCS_TAVIK_ICON) != 0; }
    void ShowPageBorder(BOOL bShow);
    BOOL QueryShowPageBorder() const { return m_bShowPageBorder; }
    /// @}

    /// \name Geometry, in client coordinates
    /// @{
    CSize GetTabSize(int nItem) const;
    /// Without its text and padding.
    CSize GetMinTabSize(int nItem) const;
    CSize GetCurTabSize(int nItem) const { return TabAt(nItem).sizeCurrent; }
    CSize GetIconSize(int nItem) const { return TabAt(nItem).sizeIcon; }
    CSize GetImageSize(int nItem) const { return TabAt(nItem).rcImage.Size(); }
    CSize GetMinimizedSize() const { return {}; }
    BOOL IsVisibleItem(int nItem) const { return IsTab(nItem) && nItem >= m_nFirstShown && nItem <= m_nLastShown; }
    /// The strip, which is as thick as the first tab.
    void GetTabsRect(CRect* pRect, int nSide = TABSIDE_CURRENT) const;
    /// The selected tab stands out by two pixels all round, at its neighbours' expense.
    void GetTabItemRect(int nItem, CRect* pRect, int nSide = TABSIDE_CURRENT) const;
    /// Empty while all the tabs fit.
    CRect GetMenuButtonRect() const { return m_rcMenuButton; }
    /// A tab's index, TAB_MENU_BUTTON or TAB_NONE.
    int TCHitTest(CPoint point) const;
    /// Turns the page's rectangle into the window's (`bLarger`), or the window's into the page's.
    void TCAdjustRect(BOOL bLarger, CRect* pRect, int nSide = TABSIDE_CURRENT) const;
    void RecalcLayout();
    /// @}

    /// \name Hot tracking
    /// @{
    int GetTabIndexUnderCursor() const { return m_nIndexUnderCursor; }
    void SetTabIndexUnderCursor(int nOld, int nNew);
    void ResetIndexUnderCursorPos() { SetTabIndexUnderCursor(m_nIndexUnderCursor, TAB_NONE); }
    /// @}

    /// Paints what is invalid, as WM_PAINT does.
    void PaintClientArea();
    /// The whole strip, or only the menu button and the cut-off ends.
    void InvalidateTabCtrl(BOOL bAll);

    void PreSubclassWindow() override;

protected:
    /// Paints the grip, image and text of the tab that takes up `rect`.
    virtual void PaintTabContent(int nItem, CDC* pDC, CRect rect);
    /// The selection to use now that tab `nItem` has gone: the tab before it.
    virtual int QueryTabSelectionOnDelete(int nItem);
    /// The selection to use now that a tab has been added: that tab.
    virtual int QueryTabSelectionOnInsert(int nItem);
    /// Selects the tab that the user chose in the menu.
    virtual void OnUpdateSelectionFromMenu(int nItem);
    /// Asks the parent, and leaves its answer in `m_bChangeAllowed`.
    virtual void OnSelChanging(UINT nReason);
    virtual void OnSelChange(UINT nReason);
    void PostNcDestroy() override;

    /// Decides which tabs show and how long they are. `bAdjust` keeps the selected tab clear of the cut-off ends.
    void UpdateShownItems(BOOL bAdjust);
    void UpdateHotTrackDisplay(int nIndex, BOOL bUpdateNow);
    void TabUnderCursorInNCArea(UINT nHitTest);

    void PaintTabs(CDC* pDC, const CRect* pClip, int nLook);
    /// The outline of a tab on the current side, for a TABLOOK_ value and TABF_ flags.
    void PaintTab(CDC* pDC, CRect rect, int nLook, UINT nFlags, BOOL bSelected);
    /// The zigzag at one end of a tab: TABF_CUT_START or TABF_CUT_END.
    void PaintCutOff(CDC* pDC, CRect rect, UINT nWhich, BOOL bSelected);
    void PaintIcon(CDC* pDC, CRect rect);
    void PaintImage(CDC* pDC, DWORD dwImageID, CRect source, CRect destination);
    void PaintMenuButton();
    void PaintBorders(CDC* pDC);
    void PaintFlatBorders(CDC* pDC);

    void OnPaint();
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnTipQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnAdjustRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPadding(WPARAM wParam, LPARAM lParam);
    /// For a derived class that wants TCM_SETCURSEL and TCM_GETCURSEL to mean this control's selection.
    LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurSel(WPARAM wParam, LPARAM lParam);

    BOOL m_bChangeAllowed = TRUE;

    DECLARE_MESSAGE_MAP()

private:
    bool IsTab(int nItem) const { return nItem >= 0 && nItem < GetNbTabs(); }
    const TC_TABITEM& TabAt(int nItem) const;
    void MeasureText(TC_TABITEM& tab) const;
    LRESULT NotifyParent(UINT nCode, UINT nReason);
    void ShowSelection(int nItem, BOOL bRelayout);

    int ResolveSide(int nSide) const { return nSide == TABSIDE_CURRENT ? GetTabSide() : nSide; }
    CSize GetTextSize(int nItem) const;
    CRect GetTabSlot(int nItem, int nSide = TABSIDE_CURRENT) const;
    UINT GetCutFlags(int nItem) const;
    void InvalidateTab(int nItem);

    bool IsHot(int nIndex) const;
    UINT GetTabFlags(int nItem) const;
    void PaintWholeTab(CDC* pDC, int nItem, int nLook);
    void DrawMenuButton(CDC& dc) const;
    void PressMenuButton(bool bPressed);

    std::vector<TC_TABITEM> m_tabs;
    std::map<DWORD, WStateBitmap> m_images;
    int m_nSelection = TAB_NONE;
    CSize m_padding;
    BOOL m_bShowPageBorder = TRUE;

    int m_nFirstShown = 0;
    int m_nLastShown = 0;
    CRect m_rcMenuButton;
    CRect m_rcBeforeMark;
    CRect m_rcAfterMark;

    bool m_bMouseInside = false;
    bool m_bMenuButtonPressed = false;
    int m_nIndexUnderCursor = TAB_NONE;
};
