#pragma once

// A whole application in a fixture. A test changes the tables that it cares about, then calls Launch:
//     bars.push_back({"Tools", BAR_FIRST_FREE, {CMD_UNDO, CMD_PRINT}, BARSTATE_VISIBLE | BARSTATE_LEFT});
//     Launch();
//     user.Click(ButtonOf(CMD_UNDO));
// Its program links `test_host` and has a resource script that includes "host/TestHost.rc2".

#include "HostIds.h"
#include "rig/UiTest.h"
#include "TestFrame.h"

#include <tvkfwk/framework.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/toolbar.h>

#include <memory>

/// A bar of the factory layout.
struct BarPlan
{
    std::string name;
    UINT nID;
    std::vector<UINT> items;
    UINT nFlags = BARSTATE_VISIBLE;
    std::optional<POINT> position;
    int nFloatWidth = TB_UNBOUNDED;
};

class HostTest : public UiTest
{
protected:
    static constexpr char APP_ID[] = "TestHost";
    static constexpr char SECOND_ID[] = "1.0";
    static constexpr char FILE_PREFIX[] = "test"; ///< The configuration files are in `folder`.

    HostTest();
    void TearDown() override;

    /// Starts the library, loads the layout and shows the frame.
    void Launch();
    /// Shuts down as a host does, saving first unless told not to.
    void Quit(bool bSave = true);
    void Restart();

    // The steps of the three above that an area may extend.

    /// Registers versions, dynamic commands, menus or shortcut keys, before the toolbars are set up.
    virtual void Register(WCustomizeMgr& /*manager*/) {}
    virtual TestFrame* NewFrame() { return new TestFrame; }
    virtual void Load();
    virtual void Save();
    /// Lets go of what an area made for the frame, after saving and before the frame goes.
    virtual void Unload() {}

    // Finding things. What is not there throws, which fails the test by name.

    static WTavikToolBar& Bar(const char* pszName);
    /// The first item with the command on a visible bar, or on the named one.
    static WTavikToolBarItem& Item(UINT nID, const char* pszBar = nullptr);
    static CRect RectOf(UINT nID, const char* pszBar = nullptr); ///< On the screen.
    static CPoint ButtonOf(UINT nID, const char* pszBar = nullptr) { return RectOf(nID, pszBar).CenterPoint(); }
    /// Where the bar is taken hold of: its gripper, or the caption of its floating frame.
    static CPoint GripperOf(const char* pszBar);
    /// The commands of a bar's items; a spacer is TB_SPACER_ID.
    static std::vector<UINT> ItemsOf(const char* pszBar, UINT nMode = 0);
    static std::vector<std::string> BarNames();
    /// The text of the tooltip that is showing; empty when none is.
    static std::string TipText();

    /// A spacer, a button for each command of HostIds.h, and the edit field.
    std::vector<ItemData> itemTable;
    std::vector<FlyoutData> flyoutTable;
    /// "Standard" (New, Open, Save | Cut, Copy, Paste), and in the row below it "Format" (Bold, Italic, Underline).
    std::vector<BarPlan> bars;
    std::vector<UINT> modes{MODE_DRAWING, MODE_TEXT};
    UINT currentMode = MODE_DRAWING;
    bool customizable = true;
    CRect frameRect{100, 100, 800, 600};

    TestFrame* frame = nullptr; ///< From Launch to Quit.
    std::unique_ptr<WCustomizeMgr> customizeMgr;

private:
    void StartLibrary();
    void AddDefaultBars();
};
