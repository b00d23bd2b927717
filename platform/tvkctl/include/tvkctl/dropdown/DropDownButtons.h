#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>

class CDC;

/// What `DDBHitTest` answers for a point.
inline constexpr UINT DDB_HIT_NOTHING = 0;
inline constexpr UINT DDB_HIT_FACE = 1;
inline constexpr UINT DDB_HIT_ARROW = 2;

/// In a state word: the button opens something even while disabled, so its arrow is not greyed.
inline constexpr UINT FACE_DROP_DOWN = 0x2000;

/// The drop-down part of a button that the button's owner paints: it knows where the arrow is, draws it, and opens the
/// drop-down when it is pressed. Mixed into a button, which tells it the button's rectangle and passes it the mouse.
/// Rectangles and points are in the coordinates of the window that the button is drawn in. The state words are the
/// FACE_ words of ButtonFrame.h.
///
/// A press anywhere on the button drops it down: the arrow is no more than a mark.
class TVKCTL_API WSimpleDropDownButtonHelper
{
public:
    WSimpleDropDownButtonHelper() = default;
    WSimpleDropDownButtonHelper(const WSimpleDropDownButtonHelper&) = delete;
    WSimpleDropDownButtonHelper& operator=(const WSimpleDropDownButtonHelper&) = delete;
    virtual ~WSimpleDropDownButtonHelper() = default;

    /// The rectangle of the whole button, arrow included.
    virtual void DDBInitialize(const CRect& rect);
    /// Forgets a press: the drop-down has closed.
    virtual void DDBReset();
    /// TRUE when the press was the object's: it has dropped down (and closed again, if the drop-down is modal).
    virtual BOOL OnDDBLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnDDBLButtonUp(UINT nFlags, CPoint point);
    /// Draws the whole button with an empty face.
    virtual void DDBDraw(CDC& dc, UINT nState);
    /// Draws the frame and the arrow, and leaves in `rect` the part for the face, which is to be drawn without a frame.
    virtual void DDBDrawButton(CDC& dc, UINT nState, CRect& rect);
    virtual UINT DDBHitTest(CPoint point);
    /// The width of the arrow's part of the button.
    virtual UINT DDBGetDropDownBtnWidth();
    /// The width of the arrow itself.
    virtual UINT DDBGetDropDownArrowWidth();
    /// Has the button's window repaint a part of it, or all of it for null.
    virtual void DDBInvalidateRect(const CRect* pRect) = 0;
    /// Opens the drop-down. TRUE when it was opened.
    virtual BOOL OnDDBDropDown() = 0;

    const CRect& GetDDBRect() const { return m_rcButton; }
    /// The arrow's part of the button's rectangle.
    CRect GetArrowRect() const;
    /// Whether the drop-down is open by a press of this object.
    BOOL IsDroppedDown() const { return m_bDroppedDown; }

protected:
    /// Runs the drop-down with the arrow shown pressed, and lifts the arrow when nothing opened.
    BOOL DropDown();
    /// The state of the arrow's part, from the button's.
    UINT ArrowState(UINT nState) const;
    static void DrawArrow(CDC& dc, const CRect& rect, UINT nState);

private:
    CRect m_rcButton{0, 0, 0, 0};
    BOOL m_bDroppedDown = FALSE;
};

/// A split button: a press on the face is the button's own and completes as a click, a press on the arrow drops down.
/// The two parts have frames of their own.
class TVKCTL_API WCommandDropDownButtonHelper : public WSimpleDropDownButtonHelper
{
public:
    /// TRUE only for a press on the arrow. A press on the face is left to the button.
    BOOL OnDDBLButtonDown(UINT nFlags, CPoint point) override;
    /// Completes a press on the face that is released on the face with `OnDDBCommand`. Always FALSE.
    BOOL OnDDBLButtonUp(UINT nFlags, CPoint point) override;
    void DDBReset() override;
    void DDBDrawButton(CDC& dc, UINT nState, CRect& rect) override;
    UINT DDBHitTest(CPoint point) override;

    /// The face was clicked. The owner that completes its clicks itself need not override this.
    virtual BOOL OnDDBCommand() { return FALSE; }

private:
    BOOL m_bFacePressed = FALSE;
};
