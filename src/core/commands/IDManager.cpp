#include <tvkui/core/IDManager.h>

#include <tvkfwk/commands/CmdUI.h>
#include <tvkui/core/DeadCategory.h>
#include <tvkui/core/UiData.h>

#include <cstring>
#include <mutex>

namespace
{

/// Not a member: the runtime never frees a mutex that has been locked.
std::recursive_mutex g_Mutex;

bool IsSameName(const char* lpszLeft, const char* lpszRight)
{
    return lpszLeft && lpszRight && std::strcmp(lpszLeft, lpszRight) == 0;
}

bool ListsCommand(WCategory& category, const char* lpszCommand)
{
    for (POSITION pos = category.GetFirstCmd(); pos;)
    {
        const char* lpszListed = category.GetNextCmd(pos);
        if (!lpszListed)
            break;
        if (IsSameName(lpszListed, lpszCommand))
            return true;
    }
    return false;
}

} // namespace

WIDManager::WIDManager()
{
    if (WTvkUiData* pUiData = GetTvkUiData())
        pUiData->SetIDManager(this);
}

WIDManager::~WIDManager()
{
    if (WTvkUiData* pUiData = GetTvkUiData())
        pUiData->Forget(this);
}

void WIDManager::StoreIDRange(UINT nFirstID, UINT nLastID)
{
    m_nFirstID = nFirstID;
    m_nLastID = nLastID;
}

BOOL WIDManager::IsInDynamicRange(UINT nID) const
{
    return m_nFirstID <= nID && nID <= m_nLastID;
}

void WIDManager::AddCategoryObject(const CRuntimeClass* pClass)
{
    std::unique_ptr<CObject> pObject(pClass ? pClass->CreateObject() : nullptr);
    if (!dynamic_cast<WCategory*>(pObject.get()))
        return;
    const std::scoped_lock lock(g_Mutex);
    m_Categories.emplace_back(static_cast<WCategory*>(pObject.release()));
}

WCategory* WIDManager::GetCustomCategory(const char* lpszName) const
{
    const std::scoped_lock lock(g_Mutex);
    for (const auto& pCategory : m_Categories)
        if (IsSameName(pCategory->GetName(), lpszName))
            return pCategory.get();
    return nullptr;
}

BOOL WIDManager::IsCustomCategory(const char* lpszName) const
{
    return GetCustomCategory(lpszName) != nullptr;
}

// A position is the category's index plus one, so that it survives the adding of a dead category.
POSITION WIDManager::GetFirstCategory() const
{
    const std::scoped_lock lock(g_Mutex);
    return m_Categories.empty() ? nullptr : reinterpret_cast<POSITION>(size_t{1});
}

WCategory* WIDManager::GetNextCategory(POSITION& pos) const
{
    const std::scoped_lock lock(g_Mutex);
    const auto nNumber = reinterpret_cast<size_t>(pos);
    const bool bValid = nNumber >= 1 && nNumber <= m_Categories.size();
    pos = bValid && nNumber < m_Categories.size() ? reinterpret_cast<POSITION>(nNumber + 1) : nullptr;
    return bValid ? m_Categories[nNumber - 1].get() : nullptr;
}

UINT WIDManager::AllocateID(const char* lpszCategory, const char* lpszCommand)
{
    const CString strCategory = lpszCategory;
    const CString strCommand = lpszCommand;
    const std::scoped_lock lock(g_Mutex);
    if (const UINT nID = GetAllocatedID(strCategory, strCommand))
    {
        ++m_Commands[nID].nReferences;
        return nID;
    }

    WCategory* pCategory = GetCustomCategory(strCategory);
    if (!pCategory)
        pCategory = m_Categories.emplace_back(std::make_unique<WDeadCategory>(strCategory)).get();

    const UINT nID = GetNewIDFromPool();
    if (nID != 0)
        m_Commands[nID] = {.strCommand = strCommand, .pCategory = pCategory, .nReferences = 1};
    return nID;
}

BOOL WIDManager::DeAllocateID(UINT nID)
{
    const std::scoped_lock lock(g_Mutex);
    const auto found = m_Commands.find(nID);
    if (found == m_Commands.end())
        return FALSE;
    if (--found->second.nReferences == 0)
        m_Commands.erase(found);
    return TRUE;
}

UINT WIDManager::GetNewIDFromPool() const
{
    const std::scoped_lock lock(g_Mutex);
    ULONGLONG nCandidate = m_nFirstID;
    for (auto taken = m_Commands.lower_bound(m_nFirstID); taken != m_Commands.end() && taken->first == nCandidate;
         ++taken)
        ++nCandidate;
    return nCandidate <= m_nLastID ? static_cast<UINT>(nCandidate) : 0;
}

BOOL WIDManager::IsAllocatedID(UINT nID) const
{
    const std::scoped_lock lock(g_Mutex);
    return m_Commands.contains(nID);
}

UINT WIDManager::GetAllocatedID(const char* lpszCategory, const char* lpszCommand) const
{
    const std::scoped_lock lock(g_Mutex);
    for (const auto& [nID, info] : m_Commands)
        if (IsSameName(info.strCommand, lpszCommand) && IsSameName(info.pCategory->GetName(), lpszCategory))
            return nID;
    return 0;
}

const char* WIDManager::GetCmdNameFromID(UINT nID) const
{
    const std::scoped_lock lock(g_Mutex);
    const auto found = m_Commands.find(nID);
    return found == m_Commands.end() ? nullptr : found->second.strCommand.GetString();
}

const char* WIDManager::GetCategoryNameFromID(UINT nID) const
{
    const std::optional<WCmdInfo> info = FindCommand(nID);
    return info ? info->pCategory->GetName() : nullptr;
}

const char* WIDManager::GetCategoryNameFromCmd(const char* lpszCommand) const
{
    for (POSITION pos = GetFirstCategory(); pos;)
        if (WCategory* pCategory = GetNextCategory(pos); ListsCommand(*pCategory, lpszCommand))
            return pCategory->GetName();
    return nullptr;
}

BOOL WIDManager::GetHelpText(const char* lpszCategory, const char* lpszCommand, CString& strText) const
{
    WCategory* pCategory = GetCustomCategory(lpszCategory);
    if (pCategory)
        strText = pCategory->GetHelpText(lpszCommand);
    return pCategory != nullptr;
}

BOOL WIDManager::GetToolTipText(const char* lpszCategory, const char* lpszCommand, CString& strText) const
{
    WCategory* pCategory = GetCustomCategory(lpszCategory);
    if (pCategory)
        strText = pCategory->GetToolTip(lpszCommand);
    return pCategory != nullptr;
}

void WIDManager::Invoke(UINT nID) const
{
    if (const std::optional<WCmdInfo> info = FindCommand(nID))
        info->pCategory->Invoke(info->strCommand);
}

void WIDManager::OnUpdateUI(CCmdUI* pCmdUI) const
{
    if (const std::optional<WCmdInfo> info = FindCommand(pCmdUI->m_nID))
        info->pCategory->OnUpdateUI(pCmdUI, info->strCommand);
}

std::optional<WIDManager::WCmdInfo> WIDManager::FindCommand(UINT nID) const
{
    const std::scoped_lock lock(g_Mutex);
    const auto found = m_Commands.find(nID);
    return found == m_Commands.end() ? std::nullopt : std::optional(found->second);
}
