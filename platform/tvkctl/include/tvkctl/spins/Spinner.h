#pragma once

#include <tvkctl/Export.h>
#include <tvkctl/spins/SpinStyles.h>
#include <tvkfwk/geometry/Geometry.h>

class CBrush;
class CDC;
class CWnd;
class WSpinBase;

/// The two arrow buttons that step a spin control, and the strip between them. It is no window: the spin paints it
/// in its frame, or another window (a grid's column) paints it and passes it the mouse. It steps the spin that it is
/// attached to; without one it does nothing.
class TVKCTL_API WSpinner
{
public:
    WSpinner() = default;
    explicit WSpinner(WSpinBase* pSpin) : m_pSpin(pSpin) {}
    WSpinner(const WSpinner& other) = default;
    WSpinner& operator=(const WSpinner& other) = default;
    virtual ~WSpinner() = default;

    /// `rcSpinner` is where it is drawn, `rcActive` where it takes the mouse, both in the coordinates of the window
    /// that draws it. `nMode` is SPINNER_STACKED or SPINNER_SIDE_BY_SIDE; `dwStyle` the ARROW_ look bits of its
    /// buttons.
    void Initialize(const CRect& rcSpinner, const CRect& rcActive, int nMode, DWORD dwStyle);
    void SetRects(const CRect& rcSpinner, const CRect& rcActive);
    void SetSpinCtrl(WSpinBase* pSpin) { m_pSpin = pSpin; }
    WSpinBase* GetSpinCtrl() const { return m_pSpin; }

    const CRect& GetSpinnerRect() const { return m_rcSpinner; }
    const CRect& GetUpperRect() const { return m_rcUpper; }
    const CRect& GetLowerRect() const { return m_rcLower; }
    /// Empty when the arrows leave no room between them.
    const CRect& GetMiddleRect() const { return m_rcMiddle; }

    /// A SPIN_HIT_ code.
    UINT HitTest(CPoint point) const;

    /// Steps the spin while the button is held, faster after a while, or while the middle strip is dragged. `window`
    /// is the one that draws the spinner, in its client coordinates or, with `bInFrame`, in those of its whole window;
    /// it takes the capture. Answers TRUE when the press was on the spinner.
    BOOL OnLButtonDown(CWnd& window, CPoint point, BOOL bInFrame = FALSE);
    /// The press has ended by the time OnLButtonDown returns: this only tells whether the point was on the spinner.
    BOOL OnLButtonUp(CPoint point) const { return HitTest(point) != SPIN_HIT_NONE; }

    /// Paints the buttons named by `nHit` (SPIN_HIT_NONE or SPIN_HIT_MIDDLE: both and the strip). With `bErase` the
    /// background is filled first, with `pBrush` or the button face.
    virtual void Draw(CDC& dc, UINT nHit, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible, BOOL bErase, CBrush* pBrush);
    /// Divides the spinner's rectangle into the two buttons and the strip.
    virtual void RecalcRect();

protected:
    /// The hit that the attached spin is tracking now.
    UINT TrackedHit() const;
    /// The ARROW_ bits of the button `nButton` (SPIN_HIT_UP or SPIN_HIT_DOWN) pointing to `nArrow`, as the state
    /// given to Draw and the tracking make it look, without the spinner's own style bits.
    UINT ArrowFlags(UINT nArrow, UINT nButton, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible) const;

private:
    void TrackArrow(CWnd& window, UINT nHit, CPoint origin);
    void TrackMiddle(CWnd& window, CPoint point, CPoint origin);

    WSpinBase* m_pSpin = nullptr;
    CRect m_rcSpinner{0, 0, 0, 0};
    CRect m_rcActive{0, 0, 0, 0};
    CRect m_rcUpper{0, 0, 0, 0};
    CRect m_rcLower{0, 0, 0, 0};
    CRect m_rcMiddle{0, 0, 0, 0};
    int m_nMode = SPINNER_STACKED;
    DWORD m_dwStyle = 0;
};
