#pragma once

#include <tvkui/Export.h>

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkctl/spins/SpinBase.h>
#include <tvkfwk/controls/Button.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkfwk/dialogs/PropertyPage.h>

class WTavikCellBar;

/// The number of docked lines: a spin of whole numbers, in which a number typed beyond the range is brought to its
/// nearer end.
class TVKUI_API WCellBarLinesSpin : public WSpinBase
{
public:
    /// Makes a spin of the template's box, once.
    void Attach(CWnd& dialog, UINT nEditID);
    /// Shows `nValue`, brought into the range.
    void Initialize(int nMin, int nMax, int nValue);

protected:
    BOOL ValidateValue(double& dValue) override;
};

/// What the properties dialog and page of a cell bar share: three profile entries of the bar's section, the
/// controls that show them, and the bar operations that apply them.
class TVKUI_API WCellBarProperties
{
public:
    static constexpr int MIN_DOCKED_LINES = 1;
    static constexpr int MAX_DOCKED_LINES = 7;

    /// Reads the entries, or takes the bar's own settings when none are stored. TRUE.
    BOOL GetINIPaletteProperties();
    /// Shows the settings in the controls.
    void SetPalPropertiesDisplay();
    /// Writes the three entries. TRUE.
    BOOL SetINIPaletteProperties();

    WTavikCellBar* m_pCellBar = nullptr;
    DWORD m_dwGridStyle = 0;
    CButton m_btnLargeSwatches;
    CButton m_btnFixedCell;
    CButton m_btnNormalLook;
    BOOL m_bNormalLook = FALSE;
    BOOL m_bFixedCell = FALSE;
    BOOL m_bLargeSwatches = FALSE;
    BOOL m_bRBSpecial = TRUE;
    int m_nDockedRowsCols = 1;
    WCellBarLinesSpin m_Spin;

protected:
    explicit WCellBarProperties(CWnd& dialog, WTavikCellBar* pCellBar) : m_pCellBar(pCellBar), m_dialog(dialog) {}
    virtual ~WCellBarProperties() = default;

    /// The dialog's or the page's controls, from its data exchange.
    void BindControls(CDataExchange* pDX);
    /// Takes the controls' states, applies to the bar what changed, and writes the entries.
    void ApplyChanges();
    /// Shows the control that belongs to the special right button only while it is chosen.
    void ShowRightButtonNote();

private:
    CWnd& m_dialog;
};

/// The modal dialog in which the user sets how a cell bar looks and behaves.
class TVKUI_API WCellBarDlg : public WPlugInWindow<CDialog>, public WCellBarProperties
{
    DECLARE_DYNCREATE(WCellBarDlg)

public:
    WCellBarDlg();
    WCellBarDlg(CString strBarName, WTavikCellBar* pCellBar);

    CString m_strBarName;

    virtual void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AddPlugIns() override;

    void OnMaxDockedRowsKillFocus() { m_Spin.Validate(FALSE); }
    void OnCuiSetoutclr() { ShowRightButtonNote(); }
    void OnCuiDispmenu() { ShowRightButtonNote(); }
    DECLARE_MESSAGE_MAP()
};

/// The same settings as a page, for a sheet of the host's. Its template is the one for hosts with a workspace manager
/// when there is one.
class TVKUI_API WCellBarProp : public WPlugInWindow<CPropertyPage>, public WCellBarProperties
{
    DECLARE_DYNCREATE(WCellBarProp)

public:
    WCellBarProp();
    /// `pszName` is not used.
    WCellBarProp(char* pszName, WTavikCellBar* pCellBar);

    /// Shows the stored settings again, once the page has its window.
    void UpdatePage();

    virtual void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AddPlugIns() override;

    void OnMaxDockedRowsKillFocus() { m_Spin.Validate(FALSE); }
    void OnCuiSetoutclr() { ShowRightButtonNote(); }
    void OnCuiDispmenu() { ShowRightButtonNote(); }
    DECLARE_MESSAGE_MAP()
};
