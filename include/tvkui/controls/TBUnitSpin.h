#pragma once

#include <tvkctl/spins/SpinBase.h>
#include <tvkfwk/gdi/GdiObject.h>
#include <tvkui/Export.h>

/// The arrows of a WTBUnitSpin, drawn in the toolbar look.
class TVKUI_API WTBSpinner : public WSpinner
{
public:
    WTBSpinner() = default;
    explicit WTBSpinner(WSpinBase* pSpin) : WSpinner(pSpin) {}
    WTBSpinner(const WTBSpinner& other) = default;
    WTBSpinner& operator=(const WTBSpinner& other) = default;

    void Draw(CDC& dc, UINT nHit, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible, BOOL bErase, CBrush* pBrush) override;
    void RecalcRect() override { WSpinner::RecalcRect(); }

    DWORD m_dwUpperSpin = 0;  ///< Copied from the spin.
    DWORD m_dwSingleSpin = 0; ///< Copied from the spin.
};

/// A unit spin in the toolbar look, with the small font that all toolbar spins share. Letting go of its arrows gives
/// the keyboard back to the main window, so that spinning does not leave it in the toolbar.
class TVKUI_API WTBUnitSpin : public WUnitSpinBase
{
    DECLARE_DYNAMIC(WTBUnitSpin)

public:
    /// The font of all toolbar spins, made by the first that needs it.
    static CFont m_TBSpinCtrlFont;

    WTBUnitSpin();

    std::unique_ptr<WSpinner> CreateSpinner() override;
    void DrawSpin(UINT nHit, int nState) override;
    void OnSpinUp(UINT nHit) override;
    void SetSpinCtrlFont() override;

    BOOL m_bToolbarLook = TRUE;
    DWORD m_dwUpperSpin = 0;  ///< Set on the upper spin of a stacked item.
    DWORD m_dwSingleSpin = 0; ///< Set on the one tall spin of a stacked item.

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    /// Puts the spin in front of the other spin of its stacked item, so that all its frame shows.
    void PopupZOrder();
};
