#include "toolbar/MergePlan.h"

#include <algorithm>

namespace
{

bool Holds(std::span<const MergeEntry> list, int nKey)
{
    return std::ranges::any_of(list, [&](const MergeEntry& entry) { return !entry.bSpacer && entry.nKey == nKey; });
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

        const MergeStep own{MergeSource::User, nIndex};
        if (const auto match = Find(entry.nKey); match != m_steps.end())
            *match = own;
        else if (!Holds(m_lists.oldDefault, entry.nKey))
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
        return std::ranges::find_if(
            m_steps, [&](const MergeStep& step) { return !IsSpacer(step) && EntryOf(step).nKey == nKey; });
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
