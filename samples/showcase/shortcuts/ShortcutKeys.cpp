#include "ShortcutKeys.h"

#include "CommandIds.h"

#include <tvkfwk/application/WinThread.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/SCKViewDialog.h>
#include <tvkui/shortcuts/SCKTableData.h>

namespace
{
bool AreOneKeyToolsOn()
{
    return TVKUIGetCustomizeMgr()->GetCurrentShortcutKeyTable() == IDR_KEYS_TOOLS;
}

/// A text field keeps Delete, Ctrl+C and its letters, and a modal dialog all its keys.
bool BelongsToItsWindow(const MSG& key)
{
    return (::SendMessage(key.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) || !AfxGetMainWnd()->IsWindowEnabled();
}
} // namespace

BEGIN_MESSAGE_MAP(ShortcutKeys, Feature)
    ON_COMMAND(ID_ONE_KEY_TOOLS, &ShortcutKeys::OnOneKeyTools)
    ON_UPDATE_COMMAND_UI(ID_ONE_KEY_TOOLS, &ShortcutKeys::OnUpdateOneKeyTools)
    ON_COMMAND(ID_LIST_SHORTCUTS, &ShortcutKeys::OnListShortcuts)
END_MESSAGE_MAP()

void ShortcutKeys::Register(WCustomizeMgr& manager)
{
    const UINT furtherTables[] = {IDR_KEYS_TOOLS};
    manager.RegisterShortcutKeys(SCK_TABLE_MULTI_STROKE, IDR_KEYS_MAIN, furtherTables, std::size(furtherTables));
}

BOOL ShortcutKeys::Translate(MSG* pMsg)
{
    const bool bIsKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    return bIsKey && !BelongsToItsWindow(*pMsg) && TVKUIGetCustomizeMgr()->TranslateShortcutKeys(pMsg);
}

void ShortcutKeys::Save()
{
    TVKUIGetCustomizeMgr()->SaveShortcutKeys();
}

void ShortcutKeys::OnOneKeyTools()
{
    TVKUIGetCustomizeMgr()->ChangeCurrentShortcutKeyTable(AreOneKeyToolsOn() ? IDR_KEYS_MAIN : IDR_KEYS_TOOLS);
}

void ShortcutKeys::OnUpdateOneKeyTools(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(AreOneKeyToolsOn());
}

void ShortcutKeys::OnListShortcuts()
{
    WSCKViewDialog().DoModal();
}
