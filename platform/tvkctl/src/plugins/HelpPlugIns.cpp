#include <tvkctl/plugins/HelpPlugIns.h>

#include "menus/ChoiceMenu.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
constexpr WORD UnnamedControlId = 0xFFFF;
constexpr MenuChoice WhatsThisMenu[] = {{1, "&What's This?"}};

bool CameFromKeyboard(CPoint point)
{
    return point.x == -1 && point.y == -1;
}

/// The child of the dialog that is or contains `hWnd`, such as the combo box around an edit.
HWND ControlContaining(HWND hDialog, HWND hWnd)
{
    while (hWnd && GetAncestor(hWnd, GA_PARENT) != hDialog)
        hWnd = GetAncestor(hWnd, GA_PARENT);
    return hWnd;
}

/// The smallest visible control at the point, so that group boxes do not hide what they surround. Disabled ones count.
HWND ControlAt(HWND hDialog, CPoint point)
{
    HWND hBest = nullptr;
    int nBestArea = INT_MAX;
    for (HWND hChild = GetWindow(hDialog, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
    {
        CRect rect;
        GetWindowRect(hChild, &rect);
        const int nArea = rect.Width() * rect.Height();
        if (IsWindowVisible(hChild) && rect.PtInRect(point) && nArea < nBestArea)
        {
            hBest = hChild;
            nBestArea = nArea;
        }
    }
    return hBest;
}

HWND ControlAskedAbout(HWND hDialog, CPoint point)
{
    return CameFromKeyboard(point) ? ControlContaining(hDialog, GetFocus()) : ControlAt(hDialog, point);
}

DWORD HelpIdOf(HWND hDialog, HWND hControl)
{
    if (!hControl)
        return 0;
    return static_cast<DWORD>(SendMessage(hDialog, WM_TVK_QUERYHELPID, reinterpret_cast<WPARAM>(hControl), 0));
}

bool ShowHelp(HWND hDialog, const HELPINFO& info)
{
    if (SendMessage(hDialog, WM_TVK_HELPINFO, 0, reinterpret_cast<LPARAM>(&info)))
        return true;
    const DWORD dwHelpId = HelpIdOf(hDialog, ControlContaining(hDialog, static_cast<HWND>(info.hItemHandle)));
    if (!dwHelpId || !AfxGetApp())
        return false;
    AfxGetApp()->WinHelp(dwHelpId, HELP_CONTEXTPOPUP);
    return true;
}

CPoint CentreOf(HWND hWnd)
{
    CRect rect;
    GetWindowRect(hWnd, &rect);
    return rect.CenterPoint();
}
} // namespace

WPlugInHelp::WPlugInHelp(DWORD dwHelpId) : m_dwHelpId(dwHelpId) {}

std::span<const WPlugInTrap> WPlugInHelp::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap traps[] = {{WM_HELP, WPlugInStage::Before}, {WM_TVK_QUERYHELPID, WPlugInStage::After}};
    return traps;
}

BOOL WPlugInHelp::PLGINHandlePreTrapMessage(UINT, WPARAM, LPARAM lParam, LRESULT& lResult)
{
    const HELPINFO& info = *reinterpret_cast<const HELPINFO*>(lParam);
    if (info.iContextType != HELPINFO_WINDOW || !ShowHelp(GetClientHwnd(), info))
        return FALSE;
    lResult = TRUE;
    return TRUE;
}

BOOL WPlugInHelp::PLGINHandlePostTrapMessage(UINT, WPARAM wParam, LPARAM, LRESULT& lResult)
{
    const WORD nControlId = LOWORD(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)));
    if (!lResult && m_dwHelpId && nControlId && nControlId != UnnamedControlId)
        lResult = static_cast<DWORD>(MAKELONG(nControlId, m_dwHelpId));
    return lResult != 0;
}

BOOL WPlugInHelp::ShowWhatsThis(CWnd* pDialog, CPoint point)
{
    const HWND hDialog = pDialog->m_hWnd;
    const HWND hControl = ControlAskedAbout(hDialog, point);
    if (!HelpIdOf(hDialog, hControl))
        return FALSE;

    const CPoint menuPoint = CameFromKeyboard(point) ? CentreOf(hControl) : point;
    if (AskWithMenu(hDialog, menuPoint, WhatsThisMenu))
        ShowHelp(hDialog, {sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(hControl), hControl, 0, menuPoint});
    return TRUE;
}

WPlugInSheetHelp::WPlugInSheetHelp(DWORD dwHelpId) : WPlugInHelp(dwHelpId) {}

BOOL WPlugInSheetHelp::ShowSheetWhatsThis(CWnd* pSheet, CPoint point)
{
    const HWND hChild = ControlAskedAbout(pSheet->m_hWnd, point);
    const bool bIsPage = hChild && GetClassLongPtr(hChild, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    return ShowWhatsThis(bIsPage ? CWnd::FromHandle(hChild) : pSheet, point);
}
