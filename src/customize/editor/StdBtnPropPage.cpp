// The button appearance page: its set-up, its modes and its result. The picture is handled in
// StdBtnPropPagePicture.cpp, the clipboard and files in StdBtnPropPageImport.cpp, painting in StdBtnPropPagePaint.cpp.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkui/customize/ButtonEditorIds.h>

#include <tvkctl/grid/GridPickerStyles.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/dialogs/DataExchange.h>

#include <algorithm>

namespace
{

// Sets up the button appearance page, switches it between text and image mode, and hands back the
// result. Initialise takes the caller's buffers and fills the working image before OnInitDialog
// binds the controls, sizes the two palettes and replaces the grid placeholder with the editor
// window. Edits stay in the working image until OnOK copies them out. The current colour is held
// both as a table index and as a colour value, which colour selection and system colour changes
// keep up to date.
constexpr DWORD kPaletteStyle = GPS_HIGHLIGHT | GPS_GET_FOCUS;
constexpr int kFixedColumns = 4;
constexpr int kFixedRows = 3;
constexpr int kFixedColors = kFixedColumns * kFixedRows;
constexpr int kSystemColors = USER_IMAGE_COLORS - kFixedColors;

/// A message string is a caption, a newline and the text; without the newline both are empty.
void LoadMessageStrings(UINT nID, CString& strText, CString& strCaption)
{
    const CString strBoth = CString::FromResource(nID);
    const int nNewline = strBoth.Find('\n');
    strCaption = nNewline < 0 ? CString() : strBoth.Left(nNewline);
    strText = nNewline < 0 ? CString() : strBoth.Mid(nNewline + 1);
}

} // namespace

BEGIN_MESSAGE_MAP(WStdBtnPropPage, CPropertyPage)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WStdBtnPropPage::WM_APPLY_TRANSACTION, &WStdBtnPropPage::OnApplyTransaction)
    ON_COMMAND(ID_BUTTON_EDITOR_UNDO, &WStdBtnPropPage::OnUndo)
    ON_COMMAND(ID_BUTTON_EDITOR_REDO, &WStdBtnPropPage::OnRedo)
    ON_COMMAND(ID_BUTTON_EDITOR_COPY, &WStdBtnPropPage::OnCopy)
    ON_COMMAND(ID_BUTTON_EDITOR_PASTE, &WStdBtnPropPage::OnPaste)
    ON_COMMAND(ID_BUTTON_EDITOR_CLEAR, &WStdBtnPropPage::OnClear)
    ON_BN_CLICKED(IDC_BUTTON_RESET, &WStdBtnPropPage::OnReset)
    ON_BN_CLICKED(IDC_BUTTON_TEXT_MODE, &WStdBtnPropPage::OnTextMode)
    ON_BN_CLICKED(IDC_BUTTON_IMAGE_MODE, &WStdBtnPropPage::OnImageMode)
    ON_EN_CHANGE(IDC_BUTTON_TEXT, &WStdBtnPropPage::OnTextChange)
END_MESSAGE_MAP()

WStdBtnPropPage::WStdBtnPropPage()
    : WPlugInWindow(IDD_BUTTON_APPEARANCE), m_pPalette0(std::make_unique<WColorPaletteWnd>(*this, 0)),
      m_pPalette1(std::make_unique<WColorPaletteWnd>(*this, 1)), m_pEditorWnd(std::make_unique<WBitmapEditorWnd>(*this))
{
    WGridPickerCtrl::RegisterWindowClass();
}

WStdBtnPropPage::~WStdBtnPropPage() = default;

void WStdBtnPropPage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(IDD_BUTTON_APPEARANCE);
}

// The header and both image pointers are kept, not copied, so the caller must keep them alive for
// as long as the page uses them; OnOK writes through pResult.
void WStdBtnPropPage::Initialise(BITMAPINFO* pBitmapInfo, BYTE* pResult, BYTE* pStandard, UINT nSize)
{
    m_pBitmapInfo = pBitmapInfo;
    // A negative height marks rows stored top first, which is how m_Image is laid out. The change
    // is made in the caller's own header.
    if (m_pBitmapInfo->bmiHeader.biHeight > 0)
        m_pBitmapInfo->bmiHeader.biHeight = -m_pBitmapInfo->bmiHeader.biHeight;
    m_pResult = pResult;
    m_pStandardImage = pStandard;
    // The cap keeps the copy below, and the one in OnOK, within USER_IMAGE_BYTES even when the
    // caller names a larger size.
    m_nImageSize = std::min<UINT>(nSize, USER_IMAGE_BYTES);
    m_pColorTable = std::make_unique<WColorTable>(m_pBitmapInfo, USER_IMAGE_COLORS);
    m_nViewX = m_nViewY = USER_IMAGE_SIDE;
    // The background goes in first, then the image, and the canvas is made from the image last;
    // another order would lose the picture or leave the canvas behind it.
    FillBackground();
    std::copy_n(pResult, m_nImageSize, m_Image.begin());
    ImageToCanvas();
}

void WStdBtnPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BUTTON_PALETTE, *m_pPalette0);
    DDX_Control(pDX, IDC_BUTTON_SYSTEM_PALETTE, *m_pPalette1);
    DDX_Text(pDX, IDC_BUTTON_TEXT, m_strText);
}

BOOL WStdBtnPropPage::OnInitDialog()
{
    // The base call comes first because its data exchange binds the palette objects to their
    // controls, whose client areas are measured below.
    CPropertyPage::OnInitDialog();
    GetClientRect(&m_rcClient);

    const CRect fixed = m_pPalette0->GetClientRect();
    m_pPalette0->SetNumberOfCells(kFixedColors);
    // The division rounds down, so the columns never add up to more than the control's width: 103
    // pixels over 4 columns gives 25 each, with 3 left over.
    m_pPalette0->SetCellWidth(fixed.Width() / kFixedColumns, FALSE);
    m_pPalette0->SetCellHeight(fixed.Height() / kFixedRows, FALSE);
    m_pPalette0->InitializeGridPicker(kPaletteStyle);
    const CRect system = m_pPalette1->GetClientRect();
    // The second palette is a single column that shows the table entries after the fixed ones, so
    // its cell 0 stands for entry kFixedColors.
    m_pPalette1->SetNumberOfCells(kSystemColors);
    m_pPalette1->SetCellWidth(system.Width(), FALSE);
    m_pPalette1->SetCellHeight(system.Height() / kSystemColors, FALSE);
    m_pPalette1->InitializeGridPicker(kPaletteStyle);
    m_pPalette1->ShowHighlight(FALSE);

    // A colour that is not in the table gives index 0, which selects the first fixed cell.
    if (m_pColorTable)
        m_nCurrentIndex = m_pColorTable->FindColorIndex(m_crCurrent);
    if (m_nCurrentIndex < kFixedColors)
        m_pPalette0->SetSelectedCell(m_nCurrentIndex);
    else
        m_pPalette1->SetSelectedCell(m_nCurrentIndex - kFixedColors);

    // This has to come before the scroll bars are looked up and set, since it replaces the grid's
    // window and moves both bars to fit it.
    PlaceGrid();
    m_pHScroll = GetDlgItem(IDC_BUTTON_HSCROLL);
    m_pVScroll = GetDlgItem(IDC_BUTTON_VSCROLL);
    for (CWnd* pBar : {m_pHScroll, m_pVScroll})
        ::SetScrollRange(pBar->m_hWnd, SB_CTL, 0, MAX_VIEW, FALSE);
    m_rcPreview = GetDlgItem(IDC_BUTTON_PREVIEW)->GetWindowRect();
    ScreenToClient(&m_rcPreview);
    UpdateScrollBars();

    CheckRadioButton(IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE,
                     m_bTextMode ? IDC_BUTTON_TEXT_MODE : IDC_BUTTON_IMAGE_MODE);
    if (m_bImageAndText)
    {
        // The mode flag still changes in this layout when the user types or picks a colour, so the
        // original choice is put aside here and restored in OnOK.
        m_bSavedTextMode = m_bTextMode;
        for (UINT nID : {IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE})
        {
            GetDlgItem(nID)->EnableWindow(FALSE);
            GetDlgItem(nID)->ShowWindow(SW_HIDE);
        }
        SetDlgItemText(IDC_BUTTON_IMAGE_LABEL, CString::FromResource(IDS_BUTTON_IMAGE_LABEL));
        SetDlgItemText(IDC_BUTTON_TEXT_LABEL, CString::FromResource(IDS_BUTTON_TEXT_LABEL));
        FocusOnOpening(IDC_BUTTON_TEXT);
        // FALSE tells the dialog manager that the focus has already been set; TRUE would move it
        // to the default control.
        return FALSE;
    }
    FocusOnOpening(m_bTextMode ? IDC_BUTTON_TEXT_MODE : IDC_BUTTON_IMAGE_MODE);
    return FALSE;
}

void WStdBtnPropPage::FocusOnOpening(UINT nID)
{
    CWnd* pControl = GetDlgItem(static_cast<int>(nID));
    pControl->SetFocus();
    // The sheet gives its first control the focus once the page is shown; this comes after that.
    if (CWnd* pSheet = GetParent())
        pSheet->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pControl->m_hWnd), TRUE);
}

void WStdBtnPropPage::PlaceGrid()
{
    CWnd* pPlaceholder = GetDlgItem(IDC_BUTTON_GRID);
    m_rcGrid = pPlaceholder->GetWindowRect();
    ScreenToClient(&m_rcGrid);
    const DWORD dwStyle = pPlaceholder->GetStyle();
    const DWORD dwExStyle = pPlaceholder->GetExStyle() | WS_EX_ACCEPTFILES;
    // The neighbour in the window order must be read before the placeholder is destroyed. The
    // editor window goes in behind it, and so keeps the placeholder's place in that order.
    const HWND hBefore = ::GetWindow(pPlaceholder->m_hWnd, GW_HWNDPREV);
    pPlaceholder->DestroyWindow();

    // The grid is square, with a whole number of screen pixels to a cell.
    const int nOldWidth = m_rcGrid.Width();
    const int nOldHeight = m_rcGrid.Height();
    int nSide = std::min(nOldWidth, nOldHeight);
    // If USER_IMAGE_SIDE were 16, a 200 by 170 placeholder would give 170 less a remainder of 10,
    // so a grid 160 pixels square.
    nSide -= nSide % USER_IMAGE_SIDE;
    m_rcGrid.right = m_rcGrid.left + nSide;
    m_rcGrid.bottom = m_rcGrid.top + nSide;
    m_pEditorWnd->CreateEx(dwExStyle, dwStyle & ~WS_TABSTOP, m_rcGrid, this, IDC_BUTTON_GRID);
    // A null neighbour means the placeholder was first, so the new window goes to the top.
    m_pEditorWnd->SetWindowPos(hBefore ? CWnd::FromHandle(hBefore) : &CWnd::wndTop, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::DragAcceptFiles(m_pEditorWnd->m_hWnd, TRUE);

    // The bars follow the edges that moved. With 40 pixels lost in width and 10 in height, the
    // horizontal bar gets 40 shorter and moves up 10, while the vertical one gets 10 shorter and
    // moves left 40.
    const CSize shrink(nOldWidth - nSide, nOldHeight - nSide);
    if (CWnd* pBar = GetDlgItem(IDC_BUTTON_HSCROLL))
    {
        CRect rect = pBar->GetWindowRect();
        ScreenToClient(&rect);
        rect.right -= shrink.cx;
        rect.OffsetRect(0, -shrink.cy);
        pBar->MoveWindow(&rect);
    }
    if (CWnd* pBar = GetDlgItem(IDC_BUTTON_VSCROLL))
    {
        CRect rect = pBar->GetWindowRect();
        ScreenToClient(&rect);
        rect.bottom -= shrink.cy;
        rect.OffsetRect(-shrink.cx, 0);
        pBar->MoveWindow(&rect);
    }
}

void WStdBtnPropPage::OnOK()
{
    // The pointer is null when Initialise has not run, and then there is nowhere to put the image.
    if (m_pResult)
        std::copy_n(m_Image.begin(), m_nImageSize, m_pResult);
    if (m_bImageAndText)
        m_bTextMode = m_bSavedTextMode;
    CPropertyPage::OnOK();
}

void WStdBtnPropPage::OnTextMode()
{
    m_bTextMode = TRUE;
    CheckRadioButton(IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE, IDC_BUTTON_TEXT_MODE);
    GetDlgItem(IDC_BUTTON_TEXT_MODE)->SetFocus();
}

void WStdBtnPropPage::OnImageMode()
{
    m_bTextMode = FALSE;
    CheckRadioButton(IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE, IDC_BUTTON_IMAGE_MODE);
    m_pPalette0->SetFocus();
}

void WStdBtnPropPage::OnTextChange()
{
    // Typing selects text mode but, unlike OnTextMode, leaves the focus alone, so the user can go
    // on typing.
    if (!m_bTextMode)
    {
        m_bTextMode = TRUE;
        CheckRadioButton(IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE, IDC_BUTTON_TEXT_MODE);
    }
}

// Switches the mode without moving the focus, which OnImageMode would send to the first palette
// even when the colour was picked in the second.
void WStdBtnPropPage::LeaveTextMode()
{
    m_bTextMode = FALSE;
    CheckRadioButton(IDC_BUTTON_TEXT_MODE, IDC_BUTTON_IMAGE_MODE, IDC_BUTTON_IMAGE_MODE);
}

void WStdBtnPropPage::EnterImageMode()
{
    // The check keeps the focus from being moved again when the page is already in image mode.
    if (m_bTextMode)
        OnImageMode();
}

// The entry is an index into the whole colour table, while the second palette counts its cells
// from 0, so entry 13 is its cell 1. Picking a colour also leaves text mode.
void WStdBtnPropPage::SelectColor(int nEntry, int nPalette)
{
    if (!m_pColorTable || nEntry < 0 || nEntry >= USER_IMAGE_COLORS)
        return;
    m_nCurrentIndex = static_cast<BYTE>(nEntry);
    m_crCurrent = m_pColorTable->GetColor(nEntry);
    LeaveTextMode();
    // Just one palette shows a highlight at a time. Both are repainted below, as one may gain it
    // while the other loses it.
    m_pPalette0->ShowHighlight(nPalette == 0);
    m_pPalette1->ShowHighlight(nPalette == 1);
    if (nPalette == 0)
        m_pPalette0->SetSelectedCell(nEntry, FALSE);
    else
        m_pPalette1->SetSelectedCell(nEntry - kFixedColors, FALSE);
    m_pPalette0->RepaintGrid();
    m_pPalette1->RepaintGrid();
}

void WStdBtnPropPage::OnSysColorChange()
{
    CPropertyPage::OnSysColorChange();
    // Entries 12 to 15 follow the system's button colours, and so does the colour painted with.
    static constexpr int kFollowed[kSystemColors] = {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNTEXT};
    // The order of kFollowed must match the table entries: index 14 less 12 picks slot 2, the
    // button face. A fixed colour in use keeps its value.
    if (m_nCurrentIndex >= kFixedColors)
        m_crCurrent = ::GetSysColor(kFollowed[m_nCurrentIndex - kFixedColors]);
    Invalidate();
}

// Returns the ID of the button pressed, which callers compare with values such as IDYES and
// IDCANCEL.
int WStdBtnPropPage::Ask(UINT nStringID, UINT nType)
{
    CString strText;
    CString strCaption;
    LoadMessageStrings(nStringID, strText, strCaption);
    return AfxMessageBox(MessageBoxRequest{.text = strText, .caption = strCaption, .type = nType, .owner = m_hWnd});
}
