/*
 * Runs the modal dialog that lists a frame's toolbars and edits their visibility, names, button
 * size, appearance, captions and border. Ticks, names, new rows and bars marked for deletion stay
 * in the dialog until OnOK, which carries them out in a fixed order: deletions, frame-wide
 * settings, existing bars, then new bars. A row whose bar pointer is null stands for a toolbar
 * still to be created. The list work itself is delegated to BarList, while this class supplies the
 * name check and the delete action as callbacks. The dialog can also collapse to hide its
 * settings, and it keeps that state in the profile.
 */
#include <tvkui/customize/DlgToolBars.h>

#include "customize/BarList.h"
#include "customize/DialogControls.h"
#include "toolbar/BarWalks.h"

#include <tvkctl/drawing/Selection.h>
#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkctl/plugins/TrackPlugIns.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/module/Module.h>
#include <tvkui/core/Profile.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarStyles.h>

using namespace bar_list;

namespace
{
constexpr char ClientName[] = "WDlgToolBars";
constexpr char ProfileSection[] = "TAVIK TOOLBARS";
constexpr char ProfileExpanded[] = "EXPAND LIST DIALOG";

// ExpandDialog enables these with the settings part and disables them when it is collapsed.
constexpr UINT ControlsOfSettings[] = {IDC_TOOLBAR_CAPTIONS, IDC_TOOLBAR_BORDER, IDC_TOOLBAR_BUTTON_SIZE};
// These lie at the right of the full dialog and move left with its edge when it collapses.
constexpr UINT ClosingButtons[] = {IDOK, IDCANCEL, IDHELP};
// OnInitDialog hides these where customising is not allowed, and disables them where the bars may
// not be changed at present.
constexpr UINT ChangingButtons[] = {IDC_TOOLBAR_NEW, IDC_TOOLBAR_DELETE, ID_TAVIK_CUSTOMIZE};

// Keeps the control's top and size. The ID must belong to a control of the dialog, as the pointer
// is used without a test.
void MoveLeftEdge(CWnd& dialog, UINT nID, int nLeft)
{
    const CRect rect = ControlRect(dialog, nID);
    dialog.GetDlgItem(nID)->SetWindowPos(nullptr, nLeft, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// The next place of a cascade of new toolbars.
void StepCascade(CPoint& point)
{
    const int nStep = ::GetSystemMetrics(SM_CYSMCAPTION);
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION);
    // Each axis stops by itself once two caption heights no longer fit. With a step of 20, a
    // caption of 23 and a width of 1920, x goes from 1860 (1906 < 1920) to 1880 and stays there,
    // as 1926 is too far.
    if (point.x + 2 * nCaption < ::GetSystemMetrics(SM_CXFULLSCREEN))
        point.x += nStep;
    if (point.y + 2 * nCaption < ::GetSystemMetrics(SM_CYFULLSCREEN))
        point.y += nStep;
}
} // namespace

BEGIN_MESSAGE_MAP(WDlgToolBars, CDialog)
    ON_BN_CLICKED(IDC_TOOLBAR_EXPAND, &WDlgToolBars::OnExpand)
    ON_BN_CLICKED(IDC_TOOLBAR_NEW, &WDlgToolBars::OnNew)
    ON_BN_CLICKED(IDC_TOOLBAR_DELETE, &WDlgToolBars::OnDelete)
    ON_BN_CLICKED(ID_TOOLBAR_RENAME, &WDlgToolBars::OnRename)
    ON_BN_CLICKED(ID_TAVIK_CUSTOMIZE, &WDlgToolBars::OnCustomize)
    ON_NOTIFY(NM_CLICK, IDC_TOOLBAR_LIST, &WDlgToolBars::OnClickList)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_TOOLBAR_LIST, &WDlgToolBars::OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_TOOLBAR_LIST, &WDlgToolBars::OnEndLabelEdit)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TOOLBAR_LIST, &WDlgToolBars::OnItemChangedList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_TOOLBAR_LIST, &WDlgToolBars::OnKeyDownList)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TOOLBAR_LIST, &WDlgToolBars::OnDrawList)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_TVK_ENABLETRACKPLUGIN, &WDlgToolBars::OnEnableTrackPlugin)
    ON_MESSAGE(WM_RESTART_LABEL_EDIT, &WDlgToolBars::OnRestartLabelEdit)
END_MESSAGE_MAP()

WDlgToolBars::WDlgToolBars(CWnd* pParent)
    : WPlugInWindow(IDD_TOOLBARS, pParent), m_pList(std::make_unique<BarList>(m_List)),
      m_nInitialAppearance(IDC_TOOLBAR_IMAGE_ONLY)
{
}

WDlgToolBars::~WDlgToolBars() = default;

HINSTANCE WDlgToolBars::GetResourceHandle()
{
    return AfxGetResourceHandle();
}

void WDlgToolBars::AddPlugIns()
{
    AddPlugIn<TrackDlgPlugIn>();
    AddPlugIn<WPlugInHelp>(IDD_TOOLBARS);
}

LRESULT WDlgToolBars::OnEnableTrackPlugin(WPARAM, LPARAM)
{
    // The name is returned as a bare pointer; the array's static storage keeps it valid after the
    // call.
    return reinterpret_cast<LRESULT>(ClientName);
}

void WDlgToolBars::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOOLBAR_LIST, m_List);
    DDX_Control(pDX, IDC_TOOLBAR_BUTTON_SIZE, m_SizeSlider);
    DDX_Control(pDX, IDC_TOOLBAR_BORDER, m_BorderSlider);
    DDX_Control(pDX, IDC_TOOLBAR_DELETE, m_DeleteButton);
}

BOOL WDlgToolBars::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The plain caption is kept before an arrow is added, so that each later change builds on the
    // text without one.
    GetDlgItemText(IDC_TOOLBAR_EXPAND, m_strExpandText);
    SetUpSizeSlider(*this, m_SizeSlider);
    m_nInitialAppearance = AppearanceButtonOfStyle(WTavikToolBar::GetSystemStyle(m_pFrame), IDC_TOOLBAR_IMAGE_ONLY);
    CheckRadioButton(IDC_TOOLBAR_TEXT_ONLY, IDC_TOOLBAR_TEXT_BELOW, static_cast<int>(m_nInitialAppearance));

    const CRect window = GetWindowRect();
    // The template's full layout is measured here, before the dialog may collapse further down.
    // ExpandDialog restores the window, the closing buttons and the list from these values.
    m_FullSize = window.Size();
    m_nOKLeft = ControlRect(*this, IDOK).left;
    m_nCancelLeft = ControlRect(*this, IDCANCEL).left;
    m_nHelpLeft = ControlRect(*this, IDHELP).left;
    m_nListHeight = ControlRect(*this, IDC_TOOLBAR_LIST).Height();

    m_pList->Prepare();
    FillToolbarList(TRUE);
    // Read only after FillToolbarList has set the slider from the system style. OnOK compares
    // against it to find out whether the user moved the slider.
    m_nInitialSizePosition = m_SizeSlider.GetPos();
    const bool bFocusSet = m_List.GetItemCount() > 0;
    if (bFocusSet)
    {
        m_List.SetFocus();
        m_pList->Select(0);
    }

    if (!WTavikToolBar::IsCustomizingAllowed(m_pFrame))
        HideButtons(*this, ChangingButtons);
    // While customising is already under way only the button that starts it is disabled; New and
    // Delete keep their state.
    if (WTavikToolBar::InCustomizeMode())
    {
        GetDlgItem(ID_TAVIK_CUSTOMIZE)->EnableWindow(FALSE);
    }
    else if (!MayChangeBars())
    {
        for (const UINT nID : ChangingButtons)
            GetDlgItem(nID)->EnableWindow(FALSE);
    }

    // Until the user has chosen, the dialog opens collapsed.
    m_bExpanded = TRUE;
    // The flag is TRUE because the template is laid out expanded. ExpandDialog(FALSE) therefore
    // passes its test for a change and does its work, whereas ExpandDialog(TRUE) would return at
    // once, which is why the expanded case sets the button text directly.
    const BOOL bExpand = TVKUIGetProfileInt(ProfileSection, ProfileExpanded, 0) != 0;
    if (bExpand)
        SetDlgItemText(IDC_TOOLBAR_EXPAND, m_strExpandText + " <<");
    else
        ExpandDialog(FALSE);

    CheckDlgButton(IDC_TOOLBAR_CAPTIONS, WTavikToolBar::AreCaptionsOn(m_pFrame) ? BST_CHECKED : BST_UNCHECKED);
    m_BorderSlider.SetRange(0, 10, TRUE);
    m_BorderSlider.SetPos(WTavikToolBar::GetBorderSize(m_pFrame));
    // With nothing to list, the dialog gives the focus to its first control.
    return !bFocusSet;
}

BOOL WDlgToolBars::MayChangeBars()
{
    // The qualification is needed: inside the class the bare name finds this member, not the
    // function of the namespace.
    return bar_list::MayChangeBars(*this, m_pFrame, GetParent());
}

// Reloads the rows from the frame. With bSetSize the size slider also returns to the position of
// the current system style, which discards a position the user has chosen.
void WDlgToolBars::FillToolbarList(BOOL bSetSize)
{
    m_pList->Fill(m_pFrame);
    if (bSetSize)
        m_SizeSlider.SetPos(PositionOfStyle(WTavikToolBar::GetSystemStyle(m_pFrame)));
}

// A null pBar makes a row for a toolbar that does not exist yet; CreateNewBars looks for such rows
// at OK.
int WDlgToolBars::AddListItem(CString strName, BOOL bVisible, WTavikToolBar* pBar)
{
    return m_pList->Add(strName, bVisible, pBar);
}

void WDlgToolBars::MakeNewBarName(CString& strName)
{
    // BarList proposes the names and the callback decides whether one is still free.
    strName = BarList::MakeNewName([this](const CString& strCandidate) { return IsNameFree(strCandidate); });
}

BOOL WDlgToolBars::IsNameFree(CString strName)
{
    return m_pList->IsNameFree(strName, m_pFrame);
}

int WDlgToolBars::FindItemByName(CString strName, WTavikToolBar*& pBar, BOOL& bTicked)
{
    return m_pList->FindByName(strName, pBar, bTicked);
}

// Returns the row, and its text and tick through the references. ApplyToBar takes a negative
// result to mean that the bar has no row.
int WDlgToolBars::FindItemByBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked)
{
    return m_pList->FindByBar(pBar, strName, bTicked);
}

int WDlgToolBars::GetSelectedIndex()
{
    return m_pList->GetSelected();
}

void WDlgToolBars::SizeListColumn()
{
    m_pList->SizeColumn();
}

// Switches between the full layout and one cut off at the left edge of the captions box. The steps
// depend on each other: the closing buttons move before EnableCutOffControls looks for controls
// beyond the edge, or they would be disabled with the rest.
void WDlgToolBars::ExpandDialog(BOOL bExpand)
{
    // A call that changes nothing must stop here, because the collapsing branch moves the buttons
    // relative to where they are and would shift them again.
    if (m_bExpanded == bExpand)
        return;
    m_bExpanded = bExpand;
    const CRect list = ControlRect(*this, IDC_TOOLBAR_LIST);
    if (bExpand)
    {
        SetDlgItemText(IDC_TOOLBAR_EXPAND, m_strExpandText + " <<");
        SetWindowPos(nullptr, 0, 0, m_FullSize.cx, m_FullSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        MoveLeftEdge(*this, IDOK, m_nOKLeft);
        MoveLeftEdge(*this, IDCANCEL, m_nCancelLeft);
        MoveLeftEdge(*this, IDHELP, m_nHelpLeft);
        m_List.SetWindowPos(nullptr, 0, 0, list.Width(), m_nListHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else
    {
        SetDlgItemText(IDC_TOOLBAR_EXPAND, m_strExpandText + " >>");
        const CRect captions = ControlRect(*this, IDC_TOOLBAR_CAPTIONS);
        // This is how much narrower the window gets, so buttons moved by it keep their distance
        // from the right edge. With a full width of 500 and the captions box at 340 the cut is
        // 160, and a button at 410 goes to 250.
        const int nCut = m_FullSize.cx - captions.left;
        SetWindowPos(nullptr, 0, 0, captions.left, m_FullSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (const UINT nID : ClosingButtons)
            MoveLeftEdge(*this, nID, ControlRect(*this, nID).left - nCut);
        // The list grows or shrinks so that it ends level with the captions box: a list that
        // starts at 10 above a box that ends at 250 becomes 240 high.
        m_List.SetWindowPos(nullptr, 0, 0, list.Width(), captions.bottom - list.top,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The settings are switched before EnableCutOffControls runs. On collapsing they are then
    // already disabled and stay out of m_CutOffControls, so this loop alone decides their state.
    for (const UINT nID : ControlsOfSettings)
        GetDlgItem(nID)->EnableWindow(bExpand);
    EnableCutOffControls(bExpand);
    // Controls that come back from beyond the edge are not always painted again by themselves.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    // Written at each real change, including the collapse that OnInitDialog makes while the dialog
    // opens.
    TVKUIWriteProfileInt(ProfileSection, ProfileExpanded, bExpand);
}

void WDlgToolBars::EnableCutOffControls(BOOL bExpand)
{
    // What the collapsed window cuts off must not take the focus from the keyboard either.
    if (bExpand)
    {
        // The exchange empties the member as the loop starts, so the next collapse collects a
        // fresh set.
        for (const HWND hControl : std::exchange(m_CutOffControls, {}))
            ::EnableWindow(hControl, TRUE);
        return;
    }
    const int nEdge = ControlRect(*this, IDC_TOOLBAR_CAPTIONS).left;
    for (HWND hControl = ::GetWindow(m_hWnd, GW_CHILD); hControl; hControl = ::GetWindow(hControl, GW_HWNDNEXT))
    {
        CRect rect;
        ::GetWindowRect(hControl, &rect);
        ScreenToClient(&rect);
        // Only controls that are enabled now are remembered. One that was already disabled, such
        // as New when the bars may not be changed, therefore does not come back enabled on
        // expanding.
        if (rect.left >= nEdge && ::IsWindowEnabled(hControl))
        {
            ::EnableWindow(hControl, FALSE);
            m_CutOffControls.push_back(hControl);
        }
    }
}

void WDlgToolBars::OnExpand()
{
    // The focus moves to this button first, since the control that has it may be about to be cut
    // off and disabled.
    GetDlgItem(IDC_TOOLBAR_EXPAND)->SetFocus();
    ExpandDialog(!m_bExpanded);
}

void WDlgToolBars::OnNew()
{
    CString strName;
    MakeNewBarName(strName);
    // The row is added ticked and without a bar, and its label opens for editing at once so that
    // the proposed name can be replaced.
    m_pList->EditLabel(AddListItem(strName, TRUE, nullptr));
}

void WDlgToolBars::OnDelete()
{
    // The dialog deletes its bars at OK.
    m_pList->DeleteOrReset(m_DeleteButton, [this](WTavikToolBar* pBar) {
        // A row added in this dialog has no bar, so there is nothing to delete later. Bars
        // collected here survive if the dialog is cancelled, as only OnOK goes through the array.
        if (pBar)
            m_BarsToDelete.Add(pBar);
    });
}

void WDlgToolBars::OnRename()
{
    m_pList->Rename();
}

void WDlgToolBars::OnCustomize()
{
    // The caller reads this flag after DoModal has returned. Going through OnOK applies the
    // pending changes before customising starts.
    m_bCustomizeRequested = TRUE;
    OnOK();
}

// A nonzero result stops the list view from opening its label editor.
void WDlgToolBars::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = m_pList->RefuseLabelEdit(pHeader);
}

void WDlgToolBars::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    // The new name goes to the bar at OK.
    *pResult = FALSE;
    // With a FALSE result the list view does not store the typed text by itself; what happens to
    // the name is left to EndLabelEdit and the name check passed to it.
    m_pList->EndLabelEdit(*this, pHeader, [this](const CString& strName) { return IsNameFree(strName); });
}

LRESULT WDlgToolBars::OnRestartLabelEdit(WPARAM wParam, LPARAM)
{
    // wParam carries the row whose label editor is to open again.
    m_pList->EditLabel(static_cast<int>(wParam));
    return 0;
}

// Changes the tick alone; the bar is shown or hidden at OK. A negative row, as for a click beside
// the check boxes, is ignored.
void WDlgToolBars::ToggleItem(int nItem)
{
    if (nItem >= 0)
        m_pList->SetTicked(nItem, !m_pList->IsTicked(nItem));
}

void WDlgToolBars::OnClickList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ToggleItem(m_pList->ItemAtStateImage());
}

void WDlgToolBars::OnKeyDownList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    m_pList->OnKeyDown(
        pHeader, [this](int nItem) { ToggleItem(nItem); }, [this] { OnDelete(); });
}

void WDlgToolBars::OnItemChangedList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    if (BarList::IsSelectionChange(pHeader))
        m_pList->UpdateDeleteButton(m_DeleteButton, MayChangeBars());
}

void WDlgToolBars::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The list gets the first chance to open its own menu. What it declines falls through to the
    // help for the dialog.
    if (pWnd == &m_List && m_pList->OpenContextMenu(*this, m_DeleteButton, point))
        return;
    // Coordinates of -1 mean that the menu was asked for from the keyboard, so the dialog's corner
    // serves as the place.
    if (point.x == -1 || point.y == -1)
        point = GetWindowRect().TopLeft();
    WPlugInHelp::ShowWhatsThis(this, point);
}

// Brings one bar into line with the dialog. Changes of visibility are mostly not made here but
// gathered by bar ID in show and hide, so that OnOK can make them in a single call.
void WDlgToolBars::ApplyToBar(WTavikToolBar& bar, CSize size, BOOL bSizesChanged, CArray<UINT, UINT>& show,
                              CArray<UINT, UINT>& hide)
{
    int cx = 0;
    int cy = 0;
    bar.GetItemSizes(cx, cy);
    // bSizesChanged forces the update even where the sizes agree, because a new text mode can
    // change a bar's items without changing the button size.
    if (bSizesChanged || cx != size.cx || cy != size.cy)
    {
        bar.SetItemSizes(size.cx, size.cy);
        bar.UpdateItemSizes();
    }

    CString strName;
    BOOL bTicked = FALSE;
    // A bar without a row keeps its visibility and name; only its sizes are updated.
    if (FindItemByBar(&bar, strName, bTicked) >= 0)
    {
        if (bar.IsWindowVisible() != bTicked)
        {
            // The status bar is switched directly and does not enter the ID arrays.
            if (IsStatusBar(&bar))
                bar.Show(bTicked, FALSE);
            else
                (bTicked ? show : hide).Add(bar.GetID());
        }
        CString strOldName;
        bar.GetBarName(strOldName);
        // Only bars that are neither system-defined nor the status bar take a new caption, and
        // only when the name differs.
        if (!bar.IsSystemDefined() && !IsStatusBar(&bar) && strOldName != strName)
            bar.SetCaption(strName);
    }
    // A floating bar sits in a frame of its own, which the layout of the main frame at the end of
    // OnOK does not resize.
    if (bar.IsFloating())
        bar.GetDockingFrame()->RecalcLayout(TRUE);
}

void WDlgToolBars::CreateNewBars(CSize size)
{
    CPoint point(100, 100);
    for (int nItem = 0; nItem < m_List.GetItemCount(); ++nItem)
    {
        // Rows that already have a bar were handled by ApplyToBar.
        if (m_pList->BarAt(nItem))
            continue;
        // The step comes before the creation, so with a step of 20 the first new bar is placed at
        // (120, 120) and the second at (140, 140).
        StepCascade(point);
        WTavikToolBar::NewToolBar(m_pFrame, m_pList->TextAt(nItem), size.cx, size.cy, point, m_pList->IsTicked(nItem),
                                  nullptr);
    }
}

void WDlgToolBars::OnOK()
{
    // The deletions run before the loop that sizes, renames and shows bars.
    for (WTavikToolBar* pBar : m_BarsToDelete)
        pBar->DeleteBar();
    m_BarsToDelete.RemoveAll();

    WTavikToolBar::SetCaptionsOn(m_pFrame, IsDlgButtonChecked(IDC_TOOLBAR_CAPTIONS) != 0);
    WTavikToolBar::SetBorderSize(m_pFrame, m_BorderSlider.GetPos());

    const int nSizePosition = m_SizeSlider.GetPos();
    const ButtonSize buttonSize = SizeAt(nSizePosition);
    const CSize size(buttonSize.cx, buttonSize.cy);
    // Text below the image is what remains when neither of the other two buttons is checked.
    const UINT nAppearance = IsDlgButtonChecked(IDC_TOOLBAR_IMAGE_ONLY)  ? IDC_TOOLBAR_IMAGE_ONLY
                             : IsDlgButtonChecked(IDC_TOOLBAR_TEXT_ONLY) ? IDC_TOOLBAR_TEXT_ONLY
                                                                         : IDC_TOOLBAR_TEXT_BELOW;
    BOOL bSizesChanged = FALSE;
    if (nAppearance != m_nInitialAppearance || nSizePosition != m_nInitialSizePosition)
    {
        const UINT nMode = nAppearance == IDC_TOOLBAR_TEXT_ONLY    ? BARSTYLE_TEXT_ONLY
                           : nAppearance == IDC_TOOLBAR_IMAGE_ONLY ? BARSTYLE_IMAGE_ONLY
                                                                   : BARSTYLE_TEXT_BELOW;
        // Clears only the button-size and text-mode bits, so that the other style bits survive
        // when the new ones are added.
        const UINT nStyle =
            WTavikToolBar::GetSystemStyle(m_pFrame) & ~(BARSTYLE_BUTTON_SIZE_MASK | BARSTYLE_TEXT_MODE_MASK);
        WTavikToolBar::SetSystemStyle(nStyle | nMode | buttonSize.nStyle, m_pFrame);
        bSizesChanged = TRUE;
    }

    CArray<UINT, UINT> show;
    CArray<UINT, UINT> hide;
    for (WTavikToolBar* pBar : BarsOf(m_pFrame))
        ApplyToBar(*pBar, size, bSizesChanged, show, hide);
    if (WTavikToolBar* pStatusBar = WTavikToolBar::GetStatusBar())
        ApplyToBar(*pStatusBar, size, bSizesChanged, show, hide);
    // The arrays are passed as bare pointers without a count, so a final 0 marks their end. It
    // also ensures that GetData has an element to point to when no bar changes.
    show.Add(0);
    hide.Add(0);
    WTavikToolBar::ShowTavikToolBars(show.GetData(), hide.GetData(), m_pFrame);

    // New bars take their names and ticks from the rows, so they are created while the list is
    // still there, before CDialog::OnOK ends the dialog.
    CreateNewBars(size);
    CDialog::OnOK();
    if (m_pFrame)
        m_pFrame->RecalcLayout(TRUE);
}

void WDlgToolBars::OnDrawList(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = DrawListSelection(*reinterpret_cast<NMLVCUSTOMDRAW*>(pHeader));
}
