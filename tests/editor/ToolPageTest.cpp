// The toolbar page of the customisation sheet: the tree, the palette and the live bars together.

#include "host/HostTest.h"
#include "PaletteIds.h"

#include <tvkui/core/Category.h>
#include <tvkui/customize/CustomizeSheet.h>
#include <tvkui/customize/ToolPage.h>
#include <tvkui/customize/ToolPageIds.h>
#include <tvkui/customize/UICustomizePage.h>
#include <tvkui/items/MacroButtons.h>

namespace
{

/// A custom category whose commands the user makes.
class Macros : public WCategory
{
    DECLARE_DYNCREATE(Macros)

public:
    static inline std::vector<std::string> names;
    static inline std::string name = "Macros";

    const char* GetName() override { return name.c_str(); }
    int GetCmdCount() override { return static_cast<int>(names.size()); }
    POSITION GetFirstCmd() override { return names.empty() ? nullptr : reinterpret_cast<POSITION>(1); }
    const char* GetNextCmd(POSITION& pos) override
    {
        const auto nIndex = reinterpret_cast<size_t>(pos) - 1;
        pos = nIndex + 1 < names.size() ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
        return names.at(nIndex).c_str();
    }
    static inline DWORD styles = 0x1;
    DWORD GetStyles() override { return styles; }
    const char* OnCommandCreate() override
    {
        names.push_back("Macro " + std::to_string(names.size() + 1));
        return names.back().c_str();
    }
};
IMPLEMENT_DYNCREATE(Macros, WCategory)

class ToolPage : public HostTest
{
protected:
    void Register(WCustomizeMgr& manager) override
    {
        manager.Initialize(IDR_PALETTE_MENU);
        if (withMacros)
        {
            itemTable.push_back({TB_MACRO_BUTTON_ID, 0, &WTavikMacroButton::ConstructItem, 0, 0, 0});
            manager.RegisterDynamicCmds(CMD_FIRST_FREE + 1, CMD_FIRST_FREE + 20);
            manager.AddDynamicCmdCategory(RUNTIME_CLASS(Macros));
        }
    }

    void TearDown() override
    {
        if (sheet && sheet->m_hWnd)
            user.Key(VK_ESCAPE);
        HostTest::TearDown();
    }

    void Open()
    {
        Launch();
        sheet = std::make_unique<WCustomizeSheet>("Customize", frame);
        sheet->AddPage(&page);
        sheet->AddPage(&other);
        Start([&] { sheet->DoModal(); });
        ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
    }

    WToolBarCommand& Tree() { return page.GetCommandTree(); }
    static HTREEITEM TreeItemOf(const CTreeCtrl& tree, const char* pszText, HTREEITEM hParent = TVI_ROOT)
    {
        for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
        {
            if (tree.GetItemText(h) == pszText)
                return h;
            if (const HTREEITEM hInside = TreeItemOf(tree, pszText, h))
                return hInside;
        }
        return nullptr;
    }
    HTREEITEM TreeItem(const char* pszText) { return TreeItemOf(Tree(), pszText); }
    CPoint PointOf(HTREEITEM hItem)
    {
        CRect rect;
        TreeView_GetItemRect(Tree().m_hWnd, hItem, &rect, TRUE);
        return PointIn(Tree(), rect.CenterPoint());
    }
    void ClickTree(const char* pszText)
    {
        HTREEITEM hItem = TreeItem(pszText);
        ASSERT_TRUE(hItem) << pszText;
        Tree().EnsureVisible(hItem);
        user.Click(PointOf(hItem));
    }

    std::vector<UINT> PaletteItems()
    {
        std::vector<UINT> ids;
        if (WTBIArray* pItems = page.GetPalette().GetItemArray(0))
        {
            for (int i = 0; i < pItems->GetSize(); ++i)
                ids.push_back(pItems->GetAt(i)->GetID());
        }
        return ids;
    }
    CPoint PaletteButton(UINT nID)
    {
        WTBIArray* pItems = page.GetPalette().GetItemArray(0);
        for (int i = 0; pItems && i < pItems->GetSize(); ++i)
        {
            if (pItems->GetAt(i)->GetID() == nID)
                return PointIn(page.GetPalette(), pItems->GetAt(i)->GetRect().CenterPoint());
        }
        throw std::runtime_error("the palette has no such button");
    }
    bool Shown(UINT nID) { return ::IsWindowVisible(::GetDlgItem(page, nID)) != FALSE; }

    bool withMacros = false;
    WToolPage page;
    WUICustomizePage other;
    std::unique_ptr<WCustomizeSheet> sheet;
};

TEST_F(ToolPage, TheUserDragsTheButtonsOfACategoryOntoALiveBar)
{
    Open();
    EXPECT_TRUE(WTavikToolBar::InCustomizeMode());
    EXPECT_TRUE(frame->IsWindowEnabled()) << "the frame takes input under the modal sheet";

    ClickTree("Shapes");
    EXPECT_EQ(PaletteItems(), (std::vector<UINT>{CMD_NEW, TB_SPACER_ID, CMD_OPEN, CMD_CUT, TB_SPACER_ID}));
    EXPECT_FALSE(Shown(IDC_TOOL_NO_BUTTONS));

    user.Click(PaletteButton(CMD_CUT));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "Cut") << "the tree follows the palette";
    EXPECT_EQ(TextOf(::GetDlgItem(page, IDC_TOOL_HELP)), "Cuts the selection");

    const CRect bold = RectOf(CMD_BOLD, "Format");
    user.Drag(PaletteButton(CMD_CUT), CPoint(bold.right + 2, bold.CenterPoint().y));
    const CRect italic = RectOf(CMD_ITALIC, "Format");
    user.Drag(PaletteButton(CMD_NEW), CPoint(italic.right + 2, italic.CenterPoint().y));
    EXPECT_EQ(ItemsOf("Format"), (std::vector<UINT>{CMD_BOLD, CMD_CUT, CMD_ITALIC, CMD_NEW, CMD_UNDERLINE}));

    user.Click(CentreOf(ControlOf(*sheet, "OK")));
    ASSERT_TRUE(WaitUntil([&] { return !sheet->m_hWnd; }));
    EXPECT_FALSE(WTavikToolBar::InCustomizeMode());
    Restart();
    EXPECT_EQ(ItemsOf("Format"), (std::vector<UINT>{CMD_BOLD, CMD_CUT, CMD_ITALIC, CMD_NEW, CMD_UNDERLINE}));
}

TEST_F(ToolPage, ACommandOfTheSameCategoryOnlyMovesTheSelection)
{
    Open();
    ClickTree("Shapes");
    const WTavikToolBarItem* pFirst = page.GetPalette().GetItemArray(0)->GetAt(0);
    ClickTree("Open");
    EXPECT_EQ(page.GetPalette().GetItemArray(0)->GetAt(0), pFirst) << "the palette was not filled again";
    EXPECT_EQ(WTavikToolBar::GetSelectedItem()->GetID(), UINT{CMD_OPEN});

    ClickTree("Print");
    EXPECT_EQ(PaletteItems(), std::vector<UINT>{CMD_PRINT}) << "the nested pop-up is a category of its own";
}

TEST_F(ToolPage, ACategoryWhoseCommandsHaveNoButtonsSaysSo)
{
    Open();
    ClickTree("Other");
    EXPECT_TRUE(Shown(IDC_TOOL_NO_BUTTONS));
    EXPECT_TRUE(PaletteItems().empty());
    ClickTree("Shapes");
    EXPECT_FALSE(Shown(IDC_TOOL_NO_BUTTONS));
    EXPECT_FALSE(Shown(IDC_TOOL_CATEGORY)) << "no custom category creates commands";
}

TEST_F(ToolPage, LeavingThePageEndsCustomiseModeAndDisablesTheFrame)
{
    Open();
    ClickTree("Shapes");
    user.Click(PaletteButton(CMD_OPEN));
    ASSERT_TRUE(WTavikToolBar::GetSelectedItem());
    sheet->SetActivePage(&other);
    Settle();
    EXPECT_FALSE(WTavikToolBar::InCustomizeMode());
    EXPECT_FALSE(WTavikToolBar::GetSelectedItem());
    EXPECT_FALSE(frame->IsWindowEnabled());
    EXPECT_TRUE(sheet->IsWindowEnabled());

    sheet->SetActivePage(&page);
    Settle();
    EXPECT_TRUE(WTavikToolBar::InCustomizeMode());
}

TEST_F(ToolPage, TheButtonEditorHoldsTheSheetAndTheFrameWhileItIsOpen)
{
    Open();
    user.RightClick(ButtonOf(CMD_OPEN, "Standard"));
    user.Click(MenuEntry("Button Appearance..."));
    const HWND hEditor = FindWindowTitled("Button Appearance");
    ASSERT_TRUE(hEditor);
    // Otherwise the user could delete the bar, or drag the button away, under the editor.
    EXPECT_FALSE(sheet->IsWindowEnabled());
    EXPECT_FALSE(frame->IsWindowEnabled());
    EXPECT_EQ(::GetWindow(hEditor, GW_OWNER), sheet->m_hWnd);

    user.Click(CentreOf(ControlOf(hEditor, "Cancel")));
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hEditor); }));
    EXPECT_TRUE(sheet->IsWindowEnabled());
    EXPECT_TRUE(frame->IsWindowEnabled()) << "customise mode goes on";
    EXPECT_TRUE(WTavikToolBar::InCustomizeMode());
}

TEST_F(ToolPage, AButtonLetGoOverThePageIsNotTakenAsLetGoOutsideTheSheet)
{
    Open();
    ClickTree("Shapes");
    const std::vector<std::string> bars = BarNames();
    for (const UINT nControl : {IDC_TOOL_HELP, IDC_TOOL_COMMANDS})
    {
        user.Drag(PaletteButton(CMD_OPEN), CentreOf(::GetDlgItem(page, nControl)));
        Settle();
        EXPECT_EQ(BarNames(), bars) << "no new bar for the palette's button";
    }
    const CRect sheetRect = WindowRect(*sheet);
    user.Drag(PaletteButton(CMD_OPEN), CPoint(sheetRect.right + 40, sheetRect.CenterPoint().y));
    Settle();
    EXPECT_EQ(BarNames().size(), bars.size() + 1) << "let go outside the sheet, it floats on a bar of its own";
}

TEST_F(ToolPage, TheToolbarsDialogHoldsTheSheetWhileItIsOpen)
{
    Open();
    user.Click(CentreOf(::GetDlgItem(page, IDC_TOOL_TOOLBARS)));
    HWND hDialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (hDialog = FindWindowTitled("Toolbars")) != nullptr; }));
    EXPECT_FALSE(sheet->IsWindowEnabled());
    user.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hDialog); }));
    EXPECT_TRUE(sheet->IsWindowEnabled());
    EXPECT_TRUE(WTavikToolBar::InCustomizeMode());
}

TEST_F(ToolPage, TheModeComboChoosesWhichModeIsCustomised)
{
    Open();
    const HWND hCombo = ::GetDlgItem(page, IDC_TOOL_MODES);
    ASSERT_TRUE(::IsWindowVisible(hCombo));
    EXPECT_EQ(::SendMessage(hCombo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(::SendMessage(hCombo, CB_GETCURSEL, 0, 0), 0);
    user.Click(CentreOf(hCombo));
    user.Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(WTavikToolBar::GetToolBarManager(frame)->GetCustomizeMode(), UINT{MODE_TEXT});
}

TEST_F(ToolPage, TheCategoryButtonMakesCommandsOfACustomCategory)
{
    withMacros = true;
    Macros::names = {"Macro 1"};
    Macros::styles = 0x1;
    Open();
    const HWND hButton = ::GetDlgItem(page, IDC_TOOL_CATEGORY);
    ASSERT_TRUE(::IsWindowVisible(hButton));
    EXPECT_FALSE(Shown(IDC_TOOL_CATEGORY_ROOM));
    ClickTree("Macro 1");
    EXPECT_EQ(TextOf(hButton), "Macros &Commands");

    user.Click(CentreOf(hButton));
    user.Click(MenuEntry("New Macros Command..."));
    EXPECT_EQ(Macros::names.size(), 2u);
    EXPECT_TRUE(TreeItem("Macro 2"));
    ASSERT_EQ(PaletteItems().size(), 42u) << "the palette shows the new command at once";
    EXPECT_EQ(dynamic_cast<WTavikMacroButton&>(*page.GetPalette().GetItemArray(0)->GetAt(0)).GetMacroName(), "Macro 2");

    // A category with images shows all its commands, and the one just made among them.
    Macros::styles = 0x1 | 0x20;
    ClickTree("Cut");
    ClickTree("Macro 1");
    ASSERT_EQ(PaletteItems().size(), 2u);
    user.Click(CentreOf(hButton));
    user.Click(MenuEntry("New Macros Command..."));
    EXPECT_EQ(PaletteItems().size(), 3u);
}

TEST_F(ToolPage, TheCategoryButtonNamesACategoryAsTheTreeShowsIt)
{
    withMacros = true;
    Macros::name = "&Macros";
    Macros::names = {"Macro 1"};
    Macros::styles = 0x1;
    Open();
    ClickTree("Macro 1");
    EXPECT_EQ(TextOf(::GetDlgItem(page, IDC_TOOL_CATEGORY)), "&&Macros &Commands");
}

TEST_F(ToolPage, ACustomCommandIsOfferedInEveryLookAndACategoryWithImagesWhole)
{
    withMacros = true;
    Macros::names = {"Macro 1", "Macro 2"};
    Macros::styles = 0x1;
    Open();
    ClickTree("Macro 2");
    const std::vector<UINT> items = PaletteItems();
    ASSERT_EQ(items.size(), 42u) << "forty images, a separator and the text";
    EXPECT_EQ(std::ranges::count(items, UINT{TB_MACRO_BUTTON_ID}), 41);
    WTBIArray& palette = *page.GetPalette().GetItemArray(0);
    for (int i : {0, 39, 41})
        EXPECT_EQ(dynamic_cast<WTavikMacroButton&>(*palette[i]).GetMacroName(), "Macro 2") << i;
    EXPECT_TRUE(dynamic_cast<WTavikMacroButton&>(*palette[41]).IsButtonTextShown());

    const CRect bold = RectOf(CMD_BOLD, "Format");
    user.Drag(PointIn(page.GetPalette(), palette[13]->GetRect().CenterPoint()),
              CPoint(bold.right + 2, bold.CenterPoint().y));
    EXPECT_EQ(ItemsOf("Format"), (std::vector<UINT>{CMD_BOLD, TB_MACRO_BUTTON_ID, CMD_ITALIC, CMD_UNDERLINE}));

    // A category that has images gives one button a command.
    user.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !sheet->m_hWnd; }));
    Macros::styles = 0x1 | 0x20;
    sheet = std::make_unique<WCustomizeSheet>("Customize", frame);
    WToolPage second;
    sheet->AddPage(&second);
    Start([&] { sheet->DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return second.m_hWnd && second.IsWindowVisible(); }));
    WToolBarCommand& tree = second.GetCommandTree();
    HTREEITEM hCategory = tree.GetRootItem();
    while (hCategory && tree.GetItemText(hCategory) != "Macros")
        hCategory = tree.GetNextSiblingItem(hCategory);
    ASSERT_TRUE(hCategory);
    tree.SelectItem(hCategory);
    Settle();
    EXPECT_EQ(second.GetPalette().GetItemArray(0)->GetSize(), 2);
    tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(hCategory)));
    Settle();
    ASSERT_TRUE(WTavikToolBar::GetSelectedItem());
    EXPECT_EQ(dynamic_cast<WTavikMacroButton&>(*WTavikToolBar::GetSelectedItem()).GetMacroName(), "Macro 2");

    // Chosen with nothing selected before, the command still brings its category into the palette.
    tree.SelectItem(TreeItemOf(tree, "Cut"));
    Settle();
    tree.SelectItem(nullptr);
    Settle();
    tree.SelectItem(tree.GetChildItem(hCategory));
    Settle();
    EXPECT_EQ(second.GetPalette().GetItemArray(0)->GetSize(), 2);
    ASSERT_TRUE(WTavikToolBar::GetSelectedItem());
    EXPECT_EQ(dynamic_cast<WTavikMacroButton&>(*WTavikToolBar::GetSelectedItem()).GetMacroName(), "Macro 1");
    user.Key(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !sheet->m_hWnd; }));
}

TEST_F(ToolPage, WithoutModesTheTreeTakesTheRoomOfTheModeCombo)
{
    modes.clear();
    Open();
    EXPECT_FALSE(Shown(IDC_TOOL_MODES));
    EXPECT_FALSE(Shown(IDC_TOOL_MODE_LABEL));
    EXPECT_EQ(WindowRect(Tree()).bottom, WindowRect(::GetDlgItem(page, IDC_TOOL_MODES)).bottom);
}

} // namespace
