// Finding a frame's bars and what its manager knows.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/FrameRegistry.h"

#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/frames/InPlaceFrameWnd.h>

#include <algorithm>

namespace
{
// Bounds both the IDs and the numbers in names that new bars can get.
constexpr UINT LAST_USER_BAR_NUMBER = 999;
// Pixels between two probes when a bar is searched for beside a point.
constexpr int BAR_SEARCH_STEP = 6;
} // namespace

// With an in-place frame as the main window, the bars belong to the main frame it reports. Null if
// the main window is no frame.
CFrameWnd* WTavikToolBar::GetToolBarHostFrame()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    if (const auto* pInPlaceFrame = DYNAMIC_DOWNCAST(COleIPFrameWnd, pMainWnd))
        return pInPlaceFrame->GetMainFrame();
    return DYNAMIC_DOWNCAST(CFrameWnd, pMainWnd);
}

// Null stands for the host frame, a frame for itself, and any other window for its top-level
// frame. This calls into the window, so it has to be alive.
CFrameWnd* WTavikToolBar::FrameOf(CWnd* pWnd)
{
    if (!pWnd)
        return GetToolBarHostFrame();
    return pWnd->IsFrameWnd() ? static_cast<CFrameWnd*>(pWnd) : pWnd->GetTopLevelFrame();
}

// Tries the bare pointer as a key first, and only then resolves the window to its frame.
BarInstanceData* WTavikToolBar::GetToolBarArray(CWnd* pFrame)
{
    // A registered frame is not touched, since its window and object may be gone.
    if (BarInstanceData* pBars = FrameRegistry::Shared().Find(pFrame))
        return pBars;
    return FrameRegistry::Shared().Find(FrameOf(pFrame));
}

// Loaded means that the frame has an entry, even if no bar is in it yet.
BOOL WTavikToolBar::IsTavikToolBarsLoaded(CWnd* pFrame)
{
    return GetToolBarArray(pFrame) != nullptr;
}

CFrameWnd* WTavikToolBar::GetToolBarOwner(CWnd* pFrame)
{
    const BarInstanceData* pBars = GetToolBarArray(pFrame);
    return pBars ? pBars->m_pOwner : nullptr;
}

// The registry takes ownership of the data. Entering the same object twice would give it two
// owners and delete it twice, hence the comparison first.
void WTavikToolBar::AddToolBarInstanceData(CWnd* pFrame, BarInstanceData* pData)
{
    CWnd* pKey = pFrame ? pFrame : GetToolBarHostFrame();
    if (FrameRegistry::Shared().Find(pKey) != pData)
        FrameRegistry::Shared().Enter(pKey, std::unique_ptr<BarInstanceData>(pData));
}

// Creates the entry on the first call for a frame. Later calls return the same entry and ignore
// the manager passed in. The registry owns the result, so the reference ends with the entry.
BarInstanceData& WTavikToolBar::ObtainToolBarInstanceData(CFrameWnd* pFrame, WTavikToolBarManager& manager)
{
    if (!FrameRegistry::Shared().Find(pFrame))
    {
        auto pBars = std::make_unique<BarInstanceData>();
        pBars->m_pOwner = pFrame;
        pBars->m_pManager = &manager;
        FrameRegistry::Shared().Enter(pFrame, std::move(pBars));
    }
    return *FrameRegistry::Shared().Find(pFrame);
}

// Does nothing for a frame without an entry, so ObtainToolBarInstanceData or
// AddToolBarInstanceData has to come first.
void WTavikToolBar::RegisterBar(WTavikToolBar* pBar)
{
    if (BarInstanceData* pBars = FrameRegistry::Shared().Find(pBar->m_pTopLevelFrame))
        pBars->Add(pBar);
}

// Looks under the bar's current top-level frame, which therefore must still be the one it was
// registered with. Only the list changes; the bar itself is not destroyed here. FALSE means that
// it was not listed.
BOOL WTavikToolBar::RemoveBar(WTavikToolBar* pBar)
{
    BarInstanceData* pBars = FrameRegistry::Shared().Find(pBar->m_pTopLevelFrame);
    if (!pBars)
        return FALSE;
    const auto found = std::ranges::find(*pBars, pBar);
    if (found == pBars->end())
        return FALSE;
    pBars->RemoveAt(found - pBars->begin());
    return TRUE;
}

UINT WTavikToolBar::GetNumToolBars(CWnd* pFrame)
{
    return static_cast<UINT>(BarsOf(pFrame).size());
}

// With duplicate IDs the first bar in the frame's order wins.
WTavikToolBar* WTavikToolBar::FindToolbar(UINT nID, CWnd* pFrame)
{
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        if (pBar->m_nID == nID)
            return pBar;
    }
    return nullptr;
}

// A null name finds nothing, and of several bars with the same name the first is returned.
WTavikToolBar* WTavikToolBar::FindToolbar(const char* pszName, CWnd* pFrame)
{
    if (!pszName)
        return nullptr;
    CString strName;
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        pBar->GetBarName(strName);
        if (strName == pszName)
            return pBar;
    }
    return nullptr;
}

// The name is emptied first, so a miss leaves no old text behind.
BOOL WTavikToolBar::GetToolBarNameFromId(UINT nID, CString& strName, CWnd* pFrame)
{
    strName.Empty();
    const WTavikToolBar* pBar = FindToolbar(nID, pFrame);
    if (pBar)
        pBar->GetBarName(strName);
    return pBar != nullptr;
}

// Unlike the lookup by ID, an index past the end leaves the name as it was.
BOOL WTavikToolBar::GetToolBarNameFromIndex(UINT nIndex, CString& strName, CWnd* pFrame)
{
    const std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    if (nIndex >= bars.size())
        return FALSE;
    bars[nIndex]->GetBarName(strName);
    return TRUE;
}

BOOL WTavikToolBar::GetToolBarIdFromName(CString strName, UINT& nID, CWnd* pFrame)
{
    const WTavikToolBar* pBar = FindToolbar(strName, pFrame);
    // A miss is reported twice, by TB_NO_BAR in the ID and by the FALSE result.
    nID = pBar ? pBar->m_nID : TB_NO_BAR;
    return pBar != nullptr;
}

// Climbs from the window under the point through its parents, so a point on a control inside a bar
// finds the bar. The climb stops at the first window that is not a child. A bar with a control ID
// other than these two is passed over and the climb goes on.
WTavikToolBar* WTavikToolBar::ToolBarFromPoint(CPoint ptScreen)
{
    for (CWnd* pWnd = WindowFromPoint(ptScreen); pWnd && (pWnd->GetStyle() & WS_CHILD); pWnd = pWnd->GetParent())
    {
        auto* pBar = DYNAMIC_DOWNCAST(WTavikToolBar, pWnd);
        if (pBar && (pBar->GetDlgCtrlID() == AFX_IDW_TOOLBAR || pBar->GetDlgCtrlID() == AFX_IDW_STATUS_BAR))
            return pBar;
    }
    return nullptr;
}

// If no bar is at the point itself, probes to both sides on the same height, nearest first and
// left before right. With x at 100 and bounds from 90 to 130 the reach is 30: 94 and 106 are
// tried, then 112, 118, 124 and 130, as 88 is already outside.
WTavikToolBar* WTavikToolBar::ToolBarFromPoint(CPoint ptScreen, CRect bounds)
{
    if (WTavikToolBar* pBar = ToolBarFromPoint(ptScreen))
        return pBar;
    // The longer of the two ways decides, so the probing goes on to one side after the other has
    // run out.
    const int nReach = std::max(ptScreen.x - bounds.left, bounds.right - ptScreen.x);
    for (int nDistance = BAR_SEARCH_STEP; nDistance <= nReach; nDistance += BAR_SEARCH_STEP)
    {
        for (const int x : {ptScreen.x - nDistance, ptScreen.x + nDistance})
        {
            const bool bWithin = x >= bounds.left && x <= bounds.right;
            if (WTavikToolBar* pBar = bWithin ? ToolBarFromPoint({x, ptScreen.y}) : nullptr)
                return pBar;
        }
    }
    return nullptr;
}

// Returns the lowest free number, so the ID of a removed bar is used again. Zero means that all
// are taken.
UINT WTavikToolBar::GetUniqueID(CWnd* pFrame)
{
    for (UINT nID = 1; nID <= LAST_USER_BAR_NUMBER; ++nID)
    {
        if (!FindToolbar(nID, pFrame))
            return nID;
    }
    return 0;
}

// Each candidate is written into the caller's string and tested there. If the names with 1 and 2
// are taken, the one with 3 is returned.
void WTavikToolBar::GetUniqueName(CWnd* pFrame, CString& strName)
{
    CString strStem;
    strStem.LoadString(IDS_TAVIK_NEW_TOOLBAR_NAME);
    for (UINT nNumber = 1; nNumber <= LAST_USER_BAR_NUMBER; ++nNumber)
    {
        strName.Format("%s%u", strStem.GetString(), nNumber);
        if (!FindToolbar(strName, pFrame))
            return;
    }
}

// The lookups below go through this one, and answer null, zero or FALSE for a frame that has no
// entry or no manager.
WTavikToolBarManager* WTavikToolBar::GetToolBarManager(CWnd* pFrame)
{
    const BarInstanceData* pBars = GetToolBarArray(pFrame);
    return pBars ? pBars->m_pManager : nullptr;
}

WTBBitmapManager* WTavikToolBar::GetBitmapManager(CWnd* pFrame)
{
    WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetBitmapManager() : nullptr;
}

ItemData* WTavikToolBar::FindItemData(CWnd* pFrame, UINT nItemID)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->FindItemData(nItemID) : nullptr;
}

// Goes with GetItemDataCount: without a manager the list is null and the count zero, so a loop
// over them does nothing.
ItemData* WTavikToolBar::GetItemDataList(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetItemDataList() : nullptr;
}

int WTavikToolBar::GetItemDataCount(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetItemDataCount() : 0;
}

FlyoutData* WTavikToolBar::GetFlyoutDataList(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetFlyoutDataList() : nullptr;
}

int WTavikToolBar::GetFlyoutDataCount(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetFlyoutDataCount() : 0;
}

WBarData* WTavikToolBar::GetDefaultBarData(CWnd* pFrame, UINT nBarID)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetDefaultBarData(nBarID) : nullptr;
}

BOOL WTavikToolBar::UseCfgFiles(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager && pManager->UseCfgFiles();
}

// IsCustomizingAllowed passes this answer on; the switch for the whole process is tested
// separately in IsCustomizingEnabled.
BOOL WTavikToolBar::IsCustomizeable(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager && pManager->IsCustomizeable();
}
