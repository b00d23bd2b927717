/*
 * Runs the showcase from start to end. InitInstance starts OLE, then the library with its
 * customize manager, then opens the main frame and a first page; each step relies on the one
 * before. ExitInstance releases the manager before it closes OLE.
 */
#include "ShowcaseApp.h"

#include "CommandIds.h"
#include "MainFrame.h"
#include "page/PageView.h"
#include "page/WelcomePage.h"
#include "shortcuts/ShortcutKeys.h"
#include "toolbars/Modes.h"

#include <filesystem>
#include <shlobj.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/frames.h>
#include <tvkui/toolbar/ToolBarCategory.h>

namespace
{
std::filesystem::path ConfigFolder()
{
    // Applies only to exactly two arguments, the first being --config. The path is made absolute
    // at once, so a later change of the current directory does not move it.
    if (__argc == 3 && std::string_view(__argv[1]) == "--config")
        return std::filesystem::absolute(__argv[2]);

    char szAppData[MAX_PATH] = {};
    SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, szAppData);
    return std::filesystem::path(szAppData) / "TVKUI90 Showcase";
}
} // namespace

BEGIN_MESSAGE_MAP(ShowcaseApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &ShowcaseApp::OnFileNew)
    ON_COMMAND(ID_APP_ABOUT, &ShowcaseApp::OnAppAbout)
END_MESSAGE_MAP()

BOOL ShowcaseApp::InitInstance()
{
    OleInitialize(nullptr);
    StartLibrary();
    if (!OpenMainFrame())
        return FALSE;
    OpenWelcomePage();
    return TRUE;
}

int ShowcaseApp::ExitInstance()
{
    // As a member, the manager would otherwise live until the application object is destroyed in
    // WinMain, after OLE has been shut down.
    m_pCustomizeMgr.reset();
    OleUninitialize();
    return CWinApp::ExitInstance();
}

void ShowcaseApp::StartLibrary()
{
    const std::filesystem::path folder = ConfigFolder();
    std::error_code reportedWhenSaving;
    // The overload with an error code does not throw, so a folder that cannot be made does not
    // stop the start.
    std::filesystem::create_directories(folder, reportedWhenSaving);

    // The strings behind these c_str pointers are temporaries, which last until the call returns.
    TVKUIInit({.lpszProfileFile = (folder / "showcase.ini").string().c_str(),
               .lpszConfigFolder = folder.string().c_str(),
               .lpszConfigPrefix = "show",
               .lpszAppID = "TVKUI90 Showcase",
               .lpszSecondID = "1.0",
               .nMasterMenu = IDR_MASTER_MENU});

    m_pCustomizeMgr = std::make_unique<ShowcaseCustomizeMgr>();
    m_pCustomizeMgr->Initialize(IDR_MASTER_MENU);
    m_pCustomizeMgr->RegisterMenus(IDR_PAGE, IDR_CONTEXT_MENUS);
    m_pCustomizeMgr->RegisterDynamicCmds(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST);
    m_pCustomizeMgr->AddDynamicCmdCategory(RUNTIME_CLASS(WTavikToolBarCategory));
    ShortcutKeys::Register(*m_pCustomizeMgr);
}

BOOL ShowcaseApp::OpenMainFrame()
{
    m_pPageTemplate = new WTavikMultiDocTemplate(IDR_PAGE, RUNTIME_CLASS(PageDocument),
                                                 RUNTIME_CLASS(WTavikMDIChildWnd), RUNTIME_CLASS(PageView));
    // The application takes ownership of the template here; m_pPageTemplate is just a way to reach
    // it, and OpenWelcomePage needs it set.
    AddDocTemplate(m_pPageTemplate);

    // A frame deletes itself with its window.
    auto* pFrame = new MainFrame;
    // MainFrame::OnCreate builds all the features during this call, which is why StartLibrary has
    // to run first.
    if (!pFrame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = pFrame;
    LoadTavikMenus();
    pFrame->ShowWindow(MainFrame::FirstShowCommand(m_nCmdShow));
    return TRUE;
}

void ShowcaseApp::OpenWelcomePage()
{
    // A null path asks for a new, untitled document. If none comes of it, the showcase goes on
    // without a page.
    if (auto* pPage = DYNAMIC_DOWNCAST(PageDocument, m_pPageTemplate->OpenDocumentFile(nullptr)))
    {
        pPage->Reset(WelcomeShapes());
        PageView::Active()->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
    }
}

void ShowcaseApp::OnAppAbout()
{
    CDialog(IDD_ABOUT).DoModal();
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    ShowcaseApp app;
    return AfxWinMain(app, lpCmdLine, nCmdShow);
}
