#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/commands/CmdUI.h>

class WTavikToolBarItem;

/// What the host's update handlers are given for a toolbar item.
class TVKUI_API VTBCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;

    /// Ignored: the text of an item is the user's to choose.
    void SetText(LPCSTR pszText) override;

    /// Chooses the tool that a flyout button shows.
    virtual void SetTool(UINT nToolID);

    WTavikToolBarItem* m_pItem = nullptr; ///< The item being updated.
};
