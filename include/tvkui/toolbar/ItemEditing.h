#pragma once

// What the user sees while dragging or resizing an item, for toolbars and the bars derived from them.

#include <tvkui/Export.h>

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/windows/MouseLoop.h>

#include <memory>

class WTavikToolBarItem;

/// The width of the insertion mark, which is centred on the gap that it marks.
inline constexpr int TB_INSERTION_MARK_WIDTH = 6;

/// How far into a sizeable item its sizing edge reaches.
inline constexpr int TB_SIZING_EDGE = 3;

/// Draws an I-beam along the longer side of the rectangle, with the context's pen, brush and mix mode.
TVKUI_API void DrawInsertionMark(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom);

/// Draws a dotted frame three pixels thick. Drawing it again erases it.
TVKUI_API void DrawThickFocusRect(CDC* pDC, CRect rect);

/// The outline of an item that is being resized. It keeps the desktop locked, and erases itself when it goes.
class TVKUI_API WItemOutline
{
public:
    explicit WItemOutline(const CRect& screenRect);
    ~WItemOutline();

    const CRect& GetRect() const { return m_rect; }
    void MoveTo(const CRect& screenRect);

private:
    DesktopLock m_desktop;
    CRect m_rect;
};

/// A bar while the user drags the edge of one of its items.
struct TItemResizeState
{
    WTavikToolBarItem* pItem = nullptr;     ///< Null again when the item goes in the middle.
    std::unique_ptr<WItemOutline> pOutline; ///< For as long as the resizing lasts.
};
