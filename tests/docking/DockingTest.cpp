/*
 * Ties a docking manager to the life of the test host and translates panel IDs into objects,
 * rectangles and screen points for the simulated mouse. Load makes a new manager at each start, so
 * the lookups work only between loading and unloading. Whatever creates or loads panels settles
 * before it returns, so that positions read afterwards are final.
 */
#include "DockingTest.h"

#include <stdexcept>

IMPLEMENT_DYNCREATE(NotesDialog, WTavikDockDialog)
IMPLEMENT_DYNCREATE(ShapesPage, WTavikDockPPage)
IMPLEMENT_DYNCREATE(LayersPage, WTavikDockPPage)
IMPLEMENT_DYNCREATE(RowOnlyDialog, NotesDialog)
IMPLEMENT_DYNCREATE(FragileSheet, WTavikDockPSheet)
IMPLEMENT_DYNCREATE(FragilePage, ShapesPage)

BOOL NotesDialog::CreateDockingObj(CWnd* pParent, CPoint*)
{
    SetObjTitle("Notes");
    return CDialog::Create(IDD_TEST_NOTES, pParent);
}

void DockingTest::Load()
{
    HostTest::Load();
    docking = std::make_unique<WTavikDockingManager>();
    {
        // As a host does that sets its panels up while its frame is being created, before it is the main window.
        const ScopedValue creating(AfxGetApp()->m_pMainWnd, nullptr);
        // On failure this returns from Load only, with bLoaded unchanged.
        ASSERT_TRUE(docking->InitializeDockingManager(frame));
        bLoaded = docking->LoadDockingConfiguration();
    }
    Settle();
}

void DockingTest::Save()
{
    // The host saves first, then the manager writes the docking file.
    HostTest::Save();
    EXPECT_TRUE(docking->SaveDockingConfiguration());
}

int DockingTest::Create(CRuntimeClass* pClass, DockBarPos pos, int nID)
{
    const int nCreated = docking->CreateDockingObject(pClass, pos, CPoint(0, -1), nID);
    Settle();
    return nCreated;
}

void DockingTest::CreateThree()
{
    Create(RUNTIME_CLASS(NotesDialog), DOCKBAR_LEFT, NOTES);
    Create(RUNTIME_CLASS(ShapesPage), DOCKBAR_BOTTOM, SHAPES);
    Create(RUNTIME_CLASS(LayersPage), DOCKBAR_RIGHT, LAYERS);
}

WTavikDockObj& DockingTest::Obj(int nID) const
{
    WTavikDockObj* pObj = docking->FindDockObj(nID);
    // Throwing ends the test with the missing ID in its message, where a null reference would
    // crash the run.
    if (!pObj)
        throw std::runtime_error("there is no panel " + std::to_string(nID));
    return *pObj;
}

CPoint DockingTest::CaptionOf(int nID) const
{
    WTavikDockObj& top = Top(nID);
    if (top.GetDockPos() == DOCKBAR_FLOAT)
        return ::CaptionOf(FrameOf(nID));
    const CRect rect = RectOf(nID);
    constexpr int STRIP_MIDDLE = 11;
    constexpr int BELOW_CLOSE = 20;
    // At a horizontal bar the strip runs down the panel's left side. The point lies 30 below the
    // top to clear the close button, but stays 2 above the bottom: a panel from 100 to 120 gives
    // 118, not 130.
    if (IsHorizontalPos(top.GetDockPos()))
        return {rect.left - STRIP_MIDDLE, std::min<LONG>(rect.top + BELOW_CLOSE + 10, rect.bottom - 2)};
    return {rect.left + 30, rect.top - STRIP_MIDDLE};
}

CPoint DockingTest::TabOf(int nID) const
{
    // The cast throws for a panel that does not stand in a sheet, such as the notes.
    auto& sheet = dynamic_cast<WTavikDockPSheet&>(Top(nID));
    const int nIndex = sheet.GetPageIndex(dynamic_cast<WTavikDockPPage*>(&Obj(nID)));
    CRect rect;
    sheet.GetTabStrip().GetTabItemRect(nIndex, &rect);
    return ClientOnScreen(sheet.GetTabStrip(), rect).CenterPoint();
}

std::map<int, CRect> DockingTest::Arrangement() const
{
    std::map<int, CRect> rects;
    // Covers the IDs the tests give out themselves; panels numbered higher by the manager are left
    // out. Missing IDs are normal here, so this does not go through Obj.
    for (int nID = 1; nID <= 11; ++nID)
    {
        WTavikDockObj* pObj = docking->FindDockObj(nID);
        if (!pObj || !pObj->GetTopObj()->HasWindow())
            continue;
        rects[nID] = WindowRect(pObj->GetTopObj()->GetObjWnd());
        // The frame goes under the negative ID: floating layers give entries 3 and -3, so three
        // panels with one afloat make four.
        if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pObj->GetTopObj()))
            rects[-nID] = WindowRect(pFrame);
    }
    return rects;
}
