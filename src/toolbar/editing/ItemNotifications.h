#pragma once

#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

/// Tells the owner that the user has added an entry of the bar, or is removing it. The host knows an item by its
/// horizontal variant, whichever side the bar is on.
inline void NotifyOwnerOfItem(WTavikToolBar& bar, OwnerNotification code, WTavikToolBarItem& entry)
{
    WTavikToolBarItem& item = *entry.GetItem(TRUE);
    TItemNotification record{bar.GetID(), item.GetID(), item.GetItemInstanceData(), bar.IndexFromItem(&entry, 0),
                             bar.GetTopLevelFrame()};
    NotifyOwner(bar, code, &record);
}
