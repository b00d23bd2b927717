/*
 * Merges three versions of a menu bar: the user's, the default that it was based on, and the new
 * default. MergeMenus starts from the new default, inserts the user's own top-level entries, and
 * then handles the popups that the old default and the user share: GetDifference finds what the
 * user added, DeleteItems takes out what the user removed, and AppendItems puts the additions in.
 * Commands are compared by their IDs, so menus of an older layout have to go through RemapCommands
 * first.
 */
#include "core/menus/MenuUpgrade.h"

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/Mnemonics.h>

#include <algorithm>

namespace
{

CString NameOf(const MenuEntry& entry)
{
    return StrippedMenuText(entry.strText, kStripAll);
}

bool IsCounterpart(const MenuEntry& left, const MenuEntry& right)
{
    if (left.kind != right.kind)
        return false;
    // Popups match whatever they contain, which lets the callers compare their children level by
    // level.
    if (left.IsPopup())
        return NameOf(left) == NameOf(right);
    return left.nID == right.nID && left.strCategory == right.strCategory && left.strCommand == right.strCommand;
}

// The pointer goes into `entries` itself and may dangle after an insertion or erasure there.
auto* FindCounterpart(auto& entries, const MenuEntry& entry)
{
    const auto found =
        std::ranges::find_if(entries, [&](const MenuEntry& other) { return IsCounterpart(other, entry); });
    return found == entries.end() ? nullptr : &*found;
}

/// Hands out the entries of a level as counterparts, each one once, so that a second copy of a command is told from
/// the first.
class Counterparts
{
public:
    // Keeps a reference, so `entries` must outlive this object and stay unchanged meanwhile.
    explicit Counterparts(const MenuEntries& entries) : m_entries(entries), m_taken(entries.size()) {}

    /// The first counterpart that has not been taken yet, or null.
    const MenuEntry* Take(const MenuEntry& entry)
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (!m_taken[i] && IsCounterpart(m_entries[i], entry))
            {
                m_taken[i] = true;
                return &m_entries[i];
            }
        return nullptr;
    }

private:
    const MenuEntries& m_entries;
    std::vector<bool> m_taken;
};

// Leaves separators just between two other entries: separator, A, separator, separator, B,
// separator becomes A, separator, B. The children are cleaned before their popup is moved away.
void RemoveRedundantSeparators(MenuEntries& entries)
{
    MenuEntries kept;
    for (MenuEntry& entry : entries)
    {
        RemoveRedundantSeparators(entry.children);
        if (!entry.IsSeparator() || (!kept.empty() && !kept.back().IsSeparator()))
            kept.push_back(std::move(entry));
    }
    if (!kept.empty() && kept.back().IsSeparator())
        kept.pop_back();
    entries = std::move(kept);
}

/// What `changed` has and `original` lacks. A popup that both have appears with only its own additions, if any.
MenuEntries GetDifference(const MenuEntries& original, const MenuEntries& changed)
{
    Counterparts counterparts(original);
    MenuEntries added;
    // A copy, because the children of a shared popup are replaced by their difference below.
    for (MenuEntry entry : changed)
    {
        const MenuEntry* pOriginal = counterparts.Take(entry);
        if (pOriginal && entry.IsPopup())
        {
            entry.children = GetDifference(pOriginal->children, entry.children);
            RemoveRedundantSeparators(entry.children);
        }
        // A command or separator with a counterpart has no children and drops out here, as does a
        // popup without additions. If the original holds a command once and the changed menu
        // twice, the second copy finds no counterpart left and counts as added.
        if (!pOriginal || !entry.children.empty())
            added.push_back(std::move(entry));
    }
    return added;
}

/// Sets the additions off behind a separator, less what the new default has brought in as well (`broughtIn`, what it
/// has more than the old one).
void AppendItems(const MenuEntries& additions, const MenuEntries& broughtIn, MenuEntries& target)
{
    Counterparts alsoNew(broughtIn);
    MenuEntries appended;
    for (const MenuEntry& entry : additions)
    {
        if (entry.IsSeparator())
            continue;
        const MenuEntry* pAlsoNew = alsoNew.Take(entry);
        // A popup that the target has as well is entered instead of being added a second time.
        if (MenuEntry* pPresent = entry.IsPopup() ? FindCounterpart(target, entry) : nullptr)
            AppendItems(entry.children, pAlsoNew ? pAlsoNew->children : MenuEntries(), pPresent->children);
        else if (!pAlsoNew)
            appended.push_back(entry);
    }
    if (appended.empty())
        return;
    target.push_back({.kind = MenuEntry::Kind::Separator});
    target.insert(target.end(), appended.begin(), appended.end());
}

/// Looks into the popups too, for the new default may have moved the command there.
bool DeleteFirstOccurrence(const MenuEntry& command, MenuEntries& target)
{
    if (const MenuEntry* pFound = FindCounterpart(target, command))
    {
        target.erase(target.begin() + (pFound - target.data()));
        return true;
    }
    // The search stops at the first popup in which a deletion succeeded, so one call removes one
    // command at most.
    return std::ranges::any_of(target,
                               [&](MenuEntry& entry) { return DeleteFirstOccurrence(command, entry.children); });
}

/// Deletes from `target` what `original` has and `changed` lacks.
void DeleteItems(const MenuEntries& original, const MenuEntries& changed, MenuEntries& target)
{
    Counterparts kept(changed);
    for (const MenuEntry& entry : original)
    {
        // With two copies in the original and one left in `changed`, the second Take finds
        // nothing, and one copy is deleted from the target.
        const MenuEntry* pKept = kept.Take(entry);
        if (entry.IsCommand() && !pKept)
            DeleteFirstOccurrence(entry, target);
        else if (entry.IsPopup() && !pKept)
            std::erase_if(target, [&](const MenuEntry& other) { return IsCounterpart(other, entry); });
        else if (MenuEntry* pTarget = entry.IsPopup() ? FindCounterpart(target, entry) : nullptr)
            DeleteItems(entry.children, pKept->children, pTarget->children);
    }
}

void InsertPopupByName(const MenuEntry& entry, MenuEntries& bar, const CString& strWindowPopup)
{
    const auto isWindowPopup = [&](const MenuEntry& other) {
        return other.IsPopup() && NameOf(other) == strWindowPopup;
    };
    // Without a popup of that name the search yields the end, and the entry is appended there.
    bar.insert(std::ranges::find_if(bar, isWindowPopup), entry);
}

void MergePopup(const MenuEntry& oldPopup, const MenuEntry& userPopup, MenuEntries& bar, const CString& strWindowPopup)
{
    MenuEntries additions = GetDifference(oldPopup.children, userPopup.children);
    if (MenuEntry* pNewPopup = FindCounterpart(bar, oldPopup))
    {
        // Has to be computed before the deletions change pNewPopup. Example: the old popup has New
        // and Open, the user's New and Print, the new one New, Open, Exit and Print. The user
        // added Print, and the new default brought in Exit and Print. Open is deleted, Print is
        // not added again, and New, Exit and Print remain.
        const MenuEntries broughtIn = GetDifference(oldPopup.children, pNewPopup->children);

        // Removals come first, or a command that the user moved into a sub-popup could be deleted from there.
        DeleteItems(oldPopup.children, userPopup.children, pNewPopup->children);
        AppendItems(additions, broughtIn, pNewPopup->children);
        return;
    }

    // The new default no longer has this popup, so the user's additions to it live on in a popup
    // with its old name.
    RemoveRedundantSeparators(additions);
    if (!additions.empty())
        InsertPopupByName({.kind = MenuEntry::Kind::Popup, .strText = oldPopup.strText, .children = additions}, bar,
                          strWindowPopup);
}

} // namespace

void WMenuUpgrade::RemapCommands(MenuEntries& entries, int nLayoutVersion, const WCustomizeMgr& manager)
{
    for (MenuEntry& entry : entries)
    {
        RemapCommands(entry.children, nLayoutVersion, manager);
        if (entry.IsCommand() && !entry.IsDynamicCommand())
            manager.MapCommand(nLayoutVersion, entry.nID, entry.nID);
    }
    // An ID of 0 after the mapping marks a command that no longer exists.
    std::erase_if(entries, [](const MenuEntry& entry) { return entry.IsCommand() && entry.nID == 0; });
}

MenuEntries WMenuUpgrade::MergeMenus(const MenuEntries& user, const MenuEntries& newDefault,
                                     const MenuEntries& oldDefault, const CString& strWindowPopup)
{
    MenuEntries bar = newDefault;
    for (const MenuEntry& entry : user)
    {
        // Separators of the user's bar are not carried over, and a command that the new default
        // has at the top level needs no second copy.
        const bool bWanted = entry.IsPopup() || (entry.IsCommand() && !FindCounterpart(newDefault, entry));
        if (bWanted && !FindCounterpart(oldDefault, entry))
            InsertPopupByName(entry, bar, strWindowPopup);
    }

    for (const MenuEntry& oldEntry : oldDefault)
        if (const MenuEntry* pUserPopup = oldEntry.IsPopup() ? FindCounterpart(user, oldEntry) : nullptr)
            MergePopup(oldEntry, *pUserPopup, bar, strWindowPopup);

    RemoveRedundantSeparators(bar);
    return bar;
}
