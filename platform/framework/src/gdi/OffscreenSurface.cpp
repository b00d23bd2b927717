#include <tvkfwk/gdi/OffscreenSurface.h>

namespace
{
/// The size of a pattern brush.
constexpr int brushPeriod = 8;
} // namespace

OffscreenSurface::OffscreenSurface(CDC& target, const RECT& area) : m_target(target), m_area(area)
{
    if (!m_area.IsRectEmpty() && m_bitmap.CreateCompatibleBitmap(&target, m_area.Width(), m_area.Height()) &&
        m_memory.CreateCompatibleDC(&target))
    {
        m_memory.SelectObject(m_bitmap.m_hObject);
        MatchTarget();
    }
}

OffscreenSurface::~OffscreenSurface()
{
    if (!m_memory.m_hDC)
        return;

    // The painter may have moved the origins.
    m_memory.SetWindowOrg(0, 0);
    m_memory.SetViewportOrg(0, 0);
    m_target.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &m_memory, 0, 0, SRCCOPY);
}

void OffscreenSurface::MatchTarget()
{
    m_memory.SetWindowOrg(m_area.TopLeft());
    m_memory.SelectObject(::GetCurrentObject(m_target, OBJ_FONT));
    m_memory.SetTextColor(m_target.GetTextColor());
    m_memory.SetBkColor(m_target.GetBkColor());
    m_memory.SetBkMode(m_target.GetBkMode());

    // Patterns must line up with those of neighbouring areas that were painted at other times.
    m_memory.SetBrushOrg(-m_area.left & (brushPeriod - 1), -m_area.top & (brushPeriod - 1));
}

BitmapDC::BitmapDC(HBITMAP hBitmap)
{
    CreateCompatibleDC(nullptr);
    m_hPrevious = SelectObject(hBitmap);
}

BitmapDC::~BitmapDC()
{
    SelectObject(m_hPrevious);
}
