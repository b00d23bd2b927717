/*
 * Feeds the docking manager hand-built configuration files and checks what it makes of them and
 * what it writes back. The file has to be in the test folder before the launch, because the
 * fixture loads it while the host starts and keeps the result in bLoaded. Round trips compare the
 * saved bytes with the loaded ones, so a change to any written field shows. Damaged files must
 * fail to load and leave the present arrangement as it was.
 */
#include "DockingBytes.h"
#include "DockingTest.h"

namespace
{
using namespace dockfile;

class DockingFile : public DockingTest
{
};

TEST_F(DockingFile, AFloatingDialogComesBackWhereItWasAndIsWrittenAsItWasRead)
{
    const Bytes file = FileWith(Record{"NotesDialog", NOTES}.Make(), 1);
    folder.Write(FILE_NAME, file);
    Launch();
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(WindowRect(Wnd(NOTES)), CRect(PLACE)) << "the frame does not drift by its caption";
    EXPECT_EQ(Obj(NOTES).GetPrevDockPos(), DOCKBAR_LEFT);
    EXPECT_EQ(TextOf(FrameOf(NOTES)), "Notes");
    Quit();
    // Quitting saves the configuration, so this compares the manager's own output with the
    // hand-built input, byte for byte.
    EXPECT_EQ(folder.Read(FILE_NAME), file);
}

TEST_F(DockingFile, ASheetKeepsItsPagesItsTabAndItsPlaceBesideAnOverlappingOne)
{
    // The first argument of Sheet is the selected tab, counted from 0, so 1 chooses the layers.
    // The two numbers after the second sheet's record are its page count, 1, and its tab, 0.
    const Bytes file = FileWith(Sheet(1, {{"ShapesPage", SHAPES}, {"LayersPage", LAYERS}})
                                    .Append(Record{"WTavikDockPSheet", 0x10001}.Make().U32(1).U32(0))
                                    .Append(Record{"NotesDialog", NOTES}.Make()),
                                2);
    // The second sheet holds a dialog, which a sheet never does: the file is damaged.
    folder.Write(FILE_NAME, file);
    Launch();
    EXPECT_FALSE(bLoaded);

    const Bytes good = FileWith(Sheet(1, {{"ShapesPage", SHAPES}, {"LayersPage", LAYERS}})
                                    .Append(Record{"WTavikDockPSheet", 0x10001}.Make().U32(1).U32(0))
                                    .Append(Record{"ShapesPage", 7}.Make()),
                                2);
    Quit(false);
    // Written only after the host has quit, so nothing a quitting host writes can replace it.
    folder.Write(FILE_NAME, good);
    Launch();
    ASSERT_TRUE(bLoaded);
    EXPECT_NE(&Top(SHAPES), &Top(7)) << "two sheets over one another stay two";
    EXPECT_EQ(Top(SHAPES).GetItemCount(), 2);
    // Tab 1 was saved as the selected one, so the frame takes the title of the layers page, and
    // only that page has needed a window so far.
    EXPECT_EQ(TextOf(FrameOf(SHAPES)), "Layers");
    EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible());
    EXPECT_EQ(Wnd(SHAPES).m_hWnd, nullptr) << "a page gets its window when it is first shown";
    EXPECT_EQ(WindowRect(Top(SHAPES).GetObjWnd()), CRect(PLACE));
    Quit();
    EXPECT_EQ(folder.Read(FILE_NAME), good) << "the floating order is kept";
}

TEST_F(DockingFile, ADamagedFileLeavesTheArrangementAsItIs)
{
    // One sound record is the base of several damages, so that each entry differs from a good file
    // in the one thing its name tells.
    const Bytes notes = Record{"NotesDialog", NOTES}.Make();
    const Bytes body = FileWith(notes, 1);
    const Bytes docked = Record{"NotesDialog", NOTES, DOCKBAR_TOP, DOCKBAR_FLOAT, 1}.Make();
    const std::pair<const char*, Bytes> damages[] = {
        {"cut short", body.CutTo(body.Size() - 3)},
        {"unknown class", FileWith(Record{"NoSuchPanel", NOTES}.Make(), 1)},
        {"not a dock object", FileWith(Record{"CWnd", NOTES}.Make(), 1)},
        {"a page outside a sheet", FileWith(Record{"ShapesPage", SHAPES}.Make(), 1)},
        {"a sheet without pages", FileWith(Record{"WTavikDockPSheet", 9}.Make().U32(0).U32(0), 1)},
        {"a tab beyond the pages", FileWith(Sheet(2, {{"ShapesPage", SHAPES}, {"LayersPage", LAYERS}}), 1)},
        {"a count beyond the file", FileWith(notes, 0x7FFFFFFF)},
        {"a bar twice",
         Header().U32(4).U32(0).U32(0).U32(4).U32(0).U32(0).U32(2).U32(0).U32(0).U32(1).U32(0).U32(0).U32(0).U32(0).U32(
             0)},
        {"a position of no bar", Header().U32(9).U32(0).U32(0)},
        {"a dock line with a gap", Header()
                                       .U32(4)
                                       .U32(0)
                                       .U32(0)
                                       .U32(3)
                                       .U32(0)
                                       .U32(0)
                                       .U32(2)
                                       .U32(0)
                                       .U32(0)
                                       .U32(1)
                                       .U32(0)
                                       .U32(0)
                                       .U32(0)
                                       .U32(0)
                                       .U32(1)
                                       .Append(docked)},
        {"an object at another bar's position", FileWith(docked, 1)},
        {"a minimised flag of 7", Header().U32(4).U32(7).U32(0)},
    };
    Launch();
    // The panels must exist before the first damaged file is read, or there would be no
    // arrangement to lose.
    CreateThree();
    // Taken once and compared after each file, so a trace left by one damage cannot become the
    // expected state of the next.
    const std::map<int, CRect> before = Arrangement();
    for (const auto& [what, bytes] : damages)
    {
        folder.Write(FILE_NAME, bytes);
        // Calls the manager directly instead of launching again, as a new launch would start with
        // a new manager and no panels.
        EXPECT_FALSE(docking->LoadDockingConfiguration()) << what;
        Settle();
        EXPECT_EQ(Arrangement(), before) << what;
    }
    // A refused file is reported by the return value alone; no message box appears.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DockingFile, AMinimisedBarKeepsTheSizesItWasSavedWith)
{
    // Not where this frame's layout would put it: the frame may not have all its bars yet when a host loads.
    constexpr RECT SAVED{1000, 100, 1150, 500};
    const Record notes{"NotesDialog", NOTES, DOCKBAR_RIGHT, DOCKBAR_FLOAT, 0, SAVED};
    // The floating list is empty, and the 1 after the right bar's objects marks that bar as
    // minimised.
    const Bytes file = FileOf({{DOCKBAR_FLOAT, {}}, {DOCKBAR_RIGHT, {notes}, 1}});
    folder.Write(FILE_NAME, file);
    Launch();
    ASSERT_TRUE(bLoaded);
    ASSERT_TRUE(BarAt(DOCKBAR_RIGHT).IsBarMinimized());
    // The restore rectangle has to be the saved 150 by 400 one, not one worked out from the
    // minimised bar.
    EXPECT_EQ(Obj(NOTES).GetRestoreRect(), CRect(SAVED));
    Quit();
    EXPECT_EQ(folder.Read(FILE_NAME), file);
}

// Here the manager writes the first file itself, so the test covers saving docked panels without
// relying on the hand-built layout.
TEST_F(DockingFile, DockedPanelsRecordTheirBarsLinesAndRectangles)
{
    Launch();
    CreateThree();
    Quit();
    const Bytes file = folder.Read(FILE_NAME);
    Launch();
    ASSERT_TRUE(bLoaded);
    const CRect notes = RectOf(NOTES);
    CRect left;
    Obj(NOTES).GetLastRect(DOCKBAR_LEFT, left);
    EXPECT_EQ(left, notes) << "the last rectangle of the current bar is the current one";
    Quit();
    EXPECT_EQ(folder.Read(FILE_NAME), file) << "what is loaded is what was saved";
}

} // namespace
