#pragma once

#include "Feature.h"

#include <tvkfwk/commands/CmdUI.h>

class WTavikToolBarItem;

/// The bar "Overview", which tells about the active page and sets it up: how many shapes it has and how many are
/// selected, how much of the page they cover, whether its grid is fine or coarse (one stacked pair of buttons), and a
/// strip of colours for the outlines of the selected shapes.
class Overview : public Feature
{
public:
    // The factories for the item table.
    static WTavikToolBarItem* ConstructCount();
    static WTavikToolBarItem* ConstructCoverage();
    static WTavikToolBarItem* ConstructLineColours();

    /// The page keeps its grid; the bar keeps nothing of its own.
    void Save() override {}

private:
    void OnGridStep(UINT nID);
    void OnUpdateGridStep(CCmdUI* pCmdUI);
    void OnUpdateNeedsPage(CCmdUI* pCmdUI);
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
