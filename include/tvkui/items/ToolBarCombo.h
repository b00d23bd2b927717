#pragma once

#include <tvkctl/combos/AutoSizeCombo.h>
#include <tvkui/items/ControlItem.h>

/// The edit box of an editable combo on a toolbar.
class TVKUI_API WTavikToolBarComboEdit : public WTavikComboEdit
{
    DECLARE_DYNAMIC(WTavikToolBarComboEdit)

protected:
    LRESULT OnQuery3dControls(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

/// A combo box on a toolbar. The host's subclass creates the window, as a child of the bar with the item's command
/// as its control ID, in its CreateTavikToolBarItem and then calls this class's. The combo's notifications become
/// the `OnCBN` functions, which answer TRUE when they have dealt with one: the bar then never sees it. Choosing an
/// entry with Return calls the item's Ok, and cancelling the list its Cancel; both keep the notification from the bar.
///
/// On the bar of the customisation dialog the combo is always editable, whatever style the host gave it.
class TVKUI_API WTavikToolBarCombo : public WControlItem<WAutoSizeCombo>
{
    DECLARE_DYNAMIC(WTavikToolBarCombo)

public:
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void DiscardTavikToolBarItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFocus() override;

    WTavikComboEdit* ConstructComboEdit() override;
    void DestructComboEdit(WTavikComboEdit* pEdit) override;
    /// Two thirds and one third of the screen's height.
    int GetMaxHeight() override;
    int GetMinHeight() override;
    BOOL OnCBNDropDown() override;

    virtual BOOL OnCBNCloseUp() { return FALSE; }
    virtual BOOL OnCBNDblClk() { return FALSE; }
    virtual BOOL OnCBNEditChange() { return FALSE; }
    virtual BOOL OnCBNEditUpdate() { return FALSE; }
    virtual BOOL OnCBNErrSpace() { return FALSE; }
    /// Calls Cancel.
    virtual BOOL OnCBNSelEndCancel();
    /// Calls Ok.
    virtual BOOL OnCBNSelEndOK();
    virtual BOOL OnCBNKillFocus() { return FALSE; }
    virtual BOOL OnCBNSelChange() { return FALSE; }
    virtual BOOL OnCBNSetFocus() { return FALSE; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

/// A toolbar combo that drops its list when the user slides onto it from another open drop-down.
class TVKUI_API WTBHoverTimerCombo : public WTavikToolBarCombo, public WHoverTimerComboHelper
{
    DECLARE_DYNAMIC(WTBHoverTimerCombo)

public:
    WTBHoverTimerCombo() : WHoverTimerComboHelper(static_cast<CComboBox&>(*this)) {}

    static WTavikToolBarItem* ConstructItem();

    BOOL OnCBNDropDown() override;
    BOOL OnCBNCloseUp() override;

protected:
    void AddPlugIns() override;
};
