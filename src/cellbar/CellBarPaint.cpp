// The cell bar's background, borders and buttons. The grid paints itself.

#include <tvkui/cellbar/CellBar.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/StateBitmap.h>
#include <tvkctl/environment/Environment.h>
#include <tvkfwk/gdi/OffscreenSurface.h>

namespace
{

// CBP_POPUP is what reaches the default from DoPaint, so the popup button shows a right arrow with
// an end bar.
UINT GlyphOf(int nPart)
{
    switch (nPart)
    {
    case CBP_BACK:
        return ARROW_LEFT;
    case CBP_FORWARD:
        return ARROW_RIGHT;
    case CBP_UP:
        return ARROW_UP;
    case CBP_DOWN:
        return ARROW_DOWN;
    default:
        return ARROW_END_BAR | ARROW_RIGHT;
    }
}

} // namespace

void WTavikCellBar::DoPaint(CDC* pDC)
{
    const CRect client = GetClientRect();
    OffscreenSurface surface(*pDC, client);
    CDC& dc = surface.DC();
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CControlBar::DoPaint(&dc);

    // Both flags are read from the grid before any button is drawn, because PaintButton greys a
    // scroll button by them.
    m_bAtBeginning = m_pGrid->IsAtBeginning();
    m_bAtEnd = m_pGrid->IsAtEnd();
    const bool bHorizontal = IsHoriz();
    // A horizontal bar has a back and forward pair, a vertical one up and down.
    for (const int nPart : {bHorizontal ? CBP_BACK : CBP_UP, bHorizontal ? CBP_FORWARD : CBP_DOWN, CBP_POPUP})
    {
        const CRect rect = ButtonRect(nPart);
        // An empty rectangle means there is no button to draw. Visibility is asked of the caller's
        // DC, whose clipping tells what needs painting.
        if (!rect.IsRectEmpty() && pDC->RectVisible(&rect))
            PaintButton(dc, nPart);
    }
}

void WTavikCellBar::PaintButton(CDC& dc, int nPart) const
{
    const bool bFlat = IsFlatLookEnabled();
    // Back and up stop at the beginning, forward and down at the end; the popup button has no end.
    // With m_bAtEnd set, CBP_DOWN is disabled and CBP_POPUP is not.
    const bool bAtItsEnd = nPart == CBP_BACK || nPart == CBP_UP ? m_bAtBeginning : nPart != CBP_POPUP && m_bAtEnd;
    const bool bDisabled = !IsWindowEnabled() || bAtItsEnd;
    const bool bPressed = nPart == CBP_POPUP ? m_bPopupButtonPressed != FALSE : nPart == m_nPressedScrollButton;
    // Without the flat look every button counts as cold, wherever the cursor is.
    const bool bCold = !(bFlat && nPart == m_nPartUnderCursor);

    const UINT nFrame = FACE_FRAME | (bFlat ? FACE_FLAT : 0) | (bDisabled ? FACE_DISABLED : 0) |
                        (bPressed ? FACE_PRESSED : 0) | (bCold ? FACE_COLD : 0);
    const UINT nGlyph = GlyphOf(nPart) | (bPressed ? ARROW_PRESSED : 0) | (bDisabled ? ARROW_DISABLED : 0);
    CRect rect = ButtonRect(nPart);
    WStateBitmap::DrawButtonFrame(dc, rect, nFrame, FALSE);
    BMBDrawPlainArrow(dc, rect, nGlyph);
}
