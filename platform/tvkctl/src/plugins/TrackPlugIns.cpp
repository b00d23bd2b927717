#include <tvkctl/plugins/TrackPlugIns.h>

#include <tvkctl/environment/Screen.h>
#include <tvkctl/files/Profile.h>
#include <tvkfwk/windows/Wnd.h>

#include <cstdio>

namespace
{
constexpr char PositionsSection[] = "Window Positions";

/// Null for a window that is not to be remembered.
const char* TrackingNameOf(const CWnd& wnd)
{
    BOOL bEnabled = TRUE;
    const LRESULT lName = wnd.SendMessage(WM_TVK_ENABLETRACKPLUGIN, 0, reinterpret_cast<LPARAM>(&bEnabled));
    return bEnabled ? reinterpret_cast<const char*>(lName) : nullptr;
}

std::optional<CPoint> ReadPosition(const char* pszName)
{
    const std::optional<CString> strValue = INIReadString(INIGetCommonIniFile(), PositionsSection, pszName);
    short x = 0;
    short y = 0;
    if (!strValue || std::sscanf(*strValue, "%hd,%hd", &x, &y) != 2)
        return std::nullopt;
    return CPoint(x, y);
}
} // namespace

std::span<const WPlugInTrap> TrackDlgPlugIn::PLGINGetMsgMap() const
{
    static constexpr WPlugInTrap traps[] = {{WM_SHOWWINDOW, WPlugInStage::Before}, {WM_DESTROY, WPlugInStage::Before}};
    return traps;
}

void TrackDlgPlugIn::PrePlug()
{
    m_bWasShown = false;
}

BOOL TrackDlgPlugIn::PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM, LRESULT&)
{
    // The first showing comes after the dialog has sized and centred itself.
    if (nMessage == WM_SHOWWINDOW && wParam && !std::exchange(m_bWasShown, true))
        RestorePosition();
    else if (nMessage == WM_DESTROY && m_bWasShown)
        SavePosition();
    return FALSE;
}

void TrackDlgPlugIn::RestorePosition() const
{
    CWnd& wnd = *GetClientWnd();
    const char* pszName = TrackingNameOf(wnd);
    const std::optional<CPoint> position = pszName ? ReadPosition(pszName) : std::nullopt;
    if (!position)
        return;
    CRect rect(*position, wnd.GetWindowRect().Size());
    AdjustRectForMultiScreens(rect);
    wnd.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TrackDlgPlugIn::SavePosition() const
{
    const CWnd& wnd = *GetClientWnd();
    const char* pszName = TrackingNameOf(wnd);
    if (!pszName || wnd.IsIconic())
        return;
    const CRect rect = wnd.GetWindowRect();
    CString strValue;
    strValue.Format("%ld,%ld", rect.left, rect.top);
    INIWriteString(INIGetCommonIniFile(), PositionsSection, pszName, strValue);
}
