// The least that a host needs: a note pad with two toolbars that the user can move, and finds again the next time.

#include "images/CommonImages.h"
#include "MinimalIds.h"

#include <shlobj.h>
#include <tvkfwk/framework.h>
#include <tvkui/core.h>
#include <tvkui/frames.h>
#include <tvkui/toolbar.h>

namespace
{
// Which kind of item, and which image, stands for each command.
ItemData g_items[] = {
    {TB_SPACER_ID, 0, &WTavikToolBarSpacer::ConstructItem},
    {ID_FILE_NEW, 0, &WTavikToolBarButton::ConstructItem, kImageNew},
    {ID_APP_EXIT, 0, &WTavikToolBarButton::ConstructItem, kImageClose},
    {ID_EDIT_UNDO, 0, &WTavikToolBarButton::ConstructItem, kImageUndo},
    {ID_EDIT_CUT, 0, &WTavikToolBarButton::ConstructItem, kImageCut},
    {ID_EDIT_COPY, 0, &WTavikToolBarButton::ConstructItem, kImageCopy},
    {ID_EDIT_PASTE, 0, &WTavikToolBarButton::ConstructItem, kImagePaste},
};

// Every ID in these two lists has its row in g_items, which says what kind of item to build for
// it. A new command needs an entry in both places.
constexpr UINT kFileBar[] = {ID_FILE_NEW, ID_APP_EXIT};
constexpr UINT kEditBar[] = {ID_EDIT_UNDO, TB_SPACER_ID, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};

// A frame around a single edit control. The edit commands are passed to the control as window
// messages, so the control keeps the text, the selection and the undo state, and the frame holds
// no copy of them.
class MainFrame : public WTavikSDIFrameWnd
{
    int OnCreate(LPCREATESTRUCT pCreate)
    {
        if (WTavikSDIFrameWnd::OnCreate(pCreate) == -1)
            return -1;
        // The empty rectangle is enough: a child with the ID AFX_IDW_PANE_FIRST is sized by the
        // frame's layout to fill the room that the bars leave.
        m_note.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_NOHIDESEL,
                        CRect(), this, AFX_IDW_PANE_FIRST);
        m_note.SetFont(CFont::FromHandle(GetTvkUiData()->GetDialogFont()));
        // Comes before the bars are loaded, so that the frame already accepts docking on all sides
        // when they arrive.
        EnableDocking(CBRS_ALIGN_ANY);
        WTavikToolBar::LoadTavikToolBars(this);
        return 0;
    }

    void OnClose()
    {
        // Must come before the base class handles the close, since that destroys the frame and the
        // bars with it.
        WTavikToolBar::SaveTavikToolBars(this);
        WTavikSDIFrameWnd::OnClose();
    }

    // The library's shared colours are renewed first, since the bars repaint with them.
    void OnSysColorChange()
    {
        TVKUI_OnSysColorChange();
        WTavikSDIFrameWnd::OnSysColorChange();
    }

    // The frame has nothing to type into, so it hands the focus on; the user can type as soon as
    // the window is activated.
    void OnSetFocus(CWnd*) { m_note.SetFocus(); }
    void OnNew() { m_note.SetWindowText(""); }
    void OnUndo() { m_note.SendMessage(WM_UNDO); }
    void OnCut() { m_note.SendMessage(WM_CUT); }
    void OnCopy() { m_note.SendMessage(WM_COPY); }
    void OnPaste() { m_note.SendMessage(WM_PASTE); }
    void OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_note.SendMessage(EM_CANUNDO) != 0); }

    // Shared by Cut and Copy, which both need selected text to act on.
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI)
    {
        const LRESULT selection = m_note.SendMessage(EM_GETSEL);
        pCmdUI->Enable(LOWORD(selection) != HIWORD(selection));
    }

    DECLARE_MESSAGE_MAP()

    CWnd m_note;
};

// The handlers above are not virtual overrides; they are reached through this map, so a new one
// has no effect until it has an entry here.
BEGIN_MESSAGE_MAP(MainFrame, WTavikSDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SETFOCUS()
    ON_WM_SYSCOLORCHANGE()
    ON_COMMAND(ID_FILE_NEW, &MainFrame::OnNew)
    ON_COMMAND(ID_EDIT_UNDO, &MainFrame::OnUndo)
    ON_COMMAND(ID_EDIT_CUT, &MainFrame::OnCut)
    ON_COMMAND(ID_EDIT_COPY, &MainFrame::OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, &MainFrame::OnPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &MainFrame::OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &MainFrame::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &MainFrame::OnUpdateNeedsSelection)
END_MESSAGE_MAP()

class MinimalApp : public CWinApp
{
    // The order counts: the library, then the customize manager, then the items and default bars,
    // and the frame last, because its OnCreate already loads the toolbars.
    BOOL InitInstance() override
    {
        char szFolder[MAX_PATH] = {};
        SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, szFolder);
        TVKUIInit({.lpszConfigFolder = szFolder, .lpszConfigPrefix = "mini", .lpszAppID = "TVKUI90 Minimal"});
        m_customizeMgr.Initialize(IDR_MAINFRAME);

        WTavikToolBar::InitTavikToolBars(g_items, std::size(g_items), nullptr, 0, 0, 0);
        const POINT firstRow{-2, -2};
        WTavikToolBar::AddDefaultTavikToolBar("File", 1, kFileBar, std::size(kFileBar), BARSTATE_VISIBLE, &firstRow);
        WTavikToolBar::AddDefaultTavikToolBar("Edit", 2, kEditBar, std::size(kEditBar), BARSTATE_VISIBLE, &firstRow);

        // A frame deletes itself with its window.
        auto* pFrame = new MainFrame;
        // MainFrame::OnCreate runs inside this call, so the note and the toolbars exist once it
        // succeeds.
        if (!pFrame->LoadFrame(IDR_MAINFRAME))
            return FALSE;
        // The framework ends the message loop when the window set here is closed.
        m_pMainWnd = pFrame;
        pFrame->ShowWindow(m_nCmdShow);
        return TRUE;
    }

    int ExitInstance() override
    {
        WTavikToolBar::DestroyTavikToolBars();
        return CWinApp::ExitInstance();
    }

    WCustomizeMgr m_customizeMgr;
};
} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    // The application is a local object, so its customize manager is destroyed only after
    // AfxWinMain, and with it ExitInstance, has finished.
    MinimalApp app;
    return AfxWinMain(app, lpCmdLine, nCmdShow);
}
