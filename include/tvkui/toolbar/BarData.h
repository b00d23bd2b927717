#pragma once

#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/toolbar/DockPosition.h>
#include <tvkui/toolbar/ItemArray.h>

#include <climits>
#include <optional>
#include <vector>

class WTavikToolBarManager;

/// The layout of one bar: a default of the host's, or what a layout file holds about it.
class TVKUI_API WBarData : public CObject
{
    DECLARE_SERIAL(WBarData)

public:
    /// As the top of `m_rect`: the bar has no place on its dock bar yet.
    static constexpr LONG NO_POSITION = INT_MIN;
    /// Where a bar floats that has not been given a point.
    static constexpr POINT DEFAULT_FLOAT_POINT{100, 100};

    WBarData();

    /// Gives every field but the manager its default value, and destroys the items.
    void Reset();
    void FreeItemArrays() { m_ItemArrays.Clear(); }

    /// Reads one item of the layout version being read and appends it to the array of the mode, unless it is dropped.
    /// Throws when the item table has no row to read it with.
    void LoadItem(UINT nMode, CArchive& ar);

    /// The record's own archive form, which is the body of the status-bar file. Reading throws on damage. It stops
    /// quietly, with the items read so far, at an item that the item table does not know.
    void Serialize(CArchive& ar) override;

    /// Replaces values that no writer can have stored by harmless ones. A reader calls it on what it has read.
    void Sanitize();

    UINT m_nID;
    CString m_strName;
    DWORD m_dwStyle;
    BOOL m_bVisible;
    int m_cxButton;
    int m_cyButton;
    int m_nFloatWidth;
    DockPosition m_PrevDockPos; ///< Where a double click takes the bar.
    UINT m_nDockBarID;
    CRect m_rect;     ///< The place on the dock bar, in its client coordinates; of a floating bar, the last such place.
    CPoint m_ptFloat; ///< The top-left corner of the floating frame; of a docked bar, the last such point.

    /// The items as the layout file holds them, until the bar needs them.
    std::optional<std::vector<BYTE>> m_ItemBlock;
    /// The default items, borrowed from the host: command IDs, `TB_SPACER_ID` and `TB_NEXT_MODE`.
    const UINT* m_pItemIDs;
    int m_nItemIDCount;
    /// Items that have been read already. Empty when there are none.
    WTBIArrayMap m_ItemArrays;
    /// Reading stopped at an item that the item table does not know: later items, and all behind them, are lost.
    bool m_bItemsCutShort;
    /// Whose item table makes the items.
    WTavikToolBarManager* m_pManager = nullptr;

private:
    void ExchangeFields(CArchive& ar);
    void StoreItems(CArchive& ar) const;
    void LoadItems(CArchive& ar);

    /// What `m_pItemIDs` points to after reading.
    std::vector<UINT> m_LoadedItemIDs;
};
