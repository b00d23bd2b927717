#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/collections/Array.h>
#include <tvkfwk/collections/Map.h>

#include <vector>

class WTavikToolBarItem;

/// The items of one bar in one application mode, in the order shown. Each entry is the item's variant for the bar's
/// present orientation. The items belong to the WTBIArrayMap that holds the array.
class TVKUI_API WTBIArray : public CArray<WTavikToolBarItem*, WTavikToolBarItem*>
{
public:
    /// The index of the entry, or -1.
    int IndexOf(const WTavikToolBarItem* pItem) const;

    /// The entry at an index, or null for an index outside the array.
    WTavikToolBarItem* ItemAt(int nIndex) const;

    /// Appends an item, which is handed over. A spacer that would follow a spacer is destroyed instead: FALSE.
    BOOL AddUnlessSecondSpacer(WTavikToolBarItem* pItem);

    /// Takes the entry at a valid index out of the array and destroys it with its other variant.
    void DestroyAt(int nIndex);

    /// Empties the array and destroys its items.
    void DestroyItems();
};

/// The item arrays of a bar or a bar record, by mode ID. Owns the arrays and their items.
class TVKUI_API WTBIArrayMap
{
public:
    WTBIArrayMap() = default;
    WTBIArrayMap(const WTBIArrayMap&) = delete;
    WTBIArrayMap& operator=(const WTBIArrayMap&) = delete;
    ~WTBIArrayMap();

    /// The array of a mode, or null.
    WTBIArray* Find(UINT nMode) const;

    /// The array of a mode; an empty one is entered when there is none.
    WTBIArray& Obtain(UINT nMode);

    /// The modes that have an array, in the order in which files list them.
    std::vector<UINT> GetModes() const;

    BOOL IsEmpty() const { return m_arrays.IsEmpty(); }

    /// Destroys every item and keeps the emptied arrays.
    void DestroyItems();

    /// Destroys every item and every array.
    void Clear();

    /// Clears this map and takes over the contents of another, which is left empty.
    void TakeFrom(WTBIArrayMap& other);

private:
    CMap<UINT, UINT, WTBIArray*, WTBIArray*> m_arrays;
};
