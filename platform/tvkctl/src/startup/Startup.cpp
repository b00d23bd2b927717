#include <tvkctl/startup/Startup.h>

#include "drawing/StockObjectRefresh.h"
#include "hover/HoverTracker.h"
#include "tips/ControlTips.h"

#include <tvkctl/drawing/StockObjects.h>
#include <tvkfwk/module/Resources.h>

namespace
{
HHOOK g_hMessageHook = nullptr;

LRESULT CALLBACK WatchQueuedMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && (wParam & PM_REMOVE))
    {
        const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
        TrackHover(msg);
        TrackControlTips(msg);
    }
    return CallNextHookEx(g_hMessageHook, nCode, wParam, lParam);
}
} // namespace

BOOL CTLCLASS_InitControlSubClassing()
{
    if (!g_hMessageHook)
        g_hMessageHook = SetWindowsHookEx(WH_GETMESSAGE, WatchQueuedMessage, nullptr, GetCurrentThreadId());
    return g_hMessageHook != nullptr;
}

void CTLCLASS_TerminateSubClassing()
{
    if (!g_hMessageHook)
        return;
    UnhookWindowsHookEx(std::exchange(g_hMessageHook, nullptr));
    ForgetHover();
    HideControlTip();
}

void CTLCLASS_ColorChange()
{
    GetTvkCtlData()->OnColorChange();
    RefreshStockColors();
}

void TVKCTL_OnSettingChange(UINT, LPARAM)
{
    // Senders are careless about naming what changed, and looking costs little.
    RefreshStockFonts();
}

void UTLSetResourceHandle(HINSTANCE hResources)
{
    GetTvkCtlData()->SetResourceHandle(hResources);
}

HINSTANCE UTLFindResourceHandle(const char* pszName, const char* pszType)
{
    const HINSTANCE hPreferred = GetTvkCtlData()->GetResourceHandle();
    if (hPreferred && FindResource(hPreferred, pszName, pszType))
        return hPreferred;
    return AfxFindResourceHandle(pszName, pszType);
}

HFONT WTvkCtlData::GetDialogFont() const
{
    return static_cast<HFONT>(TavikGetStockObject(STOCK_FONT_DIALOG));
}

WTvkCtlData* GetTvkCtlData()
{
    static WTvkCtlData data;
    return &data;
}
