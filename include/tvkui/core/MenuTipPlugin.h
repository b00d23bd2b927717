#pragma once

#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkfwk/windows/Wnd.h>
#include <tvkui/Export.h>

/// The window of a menu tip.
class TVKUI_API WMenuTipWnd : public CWnd
{
public:
    /// Creates the window, hidden.
    WMenuTipWnd();
    ~WMenuTipWnd() override;

    /// Shows the tip at the top of `rcBeside`, in screen coordinates: on its right if there is room, else on its left.
    void ShowTip(const CString& strText, const CRect& rcBeside);
    void HideTip();

private:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    CString m_strText;
};

/// Shows the selected command's menu tip beside the open menu. The first tip of a menu comes after a delay, and the
/// following ones at once.
class TVKUI_API WMenuTipPlugin : public WWndPlugIn
{
public:
    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

    /// What to add to the tip while the menus show no shortcuts. FALSE for nothing, as here.
    virtual BOOL GetShortcutKeyString(UINT nID, CString& strText);

    const WMenuTipWnd& GetTipWnd() const { return m_TipWnd; }

private:
    void OnMenuSelect(UINT nID, UINT nFlags, HMENU hMenu);
    void OnEnterMenuIdle();
    void OnTimer();
    void StopTimer();
    void ShowMenuTip();

    bool m_bTipAlreadyShown = false;
    bool m_bTimerRunning = false;
    UINT m_nCommand = 0; ///< 0 while nothing is selected that can have a tip.
    CRect m_rcBeside;
    WMenuTipWnd m_TipWnd;
};

/// Adds the command's shortcuts to the tip while the menus do not show them. The library's frames have one.
class TVKUI_API WMenuTipWithSCKeysPlugin : public WMenuTipPlugin
{
public:
    BOOL GetShortcutKeyString(UINT nID, CString& strText) override;
};
