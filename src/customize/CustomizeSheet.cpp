/*
 * Runs the property sheet that holds the customisation pages, with help and window tracking added
 * as plug-ins. Creation goes through the default handling first, then one idle pass refreshes the
 * command states. Context menu requests go to the help plug-in, and the tracking plug-in learns
 * through a message which name the sheet has and that its position is not to be restored.
 */
#include <tvkui/customize/CustomizeSheet.h>

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkctl/plugins/TrackPlugIns.h>
#include <tvkfwk/application/WinApp.h>

namespace
{
constexpr char TrackingName[] = "WCustomizeSheet";
} // namespace

IMPLEMENT_DYNAMIC(WCustomizeSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(WCustomizeSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_TVK_ENABLETRACKPLUGIN, &WCustomizeSheet::OnEnableTrackPlugin)
END_MESSAGE_MAP()

WCustomizeSheet::WCustomizeSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : WPlugInWindow(nIDCaption, pParentWnd, iSelectPage)
{
    // Takes away the Apply button. The flag has to be in m_psh before the sheet is created,
    // because Windows reads it then.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

WCustomizeSheet::WCustomizeSheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : WPlugInWindow(pszCaption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

WCustomizeSheet::~WCustomizeSheet() = default;

void WCustomizeSheet::AddPlugIns()
{
    AddPlugIn<WPlugInSheetHelp>(m_dwHelpValue);
    AddPlugIn<TrackPSheetPlugIn>();
}

void WCustomizeSheet::EnableFrame(BOOL bEnable)
{
    // A sheet without an owner window yields null here, and nothing is enabled or disabled.
    if (const HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER))
        ::EnableWindow(hOwner, bEnable);
}

int WCustomizeSheet::OnCreate(LPCREATESTRUCT)
{
    const int nResult = static_cast<int>(Default());
    // So that the bars and the controls show the state of their commands as the sheet opens.
    if (nResult != -1 && AfxGetApp())
        AfxGetApp()->OnIdle(0);
    return nResult;
}

void WCustomizeSheet::OnContextMenu(CWnd*, CPoint point)
{
    if (!WPlugInSheetHelp::ShowSheetWhatsThis(this, point))
        Default();
}

LRESULT WCustomizeSheet::OnEnableTrackPlugin(WPARAM, LPARAM lParam)
{
    // The sheet opens where the system puts it, each time.
    if (auto* pEnable = reinterpret_cast<BOOL*>(lParam))
        *pEnable = FALSE;
    // The caller receives a bare pointer, which stays valid because the array has static storage
    // duration.
    return reinterpret_cast<LRESULT>(TrackingName);
}
