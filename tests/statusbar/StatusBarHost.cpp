/*
 * Puts a status bar into the test host's frame around the base class's load, save and teardown
 * steps, and finds its items by command. Load builds the bar afresh from statusItems, hostStyle
 * and statusFile, so a test sets these before the host loads. StatusItem searches the groups, and
 * the geometry helpers turn what it finds into screen points for simulated input.
 */
#include "StatusBarHost.h"

#include <tvkui/core/UiData.h>

#include <stdexcept>

StatusBarHost::StatusBarHost()
{
    itemTable.push_back({CMD_PANEL, 0, &WTBIStatusText::ConstructItem});
    itemTable.push_back({CMD_WIDE, 0, &WidePanel::ConstructItem});
    itemTable.push_back({CMD_CAPS, 0, &WTBICapsLockStatus::ConstructItem});
    itemTable.push_back({CMD_NUM, 0, &WTBINumLockStatus::ConstructItem});
    itemTable.push_back({CMD_SCROLL, 0, &WTBIScrollLockStatus::ConstructItem});
    itemTable.push_back({CMD_TIME, 0, &WTBITime::ConstructItem});
    itemTable.push_back({CMD_DATE, 0, &WTBIDate::ConstructItem});
}

void StatusBarHost::TearDown()
{
    HostTest::TearDown();
    statusBar.reset();
}

void StatusBarHost::Register(WCustomizeMgr& manager)
{
    if (withDefaults)
    {
        manager.AddVersionInformation(6, 0, 0, IDR_STATUS_OLD, 0);
        manager.AddVersionInformation(7, 0, 0, IDR_STATUS_NEW, 0);
    }
}

void StatusBarHost::Load()
{
    HostTest::Load();
    // Destroys the old bar first; the assignment below alone would construct the new one while the
    // old still exists.
    statusBar.reset();
    statusBar = std::make_unique<WTavikStatusBar>();
    if (!statusBar->Create(frame))
        throw std::runtime_error("the status bar could not be created");
    WCustomizeMgr* const pManager = TVKUIGetCustomizeMgr();
    if (withoutCustomizeMgr)
        GetTvkUiData()->Forget(pManager);
    statusBar->LoadTavikStatusBar(statusItems.data(), static_cast<int>(statusItems.size()), TRUE, hostStyle,
                                  statusFile);
    // Puts the same manager back, so that only the load above runs without it.
    GetTvkUiData()->SetCustomizeMgr(pManager);
    frame->RecalcLayout();
}

void StatusBarHost::Save()
{
    HostTest::Save();
    EXPECT_TRUE(statusBar->SaveTavikStatusBar(frame, statusFile));
}

std::vector<UINT> StatusBarHost::GroupOf(UINT nGroup) const
{
    std::vector<UINT> commands;
    for (const WTavikToolBarItem* pItem : *statusBar->GetItemArray(nGroup))
        commands.push_back(pItem->GetID());
    return commands;
}

WTavikToolBarItem& StatusBarHost::StatusItem(UINT nID) const
{
    // When a command stands in several groups, the copy in the lowest group is returned.
    for (UINT nGroup = 1; nGroup <= 4; ++nGroup)
    {
        for (WTavikToolBarItem* pItem : *statusBar->GetItemArray(nGroup))
        {
            if (pItem->GetID() == nID)
                return *pItem;
        }
    }
    throw std::runtime_error("the status bar has no item with the command " + std::to_string(nID));
}

CRect StatusBarHost::StatusRectOf(UINT nID) const
{
    return ClientOnScreen(*statusBar, StatusItem(nID).GetRect());
}

CPoint StatusBarHost::StatusBackground() const
{
    const CRect left = StatusRectOf(CMD_WIDE);
    const CRect right = StatusRectOf(CMD_CAPS);
    // With a gap of 10 pixels this lies 5 from either item. Both commands must be on the bar, or
    // StatusItem throws.
    return {(left.right + right.left) / 2, (left.top + left.bottom) / 2};
}

CPoint StatusBarHost::SizingEdge() const
{
    const CRect bar = WindowRect(*statusBar);
    // CRect excludes its bottom row, so bottom - 2 is the second row from the lower edge, as top +
    // 1 is from the upper.
    return {bar.left + bar.Width() / 3, statusBar->IsPositionedBottom() ? bar.top + 1 : bar.bottom - 2};
}
