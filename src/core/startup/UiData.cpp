/*
 * Holds the library's one WTvkUiData object and the functions through which other code reaches it.
 * TVKUIInit fills it and sets the flag that makes GetTvkUiData return it, while the functions for
 * the customize and ID managers read the object without looking at the flag and may return null.
 * Managers are registered through setters that ignore null and are withdrawn by Forget. The two
 * vertical fonts are made at their first use and again after a change of the system's settings.
 */
#include <tvkui/core/UiData.h>

#include <tvkctl/files/Paths.h>
#include <tvkctl/startup/Startup.h>
#include <tvkfwk/module/Module.h>
#include <tvkui/core/CmdStringParser.h>

#include "core/startup/RotatedFonts.h"
#include "core/startup/TipMeasure.h"

namespace
{

WTvkUiData g_TvkUiData;
bool g_bInitialized = false;

CString AsFolder(CString strPath)
{
    UTLAddSlashToEndOfString(strPath);
    return strPath;
}

void StoreUnlessNull(auto& slot, auto* pObject)
{
    if (pObject)
        slot = pObject;
}

void ClearIfHolding(auto& slot, const void* pObject)
{
    if (slot == pObject)
        slot = nullptr;
}

} // namespace

int TVKUIInit(const TTvkUiInitData& initData)
{
    g_TvkUiData.StoreInitData(initData);
    UTLSetResourceHandle(AfxGetResourceHandle());
    CTLCLASS_InitControlSubClassing();
    g_bInitialized = true;
    return 1;
}

WTvkUiData* GetTvkUiData()
{
    return g_bInitialized ? &g_TvkUiData : nullptr;
}

WCustomizeMgr* TVKUIGetCustomizeMgr()
{
    return g_TvkUiData.GetCustomizeMgr();
}

WIDManager* TVKUIGetIDManager()
{
    return g_TvkUiData.GetIDManager();
}

void TVKUI_OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    g_TvkUiData.OnSettingChange(wParam, lParam);

    // The control library has just made the tip font again, perhaps of another size.
    ForgetTipFontMeasure();
}

void WTvkUiData::StoreInitData(const TTvkUiInitData& initData)
{
    m_strProfileFile = initData.lpszProfileFile;
    m_strConfigFolder = AsFolder(initData.lpszConfigFolder);
    m_strSecondFolder = AsFolder(initData.lpszSecondFolder);
    m_strConfigPrefix = initData.lpszConfigPrefix;
    m_strAppID = initData.lpszAppID;
    m_strSecondID = initData.lpszSecondID;
    m_nMasterMenu = initData.nMasterMenu;
    m_pWSManager = initData.pWSManager;
    // A null parser leaves the present one in place; while there is none, GetCmdStringParser falls
    // back on its default.
    StoreUnlessNull(m_pCmdStringParser, initData.pCmdStringParser);
}

void WTvkUiData::SetCustomizeMgr(WCustomizeMgr* pManager)
{
    StoreUnlessNull(m_pCustomizeMgr, pManager);
}

void WTvkUiData::SetContextMenuMgr(WContextMenuMgr* pManager)
{
    StoreUnlessNull(m_pContextMenuMgr, pManager);
}

void WTvkUiData::SetIDManager(WIDManager* pManager)
{
    StoreUnlessNull(m_pIDManager, pManager);
}

void WTvkUiData::SetAccelObject(WAplyacel* pObject)
{
    StoreUnlessNull(m_pAccelObject, pObject);
}

void WTvkUiData::SetSckManager(WSCKManager* pManager)
{
    StoreUnlessNull(m_pSckManager, pManager);
}

void WTvkUiData::SetDocTemplate(CDocTemplate* pTemplate)
{
    // Unlike the managers, where the latest one wins, the first template stays until Forget
    // removes it.
    if (!m_pDocTemplate)
        m_pDocTemplate = pTemplate;
}

// Slots are cleared by address, so an object that has meanwhile been replaced does not take its
// successor out.
void WTvkUiData::Forget(const void* pObject)
{
    ClearIfHolding(m_pCustomizeMgr, pObject);
    ClearIfHolding(m_pContextMenuMgr, pObject);
    ClearIfHolding(m_pIDManager, pObject);
    ClearIfHolding(m_pSckManager, pObject);
    ClearIfHolding(m_pDocTemplate, pObject);
}

WCmdStringParser& WTvkUiData::GetCmdStringParser() const
{
    static WCmdStringParser defaultParser;
    return m_pCmdStringParser ? *m_pCmdStringParser : defaultParser;
}

HFONT WTvkUiData::GetDialogFont() const
{
    return GetTvkCtlData()->GetDialogFont();
}

HFONT WTvkUiData::GetTopToBottomFont()
{
    if (!m_bFontsMade)
        InitializeVerticalFonts();
    return m_TopToBottomFont;
}

HFONT WTvkUiData::GetBottomToTopFont()
{
    if (!m_bFontsMade)
        InitializeVerticalFonts();
    return m_BottomToTopFont;
}

void WTvkUiData::OnSettingChange(WPARAM wParam, LPARAM lParam)
{
    // The control library goes first, because the vertical fonts are derived from the dialog font
    // that it supplies.
    TVKCTL_OnSettingChange(static_cast<UINT>(wParam), lParam);
    InitializeVerticalFonts();
}

void WTvkUiData::InitializeVerticalFonts()
{
    CreateRotatedFonts(GetDialogFont(), m_TopToBottomFont, m_BottomToTopFont);
    // Set even if no font could be made, so that the getters do not try again at every call; the
    // next settings change does.
    m_bFontsMade = true;
}
