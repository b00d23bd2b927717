/*
 * Carries out the commands of the drop-down buttons on the active page, and supplies two scripts
 * as a command category with a menu and a bar of their own. The constructor registers the
 * category, fills an empty program list and posts a command, so that the script menu and bar are
 * added later from the message loop. Fill commands share g_fillColour with the palette window and
 * the fill button's strip. Handlers that edit shapes look up the active page on each call and do
 * nothing without one; the update handlers grey the commands to match.
 */
#include "Buttons.h"

#include "ButtonIds.h"
#include "page/PageDocument.h"
#include "Palette.h"

#include <tvkctl/files/Paths.h>
#include <tvkctl/files/Profile.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <array>

IMPLEMENT_DYNCREATE(ScriptCategory, WCategory)

BEGIN_MESSAGE_MAP(Buttons, Feature)
    ON_COMMAND(ID_BUTTONS_ADD_SCRIPTS, &Buttons::OnAddScripts)
    ON_COMMAND(ID_BUTTONS_FILL, &Buttons::OnFill)
    ON_COMMAND_RANGE(ID_FILL_FIRST, ID_FILL_LAST, &Buttons::OnFillColour)
    ON_COMMAND_RANGE(ID_ADD_SHAPE_FIRST, ID_ADD_SHAPE_LAST, &Buttons::OnAddShape)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_FILL, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_ADD_SHAPE, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_ORDER, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_TEXT_STYLE, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_TABLE, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_PALETTE, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_PROGRAMS, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_SWATCH, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_BUTTONS_SHAPE_PICKER, &Buttons::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILL_FIRST, ID_FILL_LAST, &Buttons::OnUpdateFillColour)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ADD_SHAPE_FIRST, ID_ADD_SHAPE_LAST, &Buttons::OnUpdateNeedsPage)
END_MESSAGE_MAP()

namespace
{
constexpr char kScriptsBar[] = "Scripts";
constexpr char kScriptsMenu[] = "Scripts";
// The order counts: kScriptIcons runs parallel to this list. Invoke and GetHelpText compare with
// the name "Tidy", so a renamed script must be renamed there too.
constexpr const char* kScripts[] = {"Tidy", "Rainbow"};
constexpr int kGrid = 24;
constexpr CSize kScriptsBarInset{200, 24};
/// The macro images of the common strips: a gear and a star.
constexpr int kScriptIcons[] = {4, 7};

/// Programs that every Wine has, for a launcher whose list is still empty.
constexpr std::array<std::pair<const char*, const char*>, 3> kPrograms{{
    {"Notepad", "C:\\windows\\notepad.exe"},
    {"Registry Editor", "C:\\windows\\regedit.exe"},
    {"Command Prompt", "C:\\windows\\system32\\cmd.exe"},
}};

void OfferPrograms()
{
    const CString strProfile = INIGetCommonIniFile();
    char szProbe[4] = {};
    // Four characters are enough, as only emptiness matters: a section too long for the buffer is
    // cut short and still gives a count above 0. A list with any entry is left as it is.
    if (GetPrivateProfileSection("Applications", szProbe, sizeof szProbe, strProfile) > 0)
        return;
    // WritePrivateProfileString can create the file but not the folders above it.
    UTLCreateFoldersOfPath(strProfile);
    for (const auto& [pszName, pszPath] : kPrograms)
        WritePrivateProfileString("Applications", pszName, pszPath, strProfile);
}

void SelectAllIfNone(PageDocument& page)
{
    // Toggling selects every shape only when none is selected; with a selection it would drop
    // those shapes, so an existing selection is kept instead.
    if (page.CountSelected() > 0)
        return;
    for (int i = 0; i < static_cast<int>(page.GetShapes().size()); ++i)
        page.ToggleSelection(i);
}
} // namespace

Buttons::Buttons(CFrameWnd& frame) : m_frame(frame)
{
    // The category is passed as a runtime class, which is why ScriptCategory is declared for
    // dynamic creation.
    TVKUIGetCustomizeMgr()->AddDynamicCmdCategory(RUNTIME_CLASS(ScriptCategory));
    OfferPrograms();
    // Once the bars are loaded.
    frame.PostMessage(WM_COMMAND, ID_BUTTONS_ADD_SCRIPTS);
}

void Buttons::OnAddScripts()
{
    AddScriptsMenu();
    AddScriptsBar();
}

// The menu file keeps the popup once it is there, and the user may rearrange it like any other.
void Buttons::AddScriptsMenu()
{
    WCustomizeMgr& manager = *TVKUIGetCustomizeMgr();
    if (CString strText; FindSubMenuByName(manager.GetMainMenu(), kScriptsMenu, strText))
        return;
    for (const char* pszScript : kScripts)
        manager.AddTavikMenuItem(kScriptsMenu, "Scripts", pszScript);
}

void Buttons::AddScriptsBar()
{
    // A bar that already exists keeps its buttons and its place; without this test each start
    // would add the buttons and float the bar again.
    if (WTavikToolBar::FindToolbar(kScriptsBar, &m_frame))
        return;
    for (int i = 0; i < static_cast<int>(std::size(kScripts)); ++i)
        WCustomizeMgr::AddTavikToolBarButton(&m_frame, kScriptsBar, "Scripts", kScripts[i], kScriptIcons[i], TRUE);
    // A new bar of buttons floats at a fixed place on the screen; this one goes to the top right of the pages, where
    // it covers neither the bars nor the panels beside them.
    CRect pages = m_frame.GetWindowRect();
    // The pages' area is the MDI client window; a frame without one keeps its whole window
    // rectangle. With right = 1200 and top = 100, the bar floats at (1000, 124).
    if (const auto* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, &m_frame); pFrame && pFrame->m_hWndMDIClient)
        ::GetWindowRect(pFrame->m_hWndMDIClient, &pages);
    WTavikToolBar::FloatToolBar(kScriptsBar, {pages.right - kScriptsBarInset.cx, pages.top + kScriptsBarInset.cy},
                                TB_UNBOUNDED, &m_frame);
}

void Buttons::OnFill()
{
    if (PageDocument* pPage = PageDocument::Active())
        pPage->EditSelection([](Shape& shape) { shape.fill = g_fillColour; });
}

void Buttons::OnFillColour(UINT nID)
{
    // The message map's range keeps the index within 0 to 7: 34012 gives index 2, "Butter".
    g_fillColour = kPaletteColours[nID - ID_FILL_FIRST];
    WTavikToolBar::ForceUpdate(0, &m_frame);
    // FillButton::Draw reads g_fillColour, so its strip shows the new colour only after a repaint.
    if (const WTavikToolBar* pBar = WTavikToolBar::FindToolbar(ID_BAR_BUTTONS, &m_frame))
        const_cast<WTavikToolBar*>(pBar)->Invalidate();
    // Choosing a colour also applies it to the selection, as a click on the button itself does.
    OnFill();
}

void Buttons::OnAddShape(UINT nID)
{
    PageDocument* pPage = PageDocument::Active();
    if (!pPage)
        return;
    // The command IDs follow the order of ShapeKind, so the distance from the first is the kind:
    // 34022 gives 2. A new kind needs the same place in both.
    const auto kind = static_cast<ShapeKind>(nID - ID_ADD_SHAPE_FIRST);
    // Steps each new shape 16 units down and right so that it doesn't hide the last, starting over
    // after eight. With 10 shapes on the page the offset is 32, and the new one goes to (92, 92).
    const int nOffset = static_cast<int>(pPage->GetShapes().size() % 8) * 16;
    pPage->Add({Shape::Make(kind, CRect(CPoint(60 + nOffset, 60 + nOffset), CSize(120, 72)))});
}

void Buttons::OnUpdateNeedsPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageDocument::Active() != nullptr);
}

void Buttons::OnUpdateFillColour(CCmdUI* pCmdUI)
{
    // Marks the entry by colour value, so a choice made in the palette window shows in this menu
    // too.
    pCmdUI->SetRadio(kPaletteColours[pCmdUI->m_nID - ID_FILL_FIRST] == g_fillColour);
}

// The scripts

POSITION ScriptCategory::GetFirstCmd()
{
    // A position is the script's index plus 1, which leaves null free to mean the end.
    return reinterpret_cast<POSITION>(1);
}

const char* ScriptCategory::GetNextCmd(POSITION& pos)
{
    // Position 1 gives "Tidy" and moves to 2; position 2 gives "Rainbow" and sets null. A null
    // position wraps to a huge index here, and the test below turns it away before the array is
    // read.
    const auto nIndex = reinterpret_cast<size_t>(pos) - 1;
    if (!pos || nIndex >= std::size(kScripts))
    {
        pos = nullptr;
        return nullptr;
    }
    pos = nIndex + 1 < std::size(kScripts) ? reinterpret_cast<POSITION>(nIndex + 2) : nullptr;
    return kScripts[nIndex];
}

void ScriptCategory::Invoke(const char* lpszCommand)
{
    PageDocument* pPage = PageDocument::Active();
    if (!pPage)
        return;
    // With nothing selected a script works on the whole page, and the shapes stay selected
    // afterwards.
    SelectAllIfNone(*pPage);
    if (CString(lpszCommand) == "Tidy")
    {
        // Rounds to the nearest multiple of 24, halves upwards: 35 becomes 24 and 36 becomes 48.
        // Position and size are snapped separately.
        const auto snap = [](int n) { return (n + kGrid / 2) / kGrid * kGrid; };
        pPage->EditSelection([&](Shape& shape) {
            const CPoint at(snap(shape.bounds.left), snap(shape.bounds.top));
            shape.bounds = CRect(at, CSize(snap(shape.bounds.Width()), snap(shape.bounds.Height())));
        });
    }
    else
    {
        // Counted across the calls, hence captured by reference; the ninth shape starts again with
        // the first colour.
        size_t nNext = 0;
        pPage->EditSelection([&](Shape& shape) { shape.fill = kPaletteColours[nNext++ % std::size(kPaletteColours)]; });
    }
}

const char* ScriptCategory::GetHelpText(const char* lpszCommand)
{
    // The text is kept in the member because the caller gets a bare pointer. GetToolTip uses the
    // same member, so the pointer holds only until the next call of either.
    m_strText =
        CString(lpszCommand) == "Tidy" ? "Puts the shapes on a grid." : "Fills the shapes in turn with colours.";
    return m_strText;
}

const char* ScriptCategory::GetToolTip(const char* lpszCommand)
{
    m_strText = CString(lpszCommand) + " the Shapes";
    return m_strText;
}

void ScriptCategory::OnUpdateUI(CCmdUI* pCmdUI, const char*)
{
    pCmdUI->Enable(PageDocument::Active() != nullptr);
}
