#pragma once

#include <tvkfwk/windows/MouseLoop.h>

/// The outline that shows on the screen where something dragged or resized will land. It keeps the desktop locked while
/// it exists, and erases itself when it goes.
class TVKFWK_API DragOutline
{
public:
    enum class Look
    {
        Thin,  ///< A solid line of one pixel: for a docked place.
        Frame, ///< A dithered line about as wide as a sizing border: for a floating window.
    };

    DragOutline() = default;
    ~DragOutline();

    /// Moves the outline to a screen rectangle.
    void Show(const CRect& rect, Look look);

private:
    void Draw(const CRect& rect, CSize thickness, CBrush* pBrush);

    DesktopLock m_desktop;
    CRect m_rect;
    CSize m_thickness;
    CBrush* m_pBrush = nullptr; ///< Null while nothing is shown.
    CBrush m_solidBrush{RGB(255, 255, 255)};
};
