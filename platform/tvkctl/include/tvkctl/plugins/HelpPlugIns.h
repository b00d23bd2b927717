#pragma once

#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkfwk/geometry/Geometry.h>

/// Sent to a dialog before its help plug-in shows help for a control. lParam is the HELPINFO; answer TRUE to say that
/// the request has been dealt with.
inline constexpr UINT WM_TVK_HELPINFO = 0x5004;

/// Asks a dialog for the help ID of the control in wParam; 0 means none. Unless the dialog answers itself, its help
/// plug-in answers with the dialog's help ID in the high word and the control's ID in the low one.
inline constexpr UINT WM_TVK_QUERYHELPID = 0x5005;

/// What's This help for the controls of a dialog or property page: F1 and the caption's question mark show the
/// control's topic through the application's `WinHelp` with HELP_CONTEXTPOPUP.
class TVKCTL_API WPlugInHelp : public WWndPlugIn
{
public:
    /// With a help ID of 0 only the controls that the dialog answers for have help.
    explicit WPlugInHelp(DWORD dwHelpId);

    /// For WM_CONTEXTMENU: offers "What's This?" for the control at the screen point, or for the focused control when
    /// the point is (-1, -1). FALSE, and nothing is shown, when that control has no help.
    static BOOL ShowWhatsThis(CWnd* pDialog, CPoint point);

    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
    BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    DWORD m_dwHelpId;
};

/// The same for a property sheet. Its help ID serves the sheet's own buttons and tabs; pages bring their own plug-in.
class TVKCTL_API WPlugInSheetHelp : public WPlugInHelp
{
public:
    explicit WPlugInSheetHelp(DWORD dwHelpId);

    /// ShowWhatsThis for a control of the sheet or of its active page.
    static BOOL ShowSheetWhatsThis(CWnd* pSheet, CPoint point);
};
