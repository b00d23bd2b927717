#pragma once

#include "Feature.h"

#include <tvkfwk/commands/CmdUI.h>

class WTavikToolBarItem;

/// The controls of the inspector bar, which show what is selected and change it: the zoom of the page; the text,
/// typeface and size of one shape's text, its place, size and outline; the fill of the selected shapes. With the list
/// of the typeface or the fill open, resting the mouse on the other drops its list instead.
class Inspector : public Feature
{
public:
    // The factories for the item table.
    static WTavikToolBarItem* ConstructZoom();
    static WTavikToolBarItem* ConstructText();
    static WTavikToolBarItem* ConstructFont();
    static WTavikToolBarItem* ConstructFontSize();
    static WTavikToolBarItem* ConstructPosition();
    static WTavikToolBarItem* ConstructSize();
    static WTavikToolBarItem* ConstructOutline();
    static WTavikToolBarItem* ConstructFill();

    /// The controls keep nothing of their own.
    void Save() override {}

private:
    void OnUpdateZoom(CCmdUI* pCmdUI);
    void OnUpdateShape(CCmdUI* pCmdUI);
    void OnUpdateSelection(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
