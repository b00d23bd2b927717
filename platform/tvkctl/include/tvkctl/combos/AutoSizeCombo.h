#pragma once

#include <tvkctl/edits/TavikEdit.h>
#include <tvkctl/hover/HoverTimer.h>
#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/ComboBox.h>

/// A combo box whose dropped list is as tall as its entries need, up to GetMaxHeight (but never below GetMinHeight,
/// should a subclass make that the larger). It has a
/// WWndAppearancePlugIn, and subclasses the edit box of an editable combo with the object of ConstructComboEdit.
class TVKCTL_API WAutoSizeCombo : public WPlugInWindow<CComboBox>
{
    DECLARE_DYNAMIC(WAutoSizeCombo)

public:
    WAutoSizeCombo();
    ~WAutoSizeCombo() override;

    /// The edit box of an editable combo, once the window exists; null for a drop-down list.
    WTavikComboEdit* GetComboEdit() const { return m_pComboEdit; }
    /// Hands over the edit object, which the caller must then end (with DestructComboEdit).
    WTavikComboEdit* DetachComboEdit();

    /// Makes the object that subclasses the edit box; the combo ends it with DestructComboEdit.
    virtual WTavikComboEdit* ConstructComboEdit();
    virtual void DestructComboEdit(WTavikComboEdit* pEdit);
    /// The bounds of the dropped list's height, in pixels.
    virtual int GetMaxHeight();
    virtual int GetMinHeight();
    /// Sizes the list for dropping. Answers FALSE, so that the notification goes on to the parent.
    virtual BOOL OnCBNDropDown();

protected:
    void AddPlugIns() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SubclassEdit();
    void DeleteComboEdit();

    WTavikComboEdit* m_pComboEdit = nullptr;
};

/// Mix-in that lets the user slide from another drop-down to a combo box, which then drops its list. The combo adds a
/// `WHoverTimerComboPlugin(*this)`, takes the hover capture when it drops and releases it when it closes up.
class TVKCTL_API WHoverTimerComboHelper : public WHoverTimer
{
protected:
    explicit WHoverTimerComboHelper(CComboBox& combo) : WHoverTimer(HOVER_COMBO), m_combo(combo) {}

    void OnHoverOpen() override;
    void OnHoverClose() override;

private:
    CComboBox& m_combo;
};

/// Ties a WHoverTimerComboHelper to its combo's window.
class TVKCTL_API WHoverTimerComboPlugin : public WHoverTimerPlugin
{
public:
    explicit WHoverTimerComboPlugin(WHoverTimerComboHelper& helper);
};
