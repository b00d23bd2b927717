/*
 * Runs a list control that shows toolbars with a tick for their visibility, along with helpers for
 * the dialogs around it. Prepare must come before Fill, which needs the column and the state
 * images. Each item carries its toolbar's pointer as item data, and the lookups return -1 or null
 * when there is nothing to find. IsResettable divides the bars in two: system-defined ones and the
 * status bar can be reset, others can be renamed and deleted. Naming, ticking and removal are
 * decided by the owner through the callbacks that it passes in.
 */
#include "customize/BarList.h"

#include "toolbar/BarWalks.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkfwk/menus/Menu.h>
#include <tvkui/customize/ResourceIds.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarStyles.h>

namespace bar_list
{
namespace
{
// The rows are in the order of the slider positions 0 to 2, and PositionOfStyle must agree with
// that order.
constexpr ButtonSize Sizes[] = {
    {24, 22, BARSTYLE_SMALL_BUTTONS},
    {32, 30, BARSTYLE_LARGE_BUTTONS},
    {40, 38, BARSTYLE_HUGE_BUTTONS},
};

/// The height of "TEST" in the font below which the small buttons are offered, and from which none fit.
constexpr int SmallSizeFontLimit = 22;
constexpr int AnySizeFontLimit = 30;

constexpr int StateImageWidth = 15;
constexpr COLORREF StateImageMask = RGB(0, 0, 255);
// State images count from 1, as 0 stands for no image: state 1 shows the first picture of the
// bitmap and state 2 the second.
constexpr UINT StateHidden = 1;
constexpr UINT StateShown = 2;

/// Room beside the widest name for the tick and the margins.
constexpr int ColumnSpare = 25;

/// How far the numbers of new toolbar names go.
constexpr int LastNewNameNumber = 999;

/// The context menu's entries by position: Rename, Delete, Reset.
constexpr UINT RenameEntry = 0;
constexpr UINT DeleteEntry = 1;
constexpr UINT ResetEntry = 2;

// The macro shifts the index into bits 12 to 15 of the item state, so StateShown becomes 0x2000.
// IsTicked shifts it back.
UINT StateOf(BOOL bTicked)
{
    return INDEXTOSTATEIMAGEMASK(bTicked ? StateShown : StateHidden);
}
} // namespace

ButtonSize SizeAt(int nPosition)
{
    // Positions outside the table are moved to its nearest end: 7 gives the last row, -1 the
    // first.
    return Sizes[std::clamp(nPosition, 0, 2)];
}

int PositionOfStyle(UINT nSystemStyle)
{
    switch (nSystemStyle & BARSTYLE_BUTTON_SIZE_MASK)
    {
    case BARSTYLE_SMALL_BUTTONS:
        return 0;
    case BARSTYLE_LARGE_BUTTONS:
        return 1;
    default:
        return 2;
    }
}

// `nNone` is returned for a text mode that has no button of its own.
UINT AppearanceButtonOfStyle(UINT nSystemStyle, UINT nNone)
{
    switch (nSystemStyle & BARSTYLE_TEXT_MODE_MASK)
    {
    case BARSTYLE_IMAGE_ONLY:
        return IDC_TOOLBAR_IMAGE_ONLY;
    case BARSTYLE_TEXT_BELOW:
        return IDC_TOOLBAR_TEXT_BELOW;
    case BARSTYLE_TEXT_ONLY:
        return IDC_TOOLBAR_TEXT_ONLY;
    default:
        return nNone;
    }
}

BOOL SetUpSizeSlider(CWnd& dialog, CSliderCtrl& slider)
{
    CClientDC dc(&dialog);
    // The text must be measured in the dialog's own font, which a new device context does not have
    // selected.
    const SelectedObject font(dc, dialog.GetFont());
    const int nHeight = dc.GetTextExtent(CString("TEST")).cy;
    // A height of 16 gives the range 0 to 2, and 25 gives 1 to 2, without the small buttons. At 30
    // the slider is disabled and the result is FALSE.
    slider.SetRange(nHeight >= SmallSizeFontLimit && nHeight < AnySizeFontLimit ? 1 : 0, 2, TRUE);
    if (nHeight < AnySizeFontLimit)
        return TRUE;
    slider.EnableWindow(FALSE);
    return FALSE;
}

BOOL IsStatusBar(const WTavikToolBar* pBar)
{
    // Without the null check, a null bar would pass for the status bar whenever there is no status
    // bar.
    return pBar && pBar == WTavikToolBar::GetStatusBar();
}

BOOL IsResettable(const WTavikToolBar* pBar)
{
    return pBar && (pBar->IsSystemDefined() || IsStatusBar(pBar));
}

BOOL MayChangeBars(CWnd& dialog, CFrameWnd* pFrame, CCmdTarget* pUpdateTarget)
{
    if (WTavikToolBar::InCustomizeMode())
        return TRUE;
    if (!WTavikToolBar::IsCustomizingEnabled(pFrame))
        return FALSE;
    // The command's update handler enables or disables the dialog's customize button, and the
    // state of the button is then taken as the answer. A dialog without that button gets FALSE.
    dialog.UpdateDialogControl(ID_TAVIK_CUSTOMIZE, pUpdateTarget, TRUE);
    const CWnd* pCustomize = dialog.GetDlgItem(ID_TAVIK_CUSTOMIZE);
    return pCustomize && pCustomize->IsWindowEnabled();
}

// Returns TRUE when the user agreed and the bar was reset.
BOOL AskAndReset(WTavikToolBar& bar, const CString& strName)
{
    const CString strQuestion =
        CString::FromResource(IDS_TOOLBAR_RESET_BEFORE) + strName + CString::FromResource(IDS_TOOLBAR_RESET_AFTER);
    if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    bar.ResetItems();
    return TRUE;
}

void RecalcLayouts(CFrameWnd* pFrame)
{
    // Floating bars are laid out through their own docking frames before the main frame is.
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (pBar->IsFloating())
            pBar->GetDockingFrame()->RecalcLayout(TRUE);
    }
    if (pFrame)
        pFrame->RecalcLayout(TRUE);
}

void HideButtons(CWnd& dialog, std::span<const UINT> ids)
{
    for (const UINT nID : ids)
    {
        CWnd* pButton = dialog.GetDlgItem(nID);
        pButton->SetWindowPos(nullptr, 10000, 10000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pButton->ShowWindow(SW_HIDE);
    }
}

void BarList::Prepare()
{
    // Keeps the selection visible while the focus is on another control of the dialog.
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    const bool bDarkFace = ::GetSysColor(COLOR_BTNFACE) == 0;
    m_images.Create(bDarkFace ? IDB_TOOLBAR_STATES_DARK : IDB_TOOLBAR_STATES, StateImageWidth, 2, StateImageMask);
    m_images.SetBkColor(::GetSysColor(COLOR_WINDOW));
    m_list.SetImageList(&m_images, LVSIL_STATE);
    m_list.InsertColumn(0, "", LVCFMT_LEFT);
}

void BarList::Fill(CFrameWnd* pFrame)
{
    m_list.DeleteAllItems();
    CString strName;
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        const BOOL bVisible = pBar->IsWindowVisible();
        // A bar that the user may not show is listed just while it is visible.
        if (pBar->IsNoUserShow() && !bVisible)
            continue;
        pBar->GetBarName(strName);
        Add(strName, bVisible, pBar);
    }
    if (WTavikToolBar* pStatusBar = WTavikToolBar::GetStatusBar())
    {
        pStatusBar->GetBarName(strName);
        Add(strName, pStatusBar->IsWindowVisible(), pStatusBar);
    }
    // The column can be sized once the names are in, as its width follows from the widest of them.
    SizeColumn();
}

// Does not widen the column, so a caller that adds a single item has to call SizeColumn. The
// result is the index that the control assigned, or -1 if it failed.
int BarList::Add(const CString& strName, BOOL bVisible, WTavikToolBar* pBar)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_STATE | LVIF_PARAM;
    item.iItem = m_list.GetItemCount();
    // The cast is harmless because the control reads the text on insertion and does not write to
    // it.
    item.pszText = const_cast<char*>(strName.GetString());
    item.state = StateOf(bVisible);
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.lParam = reinterpret_cast<LPARAM>(pBar);
    return m_list.InsertItem(&item);
}

// `pBar` and `bTicked` are left as they were when no item has the name.
int BarList::FindByName(const CString& strName, WTavikToolBar*& pBar, BOOL& bTicked) const
{
    for (int nItem = 0; nItem < m_list.GetItemCount(); ++nItem)
    {
        if (TextAt(nItem) == strName)
        {
            pBar = BarAt(nItem);
            bTicked = IsTicked(nItem);
            return nItem;
        }
    }
    return -1;
}

int BarList::FindByBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked) const
{
    LVFINDINFO find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(pBar);
    const int nItem = m_list.FindItem(&find);
    if (nItem >= 0)
    {
        strName = TextAt(nItem);
        bTicked = IsTicked(nItem);
    }
    return nItem;
}

int BarList::GetSelected() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

// Accepts the -1 that GetSelected returns without a selection, so the two can be chained.
WTavikToolBar* BarList::BarAt(int nItem) const
{
    return nItem < 0 ? nullptr : reinterpret_cast<WTavikToolBar*>(m_list.GetItemData(nItem));
}

CString BarList::TextAt(int nItem) const
{
    return m_list.GetItemText(nItem, 0);
}

BOOL BarList::IsTicked(int nItem) const
{
    return (m_list.GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) == StateShown;
}

void BarList::SetTicked(int nItem, BOOL bTicked)
{
    m_list.SetItemState(nItem, StateOf(bTicked), LVIS_STATEIMAGEMASK);
    m_list.RedrawItems(nItem, nItem);
}

CString BarList::MakeNewName(const std::function<bool(const CString&)>& isFree)
{
    const CString strBase = CString::FromResource(IDS_TAVIK_NEW_TOOLBAR_NAME);
    CString strName;
    // Takes the first free number: if the names with 1 and 2 are in use, the loop stops at 3.
    for (int n = 1; n <= LastNewNameNumber; ++n)
    {
        strName.Format("%s%d", strBase, n);
        if (isFree(strName))
            break;
    }
    return strName;
}

void BarList::SizeColumn()
{
    int nWidest = 0;
    for (int nItem = 0; nItem < m_list.GetItemCount(); ++nItem)
        nWidest = std::max(nWidest, m_list.GetStringWidth(TextAt(nItem)));
    m_list.SetColumnWidth(0, nWidest + ColumnSpare);
}

void BarList::Select(int nItem)
{
    m_list.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(nItem, FALSE);
    m_list.RedrawItems(nItem, nItem);
}

// `nItem` is the index that the removed item had. After the last of five items goes, nItem is 4
// and the count 4, so item 3 is selected; otherwise the item that moved up is. An empty list
// selects nothing.
void BarList::SelectAfterRemoval(int nItem)
{
    const int nCount = m_list.GetItemCount();
    if (nCount > 0)
        Select(std::min(nItem, nCount - 1));
}

void BarList::EditLabel(int nItem)
{
    // The control starts a label edit only while it has the focus.
    m_list.SetFocus();
    m_list.EditLabel(nItem);
}

int BarList::ItemAtStateImage() const
{
    LVHITTESTINFO hit{};
    // This is the cursor position of the message being handled, so the function must be called
    // while the click is being processed.
    hit.pt = CPoint(::GetMessagePos());
    m_list.ScreenToClient(&hit.pt);
    m_list.HitTest(&hit);
    return hit.flags & LVHT_ONITEMSTATEICON ? hit.iItem : -1;
}

BOOL BarList::OpenContextMenu(CWnd& owner, const CButton& deleteButton, CPoint ptScreen)
{
    const int nItem = GetSelected();
    CMenu menu;
    if (nItem < 0 || !menu.LoadMenu(IDR_TOOLBAR_LIST_MENU))
        return FALSE;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return FALSE;

    if (IsResettable(BarAt(nItem)))
    {
        // Delete goes before Rename because the entries are addressed by position: removing entry
        // 0 first would move Delete to 0 and Reset to 1.
        pPopup->DeleteMenu(DeleteEntry, MF_BYPOSITION);
        pPopup->DeleteMenu(RenameEntry, MF_BYPOSITION);
    }
    else
    {
        pPopup->DeleteMenu(ResetEntry, MF_BYPOSITION);
    }
    // The button says what may be done with the item; the menu only follows it.
    if (!deleteButton.IsWindowEnabled())
    {
        pPopup->EnableMenuItem(ID_TOOLBAR_RENAME, MF_BYCOMMAND | MF_GRAYED);
        pPopup->EnableMenuItem(IDC_TOOLBAR_DELETE, MF_BYCOMMAND | MF_GRAYED);
    }
    // WM_CONTEXTMENU carries -1 for both coordinates when it comes from the keyboard; the menu
    // then opens at the middle of the selected item.
    if (ptScreen.x == -1 || ptScreen.y == -1)
    {
        CRect rect;
        m_list.GetItemRect(nItem, &rect, LVIR_BOUNDS);
        m_list.ClientToScreen(&rect);
        ptScreen = rect.CenterPoint();
    }
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, &owner);
    return TRUE;
}

// A read-only bar gets the reset label, but its button stays disabled. DeleteOrReset and
// OpenContextMenu go by the state set here, so it has to be updated after a change of the
// selection.
void BarList::UpdateDeleteButton(CButton& deleteButton, BOOL bMayChangeBars) const
{
    const int nItem = GetSelected();
    if (nItem < 0)
    {
        deleteButton.SetWindowText(CString::FromResource(IDS_TOOLBAR_DELETE));
        deleteButton.EnableWindow(FALSE);
        return;
    }
    const WTavikToolBar* pBar = BarAt(nItem);
    const bool bReadOnly = pBar && pBar->IsReadOnly();
    deleteButton.SetWindowText(
        CString::FromResource(bReadOnly || IsResettable(pBar) ? IDS_TOOLBAR_RESET : IDS_TOOLBAR_DELETE));
    deleteButton.EnableWindow(!bReadOnly && bMayChangeBars);
}

BarList::Edit BarList::CheckEditedLabel(const NMLVDISPINFO& info, CString& strText,
                                        const std::function<bool(const CString&)>& isFree) const
{
    // Some list controls report an emptied label as they report a cancelled edit; only Escape cancels.
    if (!info.item.pszText && ::GetKeyState(VK_ESCAPE) < 0)
        return Edit::Cancelled;
    strText = info.item.pszText ? info.item.pszText : "";
    strText.Trim();
    // Compared before `isFree` is asked, since the item's own name would be found in use. The text
    // is trimmed first, so added blanks at the ends do not count as a change.
    if (strText == TextAt(info.item.iItem))
        return Edit::Unchanged;
    if (strText.IsEmpty())
        return Edit::Empty;
    return isFree(strText) ? Edit::Accepted : Edit::Taken;
}

void BarList::Refuse(CWnd& owner, Edit outcome, const CString& strText, int nItem)
{
    if (outcome == Edit::Empty)
        AfxMessageBox(IDS_TOOLBAR_NAME_EMPTY, MB_OK | MB_ICONEXCLAMATION);
    else
        AfxMessageBox(CString::FromResource(IDS_TOOLBAR_NAME_TAKEN_BEFORE) + strText +
                          CString::FromResource(IDS_TOOLBAR_NAME_TAKEN_AFTER),
                      MB_OK | MB_ICONEXCLAMATION);
    // The list cannot start an edit while it is ending one.
    owner.PostMessage(WM_RESTART_LABEL_EDIT, static_cast<WPARAM>(nItem));
}

BOOL BarList::IsNameFree(const CString& strName, CFrameWnd* pFrame) const
{
    WTavikToolBar* pBar = nullptr;
    BOOL bTicked = FALSE;
    // The list alone is not enough, because Fill leaves out hidden bars that the user may not
    // show. The list may in turn hold names that no toolbar has yet.
    return !WTavikToolBar::FindToolbar(strName, pFrame) && FindByName(strName, pBar, bTicked) < 0;
}

void BarList::Rename()
{
    const int nItem = GetSelected();
    if (nItem < 0)
        return;
    if (IsResettable(BarAt(nItem)))
        AfxMessageBox(IDS_TOOLBAR_NAME_FIXED, MB_OK | MB_ICONINFORMATION);
    else
        EditLabel(nItem);
}

// Meant for the start of a label edit, which a click on the item can bring about without Rename: a
// TRUE result from the notification keeps the control from editing.
BOOL BarList::RefuseLabelEdit(const NMHDR* pHeader) const
{
    const int nItem = reinterpret_cast<const NMLVDISPINFO*>(pHeader)->item.iItem;
    const BOOL bRefused = IsResettable(BarAt(nItem));
    if (bRefused)
        AfxMessageBox(IDS_TOOLBAR_NAME_FIXED, MB_OK | MB_ICONINFORMATION);
    return bRefused;
}

// Returns the item's index if the new name was accepted, else -1. A cancelled or unchanged edit
// ends silently, while an empty or taken name is reported and the edit is started again.
int BarList::EndLabelEdit(CWnd& owner, const NMHDR* pHeader, const std::function<bool(const CString&)>& isFree)
{
    const auto& info = *reinterpret_cast<const NMLVDISPINFO*>(pHeader);
    CString strText;
    const Edit outcome = CheckEditedLabel(info, strText, isFree);
    if (outcome == Edit::Empty || outcome == Edit::Taken)
        Refuse(owner, outcome, strText, info.item.iItem);
    if (outcome != Edit::Accepted)
        return -1;
    const int nItem = info.item.iItem;
    // The text is set here so that SizeColumn already measures the new name.
    m_list.SetItemText(nItem, 0, strText);
    SizeColumn();
    m_list.EnsureVisible(nItem, FALSE);
    m_list.Invalidate();
    return nItem;
}

void BarList::DeleteOrReset(const CButton& deleteButton, const std::function<void(WTavikToolBar*)>& remove)
{
    const int nItem = GetSelected();
    if (nItem < 0 || !deleteButton.IsWindowEnabled())
        return;
    WTavikToolBar* pBar = BarAt(nItem);
    if (IsResettable(pBar))
    {
        // The item stays in the list, whatever the user answers.
        AskAndReset(*pBar, TextAt(nItem));
        return;
    }
    // The callback gets the bar before its item goes, and the selection then moves to a neighbour.
    remove(pBar);
    m_list.DeleteItem(nItem);
    SelectAfterRemoval(nItem);
}

void BarList::OnKeyDown(const NMHDR* pHeader, const std::function<void(int)>& toggle,
                        const std::function<void()>& remove)
{
    switch (reinterpret_cast<const NMLVKEYDOWN*>(pHeader)->wVKey)
    {
    case VK_SPACE:
        // The callback gets -1 when nothing is selected and has to allow for it.
        toggle(GetSelected());
        break;
    case VK_F2:
        Rename();
        break;
    case VK_DELETE:
        remove();
        break;
    default:
        break;
    }
}

BOOL BarList::IsSelectionChange(const NMHDR* pHeader)
{
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(pHeader);
    // Ticks and the focus are reported as state changes too. The exclusive or leaves the bits that
    // differ, so the result is TRUE just when the selected bit was switched on or off.
    return (change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED);
}

} // namespace bar_list
