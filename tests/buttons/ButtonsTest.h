#pragma once

// A host whose item table has a button of every drop-down kind, and the category "Scripts" for macro buttons.

#include "ButtonIds.h"
#include "host/HostTest.h"

#include <tvkctl/dropdown/DropDownWindow.h>
#include <tvkui/core/Category.h>
#include <tvkui/items/ColorSwatch.h>
#include <tvkui/items/CommandMenuButtons.h>
#include <tvkui/items/DropDownButtons.h>
#include <tvkui/items/DropDownWndButton.h>
#include <tvkui/items/ImagedMenuButton.h>
#include <tvkui/items/MacroButtons.h>
#include <tvkui/items/TableButton.h>

/// The macros "Tidy" and "Sort".
class ScriptCategory : public WCategory
{
    DECLARE_DYNCREATE(ScriptCategory)

public:
    const char* GetName() override { return "Scripts"; }
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& pos) override;
    const char* GetToolTip(const char* lpszCommand) override;

private:
    CString m_strTip;
};

/// Counts its drops.
class SplitButton : public WTBCommandDropDownButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new SplitButton; }
    BOOL OnDDBDropDown() override;
    static inline int drops = 0;
};

/// A menu of "Red" and "Blue".
template <class Base>
class ColourMenuButton : public Base
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ColourMenuButton; }
    CMenu* GetPopupMenu() override;

private:
    CMenu m_menu;
};

/// No menu at all.
class EmptyMenuButton : public WTavikToolBarMenuButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new EmptyMenuButton; }
};

/// "Red" with the image of Bold, "Blue" without an image.
class LineButton : public WTBImagedMenuButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new LineButton; }
    void InitItem() override;
};

/// Makes its control as a host does, with the entries "Red" and "Blue".
class PaintButton : public WTBICommandMenuButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return static_cast<WTavikToolBarWindowItem*>(new PaintButton); }
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Ok() override { ++oks; }
    int oks = 0;
};

/// Its entries "Red" and "Blue" show an image above their text.
class ImagePaintButton : public WTBICmdImageMenuButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return static_cast<WTavikToolBarWindowItem*>(new ImagePaintButton); }
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
};

/// A swatch that says "Colour".
class ColourSwatch : public WTBIColorSwatch
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ColourSwatch; }
    ColourSwatch() { m_strText = "Colour"; }
};

/// Remembers what it chose.
class TableButton : public WTBITableColButton
{
public:
    static WTavikToolBarItem* ConstructItem() { return new TableButton; }
    TableButton() { SetIndicatorString(IDS_TEST_CELLS); }
    LRESULT CloseUpTableColWindow(CPoint ptScreen) override;
    static inline std::vector<LRESULT> results;
};

/// A window that sends CMD_PICKED when it is clicked.
class PaletteWindow : public WDropDownWnd
{
    DECLARE_DYNCREATE(PaletteWindow)

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class ButtonsTest : public HostTest
{
protected:
    ButtonsTest();
    void Register(WCustomizeMgr& manager) override;

    /// A bar "Buttons" with the given commands, launched.
    void LaunchWith(std::vector<UINT> items, UINT nFlags = BARSTATE_VISIBLE);

    template <class T>
    static T& ItemAs(UINT nID, const char* pszBar = nullptr)
    {
        return dynamic_cast<T&>(Item(nID, pszBar));
    }
    /// The arrow part and the face of a button with an arrow beside it.
    static CPoint ArrowOf(UINT nID) { return RectOf(nID).BottomRight() - CSize(4, 4); }
    static CPoint FaceOf(UINT nID) { return RectOf(nID).TopLeft() + CSize(4, 4); }

    std::vector<UINT> CommandsOf(UINT nFrom, UINT nTo) const;

    /// A press that comes this soon after a menu closed is taken for the one that closed it, and opens nothing.
    /// The rig's hand is faster than that.
    static void WaitOutTheClosingPress()
    {
        const DWORD dwStart = GetTickCount();
        EXPECT_TRUE(WaitUntil([&] { return GetTickCount() - dwStart > 2 * 50; }));
    }

    /// Runs once the category is registered.
    std::function<void()> onRegister;

    static constexpr UINT FIRST_DYNAMIC = 0x8F00;
    UINT lastDynamic = 0x8F0F;
    TBIDropDownWndButtonData paletteData{RUNTIME_CLASS(PaletteWindow)};
};
