#pragma once

// A host with a docking manager, and panels of each kind: a dialog and two pages.

#include "host/HostTest.h"
#include "PanelIds.h"

#include <tvkui/docking.h>

#include <map>

class NotesDialog : public WTavikDockDialog
{
    DECLARE_DYNCREATE(NotesDialog)

public:
    NotesDialog() : WTavikDockDialog(IDD_TEST_NOTES, 0) {}
    BOOL CreateDockingObj(CWnd* pParent, CPoint* pPoint) override;
};

class ShapesPage : public WTavikDockPPage
{
    DECLARE_DYNCREATE(ShapesPage)

public:
    ShapesPage() : WTavikDockPPage(IDD_TEST_SHAPES, 0) { SetTabTextString("Shapes"); }
    void OnPageActivated(DWORD dwReason) override { activations.push_back(dwReason); }

    static inline std::vector<DWORD> activations;
};

class LayersPage : public WTavikDockPPage
{
    DECLARE_DYNCREATE(LayersPage)

public:
    LayersPage() : WTavikDockPPage(IDD_TEST_LAYERS, 0) { SetTabTextString("Layers"); }
};

/// A panel that docks only at the top and bottom.
class RowOnlyDialog : public NotesDialog
{
    DECLARE_DYNCREATE(RowOnlyDialog)

public:
    BOOL CanDockHere(DockBarPos pos) override { return pos == DOCKBAR_TOP || pos == DOCKBAR_BOTTOM; }
};

/// A sheet whose window can be made to fail.
class FragileSheet : public WTavikDockPSheet
{
    DECLARE_DYNCREATE(FragileSheet)

public:
    BOOL CreateDockingObj(CWnd* pParent, CPoint* pPoint) override
    {
        return !bFail && WTavikDockPSheet::CreateDockingObj(pParent, pPoint);
    }

    static inline bool bFail = false;
};

/// A page that lives in a fragile sheet.
class FragilePage : public ShapesPage
{
    DECLARE_DYNCREATE(FragilePage)

public:
    CRuntimeClass* GetDockingContainer() override { return RUNTIME_CLASS(FragileSheet); }
};

class DockingTest : public HostTest
{
protected:
    static constexpr char FILE_NAME[] = "testdcks.cfg";
    static constexpr int NOTES = 1;
    static constexpr int SHAPES = 2;
    static constexpr int LAYERS = 3;

    void Load() override;
    void Save() override;
    void Unload() override { docking.reset(); }

    /// Creates a panel at a side, dropped in the middle of its bar.
    int Create(CRuntimeClass* pClass, DockBarPos pos, int nID);
    /// The three panels: the notes at the left, the shapes in a sheet at the bottom, the layers in one at the right.
    void CreateThree();

    WTavikDockBar& BarAt(DockBarPos pos) const { return *docking->GetDockBar(pos); }
    WTavikDockObj& Obj(int nID) const;
    CWnd& Wnd(int nID) const { return *Obj(nID).GetObjWnd(); }
    /// What is docked or floated for a panel: its sheet, or itself.
    WTavikDockObj& Top(int nID) const { return *Obj(nID).GetTopObj(); }
    CRect RectOf(int nID) const { return WindowRect(Top(nID).GetObjWnd()); }
    /// A point on the caption strip beside a docked panel, or on its float frame's caption.
    CPoint CaptionOf(int nID) const;
    /// The middle of a page's tab.
    CPoint TabOf(int nID) const;
    WDockingFloatFrame* FrameOf(int nID) const { return WDockingFloatFrame::OfObject(&Top(nID)); }
    /// The window rectangle of every panel's window and float frame, by ID.
    std::map<int, CRect> Arrangement() const;

    std::unique_ptr<WTavikDockingManager> docking;
    BOOL bLoaded = FALSE;
};
