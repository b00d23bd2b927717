// The properties dialog and page of a cell bar.

#include <tvkui/cellbar/CellBarDlg.h>

#include <tvkui/cellbar/CellBar.h>
#include <tvkui/cellbar/ResourceIds.h>
#include <tvkui/core/Profile.h>
#include <tvkui/core/UiData.h>

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/dialogs/DataExchange.h>

#include <algorithm>

namespace
{

// Names of the values in the bar's profile section. Settings saved under a name are lost to the
// program if the name changes. The first value also shows whether anything was saved:
// GetINIPaletteProperties takes 0 as nothing stored.
constexpr char KEY_ROWS_COLS_DOCKED[] = "RowsColsDocked";
constexpr char KEY_LARGE_SWATCHES[] = "Large Swatches";
constexpr char KEY_GRID_PICKER_STYLE[] = "GridPickerStyle";

// Sets or clears dwBit and leaves the other bits alone: for style 5 and bit 4, false gives 1 and
// true gives 5.
DWORD WithBit(DWORD dwStyle, DWORD dwBit, bool bSet)
{
    return bSet ? dwStyle | dwBit : dwStyle & ~dwBit;
}

// The page's constructor and AddPlugIns both ask here, so that the help belongs to the template in
// use. The answer must not change between the two calls.
UINT PageTemplate()
{
    return GetTvkUiData() && GetTvkUiData()->GetWSManager() ? IDD_CELLBAR_PAGE_WORKSPACE : IDD_CELLBAR_PAGE;
}

} // namespace

void WCellBarLinesSpin::Attach(CWnd& dialog, UINT nEditID)
{
    // Data exchange can run many times in a dialog's life, and the edit control may be subclassed
    // only once.
    if (!m_hWnd)
        SubclassEdit(0, nEditID, &dialog);
}

void WCellBarLinesSpin::Initialize(int nMin, int nMax, int nValue)
{
    // std::clamp needs a lower bound that is not above the upper one, so the maximum is raised
    // first. A call with 5, 3 and 9 gives the range 5 to 5 and the value 5.
    nMax = std::max(nMin, nMax);
    WSpinBase::Initialize(nMin, nMax, 1, std::clamp(nValue, nMin, nMax));
}

// A value out of range is moved to the nearest limit instead of being refused, and the caller gets
// the corrected value back through dValue.
BOOL WCellBarLinesSpin::ValidateValue(double& dValue)
{
    dValue = std::clamp(dValue, GetMinValue(), GetMaxValue());
    return WSpinBase::ValidateValue(dValue);
}

// Fills the members from the profile, or from the bar itself when no line count is stored. A
// missing count and a stored 0 look the same, and either one makes the other two stored values
// count for nothing. The result is TRUE in both cases.
BOOL WCellBarProperties::GetINIPaletteProperties()
{
    const CString& strSection = m_pCellBar->GetSection();
    const int nStored = TVKUIGetProfileInt(strSection, KEY_ROWS_COLS_DOCKED, 0);
    DWORD dwStyle = 0;
    if (nStored == 0)
    {
        m_nDockedRowsCols = m_pCellBar->GetNbDockedRowsCols();
        m_bLargeSwatches = FALSE;
        dwStyle = m_pCellBar->GetGridStyle();
    }
    else
    {
        m_nDockedRowsCols = nStored;
        m_bLargeSwatches = TVKUIGetProfileInt(strSection, KEY_LARGE_SWATCHES, 0) != 0;
        dwStyle = static_cast<DWORD>(TVKUIGetProfileInt(strSection, KEY_GRID_PICKER_STYLE, 0));
    }
    // The whole style is kept, not just the three flags taken from it, so that
    // SetINIPaletteProperties can write the other bits back unchanged. The look flag is the
    // reverse of its style bit.
    m_dwGridStyle = dwStyle;
    m_bNormalLook = !(dwStyle & GPS_ALTERNATE_LOOK);
    m_bRBSpecial = (dwStyle & GPS_RIGHT_BUTTON) != 0;
    m_bFixedCell = (dwStyle & GPS_FIXED_CELL) != 0;
    return TRUE;
}

void WCellBarProperties::BindControls(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_CELLBAR_NORMAL_LOOK, m_btnNormalLook);
    DDX_Control(pDX, IDC_CELLBAR_FIXED_CELL, m_btnFixedCell);
    DDX_Control(pDX, IDC_CELLBAR_LARGE_SWATCHES, m_btnLargeSwatches);
    m_Spin.Attach(m_dialog, IDC_CELLBAR_DOCKED_LINES);
}

// Needs the controls bound by BindControls and the members filled by GetINIPaletteProperties.
void WCellBarProperties::SetPalPropertiesDisplay()
{
    m_btnNormalLook.SetCheck(m_bNormalLook ? BST_CHECKED : BST_UNCHECKED);
    m_btnFixedCell.SetCheck(m_bFixedCell ? BST_CHECKED : BST_UNCHECKED);
    m_btnLargeSwatches.SetCheck(m_bLargeSwatches ? BST_CHECKED : BST_UNCHECKED);
    m_Spin.Initialize(MIN_DOCKED_LINES, MAX_DOCKED_LINES, m_nDockedRowsCols);
    m_dialog.CheckRadioButton(IDC_CELLBAR_RIGHT_MENU, IDC_CELLBAR_RIGHT_OUTLINE,
                              m_bRBSpecial ? IDC_CELLBAR_RIGHT_OUTLINE : IDC_CELLBAR_RIGHT_MENU);
    // Comes after CheckRadioButton, because the note follows the state of the button and not
    // m_bRBSpecial.
    ShowRightButtonNote();
}

void WCellBarProperties::ShowRightButtonNote()
{
    // A template without the note is accepted.
    if (CWnd* pNote = m_dialog.GetDlgItem(IDC_CELLBAR_RIGHT_OUTLINE_NOTE))
        pNote->ShowWindow(m_dialog.IsDlgButtonChecked(IDC_CELLBAR_RIGHT_OUTLINE) ? SW_SHOW : SW_HIDE);
}

// Reads all controls first, then passes on to the bar only what differs from the members. Each
// std::exchange stores the new value and compares the old one in one step, so applying twice
// without a change calls no setter. The profile is written in either case.
void WCellBarProperties::ApplyChanges()
{
    const BOOL bNormalLook = m_btnNormalLook.GetCheck() == BST_CHECKED;
    const BOOL bFixedCell = m_btnFixedCell.GetCheck() == BST_CHECKED;
    const BOOL bLargeSwatches = m_btnLargeSwatches.GetCheck() == BST_CHECKED;
    // The user can confirm the dialog while still typing in the field, so the text is validated
    // before the value is read.
    m_Spin.Validate(FALSE);
    const int nDockedRowsCols = static_cast<int>(m_Spin.GetValue());
    const BOOL bRBSpecial = !m_dialog.IsDlgButtonChecked(IDC_CELLBAR_RIGHT_MENU);

    if (std::exchange(m_bNormalLook, bNormalLook) != bNormalLook)
        m_pCellBar->SetAlternateLook(!bNormalLook);
    if (std::exchange(m_bFixedCell, bFixedCell) != bFixedCell)
        m_pCellBar->ShowFixedCell(bFixedCell);
    if (std::exchange(m_bRBSpecial, bRBSpecial) != bRBSpecial)
        m_pCellBar->SetRBSpecialBehavior(bRBSpecial);
    if (std::exchange(m_bLargeSwatches, bLargeSwatches) != bLargeSwatches)
    {
        // FALSE holds back the bar's own notification, since the frame is laid out directly below.
        m_pCellBar->SetLargeSwatches(bLargeSwatches, FALSE);
        // A floating bar's own frame, else the main frame.
        if (CFrameWnd* pFrame = m_pCellBar->GetParentFrame())
            pFrame->RecalcLayout(TRUE);
    }
    if (std::exchange(m_nDockedRowsCols, nDockedRowsCols) != nDockedRowsCols)
        m_pCellBar->SetNbDockedRowsCols(nDockedRowsCols);
    SetINIPaletteProperties();
}

BOOL WCellBarProperties::SetINIPaletteProperties()
{
    const CString& strSection = m_pCellBar->GetSection();
    TVKUIWriteProfileInt(strSection, KEY_ROWS_COLS_DOCKED, m_nDockedRowsCols);
    TVKUIWriteProfileInt(strSection, KEY_LARGE_SWATCHES, m_bLargeSwatches ? 1 : 0);
    // Starts from the style that was read, so only the three bits shown in the dialog can change.
    // The look bit is set when the normal look is off.
    DWORD dwStyle = WithBit(m_dwGridStyle, GPS_ALTERNATE_LOOK, !m_bNormalLook);
    dwStyle = WithBit(dwStyle, GPS_FIXED_CELL, m_bFixedCell != FALSE);
    m_dwGridStyle = WithBit(dwStyle, GPS_RIGHT_BUTTON, m_bRBSpecial != FALSE);
    TVKUIWriteProfileInt(strSection, KEY_GRID_PICKER_STYLE, static_cast<int>(m_dwGridStyle));
    return TRUE;
}

IMPLEMENT_DYNCREATE(WCellBarDlg, CDialog)

BEGIN_MESSAGE_MAP(WCellBarDlg, CDialog)
    ON_EN_KILLFOCUS(IDC_CELLBAR_DOCKED_LINES, &WCellBarDlg::OnMaxDockedRowsKillFocus)
    ON_BN_CLICKED(IDC_CELLBAR_RIGHT_OUTLINE, &WCellBarDlg::OnCuiSetoutclr)
    ON_BN_CLICKED(IDC_CELLBAR_RIGHT_MENU, &WCellBarDlg::OnCuiDispmenu)
END_MESSAGE_MAP()

WCellBarDlg::WCellBarDlg() : WCellBarDlg({}, nullptr) {}

// The parent is the top-level frame, found through the holder, so a floating bar's small frame
// does not own the dialog. Without a bar the dialog has no parent given, and its handlers leave
// the settings alone.
WCellBarDlg::WCellBarDlg(CString strBarName, WTavikCellBar* pCellBar)
    : WPlugInWindow(IDD_CELLBAR_PROPERTIES, pCellBar ? pCellBar->GetHolder().GetTopLevelFrame() : nullptr),
      WCellBarProperties(*this, pCellBar), m_strBarName(strBarName)
{
}

void WCellBarDlg::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(IDD_CELLBAR_PROPERTIES);
}

void WCellBarDlg::DoDataExchange(CDataExchange* pDX)
{
    BindControls(pDX);
}

BOOL WCellBarDlg::OnInitDialog()
{
    // The base class runs DoDataExchange, which binds the controls, so it has to come before
    // anything that fills them.
    CDialog::OnInitDialog();
    if (m_pCellBar)
    {
        GetINIPaletteProperties();
        SetPalPropertiesDisplay();
    }
    // The name is added to the template's title: a title "Properties" and a bar "Main" give
    // "Properties of Main".
    if (!m_strBarName.IsEmpty())
        SetWindowText(GetWindowText() + " of " + m_strBarName);
    return TRUE;
}

void WCellBarDlg::OnOK()
{
    // The controls are read before the base class ends the dialog.
    if (m_pCellBar)
        ApplyChanges();
    CDialog::OnOK();
}

IMPLEMENT_DYNCREATE(WCellBarProp, CPropertyPage)

BEGIN_MESSAGE_MAP(WCellBarProp, CPropertyPage)
    ON_EN_KILLFOCUS(IDC_CELLBAR_DOCKED_LINES, &WCellBarProp::OnMaxDockedRowsKillFocus)
    ON_BN_CLICKED(IDC_CELLBAR_RIGHT_OUTLINE, &WCellBarProp::OnCuiSetoutclr)
    ON_BN_CLICKED(IDC_CELLBAR_RIGHT_MENU, &WCellBarProp::OnCuiDispmenu)
END_MESSAGE_MAP()

WCellBarProp::WCellBarProp() : WCellBarProp(nullptr, nullptr) {}

// The first argument is not used. The template is chosen when the page is constructed.
WCellBarProp::WCellBarProp(char*, WTavikCellBar* pCellBar)
    : WPlugInWindow(PageTemplate()), WCellBarProperties(*this, pCellBar)
{
}

void WCellBarProp::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(PageTemplate());
}

void WCellBarProp::DoDataExchange(CDataExchange* pDX)
{
    BindControls(pDX);
}

BOOL WCellBarProp::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    UpdatePage();
    return TRUE;
}

// Reads the settings again and shows them. A property sheet makes a page's window only when the
// page is first shown, so a call before that does nothing, and OnInitDialog catches up later.
void WCellBarProp::UpdatePage()
{
    if (!m_hWnd || !m_pCellBar)
        return;
    GetINIPaletteProperties();
    SetPalPropertiesDisplay();
}

void WCellBarProp::OnOK()
{
    // A page that was never opened has no controls to read, and so changes nothing.
    if (m_hWnd && m_pCellBar)
        ApplyChanges();
}
