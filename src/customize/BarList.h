#pragma once

// What the user-interface page and the toolbars dialog have in common: the list of a frame's toolbars with a tick
// for shown or hidden, the names of new toolbars, and the button sizes and looks.

#include <tvkfwk/controls/Button.h>
#include <tvkfwk/controls/ListCtrl.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/gdi/ImageList.h>
#include <tvkfwk/strings/String.h>

#include <functional>
#include <span>

class CFrameWnd;
class WTavikToolBar;

namespace bar_list
{

/// Asks a page or dialog to start editing the label of the item in wParam again, after a refused name.
inline constexpr UINT WM_RESTART_LABEL_EDIT = WM_APP + 0x2D1;

/// The button cells that the size slider offers, by its position.
struct ButtonSize
{
    int cx;
    int cy;
    UINT nStyle; ///< The bit of the system style that stands for it.
};
ButtonSize SizeAt(int nPosition);
int PositionOfStyle(UINT nSystemStyle);

/// The radio button of the default appearance in the system style; `nNone` when it names none.
UINT AppearanceButtonOfStyle(UINT nSystemStyle, UINT nNone);

/// Sets the size slider's range by the height of the dialog's font, and disables it for a font too big for any
/// size. FALSE when it was disabled.
BOOL SetUpSizeSlider(CWnd& dialog, CSliderCtrl& slider);

BOOL IsStatusBar(const WTavikToolBar* pBar);
/// A bar that the application defined, or the status bar: it is reset instead of deleted, and keeps its name.
BOOL IsResettable(const WTavikToolBar* pBar);

/// Whether customising may change the bars now: in customise mode always, else as the frame's switch and the host's
/// update handler of the customise command say.
BOOL MayChangeBars(CWnd& dialog, CFrameWnd* pFrame, CCmdTarget* pUpdateTarget);

/// Asks whether to reset a bar, and resets it. TRUE when it was reset.
BOOL AskAndReset(WTavikToolBar& bar, const CString& strName);

/// Lays every toolbar of the frame and the frame itself out again.
void RecalcLayouts(CFrameWnd* pFrame);

/// Moves the buttons out of the way and hides them, for a frame whose toolbars may not be customised.
void HideButtons(CWnd& dialog, std::span<const UINT> ids);

/// The list control, with a toolbar (or null for one yet to be made) as the data of each item.
class BarList
{
public:
    explicit BarList(CListCtrl& list) : m_list(list) {}

    /// The state images, the single column and the look. Call once the control exists.
    void Prepare();

    /// The bars of the frame, then its status bar. A bar that the user is not shown is left out while it is hidden.
    void Fill(CFrameWnd* pFrame);
    int Add(const CString& strName, BOOL bVisible, WTavikToolBar* pBar);

    int FindByName(const CString& strName, WTavikToolBar*& pBar, BOOL& bTicked) const;
    int FindByBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked) const;
    int GetSelected() const;
    WTavikToolBar* BarAt(int nItem) const;
    CString TextAt(int nItem) const;
    BOOL IsTicked(int nItem) const;
    void SetTicked(int nItem, BOOL bTicked);

    /// The first name made of the new-toolbar string and a number that `isFree` accepts.
    static CString MakeNewName(const std::function<bool(const CString&)>& isFree);

    void SizeColumn();
    void Select(int nItem);
    /// After a removal at `nItem`: the item now there, or the last one.
    void SelectAfterRemoval(int nItem);
    void EditLabel(int nItem);

    /// The item whose state image the cursor is over, for a click; -1 for none.
    int ItemAtStateImage() const;

    /// Opens the list's context menu for the selected item. FALSE when no item is selected or the menu is not there.
    /// The entries that rename and delete are grayed while the Delete button is disabled; the choice reaches `owner`.
    BOOL OpenContextMenu(CWnd& owner, const CButton& deleteButton, CPoint ptScreen);

    /// Captions and enables the Delete button for the selected item.
    void UpdateDeleteButton(CButton& deleteButton, BOOL bMayChangeBars) const;

    /// What became of an edited label. `strText` becomes the trimmed text.
    enum class Edit
    {
        Cancelled,
        Unchanged,
        Empty,
        Taken,
        Accepted,
    };
    Edit CheckEditedLabel(const NMLVDISPINFO& info, CString& strText,
                          const std::function<bool(const CString&)>& isFree) const;

    /// Tells the user why a name was refused, and asks `owner` to open the edit again.
    static void Refuse(CWnd& owner, Edit outcome, const CString& strText, int nItem);

    // The flows that the page and the dialog share. What they do to the bars themselves is theirs.

    /// Whether a name is free in the frame and in the list; a bar queued for deletion keeps its name until then.
    BOOL IsNameFree(const CString& strName, CFrameWnd* pFrame) const;
    /// Opens the edit of the selected item's name, or says why a bar that keeps its name cannot be renamed.
    void Rename();
    /// LVN_BEGINLABELEDIT: refuses, with a word to the user, to edit the name of a bar that keeps it. TRUE refused.
    BOOL RefuseLabelEdit(const NMHDR* pHeader) const;
    /// LVN_ENDLABELEDIT: shows an accepted name in the list and answers its item; refuses a name that is empty or
    /// taken, opening the edit again; -1 for every name not taken.
    int EndLabelEdit(CWnd& owner, const NMHDR* pHeader, const std::function<bool(const CString&)>& isFree);
    /// Resets the selected bar when it is one that is reset; otherwise removes its item and hands its bar (null for
    /// one yet to be made) to `remove`. Nothing while the Delete button is disabled.
    void DeleteOrReset(const CButton& deleteButton, const std::function<void(WTavikToolBar*)>& remove);
    /// LVN_KEYDOWN: the space bar ticks with `toggle`, F2 renames, Delete deletes with `remove`.
    void OnKeyDown(const NMHDR* pHeader, const std::function<void(int)>& toggle, const std::function<void()>& remove);
    /// LVN_ITEMCHANGED: whether it tells of a change of the selection.
    static BOOL IsSelectionChange(const NMHDR* pHeader);

private:
    CListCtrl& m_list;
    CImageList m_images;
};

} // namespace bar_list
