/*
 * Fits rectangles onto monitors and converts between dialog units and pixels. The factors come
 * from the average character size of the dialog font: a unit is a quarter of its width or an
 * eighth of its height. Multiply and Divide apply such factors and round the result.
 */
#include <tvkctl/environment/Screen.h>

#include <tvkctl/drawing/Text.h>
#include <tvkctl/startup/Startup.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double DlgUnitsPerCharWidth = 4;
constexpr double DlgUnitsPerCharHeight = 8;

LONG ShiftInto(LONG nStart, LONG nEnd, LONG nLowest, LONG nHighest)
{
    // Moving 1800..2000 into 0..1920 gives max(-1800, -80) = -80. For 100..2100, which is too
    // long, it gives max(-100, -180) = -100, so the start lines up and the end sticks out.
    return std::max(nLowest - nStart, std::min(0L, nHighest - nEnd));
}

WCharDimensions DialogCharSize()
{
    return GetAvgCharDimensions(GetTvkCtlData()->GetDialogFont());
}
} // namespace

CRect GetVirtualScreenRect()
{
    // The origin is negative when a monitor lies left of or above the primary one.
    return CRect(CPoint(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)),
                 CSize(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)));
}

CRect MoveRectInside(const CRect& rect, const CRect& bounds)
{
    CRect moved = rect;
    moved.OffsetRect(ShiftInto(rect.left, rect.right, bounds.left, bounds.right),
                     ShiftInto(rect.top, rect.bottom, bounds.top, bounds.bottom));
    return moved;
}

BOOL AdjustRectForMultiScreens(CRect& rect)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        return FALSE;
    // The bounds are the whole monitor, taskbar included, not its work area.
    const CRect before = std::exchange(rect, MoveRectInside(rect, monitor.rcMonitor));
    return rect != before;
}

double GetHorzPixelsPerDlgUnit()
{
    // The dialog manager rounds the average width too, so items line up with the controls of dialogs.
    return std::round(DialogCharSize().fWidth) / DlgUnitsPerCharWidth;
}

double GetVertPixelsPerDlgUnit()
{
    return DialogCharSize().fHeight / DlgUnitsPerCharHeight;
}

int Multiply(int nValue, double dFactor)
{
    // Halves round away from zero: 7 * 1.5 gives 11 and -7 * 1.5 gives -11.
    return static_cast<int>(std::lround(nValue * dFactor));
}

int Divide(int nValue, double dDivisor)
{
    return dDivisor == 0 ? 0 : static_cast<int>(std::lround(nValue / dDivisor));
}
