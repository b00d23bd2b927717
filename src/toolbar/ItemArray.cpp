/*
 * Holds toolbar items in arrays, one for each mode, and destroys them through
 * WTavikToolBar::DestroyItem. The map owns its arrays through plain pointers: Obtain creates them,
 * Clear deletes them after their items, and TakeFrom moves them from one map to another.
 */
#include <tvkui/toolbar/ItemArray.h>

#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <algorithm>
#include <memory>

int WTBIArray::IndexOf(const WTavikToolBarItem* pItem) const
{
    const auto found = std::find(begin(), end(), pItem);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

WTavikToolBarItem* WTBIArray::ItemAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetSize() ? GetAt(nIndex) : nullptr;
}

BOOL WTBIArray::AddUnlessSecondSpacer(WTavikToolBarItem* pItem)
{
    if (pItem->IsSpacer() && !IsEmpty() && GetAt(GetUpperBound())->IsSpacer())
    {
        // The refused item is destroyed here, so the caller must not touch it after FALSE.
        WTavikToolBar::DestroyItem(pItem);
        return FALSE;
    }
    Add(pItem);
    return TRUE;
}

void WTBIArray::DestroyAt(int nIndex)
{
    // Destroying a control sends messages, whose handlers must not find the item in the array.
    WTavikToolBarItem* pItem = GetAt(nIndex);
    RemoveAt(nIndex);
    WTavikToolBar::DestroyItem(pItem);
}

void WTBIArray::DestroyItems()
{
    // The size is read afresh in each pass, because handlers that run during the destruction may
    // change the array.
    while (!IsEmpty())
        DestroyAt(static_cast<int>(GetUpperBound()));
}

WTBIArrayMap::~WTBIArrayMap()
{
    Clear();
}

WTBIArray* WTBIArrayMap::Find(UINT nMode) const
{
    WTBIArray* pItems = nullptr;
    return m_arrays.Lookup(nMode, pItems) ? pItems : nullptr;
}

WTBIArray& WTBIArrayMap::Obtain(UINT nMode)
{
    if (WTBIArray* pItems = Find(nMode))
        return *pItems;
    auto pItems = std::make_unique<WTBIArray>();
    // The map gets the pointer before release() gives it up, so the array is still freed if SetAt
    // throws.
    m_arrays.SetAt(nMode, pItems.get());
    return *pItems.release();
}

std::vector<UINT> WTBIArrayMap::GetModes() const
{
    std::vector<UINT> modes;
    for (POSITION pos = m_arrays.GetStartPosition(); pos;)
    {
        WTBIArray* pItems = nullptr;
        // The key is written straight into the new last element of modes.
        m_arrays.GetNextAssoc(pos, modes.emplace_back(), pItems);
    }
    return modes;
}

void WTBIArrayMap::DestroyItems()
{
    for (const UINT nMode : GetModes())
        Find(nMode)->DestroyItems();
}

void WTBIArrayMap::Clear()
{
    // Items go first, while their arrays can still be found by mode. From the first delete until
    // RemoveAll the map holds dangling pointers, so no other lookup may come between.
    DestroyItems();
    for (const UINT nMode : GetModes())
        delete Find(nMode);
    m_arrays.RemoveAll();
}

void WTBIArrayMap::TakeFrom(WTBIArrayMap& other)
{
    Clear();
    for (const UINT nMode : other.GetModes())
        m_arrays.SetAt(nMode, other.Find(nMode));
    // Forgetting the arrays without deleting them completes the move. Otherwise both maps would
    // delete the same arrays.
    other.m_arrays.RemoveAll();
}
