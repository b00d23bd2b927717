#pragma once

#include <tvkfwk/dialogs/PrintDialog.h>
#include <tvkui/Export.h>

class WCtrlContainerList;

/// Asks for a printer and prints the list of shortcuts, with the title and the page number on every page.
class TVKUI_API WSckPrintDlg : public CPrintDialog
{
public:
    /// The list is borrowed.
    WSckPrintDlg(const CString& strTitle, const WCtrlContainerList* pList, CWnd* pParent = nullptr);

    /// Returns the print dialog's result, whatever becomes of the job.
    INT_PTR DoModal() override;

    /// Lays the rows out on as many pages of `dc` as they need, inside a document that the caller has started.
    /// FALSE when the device refused something; the rows after that are not printed.
    BOOL PrintPages(CDC& dc);

protected:
    /// Goes back to the first row.
    virtual void ResetPage();

    /// What heads a page, with its DrawText format and its font. Clearing `*pbFooter` leaves the footer out.
    virtual void GetHeader(CString& strText, UINT nPage, BOOL* pbFooter, UINT* pnFormat, CFont** ppFont);

    /// FALSE when no row is left.
    virtual BOOL GetNextRow(CString& strText, UINT* pnFormat, CFont** ppFont);

    /// The two ends of a page on the device.
    virtual BOOL StartPage(CDC& dc);
    virtual BOOL EndPage(CDC& dc);

    /// Moves `*pPosition` to the first row, and tells the height to keep free for the footer.
    BOOL PrintHeader(UINT nPage, POINT* pPosition, int nWidth, int* pnFooterHeight);
    BOOL PrintFooter(UINT nPage, POINT* pPosition, int nWidth);

    float m_fMarginScale = 1.0f; ///< The margins, in inches.

private:
    struct Page;

    void OfferLandscape(CDC& dc);
    void PrintDocument(CDC& dc);
    void MakeFonts();
    bool BeginPage(Page& page);
    bool FinishPage(Page& page);
    bool PrintRows(Page& page);

    CString m_strTitle;
    const WCtrlContainerList* m_pList;
    CWnd* m_pOwner;
    CDC* m_pDC = nullptr; ///< During PrintPages.
    int m_nNextRow = 0;
    CFont m_titleFont;
    CFont m_rowFont;
};
