#pragma once

#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/ole/DropTarget.h>
#include <tvkui/controls/LinkedTabCtrl.h>
#include <tvkui/items/ControlItem.h>

#include <climits>

class WTBITabCtrl;

/// Selects the tab over which a drag is held, so that the user can go on to drop in that document. It takes no drop.
class TVKUI_API WTabDropTarget : public COleDropTarget
{
public:
    explicit WTabDropTarget(CTabCtrl& tabs) : m_tabs(tabs) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point) override;

private:
    void StartDwelling(CPoint point);

    CTabCtrl& m_tabs;
    DWORD m_dwStartTime = 0;
    CRect m_rcHotTab;
};

/// Takes over the scroll arrows of an overflowing WTBITabCtrl, and makes of them a button that lists all its tabs.
class TVKUI_API WTabUpDnButton : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(WTabUpDnButton)

public:
    explicit WTabUpDnButton(WTBITabCtrl& tabs) : m_tabs(tabs) {}

    /// To the strip's top right corner.
    void MoveToCorner();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    UINT GetFaceState(const CRect& face) const;

    WTBITabCtrl& m_tabs;
    bool m_bHover = false;
    bool m_bPressed = false;
};

/// Document tabs on a toolbar: tabs of equal width, each with its own tip. The strip stays horizontal on every bar.
/// The tabs are as high as the strip: 16 pixels, unless SetDefaultDimensions makes it higher.
/// The host's factory gives the item its model: `return new WTBITabCtrl(&model);`.
class TVKUI_API WTBITabCtrl : public WFocusableControlItem<WLinkedTabCtrl>
{
public:
    explicit WTBITabCtrl(WDocTabCtrlDataSrc* pDataSrc = nullptr);
    ~WTBITabCtrl() override;

    /// An item without a model, which SetDataSource must supply before the item is created.
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    /// The tabs are never disabled, although no handler takes their command.
    void EnableItem(BOOL /*bEnable*/) override {}
    /// Takes the focus when the keyboard brings it; a click leaves it with the document.
    void SetItemFocus() override;
    int GetMinimumLength() override;
    /// The hit code is the tab's index.
    WORD OnTBHitTest(CPoint point, CRect* pRect) override;
    /// A tab has a tip only while all of it shows.
    void GetToolTipText(CString& strText, int nIndex) override;

    /// Lets the user choose from all the tabs, at a screen point.
    void CreatePopUpMenu(CPoint point) { PopupMenu(point); }

protected:
    void SetMinTabSize(int nWidth) { m_nMinTabWidth = nWidth; }
    void SetMaxTabSize(int nWidth) { m_nMaxTabWidth = nWidth; }
    /// Shares the strip's width out among the tabs.
    void AdjustTabSizes();
    void PopupMenu(CPoint point);

    int OnCreate(LPCREATESTRUCT pCreate);
    LRESULT OnNcHitTest(CPoint point);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int DEFAULT_MIN_TAB_WIDTH = 32;

    HWND FindArrows() const;
    int GetArrowsWidth() const;
    int CalcTabWidth() const;
    void ScrollToSelection();
    void SetTabUnderCursor(int nIndex);

    WTabDropTarget m_dropTarget{*this};
    WTabUpDnButton m_listButton{*this};
    bool m_bMouseInside = false;
    int m_nTabUnderCursor = DOCTAB_NONE;
    int m_nMinTabWidth = DEFAULT_MIN_TAB_WIDTH;
    int m_nMaxTabWidth = SHRT_MAX;
};
