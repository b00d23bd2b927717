/*
 * Drives the menu page with real mouse and keyboard input and reduces menus and trees to one word
 * notation, so that a test can compare them as strings. The fixture starts the library first, then
 * creates the window and gives it the manager's main menu. Open runs the sheet and waits for the
 * page, and it must come before any click on the page. Restart replaces the manager, so a menu
 * handle or reference taken from the earlier one must not be used afterwards.
 */
#include "MenuPageTest.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/shortcuts/SCKTableData.h>

namespace
{

// "&Save\tCtrl+S" becomes "Save": the tab and what follows go first, then every ampersand.
std::string Plain(CString strText)
{
    if (const int nTab = strText.Find('\t'); nTab >= 0)
        strText = strText.Left(nTab);
    strText.Remove('&');
    return strText.GetString();
}

} // namespace

std::string Describe(HMENU hMenu)
{
    std::string words;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (!words.empty())
            words += ' ';
        // The pop-up test comes first because GetMenuItemID gives -1 for a pop-up; 0 is what it
        // gives for a separator.
        if (const HMENU hPopup = ::GetSubMenu(hMenu, i))
            words += Plain(GetMenuItemText(hMenu, i)) + "( " + Describe(hPopup) + " )";
        else if (::GetMenuItemID(hMenu, i) == 0)
            words += '-';
        else
            words += Plain(GetMenuItemText(hMenu, i));
    }
    return words;
}

std::string Describe(const CTreeCtrl& tree, HTREEITEM hParent)
{
    std::string words;
    // The cast to a reference throws std::bad_cast for any other kind of tree.
    const auto& menuTree = dynamic_cast<const WMenuTreeCtrl&>(tree);
    for (HTREEITEM hItem = tree.GetChildItem(hParent); hItem; hItem = tree.GetNextSiblingItem(hItem))
    {
        if (!words.empty())
            words += ' ';
        if (menuTree.IsSeparator(hItem))
            words += '-';
        else if (menuTree.IsEmptyMarker(hItem))
            words += '~';
        else if (menuTree.IsMenu(hItem))
            words += Plain(tree.GetItemText(hItem)) + "( " + Describe(tree, hItem) + " )";
        else
            words += Plain(tree.GetItemText(hItem));
    }
    return words;
}

BOOL HostWindow::PreTranslateMessage(MSG* pMsg)
{
    return TVKUIGetCustomizeMgr()->TranslateShortcutKeys(pMsg);
}

LRESULT HostWindow::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The low word holds the command ID; the high word tells a menu from an accelerator.
    if (nMessage == WM_COMMAND)
        commands.push_back(LOWORD(wParam));
    return CWnd::WindowProc(nMessage, wParam, lParam);
}

MenuPageTest::Library::Library(const TempFolder& folder) : folder(folder)
{
    Start();
}

void MenuPageTest::Library::Start()
{
    // The old manager goes first; otherwise the assignment below would construct the new one while
    // the old one still lived.
    pManager.reset();
    TVKUIInit({.lpszProfileFile = folder.Path("menus.ini").c_str(),
               .lpszConfigFolder = folder.Path().c_str(),
               .lpszConfigPrefix = "menus",
               .lpszAppID = "Menus",
               .lpszSecondID = "1.0",
               .nMasterMenu = IDR_MASTER});
    pManager = std::make_unique<WCustomizeMgr>();
    pManager->Initialize(IDR_MASTER);
    pManager->RegisterMenus(IDR_MAIN_MENU, IDR_CONTEXT_MENUS);
    pManager->LoadMainMenu(IDR_MAIN_MENU);
    LoadTavikMenusFromFile(0, TRUE);
    // An array cannot have length zero, so one blank element backs the count of 0 passed below.
    const TSCKTableData noFurtherTables[1] = {};
    pManager->RegisterShortcutKeys(0, IDR_KEYS, noFurtherTables, 0);
}

void MenuPageTest::Restart()
{
    ::SetMenu(window.m_hWnd, nullptr);
    // Saving must precede Start, which discards the manager and the changes it holds in memory.
    SaveTavikMenus();
    Host().SaveShortcutKeys();
    library.Start();
    ::SetMenu(window.m_hWnd, Host().GetMainMenu());
}

MenuPageTest::MenuPageTest()
{
    window.CreateEx(0, AfxRegisterWndClass(0), "Menus", WS_OVERLAPPEDWINDOW, CRect(60, 60, 760, 560), nullptr, 0);
    ::SetMenu(window.m_hWnd, Host().GetMainMenu());
    AfxGetApp()->m_pMainWnd = &window;
}

// Destroying a window also destroys the menu attached to it, so the menu is detached before the
// members go, the window ahead of the library.
MenuPageTest::~MenuPageTest()
{
    if (window.m_hWnd)
        ::SetMenu(window.m_hWnd, nullptr);
    AfxGetApp()->m_pMainWnd = AfxGetApp()->m_pActiveWnd = nullptr;
}

void MenuPageTest::TearDown()
{
    if (sheet.m_hWnd)
        user.Key(VK_ESCAPE);
    UiTest::TearDown();
}

void MenuPageTest::Open()
{
    Show(window);
    sheet.AddPage(&page);
    for (CPropertyPage* pPage : morePages)
        sheet.AddPage(pPage);
    Start([&] { sheet.DoModal(); });
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));

    Settle();
}

// Descends one level for each text and takes the first sibling that matches. An empty path gives
// TVI_ROOT.
HTREEITEM MenuPageTest::Find(const CTreeCtrl& tree, std::initializer_list<const char*> path) const
{
    HTREEITEM hItem = TVI_ROOT;
    for (const char* lpszText : path)
    {
        HTREEITEM hChild = tree.GetChildItem(hItem);
        while (hChild && Plain(tree.GetItemText(hChild)) != lpszText)
            hChild = tree.GetNextSiblingItem(hChild);
        if (!hChild)
            throw std::runtime_error(std::string("no entry ") + lpszText);
        hItem = hChild;
    }
    return hItem;
}

CRect MenuPageTest::LabelOf(const CTreeCtrl& tree, HTREEITEM hItem) const
{
    // Scrolling moves the labels, so the rectangle is read only after the tree has settled.
    const_cast<CTreeCtrl&>(tree).EnsureVisible(hItem);
    Settle();
    CRect rect;
    tree.GetItemRect(hItem, &rect, TRUE);
    return ClientOnScreen(tree, rect);
}

void MenuPageTest::Choose(const CTreeCtrl& tree, std::initializer_list<const char*> path)
{
    user.Click(CentreOf(LabelOf(tree, Find(tree, path))));
}

void MenuPageTest::Confirm()
{
    user.Click(CentreOf(ControlOf(sheet, "OK")));
    ASSERT_TRUE(WaitUntil([&] { return !sheet.m_hWnd; }));
}
