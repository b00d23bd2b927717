/*
 * Tracks, draws and hit-tests a button whose arrow part opens something. The owner sets the
 * rectangle first and then passes mouse presses on. DropDown marks the arrow as down and asks
 * OnDDBDropDown to open, and DDBReset lifts the arrow again. The simple helper treats its whole
 * rectangle as arrow, while the command helper splits off a face that runs OnDDBCommand when the
 * mouse is released on it.
 */
#include <tvkctl/dropdown/DropDownButtons.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/ButtonFrame.h>

#include <algorithm>

namespace
{
/// The arrow's part is as wide as a narrow scroll-bar arrow, and never too narrow for the arrow.
constexpr int SmallestArrowPart = 11;
constexpr int ArrowWidth = 5;
} // namespace

void WSimpleDropDownButtonHelper::DDBInitialize(const CRect& rect)
{
    m_rcButton = rect;
}

void WSimpleDropDownButtonHelper::DDBReset()
{
    if (!m_bDroppedDown)
        return;
    m_bDroppedDown = FALSE;
    DDBInvalidateRect(&m_rcButton);
}

UINT WSimpleDropDownButtonHelper::DDBGetDropDownBtnWidth()
{
    // A 17-pixel scroll bar gives 17 * 3 / 4 = 12; a 12-pixel one gives 9, which is raised to 11.
    return static_cast<UINT>(std::max(SmallestArrowPart, GetSystemMetrics(SM_CXVSCROLL) * 3 / 4));
}

UINT WSimpleDropDownButtonHelper::DDBGetDropDownArrowWidth()
{
    return ArrowWidth;
}

CRect WSimpleDropDownButtonHelper::GetArrowRect() const
{
    // The width getter is not const, hence the cast. A button narrower than the arrow part becomes
    // all arrow, so the arrow never sticks out on the left.
    const int nWidth =
        std::min<int>(const_cast<WSimpleDropDownButtonHelper*>(this)->DDBGetDropDownBtnWidth(), m_rcButton.Width());
    return {m_rcButton.right - nWidth, m_rcButton.top, m_rcButton.right, m_rcButton.bottom};
}

UINT WSimpleDropDownButtonHelper::DDBHitTest(CPoint point)
{
    return m_rcButton.PtInRect(point) ? DDB_HIT_ARROW : DDB_HIT_NOTHING;
}

BOOL WSimpleDropDownButtonHelper::DropDown()
{
    // Set before the call, so that a DDBReset made while OnDDBDropDown runs finds something to
    // lift.
    m_bDroppedDown = TRUE;
    DDBInvalidateRect(&m_rcButton);
    // Nothing opened, so nothing will close and lift the arrow again.
    const BOOL bOpened = OnDDBDropDown();
    if (!bOpened)
        DDBReset();
    return bOpened;
}

BOOL WSimpleDropDownButtonHelper::OnDDBLButtonDown(UINT, CPoint point)
{
    if (DDBHitTest(point) != DDB_HIT_ARROW)
        return FALSE;
    DropDown();
    return TRUE;
}

BOOL WSimpleDropDownButtonHelper::OnDDBLButtonUp(UINT, CPoint)
{
    return FALSE;
}

UINT WSimpleDropDownButtonHelper::ArrowState(UINT nState) const
{
    // While dropped down, the arrow looks pressed whatever state the caller passed.
    return m_bDroppedDown ? (nState & ~(FACE_CHECKED | FACE_COLD)) | FACE_PRESSED : nState;
}

void WSimpleDropDownButtonHelper::DrawArrow(CDC& dc, const CRect& rect, UINT nState)
{
    UINT nFlags = ARROW_DOWN;
    if (nState & (FACE_PRESSED | FACE_CHECKED))
        nFlags |= ARROW_PRESSED;
    if ((nState & FACE_DISABLED) && !(nState & FACE_DROP_DOWN))
        nFlags |= ARROW_DISABLED;
    BMBDrawPlainArrow(dc, rect, nFlags);
}

void WSimpleDropDownButtonHelper::DDBDraw(CDC& dc, UINT nState)
{
    // A copy, since DDBDrawButton cuts its rectangle down to the part left of the arrow.
    CRect face = m_rcButton;
    DDBDrawButton(dc, nState, face);
}

void WSimpleDropDownButtonHelper::DDBDrawButton(CDC& dc, UINT nState, CRect& rect)
{
    nState = ArrowState(nState);
    if (nState & FACE_FRAME)
        PaintButtonFrame(dc, rect, nState);
    const CRect arrow(rect.right - static_cast<int>(DDBGetDropDownBtnWidth()), rect.top, rect.right, rect.bottom);
    DrawArrow(dc, arrow, nState);
    rect.right = arrow.left;
}

BOOL WCommandDropDownButtonHelper::OnDDBLButtonDown(UINT, CPoint point)
{
    switch (DDBHitTest(point))
    {
    case DDB_HIT_ARROW:
        DropDown();
        return TRUE;
    case DDB_HIT_FACE:
        m_bFacePressed = TRUE;
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL WCommandDropDownButtonHelper::OnDDBLButtonUp(UINT, CPoint point)
{
    // The exchange clears the mark on any release, so a press on the face that ends elsewhere runs
    // nothing and leaves nothing behind for a later release.
    if (std::exchange(m_bFacePressed, FALSE) && DDBHitTest(point) == DDB_HIT_FACE)
        OnDDBCommand();
    return FALSE;
}

void WCommandDropDownButtonHelper::DDBReset()
{
    // The base method knows nothing of the face, so a reset in mid-press has to drop this mark
    // here.
    m_bFacePressed = FALSE;
    WSimpleDropDownButtonHelper::DDBReset();
}

UINT WCommandDropDownButtonHelper::DDBHitTest(CPoint point)
{
    if (!GetDDBRect().PtInRect(point))
        return DDB_HIT_NOTHING;
    return GetArrowRect().PtInRect(point) ? DDB_HIT_ARROW : DDB_HIT_FACE;
}

void WCommandDropDownButtonHelper::DDBDrawButton(CDC& dc, UINT nState, CRect& rect)
{
    CRect arrow(rect.right - static_cast<int>(DDBGetDropDownBtnWidth()), rect.top, rect.right, rect.bottom);
    // The arrow's own state: pressed while it is dropped down, never pressed with the face.
    UINT nArrowState = nState & ~(FACE_PRESSED | FACE_CHECKED);
    if (IsDroppedDown())
        nArrowState = (nArrowState & ~FACE_COLD) | FACE_PRESSED;
    else if (!(nState & FACE_COLD) && (nState & FACE_FLAT))
        nArrowState &= ~FACE_COLD;
    // The face reaches one pixel into the arrow, so that the two frames share a border column:
    // with rect from 0 to 60 and a width of 12, the arrow starts at 48 and the face ends at 49.
    // The arrow is painted second and wins that column.
    CRect face(rect.left, rect.top, arrow.left + 1, rect.bottom);
    if (nState & FACE_FRAME)
    {
        // The face is raised with the arrow while the arrow is down, as one button.
        const UINT nFaceState = IsDroppedDown() ? nArrowState & ~FACE_PRESSED : nState;
        PaintButtonFrame(dc, face, nFaceState);
        PaintButtonFrame(dc, arrow, nArrowState);
    }
    DrawArrow(dc, arrow, nArrowState);
    rect.right = face.right;
}
