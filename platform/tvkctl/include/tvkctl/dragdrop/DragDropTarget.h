#pragma once

#include <tvkctl/dragdrop/DropEffects.h>
#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/ole/DropTarget.h>

#include <memory>

class CWnd;

/// The mark by which a drop target shows where the data would land. A derived class's destructor hides it.
class TVKCTL_API WHilite
{
public:
    explicit WHilite(CWnd* pWnd) : m_pWnd(pWnd) {}
    WHilite(const WHilite&) = delete;
    WHilite& operator=(const WHilite&) = delete;
    virtual ~WHilite();

    /// Both keep `m_bShown`, and do nothing when it is already as wanted.
    virtual void Hide() = 0;
    virtual void Show() = 0;

    /// Whether the other mark looks the same, in which case this one stays on the screen.
    virtual BOOL IsEqual(const WHilite* pOther) const = 0;

protected:
    BOOL m_bShown = FALSE;
    CWnd* m_pWnd;
};

/// Mix-in that makes a window an OLE drop target. Points are in the window's client coordinates.
class TVKCTL_API WDragDropTarget
{
public:
    WDragDropTarget(const WDragDropTarget&) = delete;
    WDragDropTarget& operator=(const WDragDropTarget&) = delete;

    /// Once the window exists. It lasts until Revoke or the window's destruction.
    BOOL Register(CWnd* pWnd);
    void Revoke();

    /// Picks one effect out of `dwEffects` by the keys (MK_ bits): copy with Ctrl, else move, or else whichever of
    /// them there is. `dwFallback` is the answer when there is neither but `dwEffects` holds it.
    static DROPEFFECT ForceGoodDropEffect(DROPEFFECT dwEffects, DWORD dwKeyState, DROPEFFECT dwFallback = 0);

protected:
    WDragDropTarget();
    virtual ~WDragDropTarget();

    /// Asked whenever the drag moves; by default FALSE.
    virtual BOOL IsDataAcceptable(COleDataObject* pDataObject);

    /// The effects that acceptable data could have at the point; by default copy and move. A mark put into `pHilite`
    /// must come from `new`; the target shows, hides and deletes it.
    virtual DROPEFFECT DropHitTest(CPoint point, WHilite*& pHilite);

    /// Removes the mark.
    virtual void OnDragLeave();

    /// Only called with acceptable data and one effect. TRUE when the data was taken; otherwise the source is told of
    /// no effect. The base removes the mark and answers FALSE.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point);

    /// Scrolls a line while acceptable data is held near an edge at which the window has a scroll bar. TRUE if it did.
    virtual BOOL Scroll(CPoint point);

    /// The data being dragged over the window, during the calls above; otherwise null.
    COleDataObject* GetDragData() const;

    void RemoveHilite();

private:
    class OleTarget;

    std::shared_ptr<OleTarget> m_pOleTarget;
};
