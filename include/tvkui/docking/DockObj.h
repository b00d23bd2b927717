#pragma once

#include <tvkui/docking/DockTypes.h>
#include <tvkui/Export.h>

#include <tvkfwk/strings/String.h>
#include <tvkfwk/windows/DeferredDeletion.h>

#include <array>

class CArchive;
class CDC;
class CWnd;
struct CRuntimeClass;
class WTavikDockingManager;

/// What a window needs to be docked in a WTavikDockBar or floated in a WDockingFloatFrame: where it is, its line, its
/// ID and run-time class, its title and the rectangles it remembers. Dialogs, pages and sheets mix it in; bars, the
/// manager, drags and the docking file treat them all through the virtual operations below.
///
/// Rectangles are on the screen. An object is owned by its bar, or by its sheet while it is a page in one.
class TVKUI_API WTavikDockObj
{
public:
    WTavikDockObj();
    WTavikDockObj(const WTavikDockObj&) = delete;
    WTavikDockObj& operator=(const WTavikDockObj&) = delete;

    /// \name Virtual operations
    /// @{
    /// All three defaults and the current rectangle become the window's rectangle.
    virtual void SetDefaultRects();
    /// Minimising keeps the current rectangle to restore and hides the window; restoring brings both back.
    virtual void SetNewMinimizedState(BOOL bMinimized);
    /// Whether the object holds other dock objects (a sheet its pages).
    virtual BOOL IsContainerItem() { return FALSE; }
    /// A contained object's window, of exactly that class or with that ID; null when none.
    virtual CWnd* FindWindowObject(CRuntimeClass* /*pClass*/) { return nullptr; }
    virtual CWnd* FindWindowObject(int /*nID*/) { return nullptr; }
    virtual int GetItemCount() { return 0; }
    virtual BOOL IsCloseButtonShown() { return TRUE; }
    virtual ~WTavikDockObj();
    /// Moving to float remembers where the object was; docking remembers that it floated.
    virtual void SetDockPos(DockBarPos pos);
    virtual CString* GetObjTitle() { return &m_strTitle; }
    virtual void SetDockLine(int nLine) { m_nDockLine = nLine; }
    virtual BOOL CanDockHere(DockBarPos /*pos*/) { return TRUE; }
    /// Draws the object's button on a minimised bar; FALSE lets the bar draw it.
    virtual BOOL DrawMinimizedButton(CDC* /*pDC*/, DockBarPos /*pos*/, CRect* /*pRect*/) { return FALSE; }
    /// The class of container the object must live in; null when it stands alone.
    virtual CRuntimeClass* GetDockingContainer() { return nullptr; }
    /// A container takes an object in, which it then owns. FALSE when it does not take that kind.
    virtual BOOL InsertDockItem(WTavikDockObj* /*pObj*/) { return FALSE; }
    virtual BOOL ActivateDockItem(WTavikDockObj* /*pObj*/) { return FALSE; }
    /// Turns the rectangle of a contained object into the container's (bLarger) or back.
    virtual void GetAdjustedRect(CRect* /*pOut*/, CRect* /*pIn*/, BOOL /*bLarger*/) {}
    virtual WTavikDockObj* GetDockItem(int /*nIndex*/) { return nullptr; }
    /// Takes an object out of the container, which no longer owns it. Nothing is deleted.
    virtual BOOL RemoveDockItem(WTavikDockObj* /*pObj*/) { return FALSE; }
    /// Creates the object's window with that parent. A dockable class creates its window here.
    virtual BOOL CreateDockingObj(CWnd* /*pParent*/, CPoint* /*pPoint*/) { return FALSE; }
    /// The object's own data in the docking file, after the fields that every object has.
    virtual void Archive(CArchive& /*ar*/) {}
    /// The smallest the object may be: 36 pixels across its bar.
    virtual CRect* GetMinRect();
    /// @}

    /// \name Identity
    /// @{
    void SetID(int nID) { m_nID = nID; }
    int GetID() const { return m_nID; }
    void SetRTC(CRuntimeClass* pClass) { m_pRTC = pClass; }
    CRuntimeClass* GetRTC() const { return m_pRTC; }
    void SetDockType(DockType type) { m_dockType = type; }
    DockType GetDockType() const { return m_dockType; }
    /// The object's window, or null before it has one.
    CWnd* GetObjWnd() const;
    BOOL HasWindow() const;
    /// The container the object is in (a page's sheet), with or without windows; null when it stands alone.
    WTavikDockObj* GetContainer() const { return m_pContainer; }
    void SetContainer(WTavikDockObj* pContainer) { m_pContainer = pContainer; }
    /// What is docked or floated for this object: its container, or itself.
    WTavikDockObj* GetTopObj() { return m_pContainer ? m_pContainer : this; }
    /// A number no other object of this process has had, which drags carry instead of a pointer.
    DWORD GetToken() const { return m_dwToken; }
    /// @}

    /// \name Place
    /// @{
    DockBarPos GetDockPos() const { return m_pos; }
    DockBarPos GetPrevDockPos() const { return m_prevPos; }
    int GetDockLine() const { return m_nDockLine; }
    /// Whether the bar of the object's position is minimised.
    BOOL IsWindowMinimized() const;
    /// @}

    /// \name Rectangles
    /// @{
    void GetCurRect(CRect* pRect) const { *pRect = m_rcCurrent; }
    /// Widened and heightened to the minimum.
    void SetCurRect(const CRect* pRect);
    /// The default for a position; the floating one is first centred on the screen. Null for no position.
    CRect* GetDefaultRect(DockBarPos pos);
    void SetLastRect(DockBarPos pos, CRect rect);
    /// The last rectangle at a position, or its default when there is none.
    void GetLastRect(DockBarPos pos, CRect& rect);
    /// The rectangle that restoring a minimised object gives it.
    void SetMinimizedRect(const CRect* pRect) { m_rcRestore = *pRect; }
    const CRect& GetRestoreRect() const { return m_rcRestore; }
    /// Whether the defaults have been set, by the window or by the docking file.
    BOOL HasDefaultRects() const;
    /// What the docking file records as the object's rectangle: the full one while it is minimised.
    CRect GetStoredRect() const;
    /// @}

    /// Stores the title, and shows it in the caption strip or the float frame.
    void SetObjTitle(CString strTitle);

    /// Creates the object's window for a position, in a new last line of its bar. FALSE when that fails.
    BOOL CreateObj(CRuntimeClass* pClass, DockBarPos pos, CPoint pt);
    /// Takes class, position, ID, line and every rectangle from another object.
    void CopyObj(WTavikDockObj* pOther);
    /// The fields that every object has in the docking file.
    void ArchiveObject(CArchive& ar);

    /// \name Dragging
    /// @{
    /// Starts a drag from a press. TRUE when a drag took place; otherwise the caller lets the press go on.
    BOOL OnObjectLButtonDown(UINT nFlags, CPoint pt);
    BOOL DoDrag(CPoint pt);
    /// The side whose bar is within reach of a screen point; DOCKBAR_FLOAT when none is.
    static DockBarPos GetClosestDockBarPos(CPoint pt);
    static UINT GetClipFormat() { return ms_cfTavikDockObject; }
    /// The float frame's top-left minus the cursor at the start of a drag of a floating object.
    CPoint GetDragOffset() const { return m_ptDragOffset; }
    void SetDragOffset(CPoint pt) { m_ptDragOffset = pt; }
    /// @}

    /// \name The float frame's visibility while floating objects are hidden
    /// @{
    void SetWasVisible(BOOL bVisible) { m_bWasVisible = bVisible; }
    BOOL GetWasVisible() const { return m_bWasVisible; }
    /// @}

    /// The window a floating object's window is first made in before its float frame takes it: the thread's main
    /// window, or, while the host is still creating it, the manager's main frame.
    static CWnd* GetFloatingParent();

    /// The manager that dock objects and drags use; one at a time in a process.
    static WTavikDockingManager* GetDockManager() { return m_pDockManager; }
    static void SetManager(WTavikDockingManager* pManager) { m_pDockManager = pManager; }

    /// Deletes the object now, or once no handler or drag holds it.
    void DeleteWhenFree();
    DeferredDeletion& Deletion() { return m_deletion; }

    static WTavikDockingManager* m_pDockManager;
    static UINT ms_cfTavikDockObject;

protected:
    /// Sets the three defaults and leaves the current rectangle.
    void SetDefaultRectsTo(const CRect& rcFloat, const CRect& rcVert, const CRect& rcHorz);

    /// The rectangle that `GetMinRect` fills.
    CRect m_rcMin;

private:
    CRect& LastRectSlot(DockBarPos pos);

    DockType m_dockType = DOCKTYPE_WINDOWS;
    DockBarPos m_pos = DOCKBAR_FLOAT;
    DockBarPos m_prevPos = DOCKBAR_FLOAT;
    int m_nID = 0;
    int m_nDockLine = 0;
    CRuntimeClass* m_pRTC = nullptr;
    CPoint m_ptDragOffset;
    CRect m_rcDefaultFloat;
    CRect m_rcDefaultVert;
    CRect m_rcDefaultHorz;
    CRect m_rcCurrent;
    std::array<CRect, DOCKBAR_COUNT> m_lastRects; ///< By position.
    CRect m_rcRestore;
    CString m_strTitle;
    BOOL m_bWasVisible = FALSE;
    WTavikDockObj* m_pContainer = nullptr;
    DWORD m_dwToken;
    DeferredDeletion m_deletion;
};
