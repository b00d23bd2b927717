// Buttons that keep a check mark: the auto-check button and the radio button.

#include <tvkui/items/StateButtons.h>

WTavikToolBarItem* WTavikToolBarAutoCheck::ConstructItem()
{
    return new WTavikToolBarAutoCheck;
}

void WTavikToolBarAutoCheck::OnTBButtonClicked()
{
    CheckItem(GetCheckState() != ITEM_UNCHECKED ? ITEM_UNCHECKED : ITEM_CHECKED);
    WTavikToolBarButton::OnTBButtonClicked();
}

WTavikToolBarItem* WTavikToolBarRadio::ConstructItem()
{
    return new WTavikToolBarRadio;
}

void WTavikToolBarRadio::OnTBButtonClicked()
{
    if (GetCheckState() == ITEM_CHECKED)
        return;
    WTavikToolBarButton::OnTBButtonClicked();
    CheckItem(ITEM_CHECKED);
}
