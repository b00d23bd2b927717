// The menus in real frames, with the library's document templates.

#include "CoreTest.h"
#include "MenuNotation.h"

#include <tvkfwk/framework.h>
#include <tvkui/frames.h>

using testing::ElementsAre;

namespace
{
constexpr char kFile[] = "abcmenu.cfg";
constexpr char kUserMenus[] = "File( B ) Mine( @Tidy ) Window( W ) Help( D )";

class Page : public CDocument
{
    DECLARE_DYNCREATE(Page)
};
IMPLEMENT_DYNCREATE(Page, CDocument)

class PageView : public CView
{
    DECLARE_DYNCREATE(PageView)
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PageView, CView)

/// Passes the dynamic range to the customise manager, as a host does.
template <class Frame>
class ForwardingFrame : public Frame
{
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Runs before the base class handles the command, and nothing it returns is looked at, so
        // the command goes on to the frame whether or not its ID was a dynamic one.
        TVKUIGetCustomizeMgr()->InvokeDynamicCmd(LOWORD(wParam));
        return Frame::OnCommand(wParam, lParam);
    }

public:
    // MFC greys menu items that have no command handler. Tidy has none, as OnCommand passes it on
    // by ID, so with the flag left on a click would not run it.
    ForwardingFrame() { this->m_bAutoMenuEnable = FALSE; }
};

class SingleFrame : public ForwardingFrame<WTavikSDIFrameWnd>
{
    DECLARE_DYNCREATE(SingleFrame)
};
// ForwardingFrame has no runtime class of its own, so the next one up is named as the base.
IMPLEMENT_DYNCREATE(SingleFrame, WTavikSDIFrameWnd)

class FrameMenus : public CoreTest
{
protected:
    FrameMenus()
    {
        manager.RegisterMenus(IDR_MAIN_MENU);
        folder.Write(kFile, Header(kMenuFile).Append(MenuFileBody(kUserMenus)));
    }
    // Frame() dereferences m_pMainWnd, so a test must have set a main window by the time it ends.
    ~FrameMenus() override { Frame().DestroyWindow(); }

    static CWnd& Frame() { return *AfxGetApp()->m_pMainWnd; }
    static std::string ShownMenu() { return Describe(::GetMenu(Frame().m_hWnd)); }

    void ExpectTidyRunsFromTheMenu()
    {
        Scripts().invoked.clear();
        user.Click(MenuBarEntry(Frame(), "Mine")).Click(MenuEntry("Tidy"));
        EXPECT_THAT(Scripts().invoked, ElementsAre("Tidy"));
    }
};

class MultipleDocumentMenus : public FrameMenus
{
protected:
    MultipleDocumentMenus()
    {
        AfxGetApp()->AddDocTemplate(pTemplate);
        auto* pFrame = new ForwardingFrame<WTavikMDIFrameWnd>;
        pFrame->LoadFrame(IDR_OTHER_MENU);
        AfxGetApp()->m_pMainWnd = pFrame;
        Show(pFrame);
    }

    CMDIChildWnd& OpenPage(const char* lpszTitle)
    {
        pTemplate->OpenDocumentFile(lpszTitle);
        Settle();
        return *static_cast<CMDIFrameWnd&>(Frame()).MDIGetActive();
    }

    // This initialiser runs before the constructor body above, which already hands the template to
    // the application.
    CDocTemplate* const pTemplate = new WTavikMultiDocTemplate(
        IDR_MAIN_MENU, RUNTIME_CLASS(Page), RUNTIME_CLASS(WTavikMDIChildWnd), RUNTIME_CLASS(PageView));
};
} // namespace

TEST_F(FrameMenus, ASingleDocumentFrameOpensWithTheUsersMenu)
{
    auto* pTemplate = new WTavikSingleDocTemplate(IDR_MAIN_MENU, RUNTIME_CLASS(Page), RUNTIME_CLASS(SingleFrame),
                                                  RUNTIME_CLASS(PageView));
    AfxGetApp()->AddDocTemplate(pTemplate);
    ASSERT_TRUE(pTemplate->OpenDocumentFile(nullptr));
    Show(Frame());

    EXPECT_TRUE(manager.IsSDITemplate() && !manager.IsMDITemplate());
    EXPECT_EQ(ShownMenu(), kUserMenus);
    ExpectTidyRunsFromTheMenu();
}

TEST_F(MultipleDocumentMenus, WithoutADocumentTheFrameShowsPartOrAllOfTheMainMenu)
{
    ASSERT_TRUE(LoadTavikMenus(kWholeMenuWithoutDocument));
    EXPECT_EQ(ShownMenu(), kUserMenus);

    ASSERT_TRUE(LoadTavikMenus());
    // Without the flag, a frame that has no document keeps File and Help from the user's menu and
    // leaves out Mine and Window.
    EXPECT_EQ(ShownMenu(), "File( B ) Help( D )");
    EXPECT_TRUE(manager.AddTavikMenuItem("File", "Scripts", "Other"));
    EXPECT_EQ(ShownMenu(), "File( B @Other ) Help( D )");

    OpenPage("One");
    // The item added to the shortened menu is also in the full one. Just the start is compared
    // because the list of open pages follows W.
    EXPECT_THAT(ShownMenu(), testing::StartsWith("File( B @Other ) Mine( @Tidy ) Window( W"));
    ExpectTidyRunsFromTheMenu();

    // The new file has neither File nor Help, so once the last page closes the frame shows a
    // different menu. 57616 is 0xE110, the first recent-file ID.
    folder.Write(kFile, Header(kMenuFile).Append(MenuFileBody("Mine( A )")));
    ASSERT_TRUE(LoadTavikMenus());
    static_cast<CMDIFrameWnd&>(Frame()).MDIGetActive()->SendMessage(WM_CLOSE);
    Settle();
    EXPECT_EQ(ShownMenu(), "&File( &Open=200 - Recent File=57616 )");
}

TEST_F(MultipleDocumentMenus, AMaximisedDocumentKeepsItsControlsAndStaysOutOfTheFile)
{
    OpenPage("One");
    CMDIChildWnd& child = OpenPage("Two");
    child.ShowWindow(SW_MAXIMIZE);
    Settle();
    // A maximised child puts its system menu at position 0 of the bar, ahead of File. Reloading
    // must neither destroy this handle nor drop it from the bar.
    const HMENU hSystemMenu = GetSubMenu(manager.GetMainMenu(), 0);

    ASSERT_TRUE(LoadTavikMenus(kWholeMenuWithoutDocument));
    Settle();
    EXPECT_TRUE(IsMenu(hSystemMenu));
    EXPECT_EQ(GetSubMenu(::GetMenu(Frame().m_hWnd), 0), hSystemMenu);
    ExpectTidyRunsFromTheMenu();
    user.Click(MenuBarEntry(Frame(), "Window"));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("W", "-", "1 One", "2 Two"));
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);

    // Saving while the bar holds the system menu and the page list must give back the same bytes,
    // so neither may reach the file.
    const Bytes loaded = folder.Read(kFile);
    ASSERT_TRUE(SaveTavikMenus());
    EXPECT_EQ(folder.Read(kFile), loaded);

    while (CMDIChildWnd* pChild = static_cast<CMDIFrameWnd&>(Frame()).MDIGetActive())
        pChild->SendMessage(WM_CLOSE);
    Settle();
    EXPECT_THAT(EntriesOf(::GetMenu(Frame().m_hWnd)), ElementsAre("File", "Mine", "Window", "Help"));
    // With the system menu gone, Window is at position 2, and the separator and page entries have
    // gone from it too.
    EXPECT_EQ(Describe(GetSubMenu(::GetMenu(Frame().m_hWnd), 2)), "W");
}
