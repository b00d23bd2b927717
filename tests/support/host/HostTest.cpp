/*
 * Runs a whole toolbar application inside a test fixture and finds its bars and items. Launch
 * feeds the fixture's tables to the library, creates the frame, loads the layout and shows the
 * frame; Quit takes all this down and resets the toolbar class's static settings, so one process
 * can go through many launches. A non-null `frame` marks a running host, and TearDown goes by it.
 * Lookups of a bar or an item work on the library's live bars and throw when nothing is found.
 */
#include "HostTest.h"

#include "EditItem.h"
#include "images/CommonImages.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/UiData.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{
// Holds a reference to the fixture's `currentMode`, so a test changes the mode by assigning to
// that field, even after Launch. The referenced variable must outlive the manager.
class ModeReporter : public WCustomizeMgr
{
public:
    explicit ModeReporter(const UINT& nMode) : m_nMode(nMode) {}

    using WCustomizeMgr::GetCurrentApplicationMode;
    UINT GetCurrentApplicationMode() override { return m_nMode; }

private:
    const UINT& m_nMode;
};

ItemData Button(UINT nID, int nImage)
{
    return {nID, 0, &WTavikToolBarButton::ConstructItem, nImage};
}

const WTavikToolBarArray& AllBars()
{
    const BarInstanceData* pBars = WTavikToolBar::GetToolBarArray();
    if (!pBars)
        throw std::runtime_error("the host has not been launched");
    return *pBars;
}

// Returns the first match, so of several spacers, which share one ID, only the foremost can be
// found. A bar without an item array gives null.
WTavikToolBarItem* FindItem(WTavikToolBar& bar, UINT nID)
{
    const WTBIArray* pItems = bar.GetItemArray();
    for (int i = 0; pItems && i < pItems->GetSize(); ++i)
    {
        if (pItems->GetAt(i)->GetID() == nID)
            return pItems->GetAt(i);
    }
    return nullptr;
}
} // namespace

// Only fills the tables. Nothing reaches the library before Launch, so changes made up to then
// take effect.
HostTest::HostTest()
    : itemTable{{TB_SPACER_ID, 0, &WTavikToolBarSpacer::ConstructItem},
                Button(CMD_NEW, kImageNew),
                Button(CMD_OPEN, kImageOpen),
                Button(CMD_SAVE, kImageSave),
                Button(CMD_PRINT, kImagePrint),
                Button(CMD_CUT, kImageCut),
                Button(CMD_COPY, kImageCopy),
                Button(CMD_PASTE, kImagePaste),
                Button(CMD_UNDO, kImageUndo),
                Button(CMD_BOLD, kImageBold),
                Button(CMD_ITALIC, kImageItalic),
                Button(CMD_UNDERLINE, kImageUnderline),
                Button(CMD_FIND, kImageFind),
                {CMD_SEARCH, CMD_FIND, &EditItem::ConstructItem}},
      bars{{"Standard", BAR_STANDARD, {CMD_NEW, CMD_OPEN, CMD_SAVE, TB_SPACER_ID, CMD_CUT, CMD_COPY, CMD_PASTE}},
           {"Format", BAR_FORMAT, {CMD_BOLD, CMD_ITALIC, CMD_UNDERLINE}}}
{
}

void HostTest::TearDown()
{
    // `frame` is null when the test has already quit or no frame was created, and then there is
    // nothing to shut down. The layout is not saved.
    UiTest::TearDown();
    if (frame)
        Quit(false);
}

namespace
{
std::string DisplayName()
{
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : "unset";
}
} // namespace

void HostTest::Launch()
{
    StartLibrary();
    AddDefaultBars();
    frame = NewFrame();
    if (!frame->CreateAt(frameRect))
    {
        // Wine fails a top-level window without a word when its display cannot be reached; the error says so.
        const DWORD error = GetLastError();
        // Keeps TearDown from quitting a host that has no window.
        frame = nullptr;
        throw std::runtime_error("the frame could not be created (error " + std::to_string(error) + ", display " +
                                 DisplayName() + ")");
    }
    AfxGetApp()->m_pMainWnd = frame;
    Load();
    Show(frame);
}

void HostTest::StartLibrary()
{
    // The structure below takes bare pointers, so the strings are held in locals that last through
    // the call.
    const std::string strFolder = folder.Path();
    const std::string strProfile = folder.Path("test.ini");
    TVKUIInit({.lpszProfileFile = strProfile.c_str(),
               .lpszConfigFolder = strFolder.c_str(),
               .lpszSecondFolder = strFolder.c_str(),
               .lpszConfigPrefix = FILE_PREFIX,
               .lpszAppID = APP_ID,
               .lpszSecondID = SECOND_ID,
               .nMasterMenu = IDR_TEST_MENU});

    // The manager must exist before Register, which receives it, and both come before the toolbars
    // are set up.
    customizeMgr = std::make_unique<ModeReporter>(currentMode);
    customizeMgr->Initialize(IDR_TEST_MENU);
    if (!modes.empty())
        customizeMgr->RegisterApplicationModes(modes.data(), static_cast<int>(modes.size()));
    Register(*customizeMgr);

    // The last argument is the opposite of `customizable`: true there means that the bars are
    // fixed.
    WTavikToolBar::InitTavikToolBars(itemTable.data(), static_cast<int>(itemTable.size()), flyoutTable.data(),
                                     static_cast<int>(flyoutTable.size()), 0, 0, 0, 0, 0, !customizable);
}

void HostTest::AddDefaultBars()
{
    for (const BarPlan& bar : bars)
    {
        // A plan without a position passes null; otherwise the pointer leads into the plan itself,
        // which stays in `bars`.
        WTavikToolBar::AddDefaultTavikToolBar(bar.name.c_str(), bar.nID, bar.items.data(),
                                              static_cast<int>(bar.items.size()), bar.nFlags,
                                              bar.position ? &*bar.position : nullptr, bar.nFloatWidth);
    }
}

void HostTest::Load()
{
    WTavikToolBar::LoadTavikToolBars(frame);
}

void HostTest::Save()
{
    EXPECT_TRUE(WTavikToolBar::SaveTavikToolBars(frame));
}

void HostTest::Quit(bool bSave)
{
    // Saving comes first, while the bars and the frame still exist.
    if (bSave)
        Save();
    Unload();
    WTavikToolBar::DestroyTavikToolBars();

    // The end of the main window would end the message loop, which the next launch needs.
    AfxGetApp()->m_pMainWnd = nullptr;
    // `frame` is already null while the window is being destroyed, so handlers that run meanwhile
    // do not find it through the fixture.
    std::exchange(frame, nullptr)->DestroyWindow();
    // The manager goes after the frame, whose PreTranslateMessage may still consult it.
    customizeMgr.reset();

    // What a new process would start with.
    WTavikToolBar::SetSystemStyle(BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_IMAGE_ONLY);
    WTavikToolBar::SetCustomizeMode(FALSE);
    WTavikToolBar::DisableDocking(FALSE);
    Settle();
}

void HostTest::Restart()
{
    Quit();
    Launch();
}

WTavikToolBar& HostTest::Bar(const char* pszName)
{
    WTavikToolBar* pBar = WTavikToolBar::FindToolbar(pszName);
    if (!pBar)
        throw std::runtime_error(std::string("there is no bar named ") + pszName);
    return *pBar;
}

WTavikToolBarItem& HostTest::Item(UINT nID, const char* pszBar)
{
    for (WTavikToolBar* pBar : AllBars())
    {
        // A named bar is searched even while it is hidden. Without a name hidden bars are skipped,
        // so a command on a hidden and a visible bar is found on the visible one.
        const bool bCounts = pszBar ? pBar == &Bar(pszBar) : pBar->IsVisible();
        if (WTavikToolBarItem* pItem = bCounts ? FindItem(*pBar, nID) : nullptr)
            return *pItem;
    }
    throw std::runtime_error("there is no item with the command " + std::to_string(nID));
}

CRect HostTest::RectOf(UINT nID, const char* pszBar)
{
    WTavikToolBarItem& item = Item(nID, pszBar);
    return ClientOnScreen(item.GetParentBar(), item.GetRect());
}

CPoint HostTest::GripperOf(const char* pszBar)
{
    constexpr int ON_THE_RIDGES = 7;
    WTavikToolBar& bar = Bar(pszBar);
    const CPoint centre = bar.GetClientRect().CenterPoint();
    // On a client area of 200 by 30 this gives (100, 7) if ShowGripper agrees, and otherwise (7,
    // 15) for a bar that does not float.
    if (bar.ShowGripper(TRUE, bar.GetDockPosition()))
        return PointIn(bar, {centre.x, ON_THE_RIDGES});
    return bar.IsFloating() ? CaptionOf(bar.GetDockingFrame()) : PointIn(bar, {ON_THE_RIDGES, centre.y});
}

std::vector<UINT> HostTest::ItemsOf(const char* pszBar, UINT nMode)
{
    std::vector<UINT> commands;
    // A mode without an item array gives an empty list, not an exception; only an unknown bar
    // throws.
    if (const WTBIArray* pItems = Bar(pszBar).GetItemArray(nMode))
    {
        for (const WTavikToolBarItem* pItem : *pItems)
            commands.push_back(pItem->GetID());
    }
    return commands;
}

std::vector<std::string> HostTest::BarNames()
{
    std::vector<std::string> names;
    CString strName;
    for (const WTavikToolBar* pBar : AllBars())
    {
        pBar->GetBarName(strName);
        names.push_back(strName.GetString());
    }
    return names;
}

std::string HostTest::TipText()
{
    const std::vector<HWND> tips = WindowsOfClass(TOOLTIPS_CLASS);
    // The tool is needed just for its window and ID; its text pointer stays null, so no text is
    // asked for here.
    TOOLINFO tool{.cbSize = TTTOOLINFO_V1_SIZE};
    if (tips.empty() || !::SendMessage(tips.front(), TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool)))
        return {};

    // Asking the control would cut the text at 80 characters.
    NMTTDISPINFO request{.hdr = {tips.front(), tool.uId, TTN_GETDISPINFO}};
    // The owner may write into szText or point lpszText at a string of its own. Starting at szText
    // makes the result right in both cases.
    request.lpszText = request.szText;
    ::SendMessage(tool.hwnd, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&request));
    return request.lpszText;
}
