/*
 * Answers questions about the host's items, flyouts, modes and default bars. The host's tables are
 * viewed in place and not copied, so they must outlive their use here. Initialize takes the item
 * and flyout tables, indexes the items by ID and sets up the bitmaps before the bars' own
 * initialization; the lookups then work on those tables. Default bars are added one at a time as
 * records that the manager owns, and become windows only when a frame's bars are loaded.
 */
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>

namespace
{

/// A table of the host's, which may be null or have a negative count.
template <class Row>
std::span<Row> TableOf(Row* pRows, int nCount)
{
    // A negative count must not reach the span, where it would turn into a huge unsigned size.
    return pRows && nCount > 0 ? std::span(pRows, nCount) : std::span<Row>();
}

UINT DockBarIDOfState(DWORD dwState)
{
    // A state without exactly one known side, including none at all, makes the bar float.
    switch (dwState & BARSTATE_SIDE_MASK)
    {
    case BARSTATE_TOP:
        return AFX_IDW_DOCKBAR_TOP;
    case BARSTATE_BOTTOM:
        return AFX_IDW_DOCKBAR_BOTTOM;
    case BARSTATE_LEFT:
        return AFX_IDW_DOCKBAR_LEFT;
    case BARSTATE_RIGHT:
        return AFX_IDW_DOCKBAR_RIGHT;
    default:
        return AFX_IDW_DOCKBAR_FLOAT;
    }
}

// The point is a floating position or a place at the dock side, depending on the dock bar ID,
// which must be set before. The previous position is of the other kind: a floating bar gets the
// top, a docked one gets floating.
void PlaceDefaultBar(WBarData& bar, const POINT* pWhere)
{
    if (bar.m_nDockBarID == AFX_IDW_DOCKBAR_FLOAT)
    {
        bar.m_ptFloat = pWhere ? *pWhere : WBarData::DEFAULT_FLOAT_POINT;
        bar.m_PrevDockPos = DOCKPOS_TOP;
    }
    else
    {
        bar.m_ptFloat = WBarData::DEFAULT_FLOAT_POINT;
        // Only the corner is known here, so the width and height stay 0. NO_POSITION as the top
        // marks a bar for which no place was given.
        bar.m_rect = pWhere ? CRect(pWhere->x, pWhere->y, 0, 0) : CRect(0, WBarData::NO_POSITION, 0, 0);
        bar.m_PrevDockPos = DOCKPOS_FLOATING;
    }
}

} // namespace

WTavikToolBarManager::WTavikToolBarManager() : m_nBorderSize(WTavikToolBar::GetDefaultBorder()) {}

WTavikToolBarManager::~WTavikToolBarManager() = default;

void WTavikToolBarManager::Initialize(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge,
                                      UINT nAppSmall, UINT nCommonLarge, UINT nCommonSmall, UINT nCaption,
                                      BOOL bNoCustomize)
{
    // Each of the five bitmaps gets a null color map with a count of 0.
    Initialize(pItems, nItems, pFlyouts, nFlyouts, nAppLarge, nullptr, 0, nAppSmall, nullptr, 0, nCommonLarge, nullptr,
               0, nCommonSmall, nullptr, 0, nCaption, nullptr, 0, bNoCustomize);
}

void WTavikToolBarManager::Initialize(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge,
                                      COLORMAP* pAppLargeMap, int nAppLargeMap, UINT nAppSmall, COLORMAP* pAppSmallMap,
                                      int nAppSmallMap, UINT nCommonLarge, COLORMAP* pCommonLargeMap,
                                      int nCommonLargeMap, UINT nCommonSmall, COLORMAP* pCommonSmallMap,
                                      int nCommonSmallMap, UINT nCaption, COLORMAP* pCaptionMap, int nCaptionMap,
                                      BOOL bNoCustomize)
{
    m_Items = TableOf(pItems, nItems);
    m_Flyouts = TableOf(pFlyouts, nFlyouts);
    m_bNoCustomize = bNoCustomize;

    m_ItemsByID.clear();
    for (ItemData& row : m_Items)
        m_ItemsByID.try_emplace(row.nID, &row);

    m_BitmapManager.SetButtonSizes(LARGE_IMAGE_SIZE.cx, LARGE_IMAGE_SIZE.cy, SMALL_IMAGE_SIZE.cx, SMALL_IMAGE_SIZE.cy);
    m_BitmapManager.Initialize(nAppLarge, pAppLargeMap, nAppLargeMap, nAppSmall, pAppSmallMap, nAppSmallMap,
                               nCommonLarge, pCommonLargeMap, nCommonLargeMap, nCommonSmall, pCommonSmallMap,
                               nCommonSmallMap, nCaption, pCaptionMap, nCaptionMap);
    WTavikToolBar::Initialize();
}

ItemData* WTavikToolBarManager::FindItemData(UINT nID) const
{
    const auto indexed = m_ItemsByID.find(nID);
    // The row is checked again, because the host may have given it another ID since it was
    // indexed.
    if (indexed != m_ItemsByID.end() && indexed->second->nID == nID)
        return indexed->second;

    // The table is the host's, which may have filled in a row since it was indexed.
    const auto row = std::ranges::find(m_Items, nID, &ItemData::nID);
    return row != m_Items.end() ? &*row : nullptr;
}

void WTavikToolBarManager::AddDefaultToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount,
                                             DWORD dwStyle, const POINT* pWhere, int nFloatWidth)
{
    // Every record has an allocation of its own, so a pointer from GetDefaultBarData stays valid
    // when more bars are added.
    WBarData& bar = *m_DefaultBars.emplace_back(std::make_unique<WBarData>());
    bar.m_pManager = this;
    bar.m_strName = pszName;
    bar.m_nID = nID;
    bar.m_dwStyle = dwStyle | BARSTYLE_SYSTEM_DEFINED;
    bar.m_bVisible = (dwStyle & BARSTATE_VISIBLE) != 0;
    bar.m_nFloatWidth = nFloatWidth;
    bar.m_nDockBarID = DockBarIDOfState(dwStyle);
    // Only the pointer is kept, so the array of IDs must live as long as the record is used.
    bar.m_pItemIDs = pItemIDs;
    bar.m_nItemIDCount = nCount;
    PlaceDefaultBar(bar, pWhere);
}

WBarData* WTavikToolBarManager::GetDefaultBarData(UINT nID) const
{
    const auto bar = std::ranges::find(m_DefaultBars, nID, &WBarData::m_nID);
    return bar != m_DefaultBars.end() ? bar->get() : nullptr;
}

void WTavikToolBarManager::RegisterPropertyBarModes(const UINT* pModes, int nCount)
{
    m_Modes = TableOf(pModes, nCount);
}

// The reverse of GetModeIndex. An index out of range gives 0, while an unknown mode gives -1
// there.
UINT WTavikToolBarManager::GetModeIDFromIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetModeCount() ? m_Modes[nIndex] : 0;
}

int WTavikToolBarManager::GetModeIndex(UINT nModeID) const
{
    const auto mode = std::ranges::find(m_Modes, nModeID);
    return mode != m_Modes.end() ? static_cast<int>(mode - m_Modes.begin()) : -1;
}

UINT WTavikToolBarManager::GetCurrentPropertyBarMode(CFrameWnd* pFrame)
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    return pCustomizeMgr ? pCustomizeMgr->GetCurrentApplicationMode(pFrame) : 0;
}
