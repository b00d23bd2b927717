#pragma once

#include <tvkfwk/gdi/DC.h>

/// Paints without flicker: what is drawn on DC() reaches `area` of the target in one step, at the end of the scope.
/// DC() has the target's coordinates, font and text colours but not its pixels, so paint the whole area. When there
/// is no memory for a surface, DC() is the target itself.
class TVKFWK_API OffscreenSurface
{
public:
    OffscreenSurface(CDC& target, const RECT& area);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    CDC& DC() { return m_memory.m_hDC ? m_memory : m_target; }

private:
    void MatchTarget();

    CDC& m_target;
    const CRect m_area;

    // Declared first, so that it is deleted after the context it is selected into.
    CBitmap m_bitmap;
    CDC m_memory;
};

/// A memory context with a bitmap selected until the end of the scope, to draw on it or to copy from it.
class TVKFWK_API BitmapDC : public CDC
{
public:
    explicit BitmapDC(HBITMAP hBitmap);
    ~BitmapDC() override;

private:
    HGDIOBJ m_hPrevious;
};
