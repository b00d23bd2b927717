#pragma once

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/objects/Object.h>

#include <tvkfwk/ole/DropEffect.h>

class CWnd;

/// Decides when a drag begins and ends, and what the cursor looks like meanwhile.
class TVKFWK_API COleDropSource : public CObject
{
public:
    COleDropSource() = default;

    /// Notes which button is down and waits, with the mouse captured to `pWnd`, for the cursor to leave the start
    /// rectangle. FALSE when a button is pressed or released, or Escape is pressed, before that.
    virtual BOOL OnBeginDrag(CWnd* pWnd);

    /// By default Escape and the other button cancel, and releasing the drag's button drops.
    virtual HRESULT QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);

    /// By default leaves the cursor to OLE.
    virtual HRESULT GiveFeedback(DROPEFFECT dwEffect);

protected:
    /// Sets the two buttons below from the state of the mouse. FALSE when neither is down.
    BOOL NoteDragButton();

    /// In screen coordinates.
    CRect m_rectStartDrag;
    BOOL m_bDragStarted = FALSE;

    /// MK_ bits: the button whose release drops, and the one whose press cancels.
    DWORD m_dwButtonDrop = 0;
    DWORD m_dwButtonCancel = 0;

private:
    friend class COleDataSource;
};
