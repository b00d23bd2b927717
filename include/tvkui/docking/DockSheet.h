#pragma once

#include <tvkui/controls/TabCtrl.h>
#include <tvkui/docking/DockObj.h>

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/dialogs/PropertySheet.h>

#include <functional>

class WTavikDockPSheet;

/// A property page that is a dock object of its own: it lives in a WTavikDockPSheet, is dragged out of it by its tab,
/// and dropped on its own is wrapped in a new sheet. Its window is made when it is first shown.
class TVKUI_API WTavikDockPPage : public WPlugInWindow<CPropertyPage>, public WTavikDockObj
{
    DECLARE_SERIAL(WTavikDockPPage)

public:
    WTavikDockPPage();
    /// The second number is not used.
    WTavikDockPPage(UINT nIDTemplate, UINT nUnused);

    /// \name The tab
    /// @{
    /// An image of at most 16 by 16 pixels of a bitmap resource; the rectangle is copied when given.
    void SetTabImageInfo(DWORD nImageID, const CRect* pRect);
    DWORD GetTabImageID() const { return m_dwTabImageID; }
    CRect GetTabImageRect() const { return m_rcTabImage; }
    void SetTabTextString(CString strText) { m_strTabText = strText; }
    void GetTabTextString(CString& strText) const { strText = m_strTabText; }
    void SetTabTextID(UINT nID) { m_nTabTextID = nID; }
    UINT GetTabTextID() const { return m_nTabTextID; }
    /// The string of the text ID, or else the text.
    void GetTabText(CString& strText) const;
    /// @}

    /// The sheet the page is in, with or without a window; null when it is in none.
    WTavikDockPSheet* GetSheet() const;

    /// Called when the page comes to the front of its sheet, with the reason (TABREASON_).
    virtual void OnPageActivated(DWORD /*dwReason*/) {}

    /// From the page's dialog template.
    void SetDefaultRects() override;
    CRuntimeClass* GetDockingContainer() override;
    BOOL OnInitDialog() override;

protected:
    void AddPlugIns() override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    friend class WTavikDockPSheet;

    DWORD m_dwTabImageID = 0;
    CRect m_rcTabImage;
    CString m_strTabText;
    UINT m_nTabTextID = 0;
};

/// The tab strip of a WTavikDockPSheet: its tabs face the frame edge the sheet is docked at, a tab dragged further
/// than the system's drag distance drags its page out, and its context menu closes a page.
class TVKUI_API WTavikDockTab : public WTavikTabCtrl
{
    DECLARE_DYNAMIC(WTavikDockTab)

public:
    /// The command of the context menu's "Close".
    static constexpr UINT ID_CLOSE_TAB = 1;

    /// The side of the tabs for a position.
    static int SideFor(DockBarPos pos);

    void PreSubclassWindow() override;

protected:
    int QueryTabSelectionOnDelete(int nItem) override;
    void OnUpdateSelectionFromMenu(int nItem) override;
    void OnSelChange(UINT nReason) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    DECLARE_MESSAGE_MAP()

private:
    WTavikDockPSheet* GetSheet() const;
    void RestoreMinimizedBar();

    CPoint m_ptPress;
    BOOL m_bPressedOnTab = FALSE;
};

/// A property sheet, without buttons, whose pages are dock objects: it is docked and floated as one object and shows
/// its pages through a WTavikDockTab. It owns its pages.
class TVKUI_API WTavikDockPSheet : public WPlugInWindow<CPropertySheet>, public WTavikDockObj
{
    DECLARE_SERIAL(WTavikDockPSheet)

public:
    WTavikDockPSheet();
    ~WTavikDockPSheet() override;

    /// \name Pages
    /// @{
    void AddPage(WTavikDockPPage* pPage);
    /// Takes a page out; it is not deleted.
    void RemoveDockPage(WTavikDockPPage* pPage);
    void RemoveDockPage(int nPage);
    void SetActiveDockPage(int nPage);
    void SetActiveDockPage(WTavikDockPPage* pPage);
    WTavikDockPPage* GetDockPage(int nPage) const;
    WTavikDockTab& GetTabStrip() { return m_tab; }
    /// The tab index that the docking file gave, for the sheet's creation.
    int GetStoredTabIndex() const { return m_nSelectedTab; }
    /// @}

    /// \name Dock object
    /// @{
    void SetDefaultRects() override;
    void SetNewMinimizedState(BOOL bMinimized) override;
    BOOL IsContainerItem() override { return TRUE; }
    CWnd* FindWindowObject(CRuntimeClass* pClass) override;
    CWnd* FindWindowObject(int nID) override;
    int GetItemCount() override { return GetPageCount(); }
    void SetDockPos(DockBarPos pos) override;
    CString* GetObjTitle() override;
    void SetDockLine(int nLine) override;
    BOOL CanDockHere(DockBarPos pos) override;
    BOOL DrawMinimizedButton(CDC* pDC, DockBarPos pos, CRect* pRect) override;
    BOOL InsertDockItem(WTavikDockObj* pObj) override;
    BOOL ActivateDockItem(WTavikDockObj* pObj) override;
    void GetAdjustedRect(CRect* pOut, CRect* pIn, BOOL bLarger) override;
    WTavikDockObj* GetDockItem(int nIndex) override { return GetDockPage(nIndex); }
    BOOL RemoveDockItem(WTavikDockObj* pObj) override;
    BOOL CreateDockingObj(CWnd* pParent, CPoint* pPoint) override;
    void Archive(CArchive& ar) override;
    CRect* GetMinRect() override;
    /// @}

    /// The tab strip's selection changed: tells the page.
    virtual void OnTabCtrlSelChange(NMHDR* pNotify, LRESULT* pResult);
    /// Puts the tab strip over `rect` and the active page in its display area.
    void LayoutPages(CRect rect);
    BOOL OnInitDialog() override;
    BOOL IsCreated() const { return m_bCreated; }

protected:
    void AddPlugIns() override;
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnWindowPosChanged(WINDOWPOS* pPos);
    void OnClose();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    friend class WTavikDockTab;

    void InsertTab(WTavikDockPPage* pPage);
    /// Runs a change of pages, keeping the active page where it was with an old common-controls library.
    LRESULT WithPageKeptInPlace(const std::function<LRESULT()>& change);
    void UpdateTitle();
    LRESULT HandlePageMessage(UINT nMessage, WPARAM wParam, LPARAM lParam);

    WTavikDockTab m_tab;
    BOOL m_bOldComCtl = FALSE;
    BOOL m_bCreated = FALSE;
    CRect m_rcMinScratch;
    int m_nSelectedTab = 0;
    BOOL m_bHelp = TRUE;
    BOOL m_bDestroying = FALSE;
};
