#pragma once

#include <tvkfwk/geometry/Geometry.h>

#include <functional>
#include <optional>

/// The screen rectangle of the topmost window that shows, or is about to show, a popup menu of the calling thread and
/// that `accept` agrees to.
std::optional<CRect> GetTopMenuWindowRect(const std::function<bool(HWND hWnd, const CRect& rect)>& accept = nullptr);

/// The monitor that the rectangle is on, or nearest to.
CRect GetScreenAround(const CRect& rect);
