/*
 * Notifications are sent, so their record need only outlive the call, and 0 also means no owner;
 * commands are posted and run later.
 */
#include <tvkui/toolbar/Notifications.h>

#include <tvkfwk/windows/Wnd.h>

LRESULT NotifyOwner(const CWnd& sender, OwnerNotification code, void* pRecord)
{
    const CWnd* pOwner = sender.GetOwner();
    return pOwner ? pOwner->SendMessage(WM_TAVIK_NOTIFY, code, reinterpret_cast<LPARAM>(pRecord)) : 0;
}

void PostToolBarCommand(CWnd& target, UINT nCommand)
{
    constexpr WORD ITEM_COMMAND_CODE = 1;
    target.PostMessage(WM_COMMAND, MAKEWPARAM(nCommand, ITEM_COMMAND_CODE));
}
