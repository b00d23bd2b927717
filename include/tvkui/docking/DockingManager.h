#pragma once

#include <tvkui/docking/DockTypes.h>
#include <tvkui/Export.h>

#include <tvkfwk/objects/Object.h>

#include <map>
#include <memory>

class CFrameWnd;
class CWnd;
class WTavikDockBar;
class WTavikDockObj;

/// A record the manager could keep for an object between two arrangements. It keeps none.
struct IntermediateObject
{
};

/// Docks dialogs, pages and sheets along the four inner edges of a frame, or floats them, and keeps their arrangement
/// in the docking file. A host makes one for its main frame after the toolbars, initialises it, loads the file, and
/// saves it while the frame still exists.
class TVKUI_API WTavikDockingManager : public CObject
{
    DECLARE_SERIAL(WTavikDockingManager)

public:
    WTavikDockingManager();
    ~WTavikDockingManager() override;

    /// Makes the five bars: four in `pFrame`, owned by `pDockFrame` (or `pFrame`), and the floating one.
    BOOL InitializeDockingManager(CFrameWnd* pFrame, CFrameWnd* pDockFrame = nullptr);
    /// Null when there is no bar there.
    WTavikDockBar* GetDockBar(DockBarPos pos) const;
    CFrameWnd* GetMainFrame() const { return m_pMainFrame; }
    CFrameWnd* GetDockFrame() const { return m_pDockFrame; }

    /// Creates an object of a class derived from a dock object and places it: at `pt` on the screen, or with a negative
    /// `pt.y` in the middle of its bar. With `nID` 0 it gets a number of its own. Answers its ID, or 0 when the class
    /// makes no dock object or it could not be placed.
    int CreateDockingObject(CRuntimeClass* pClass, DockBarPos pos, CPoint pt, int nID = 0);

    /// The window of the object, or of a page in a sheet, with that ID or of exactly that class; null when none.
    CWnd* GetWindowFromID(int nID) const;
    CWnd* GetWindowFromRTC(CRuntimeClass* pClass) const;
    BOOL DoesWindowExist(int nID) const { return GetWindowFromID(nID) != nullptr; }
    BOOL DoesWindowExist(CRuntimeClass* pClass) const { return GetWindowFromRTC(pClass) != nullptr; }
    /// The object with that ID, a page in a sheet too; null when none. It need not have a window.
    WTavikDockObj* FindDockObj(int nID) const;

    /// Shows the object, or brings a page to the front of its sheet and restores its bar.
    void ActivateDockObject(int nID);
    void ActivateDockObject(CRuntimeClass* pClass);
    /// Closes and deletes the object; a page leaves its sheet, and a sheet left empty goes too.
    void DestroyDockingObject(int nID);
    /// Whether the bar of the object with that ID is minimised.
    BOOL IsWindowMinimized(int nID) const;
    /// Hides every docked and floating object, or shows them again.
    void ShowHideDockingWindows();
    BOOL AreDockingWindowsShown() const { return m_bShown; }

    /// Writes the docking file. FALSE when it could not be written; the file on the disk is then as it was.
    BOOL SaveDockingConfiguration();
    /// Reads the docking file. FALSE, and the arrangement stays, when there is none or it is damaged.
    BOOL LoadDockingConfiguration(BOOL bUnused = FALSE);

    /// Nothing is kept between arrangements.
    void LoadIntermediateObj(WTavikDockObj* /*pObj*/) {}
    void SaveIntermediateObj(WTavikDockObj* /*pObj*/) {}

    /// The bars in the order in which the manager visits them: floating first, top last.
    static constexpr DockBarPos kMapOrder[DOCKBAR_COUNT] = {DOCKBAR_FLOAT, DOCKBAR_RIGHT, DOCKBAR_LEFT, DOCKBAR_BOTTOM,
                                                            DOCKBAR_TOP};

protected:
    void ClearDockBarMap();
    void ResetDockBarMap();
    void ClearIntermediateMap() { m_intermediate.clear(); }

private:
    /// The bar that holds the object with that ID, and the object itself, or of a page its sheet; nulls when none.
    WTavikDockObj* FindTopObj(int nID, WTavikDockBar** ppBar, WTavikDockObj** ppItem) const;
    void ActivateItem(WTavikDockObj* pContainer, WTavikDockObj* pItem);
    int NewObjectID() const;
    void DestroyTopObj(WTavikDockBar& bar, WTavikDockObj* pObj);

    BOOL m_bShown = TRUE;
    CFrameWnd* m_pMainFrame = nullptr;
    CFrameWnd* m_pDockFrame = nullptr;
    std::map<DockBarPos, std::unique_ptr<WTavikDockBar>> m_bars;
    std::map<int, std::unique_ptr<IntermediateObject>> m_intermediate;
};
