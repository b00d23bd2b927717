/*
 * Merges a user's customised item list into a new default in three stages: items are reduced to
 * comparable keys, PlanMerge works out steps on those keys, and the steps are carried out by
 * moving item pointers. Planning must end before TakeItems empties the arrays, because it reads
 * the items through them. Items that no step uses are destroyed with the vectors that own them
 * when MergeItems returns.
 */
#include "toolbar/ItemMerge.h"

#include "toolbar/MergePlan.h"
#include "toolbar/StoredItem.h"

#include <tvkui/toolbar/BarData.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <algorithm>

namespace
{

/// Gives items that are copies of one another the same key.
class ItemKeys
{
public:
    std::vector<MergeEntry> Describe(const WTBIArray* pItems)
    {
        std::vector<MergeEntry> entries;
        for (int i = 0; pItems && i < pItems->GetSize(); ++i)
        {
            // One entry per array place lets the plan's indices also address the vectors of
            // TakeItems.
            WTavikToolBarItem& item = *pItems->GetAt(i)->GetItem(TRUE);
            entries.push_back({KeyOf(item), item.IsSpacer() != FALSE, item.ItemRequiresSpacing() != FALSE});
        }
        return entries;
    }

private:
    int KeyOf(WTavikToolBarItem& item)
    {
        const auto known =
            std::ranges::find_if(m_known, [&](WTavikToolBarItem* pKnown) { return item.IsCopy(*pKnown); });
        // The key is the place of the first known copy, or the size of the list for a new item, so
        // it is taken before the push. Items A, B, A get 0, 1, 0.
        const int nKey = static_cast<int>(known - m_known.begin());
        if (known == m_known.end())
            m_known.push_back(&item);
        return nKey;
    }

    std::vector<WTavikToolBarItem*> m_known;
};

std::vector<MergeStep> Plan(const WTBIArray* pOldDefault, const WTBIArray& user, bool bUserComplete,
                            const WTBIArray& newDefault)
{
    // Keys are comparable only within one ItemKeys, so the three lists share it.
    ItemKeys keys;
    const auto oldEntries = keys.Describe(pOldDefault);
    const auto userEntries = keys.Describe(&user);
    const auto newEntries = keys.Describe(&newDefault);
    return PlanMerge({oldEntries, userEntries, newEntries, bUserComplete});
}

std::vector<OwnedItem> TakeItems(WTBIArray& items)
{
    std::vector<OwnedItem> taken;
    for (WTavikToolBarItem* pItem : items)
        taken.emplace_back(pItem);
    items.RemoveAll();
    return taken;
}

} // namespace

void MergeItems(WTavikToolBar& bar, WTBIArray& items, UINT nMode, const WBarData* pOldDefault, WBarData& user)
{
    WTBIArray* pUserItems = user.m_ItemArrays.Find(nMode);
    if (!pUserItems)
        return;

    const WTBIArray* pOldItems = pOldDefault ? pOldDefault->m_ItemArrays.Find(nMode) : nullptr;
    const std::vector<MergeStep> plan = Plan(pOldItems, *pUserItems, !user.m_bItemsCutShort, items);

    std::vector<OwnedItem> defaults = TakeItems(items);
    std::vector<OwnedItem> users = TakeItems(*pUserItems);
    for (const auto [source, nIndex] : plan)
    {
        switch (source)
        {
        case MergeSource::NewDefault:
            items.Add(defaults[nIndex].release());
            break;
        case MergeSource::User:
            bar.AdoptItem(users[nIndex].get());
            items.Add(users[nIndex].release());
            break;
        case MergeSource::NewSpacer:
            bar.AddItemHelper(&items, TB_SPACER_ID, -1);
            break;
        }
    }
}
