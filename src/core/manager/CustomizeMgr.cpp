// The customise manager's life, its application modes and the linked command.

#include <tvkui/core/CustomizeMgr.h>

#include <tvkfwk/module/StandardIds.h>
#include <tvkui/core/ContextMenuMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>

#include "shortcuts/Registration.h"

WCustomizeMgr::WCustomizeMgr() = default;

WCustomizeMgr::~WCustomizeMgr()
{
    DestroyShortcutKeys();

    // The ID manager goes after everything that may give IDs back to it.
    m_pContextMenuMgr.reset();
    m_pIDManager.reset();
    DestroyMenus();
    // Initialize gave the UI data a pointer to this manager, which would dangle if it were not
    // withdrawn here.
    if (WTvkUiData* pUiData = GetTvkUiData())
        pUiData->Forget(this);
}

// The UI data must exist by now, as it is used unchecked. The master menu itself is loaded later,
// from the ID kept here.
void WCustomizeMgr::Initialize(UINT nMasterMenuID)
{
    m_nMasterMenuID = nMasterMenuID;
    GetTvkUiData()->SetMasterMenu(nMasterMenuID);
    GetTvkUiData()->SetCustomizeMgr(this);
    AddMenuPlaceHolder(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
    AddMenuPlaceHolder(ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST);
}

void WCustomizeMgr::RegisterApplicationModes(UINT nFirstMode, UINT nLastMode)
{
    m_OwnModes.clear();
    // The counter is wider than UINT so that a last mode of 0xFFFFFFFF still ends the loop. Modes
    // 5 to 7 give three entries; a first mode above the last gives none.
    for (ULONGLONG nMode = nFirstMode; nMode <= nLastMode; ++nMode)
        m_OwnModes.push_back(static_cast<UINT>(nMode));
    RegisterApplicationModes(m_OwnModes.data(), static_cast<int>(m_OwnModes.size()));
}

void WCustomizeMgr::RegisterApplicationModes(UINT* pModes, int nCount)
{
    // Only the pointer is kept, so the caller's array must outlive its use here. The overload for
    // a range passes m_OwnModes for that reason.
    m_pModes = pModes;
    m_nModeCount = nCount;
}

void WCustomizeMgr::GetApplicationModes(UINT*& pModes, int& nCount) const
{
    pModes = m_pModes;
    nCount = m_nModeCount;
}

UINT WCustomizeMgr::GetCurrentApplicationMode(CFrameWnd*)
{
    return GetCurrentApplicationMode();
}

UINT WCustomizeMgr::GetCurrentApplicationMode()
{
    return 0;
}

// The text and the ID are stored separately, and setting one does not clear the other.
void WCustomizeMgr::SetLinkedCommand(const char* lpszCommand)
{
    m_LinkedCommand.strText = lpszCommand;
    m_LinkedCommand.bSet = true;
}

void WCustomizeMgr::SetLinkedCommand(UINT nID)
{
    m_LinkedCommand.nID = nID;
    m_LinkedCommand.bSet = true;
}
