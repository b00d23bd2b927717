#pragma once

#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/controls/Static.h>
#include <tvkui/items/ControlItem.h>

// Items made of a window that the host's subclass creates, as a child of the bar with the item's command as its
// control ID, before it calls the class's CreateTavikToolBarItem.

/// Any window of the host's; it takes the keyboard.
class TVKUI_API WTavikToolBarWnd : public WFocusableControlItem<CWnd>
{
    DECLARE_DYNAMIC(WTavikToolBarWnd)

public:
    static WTavikToolBarItem* ConstructItem();
};

/// A progress bar, which the user may make longer or shorter.
class TVKUI_API WTavikToolBarProgress : public WControlItem<CProgressCtrl>
{
    DECLARE_DYNAMIC(WTavikToolBarProgress)

public:
    static WTavikToolBarItem* ConstructItem();

    BOOL IsSizeable() override { return TRUE; }
};

/// A text or picture that the user cannot act on.
class TVKUI_API WTavikToolBarStatic : public WControlItem<CStatic>
{
    DECLARE_DYNAMIC(WTavikToolBarStatic)

public:
    static WTavikToolBarItem* ConstructItem();
};
