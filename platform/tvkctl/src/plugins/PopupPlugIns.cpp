#include <tvkctl/plugins/PopupPlugIns.h>

#include <tvkctl/plugins/WndPlugInClient.h>

namespace
{
std::vector<CWnd*> PalettesOf(HWND hOwner)
{
    std::vector<CWnd*> palettes;
    const WNDENUMPROC collect = [](HWND hWnd, LPARAM lParam) -> BOOL {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (WWndPlugInClient::FindPlugIn<WPopupPlugIn>(pWnd))
            reinterpret_cast<std::vector<CWnd*>*>(lParam)->push_back(pWnd);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&palettes));
    std::erase_if(palettes, [&](const CWnd* pWnd) { return GetWindow(pWnd->m_hWnd, GW_OWNER) != hOwner; });
    return palettes;
}

bool HidesWhenInactive(const CWnd* pPalette)
{
    const auto* pHelper = dynamic_cast<const WPopupWindowHelper*>(pPalette);
    return pHelper && pHelper->IsHiddenWhenInactive();
}

bool IsMenuMnemonic(WPARAM nCommand, LPARAM chKey)
{
    constexpr WPARAM CommandBits = 0xFFF0;
    return (nCommand & CommandBits) == SC_KEYMENU && chKey != ' ';
}
} // namespace

WPopupWindowHelper::~WPopupWindowHelper() = default;

BOOL WPopupWindowHelper::PopupPreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_ESCAPE)
        return FALSE;
    const auto* pPalette = dynamic_cast<const CWnd*>(this);
    if (!pPalette || pMsg->hwnd != pPalette->m_hWnd)
        return FALSE;
    const HWND hOwner = GetWindow(pMsg->hwnd, GW_OWNER);
    return hOwner && IsWindowEnabled(hOwner) && SetActiveWindow(hOwner);
}

std::span<const WPlugInTrap> WPopupPlugIn::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap traps[] = {{WM_SYSCOMMAND, WPlugInStage::Before}};
    return traps;
}

BOOL WPopupPlugIn::PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    const HWND hOwner = GetWindow(GetClientHwnd(), GW_OWNER);
    if (!IsMenuMnemonic(wParam, lParam) || !hOwner || !IsWindowEnabled(hOwner))
        return FALSE;
    SetActiveWindow(hOwner);
    lResult = SendMessage(hOwner, nMessage, wParam, lParam);
    return TRUE;
}

std::span<const WPlugInTrap> WPopupOwnerFramePlugIn::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap traps[] = {{WM_ACTIVATEAPP, WPlugInStage::After}};
    return traps;
}

BOOL WPopupOwnerFramePlugIn::PLGINHandlePostTrapMessage(UINT, WPARAM bActive, LPARAM, LRESULT&)
{
    if (bActive)
        ShowPalettes();
    else
        HidePalettes();
    return FALSE;
}

void WPopupOwnerFramePlugIn::HidePalettes()
{
    for (CWnd* pPalette : PalettesOf(GetClientHwnd()))
    {
        if (HidesWhenInactive(pPalette) && pPalette->ShowWindow(SW_HIDE))
            m_hidden.push_back(pPalette->m_hWnd);
    }
}

void WPopupOwnerFramePlugIn::ShowPalettes()
{
    for (const HWND hPalette : std::exchange(m_hidden, {}))
    {
        // A palette whose contents were hidden meanwhile is no longer wanted.
        const HWND hContents = GetWindow(hPalette, GW_CHILD);
        if (!hContents || (GetWindowLong(hContents, GWL_STYLE) & WS_VISIBLE))
            ShowWindow(hPalette, SW_SHOWNA);
    }
}
