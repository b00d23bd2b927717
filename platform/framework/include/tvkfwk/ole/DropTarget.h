#pragma once

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/objects/Object.h>
#include <tvkfwk/ole/DataObject.h>

class CWnd;

/// Lets a window receive drops. Points are in its client coordinates. An answer is cut down to one effect that the
/// source allows. The window, and this object, may go in the middle of a drag, even inside these calls.
class TVKFWK_API COleDropTarget : public CObject
{
public:
    COleDropTarget();

    /// Revokes.
    ~COleDropTarget() override;

    /// Lasts until Revoke or the window's destruction. FALSE when the window has a target already.
    BOOL Register(CWnd* pWnd);
    void Revoke();

    /// Revokes the target of a window that is being destroyed, if it has one.
    static void RevokeFor(HWND hWnd);

    /// By default the answer of OnDragOver.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);

    /// By default no effect.
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);

    /// Ends a visit that brought no drop.
    virtual void OnDragLeave(CWnd* pWnd);

    /// Called with the effect of a last OnDragOver, unless that is none. TRUE when the data was taken.
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point);

protected:
    /// The effects that the source allows, during the calls above.
    DROPEFFECT GetAllowedEffects() const;

private:
    class Sink;
    UniqueInterface<Sink> m_pSink;
};
