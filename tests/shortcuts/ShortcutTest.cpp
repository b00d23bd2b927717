/*
 * Sets up the library for each shortcut test, in a folder of the test's own, and gives the tests
 * short ways to reach it. StartLibrary makes a manager without shortcut keys, Register loads the
 * tables, and ShowWindow adds a window whose messages pass through the translation. The remaining
 * helpers read keys and paths back as strings, build the bytes of a shortcut file, or work a file
 * dialog.
 */
#include "ShortcutTest.h"

#include <tvkctl/files/Profile.h>
#include <tvkfwk/application/WinApp.h>

Seq::Seq(std::initializer_list<UINT> keys)
{
    // InsertFirst puts each stroke in front, so the list is walked from its end: for Ctrl+K,C,
    // first C goes in and then Ctrl+K before it.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        m_sequence.InsertFirst(WKeyStroke(*key));
}

BOOL KeyWindow::PreTranslateMessage(MSG* pMsg)
{
    return TVKUIGetCustomizeMgr()->TranslateShortcutKeys(pMsg);
}

LRESULT KeyWindow::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_COMMAND)
        commands.push_back(wParam);
    if (nMessage == WM_CHAR)
        typed += static_cast<char>(wParam);

    // A lone Alt would start the menu loop.
    return nMessage == WM_SYSCOMMAND ? 0 : CWnd::WindowProc(nMessage, wParam, lParam);
}

ShortcutTest::ShortcutTest()
{
    INISetCommonIniFile(folder.Path("common.ini").c_str());
    StartLibrary();
}

ShortcutTest::~ShortcutTest()
{
    // The window is a member and is destroyed after this body, so the application must not go on
    // pointing to it.
    AfxGetApp()->m_pMainWnd = AfxGetApp()->m_pActiveWnd = nullptr;
}

void ShortcutTest::StartLibrary(WWorkspaceManager* pWorkspace)
{
    // The old manager has to be gone before the library is set up again and a new one is made.
    host.reset();
    TVKUIInit({.lpszProfileFile = folder.Path("keys.ini").c_str(),
               .lpszConfigFolder = folder.Path().c_str(),
               .lpszConfigPrefix = "keys",
               .lpszAppID = "Keys",
               .lpszSecondID = "1.0",
               .pWSManager = pWorkspace});
    host = std::make_unique<WCustomizeMgr>();
    host->Initialize(IDR_MASTER);
    host->RegisterDynamicCmds(DYNAMIC_FIRST, DYNAMIC_LAST);
}

bool ShortcutTest::Register(UINT nDefaultTable, const std::vector<TSCKTableData>& tables)
{
    return host->RegisterShortcutKeys(0, nDefaultTable, tables.data(), static_cast<int>(tables.size()));
}

void ShortcutTest::Restart()
{
    // Saving comes first, since StartLibrary destroys the manager that holds the keys. The new one
    // has none until Register.
    EXPECT_TRUE(host->SaveShortcutKeys());
    StartLibrary();
    EXPECT_TRUE(Register());
}

void ShortcutTest::ShowWindow()
{
    window.CreateEx(0, AfxRegisterWndClass(0), "Keys", WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 700), nullptr, 0);
    AfxGetApp()->m_pMainWnd = &window;
    Show(window);
}

WSCKManager& ShortcutTest::Keys() const
{
    WSCKManager* pManager = host->GetSckManager();
    // Throws, so that a test without a manager ends here with a message and not at a null
    // reference.
    if (!pManager)
        throw std::runtime_error("there is no shortcut-key manager");
    return *pManager;
}

std::string ShortcutTest::KeysOf(UINT nCommand) const
{
    CString strKeys;
    host->GetShortCutKeyStrings(nCommand, strKeys);
    return strKeys.GetString();
}

std::string ShortcutTest::ActiveFile() const
{
    CString strPath;
    Keys().GetActiveFilePath(strPath);
    return strPath.GetString();
}

Bytes ShortcutTest::Header(WORD nVersion)
{
    return Bytes().Text("Keys").Text("1.0").Text("Short Cut Key Configuration File").U32(0x168F587A).U16(nVersion);
}

Bytes ShortcutTest::FileWith(UINT nKey, UINT nCommand, WORD nVersion)
{
    return Header(nVersion).U32(1).U32(TABLE_MAIN).U32(1).U32(nKey).U32(1).U32(nCommand);
}

// The dialog counts as ready when a visible edit control has the focus. Without a focus the class
// name stays empty and the wait goes on. A failed ASSERT leaves this method but not the test that
// called it.
void ShortcutTest::ChooseFile(const std::string& path, bool bAskedToOverwrite)
{
    const auto isNameFieldFocused = [] {
        char szClass[16] = {};
        ::GetClassName(::GetFocus(), szClass, sizeof szClass);
        return ::lstrcmpi(szClass, "Edit") == 0 && ::IsWindowVisible(::GetFocus());
    };
    ASSERT_TRUE(WaitUntil(isNameFieldFocused));
    const HWND hDialog = ::GetActiveWindow();
    ::SetWindowText(::GetFocus(), path.c_str());
    user.Key(VK_RETURN);
    if (bAskedToOverwrite)
    {
        // The question whether to overwrite is recognised as an active window owned by the file
        // dialog.
        ASSERT_TRUE(WaitUntil([&] { return ::GetWindow(::GetActiveWindow(), GW_OWNER) == hDialog; }));
        user.Click(CentreOf(ControlOf(::GetActiveWindow(), IDYES)));
    }
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hDialog); }));
    Settle();
}
