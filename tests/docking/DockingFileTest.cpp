#include "DockingTest.h"

namespace
{

constexpr RECT PLACE{300, 300, 500, 420};
constexpr RECT CENTRED{540, 462, 740, 562}; ///< 200 by 100, in the middle of the 1280 by 1024 screen.
constexpr RECT PAGE{0, 0, 180, 90};

Bytes Rect(const RECT& rect)
{
    return Bytes().U32(rect.left).U32(rect.top).U32(rect.right).U32(rect.bottom);
}

struct Record
{
    std::string className;
    int nID;
    int nPos = DOCKBAR_FLOAT;
    int nPrevPos = DOCKBAR_LEFT;
    int nLine = 0;
    RECT current = PLACE;

    Bytes Make() const
    {
        Bytes bytes;
        bytes.U16(0xFFFF).U16(static_cast<std::uint16_t>(className.size())).Raw(className);
        bytes.U32(nID).U32(nPos).U32(nPrevPos).U32(nLine).Append(Rect(current));
        bytes.Append(Rect(CENTRED)).Append(Rect(PAGE)).Append(Rect(PAGE));
        // The last rectangles: floating, top, left, right, bottom; the current position's is the current one.
        for (const int nSlot : {DOCKBAR_FLOAT, DOCKBAR_TOP, DOCKBAR_LEFT, DOCKBAR_RIGHT, DOCKBAR_BOTTOM})
            bytes.Append(Rect(nSlot == nPos ? current : RECT{}));
        return bytes;
    }
};

Bytes Header()
{
    return Bytes().Text("TestHost").Text("1.0").Text("Docking Config File").U32(0x014E0546).U16(2);
}

/// The five bars in the order the library writes them, with the floating objects given.
Bytes FileWith(const Bytes& floating, int nFloating)
{
    Bytes bytes = Header().U32(DOCKBAR_FLOAT).U32(0).U32(nFloating).Append(floating);
    for (const int nPos : {DOCKBAR_RIGHT, DOCKBAR_LEFT, DOCKBAR_BOTTOM, DOCKBAR_TOP})
        bytes.U32(nPos).U32(0).U32(0);
    return bytes;
}

Bytes Sheet(int nSelected, std::initializer_list<Record> pages)
{
    Bytes bytes = Record{"WTavikDockPSheet", 0x10000}.Make().U32(static_cast<std::uint32_t>(pages.size())).U32(nSelected);
    for (const Record& page : pages)
        bytes.Append(page.Make());
    return bytes;
}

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
    EXPECT_EQ(folder.Read(FILE_NAME), file);
}

TEST_F(DockingFile, ASheetKeepsItsPagesItsTabAndItsPlaceBesideAnOverlappingOne)
{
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
    folder.Write(FILE_NAME, good);
    Launch();
    ASSERT_TRUE(bLoaded);
    EXPECT_NE(&Top(SHAPES), &Top(7)) << "two sheets over one another stay two";
    EXPECT_EQ(Top(SHAPES).GetItemCount(), 2);
    EXPECT_EQ(TextOf(FrameOf(SHAPES)), "Layers");
    EXPECT_TRUE(Wnd(LAYERS).IsWindowVisible());
    EXPECT_EQ(WindowRect(Top(SHAPES).GetObjWnd()), CRect(PLACE));
    Quit();
    EXPECT_EQ(folder.Read(FILE_NAME), good) << "the floating order is kept";
}

TEST_F(DockingFile, ADamagedFileLeavesTheArrangementAsItIs)
{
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
        {"a bar twice", Header().U32(4).U32(0).U32(0).U32(4).U32(0).U32(0).U32(2).U32(0).U32(0).U32(1).U32(0).U32(0)
                            .U32(0).U32(0).U32(0)},
        {"a position of no bar", Header().U32(9).U32(0).U32(0)},
        {"a dock line with a gap", Header().U32(4).U32(0).U32(0).U32(3).U32(0).U32(0).U32(2).U32(0).U32(0)
                                       .U32(1).U32(0).U32(0).U32(0).U32(0).U32(1).Append(docked)},
        {"an object at another bar's position", FileWith(docked, 1)},
        {"a minimised flag of 7", Header().U32(4).U32(7).U32(0)},
    };
    Launch();
    CreateThree();
    const std::map<int, CRect> before = Arrangement();
    for (const auto& [what, bytes] : damages)
    {
        folder.Write(FILE_NAME, bytes);
        EXPECT_FALSE(docking->LoadDockingConfiguration()) << what;
        Settle();
        EXPECT_EQ(Arrangement(), before) << what;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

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
