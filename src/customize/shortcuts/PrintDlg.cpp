#include <tvkui/customize/SckPrintDlg.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/scopes/Handles.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/customize/SCKViewDialog.h>

namespace
{

constexpr DWORD DialogFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;

constexpr char FontFace[] = "Arial";
constexpr int TitleDecipoints = 140;
constexpr int RowDecipoints = 100;

constexpr UINT CharactersPerTab = 30;
constexpr UINT RowFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | CharactersPerTab << 8;
constexpr UINT CentredLine = DT_CENTER | DT_SINGLELINE;

int LineHeight(CDC& dc, const CString& strText, const CFont* pFont)
{
    const SelectedObject font(dc, pFont);
    return dc.GetTextExtent(strText).cy;
}

bool DrawLine(CDC& dc, CString strText, POINT position, int nWidth, UINT nFormat, const CFont* pFont)
{
    // An ampersand is a key or part of a name here. DT_NOPREFIX is not to be had: its bit is part of the tab width.
    if ((nFormat & DT_TABSTOP) || !(nFormat & DT_NOPREFIX))
        strText.Replace("&", "&&");

    CRect rect(position, CSize(nWidth, LineHeight(dc, strText, pFont)));
    const SelectedObject font(dc, pFont);
    return dc.DrawText(strText, &rect, nFormat) != 0;
}

CRect AreaInsideMargins(const CDC& dc, float fInches)
{
    CRect rect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    rect.DeflateRect(static_cast<int>(dc.GetDeviceCaps(LOGPIXELSX) * fInches),
                     static_cast<int>(dc.GetDeviceCaps(LOGPIXELSY) * fInches));
    return rect;
}

} // namespace

/// The page that is being printed.
struct WSckPrintDlg::Page
{
    CRect area; ///< Inside the margins.
    UINT nNumber = 0;
    bool bOpen = false; ///< Started on the device and not yet ended.
    CPoint position;
    int nFooterHeight = 0;
};

WSckPrintDlg::WSckPrintDlg(const CString& strTitle, const WCtrlContainerList* pList, CWnd* pParent)
    : CPrintDialog(FALSE, DialogFlags, pParent), m_strTitle(strTitle), m_pList(pList), m_pOwner(pParent)
{
}

INT_PTR WSckPrintDlg::DoModal()
{
    const INT_PTR nResult = CPrintDialog::DoModal();
    CDC dc;
    if (nResult == IDOK && dc.Attach(std::exchange(m_pd.hDC, nullptr)) && m_pd.hDevMode)
    {
        OfferLandscape(dc);
        PrintDocument(dc);
    }
    return nResult;
}

void WSckPrintDlg::OfferLandscape(CDC& dc)
{
    const LockedGlobal block(m_pd.hDevMode);
    auto* pMode = reinterpret_cast<DEVMODE*>(block.Bytes().data());
    if (!pMode || pMode->dmOrientation != DMORIENT_PORTRAIT)
        return;

    const MessageBoxRequest question{.text = CString::FromResource(IDS_SCK_PRINT_ASK_LANDSCAPE),
                                     .caption = CString::FromResource(IDS_SCK_PRINT_TITLE),
                                     .type = MB_YESNO | MB_ICONWARNING,
                                     .owner = m_pOwner ? m_pOwner->m_hWnd : nullptr};
    if (AfxMessageBox(question) != IDYES)
        return;
    pMode->dmOrientation = DMORIENT_LANDSCAPE;
    pMode->dmFields |= DM_ORIENTATION;
    ::ResetDC(dc, pMode);
}

void WSckPrintDlg::PrintDocument(CDC& dc)
{
    const DOCINFO document{.cbSize = sizeof document, .lpszDocName = m_strTitle};
    if (dc.StartDoc(&document) <= 0)
        return;
    PrintPages(dc);
    dc.EndDoc();
}

BOOL WSckPrintDlg::PrintPages(CDC& dc)
{
    const ScopedValue device(m_pDC, &dc);
    const SavedDC saved(dc);
    dc.SetMapMode(MM_TEXT);
    MakeFonts();
    ResetPage();

    Page page{.area = AreaInsideMargins(dc, m_fMarginScale)};
    const bool bRowsPrinted = BeginPage(page) && PrintRows(page);

    // The footer of a full page follows its last row; that of the last page stands at the bottom.
    page.position.y = page.area.bottom - page.nFooterHeight;
    return page.bOpen && FinishPage(page) && bRowsPrinted;
}

bool WSckPrintDlg::PrintRows(Page& page)
{
    CString strText;
    UINT nFormat = 0;
    CFont* pFont = nullptr;
    while (GetNextRow(strText, &nFormat, &pFont))
    {
        const int nHeight = LineHeight(*m_pDC, strText, pFont);
        const bool bFits = page.position.y + nHeight + page.nFooterHeight <= page.area.bottom;
        if (!bFits && !(FinishPage(page) && BeginPage(page)))
            return false;
        if (!DrawLine(*m_pDC, strText, page.position, page.area.Width(), nFormat, pFont))
            return false;
        page.position.y += nHeight;
    }
    return true;
}

bool WSckPrintDlg::BeginPage(Page& page)
{
    page.bOpen = StartPage(*m_pDC);
    if (!page.bOpen)
        return false;
    m_pDC->IntersectClipRect(&page.area);
    page.position = page.area.TopLeft();
    return PrintHeader(++page.nNumber, &page.position, page.area.Width(), &page.nFooterHeight);
}

bool WSckPrintDlg::FinishPage(Page& page)
{
    const bool bFooterPrinted = page.nFooterHeight == 0 || PrintFooter(page.nNumber, &page.position, page.area.Width());
    page.bOpen = false;
    return EndPage(*m_pDC) && bFooterPrinted;
}

BOOL WSckPrintDlg::StartPage(CDC& dc)
{
    return dc.StartPage() > 0;
}

BOOL WSckPrintDlg::EndPage(CDC& dc)
{
    return dc.EndPage() > 0;
}

BOOL WSckPrintDlg::PrintHeader(UINT nPage, POINT* pPosition, int nWidth, int* pnFooterHeight)
{
    CString strText;
    BOOL bFooter = TRUE;
    UINT nFormat = 0;
    CFont* pFont = nullptr;
    GetHeader(strText, nPage, &bFooter, &nFormat, &pFont);

    if (!strText.IsEmpty())
    {
        if (!DrawLine(*m_pDC, strText, *pPosition, nWidth, nFormat, pFont))
            return FALSE;
        const int nTitleAndBlankLine = 2 * LineHeight(*m_pDC, strText, pFont);
        pPosition->y += nTitleAndBlankLine;
    }
    *pnFooterHeight = bFooter ? LineHeight(*m_pDC, CString::FromResource(IDS_SCK_PRINT_FOOTER), &m_rowFont) : 0;
    return TRUE;
}

BOOL WSckPrintDlg::PrintFooter(UINT nPage, POINT* pPosition, int nWidth)
{
    // In the rows' font: the device's own may be any size, and of another look.
    return DrawLine(*m_pDC, CString::Formatted(IDS_SCK_PRINT_FOOTER, nPage), *pPosition, nWidth, CentredLine,
                    &m_rowFont);
}

void WSckPrintDlg::MakeFonts()
{
    m_rowFont.CreatePointFont(RowDecipoints, FontFace, m_pDC);
    m_titleFont.CreatePointFont(TitleDecipoints, FontFace, m_pDC);

    LOGFONT title{};
    m_titleFont.GetLogFont(&title);
    title.lfWeight = FW_BOLD;
    m_titleFont.CreateFontIndirect(&title);
}

void WSckPrintDlg::ResetPage()
{
    m_nNextRow = 0;
}

void WSckPrintDlg::GetHeader(CString& strText, UINT /*nPage*/, BOOL* /*pbFooter*/, UINT* pnFormat, CFont** ppFont)
{
    strText = m_strTitle;
    *pnFormat = CentredLine;
    *ppFont = &m_titleFont;
}

BOOL WSckPrintDlg::GetNextRow(CString& strText, UINT* pnFormat, CFont** ppFont)
{
    if (m_nNextRow >= m_pList->GetRowCount())
        return FALSE;

    strText.Empty();
    for (int nColumn = 0; nColumn < WSCKViewDialog::FullColumnCount; ++nColumn)
        strText += m_pList->GetCellText(nColumn, m_nNextRow) + "\t";
    *pnFormat = RowFormat;
    *ppFont = &m_rowFont;
    ++m_nNextRow;
    return TRUE;
}
