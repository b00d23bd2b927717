#pragma once

// The test host with all five configuration files: bars, menus, a panel, the status bar and shortcut keys.

#include "host/HostTest.h"
#include "SoakIds.h"

#include <tvkui/docking.h>
#include <tvkui/statusbar.h>

#include <map>

class SoakHost : public HostTest
{
protected:
    static constexpr int NOTES = 1;

    SoakHost();
    void TearDown() override;
    void Register(WCustomizeMgr& manager) override;
    void Load() override;
    void Save() override;
    void Unload() override;

    /// Adds the panel unless the loaded layout has it.
    void ShowNotes();
    /// Lays every window of the program out and paints it, now.
    static void PaintAll();
    /// The frame still answers, shows a menu and carries out a command from it.
    testing::AssertionResult HostWorks() const;
    /// How many command IDs of the dynamic range are handed out.
    static int DynamicIDsInUse();

    std::vector<UINT> statusItems;
    std::unique_ptr<WTavikDockingManager> docking;
    std::unique_ptr<WTavikStatusBar> statusBar;
};
