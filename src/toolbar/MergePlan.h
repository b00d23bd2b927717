#pragma once

// The three-way merge of a list of items, as arithmetic: what a user did to an old default is done to a new one.

#include <cstddef>
#include <span>
#include <vector>

/// What the merge needs to know of an item.
struct MergeEntry
{
    int nKey = 0; ///< Equal for items that are copies of one another. Not looked at for a spacer.
    bool bSpacer = false;
    bool bNeedsSpacing = false;
};

enum class MergeSource
{
    NewDefault,
    User,
    NewSpacer,
};

/// One place of the merged list: the entry at `nIndex` of a source.
struct MergeStep
{
    MergeSource source;
    size_t nIndex = 0;
};

struct MergeLists
{
    std::span<const MergeEntry> oldDefault;
    std::span<const MergeEntry> user;
    std::span<const MergeEntry> newDefault;
    /// False when the end of the user's list could not be read: what it lacks was then not necessarily removed.
    bool bUserComplete = true;
};

/// The new default without what the user removed, with the user's own copy of each item that both hold, and with the
/// user's additions at the end: items the old default lacked, and copies beyond as many as it had. What the new default
/// dropped stays dropped. No entry is used twice.
std::vector<MergeStep> PlanMerge(const MergeLists& lists);
