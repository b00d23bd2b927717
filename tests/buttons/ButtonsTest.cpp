/*
 * Provides the buttons, the palette window and the script category that the button tests put on a
 * bar, and the fixture that registers and launches them. The constructor fills itemTable with one
 * row per button, each pairing a command id with the function that makes the item. LaunchWith then
 * describes a single bar and starts the host. What happens is observed through static records in
 * the buttons and through the frame's list of commands, which CommandsOf filters.
 */
#include "ButtonsTest.h"

#include "images/CommonImages.h"

#include <tvkfwk/windows/WindowMessages.h>

IMPLEMENT_DYNCREATE(ScriptCategory, WCategory)
IMPLEMENT_DYNCREATE(PaletteWindow, WDropDownWnd)

BEGIN_MESSAGE_MAP(PaletteWindow, WDropDownWnd)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
const char* const g_scripts[] = {"Tidy", "Sort"};
} // namespace

POSITION ScriptCategory::GetFirstCmd()
{
    // A position is the index plus one, because null has to mean the end of the list.
    return reinterpret_cast<POSITION>(1);
}

const char* ScriptCategory::GetNextCmd(POSITION& pos)
{
    // Position 1 gives "Tidy" and moves on to 2; position 2 gives "Sort" and becomes null. A null
    // position wraps round to the largest size_t and is caught by the range test.
    const auto nIndex = reinterpret_cast<size_t>(pos) - 1;
    if (nIndex >= std::size(g_scripts))
    {
        pos = nullptr;
        return nullptr;
    }
    pos = nIndex + 1 < std::size(g_scripts) ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
    return g_scripts[nIndex];
}

const char* ScriptCategory::GetToolTip(const char* lpszCommand)
{
    // The text is kept in a member so that the returned pointer outlives the call; the next call
    // overwrites it.
    m_strTip = CString("Run ") + lpszCommand;
    return m_strTip;
}

BOOL SplitButton::OnDDBDropDown()
{
    ++drops;
    return TRUE;
}

template <class Base>
CMenu* ColourMenuButton<Base>::GetPopupMenu()
{
    // The entries are added only when the menu is first created, so repeated calls do not double
    // them. If creation fails, the next call tries again.
    if (!m_menu.m_hMenu && m_menu.CreatePopupMenu())
    {
        m_menu.AppendMenu(MF_STRING, CMD_ENTRY_RED, "Red");
        m_menu.AppendMenu(MF_STRING, CMD_ENTRY_BLUE, "Blue");
    }
    return &m_menu;
}

// The member's definition is in this source file, so both variants are instantiated here for other
// sources to link against.
template class ColourMenuButton<WTavikToolBarMenuButton>;
template class ColourMenuButton<WTBIHoverTimerMenuButton>;

void LineButton::InitItem()
{
    // Emptied first, so that a repeated call does not add the two lines again.
    ResetContent();
    AddItem({"Red", CMD_ENTRY_RED, static_cast<DWORD>(kImageBold)});
    AddItem({"Blue", CMD_ENTRY_BLUE, MAKELONG(TIMBData::NO_IMAGE, 0)});
    SetImageFlags(IMB_IMAGE_ON_MENU | IMB_IMAGE_ON_BUTTON);
    SetImageSize({16, 16});
    WTBImagedMenuButton::InitItem();
}

void PaintButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    // The window and its entries are made once, before the base class sees the item; a later call
    // goes straight to the base.
    if (!m_hWnd)
    {
        Create(WS_VISIBLE, GetRect(), pBar, GetID());
        SetCMBStyle(CMBS_TEXT_ON_BUTTON);
        AddEntry("Red", CMD_ENTRY_RED);
        AddEntry("Blue", CMD_ENTRY_BLUE);
    }
    WTBICommandMenuButton::CreateTavikToolBarItem(pBar, data);
}

void ImagePaintButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    if (!m_hWnd)
    {
        Create(WS_VISIBLE, GetRect(), pBar, GetID());
        SetCMBStyle(CMBS_IMAGE_IN_MENU | CMBS_IMAGE_ON_BUTTON | CMBS_TEXT_ON_BUTTON);
        SetImageStrip(nullptr, {16, 16});
        AddEntry("Red", CMD_ENTRY_RED, 0);
        AddEntry("Blue", CMD_ENTRY_BLUE, 1);
    }
    WTBICmdImageMenuButton::CreateTavikToolBarItem(pBar, data);
}

LRESULT TableButton::CloseUpTableColWindow(CPoint ptScreen)
{
    // Records the base class's answer and passes it on unchanged, so a test can check each closing
    // without altering it.
    results.push_back(WTBITableColButton::CloseUpTableColWindow(ptScreen));
    return results.back();
}

void PaletteWindow::OnLButtonUp(UINT, CPoint)
{
    // The command is posted, not sent, so the owner handles it after this handler has closed the
    // window.
    if (CWnd* pOwner = GetLaunchOwner())
        pOwner->PostMessage(WM_COMMAND, CMD_PICKED);
    CloseDropDown();
}

ButtonsTest::ButtonsTest()
{
    // Static records survive from one test to the next and must start empty for each fixture.
    SplitButton::drops = 0;
    TableButton::results.clear();
    const auto row = [](UINT nID, WTavikToolBarItem* (*pfnMake)(), int nImage = kImageNew) {
        return ItemData{nID, 0, pfnMake, nImage};
    };
    itemTable.push_back(row(TB_MACRO_BUTTON_ID, &WTavikMacroButton::ConstructItem));
    itemTable.push_back(row(CMD_SPLIT, &SplitButton::ConstructItem, kImageCut));
    itemTable.push_back(row(CMD_MENU, &ColourMenuButton<WTavikToolBarMenuButton>::ConstructItem, kImageCopy));
    itemTable.push_back(row(CMD_HOVER_A, &ColourMenuButton<WTBIHoverTimerMenuButton>::ConstructItem, kImageOpen));
    itemTable.push_back(row(CMD_HOVER_B, &ColourMenuButton<WTBIHoverTimerMenuButton>::ConstructItem, kImageSave));
    itemTable.push_back(row(CMD_IMAGED, &LineButton::ConstructItem));
    itemTable.push_back(row(CMD_LAUNCHER, &WAppLauncherButton::ConstructItem, kImagePrint));
    itemTable.push_back(row(CMD_TABLE, &TableButton::ConstructItem, kImagePaste));
    ItemData palette = row(CMD_DROP_WINDOW, &WTBIDropDownWndButton::ConstructItem, kImageUndo);
    // The row points into this fixture, so the fixture has to live as long as anything uses the
    // row.
    palette.dwInstanceData = reinterpret_cast<DWORD_PTR>(&paletteData);
    itemTable.push_back(palette);
    itemTable.push_back(row(CMD_SWATCH, &ColourSwatch::ConstructItem));
    itemTable.push_back(row(CMD_COMMAND_MENU, &PaintButton::ConstructItem));
    itemTable.push_back(row(CMD_EMPTY_MENU, &EmptyMenuButton::ConstructItem, kImageFind));
    itemTable.push_back(row(CMD_IMAGE_MENU, &ImagePaintButton::ConstructItem));
}

void ButtonsTest::Register(WCustomizeMgr& manager)
{
    manager.RegisterDynamicCmds(FIRST_DYNAMIC, lastDynamic);
    manager.AddDynamicCmdCategory(RUNTIME_CLASS(ScriptCategory));
    if (onRegister)
        onRegister();
}

void ButtonsTest::LaunchWith(std::vector<UINT> items, UINT nFlags)
{
    // Replaces any earlier bars, and has to come before Launch for the new one to take part.
    bars = {{"Buttons", BAR_FIRST_FREE, std::move(items), nFlags}};
    Launch();
}

std::vector<UINT> ButtonsTest::CommandsOf(UINT nFrom, UINT nTo) const
{
    std::vector<UINT> found;
    // Both ends are included, and order and repeats are kept: 0x8110, 0x8103, 0x8110 filtered from
    // 0x8110 to 0x8111 gives 0x8110 twice.
    std::ranges::copy_if(frame->commands, std::back_inserter(found),
                         [&](UINT nID) { return nID >= nFrom && nID <= nTo; });
    return found;
}
