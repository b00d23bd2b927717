#include "toolbar/StoredItem.h"

#include <tvkfwk/files/MemFile.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

namespace
{

constexpr UINT kMinModeBytes = 2 * sizeof(DWORD);

/// What has become of a stored command in the current version.
struct Upgrade
{
    UINT nNewID;
    UINT nReplacementID = 0; ///< A row that can read the old record, where the new command's cannot.
};

Upgrade UpgradeCommand(UINT nStoredID, UINT nVersion)
{
    Upgrade upgrade{nStoredID};
    const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    if (pCustomizeMgr && nStoredID != TB_SPACER_ID)
        pCustomizeMgr->MapCommand(static_cast<int>(nVersion), nStoredID, upgrade.nNewID, &upgrade.nReplacementID);
    return upgrade;
}

OwnedItem MakeItem(UINT nID, WTavikToolBarManager* pManager)
{
    return OwnedItem(WTavikToolBar::ConstructItem(nID, pManager));
}

/// Lets both variants of an item read their records. False when one refuses its own.
bool ReadRecords(const OwnedItem& item, CArchive& ar, UINT nVersion)
{
    if (!item)
        throw UnknownItemException();
    bool bAccepted = true;
    for (WTavikToolBarItem* pVariant : item->GetVariants())
        bAccepted &= pVariant->Archive(ar, nVersion) != FALSE;
    return bAccepted;
}

void WriteItemList(CArchive& ar, const WTBIArray* pItems)
{
    ar.WriteInt32(pItems ? pItems->GetSize() : 0);
    if (!pItems)
        return;
    for (const WTavikToolBarItem* pItem : *pItems)
    {
        ar.WriteUInt32(pItem->GetItem(TRUE)->GetID());
        for (WTavikToolBarItem* pVariant : pItem->GetVariants())
            pVariant->Archive(ar, kCurrentLayoutVersion);
    }
}

bool CopyRecord(WTavikToolBarItem& from, WTavikToolBarItem& to)
{
    CMemFile file;
    CArchive writer(&file, CArchive::store);
    from.Archive(writer, kCurrentLayoutVersion);
    writer.Close();

    file.SeekToBegin();
    CArchive reader(&file, CArchive::load);
    return to.Archive(reader, kCurrentLayoutVersion);
}

} // namespace

void ItemDestroyer::operator()(WTavikToolBarItem* pItem) const
{
    WTavikToolBar::DestroyItem(pItem);
}

OwnedItem ReadStoredItem(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager)
{
    const UINT nStoredID = ar.ReadUInt32();
    const auto [nNewID, nReplacementID] = UpgradeCommand(nStoredID, nVersion);
    const bool bGone = nNewID == 0 && nStoredID != TB_SPACER_ID;

    if (nReplacementID != 0)
    {
        ReadRecords(MakeItem(nReplacementID, pManager), ar, nVersion);
        return bGone ? nullptr : MakeItem(nNewID, pManager);
    }
    if (const OwnedItem obsolete = bGone ? MakeItem(nStoredID, pManager) : nullptr)
    {
        ReadRecords(obsolete, ar, nVersion);
        return nullptr;
    }

    // A command that is gone together with its row is read by a spacer, which knows the record that all items share.
    OwnedItem item = MakeItem(nNewID, pManager);
    return ReadRecords(item, ar, nVersion) ? std::move(item) : nullptr;
}

void ReadItemList(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, WTBIArray& items)
{
    // Nothing is allocated by the count, so a wrong one ends with the file and the items before that are kept.
    for (DWORD nLeft = ar.ReadUInt32(); nLeft > 0; --nLeft)
    {
        if (OwnedItem item = ReadStoredItem(ar, nVersion, pManager))
            items.AddUnlessSecondSpacer(item.release());
    }
}

void ReadItemLists(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, WTBIArrayMap& arrays)
{
    for (int nLeft = ar.ReadBoundedCount(kMinModeBytes); nLeft > 0; --nLeft)
        ReadItemList(ar, nVersion, pManager, arrays.Obtain(ar.ReadUInt32()));
}

void ReadBarItems(CArchive& ar, UINT nVersion, WTavikToolBarManager* pManager, BOOL bInspector, WTBIArrayMap& arrays)
{
    if (bInspector)
        ReadItemLists(ar, nVersion, pManager, arrays);
    else
        ReadItemList(ar, nVersion, pManager, arrays.Obtain(0));
}

OwnedItem CopyItem(const WTavikToolBarItem& source, WTavikToolBarManager* pManager)
{
    OwnedItem copy = MakeItem(source.GetItem(TRUE)->GetID(), pManager);
    if (!copy)
        return nullptr;
    for (const BOOL bHorizontal : {TRUE, FALSE})
    {
        WTavikToolBarItem* pFrom = source.GetItem(bHorizontal);
        WTavikToolBarItem* pTo = copy->GetItem(bHorizontal);
        if (pFrom && pTo && !CopyRecord(*pFrom, *pTo))
            return nullptr;
    }
    return copy;
}

void WriteItemLists(CArchive& ar, const WTBIArrayMap& arrays)
{
    const std::vector<UINT> modes = arrays.GetModes();
    ar.WriteInt32(static_cast<int>(modes.size()));
    for (const UINT nMode : modes)
    {
        ar.WriteUInt32(nMode);
        WriteItemList(ar, arrays.Find(nMode));
    }
}

std::vector<BYTE> MakeItemBlock(BOOL bInspector, const WTBIArrayMap& arrays)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    if (bInspector)
        WriteItemLists(ar, arrays);
    else
        WriteItemList(ar, arrays.Find(0));
    ar.Close();
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

void ParseItemBlock(std::span<const BYTE> block, WTavikToolBarManager* pManager, BOOL bInspector, WTBIArrayMap& arrays)
{
    CMemFile file;
    file.Attach(block.data(), block.size());
    CArchive ar(&file, CArchive::load);
    try
    {
        ReadBarItems(ar, kCurrentLayoutVersion, pManager, bInspector, arrays);
    }
    catch (const CException&)
    {
        // This runs in the middle of a layout, long after loading: there is nobody left to tell.
    }
}
