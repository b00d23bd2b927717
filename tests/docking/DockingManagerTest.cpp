/*
 * Exercises the docking manager through its own calls and through simulated mouse and keyboard
 * input. Each test starts with the notes docked at the left, the shapes at the bottom and the
 * layers at the right, and addresses them by ID. Where a frame is expected to go, its window
 * handle is taken first, since looking it up through a destroyed panel throws.
 */
#include "DockingTest.h"

namespace
{

class DockingManager : public DockingTest
{
protected:
    void SetUp() override
    {
        Launch();
        CreateThree();
    }

    // Drags the tab to the middle of the frame's client area, where the drop floats the sheet.
    // Callers that need the frame assert that it exists.
    void FloatLayers() { user.Press(TabOf(LAYERS)).MoveTo(CentreOf(ClientOnScreen(frame))).Release(); }
};

TEST_F(DockingManager, ObjectsAreMadeOnlyOfDockClassesAndGetNumbersOfTheirOwn)
{
    // Neither class is a dock object, though the second belongs to the docking library. The result
    // 0 means that nothing was made, so it can't serve as a panel's number.
    EXPECT_EQ(docking->CreateDockingObject(RUNTIME_CLASS(CWnd), DOCKBAR_TOP, CPoint(0, -1)), 0);
    EXPECT_EQ(docking->CreateDockingObject(RUNTIME_CLASS(WTavikDockBar), DOCKBAR_TOP, CPoint(0, -1)), 0);
    // An ID of 0 leaves the choice of number to the manager; two panels of one class must still
    // get different ones.
    const int nFirst = Create(RUNTIME_CLASS(NotesDialog), DOCKBAR_TOP, 0);
    const int nSecond = Create(RUNTIME_CLASS(NotesDialog), DOCKBAR_TOP, 0);
    EXPECT_NE(nFirst, 0);
    EXPECT_NE(nSecond, 0);
    EXPECT_NE(nFirst, nSecond);
    EXPECT_EQ(docking->GetWindowFromID(nSecond), docking->FindDockObj(nSecond)->GetObjWnd());
    EXPECT_EQ(docking->GetWindowFromRTC(RUNTIME_CLASS(LayersPage)), &Wnd(LAYERS));
    EXPECT_TRUE(docking->DoesWindowExist(RUNTIME_CLASS(ShapesPage)));
}

TEST_F(DockingManager, ActivatingAPageBringsItForwardAndRestoresItsBar)
{
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(RectOf(SHAPES))).Release();
    // The rest of the test needs both pages in the sheet of the bottom bar, so a failed merge ends
    // it here.
    ASSERT_EQ(&Top(LAYERS), &Top(SHAPES));
    user.Click(ClientOnScreen(BarAt(DOCKBAR_BOTTOM), BarAt(DOCKBAR_BOTTOM).GetBarMinButtonRect()).CenterPoint());
    ASSERT_TRUE(docking->IsWindowMinimized(SHAPES));

    // Activation by ID has to do two things here, restore the minimised bar and switch to the
    // page. The later call by class finds the bar open and only has to switch.
    docking->ActivateDockObject(SHAPES);
    Settle();
    EXPECT_FALSE(docking->IsWindowMinimized(SHAPES));
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
    EXPECT_FALSE(Wnd(LAYERS).IsWindowVisible());
    docking->ActivateDockObject(RUNTIME_CLASS(LayersPage));
    Settle();
    EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible());
}

TEST_F(DockingManager, DestroyingTheLastPageOfAFloatingSheetClosesTheSheetAndItsFrame)
{
    FloatLayers();
    ASSERT_NE(FrameOf(LAYERS), nullptr);
    // Kept as a plain handle, because FrameOf throws once the panel is gone.
    const HWND hFrame = FrameOf(LAYERS)->m_hWnd;
    docking->DestroyDockingObject(LAYERS);
    Settle();
    EXPECT_FALSE(docking->DoesWindowExist(LAYERS));
    EXPECT_FALSE(::IsWindow(hFrame));
    docking->DestroyDockingObject(NOTES);
    Settle();
    // The notes were the only panel at the left, so their bar shrinks to no width.
    EXPECT_EQ(WindowRect(BarAt(DOCKBAR_LEFT)).Width(), 0);
}

TEST_F(DockingManager, HidingAndShowingAgainRestoresEveryBarAndFrame)
{
    FloatLayers();
    // The same call hides and shows in turn, so the second one below undoes this one.
    docking->ShowHideDockingWindows();
    Settle();
    EXPECT_FALSE(BarAt(DOCKBAR_LEFT).IsWindowVisible());
    // The frame is still found through its panel: hiding keeps the windows and their objects.
    EXPECT_FALSE(FrameOf(LAYERS)->IsWindowVisible());
    docking->ShowHideDockingWindows();
    Settle();
    EXPECT_TRUE(BarAt(DOCKBAR_LEFT).IsWindowVisible());
    EXPECT_TRUE(Wnd(NOTES).IsWindowVisible());
    EXPECT_TRUE(FrameOf(LAYERS)->IsWindowVisible());
}

TEST_F(DockingManager, APrintPreviewHidesDockedAndFloatingPanelsAndBringsThemBack)
{
    FloatLayers();
    // One state object serves both calls, since MFC stores in it on entering the preview what it
    // restores on leaving.
    CPrintPreviewState state;
    frame->OnSetPreviewMode(TRUE, &state);
    Settle();
    EXPECT_FALSE(BarAt(DOCKBAR_LEFT).IsWindowVisible());
    EXPECT_FALSE(Wnd(NOTES).IsWindowVisible());
    EXPECT_FALSE(FrameOf(LAYERS)->IsWindowVisible());
    frame->OnSetPreviewMode(FALSE, &state);
    Settle();
    EXPECT_TRUE(Wnd(NOTES).IsWindowVisible());
    EXPECT_TRUE(FrameOf(LAYERS)->IsWindowVisible());
}

TEST_F(DockingManager, TheTabMenuClosesAPageOrItsWholeSheet)
{
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(RectOf(SHAPES))).Release();
    ASSERT_EQ(Top(SHAPES).GetItemCount(), 2);
    user.RightClick(TabOf(LAYERS)).Click(MenuEntry("Close"));
    EXPECT_FALSE(docking->DoesWindowExist(LAYERS));
    EXPECT_EQ(Top(SHAPES).GetItemCount(), 1);

    // With a single page left, the whole sheet floats, so closing that page must take the sheet
    // and its frame along.
    user.Press(TabOf(SHAPES)).MoveTo(CentreOf(ClientOnScreen(frame))).Release();
    ASSERT_NE(FrameOf(SHAPES), nullptr);
    const HWND hFrame = FrameOf(SHAPES)->m_hWnd;
    user.RightClick(TabOf(SHAPES)).Click(MenuEntry("Close"));
    EXPECT_FALSE(docking->DoesWindowExist(SHAPES));
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(DockingManager, ChoosingATabTellsItsPageAndCtrlTabDoesNotSwitchPages)
{
    user.Press(TabOf(LAYERS)).MoveTo(CentreOf(RectOf(SHAPES))).Release();
    // The list is static and shared by all pages of the class, and the merge may have added to it.
    // Cleared here, it holds just what the click causes.
    ShapesPage::activations.clear();
    user.Click(TabOf(SHAPES));
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
    EXPECT_EQ(ShapesPage::activations, std::vector<DWORD>{TABREASON_USER});

    // Puts the focus on a control inside the page first, as a property sheet would normally take
    // Ctrl+Tab from there and turn to the next page.
    user.Click(CentreOf(WindowRect(Wnd(SHAPES).GetDlgItem(IDC_TEST_LIST))));
    user.Keys({VK_CONTROL, VK_TAB});
    EXPECT_TRUE(Wnd(SHAPES).IsWindowVisible());
    EXPECT_FALSE(Wnd(LAYERS).IsWindowVisible());
}

TEST_F(DockingManager, ClosingAFloatFrameClosesItsPanel)
{
    FloatLayers();
    ASSERT_NE(FrameOf(LAYERS), nullptr);
    const HWND hFrame = FrameOf(LAYERS)->m_hWnd;
    user.ClickCaptionButton(CloseBoxOf(hFrame));
    // The click only starts the closing, so the test waits for the window to go before it asks for
    // the panel.
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(hFrame); }));
    EXPECT_FALSE(docking->DoesWindowExist(LAYERS));
    EXPECT_TRUE(docking->DoesWindowExist(SHAPES));
}

TEST_F(DockingManager, PanelsThatComeAndGoLeaveNothingBehind)
{
    // Uses fixed IDs and destroys both panels at the end, so the manager returns to the three
    // panels of the set-up and the run can be repeated.
    const auto comeAndGo = [&] {
        Create(RUNTIME_CLASS(NotesDialog), DOCKBAR_TOP, 10);
        Create(RUNTIME_CLASS(LayersPage), DOCKBAR_TOP, 11);
        user.Press(TabOf(11)).MoveTo(CentreOf(ClientOnScreen(frame))).Release();
        user.DoubleClick(CaptionOf(10));
        docking->DestroyDockingObject(10);
        docking->DestroyDockingObject(11);
        Settle();
    };
    EXPECT_TRUE(LeakCheck::Around(comeAndGo));
    EXPECT_TRUE(IsHeapIntact());
}

} // namespace
