#include "TabSides.h"

#include "CommandIds.h"
#include "images/ShowcaseImages.h"
#include "TabIds.h"

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkui/controls/TabCtrl.h>

#include <array>

namespace
{
constexpr std::array kStripIDs = {IDC_TABS_TOP, IDC_TABS_BOTTOM, IDC_TABS_LEFT, IDC_TABS_RIGHT};
struct TabKind
{
    const char* pszName;
    int nImage;
};
constexpr TabKind kTabs[] = {{"Shapes", kImageShapes}, {"Fill", kImageFill}, {"Line", kImageOutline},
                             {"Grid", kImageGrid},     {"Size", kImageSize}, {"Keys", kImageKeyboard}};
constexpr int kImageSize = 16;

class TabSidesDialog : public CDialog
{
public:
    TabSidesDialog() : CDialog(IDD_TAB_SIDES) {}
    ~TabSidesDialog() override { OverrideEnvironmentTest(WEnvironmentTest::FlatLook, std::nullopt); }

private:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (size_t i = 0; i < kStripIDs.size(); ++i)
        {
            WTavikTabCtrl& strip = m_strips[i];
            strip.SubclassDlgItem(kStripIDs[i], this);
            int nTab = 0;
            for (const TabKind& tab : kTabs)
            {
                // The image strip is a column of images.
                const CRect image(CPoint(0, tab.nImage * kImageSize), CSize(kImageSize, kImageSize));
                strip.InsertItem(nTab++, tab.pszName, IDB_BUTTONS_SMALL, &image);
            }
            strip.SetTCTabSelection(static_cast<int>(i), TABREASON_OWNER, TRUE);
        }
        SetDlgItemText(IDC_TABS_HEARD, "");
        CheckDlgButton(IDC_TABS_FLAT, IsFlatLookEnabled() ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != IDC_TABS_FLAT || HIWORD(wParam) != BN_CLICKED)
            return CDialog::OnCommand(wParam, lParam);

        OverrideEnvironmentTest(WEnvironmentTest::FlatLook, IsDlgButtonChecked(IDC_TABS_FLAT) == BST_CHECKED);
        for (WTavikTabCtrl& strip : m_strips)
            strip.Invalidate();
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pTab = reinterpret_cast<const NMTAVIKTAB*>(lParam);
        const WTavikTabCtrl* pStrip = StripOf(pTab->hdr.hwndFrom);
        if (!pStrip || (pTab->hdr.code != TCN_SELCHANGING && pTab->hdr.code != TCN_SELCHANGE))
            return CDialog::OnNotify(wParam, lParam, pResult);

        CString strName;
        pStrip->GetTabItemText(pTab->iItem, strName);
        const bool bKeep = IsDlgButtonChecked(IDC_TABS_KEEP) == BST_CHECKED;
        if (pTab->hdr.code == TCN_SELCHANGE)
            SetDlgItemText(IDC_TABS_HEARD, CString::Formatted("Chose %s.", strName.GetString()));
        else if (bKeep)
            SetDlgItemText(IDC_TABS_HEARD, CString::Formatted("Kept %s.", strName.GetString()));
        *pResult = pTab->hdr.code == TCN_SELCHANGING && bKeep;
        return TRUE;
    }

    const WTavikTabCtrl* StripOf(HWND hWnd) const
    {
        for (const WTavikTabCtrl& strip : m_strips)
        {
            if (strip.m_hWnd == hWnd)
                return &strip;
        }
        return nullptr;
    }

    std::array<WTavikTabCtrl, kStripIDs.size()> m_strips;
};
} // namespace

BEGIN_MESSAGE_MAP(TabSides, Feature)
    ON_COMMAND(ID_VIEW_TAB_SIDES, &TabSides::OnTabSides)
END_MESSAGE_MAP()

void TabSides::OnTabSides()
{
    TabSidesDialog dialog;
    dialog.DoModal();
}
