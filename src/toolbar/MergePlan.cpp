#include "toolbar/MergePlan.h"

#include <algorithm>

namespace
{

bool IsCopyOf(const MergeEntry& entry, int nKey)
{
    return !entry.bSpacer && entry.nKey == nKey;
}

bool Holds(std::span<const MergeEntry> list, int nKey)
{
    return std::ranges::any_of(list, [&](const MergeEntry& entry) { return IsCopyOf(entry, nKey); });
}

std::ptrdiff_t CopiesIn(std::span<const MergeEntry> list, int nKey)
{
    return std::ranges::count_if(list, [&](const MergeEntry& entry) { return IsCopyOf(entry, nKey); });
}

class MergedList
{
public:
    explicit MergedList(const MergeLists& lists) : m_lists(lists)
    {
        for (size_t i = 0; i < lists.newDefault.size(); ++i)
            m_steps.push_back({MergeSource::NewDefault, i});
    }

    void ApplyRemovals()
    {
        for (const MergeEntry& entry : m_lists.oldDefault)
        {
            if (entry.bSpacer || Holds(m_lists.user, entry.nKey))
                continue;
            for (auto step = Find(entry.nKey); step != m_steps.end(); step = Find(entry.nKey))
                Remove(step);
        }
    }

    void ApplyUserItem(size_t nIndex)
    {
        const MergeEntry& entry = m_lists.user[nIndex];
        if (entry.bSpacer)
            return;

        // Each copy of the user's takes the place of one of the new default's. One more copy than the old default had
        // is one that the user added; one fewer means that the new default dropped it.
        const MergeStep own{MergeSource::User, nIndex};
        if (const auto match = FindDefault(entry.nKey); match != m_steps.end())
            *match = own;
        else if (CopiesIn(m_lists.user.first(nIndex + 1), entry.nKey) > CopiesIn(m_lists.oldDefault, entry.nKey))
            Append(own, entry.bNeedsSpacing);
    }

    const std::vector<MergeStep>& Steps() const { return m_steps; }

private:
    using Iterator = std::vector<MergeStep>::iterator;

    MergeEntry EntryOf(const MergeStep& step) const
    {
        if (step.source == MergeSource::NewSpacer)
            return {.bSpacer = true};
        return (step.source == MergeSource::User ? m_lists.user : m_lists.newDefault)[step.nIndex];
    }

    bool IsSpacer(const MergeStep& step) const { return EntryOf(step).bSpacer; }

    Iterator Find(int nKey)
    {
        return std::ranges::find_if(m_steps, [&](const MergeStep& step) { return IsCopyOf(EntryOf(step), nKey); });
    }

    /// A copy from the new default that no copy of the user's has taken yet.
    Iterator FindDefault(int nKey)
    {
        return std::ranges::find_if(m_steps, [&](const MergeStep& step) {
            return step.source == MergeSource::NewDefault && IsCopyOf(EntryOf(step), nKey);
        });
    }

    // As when the user drags an item off a bar, no spacer is left doubled or at an end.
    void Remove(Iterator step)
    {
        step = m_steps.erase(step);
        if (step != m_steps.begin() && step != m_steps.end() && IsSpacer(step[-1]) && IsSpacer(*step))
            m_steps.erase(step);
        while (!m_steps.empty() && IsSpacer(m_steps.front()))
            m_steps.erase(m_steps.begin());
        while (!m_steps.empty() && IsSpacer(m_steps.back()))
            m_steps.pop_back();
    }

    void Append(const MergeStep& step, bool bAfterSpacer)
    {
        const bool bEndsWithSpacer = !m_steps.empty() && IsSpacer(m_steps.back());
        if (bAfterSpacer && !bEndsWithSpacer)
            m_steps.push_back({MergeSource::NewSpacer});
        m_steps.push_back(step);
    }

    const MergeLists& m_lists;
    std::vector<MergeStep> m_steps;
};

} // namespace

std::vector<MergeStep> PlanMerge(const MergeLists& lists)
{
    MergedList merged(lists);
    if (lists.bUserComplete)
        merged.ApplyRemovals();
    for (size_t i = 0; i < lists.user.size(); ++i)
        merged.ApplyUserItem(i);
    return merged.Steps();
}
