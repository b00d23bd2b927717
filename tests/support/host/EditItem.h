/*
 * Defines a toolbar item that holds its edit window as a member, so both have one lifetime, and
 * passes the focus on to it.
 */
#pragma once

#include <tvkfwk/windows/Wnd.h>
#include <tvkui/toolbar/ToolBarWindowItem.h>

/// The least that a window item can be: an edit field.
class EditItem : public WTavikToolBarWindowItem
{
public:
    static constexpr SIZE FIELD_SIZE{80, 20};

    // The host's item table holds this function's address.
    static WTavikToolBarItem* ConstructItem() { return new EditItem; }
    EditItem() { SetDefaultDimensions(FIELD_SIZE.cx, FIELD_SIZE.cy, FIELD_SIZE.cx, FIELD_SIZE.cy); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    void SetItemFocus() override { m_field.SetFocus(); }

private:
    CWnd m_field;
};
