#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/controls/ComboBox.h>

/// A drop-down list whose entries come in groups, with a line between one group and the next. In a template it is a
/// COMBOBOX with CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, bound to the object by subclassing. The
/// item data is the control's own: it holds the group.
class TVKCTL_API WGroupComboBox : public CComboBox
{
    DECLARE_DYNAMIC(WGroupComboBox)

public:
    /// Appends an entry to a group; groups are numbered upwards in the order of the list. The index, or CB_ERR.
    int AddString(const char* lpszText, int nGroup);
    int GetGroup(int nIndex) const { return static_cast<int>(GetItemData(nIndex)); }

    void DrawItem(DRAWITEMSTRUCT* pDraw) override;

protected:
    void PreSubclassWindow() override;
};
