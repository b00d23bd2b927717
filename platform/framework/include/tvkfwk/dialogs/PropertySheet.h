#pragma once

#include <tvkfwk/dialogs/PropertyPage.h>

#include <vector>

/// The IDs of a sheet's tab control and Apply button.
inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr int ID_APPLY_NOW = 0x3021;

/// The system's property sheet, modal or modeless. It borrows its pages.
class TVKFWK_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet() : CPropertySheet("") {}
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    /// Its flags and start page may be changed before the sheet is shown.
    PROPSHEETHEADER m_psh{};

    /// IDOK or IDCANCEL; -1 when the sheet cannot be created or the thread is told to quit.
    virtual INT_PTR DoModal();
    static constexpr DWORD styleDefault = ~DWORD{0};
    /// Modeless, without the OK, Cancel and Apply buttons; `WS_CHILD` makes it a child window. Needs a page.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = styleDefault, DWORD dwExStyle = 0);
    /// Ends the sheet without asking its pages.
    void EndDialog(int nEndID);
    /// Acts as if the user chose one of the `PSBTN_` buttons.
    void PressButton(int nButton) { SendMessage(PSM_PRESSBUTTON, nButton); }

    /// Pages may come and go while the sheet shows. Removing a page destroys its window.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for an index out of range.
    CPropertyPage* GetPage(int nPage) const;
    /// -1 for a page that is not in the sheet.
    int GetPageIndex(const CPropertyPage* pPage) const;

    /// Without a window these concern the start page.
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

    CWnd* GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }
    void SetTitle(LPCSTR lpszText);

    /// Lets the system make the tabs and the start page.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Commands that the sheet leaves go to its owner, then to the application.
    BOOL OnCmdMsg(MappedMessage& message) override;
    BOOL ContinueModal() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    /// Destroys a modeless sheet; cancels a modal one.
    void OnClose();
    void OnSysCommand(UINT nID, LPARAM lParam);

    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bModeless = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    using CWnd::Create;

    BOOL CreateSheetWindow(HWND hWndParent);
    void AdjustTemplate(DLGTEMPLATE* pTemplate) const;
    void RemoveButtons();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);

    std::vector<CPropertyPage*> m_pages;
    DWORD m_dwStyle = styleDefault;
    DWORD m_dwExStyle = 0;
    int m_nOutcome = IDCANCEL; ///< what the pages were last told: to apply or to cancel
};
