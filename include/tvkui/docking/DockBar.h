#pragma once

#include <tvkui/docking/DockTypes.h>
#include <tvkui/Export.h>

#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkfwk/bars/ControlBar.h>

#include <array>
#include <memory>
#include <vector>

class CArchive;
class WTavikDockingManager;
class WTavikDockObj;

/// The dock objects of one kind in a bar, line by line. The bar owns them.
using WDockObjArray = std::vector<WTavikDockObj*>;

/// Hit codes of a dock bar.
enum : int
{
    DOCKHIT_NONE = 0,
    DOCKHIT_CLOSE = 1,    ///< An object's close button.
    DOCKHIT_CAPTION = 2,  ///< An object's caption strip.
    DOCKHIT_OBJECT = 4,   ///< An object's window.
    DOCKHIT_MINIMIZE = 5, ///< The bar's minimise button.
    DOCKHIT_SPLITTER = 6, ///< The splitter after an object.
};

/// Splitter orientations: which way the splitter moves.
enum : int
{
    SPLITTER_MOVES_ACROSS_X = 1,
    SPLITTER_MOVES_ACROSS_Y = 2,
};

/// The bar that holds dock objects along one side of a frame, in lines, each with a caption strip and a close button,
/// with splitters between them and a button that minimises the whole bar. The floating position has a bar without a
/// window: the list of floating objects, each in a WDockingFloatFrame.
class TVKUI_API WTavikDockBar : public CControlBar, public WDragDropTarget
{
    DECLARE_DYNAMIC(WTavikDockBar)

public:
    /// The control ID of every docked bar.
    static constexpr UINT ID_DOCKBAR = 0xE805;
    /// The cursor timer.
    static constexpr UINT_PTR ID_TIMER_CURSOR = 0x8101;
    static constexpr UINT CURSOR_INTERVAL_MS = 100;

    WTavikDockBar();
    ~WTavikDockBar() override;

    /// The docked bars get a window in `pFrame`, owned by `pDockFrame` (or `pFrame`); the floating one none.
    BOOL Create(CFrameWnd* pFrame, CFrameWnd* pDockFrame, DockBarPos pos, WTavikDockingManager* pManager);

    DockBarPos GetDockPos() const { return m_pos; }
    void SetDockPos(DockBarPos pos) { m_pos = pos; }
    BOOL IsHorizontal() const { return IsHorizontalPos(m_pos); }
    BOOL IsFloatBar() const { return m_pos == DOCKBAR_FLOAT; }
    WTavikDockingManager* GetManager() const { return m_pManager; }
    CFrameWnd* GetMainFrame() const { return m_pMainFrame; }

    /// \name Objects
    /// @{
    /// Null when the bar has none of that kind.
    WDockObjArray* GetDockObjArray(DockType type) const;
    BOOL NoDockObjects() const;
    static int IndexFromObj(const WDockObjArray* pArray, const WTavikDockObj* pObj);
    /// One more than the highest line of that kind; 0 when there is none.
    int FindLastLine(DockType type) const;
    BOOL IsIndexBeginningOfLine(const WDockObjArray& array, int nIndex) const;
    BOOL IsIndexEndOfLine(const WDockObjArray& array, int nIndex) const;
    /// The window of an object of that class or ID, or of an object inside a container; null when none.
    CWnd* FindWindowObject(CRuntimeClass* pClass) const;
    CWnd* FindWindowObject(UINT nID) const;
    /// The object of a window, its own or one inside a container; null when none.
    WTavikDockObj* FindDockObj(const CWnd* pWnd) const;
    /// Takes the object out and renumbers the lines; with `bDestroy` it is closed and deleted. FALSE when it is not
    /// here.
    BOOL RemoveDockObj(WTavikDockObj* pObj, BOOL bDestroy);
    /// Closes and deletes every object.
    void ClearDockObjMap();
    /// Appends an object with its stored line, for the docking file. The bar owns it from now on.
    void AppendDockObj(WTavikDockObj* pObj);
    /// @}

    /// \name Layout
    /// @{
    void MinimizeBar();
    BOOL IsBarMinimized() const { return m_bMinimized; }
    /// Sets the flag alone, as the docking file records it.
    void SetMinimizedFlag(BOOL bMinimized) { m_bMinimized = bMinimized; }
    /// Lays the frame out again, and the objects when the bar's size stays.
    void UpdateTiling();
    /// The size the objects need; with `bMove` they are also moved there.
    CSize PositionObjects(BOOL bMove);
    void StartCursorTimer();
    /// Hides or shows again the float frames that were visible.
    void OleShowFloatingDockedWindows(BOOL bShow);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void DoPaint(CDC* pDC) override;
    /// The bar's minimise button, in client coordinates.
    CRect GetBarMinButtonRect() const;
    /// @}

    /// \name Hits, in client coordinates
    /// @{
    int Hittest(CPoint pt);
    int GetHitIndex() const { return m_nHitIndex; }
    CRect GetHitRect() const { return m_rcHit; }
    /// An object's caption strip and close button (empty when it has none).
    CRect GetCaptionRect(int nIndex) const;
    CRect GetCloseButtonRect(int nIndex) const;
    /// The band of the splitter after an object, and which way it moves; empty when it is the last object.
    CRect GetSplitterRect(int nIndex, int* pnOrientation = nullptr) const;
    /// Whether a point is within reach of the bar's inner edge.
    BOOL IsOnInnerEdge(CPoint pt) const;
    /// @}

    /// \name Placement
    /// @{
    /// Places an object at a screen point, or with `bTest` only says where in `pInfo`. FALSE when a window or a
    /// container could not be made.
    BOOL PlaceDockObj(WTavikDockObj* pObj, CPoint pt, BOOL bTest, TPDOInfo* pInfo);
    /// The feedback rectangle for dropping an object at a screen point; `bDocked` is 0 for a floating one.
    BOOL GetDropTargetRect(WTavikDockObj* pObj, CPoint pt, CRect& rect, int& bDocked);
    /// Gives an object a float frame at a screen point, without merging it into any floating container. FALSE when a
    /// window could not be made: a page is then back in its sheet, anything else in no bar and the caller's.
    BOOL FloatDockObj(WTavikDockObj* pObj, CPoint pt, CPoint ptOffset, int nIndex = 0);
    /// @}

    /// The bar's record of the docking file, after its position: minimised, count and objects.
    void ArchiveDockBar(CArchive& ar);

protected:
    BOOL PlaceFloatingDockObj(WTavikDockObj* pObj, CPoint pt, BOOL bTest, TPDOInfo* pInfo);
    BOOL FitObjectIntoArray(WDockObjArray* pArray, WTavikDockObj* pObj, int nIndex, UINT nFlags);
    void AdjustObjectInLine(WDockObjArray* pArray, WTavikDockObj* pObj, int nIndex);
    void BreakLine(WDockObjArray* pArray, int nIndex);
    int IndexFromPoint(DockType type, CPoint pt) const;
    UINT GetTargetLocation(CRect rect, CPoint pt, BOOL bMerge) const;
    void GetObjectVisibleRect(WTavikDockObj* pObj, CRect& rect) const;
    void MoveDockObjectsIntoContainer(WTavikDockObj* pContainer, WTavikDockObj* pObj);
    /// Moves as above, and answers the container that the move emptied, still in its bar; null when none.
    WTavikDockObj* TakeIntoContainer(WTavikDockObj* pContainer, WTavikDockObj* pObj);
    /// Takes an emptied container out of its bar, closes its window or frame and deletes it once it is free.
    void DisposeEmptied(WTavikDockObj* pEmptied);

    BOOL IsDataAcceptable(COleDataObject* pDataObject) override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnTimer(UINT_PTR nEvent);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    DECLARE_MESSAGE_MAP()

private:
    WDockObjArray& MakeDockObjArray(DockType type);
    CRect ObjClientRect(const WTavikDockObj* pObj) const;
    WTavikDockBar* BarOf(DockBarPos pos) const;
    void RenumberAfterRemoval(WDockObjArray& array, int nIndex, int nRemovedLine);
    void SetHover(int nCode, const CRect& rect);

    void DrawButtons(CDC* pDC);
    void DrawObjectStrip(CDC& dc, int nIndex);
    void DrawMinimizedObject(CDC& dc, int nIndex);
    void DrawSplitter(CDC& dc, int nIndex);

    void StartDrag(CPoint ptScreen);
    bool SetUpSplitterLimits(const WDockObjArray& array);
    CRect TrackRectAt(CPoint ptScreen) const;
    void EndDrag(CPoint ptScreen, const CRect& rcLast);
    BOOL ResizeBar(int& nDelta);
    CRect OtherBarRect(DockBarPos pos) const;

    CFrameWnd* m_pMainFrame = nullptr;
    CFrameWnd* m_pDockFrame = nullptr;
    WTavikDockingManager* m_pManager = nullptr;
    std::array<std::unique_ptr<WDockObjArray>, DOCKTYPE_COUNT> m_objects;
    DockBarPos m_pos = DOCKBAR_TOP;
    HCURSOR m_hCursorNS = nullptr;
    HCURSOR m_hCursorWE = nullptr;
    HCURSOR m_hCursorArrow = nullptr;
    BOOL m_bTracking = FALSE;
    BOOL m_bMinimized = FALSE;
    int m_nLowerLimit = 0;
    int m_nUpperLimit = 0x7FFFFFFF;
    int m_nSplitterOrientation = 0;
    int m_nHoverCode = DOCKHIT_NONE;
    int m_nHitIndex = -1;
    CRect m_rcHit;
    CRect m_rcHover;
    BOOL m_bCursorTimer = FALSE;
    BOOL m_bButtonDown = FALSE;
    CRect m_rcTrack;
    int m_nDragHit = DOCKHIT_NONE; ///< What the running splitter or edge drag took hold of.
    int m_nDragIndex = -1;
};
