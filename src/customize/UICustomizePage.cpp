/*
 * Runs the property page that lists a frame's toolbars and changes them while the page is open.
 * Unlike the modal toolbars dialog, it carries out each action at once: a tick shows or hides a
 * bar, New creates one, Delete removes one, and the sliders and buttons restyle the bars directly.
 * UpdatePage reloads the controls from the current state, both at initialisation and each time the
 * page is shown. m_nButtonWidth and m_nButtonHeight hold the chosen button size; InitBarInfo and
 * the size slider set them, and creating or resizing bars reads them.
 */
#include <tvkui/customize/UICustomizePage.h>

#include "customize/BarList.h"
#include "toolbar/BarWalks.h"

#include <tvkctl/drawing/Selection.h>
#include <tvkctl/environment/Environment.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarStyles.h>

using namespace bar_list;

namespace
{
// Hidden where customising is not allowed, disabled where the bars may not be changed at present.
constexpr UINT ChangingButtons[] = {IDC_TOOLBAR_NEW, IDC_TOOLBAR_DELETE};

/// Where a new toolbar floats: a little off the corner of the screen, while there is room for it.
CPoint NewBarPoint()
{
    const int nStep = ::GetSystemMetrics(SM_CYSMCAPTION);
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    constexpr int Start = 100;
    // Both axes are tested separately. With a step of 20, a caption of 23 and a screen 1920 wide,
    // 146 < 1920 gives x = 120; without room it stays 100. Nothing is remembered between calls, so
    // each new bar gets the same point.
    return {Start + (Start + 2 * nCaption < ::GetSystemMetrics(SM_CXFULLSCREEN) ? nStep : 0),
            Start + (Start + 2 * nCaption < ::GetSystemMetrics(SM_CYFULLSCREEN) ? nStep : 0)};
}

/// The toolbars of the frame and its status bar.
std::vector<WTavikToolBar*> AllBarsOf(CFrameWnd* pFrame)
{
    std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    // There may be no status bar, so the result never contains a null pointer from here.
    if (WTavikToolBar* pStatusBar = WTavikToolBar::GetStatusBar())
        bars.push_back(pStatusBar);
    return bars;
}
} // namespace

IMPLEMENT_DYNCREATE(WUICustomizePage, CPropertyPage)

BEGIN_MESSAGE_MAP(WUICustomizePage, CPropertyPage)
    ON_BN_CLICKED(IDC_TOOLBAR_NEW, &WUICustomizePage::OnNewToolBar)
    ON_BN_CLICKED(IDC_TOOLBAR_DELETE, &WUICustomizePage::OnDeleteOrReset)
    ON_BN_CLICKED(ID_TOOLBAR_RENAME, &WUICustomizePage::OnRename)
    ON_BN_CLICKED(IDC_TOOLBAR_TEXT_BELOW, &WUICustomizePage::OnTextBelowBMPClicked)
    ON_BN_CLICKED(IDC_TOOLBAR_TEXT_ONLY, &WUICustomizePage::OnTextButtonClicked)
    ON_BN_CLICKED(IDC_TOOLBAR_IMAGE_ONLY, &WUICustomizePage::OnBMPButtonClicked)
    ON_BN_CLICKED(IDC_TOOLBAR_CAPTIONS, &WUICustomizePage::OnUseCaptionsClicked)
    ON_NOTIFY(NM_CLICK, IDC_TOOLBAR_LIST, &WUICustomizePage::OnClickBarList)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_TOOLBAR_LIST, &WUICustomizePage::OnBeginLabelEditBarList)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_TOOLBAR_LIST, &WUICustomizePage::OnEndLabelEditBarList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TOOLBAR_LIST, &WUICustomizePage::OnItemChangedBarList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_TOOLBAR_LIST, &WUICustomizePage::OnKeyDownBarList)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TOOLBAR_LIST, &WUICustomizePage::OnDrawBarList)
    ON_WM_CONTEXTMENU()
    ON_WM_HSCROLL()
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(WM_RESTART_LABEL_EDIT, &WUICustomizePage::OnRestartLabelEdit)
END_MESSAGE_MAP()

WUICustomizePage::WUICustomizePage(CFrameWnd* pFrame)
    : WPlugInWindow(IDD_UI_CUSTOMIZE_PAGE), m_pFrame(pFrame ? pFrame : WTavikToolBar::GetToolBarHostFrame()),
      m_pList(std::make_unique<BarList>(m_BarList))
{
}

WUICustomizePage::~WUICustomizePage() = default;

void WUICustomizePage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(IDD_UI_CUSTOMIZE_PAGE);
}

void WUICustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOOLBAR_LIST, m_BarList);
    DDX_Control(pDX, IDC_TOOLBAR_BUTTON_SIZE, m_SizeSlider);
    DDX_Control(pDX, IDC_TOOLBAR_BORDER, m_BorderSlider);
    DDX_Control(pDX, IDC_TOOLBAR_DELETE, m_DeleteButton);
}

// May be called before the page has a window: the wish is then only stored, and OnInitDialog calls
// again with the stored value to carry it out.
BOOL WUICustomizePage::ShowCustomizeButton(BOOL bShow)
{
    m_bShowCustomizeButton = bShow;
    if (m_hWnd)
    {
        if (CWnd* pButton = GetDlgItem(ID_TAVIK_CUSTOMIZE))
            pButton->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}

BOOL WUICustomizePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ShowCustomizeButton(m_bShowCustomizeButton);
    SetUpSizeSlider(*this, m_SizeSlider);
    m_pList->Prepare();

    if (!WTavikToolBar::IsCustomizingAllowed(m_pFrame))
        HideButtons(*this, ChangingButtons);
    if (!MayChangeBars())
    {
        GetDlgItem(IDC_TOOLBAR_NEW)->EnableWindow(FALSE);
        m_DeleteButton.EnableWindow(FALSE);
    }
    // The border range is set before UpdatePage, which places the slider within it.
    m_BorderSlider.SetRange(0, 10, TRUE);
    UpdatePage();
    return TRUE;
}

BOOL WUICustomizePage::MayChangeBars()
{
    // The namespace is spelled out because the bare name would find this member again.
    return bar_list::MayChangeBars(*this, m_pFrame, GetParent());
}

void WUICustomizePage::UpdateItem(UINT nID, BOOL bDisableIfNoHandler)
{
    UpdateDialogControl(nID, GetParent(), bDisableIfNoHandler);
}

void WUICustomizePage::UpdatePage()
{
    // Without a window there are no controls to fill; OnInitDialog calls again once they exist.
    if (!m_hWnd)
        return;
    // The second argument is 0 here, which is no button of the group. If it comes back,
    // CheckRadioButton clears the group and checks nothing.
    const UINT nButton = AppearanceButtonOfStyle(WTavikToolBar::GetSystemStyle(m_pFrame), 0);
    CheckRadioButton(IDC_TOOLBAR_TEXT_ONLY, IDC_TOOLBAR_TEXT_BELOW, nButton);
    InitBarInfo(TRUE);
    // Filling the list anew is followed by selecting the first row, so a selection made before the
    // page was hidden is not kept.
    if (m_BarList.GetItemCount() > 0)
    {
        m_BarList.SetFocus();
        m_pList->Select(0);
    }
    CheckDlgButton(IDC_TOOLBAR_CAPTIONS, WTavikToolBar::AreCaptionsOn(m_pFrame) ? BST_CHECKED : BST_UNCHECKED);
    m_BorderSlider.SetPos(WTavikToolBar::GetBorderSize(m_pFrame));
}

void WUICustomizePage::InitBarInfo(BOOL bSetSize)
{
    m_pList->Fill(m_pFrame);
    if (!bSetSize)
        return;
    // The slider position, width and height come from the same style, so that bars created or
    // resized next match what the slider shows. Without bSetSize all three stay as they are.
    const int nPosition = PositionOfStyle(WTavikToolBar::GetSystemStyle(m_pFrame));
    m_SizeSlider.SetPos(nPosition);
    m_nButtonWidth = SizeAt(nPosition).cx;
    m_nButtonHeight = SizeAt(nPosition).cy;
}

// Adds a row and, for a null pBar, also creates the toolbar at once with the current button size.
// The new bar is then looked up by name and stored with the row, which relies on the name being
// unique in the frame. If the creation fails, the row stays without a bar.
int WUICustomizePage::InsertBar(CString strName, BOOL bVisible, WTavikToolBar* pBar)
{
    const int nItem = m_pList->Add(strName, bVisible, pBar);
    if (!pBar &&
        WTavikToolBar::NewToolBar(m_pFrame, strName, m_nButtonWidth, m_nButtonHeight, NewBarPoint(), bVisible, nullptr))
        m_BarList.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(WTavikToolBar::FindToolbar(strName, m_pFrame)));
    return nItem;
}

BOOL WUICustomizePage::IsUniqueName(CString strName)
{
    return m_pList->IsNameFree(strName, m_pFrame);
}

void WUICustomizePage::GetUniqueName(CString& strName)
{
    // BarList proposes the names; the callback accepts the first that IsUniqueName finds free.
    strName = BarList::MakeNewName([this](const CString& strCandidate) { return IsUniqueName(strCandidate); });
}

// The two overloads look the same row up from either side, by name or by bar, and return the
// remaining facts through the references.
int WUICustomizePage::FindBar(CString strName, BOOL& bTicked, WTavikToolBar*& pBar)
{
    return m_pList->FindByName(strName, pBar, bTicked);
}

int WUICustomizePage::FindBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked)
{
    return m_pList->FindByBar(pBar, strName, bTicked);
}

int WUICustomizePage::GetSelectedBar()
{
    return m_pList->GetSelected();
}

void WUICustomizePage::OptimizeColumnWidth()
{
    m_pList->SizeColumn();
}

void WUICustomizePage::OnOK()
{
    CPropertyPage::OnOK();
    // The page's changes have been made already, so only the frame's layout is left to bring up to
    // date.
    if (m_pFrame)
        m_pFrame->RecalcLayout(TRUE);
}

void WUICustomizePage::OnNewToolBar()
{
    CString strName;
    GetUniqueName(strName);
    // The toolbar already exists under the proposed name when the editor opens; a name typed there
    // reaches it through OnEndLabelEditBarList.
    m_pList->EditLabel(InsertBar(strName, TRUE, nullptr));
}

void WUICustomizePage::OnDeleteOrReset()
{
    m_pList->DeleteOrReset(m_DeleteButton, [](WTavikToolBar* pBar) {
        // The bar is deleted immediately, so closing the sheet with Cancel does not bring it back.
        // A row without a bar has nothing to delete.
        if (pBar)
            pBar->DeleteBar();
    });
}

void WUICustomizePage::OnRename()
{
    m_pList->Rename();
}

void WUICustomizePage::OnBeginLabelEditBarList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = m_pList->RefuseLabelEdit(pHeader);
}

void WUICustomizePage::OnEndLabelEditBarList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = FALSE;
    const int nItem =
        m_pList->EndLabelEdit(*this, pHeader, [this](const CString& strName) { return IsUniqueName(strName); });
    // The caption is taken from the row after EndLabelEdit has dealt with the typed text, not from
    // the notification itself.
    if (WTavikToolBar* pBar = m_pList->BarAt(nItem))
        pBar->SetCaption(m_pList->TextAt(nItem));
}

LRESULT WUICustomizePage::OnRestartLabelEdit(WPARAM wParam, LPARAM)
{
    // wParam carries the row whose label editor is to open again.
    m_pList->EditLabel(static_cast<int>(wParam));
    return 0;
}

void WUICustomizePage::ToggleItem(int nItem)
{
    WTavikToolBar* pBar = m_pList->BarAt(nItem);
    // A row without a bar cannot be ticked or cleared, since there is nothing to show or hide.
    if (nItem < 0 || !pBar)
        return;
    const BOOL bTicked = !m_pList->IsTicked(nItem);
    m_pList->SetTicked(nItem, bTicked);
    // Show is called only when the bar's real state differs, as it may already have been changed
    // from elsewhere.
    if (pBar->IsWindowVisible() != bTicked)
        pBar->Show(bTicked, FALSE);
}

void WUICustomizePage::OnClickBarList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ToggleItem(m_pList->ItemAtStateImage());
}

void WUICustomizePage::OnKeyDownBarList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    m_pList->OnKeyDown(
        pHeader, [this](int nItem) { ToggleItem(nItem); }, [this] { OnDeleteOrReset(); });
}

void WUICustomizePage::OnItemChangedBarList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    if (BarList::IsSelectionChange(pHeader))
        m_pList->UpdateDeleteButton(m_DeleteButton, MayChangeBars());
}

void WUICustomizePage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // A request from anywhere but the list, or one the list declines, takes the default handling.
    if (pWnd != &m_BarList || !m_pList->OpenContextMenu(*this, m_DeleteButton, point))
        Default();
}

void WUICustomizePage::ApplyItemSizes(BOOL bOnlyWhereDifferent)
{
    for (WTavikToolBar* pBar : AllBarsOf(m_pFrame))
    {
        int cx = 0;
        int cy = 0;
        pBar->GetItemSizes(cx, cy);
        // The size slider passes TRUE, since bars that already have the size need no work. A
        // change of text mode passes FALSE, because the items must be measured again even when the
        // button size is unchanged.
        if (bOnlyWhereDifferent && cx == m_nButtonWidth && cy == m_nButtonHeight)
            continue;
        pBar->SetItemSizes(m_nButtonWidth, m_nButtonHeight);
        pBar->UpdateItemSizes();
    }
    RecalcLayouts(m_pFrame);
}

void WUICustomizePage::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    // While the thumb is dragged, the bars follow only if the system shows window contents during
    // a drag. Otherwise they wait for the notification that comes when it is released.
    if (nSBCode == TB_THUMBTRACK && !IsFullWindowDragEnabled())
        return;
    auto* pSlider = static_cast<CSliderCtrl*>(pScrollBar);
    // Windows puts the position in nPos only for thumb messages and sends 0 for the others, so 0
    // means asking the slider. An arrow key that moves it to 4 gives nPos 0 and GetPos 4; a thumb
    // dragged to 0 gives 0 either way.
    const int nPosition = nPos != 0 || !pSlider ? static_cast<int>(nPos) : pSlider->GetPos();
    if (pScrollBar == &m_BorderSlider)
    {
        WTavikToolBar::SetBorderSize(m_pFrame, nPosition);
    }
    else if (pScrollBar == &m_SizeSlider)
    {
        const ButtonSize size = SizeAt(nPosition);
        m_nButtonWidth = size.cx;
        m_nButtonHeight = size.cy;
        const UINT nStyle = WTavikToolBar::GetSystemStyle(m_pFrame);
        // Replaces only the size bits, so the text mode survives. The style is set before
        // ApplyItemSizes makes the bars update their items.
        WTavikToolBar::SetSystemStyle((nStyle & ~BARSTYLE_BUTTON_SIZE_MASK) | size.nStyle, m_pFrame);
        ApplyItemSizes(TRUE);
    }
}

void WUICustomizePage::OnTextBelowBMPClicked()
{
    const UINT nMode = IsDlgButtonChecked(IDC_TOOLBAR_TEXT_BELOW) ? BARSTYLE_TEXT_BELOW : BARSTYLE_IMAGE_ONLY;
    const UINT nStyle = WTavikToolBar::GetSystemStyle(m_pFrame);
    // Replaces only the text-mode bits and keeps the button size.
    WTavikToolBar::SetSystemStyle((nStyle & ~BARSTYLE_TEXT_MODE_MASK) | nMode, m_pFrame);
    ApplyItemSizes(FALSE);
}

// Serves both the text-only and the image-only button; the flag chooses which control is read and
// which property of the bars is set. It goes through the frame's own toolbars and, unlike
// ApplyItemSizes, does not add the status bar.
void WUICustomizePage::ApplyTextMode(BOOL bTextOnly)
{
    const BOOL bTicked = IsDlgButtonChecked(bTextOnly ? IDC_TOOLBAR_TEXT_ONLY : IDC_TOOLBAR_IMAGE_ONLY) != 0;
    for (WTavikToolBar* pBar : BarsOf(m_pFrame))
    {
        // Bars already in the wanted mode are skipped, so they are not measured again.
        if ((bTextOnly ? pBar->IsTextOnlyButton() : pBar->IsBMPOnlyButton()) == bTicked)
            continue;
        if (bTextOnly)
            pBar->SetTextOnlyButton(bTicked);
        else
            pBar->SetBMPOnlyButton(bTicked);
        pBar->SetItemSizes(m_nButtonWidth, m_nButtonHeight);
        pBar->UpdateItemSizes();
    }
    // The layouts are computed once after the loop rather than for each bar.
    RecalcLayouts(m_pFrame);
}

void WUICustomizePage::OnTextButtonClicked()
{
    ApplyTextMode(TRUE);
}

void WUICustomizePage::OnBMPButtonClicked()
{
    ApplyTextMode(FALSE);
}

void WUICustomizePage::OnUseCaptionsClicked()
{
    WTavikToolBar::SetCaptionsOn(m_pFrame, IsDlgButtonChecked(IDC_TOOLBAR_CAPTIONS) != 0);
}

void WUICustomizePage::OnWindowPosChanged(WINDOWPOS* pPos)
{
    // The sheet shows the page again when the user returns to it, and bars may have changed
    // meanwhile. Moves and resizes do not carry this flag and so leave the list and its selection
    // alone.
    if (pPos->flags & SWP_SHOWWINDOW)
        UpdatePage();
    Default();
}

void WUICustomizePage::OnDrawBarList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = DrawListSelection(*reinterpret_cast<NMLVCUSTOMDRAW*>(pHeader));
}
