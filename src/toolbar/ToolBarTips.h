#pragma once

#include <tvkctl/tips/MultiLineTip.h>

#include <memory>

class WTavikToolBar;
class WTavikToolBarItem;

/// The tooltip control of the toolbars. It takes the controls on a bar for parts of the bar.
class WTBToolTip : public WMultiLineTip
{
public:
    int GetTipWidth() const override;

    /// The bar's window under a point of the screen, also for a point on a control of the bar.
    static HWND BarWindowAt(POINT ptScreen);

private:
    LRESULT OnWindowFromPoint(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

/// The one tip that all bars share. Its only tool with a text is the item under the mouse.
class ToolBarTips
{
public:
    static ToolBarTips& Shared();

    /// Follows a mouse message for the bar or for a window inside it.
    void Follow(WTavikToolBar& bar, const MSG& msg);

    /// The mouse has left the bar.
    void Leave(const WTavikToolBar& bar);

    /// The bar's window is going.
    void Forget(const WTavikToolBar& bar);

    /// The bar's items have moved: the tip that it shows may name an item that is no longer under the mouse.
    void Refresh(const WTavikToolBar& bar);

    /// Keeps the tip from showing until the mouse reaches another item.
    void Cancel();

    void Destroy();

    bool IsTipWindow(HWND hWnd) const { return m_pToolTip && m_pToolTip->m_hWnd == hWnd; }
    /// Whether the tip may show; Cancel ends that until the mouse reaches another item.
    bool IsActive() const { return m_bActive; }

    /// Keeps a text for the control, which reads it after the notification has returned.
    char* Hold(const CString& strText);

private:
    bool ObtainControl(WTavikToolBar& bar);
    void Relay(MSG msg);
    void DropLastTool();
    void Activate(bool bActive);

    std::unique_ptr<WTBToolTip> m_pToolTip;
    HWND m_hOwner = nullptr;
    const WTavikToolBar* m_pLastToolTipWindow = nullptr;
    INT_PTR m_nLastToolTipId = -1;
    TOOLINFO m_lastToolTipInfo{};
    bool m_bLastToolMoved = false; ///< Its tool was taken away by Refresh, to come back with the next mouse move.
    CString m_strTipText;
    bool m_bActive = false;
};

/// The tip of an item: its name unless the face shows that, its tip text, and on a line of their own its keys.
CString ComposeTipText(WTavikToolBarItem& item, WORD wHitCode);
