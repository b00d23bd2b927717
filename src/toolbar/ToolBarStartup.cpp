// What all toolbars of the process share, and how it starts and ends.

#include <tvkui/toolbar/FlyoutBar.h>
#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/FrameRegistry.h"
#include "toolbar/ToolBarSounds.h"
#include "toolbar/ToolBarTips.h"

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkctl/environment/Environment.h>
#include <tvkctl/sounds/Sounds.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <utility>

// Owned here: created by InitTavikToolBars and deleted by DestroyTavikToolBars. Null outside that
// span.
WTavikToolBarManager* WTavikToolBar::m_pDefaultManager = nullptr;
WTavikToolBar* WTavikToolBar::m_pStatusBar = nullptr;
WTavikToolBar* WTavikToolBar::m_pFlyout = nullptr;
WTavikToolBarItem* WTavikToolBar::m_pSelectedItem = nullptr;
// The look that UpdateSystemStyle gives to bars that have none of their own.
UINT WTavikToolBar::m_unSysStyle = BARSTYLE_FLAT | BARSTYLE_SMALL_BUTTONS | BARSTYLE_IMAGE_ONLY;
UINT WTavikToolBar::m_unConfigVersion = kCurrentLayoutVersion;
// Used for frames that have no manager to ask.
int WTavikToolBar::m_nDefaultBorder = 4;
CSize WTavikToolBar::m_csArchScreen{0, 0};
DWORD WTavikToolBar::m_dwHint = 0;
HCURSOR WTavikToolBar::m_hArrowCursor = nullptr;
HCURSOR WTavikToolBar::m_hHResizeCursor = nullptr;
HCURSOR WTavikToolBar::m_hVResizeCursor = nullptr;
HCURSOR WTavikToolBar::m_hOldCursor = nullptr;
// DestroyTavikToolBars does not reset this, so the sounds and cursors are set up once in a
// process.
BOOL WTavikToolBar::m_bInitialized = FALSE;
BOOL WTavikToolBar::m_bIdleUpdateOn = TRUE;
BOOL WTavikToolBar::m_bEnableCustomizing = TRUE;
BOOL WTavikToolBar::m_bEnableDiscards = TRUE;
BOOL WTavikToolBar::m_bRegulateBarSize = TRUE;
BOOL WTavikToolBar::m_bShowStatusHelp = TRUE;
BOOL WTavikToolBar::m_bSmartDocking = TRUE;
BOOL WTavikToolBar::m_bDockingDisabled = FALSE;
BOOL WTavikToolBar::m_bCust = FALSE;
BOOL WTavikToolBar::m_bFrameVisible = FALSE;
BOOL WTavikToolBar::m_bInLoadTavikToolBars = FALSE;
BOOL WTavikToolBar::m_bOrganizing = FALSE;

// A second call starts afresh: the old manager goes first, together with the bars of all
// registered frames. The new one gets its tables before the modes and configuration settings that
// follow.
void WTavikToolBar::InitTavikToolBars(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge,
                                      UINT nAppSmall, UINT nCommonLarge, UINT nCommonSmall, UINT nCaptions,
                                      BOOL bNoCustomize)
{
    if (m_pDefaultManager)
        DestroyTavikToolBars();
    m_pDefaultManager = new WTavikToolBarManager;
    m_pDefaultManager->Initialize(pItems, nItems, pFlyouts, nFlyouts, nAppLarge, nAppSmall, nCommonLarge, nCommonSmall,
                                  nCaptions, bNoCustomize);
    // Without a customizing manager no modes are registered.
    if (const WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr())
    {
        UINT* pModes = nullptr;
        int nModes = 0;
        pCustomizeMgr->GetApplicationModes(pModes, nModes);
        m_pDefaultManager->RegisterPropertyBarModes(pModes, nModes);
    }
    m_pDefaultManager->SetUseCfgResources(TRUE);
    m_pDefaultManager->SetOutputFile(GetTvkUiData()->GetConfigPrefix());
}

// Takes the same data in another order and passes it on. The unnamed string and ID manager have no
// effect.
void WTavikToolBar::InitTavikToolBars(ItemData* pItems, int nItems, UINT nAppLarge, UINT nAppSmall, UINT nCommonLarge,
                                      UINT nCommonSmall, const char*, FlyoutData* pFlyouts, int nFlyouts, WIDManager*,
                                      BOOL bNoCustomize, UINT nCaptions)
{
    InitTavikToolBars(pItems, nItems, pFlyouts, nFlyouts, nAppLarge, nAppSmall, nCommonLarge, nCommonSmall, nCaptions,
                      bNoCustomize);
}

// InitTavikToolBars has to run first, since the default manager keeps these descriptions.
void WTavikToolBar::AddDefaultTavikToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount, UINT nFlags,
                                           const POINT* pPosition, int nFloatWidth)
{
    m_pDefaultManager->AddDefaultToolBar(pszName, nID, pItemIDs, nCount, nFlags, pPosition, nFloatWidth);
}

void WTavikToolBar::AddDefaultTavikToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount,
                                           BOOL bVisible, BOOL bReadOnly, DockPosition position, const POINT* pPosition,
                                           int nFloatWidth)
{
    // Folds the separate arguments into one flag word. FALSE adds no bit, so a hidden, writable
    // bar has only the bits of its position.
    const UINT nFlags =
        (bVisible ? BARSTATE_VISIBLE : 0) | (bReadOnly ? BARSTYLE_READ_ONLY : 0) | BarStateOfPosition(position);
    AddDefaultTavikToolBar(pszName, nID, pItemIDs, nCount, nFlags, pPosition, nFloatWidth);
}

void WTavikToolBar::Initialize()
{
    // Tests and sets the flag in one step, so repeated calls return at once.
    if (std::exchange(m_bInitialized, TRUE))
        return;
    PLXUIRegisterSoundEvent(SOUND_DOCK, IDS_TAVIK_SOUND_DOCK);
    PLXUIRegisterSoundEvent(SOUND_UNDOCK, IDS_TAVIK_SOUND_UNDOCK);
    PLXUIRegisterSoundEvent(SOUND_FLYOUT, IDS_TAVIK_SOUND_FLYOUT);
    PLXUIRegisterSoundEvent(SOUND_FLYIN, IDS_TAVIK_SOUND_FLYIN);
    // These are shared system cursors, which must not be destroyed.
    m_hVResizeCursor = ::LoadCursor(nullptr, IDC_SIZENS);
    m_hHResizeCursor = ::LoadCursor(nullptr, IDC_SIZEWE);
    m_hArrowCursor = ::LoadCursor(nullptr, IDC_ARROW);
}

// Destroys the bars of one frame, then its entry. A null frame means the host frame, and an
// unregistered one is left alone.
void WTavikToolBar::DeleteTavikToolBars(CWnd* pFrame)
{
    // Used only as a key and never called into, so the frame's object may already be gone.
    const CWnd* pKey = pFrame ? pFrame : GetToolBarHostFrame();
    BarInstanceData* pBars = FrameRegistry::Shared().Find(pKey);
    if (!pBars)
        return;
    // Set before the first bar goes, so the manager knows of the shutdown while its bars
    // disappear.
    if (pBars->m_pManager)
        pBars->m_pManager->SetShutdownInProgress(TRUE);
    // The first bar is taken each time because the list shrinks. The loop ends only because
    // DestroyBar takes the bar out of this list.
    while (!pBars->IsEmpty())
        pBars->GetAt(0)->DestroyBar();
    // Deletes the data that pBars points to, so it must come after the loop.
    FrameRegistry::Shared().Remove(pKey);

    // The manager may serve other frames, whose updates must go on.
    for (CWnd* pOther : FrameRegistry::Shared().GetFrames())
    {
        // The removed frame is no longer in this list. If two frames share a manager, deleting the
        // first clears the flag again through the second, and deleting the second leaves it set.
        if (WTavikToolBarManager* pManager = GetToolBarManager(pOther))
            pManager->SetShutdownInProgress(FALSE);
    }
}

// Goes from the users to what they use: the tips and the flyout first, then the bars of each
// frame, and last the manager, to which the entries of the frames point.
void WTavikToolBar::DestroyTavikToolBars()
{
    ToolBarTips::Shared().Destroy();
    if (m_pFlyout)
    {
        // Must be set before DeleteFlyout, which acts on the same bar.
        static_cast<WFlyoutBar*>(m_pFlyout)->SetAutoDestroy(TRUE);
        DeleteFlyout();
    }
    // Each pass removes an entry, so this loop needs a list that is separate from the registry
    // itself.
    for (CWnd* pFrame : FrameRegistry::Shared().GetFrames())
        DeleteTavikToolBars(pFrame);
    // The pointer is null before the manager's destructor runs, so code called from there finds no
    // half-destroyed manager.
    delete std::exchange(m_pDefaultManager, nullptr);
    m_bFrameVisible = FALSE;
}

BOOL WTavikToolBar::IsPlatformNT()
{
    return UTLIsPlatformNT();
}

// Needs both the switch for the whole process and the consent of the frame's manager.
BOOL WTavikToolBar::IsCustomizingEnabled(CFrameWnd* pFrame)
{
    return m_bEnableCustomizing && IsCustomizingAllowed(pFrame);
}

BOOL WTavikToolBar::IsCustomizingAllowed(CFrameWnd* pFrame)
{
    return IsCustomizeable(pFrame);
}
