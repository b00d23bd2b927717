#pragma once

#include <tvkui/statusbar/StatusText.h>

/// A status text that keeps room for a colour swatch after its text, on a toolbar or the status bar. It shows the
/// text at the start of the panel; what the swatch shows is a subclass's to paint, in the last SWATCH_WIDTH pixels.
/// It is never left disabled by an idle update.
class TVKUI_API WTBIColorSwatch : public WTBIStatusText
{
public:
    /// The room kept for the swatch, beyond the text.
    static constexpr int SWATCH_WIDTH = 30;

    WTBIColorSwatch() { m_dwFlags |= FLAG_HAS_UPDATE_ITEM; }
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Draw(CDC* pDC) override;
    void UpdateItem() override;
};
