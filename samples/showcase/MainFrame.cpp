/*
 * Builds the showcase's main window around a list of features. OnCreate makes them in a fixed
 * order, commands are offered to them in that order before the frame itself, and closing has each
 * of them save before the window goes. The frame's own placement is kept in the profile file, and
 * is read back both when the window is created and when it is first shown.
 */
#include "MainFrame.h"

#include "barplaces/BarPlaces.h"
#include "buttonimages/ButtonImages.h"
#include "buttons/Buttons.h"
#include "cellbar/CellBar.h"
#include "customize/Customization.h"
#include "flyouts/Flyouts.h"
#include "inspector/Inspector.h"
#include "menus/Menus.h"
#include "overview/Overview.h"
#include "panels/Panels.h"
#include "shortcuts/ShortcutKeys.h"
#include "statusbar/StatusBar.h"
#include "tabs/PageTabs.h"
#include "tabs/TabSides.h"
#include "toolbars/ToolBars.h"

#include <algorithm>
#include <optional>
#include <tvkui/core/UiData.h>

namespace
{
constexpr CSize kPreferredSize(1180, 800);
constexpr char kFrameSection[] = "Frame";
constexpr char kPlacementKey[] = "Placement";

/// Where and how the frame was when the program last closed.
std::optional<WINDOWPLACEMENT> StoredPlacement()
{
    WINDOWPLACEMENT placement{.length = sizeof placement};
    // The call fails when the entry is missing, has another size or does not match its checksum.
    // The frame then starts as if nothing had been stored.
    if (!::GetPrivateProfileStructA(kFrameSection, kPlacementKey, &placement, sizeof placement,
                                    GetTvkUiData()->GetProfileFile()) ||
        placement.length != sizeof placement)
        return std::nullopt;
    return placement;
}
} // namespace

BEGIN_MESSAGE_MAP(MainFrame, WTavikMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_ENDSESSION()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

BOOL MainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // With a work area of 1920 by 1040 at the origin, the frame gets 1180 by 800 and is placed at
    // 370, 120.
    cs.cx = std::min<int>(kPreferredSize.cx, workArea.Width());
    cs.cy = std::min<int>(kPreferredSize.cy, workArea.Height());
    cs.x = workArea.CenterPoint().x - cs.cx / 2;
    cs.y = workArea.CenterPoint().y - cs.cy / 2;
    // The bars are laid out for the size that the frame is made with, so it is made where the user left it, as far
    // as that is on this screen.
    if (const auto placement = StoredPlacement())
    {
        const CRect left = placement->rcNormalPosition;
        cs.cx = std::min<int>(left.Width(), workArea.Width());
        cs.cy = std::min<int>(left.Height(), workArea.Height());
        // The size has to be limited first: std::clamp needs its lower bound not to exceed the
        // upper one. On a work area from 0 to 1920, a frame 1180 wide that was stored at 1500
        // moves to 740.
        cs.x = std::clamp<int>(left.left, workArea.left, workArea.right - cs.cx);
        cs.y = std::clamp<int>(left.top, workArea.top, workArea.bottom - cs.cy);
    }
    return WTavikMDIFrameWnd::PreCreateWindow(cs);
}

int MainFrame::OnCreate(LPCREATESTRUCT pCreate)
{
    if (WTavikMDIFrameWnd::OnCreate(pCreate) == -1)
        return -1;
    // The order is also the order in which commands are offered and features saved. Where two
    // features handle the same command, the one added earlier gets it.
    m_features.push_back(std::make_unique<Menus>(*this));
    m_features.push_back(std::make_unique<ShortcutKeys>());
    m_features.push_back(std::make_unique<PageTabs>(*this));
    m_features.push_back(std::make_unique<Inspector>());
    m_features.push_back(std::make_unique<Buttons>(*this));
    m_features.push_back(std::make_unique<ToolBars>(*this));
    m_features.push_back(std::make_unique<Panels>(*this));
    m_features.push_back(std::make_unique<StatusBar>(*this));
    m_features.push_back(std::make_unique<CellBar>(*this));
    m_features.push_back(std::make_unique<ButtonImages>(*this));
    m_features.push_back(std::make_unique<Flyouts>());
    m_features.push_back(std::make_unique<Customization>(*this));
    m_features.push_back(std::make_unique<TabSides>());
    m_features.push_back(std::make_unique<Overview>());
    m_features.push_back(std::make_unique<BarPlaces>(*this));
    return 0;
}

BOOL MainFrame::PreTranslateMessage(MSG* pMsg)
{
    // Shortcuts come first; a message that they use up does not reach the base class.
    return ShortcutKeys::Translate(pMsg) || WTavikMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL MainFrame::OnCmdMsg(MappedMessage& message)
{
    const auto handles = [&](const auto& pFeature) { return pFeature->OnCmdMsg(message); };
    // any_of stops at the first feature that handles the message. While the list is still empty,
    // during creation, it yields false and the base class answers alone.
    return std::ranges::any_of(m_features, handles) || WTavikMDIFrameWnd::OnCmdMsg(message);
}

void MainFrame::SaveFeatures()
{
    for (const auto& pFeature : m_features)
        pFeature->Save();
}

int MainFrame::FirstShowCommand(int nCmdShow)
{
    const auto placement = StoredPlacement();
    // Only the maximised state is brought back. A frame that was closed while minimised opens as
    // nCmdShow says.
    return placement && placement->showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : nCmdShow;
}

void MainFrame::SavePlacement()
{
    // rcNormalPosition holds the restored rectangle even while the frame is maximised, so the
    // user's normal size is not lost.
    WINDOWPLACEMENT placement{};
    if (GetWindowPlacement(&placement))
        ::WritePrivateProfileStructA(kFrameSection, kPlacementKey, &placement, sizeof placement,
                                     GetTvkUiData()->GetProfileFile());
}

// The library's shared colours and tip measures are renewed first, since the bars repaint with them.
void MainFrame::OnSysColorChange()
{
    TVKUI_OnSysColorChange();
    WTavikMDIFrameWnd::OnSysColorChange();
}

void MainFrame::OnClose()
{
    // Both saves need the living window and its bars, so they precede the base class, which
    // destroys them.
    SaveFeatures();
    SavePlacement();
    WTavikMDIFrameWnd::OnClose();
}

void MainFrame::OnEndSession(BOOL bEnding)
{
    // FALSE means that the session goes on after all. When it does end, the process may be stopped
    // after this message without a WM_CLOSE, so the features are saved here.
    if (bEnding)
        SaveFeatures();
    WTavikMDIFrameWnd::OnEndSession(bEnding);
}
