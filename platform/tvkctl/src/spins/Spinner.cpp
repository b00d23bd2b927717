#include <tvkctl/spins/Spinner.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/environment/Environment.h>
#include <tvkctl/spins/SpinBase.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/windows/MouseLoop.h>

#include <algorithm>

namespace
{
/// A held arrow steps once at once, again after the first delay, and then at the repeat rate.
constexpr UINT kFirstDelay = 400;
constexpr UINT kRepeatDelay = 60;
/// After this many repeats the arrow steps twice as fast.
constexpr int kRepeatsBeforeFaster = 20;
/// How far the middle strip is dragged for one step.
constexpr int kPixelsPerStep = 4;

/// The arrow being held. There is one mouse, so there is one at a time.
struct HeldArrow
{
    WSpinBase* pSpin = nullptr;
    UINT nHit = SPIN_HIT_NONE;
    bool bOver = true;
    int nRepeats = 0;
    UINT_PTR nTimer = 0;
};

HeldArrow g_held;

void StepHeld()
{
    if (!g_held.pSpin || !g_held.bOver)
        return;
    g_held.nHit == SPIN_HIT_UP ? g_held.pSpin->Increment() : g_held.pSpin->Decrement();
}

void CALLBACK OnRepeat(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_held.pSpin)
        return;
    ++g_held.nRepeats;
    const UINT nDelay = g_held.nRepeats > kRepeatsBeforeFaster ? kRepeatDelay / 2 : kRepeatDelay;
    g_held.nTimer = ::SetTimer(nullptr, g_held.nTimer, nDelay, OnRepeat);
    StepHeld();
}
} // namespace

void WSpinner::Initialize(const CRect& rcSpinner, const CRect& rcActive, int nMode, DWORD dwStyle)
{
    m_nMode = nMode;
    m_dwStyle = dwStyle;
    SetRects(rcSpinner, rcActive);
}

void WSpinner::SetRects(const CRect& rcSpinner, const CRect& rcActive)
{
    m_rcSpinner = rcSpinner;
    m_rcActive = rcActive;
    RecalcRect();
}

void WSpinner::RecalcRect()
{
    const CRect& rect = m_rcSpinner;
    m_rcMiddle = CRect(0, 0, 0, 0);
    if (m_nMode == SPINNER_SIDE_BY_SIDE)
    {
        const int nHalf = rect.Width() / 2;
        m_rcLower = CRect(rect.left, rect.top, rect.left + nHalf, rect.bottom);
        m_rcUpper = CRect(rect.right - nHalf, rect.top, rect.right, rect.bottom);
        return;
    }
    const int nButton = std::max(1, (rect.Height() - 2) / 2);
    m_rcUpper = CRect(rect.left, rect.top, rect.right, rect.top + nButton);
    m_rcLower = CRect(rect.left, rect.bottom - nButton, rect.right, rect.bottom);
    if (m_rcLower.top > m_rcUpper.bottom)
        m_rcMiddle = CRect(rect.left, m_rcUpper.bottom, rect.right, m_rcLower.top);
}

UINT WSpinner::HitTest(CPoint point) const
{
    if (!m_rcActive.PtInRect(point))
        return SPIN_HIT_NONE;
    if (m_rcUpper.PtInRect(point))
        return SPIN_HIT_UP;
    if (m_rcLower.PtInRect(point))
        return SPIN_HIT_DOWN;
    return m_rcMiddle.PtInRect(point) ? SPIN_HIT_MIDDLE : SPIN_HIT_NONE;
}

UINT WSpinner::TrackedHit() const
{
    return m_pSpin ? m_pSpin->GetTrackedHit() : SPIN_HIT_NONE;
}

BOOL WSpinner::OnLButtonDown(CWnd& window, CPoint point, BOOL bInFrame)
{
    const UINT nHit = HitTest(point);
    if (nHit == SPIN_HIT_NONE)
        return FALSE;
    if (!m_pSpin || !m_pSpin->IsWindowEnabled() || g_held.pSpin)
        return TRUE;
    CPoint origin(0, 0);
    if (bInFrame)
        origin = window.GetWindowRect().TopLeft();
    else
        window.ClientToScreen(&origin);
    if (nHit == SPIN_HIT_MIDDLE)
        TrackMiddle(window, point, origin);
    else
        TrackArrow(window, nHit, origin);
    return TRUE;
}

void WSpinner::TrackArrow(CWnd& window, UINT nHit, CPoint origin)
{
    WSpinBase& spin = *m_pSpin;
    spin.OnSpinDown(nHit);
    g_held = {&spin, nHit};
    g_held.nTimer = ::SetTimer(nullptr, 0, kFirstDelay, OnRepeat);
    StepHeld();

    const CRect rcButton = nHit == SPIN_HIT_UP ? m_rcUpper : m_rcLower;
    MouseLoop loop{.onMove = [&](const MSG& msg) {
        // Like a scroll bar's arrow, it pauses while the mouse is off it.
        const bool bOver = rcButton.PtInRect(CPoint(msg.pt.x - origin.x, msg.pt.y - origin.y)) != FALSE;
        if (std::exchange(g_held.bOver, bOver) != bOver && spin.m_hWnd)
        {
            spin.m_nTrackedHit = bOver ? nHit : SPIN_HIT_NONE;
            spin.DrawSpin(nHit, FALSE);
        }
    }};
    loop.bEscapeCancels = false;
    loop.Run(window);

    ::KillTimer(nullptr, g_held.nTimer);
    g_held = {};
    if (spin.m_hWnd)
        spin.OnSpinUp(nHit);
}

void WSpinner::TrackMiddle(CWnd& window, CPoint point, CPoint origin)
{
    WSpinBase& spin = *m_pSpin;
    spin.OnSpinDown(SPIN_HIT_MIDDLE);
    int nStepsDone = 0;
    MouseLoop loop{.onMove = [&](const MSG& msg) {
        const int nSteps = (point.y - (msg.pt.y - origin.y)) / kPixelsPerStep;
        for (; nStepsDone < nSteps && spin.m_hWnd; ++nStepsDone)
            spin.Increment();
        for (; nStepsDone > nSteps && spin.m_hWnd; --nStepsDone)
            spin.Decrement();
    }};
    ::SetCursor(WSpinBase::m_hMinibarCursor);
    const bool bEnded = loop.Run(window).has_value();
    if (!bEnded && spin.m_hWnd)
        spin.SetValue(spin.m_dSpinStart);
    if (spin.m_hWnd)
        spin.OnSpinUp(SPIN_HIT_MIDDLE);
}

UINT WSpinner::ArrowFlags(UINT nArrow, UINT nButton, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible) const
{
    UINT nFlags = nArrow;
    if (bFlat)
        nFlags |= bBorderVisible ? ARROW_FLAT | ARROW_HOT : ARROW_FLAT;
    else if (IsFlatLookEnabled() && !bBorderVisible)
        nFlags |= ARROW_DIM;
    const UINT nTracked = TrackedHit();
    if (nTracked == nButton || nTracked == SPIN_HIT_MIDDLE)
        nFlags |= ARROW_PRESSED;
    if (!bEnabled)
        nFlags |= ARROW_DISABLED;
    return nFlags;
}

void WSpinner::Draw(CDC& dc, UINT nHit, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible, BOOL bErase, CBrush* pBrush)
{
    if (bErase)
        dc.FillRect(&m_rcSpinner, pBrush ? pBrush : &GetStockBrush(STOCK_BRUSH_BTNFACE));

    const UINT nOwnStyle = m_dwStyle & ~(ARROW_UP | ARROW_DOWN | ARROW_LEFT | ARROW_RIGHT);
    const auto drawButton = [&](const CRect& rect, UINT nArrow, UINT nButton) {
        BMBDrawArrowButton(dc, rect, ArrowFlags(nArrow, nButton, bEnabled, bFlat, bBorderVisible) | nOwnStyle);
    };
    if (nHit == SPIN_HIT_NONE || nHit == SPIN_HIT_MIDDLE || nHit == SPIN_HIT_UP)
        drawButton(m_rcUpper, ARROW_UP, SPIN_HIT_UP);
    if (nHit == SPIN_HIT_NONE || nHit == SPIN_HIT_MIDDLE || nHit == SPIN_HIT_DOWN)
        drawButton(m_rcLower, ARROW_DOWN, SPIN_HIT_DOWN);
    if ((nHit == SPIN_HIT_NONE || nHit == SPIN_HIT_MIDDLE) && !m_rcMiddle.IsRectEmpty())
        dc.FillSolidRect(&m_rcMiddle, ::GetSysColor(bEnabled ? COLOR_BTNSHADOW : COLOR_BTNFACE));
}
