// The button that starts the programs listed in the common profile file.

#include <tvkui/items/MacroButtons.h>

#include <tvkctl/files/Paths.h>
#include <tvkctl/files/Profile.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/module/Module.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
constexpr char kSection[] = "Applications";
constexpr DWORD kSectionBuffer = 4000;
/// What GetPrivateProfileSection answers when the section did not fit.
constexpr DWORD kSectionCut = kSectionBuffer - 2;
/// A line longer than this is left out: a cut path could name another program.
constexpr size_t kLongestLine = 288;
constexpr char kComment = ';';

/// A path that may have been given in quotes, without them. Empty when it holds a quote anywhere else.
CString Unquoted(CString strPath)
{
    strPath.Trim();
    if (strPath.GetLength() >= 2 && strPath[0] == '"' && strPath[strPath.GetLength() - 1] == '"')
        strPath = strPath.Mid(1, strPath.GetLength() - 2);
    return strPath.Find('"') >= 0 ? CString() : strPath;
}
} // namespace

// The menu

void WAppLauncherButton::LaunchPopupMenu::MeasureItem(MEASUREITEMSTRUCT* pMeasure) const
{
    pMeasure->itemHeight = static_cast<UINT>(::MulDiv(::GetSystemMetrics(SM_CYSMICON), 5, 4));
    pMeasure->itemWidth = static_cast<UINT>(m_nWidest);
}

void WAppLauncherButton::LaunchPopupMenu::DrawItem(DRAWITEMSTRUCT* pDraw) const
{
    if (pDraw->itemID == static_cast<UINT>(-1) || !pDraw->itemData)
        return;
    const auto& entry = *reinterpret_cast<const LauncherItem*>(pDraw->itemData);
    CDC& dc = *CDC::FromHandle(pDraw->hDC);
    const int nSaved = dc.SaveDC();
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());

    const bool bSelected = pDraw->itemState & ODS_SELECTED;
    const COLORREF background = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU);
    dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    dc.SetBkMode(TRANSPARENT);
    const CRect rect(pDraw->rcItem);
    dc.FillSolidRect(&rect, background);

    const int cxIcon = ::GetSystemMetrics(SM_CXSMICON);
    const int cyIcon = ::GetSystemMetrics(SM_CYSMICON);
    if (entry.hIcon)
        ::DrawIconEx(dc.m_hDC, rect.left + cyIcon / 2, rect.top + (rect.Height() - cyIcon) / 2, entry.hIcon, cxIcon,
                     cyIcon, 0, nullptr, DI_NORMAL);
    CRect text = rect;
    text.left += 2 * cxIcon;
    dc.DrawText(entry.strMenuText, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.RestoreDC(nSaved);
}

// Reading the list and starting a program

WAppLauncherButton::Launcher::~Launcher()
{
    for (LauncherItem& item : m_Items)
    {
        if (item.hIcon)
            ::DestroyIcon(std::exchange(item.hIcon, nullptr));
    }
}

BOOL WAppLauncherButton::Launcher::ReadPrograms(CDC& dc, LaunchPopupMenu& menu)
{
    const CString strProfile = INIGetCommonIniFile();
    CString strFolder = UTLGetFolderOfPath(strProfile);
    UTLAddSlashToEndOfString(strFolder);

    std::array<char, kSectionBuffer> buffer{};
    if (::GetPrivateProfileSection(kSection, buffer.data(), kSectionBuffer, strProfile) == kSectionCut)
        return FALSE;

    int nWidest = 0;
    for (const char* pszLine = buffer.data(); *pszLine && m_nCount < MAX_PROGRAMS; pszLine += std::strlen(pszLine) + 1)
        AddProgram(pszLine, strFolder, dc, menu, nWidest);
    menu.SetWidestEntry(nWidest);
    return TRUE;
}

BOOL WAppLauncherButton::Launcher::AddProgram(const char* pszLine, const CString& strFolder, CDC& dc,
                                              LaunchPopupMenu& menu, int& nWidest)
{
    const char* pszEquals = std::strchr(pszLine, '=');
    if (*pszLine == kComment || !pszEquals || std::strlen(pszLine) >= kLongestLine)
        return FALSE;
    const CString strPath = Unquoted(pszEquals + 1);
    if (strPath.IsEmpty())
        return FALSE;

    LauncherItem& item = m_Items[static_cast<size_t>(m_nCount)];
    item.strMenuText = CString(pszLine, static_cast<int>(pszEquals - pszLine));
    item.strCommand = IOUCreateAbsPathFromRelPath(strFolder, strPath);
    item.hIcon = nullptr;
    if (::ExtractIconEx(item.strCommand, 0, nullptr, &item.hIcon, 1) == 0 || !item.hIcon)
    {
        // No icon of its own: still a program?
        item.hIcon = nullptr;
        const HICON hTest = ::ExtractIcon(AfxGetInstanceHandle(), item.strCommand, 0);
        if (reinterpret_cast<UINT_PTR>(hTest) <= 1)
            return FALSE;
        ::DestroyIcon(hTest);
    }

    ++m_nCount;
    menu.AppendMenu(MF_OWNERDRAW, static_cast<UINT_PTR>(m_nCount), reinterpret_cast<const char*>(&item));
    const int nWidth = dc.GetTextExtent(item.strMenuText).cx + 2 * ::GetSystemMetrics(SM_CXSMICON);
    nWidest = std::max(nWidest, nWidth);
    return TRUE;
}

void WAppLauncherButton::Launcher::InvokeLauncher(CPoint& screenPoint, CWnd* pOwner, const CRect& rcExclude)
{
    if (!pOwner)
        return;
    LaunchPopupMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    {
        CClientDC dc(pOwner);
        const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
        if (!ReadPrograms(dc, menu))
            return;
    }
    ProcessMenu(&menu, screenPoint, pOwner, rcExclude);
}

UINT WAppLauncherButton::Launcher::ProcessMenu(LaunchPopupMenu* pMenu, CPoint& screenPoint, CWnd* pOwner,
                                               const CRect& rcExclude)
{
    const ScopedValue open(m_pOpenMenu, pMenu);
    const UINT nChosen = static_cast<UINT>(
        pMenu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, pOwner, &rcExclude));
    if (nChosen >= 1 && nChosen <= static_cast<UINT>(m_nCount))
        Start(m_Items[nChosen - 1].strCommand);
    return nChosen;
}

BOOL WAppLauncherButton::Launcher::Start(const CString& strCommand)
{
    // Unquoted, a path with a blank in it would start the program named by its first part.
    const CString strQuoted = "\"" + strCommand + "\"";
    return ::WinExec(strQuoted, SW_SHOW) > 31;
}

// The button

WTavikToolBarItem* WAppLauncherButton::ConstructItem()
{
    return new WAppLauncherButton;
}

void WAppLauncherButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarMenuButton::CreateTavikToolBarItem(pBar, data);
}

BOOL WAppLauncherButton::OnDDBDropDown()
{
    if (!IsItemEnabled() || m_closed.ClosedJustNow() || !HasBarWindow())
    {
        DDBReset();
        return TRUE;
    }

    const CRect button = GetScreenRect();
    CheckItem(ITEM_CHECKED);
    CPoint point = IsHorizontal() ? CPoint(button.left, button.bottom) : CPoint(button.right, button.top);
    {
        Launcher launcher;
        const ScopedValue open(m_pOpen, &launcher);
        m_pParentBar->SetMenuItemCapture(this);
        launcher.InvokeLauncher(point, m_pParentBar, button);
        m_pParentBar->ReleaseMenuItemCapture();
    }
    m_closed.RecordClose();
    CheckItem(ITEM_UNCHECKED);
    DDBReset();
    return TRUE;
}

BOOL WAppLauncherButton::OnTBMeasureItem(int, MEASUREITEMSTRUCT* pMeasure)
{
    if (!m_pOpen || !m_pOpen->GetOpenMenu() || pMeasure->CtlType != ODT_MENU)
        return FALSE;
    m_pOpen->GetOpenMenu()->MeasureItem(pMeasure);
    return TRUE;
}

BOOL WAppLauncherButton::OnTBDrawItem(int, DRAWITEMSTRUCT* pDraw)
{
    if (!m_pOpen || !m_pOpen->GetOpenMenu() || pDraw->CtlType != ODT_MENU)
        return FALSE;
    m_pOpen->GetOpenMenu()->DrawItem(pDraw);
    return TRUE;
}
