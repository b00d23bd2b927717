#pragma once

#include <tvkui/statusbar.h>

/// Shows where the pointer is on the page of the active window, while it is over it.
class PointerPosition : public WTBIStatusText
{
public:
    static WTavikToolBarItem* ConstructItem() { return new PointerPosition; }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void UpdateItem() override;
};

/// An empty panel that takes the room between the groups of its line.
class StatusSpace : public WTBIStatusText
{
public:
    StatusSpace() { m_dwFlags |= FLAG_STRETCHY; }
    static WTavikToolBarItem* ConstructItem() { return new StatusSpace; }
};
