/*
 * Draws a moving drag rectangle on the screen, handing DrawDragRect the previous outline so that
 * it is erased as the new one appears. The destructor erases the last one by drawing with zero
 * thickness.
 */
#include <tvkfwk/windows/DragOutline.h>

DragOutline::~DragOutline()
{
    if (m_pBrush)
        Draw(m_rect, CSize(), m_pBrush);
}

void DragOutline::Show(const CRect& rect, Look look)
{
    if (look == Look::Thin)
        Draw(rect, CSize(1, 1), &m_solidBrush);
    else
        Draw(rect, CSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1),
             CDC::GetHalftoneBrush());
}

void DragOutline::Draw(const CRect& rect, CSize thickness, CBrush* pBrush)
{
    // Before the first outline m_pBrush is null, so there is nothing to erase.
    m_desktop.DC().DrawDragRect(&rect, thickness, m_pBrush ? &m_rect : nullptr, m_thickness, pBrush, m_pBrush);
    m_rect = rect;
    m_thickness = thickness;
    m_pBrush = pBrush;
}
