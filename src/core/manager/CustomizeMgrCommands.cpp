// What the manager knows of the commands in the master menu, and its way to the dynamic ones.

#include <tvkui/core/CustomizeMgr.h>

#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuTools.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/shortcuts/SCKManager.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{

// Levels are separated by a line feed, and the top level has none in front: "File", then
// "File\nOpen".
CString JoinPath(const CString& strPath, const CString& strName)
{
    return strPath.IsEmpty() ? strName : strPath + '\n' + strName;
}

} // namespace

// The master menu is asked first and the dynamic commands second. ID 0 and an unknown ID give an
// empty result.
WCommandInfo WCustomizeMgr::GetCommandInformation(UINT nID)
{
    if (nID == 0)
        return {};

    // The thread that loads the shortcut keys may be the first to ask.
    std::call_once(m_CommandInfoBuilt, [this] { CreateCommandInfoMap(); });
    if (const auto found = m_CommandInfo.find(nID); found != m_CommandInfo.end())
        return found->second;

    if (!m_pIDManager || !m_pIDManager->IsAllocatedID(nID))
        return {};
    // The category stands in for the menu path, so a dynamic command has the same form as one from
    // the menu.
    const CString strCategory = m_pIDManager->GetCategoryNameFromID(nID);
    return {strCategory + '\n' + m_pIDManager->GetCmdNameFromID(nID), kAnywhereCommand, nID};
}

// Runs once, at the first query, so Initialize must have set the master menu ID before. If the
// menu cannot be loaded, the map stays empty and the load is not tried again.
void WCustomizeMgr::CreateCommandInfoMap()
{
    CMenu masterMenu;
    if (masterMenu.LoadMenu(m_nMasterMenuID))
        RecurseThroughMenuToBuildMap(masterMenu.GetSafeHmenu(), {});
}

void WCustomizeMgr::RecurseThroughMenuToBuildMap(HMENU hMenu, const CString& strPath)
{
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
    {
        // The full text is kept for the UI flags, while the path uses the stripped one.
        const CString strText = GetMenuItemText(hMenu, i);
        const CString strItemPath = JoinPath(strPath, StrippedMenuText(strText, kStripShortcut));
        // Popups must be recognised first, because GetMenuItemID returns -1 for them, which would
        // pass as an ID. Separators have ID 0 and are skipped. A command that occurs twice keeps
        // its first path.
        if (const HMENU hPopup = GetSubMenu(hMenu, i))
            RecurseThroughMenuToBuildMap(hPopup, strItemPath);
        else if (const UINT nID = GetMenuItemID(hMenu, i))
            m_CommandInfo.try_emplace(nID, strItemPath, GetCommandUIFlags(strText), nID);
    }
}

// Loaded on first use and then kept until DestroyMenus. It throws rather than return null, so
// callers need no check.
HMEMMENU WCustomizeMgr::GetMasterMemMenu()
{
    if (!m_hMasterMemMenu)
        m_hMasterMemMenu = mmLoadMenu(m_nMasterMenuID);
    if (!m_hMasterMemMenu)
        throw std::bad_alloc();
    return m_hMasterMemMenu;
}

// The first range creates the ID manager; later ones are added to it.
void WCustomizeMgr::RegisterDynamicCmds(UINT nFirstID, UINT nLastID)
{
    if (!m_pIDManager)
        m_pIDManager = std::make_unique<WIDManager>();
    m_pIDManager->StoreIDRange(nFirstID, nLastID);
}

// Without an ID manager the class is dropped silently, so a range must be registered before any
// category.
void WCustomizeMgr::AddDynamicCmdCategory(const CRuntimeClass* pClass)
{
    if (m_pIDManager)
        m_pIDManager->AddCategoryObject(pClass);
}

void WCustomizeMgr::InvokeDynamicCmd(UINT nID)
{
    if (m_pIDManager)
        m_pIDManager->Invoke(nID);
}

void WCustomizeMgr::UpdateDynamicCmd(CCmdUI* pCmdUI)
{
    if (m_pIDManager)
        m_pIDManager->OnUpdateUI(pCmdUI);
}

void WCustomizeMgr::RemoveDynamicCommandFromUI(const DYNAMIC_COMMAND_INFO& info)
{
    // Its buttons know it by its names.
    WTavikToolBar::RemoveItemFromAllToolbarsOnAllManagers(TB_MACRO_BUTTON_ID, reinterpret_cast<DWORD_PTR>(&info));

    // A command without an ID is in no menu, and 0 is the ID of every separator.
    if (info.nID == 0)
        return;
    RemoveCmdFromMainMenu(info.nID);
    if (m_pContextMenuMgr)
        m_pContextMenuMgr->RemoveCmdFromAllContextMenus(info.nID);
    if (WSCKManager* pShortcuts = GetSckManager())
        pShortcuts->RemoveCommandFromAllTables(info.nID);
}
