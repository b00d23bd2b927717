#pragma once

#include <tvkctl/plugins/WndPlugIn.h>

/// Asks a window under which name its position is to be remembered: answer with a `const char*` that outlives the
/// call, or 0 for not at all. lParam points to a BOOL that is TRUE; clearing it also switches the remembering off.
inline constexpr UINT WM_TVK_ENABLETRACKPLUGIN = 0x5407;

/// Opens a dialog where the user last left it. Positions are kept in the common profile file (Profile.h).
class TVKCTL_API TrackDlgPlugIn : public WWndPlugIn
{
public:
    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    void PrePlug() override;
    BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void RestorePosition() const;
    void SavePosition() const;

    bool m_bWasShown = false;
};

/// A property sheet is remembered in the same way.
using TrackPSheetPlugIn = TrackDlgPlugIn;
