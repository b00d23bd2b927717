/*
 * Writes menus to an archive and reads them back, one recursive call for each level of popups. The
 * writer and the reader must agree on the order of the fields, and both rely on MenuMarkers to
 * tell items with ID 0 apart.
 */
#include "core/menus/MenuArchive.h"

#include <tvkfwk/files/Archive.h>

namespace
{

// The tags are stored in the users' files, so changing one makes existing files unreadable.
constexpr WORD kItemTag = 0x000B;
constexpr WORD kEndTag = 0x000D;
constexpr WORD kContextMenusTag = 0x000F;

void WriteItemHead(CArchive& archive, const CString& strText, UINT nID)
{
    archive << kItemTag << strText << nID;
}

void WriteMenuItems(CArchive& archive, const MenuEntries& entries, const MenuMarkers& markers)
{
    // A level needs at least one item, since ReadMenuBar rejects a body that does not open with
    // one. The reader drops the marker again, so the level comes back empty.
    if (entries.empty())
        WriteItemHead(archive, markers.strEmpty, 0);

    for (const MenuEntry& entry : entries)
    {
        WriteItemHead(archive, entry.IsSeparator() ? markers.strSeparator : entry.strText, entry.nID);
        if (entry.IsDynamicCommand())
            archive << entry.strCommand << entry.strCategory;
        else if (entry.IsPopup())
        {
            // A popup closes its own level, but the top level is closed by WriteMenuLayout, whose
            // tag also says whether context menus follow. A File popup with the single command 100
            // gives: item, File, 0, item, its text, 100, end, and then the tag for the top level.
            WriteMenuItems(archive, entry.children, markers);
            archive << kEndTag;
        }
    }
}

/// Reads items for as long as `wTag`, which has just been read, opens one. Returns the tag that closes the level.
WORD ReadMenuItems(CArchive& archive, WORD wTag, MenuEntries& entries, const MenuMarkers& markers)
{
    const ArchiveNesting nesting(archive);
    for (; wTag == kItemTag; archive >> wTag)
    {
        MenuEntry entry;
        archive >> entry.strText >> entry.nID;
        // The kind is not stored but follows from the text and the ID, and it decides which fields
        // are still to be read.
        const std::optional<MenuEntry::Kind> kind = markers.Classify(entry.strText, entry.nID);
        if (!kind)
            continue;

        entry.kind = *kind;
        if (entry.IsDynamicCommand())
            archive >> entry.strCommand >> entry.strCategory;
        else if (entry.IsPopup())
            ReadMenuItems(archive, archive.ReadUInt16(), entry.children, markers);
        entries.push_back(std::move(entry));
    }
    return wTag;
}

} // namespace

void WriteMenuLayout(CArchive& archive, const MenuLayout& layout)
{
    const MenuMarkers markers;
    WriteMenuItems(archive, layout.mainMenu, markers);
    if (layout.contextMenus)
    {
        archive << kContextMenusTag;
        WriteMenuItems(archive, *layout.contextMenus, markers);
    }
    archive << kEndTag;
}

MenuEntries ReadMenuBar(CArchive& archive, bool& bContextMenusFollow)
{
    const WORD wFirstTag = archive.ReadUInt16();
    if (wFirstTag != kItemTag)
        throw CArchiveException();

    MenuEntries entries;
    bContextMenusFollow = ReadMenuItems(archive, wFirstTag, entries, MenuMarkers()) == kContextMenusTag;
    return entries;
}
