/*
 * Drives the dialog that lists the shortcuts, along with its CSV export and its printing. The
 * fixture runs the modal dialog beside the test, so that simulated clicks and keys can reach it,
 * and reads the cells back through the list. For printing, PaperTray draws each page on a bitmap
 * and turns the ink into line rectangles, which the last test measures and counts.
 */
#include "ShortcutTest.h"

#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkui/customize.h>

using testing::ElementsAre;

namespace
{

class ShortcutList : public ShortcutTest
{
protected:
    void TearDown() override
    {
        // Escape ends a dialog that is still open, before the base class takes down what it stands
        // on.
        if (dialog.m_hWnd)
            user.Key(VK_ESCAPE);
        ShortcutTest::TearDown();
    }

    void Open()
    {
        ShowWindow();
        // DoModal returns when the dialog closes, so it is handed to Start, and the test waits
        // here for the window to appear.
        Start([&] { dialog.DoModal(); });
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsWindowVisible(); }));
    }

    void RegisterMany(int nCount)
    {
        ASSERT_TRUE(Register(TABLE_EMPTY, {}));
        // Each sequence has three strokes and a different pair of letters, so none repeats or
        // begins another: 0 gives F2,A,A and 99 gives F2,D,V. From 676 on, the second stroke would
        // run past Z.
        for (int i = 0; i < nCount; ++i)
            Keys().AddShortcut(0, Seq{VK_F2, UINT('A' + i / 26), UINT('A' + i % 26)}, CMD_SAVE);
    }

    std::vector<std::string> Column(int nColumn) const
    {
        std::vector<std::string> texts;
        for (int nRow = 0; nRow < list.GetRowCount(); ++nRow)
            texts.push_back(list.GetCellText(nColumn, nRow).GetString());
        return texts;
    }

    CRect Heading(int nColumn) const { return ClientOnScreen(list, list.GetHeadingRect(nColumn)); }
    CRect Cell(int nColumn, int nRow) const { return ClientOnScreen(list, list.GetCellRect(nColumn, nRow)); }

    WSCKViewDialog dialog;
    // Bound to the dialog's own list, so it must stay declared after dialog.
    WCtrlContainerList& list = dialog.GetList();
};

TEST_F(ShortcutList, HeadingsSortBothWaysAndEqualRowsKeepTheirOrder)
{
    ASSERT_TRUE(Register(TABLE_MAIN, {{TABLE_EMPTY, 0}, {TABLE_TEXT, SCK_TABLE_MULTI_STROKE}}));
    Open();

    user.Click(CentreOf(Heading(2)));
    EXPECT_THAT(Column(2), ElementsAre("Alt+N", "Ctrl+?", "Ctrl+K,C", "Ctrl+K,U", "Ctrl+O", "Ctrl+S", "Ctrl+S", "Y,Y"));
    EXPECT_EQ(list.GetCellText(0, 1), "Edit : Find & Replace");
    // Selects Alt+N, the first row in key order, so that its way through the next sorting can be
    // followed.
    user.Click(CentreOf(Cell(0, 0)));

    // The second click sorts downwards, which puts Text before Main. Within each table the rows
    // stay in the key order of the earlier sort; simply reversing the list would turn them round.
    // Alt+N comes after the two Text rows, at row 2.
    user.Click(CentreOf(Heading(1))).Click(CentreOf(Heading(1)));
    EXPECT_THAT(Column(1), ElementsAre("Text", "Text", "Main", "Main", "Main", "Main", "Main", "Main"));
    EXPECT_THAT(Column(2), ElementsAre("Ctrl+S", "Y,Y", "Alt+N", "Ctrl+?", "Ctrl+K,C", "Ctrl+K,U", "Ctrl+O", "Ctrl+S"));
    EXPECT_EQ(list.GetCurrentRow(), 2) << "the selection follows its shortcut";
    EXPECT_EQ(dialog.GetRowShortcut(1)->GetCommandID(), CMD_COPY);
}

// A quote within a field is doubled, so the keys Ctrl+K," are written as "Ctrl+K,""". With a
// single table the list has three columns, yet the file keeps its fourth field, left empty. The
// name typed is "list", and the export adds the extension.
TEST_F(ShortcutList, ExportWritesFourQuotedFieldsARow)
{
    ASSERT_TRUE(Register(TABLE_EMPTY, {}));
    Keys().AddShortcut(0, Seq{CTRL | 'K', CHARACTER | '"'}, CMD_FIND);
    Keys().AddShortcut(0, Seq{VK_F2}, CMD_NEW);
    Open();
    ASSERT_EQ(list.GetColumnCount(), 3);

    user.Click(CentreOf(Heading(0))).Click(CentreOf(ControlOf(dialog, IDC_SCK_VIEW_EXPORT)));
    ChooseFile(folder.Path("list"));
    EXPECT_EQ(folder.Read("list.csv").data,
              R"("Edit : Find & Replace","Ctrl+K,""","Finds ""text"", and replaces it","",)"
              "\r\n"
              R"("File : New","F2","","",)"
              "\r\n");
}

TEST_F(ShortcutList, AFailedExportSaysSoAndLeavesTheFileAsItWas)
{
    ASSERT_TRUE(Register());
    Open();
    folder.Write("list.csv", {"earlier"});
    {
        // Holds the file open with writing denied to others, so the export cannot replace it. The
        // block closes it again before the content is read back.
        const CFile inUse(folder.Path("list.csv").c_str(), CFile::modeRead | CFile::shareDenyWrite);
        boxes.Expect();
        EXPECT_FALSE(dialog.ExportTo(folder.Path("list.csv")));
    }
    EXPECT_EQ(boxes.Shown().at(0).text, "An error occured during export");
    EXPECT_EQ(folder.Read("list.csv").data, "earlier");
    // Also shows that no temporary file stays behind.
    EXPECT_THAT(folder.Files(), ElementsAre("list.csv"));
}

TEST_F(ShortcutList, TheListGrowsWithTheDialogAndTheButtonsKeepToTheCorner)
{
    RegisterMany(100);
    Open();
    const CRect rcList = WindowRect(list);
    const CRect rcButton = WindowRect(ControlOf(dialog, IDC_SCK_VIEW_PRINT));

    const CRect rcDialog = WindowRect(dialog);
    dialog.MoveWindow(rcDialog.left, rcDialog.top, rcDialog.Width() + 120, rcDialog.Height() + 80);
    Settle();
    // The list keeps its top left corner and takes up the whole growth, while the button moves by
    // the same amount and keeps its size.
    EXPECT_EQ(WindowRect(list), CRect(rcList.TopLeft(), rcList.Size() + CSize(120, 80)));
    EXPECT_EQ(WindowRect(ControlOf(dialog, IDC_SCK_VIEW_PRINT)), rcButton + CSize(120, 80));
    EXPECT_EQ(Heading(2).right, ClientOnScreen(list).right);
}

TEST_F(ShortcutList, KeysAndWheelScrollAndADividerCanBeDragged)
{
    RegisterMany(100);
    Open();

    // End goes to row 99, the last of the 100, and Up to 98. Row 99 must still be fully in view.
    user.Key(VK_END).Key(VK_UP);
    EXPECT_EQ(list.GetCurrentRow(), 98);
    EXPECT_EQ(ScreenPixel(Cell(0, 98).BottomRight() - CSize(4, 4)), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_LE(Cell(0, 99).bottom, ClientOnScreen(list).bottom);

    // Two notches of the wheel, at three rows each, make row 6 the top one.
    user.Key(VK_HOME).MoveTo(CentreOf(list)).Wheel(-2);
    EXPECT_EQ(list.GetTopRow(), 6);

    const int nWidth = Heading(0).Width();
    // One pixel inside the heading's right edge, where the divider can be gripped.
    const CPoint divider(Heading(0).right - 1, CentreOf(Heading(0)).y);
    user.Drag(divider, divider + CSize(60, 0));
    // Row 6 is measured because it is now the top row. The wider column no longer fits beside the
    // others, hence the horizontal scroll bar.
    EXPECT_EQ(Cell(0, 6).Width(), nWidth + 60);
    EXPECT_TRUE(list.GetStyle() & WS_HSCROLL);

    const int nLeft = Heading(1).left;
    user.Key(VK_RIGHT);
    EXPECT_LT(Heading(1).left, nLeft);
}

/// Prints on a bitmap as large as the screen, and keeps for each page where its lines of text lie.
class PaperTray : public WSckPrintDlg
{
public:
    using Lines = std::vector<CRect>;

    explicit PaperTray(const WCtrlContainerList& list) : WSckPrintDlg("Title", &list) {}

    bool Print()
    {
        CClientDC screen(nullptr);
        CBitmap sheet;
        sheet.CreateCompatibleBitmap(&screen, paper.Width(), paper.Height());
        BitmapDC dc(sheet);
        return PrintPages(dc);
    }

    const CRect paper{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    std::vector<Lines> pages;
    size_t nSheets = 100;

protected:
    BOOL StartPage(CDC& dc) override
    {
        // The bitmap is used again for each page, so the clipping and the ink of the page before
        // have to go.
        dc.SelectClipRgn(nullptr);
        dc.FillSolidRect(&paper, RGB(255, 255, 255));
        // Refusing a page after nSheets pages plays the part of a printer that fails midway.
        return pages.size() < nSheets;
    }

    BOOL EndPage(CDC& dc) override
    {
        const Picture page = Picture::OfDrawing(
            paper.Size(), [&](HDC hDC) { ::BitBlt(hDC, 0, 0, paper.Width(), paper.Height(), dc, 0, 0, SRCCOPY); });
        Lines& lines = pages.emplace_back();
        for (int y = 0; y < paper.bottom; ++y)
        {
            for (int x = 0; x < paper.right; ++x)
            {
                if (page.At({x, y}) == RGB(255, 255, 255))
                    continue;
                // One blank row of pixels is enough to part two lines. Ink in row 10 gives a
                // bottom of 11, so ink in row 11 still belongs to that line, while ink in row 12
                // begins a new one.
                if (lines.empty() || lines.back().bottom < y)
                    lines.emplace_back();
                lines.back() |= CRect(x, y, x + 1, y + 1);
            }
        }
        return TRUE;
    }
};

TEST_F(ShortcutList, EveryPrintedPageHasTheTitleAndAFooterAndNoRowIsLost)
{
    constexpr int ROWS = 120;
    RegisterMany(ROWS);
    Open();
    PaperTray printer(list);
    ASSERT_TRUE(printer.Print());
    ASSERT_GE(printer.pages.size(), 3u);

    const int nInch = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX);
    const int nMiddle = printer.paper.CenterPoint().x;
    size_t nRows = 0;
    for (const PaperTray::Lines& lines : printer.pages)
    {
        const CRect &title = lines.front(), &footer = lines.back();
        EXPECT_EQ(title, printer.pages.front().front());
        EXPECT_NEAR(title.CenterPoint().x, nMiddle, 3);
        EXPECT_NEAR(title.top, nInch, 8);
        EXPECT_NEAR(lines.at(1).left, nInch, 3);
        EXPECT_NEAR(footer.CenterPoint().x, nMiddle, 3);
        EXPECT_NEAR(footer.bottom, printer.paper.bottom - nInch, lines.at(2).top - lines.at(1).top);
        EXPECT_GE(footer.Height(), 10) << "not cut off by the margin";
        // The title and the footer are not rows of the list. The sum over the pages must come to
        // 120, so a row lost or printed twice at a page break would show.
        nRows += lines.size() - 2;
    }
    EXPECT_EQ(nRows, ROWS);

    printer.pages.clear();
    // The first page is let through, as 0 is less than 1; the second is refused, and Print has to
    // report that.
    printer.nSheets = 1;
    EXPECT_FALSE(printer.Print());
    EXPECT_EQ(printer.pages.size(), 1u);
}

} // namespace
