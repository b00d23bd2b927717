#pragma once

#include <tvkctl/edits/TavikEdit.h>
#include <tvkui/items/ControlItem.h>

/// An edit box on a toolbar, with a thin sunken edge. The host's subclass creates the window, as a child of the bar
/// with the item's command as its control ID, and then calls this class's CreateTavikToolBarItem. The box's
/// notifications become the `OnEN` functions; one that answers TRUE keeps its notification from the bar.
class TVKUI_API WTavikToolBarEdit : public WControlItem<WTavikEdit>
{
    DECLARE_DYNAMIC(WTavikToolBarEdit)

public:
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFocus() override;

    virtual BOOL OnENChange() { return FALSE; }
    virtual BOOL OnENErrSpace() { return FALSE; }
    virtual BOOL OnENHScroll() { return FALSE; }
    virtual BOOL OnENKillFocus() { return FALSE; }
    virtual BOOL OnENMaxText() { return FALSE; }
    virtual BOOL OnENSetFocus() { return FALSE; }
    virtual BOOL OnENUpdate() { return FALSE; }
    virtual BOOL OnENVScroll() { return FALSE; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
