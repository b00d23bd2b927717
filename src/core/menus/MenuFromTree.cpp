/*
 * Copies a branch of a tree control into a menu in two steps: the tree items are read depth first
 * into MenuEntry values, which AppendEntries then adds to the target. An item that the markers do
 * not classify is left out together with everything below it.
 */
#include <tvkui/core/MenuFromTree.h>

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>

#include "core/menus/MenuEntry.h"

namespace
{

MenuEntry ReadCommand(const MenuItemData& data, const CString& strText)
{
    MenuEntry entry{.strText = strText, .nID = data.id};
    // A dynamic command takes its category and name along, since its ID alone does not identify
    // it.
    if (entry.IsDynamicCommand())
    {
        entry.strCategory = data.category;
        entry.strCommand = data.name;
    }
    else if (WCustomizeMgr* pManager = TVKUIGetCustomizeMgr(); pManager->IsMenuPlaceHolder(data.id))
        pManager->GetPlaceHolderString(data.id, entry.strText);
    return entry;
}

void ReadBranch(const CTreeCtrl& tree, HTREEITEM hItem, const MenuMarkers& markers, MenuEntries& entries)
{
    const auto* pData = reinterpret_cast<const MenuItemData*>(tree.GetItemData(hItem));
    const CString strText = tree.GetItemText(hItem);
    const std::optional<MenuEntry::Kind> kind = markers.Classify(strText, pData ? pData->id : 0);
    if (!kind)
        return;

    MenuEntry entry = kind == MenuEntry::Kind::Command ? ReadCommand(*pData, strText) : MenuEntry{*kind, strText};
    // The children must be read before the entry is moved into `entries`.
    for (HTREEITEM hChild = tree.GetChildItem(hItem); hChild; hChild = tree.GetNextSiblingItem(hChild))
        ReadBranch(tree, hChild, markers, entry.children);
    entries.push_back(std::move(entry));
}

} // namespace

void BuildMenuFromTree(const CTreeCtrl& tree, HTREEITEM hItem, HMENU hTarget, BOOL bShortcuts)
{
    MenuEntries entries;
    ReadBranch(tree, hItem, MenuMarkers(), entries);
    AppendEntries(entries, hTarget, bShortcuts);
}
