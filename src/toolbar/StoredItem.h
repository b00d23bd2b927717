#pragma once

// Items as configuration files hold them: a command ID, the item's record, and the record of its vertical variant.
// The records carry no length, so only an item of the right class can find the end of one.

#include <tvkfwk/files/Archive.h>
#include <tvkfwk/objects/Exception.h>
#include <tvkui/toolbar/ItemArray.h>

#include <memory>
#include <span>
#include <vector>

class WTavikToolBarManager;

struct ItemDestroyer
{
    void operator()(WTavikToolBarItem* pItem) const;
};

/// An item, with its vertical variant, that is in no array.
using OwnedItem = std::unique_ptr<WTavikToolBarItem, ItemDestroyer>;

/// The item table has no row for a stored command, so nothing behind its ID can be read.
class UnknownItemException : public CArchiveException
{
public:
    UnknownItemException() : CArchiveException(badClass) {}
};

/// Reads one item and upgrades its command. Null when the item is dropped: its command is gone, or it refused its
/// record. Throws UnknownItemException, or another archive exception on damage. The item has no bar yet.
OwnedItem ReadStoredItem(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager);

/// Reads a count and that many items, and appends them. When it throws, the items read so far are in the array.
void ReadItemList(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, WTBIArray& items);
/// The same for a count of modes, and for each its ID and its list.
void ReadItemLists(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, WTBIArrayMap& arrays);
/// The same for the items of a bar: the lists of an inspector bar, or the one list of any other.
void ReadBarItems(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, BOOL bInspector, WTBIArrayMap& arrays);

/// A new item that has read the records of `source`, whichever of its variants that is. Null when the item table has no
/// row for it or it refuses them. It has no bar yet.
OwnedItem CopyItem(const WTavikToolBarItem& source, WTavikToolBarManager* pManager);

void WriteItemLists(CArchive& ar, const WTBIArrayMap& arrays);

/// The item block of the layout file: the items of a bar in the current layout version.
std::vector<BYTE> MakeItemBlock(BOOL bInspector, const WTBIArrayMap& arrays);
/// Builds the items of a block, which have no bar yet. Never throws on damage: the items read up to it stay.
void ParseItemBlock(std::span<const BYTE> block, WTavikToolBarManager* pManager, BOOL bInspector, WTBIArrayMap& arrays);
