#pragma once

// Ways through a frame's bars and a bar's items that need no tests for null.

#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <vector>

/// The registered bars of a frame. A copy, so that bars may come and go during the walk.
inline std::vector<WTavikToolBar*> BarsOf(CWnd* pFrame)
{
    const BarInstanceData* pBars = WTavikToolBar::GetToolBarArray(pFrame);
    return pBars ? std::vector<WTavikToolBar*>(pBars->begin(), pBars->end()) : std::vector<WTavikToolBar*>();
}

/// The button cell that a new bar of the frame starts with.
inline CSize CellOfFirstBar(CWnd* pFrame)
{
    const std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    if (bars.empty() || bars.front()->GetItemHeight() == 0)
        return TB_SMALL_BUTTON;
    return {bars.front()->GetItemWidth(), bars.front()->GetItemHeight()};
}

/// The items of a bar in one mode, by default those that it shows.
inline const WTBIArray& ItemsOf(WTavikToolBar& bar, UINT nMode = 0)
{
    static const WTBIArray none;
    const WTBIArray* pItems = bar.GetItemArray(nMode);
    return pItems ? *pItems : none;
}

/// The object that stands for an item on a horizontal or on a vertical bar.
inline WTavikToolBarItem* VariantFor(const WTavikToolBarItem& item, bool bHorizontal)
{
    WTavikToolBarItem* pVertical = item.GetItem(FALSE);
    return bHorizontal || !pVertical ? item.GetItem(TRUE) : pVertical;
}

/// Both variants of every item that has been built, in every mode.
inline std::vector<WTavikToolBarItem*> AllVariantsOf(const WTBIArrayMap& arrays)
{
    std::vector<WTavikToolBarItem*> variants;
    for (const UINT nMode : arrays.GetModes())
    {
        for (const WTavikToolBarItem* pItem : *arrays.Find(nMode))
        {
            for (WTavikToolBarItem* pVariant : pItem->GetVariants())
                variants.push_back(pVariant);
        }
    }
    return variants;
}

/// Whether the keyboard focus is in the bar or in one of its controls.
inline bool HoldsFocus(const WTavikToolBar& bar)
{
    const HWND hFocus = ::GetFocus();
    return hFocus && (hFocus == bar.m_hWnd || ::IsChild(bar.m_hWnd, hFocus));
}
