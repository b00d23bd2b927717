#pragma once

#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkfwk/geometry/Geometry.h>

/// The kinds of drop-down that the user can slide between.
inline constexpr UINT HOVER_MENU_BUTTON = 0x02;
inline constexpr UINT HOVER_COMBO = 0x08;
inline constexpr UINT HOVER_DROP_WINDOW = 0x10;
inline constexpr UINT HOVER_ANY_DROP_DOWN = HOVER_MENU_BUTTON | HOVER_COMBO | HOVER_DROP_WINDOW;

/// Mix-in for things that drop down. While one is open it holds the hover capture; when the mouse then rests on
/// another, the first is closed and the other opened, as in a menu bar.
class TVKCTL_API WHoverTimer
{
public:
    WHoverTimer(const WHoverTimer&) = delete;
    WHoverTimer& operator=(const WHoverTimer&) = delete;

    /// To be called when the drop-down opens. `nKinds` are the HOVER_ kinds that may take over from it. `pWnd`, unless
    /// null, becomes the hover window.
    BOOL SetHoverCapture(CWnd* pWnd, UINT nKinds);

    /// To be called when it has closed. Does nothing unless this object holds the capture.
    void ReleaseHoverCapture();
    BOOL HasHoverCapture() const;

    /// The window that shows the closed control.
    void SetHoverWindow(HWND hWnd) { m_hHoverWnd = hWnd; }

protected:
    /// `nKind` is one of the HOVER_ kinds.
    explicit WHoverTimer(UINT nKind);
    virtual ~WHoverTimer();

    /// Whether the screen point is on the closed control: by default on the hover window or a child, while enabled.
    virtual BOOL HoverHitTest(CPoint point) const;

    /// Closes the drop-down without a choice; that must lead to ReleaseHoverCapture.
    virtual void OnHoverClose() = 0;

    /// Opens the drop-down, once the previous one has released the capture. May run a modal loop.
    virtual void OnHoverOpen() = 0;

private:
    friend class HoverCapture;

    UINT m_nKind;
    HWND m_hHoverWnd = nullptr;
};

/// Ties a WHoverTimer to its client's window: that is the hover window, and the capture goes when the window does.
class TVKCTL_API WHoverTimerPlugin : public WWndPlugIn
{
public:
    /// `timer` is usually a base of the client; it must live as long as the client's window does.
    explicit WHoverTimerPlugin(WHoverTimer& timer);

    std::span<const WPlugInTrap> PLGINGetMsgMap() const override;
    void PrePlug() override;
    BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override;

private:
    WHoverTimer& m_timer;
};
