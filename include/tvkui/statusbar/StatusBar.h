#pragma once

#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/collections/List.h>

#include <memory>

class CMenu;
class ConfigReader;
class CScrollBar;
class WSBRegion;

/// The status bar of the application's main frame: a toolbar whose items stand in four groups on one or two lines, at
/// the bottom or the top of the frame. It shows the frame's prompts in place of its items and carries regions (a
/// progress meter, an animation) over its right end. The user moves it and changes its lines by dragging it or from its
/// context menu, and arranges its items in customise mode; SaveTavikStatusBar keeps the arrangement.
///
/// A host makes one, calls Create and then LoadTavikStatusBar, and at the end SaveTavikStatusBar before destroying it.
class TVKUI_API WTavikStatusBar : public WTavikToolBar
{
    DECLARE_DYNAMIC(WTavikStatusBar)

public:
    /// Groups of items. Groups 1 and 3 are right-aligned and their arrays run from right to left.
    enum Group : UINT
    {
        GROUP_FIRST_RIGHT = 1,
        GROUP_FIRST_LEFT = 2,
        GROUP_SECOND_RIGHT = 3,
        GROUP_SECOND_LEFT = 4,
    };

    /// The flags of the bar's record, which the host's style sets.
    static constexpr DWORD SB_ONE_LINE = 0x10;
    static constexpr DWORD SB_TWO_LINES = 0x20;

    /// The record's position values, which differ from DockPosition.
    static constexpr int SB_AT_BOTTOM = 2;
    static constexpr int SB_AT_TOP = 3;

    /// In a host's item list, the start of the next group.
    static constexpr UINT SB_NEXT_GROUP = 0xFFFFFFFF;

    WTavikStatusBar();
    ~WTavikStatusBar() override;

    /// Creates the window along the bottom of the frame, and its size grip. The frame's toolbars must be loaded.
    BOOL Create(CFrameWnd* pFrame);

    /// @name The arrangement and its file
    /// @{

    /// Loads the user's file (`pFile`, or the manager's own) when `bUseFile`, else the default resource, else the
    /// host's list: command IDs, SB_NEXT_GROUP between groups. The list is kept for ResetItems and stays the host's.
    BOOL LoadTavikStatusBar(WTavikToolBarManager& manager, const UINT* pItemIDs, int nCount, BOOL bUseFile,
                            UINT nHostStyle, CFile* pFile = nullptr);
    BOOL LoadTavikStatusBar(const UINT* pItemIDs, int nCount, BOOL bUseFile, UINT nHostStyle, CFile* pFile = nullptr);

    /// Writes the file: into `pFile`, which stays open, or the manager's own. The frame is not used.
    BOOL SaveTavikStatusBar(CFrameWnd* pFrame = nullptr, CFile* pFile = nullptr);

    /// Reads a body of a layout version into a record, which is reset first. Throws on damage.
    void LoadStatusData(CArchive& ar, int nVersion, WBarData& data);
    /// Builds a record from a host's list, whose items have no bar yet.
    void LoadStatusData(const UINT* pItemIDs, int nCount, WBarData& data);
    /// Does to `newData`, the current default, what the user did to the default of `nOldVersion`.
    void MergeStatusData(WBarData& newData, int nNewVersion, WBarData& oldUser, int nOldVersion);

    /// Gives the bar the host's list again, without the user's file.
    BOOL ResetItems() override;

    /// @}
    /// @name The bar
    /// @{

    /// Removes every item with the command and instance data, from every group. Always TRUE.
    BOOL RemoveItemFromStatusBar(UINT nItemID, DWORD_PTR dwData);
    /// Group 1 trades places with group 3, and 2 with 4.
    void SwapStatusLines();
    /// With FALSE the idle message is shown and the bar stops showing the texts that it is given.
    void SetStatusBarText(BOOL bEnable);
    /// 0 gives the library's own name.
    void SetStatusBarName(UINT nStringID);
    void GetName(CString& strName) const { strName = m_data.m_strName; }
    void GetBarName(CString& strName) const override { GetName(strName); }
    BOOL IsPositionedBottom() const { return m_data.m_PrevDockPos == SB_AT_BOTTOM; }
    BOOL HasTwoLines() const { return (m_data.m_dwStyle & SB_TWO_LINES) != 0; }
    BOOL IsMessageShown() const { return m_bMessageShown; }
    const CString& GetMessageText() const { return m_strMessage; }

    /// @}
    /// @name Regions
    /// @{

    /// Makes, places and keeps a region of a class derived from WSBRegion; null when it cannot be made. `dwData` is the
    /// address of the class's init record, or 0. The bar owns the region until ReleaseRegion.
    WSBRegion* GetRegion(CRuntimeClass* pClass, DWORD_PTR dwData = 0);
    /// Destroys a region of this bar; FALSE for any other.
    BOOL ReleaseRegion(WSBRegion* pRegion);
    /// The client area less the margins and the size grip.
    void GetAdjustedRect(CRect* pRect);
    /// Regions pass their clicks on: a double click moves the bar to the other end of the frame.
    void NotifyOnLButton(UINT nFlags, CPoint point, BOOL bDouble);
    BOOL HasRegions() const { return !m_regions.IsEmpty(); }
    BOOL HasModalRegion() const;

    /// @}
    /// @name Layout
    /// @{

    /// The group under a point of the client area.
    UINT RegionFromPoint(CPoint pt);
    /// The group of a line whose stretchy item takes the free room, which goes to `*pnSpace`; 0 when none stretches.
    /// `nGroup` is the line's left group, 2 or 4.
    UINT GetStretchySpace(UINT nGroup, int* pnSpace);
    WTavikToolBarItem* GetLastVisibleItem(WTBIArray* pItems);
    /// Shows the items that fit beside the regions and each other, and hides the rest.
    void ShowHideItems();
    void ShowSizeGrip();
    /// The grip's window rectangle while it shows, else a 4 pixels wide margin.
    void GetSizeGripRect(CRect* pRect);

    /// @}

    // What the toolbar does otherwise.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void DoPaint(CDC* pDC) override;
    void RestorePreviousDockState() override;
    void UpdateItems(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void UpdateItemSizes() override;
    void StartDrag(CPoint ptScreen) override;
    CRect ClosestTargetFromPoint(CPoint pt, BOOL& bNewRow) override;
    WTavikToolBarItem* GetNextItem(WTavikToolBarItem* pItem, BOOL bForward) override;
    BOOL ShowGripper(BOOL /*bTopEdge*/, DockPosition /*position*/) const override { return FALSE; }
    void ShiftItem(BOOL bForward, WTavikToolBarItem* pItem) override;
    void RemoveItem(WTavikToolBarItem* pItem, UINT nMode) override;
    void GetDropTargets(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, CPoint pt) override;
    BOOL CanSizeItem(WTavikToolBarItem* pItem, CPoint pt) override;
    WTavikToolBarItem* ItemFromPoint(CPoint ptClient) override;
    int IndexFromItem(WTavikToolBarItem* pItem, UINT nMode) override;
    /// (group - 1) << 14 | index; TB_NO_HANDLE for an item in no group.
    WORD GetItemHandle(WTavikToolBarItem* pItem) override;
    WTavikToolBarItem* ItemFromHandle(WORD wHandle) override;
    /// A group 1 to 4, or 0 for the current one; null for any other.
    WTBIArray* GetItemArray(UINT nMode = 0) override;
    void PositionItems(CRect* pRect, BOOL bMove, DockPosition position) override;

    /// Draws or erases the outline of a drag of the bar.
    virtual void DrawFocusRect(BOOL bRemove);
    /// Lets a derived bar add entries to the context menu before it shows.
    virtual void AppendContextMenu(CMenu* /*pMenu*/) {}
    /// Receives the commands of those entries.
    virtual void HandleContextMenu(int /*nCommand*/) {}

protected:
    void Move(CPoint ptScreen) override;
    void EndDrag() override;
    void ResizeItem(CPoint ptScreen) override;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryStatusBarType(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnContextMenu(CWnd* pWnd, CPoint ptScreen);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    struct TStatusDrag
    {
        BOOL bDragging = FALSE;
        CRect rect{0, 0, 0, 0}; ///< The outline, on the screen.
        CPoint ptLast{0, 0};
        std::unique_ptr<DragOutline> pOutline;
    };

    void ResetBarData() { ResetRecord(m_data); }
    void ResetRecord(WBarData& data) const;
    bool ReadSource(const ConfigReader& source, WBarData& data);
    void TakeItems(WBarData& data);
    void ApplyLoadedData();
    void SetPosition(int nPosition);
    BOOL RunMouseLoop();
    void CancelStatusDrag();
    void SetLines(BOOL bTwo);
    void RunContextCommand(UINT nCommand);
    void LayOutBar();
    void PlaceRegions();
    CRect RegionRect(CWnd& region) const; ///< In client coordinates.
    int GripWidth();
    void PlaceGroup(UINT nGroup, int nSpace, int nHeight);
    void PaintMessage(CDC& dc);
    BOOL IsShownGroup(UINT nGroup) const { return nGroup <= 2 || HasTwoLines(); }
    static BOOL IsRightGroup(UINT nGroup) { return nGroup % 2 == 1; }
    UINT GroupOf(WTavikToolBarItem* pItem, int* pnIndex = nullptr);
    void SetCurrentGroup(CPoint pt) { m_nCurrentMode = RegionFromPoint(pt); }

    WBarData m_data;
    UINT m_nHostStyle = 0;
    BOOL m_bMessageShown = FALSE;
    BOOL m_bStatusText = TRUE;
    CString m_strMessage;
    std::unique_ptr<CScrollBar> m_pSizeGrip;
    CList<WSBRegion*> m_regions; ///< Owned, in the order in which they were made.
    BOOL m_bResizeMode = FALSE;
    const UINT* m_pDefaultItems = nullptr;
    int m_nDefaultItems = 0;
    UINT m_nNameID;
    TStatusDrag m_statusDrag;
};
