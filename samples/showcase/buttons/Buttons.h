#pragma once

#include "Feature.h"

#include <tvkfwk/commands/CmdUI.h>
#include <tvkui/core/Category.h>

class CFrameWnd;
class WTavikToolBarItem;

/// A button of every drop-down kind, on the bar "Buttons": a split fill button and a palette that drops down, menus
/// that add shapes and order them and a text-style menu with images (slide from one to the next), a shape picker
/// control, a grid of boxes to drag out, the program launcher, and buttons for the scripts on the bar "Scripts", which
/// has a popup of the menu bar too.
///
/// It is set up before the toolbars, so that the scripts' category exists when their buttons are read.
class Buttons : public Feature
{
public:
    explicit Buttons(CFrameWnd& frame);

    // The factories for the item table.
    static WTavikToolBarItem* ConstructFill();
    static WTavikToolBarItem* ConstructAddShape();
    static WTavikToolBarItem* ConstructOrder();
    static WTavikToolBarItem* ConstructTextStyle();
    static WTavikToolBarItem* ConstructShapePicker();
    static WTavikToolBarItem* ConstructTable();
    static WTavikToolBarItem* ConstructPalette();
    static WTavikToolBarItem* ConstructSwatch();
    /// The row of the palette button, whose instance data names the window class.
    static DWORD_PTR PaletteData();

    /// The buttons keep nothing of their own.
    void Save() override {}

private:
    void OnAddScripts();
    void AddScriptsMenu();
    void AddScriptsBar();
    void OnFill();
    void OnFillColour(UINT nID);
    void OnAddShape(UINT nID);
    void OnUpdateNeedsPage(CCmdUI* pCmdUI);
    void OnUpdateFillColour(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
};

/// Two scripts that work on the active page: "Tidy" puts the shapes on a grid, "Rainbow" fills them in turn with
/// the palette's colours.
class ScriptCategory : public WCategory
{
    DECLARE_DYNCREATE(ScriptCategory)

public:
    const char* GetName() override { return "Scripts"; }
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& pos) override;
    void Invoke(const char* lpszCommand) override;
    const char* GetHelpText(const char* lpszCommand) override;
    const char* GetToolTip(const char* lpszCommand) override;
    void OnUpdateUI(CCmdUI* pCmdUI, const char* lpszCommand) override;

private:
    CString m_strText;
};
