#include <tvkui/toolbar/Notifications.h>

#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkfwk/windows/Wnd.h>

LRESULT NotifyOwner(const CWnd& sender, OwnerNotification code, void* pRecord)
{
    const CWnd* pOwner = sender.GetOwner();
    return pOwner ? pOwner->SendMessage(WM_TAVIK_NOTIFY, code, reinterpret_cast<LPARAM>(pRecord)) : 0;
}

void PostToolBarCommand(CWnd& target, UINT nCommand)
{
    target.PostMessage(WM_COMMAND, MAKEWPARAM(nCommand, WTavikToolBarItem::COMMAND_CODE));
}
