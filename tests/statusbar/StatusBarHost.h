#pragma once

// The test host with a status bar:
//     group 1 (right): the clock, Num Lock, Caps Lock    group 2 (left): the panel, the wide panel
//     group 3 (right): the date                          group 4 (left): Scroll Lock

#include "host/HostTest.h"
#include "StatusIds.h"

#include <tvkui/statusbar.h>

/// A text panel that takes the free room of its line.
class WidePanel : public WTBIStatusText
{
public:
    WidePanel() { m_dwFlags |= FLAG_STRETCHY; }
    static WTavikToolBarItem* ConstructItem() { return new WidePanel; }
};

class StatusBarHost : public HostTest
{
protected:
    StatusBarHost();
    void TearDown() override;
    void Load() override;
    void Save() override;
    void Register(WCustomizeMgr& manager) override;

    WTavikStatusBar& Status() const { return *statusBar; }
    /// The commands of a group; a spacer is TB_SPACER_ID.
    std::vector<UINT> GroupOf(UINT nGroup) const;
    WTavikToolBarItem& StatusItem(UINT nID) const;
    CRect StatusRectOf(UINT nID) const; ///< On the screen.
    CPoint StatusBackground() const;    ///< A point of the bar between its groups.
    /// A point of the sizing edge, which faces the middle of the frame.
    CPoint SizingEdge() const;

    std::vector<UINT> statusItems{CMD_TIME,
                                  CMD_NUM,
                                  CMD_CAPS,
                                  WTavikStatusBar::SB_NEXT_GROUP,
                                  CMD_PANEL,
                                  CMD_WIDE,
                                  WTavikStatusBar::SB_NEXT_GROUP,
                                  CMD_DATE,
                                  WTavikStatusBar::SB_NEXT_GROUP,
                                  CMD_SCROLL};
    UINT hostStyle = WTavikStatusBar::SB_ONE_LINE;
    /// Registers the two default files as those of layout versions 6 and 7.
    bool withDefaults = false;
    /// The status bar is loaded while the host has no customise manager.
    bool withoutCustomizeMgr = false;
    CFile* statusFile = nullptr;
    std::unique_ptr<WTavikStatusBar> statusBar;
};
