#pragma once

#include <tvkui/core/Category.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

/// Hands out command IDs for dynamic commands from the range that the host reserves, and routes them back to their
/// categories. Every button, menu item and shortcut holds one reference to its ID. Names are case-sensitive.
///
/// The thread that loads the shortcut keys allocates IDs while the host loads its toolbars, so the manager locks
/// itself.
class TVKUI_API WIDManager
{
public:
    /// Registers the manager in the UI data.
    WIDManager();
    ~WIDManager();
    WIDManager(const WIDManager&) = delete;
    WIDManager& operator=(const WIDManager&) = delete;

    /// Both ends belong to the range.
    void StoreIDRange(UINT nFirstID, UINT nLastID);
    BOOL IsInDynamicRange(UINT nID) const;

    /// Creates and keeps an object of a class derived from WCategory.
    void AddCategoryObject(const CRuntimeClass* pClass);
    WCategory* GetCustomCategory(const char* lpszName) const;
    BOOL IsCustomCategory(const char* lpszName) const;
    POSITION GetFirstCategory() const;
    WCategory* GetNextCategory(POSITION& pos) const;

    /// Adds a reference to the command's ID, giving it the lowest free one if it has none; 0 when none is left.
    /// An unknown category comes into being as a WDeadCategory.
    UINT AllocateID(const char* lpszCategory, const char* lpszCommand);
    /// Takes a reference away; the last one frees the ID. FALSE when the ID is not allocated.
    BOOL DeAllocateID(UINT nID);
    BOOL IsAllocatedID(UINT nID) const;
    /// The ID that the command has now, or 0. Adds no reference.
    UINT GetAllocatedID(const char* lpszCategory, const char* lpszCommand) const;

    /// Null when the ID is not allocated; valid for as long as it is.
    const char* GetCmdNameFromID(UINT nID) const;
    const char* GetCategoryNameFromID(UINT nID) const;
    /// The first category that lists the command, or null.
    const char* GetCategoryNameFromCmd(const char* lpszCommand) const;

    /// FALSE when there is no such category.
    BOOL GetHelpText(const char* lpszCategory, const char* lpszCommand, CString& strText) const;
    BOOL GetToolTipText(const char* lpszCategory, const char* lpszCommand, CString& strText) const;

    /// Both ignore an ID that is not allocated.
    void Invoke(UINT nID) const;
    void OnUpdateUI(CCmdUI* pCmdUI) const;

protected:
    /// The lowest ID of the range that is not allocated, or 0.
    UINT GetNewIDFromPool() const;

private:
    struct WCmdInfo
    {
        CString strCommand;
        WCategory* pCategory = nullptr;
        int nReferences = 0;
    };

    /// A copy, so that a category may free the ID while it works on the command.
    std::optional<WCmdInfo> FindCommand(UINT nID) const;

    UINT m_nFirstID = 1;
    UINT m_nLastID = 0;
    std::vector<std::unique_ptr<WCategory>> m_Categories;
    std::map<UINT, WCmdInfo> m_Commands;
};
