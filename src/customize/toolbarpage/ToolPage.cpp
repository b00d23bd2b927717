// The toolbar page: its set-up, customise mode while it is active, and the application modes. What the tree and
// the palette tell each other is in ToolPageSelection.cpp.

#include <tvkui/customize/ToolPage.h>

#include "customize/CommandPages.h"
#include "customize/DialogControls.h"

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/ToolPageIds.h>
#include <tvkui/toolbar/ToolBarManager.h>
#include <tvkui/toolbar/ToolBarStyles.h>

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/dialogs/DataExchange.h>
#include <tvkfwk/frames/FrameWnd.h>

IMPLEMENT_DYNAMIC(WToolPage, CPropertyPage)

BEGIN_MESSAGE_MAP(WToolPage, CPropertyPage)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TOOL_COMMANDS, &WToolPage::OnSelchangedCommands)
    ON_CBN_SELCHANGE(IDC_TOOL_MODES, &WToolPage::OnModeComboChange)
    ON_BN_CLICKED(IDC_TOOL_TOOLBARS, &WToolPage::OnListToolbars)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TVK_HELPINFO, &WToolPage::OnCmHelpInfo)
END_MESSAGE_MAP()

namespace
{

constexpr UINT kFrameStyleBits = BARSTYLE_APPEARANCE_MASK;

UINT PageTemplate()
{
    return customize::PageTemplate(IDD_TOOL_PAGE, IDD_TOOL_PAGE_WORKSPACE);
}

} // namespace

WToolPage::WToolPage(const char* pszModeLabel)
    : WPlugInWindow(PageTemplate()), m_strModeLabel(pszModeLabel ? pszModeLabel : "")
{
    customize::ForgetLinkedCommand();
}

WToolPage::~WToolPage()
{
    StopCustomize(FALSE);
}

void WToolPage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(PageTemplate());
}

void WToolPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOOL_COMMANDS, m_CmdTree);
    DDX_Control(pDX, IDC_TOOL_NO_BUTTONS, m_NoButtonsText);
    DDX_Control(pDX, IDC_TOOL_HELP, m_HelpText);
    DDX_Control(pDX, IDC_TOOL_MODES, m_ModeCombo);
}

CFrameWnd* WToolPage::GetTopLevelFrame() const
{
    CFrameWnd* pFrame = GetParentFrame();
    while (pFrame && pFrame->GetParent())
    {
        CFrameWnd* pAbove = pFrame->GetParentFrame();
        if (!pAbove)
            break;
        pFrame = pAbove;
    }
    if (!pFrame)
        pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return pFrame;
}

WIDManager* WToolPage::GetIDManager()
{
    return GetTvkUiData() ? GetTvkUiData()->GetIDManager() : nullptr;
}

BOOL WToolPage::OnInitDialog()
{
    CWaitCursor wait;
    CPropertyPage::OnInitDialog();
    CFrameWnd* pFrame = GetTopLevelFrame();

    // Small images alone, in the look of the frame's bars.
    UINT nStyle = m_DlgToolBar.GetTBStyle();
    if (!(nStyle & kFrameStyleBits))
        nStyle |= WTavikToolBar::GetSystemStyle(nullptr) & kFrameStyleBits;
    m_DlgToolBar.SetTBStyle(nStyle | BARSTYLE_SMALL_BUTTONS | BARSTYLE_IMAGE_ONLY);
    m_DlgToolBar.Create(this, ControlRect(*this, IDC_TOOL_PALETTE));
    m_DlgToolBar.SetParentPage(this);
    m_DlgToolBar.SetOwner(pFrame);
    m_DlgToolBar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    m_CmdTree.SetParentPage(this);
    m_CategoryButton.Replace(*this, IDC_TOOL_CATEGORY, IDC_TOOL_CATEGORY_ROOM, m_CmdTree);

    WTavikToolBarManager* pBars = WTavikToolBar::GetToolBarManager(pFrame);
    if (!TVKUIGetCustomizeMgr() || !pBars || !pBars->ModesExist())
    {
        HideModeCombo();
    }
    else
    {
        FillModeCombo();
        if (!m_strModeLabel.IsEmpty())
            SetDlgItemText(IDC_TOOL_MODE_LABEL, m_strModeLabel);
    }

    Register(this);
    m_CmdTree.FillTree(0U);
    return TRUE;
}

BOOL WToolPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_CategoryButton.RouteCommand(wParam, lParam) || CPropertyPage::OnCommand(wParam, lParam);
}

void WToolPage::FillModeCombo()
{
    WTavikToolBarManager* pBars = WTavikToolBar::GetToolBarManager(GetTopLevelFrame());
    m_ModeCombo.ResetContent();
    if (!pBars)
        return;
    int nGroup = 0;
    for (int i = 0; i < pBars->GetModeCount(); ++i)
    {
        const UINT nMode = pBars->GetModeIDFromIndex(i);
        m_ModeCombo.AddString(CString::FromResource(nMode), nGroup);
        if (AddSeparatorToModeCombo(nMode))
            ++nGroup;
    }
    const UINT nCurrent = pBars->GetCurrentPropertyBarMode(GetTopLevelFrame());
    pBars->SetCustomizeMode(nCurrent);
    m_ModeCombo.SetCurSel(pBars->GetModeIndex(nCurrent));
}

void WToolPage::HideModeCombo()
{
    const CRect combo = ControlRect(*this, IDC_TOOL_MODES);
    HideAndDisable(GetDlgItem(IDC_TOOL_MODE_LABEL));
    HideAndDisable(&m_ModeCombo);
    CRect tree = ControlRect(*this, IDC_TOOL_COMMANDS);
    tree.bottom = combo.bottom;
    m_CmdTree.MoveWindow(&tree);
}

BOOL WToolPage::AddSeparatorToModeCombo(UINT)
{
    return FALSE;
}

void WToolPage::OnModeComboChange()
{
    WTavikToolBarManager* pBars = WTavikToolBar::GetToolBarManager(GetTopLevelFrame());
    const int nIndex = m_ModeCombo.GetCurSel();
    if (!pBars || nIndex < 0)
        return;
    pBars->SetCustomizeMode(pBars->GetModeIDFromIndex(nIndex));
    Idle();
}

void WToolPage::OnListToolbars()
{
    // The dialog belongs to the frame, which takes input while this page is active; the sheet waits for it as well.
    const HWND hSheet = ::GetParent(m_hWnd);
    const bool bDisabled = hSheet && ::IsWindowEnabled(hSheet);
    if (bDisabled)
        ::EnableWindow(hSheet, FALSE);
    WTavikToolBar::LaunchTavikToolBarListDlg(GetTopLevelFrame());
    if (bDisabled && ::IsWindow(hSheet))
    {
        ::EnableWindow(hSheet, TRUE);
        ::SetActiveWindow(hSheet);
    }
}

BOOL WToolPage::OnSetActive()
{
    const BOOL bActive = CPropertyPage::OnSetActive();
    m_CmdTree.RefillIfChangedElsewhere();
    m_CmdTree.SetLinkedSelection();
    StartCustomize();
    return bActive;
}

BOOL WToolPage::OnKillActive()
{
    const BOOL bLeave = CPropertyPage::OnKillActive();
    if (const HTREEITEM hCaret = m_CmdTree.GetSelectedItem())
        m_CmdTree.UpdateAllSelections(hCaret);
    StopCustomize(TRUE);
    return bLeave;
}

void WToolPage::Idle()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnIdle(0);
}

void WToolPage::StartCustomize()
{
    if (WTavikToolBar::InCustomizeMode())
        return;
    WTavikToolBar::SetCustomizeMode(TRUE);
    if (CFrameWnd* pFrame = GetTopLevelFrame())
        pFrame->EnableWindow(TRUE);
    Idle();
}

void WToolPage::StopCustomize(BOOL bRestore)
{
    if (!WTavikToolBar::InCustomizeMode())
        return;
    WTavikToolBar::SelectItem(nullptr, TRUE);
    WTavikToolBar::SetCustomizeMode(FALSE);
    if (!bRestore)
        return;
    if (CFrameWnd* pFrame = GetTopLevelFrame())
        pFrame->EnableWindow(FALSE);
    if (CWnd* pSheet = GetParent())
        pSheet->EnableWindow(TRUE);
    Idle();
}

DROPEFFECT WToolPage::DropHitTest(CPoint, WHilite*&)
{
    return DROPEFFECT_NONE;
}

void WToolPage::OnDestroy()
{
    Revoke();
    CPropertyPage::OnDestroy();
}

void WToolPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (pWnd && pWnd->m_hWnd == m_CmdTree.m_hWnd)
    {
        m_CmdTree.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_CmdTree.m_hWnd), MAKELPARAM(point.x, point.y));
        return;
    }
    Default();
}

BOOL WToolPage::IsWindowInItemsGroup(HWND hWnd) const
{
    const HWND hPalette = ::GetDlgItem(m_hWnd, IDC_TOOL_PALETTE);
    if (!hWnd || hWnd == m_hWnd || hWnd == hPalette || !::IsChild(m_hWnd, hWnd))
        return FALSE;
    CRect window;
    ::GetWindowRect(hWnd, &window);
    CRect palette;
    ::GetWindowRect(hPalette, &palette);
    return CRect().IntersectRect(&window, &palette);
}

LRESULT WToolPage::OnCmHelpInfo(WPARAM, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const HELPINFO*>(lParam);
    if (!pInfo || !IsWindowInItemsGroup(static_cast<HWND>(pInfo->hItemHandle)))
        return FALSE;
    const HWND hPalette = ::GetDlgItem(m_hWnd, IDC_TOOL_PALETTE);
    const auto dwHelpId = static_cast<DWORD>(SendMessage(WM_TVK_QUERYHELPID, reinterpret_cast<WPARAM>(hPalette)));
    if (dwHelpId == 0)
        return FALSE;
    AfxGetApp()->WinHelp(dwHelpId, HELP_CONTEXTPOPUP);
    return TRUE;
}

void WToolPage::SetHelpText(const CString& strText)
{
    if (m_HelpText.m_hWnd)
        m_HelpText.SetWindowText(strText);
}

void WToolPage::ShowNoButtons(BOOL bShow)
{
    if (!m_NoButtonsText.m_hWnd)
        return;
    m_NoButtonsText.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (m_DlgToolBar.m_hWnd)
        m_DlgToolBar.ShowWindow(bShow ? SW_HIDE : SW_SHOW);
    if (bShow)
        m_NoButtonsText.UpdateWindow();
}
