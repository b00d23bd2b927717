#pragma once

#include <tvkfwk/windows/Wnd.h>
#include <tvkui/toolbar/ToolBarWindowItem.h>

/// Makes one object both a control of the class `Control` and the toolbar item that stands for it. Deleting the item
/// deletes the control. Message maps and run-time classes name `Control` as the base.
///
/// The most derived class creates the window in its `CreateTavikToolBarItem`, as a child of the bar and with the
/// command as its control ID, and then calls the base.
template <class Control>
class WControlItem : public Control, public WTavikToolBarWindowItem
{
public:
    using Control::Control;

    /// The control starts hidden: its bar shows it once it has a place.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style &= ~WS_VISIBLE;
        return Control::PreCreateWindow(cs);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        WTavikToolBarWindowItem::m_pWnd = this;
        WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
    }
};

/// The same for a control that takes the keyboard.
template <class Control>
class WFocusableControlItem : public WControlItem<Control>
{
public:
    using WControlItem<Control>::WControlItem;

    BOOL CanHaveFocus() override { return TRUE; }
    void SetItemFocus() override { this->SetFocus(); }
};
