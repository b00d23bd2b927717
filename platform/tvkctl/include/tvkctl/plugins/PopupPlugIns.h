#pragma once

#include <tvkctl/plugins/WndPlugIn.h>

#include <vector>

/// Mix-in for a floating palette: a popup window that belongs to a frame. The window adds a WPopupPlugIn, its frame a
/// WPopupOwnerFramePlugIn.
class TVKCTL_API WPopupWindowHelper
{
public:
    /// Whether the palette disappears while another application is active. It does unless told otherwise.
    void HideWhenInactive(BOOL bHide) { m_bHideWhenInactive = bHide; }
    BOOL IsHiddenWhenInactive() const { return m_bHideWhenInactive; }

    /// To be called first by the window's PreTranslateMessage: Escape, pressed while the palette's own frame has the
    /// focus, takes the user back to the owner. TRUE when the message was used.
    BOOL PopupPreTranslateMessage(MSG* pMsg);

protected:
    WPopupWindowHelper() = default;
    virtual ~WPopupWindowHelper();

private:
    BOOL m_bHideWhenInactive = TRUE;
};

/// Makes its window known to the owner's WPopupOwnerFramePlugIn, and passes menu mnemonics (Alt+F) on to the owner.
class TVKCTL_API WPopupPlugIn : public WWndPlugIn
{
public:
    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;
};

/// Looks after a frame's palettes: hides those that ask for it while the application is inactive.
class TVKCTL_API WPopupOwnerFramePlugIn : public WWndPlugIn
{
public:
    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    void HidePalettes();
    void ShowPalettes();

    std::vector<HWND> m_hidden;
};
