/*
 * Holds what is stored about one toolbar: its fields, the identifiers of its items and the items
 * themselves, and moves them to and from an archive. Serialize exchanges the fields first; when
 * loading, Sanitize then brings them into range before LoadItems reads the rest. The reading order
 * has to match the writing order, as the archive is one plain sequence.
 */
#include <tvkui/toolbar/BarData.h>

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/LayoutFormat.h"
#include "toolbar/StoredItem.h"

#include <algorithm>

IMPLEMENT_SERIAL(WBarData, CObject, kCurrentLayoutVersion)

namespace
{

void ClampCoordinate(LONG& n)
{
    n = std::clamp(n, -kMaxStoredCoordinate, kMaxStoredCoordinate);
}

bool IsButtonSize(int n)
{
    return n > 0 && n <= kMaxStoredButtonSize;
}

} // namespace

WBarData::WBarData()
{
    Reset();
}

void WBarData::Reset()
{
    m_nID = 0;
    m_strName.Empty();
    m_dwStyle = 0;
    m_bVisible = TRUE;
    m_cxButton = TB_SMALL_BUTTON.cx;
    m_cyButton = TB_SMALL_BUTTON.cy;
    m_nFloatWidth = 0;
    m_PrevDockPos = DOCKPOS_FLOATING;
    m_nDockBarID = AFX_IDW_DOCKBAR_TOP;
    m_rect.SetRectEmpty();
    m_ptFloat = CPoint(0, 0);
    // `m_pItemIDs` may point into memory held by this object, so it is cleared together with its
    // count and the vector.
    m_ItemBlock.reset();
    m_pItemIDs = nullptr;
    m_nItemIDCount = 0;
    m_LoadedItemIDs.clear();
    m_bItemsCutShort = false;
    FreeItemArrays();
}

void WBarData::Sanitize()
{
    // One bad measure resets both, so width and height stay a matching pair.
    if (!IsButtonSize(m_cxButton) || !IsButtonSize(m_cyButton))
    {
        m_cxButton = TB_SMALL_BUTTON.cx;
        m_cyButton = TB_SMALL_BUTTON.cy;
    }
    if (m_nFloatWidth < 0)
        m_nFloatWidth = TB_UNBOUNDED;
    if (m_PrevDockPos != DOCKPOS_FLOATING && !IsDockedPosition(m_PrevDockPos))
        m_PrevDockPos = DOCKPOS_TOP;

    for (LONG* pCoordinate : {&m_rect.left, &m_rect.right, &m_rect.bottom, &m_ptFloat.x, &m_ptFloat.y})
        ClampCoordinate(*pCoordinate);
    // NO_POSITION is a marker and not a coordinate; clamping could turn it into an ordinary
    // position.
    if (m_rect.top != NO_POSITION)
        ClampCoordinate(m_rect.top);
}

void WBarData::LoadItem(UINT nMode, CArchive& ar)
{
    // A null item is skipped. Otherwise ownership passes to the array through `release`.
    if (OwnedItem item = ReadStoredItem(ar, WTavikToolBar::m_unConfigVersion, m_pManager))
        m_ItemArrays.Obtain(nMode).AddUnlessSecondSpacer(item.release());
}

void WBarData::Serialize(CArchive& ar)
{
    ExchangeFields(ar);
    if (ar.IsStoring())
    {
        StoreItems(ar);
    }
    else
    {
        Sanitize();
        LoadItems(ar);
    }
}

void WBarData::ExchangeFields(CArchive& ar)
{
    // The enum travels as an int in both directions. When loading it may hold any number until
    // Sanitize checks it.
    int nPrevDockPos = m_PrevDockPos;
    ar.Exchange(m_nID, m_strName, m_dwStyle, m_bVisible, m_cxButton, m_cyButton, m_nFloatWidth, nPrevDockPos,
                m_nDockBarID, m_rect, m_ptFloat);
    m_PrevDockPos = static_cast<DockPosition>(nPrevDockPos);
}

void WBarData::StoreItems(CArchive& ar) const
{
    // A null pointer or a negative count is stored as an empty list, so the count always matches
    // the identifiers that follow.
    const int nCount = m_pItemIDs ? std::max(m_nItemIDCount, 0) : 0;
    ar.WriteInt32(nCount);
    for (const UINT nID : std::span(m_pItemIDs, nCount))
        ar.WriteUInt32(nID);
    WriteItemLists(ar, m_ItemArrays);
}

void WBarData::LoadItems(CArchive& ar)
{
    // Read into a local vector first, so an exception on the way leaves the members as they were.
    std::vector<UINT> ids(ar.ReadBoundedCount(sizeof(DWORD)));
    for (UINT& nID : ids)
        nID = ar.ReadUInt32();
    m_LoadedItemIDs = std::move(ids);
    // Taken after the move, because the pointer must refer to the member's own storage. Any later
    // change to the vector's size would call for setting it again.
    m_pItemIDs = m_LoadedItemIDs.data();
    m_nItemIDCount = static_cast<int>(m_LoadedItemIDs.size());

    try
    {
        ReadItemLists(ar, WTavikToolBar::m_unConfigVersion, m_pManager, m_ItemArrays);
    }
    catch (const UnknownItemException&)
    {
        // An item of unknown kind ends the reading of items but not the load: the exception stops
        // here and the flag records it.
        m_bItemsCutShort = true;
    }
}
