/*
 * Drives the customize sheet with simulated mouse and keyboard input while it runs modally, and
 * checks what happens to the frame and its toolbars. A test launches the host, builds the sheet
 * before the pages that go into it, and hands them to Open, which returns once the sheet is on the
 * screen. Changes made on the page are expected in the bars straight away, with no OK in between.
 * TearDown closes a sheet that is still open before the base fixture shuts down.
 */
#include "BarListTest.h"

using testing::ElementsAre;

namespace
{
/// A page that lets the user work in the frame while it is active, as the toolbar page does.
class FramePage : public CPropertyPage
{
public:
    explicit FramePage(WCustomizeSheet& sheet) : CPropertyPage(IDD_UI_CUSTOMIZE_PAGE), m_sheet(sheet) {}

    BOOL OnSetActive() override
    {
        // The modal sheet keeps the frame disabled, so the page has to enable it on activation and
        // give that up again in OnKillActive.
        m_sheet.EnableFrame(TRUE);
        return CPropertyPage::OnSetActive();
    }

    BOOL OnKillActive() override
    {
        m_sheet.EnableFrame(FALSE);
        return CPropertyPage::OnKillActive();
    }

private:
    // Not owned. The sheet has to outlive the page, whose activation handlers call into it.
    WCustomizeSheet& m_sheet;
};

class CustomizeSheet : public BarListTest
{
protected:
    void TearDown() override
    {
        // A test may end with its sheet still open, or fail before it made one, hence both checks.
        // Escape has to end the modal loop before the host is taken down.
        if (sheet && sheet->m_hWnd)
            user.Key(VK_ESCAPE);
        BarListTest::TearDown();
    }

    void Open(std::initializer_list<CPropertyPage*> pages)
    {
        for (CPropertyPage* pPage : pages)
            sheet->AddPage(pPage);
        // DoModal does not return until the sheet closes, so it is handed to Start and the test
        // body goes on meanwhile. Its result reaches nResult after the sheet has gone.
        Start([&] { nResult = sheet->DoModal(); });
        // The handle is tested first, because IsWindowVisible needs a window that exists.
        ASSERT_TRUE(WaitUntil([&] { return sheet->m_hWnd && sheet->IsWindowVisible(); }));
    }

    // Looked up at every call, since the active page changes with SetActivePage.
    HWND Page() const { return sheet->GetActivePage()->m_hWnd; }
    void Press(UINT nID) { user.Click(CentreOf(ControlOf(Page(), nID))); }

    std::unique_ptr<WCustomizeSheet> sheet;
    std::unique_ptr<WUICustomizePage> page;
    INT_PTR nResult = 0;
};
} // namespace

TEST_F(CustomizeSheet, HasNoApplyButtonAndLetsAPageEnableTheFrame)
{
    Launch();
    sheet = std::make_unique<WCustomizeSheet>("Customize", frame);
    page = std::make_unique<WUICustomizePage>(frame);
    FramePage framePage(*sheet);
    Open({page.get(), &framePage});
    // A missing button and a hidden one both make the left side false, so either passes.
    EXPECT_EQ(GetDlgItem(*sheet, ID_APPLY_NOW) && IsWindowVisible(GetDlgItem(*sheet, ID_APPLY_NOW)), FALSE);
    EXPECT_FALSE(frame->IsWindowEnabled());

    sheet->SetActivePage(1);
    Settle();
    EXPECT_TRUE(frame->IsWindowEnabled());
    sheet->SetActivePage(0);
    Settle();
    EXPECT_FALSE(frame->IsWindowEnabled());

    sheet->SetActivePage(1);
    // OK is pressed while the enabling page is active. The frame must end up enabled, and the
    // modal result must still be IDOK.
    user.Click(CentreOf(GetDlgItem(*sheet, IDOK)));
    EXPECT_TRUE(WaitUntil([&] { return !sheet->m_hWnd; }));
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(frame->IsWindowEnabled());
}

TEST_F(CustomizeSheet, ThePageChangesTheBarsAtOnce)
{
    Launch();
    MakeUserBar("Mine");
    sheet = std::make_unique<WCustomizeSheet>("Customize", frame);
    page = std::make_unique<WUICustomizePage>(frame);
    Open({page.get()});
    const HWND list = List(Page());
    EXPECT_THAT(Names(list), ElementsAre("Standard", "Format", "Mine"));

    user.Click(TickOf(list, "Format"));
    EXPECT_FALSE(Bar("Format").IsWindowVisible());
    SelectItem(list, "Mine");
    // F2 opens the edit on the selected name, the typed text replaces it and Return commits. The
    // caption of the bar's docking frame has to follow.
    user.Key(VK_F2).Type("Ours").Key(VK_RETURN);
    EXPECT_EQ(TextOf(Bar("Ours").GetDockingFrame()), "Ours");

    Press(IDC_TOOLBAR_NEW);
    EXPECT_TRUE(Bar("Toolbar 1").IsFloating());
    ASSERT_NE(EditOf(list), nullptr);
    // The box must be announced before the keys that raise it. Delete empties the proposed name
    // and Return tries to commit nothing, which is refused, and the edit opens again.
    boxes.Expect();
    user.Key(VK_DELETE).Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return EditOf(list) != nullptr; }));
    EXPECT_EQ(boxes.Shown().back().text, "Please give the toolbar a name.");
    user.Type("Extra").Key(VK_RETURN);
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Ours", "Extra"));

    user.Click(LabelOf(list, "Ours"));
    Press(IDC_TOOLBAR_DELETE);
    EXPECT_THAT(BarNames(), ElementsAre("Standard", "Format", "Extra"));
    // "Ours" was third of four. With it gone, the selection passes to "Extra", which moved up into
    // its place.
    EXPECT_EQ(ItemText(list, ListView_GetNextItem(list, -1, LVNI_SELECTED)), "Extra");

    // End picks the last entry of the size list. Both a built-in bar and one made a moment ago
    // must take the new cell size.
    user.Click(CentreOf(ControlOf(Page(), IDC_TOOLBAR_BUTTON_SIZE))).Key(VK_END);
    for (const char* pszBar : {"Standard", "Extra"})
        EXPECT_EQ(CellOf(pszBar), CSize(40, 38)) << pszBar;
    EXPECT_TRUE(WTavikToolBar::GetSystemStyle(frame) & BARSTYLE_HUGE_BUTTONS);

    Press(IDC_TOOLBAR_TEXT_ONLY);
    EXPECT_TRUE(Bar("Standard").IsTextOnlyButton());
    // "Format" was hidden by its tick before. Escape closes the sheet, but that change was already
    // carried out and stays.
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !sheet->m_hWnd; }));
    EXPECT_FALSE(Bar("Format").IsWindowVisible()) << "Cancel undoes nothing";
}

TEST_F(CustomizeSheet, TheCustomizeButtonShowsOnlyWhenAsked)
{
    Launch();
    sheet = std::make_unique<WCustomizeSheet>("Customize", frame);
    page = std::make_unique<WUICustomizePage>(frame);
    Open({page.get()});
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Page(), ID_TAVIK_CUSTOMIZE)));
    // The page window exists by now, so the call has to act on the live button and not just on the
    // next creation.
    page->ShowCustomizeButton(TRUE);
    EXPECT_TRUE(IsWindowVisible(ControlOf(Page(), ID_TAVIK_CUSTOMIZE)));
}
