#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/controls/Edit.h>

/// The edit control in which the user changes a tree item's label. It keeps Enter, Escape and Tab to itself, so that
/// inside a dialog or property sheet they end the edit instead of pressing the dialog's buttons. Made with `new` to
/// subclass the control that the tree gives; it deletes itself with the window.
class TVKCTL_API WTreeEdit : public CEdit
{
    DECLARE_DYNAMIC(WTreeEdit)

public:
    /// Wraps the tree's current edit control, unless a permanent object wraps it already. Returns the object that
    /// wraps it, or null when no label is being edited.
    static CWnd* Attach(CWnd& tree);

protected:
    UINT OnGetDlgCode();
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};
