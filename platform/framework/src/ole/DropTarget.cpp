/*
 * Connects a window to OLE drag and drop. Register hands OLE a Sink, which converts each point to
 * client coordinates, passes the call on to the COleDropTarget and limits the answer to the
 * effects the drag source allows. The target's address is also stored as a window property, so
 * RevokeFor can find it from the window alone. Revoke cuts the Sink's pointer to the target before
 * it unregisters the window.
 */
#include <tvkfwk/ole/DropTarget.h>

#include "ole/ComObject.h"

#include <tvkfwk/ole/OleInit.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
/// The window property that leads to its COleDropTarget.
constexpr char targetProperty[] = "TvkDropTarget";

/// The lowest of the wanted effects that is allowed: copying, which destroys nothing, comes first.
DROPEFFECT OneOf(DROPEFFECT dwWanted, DROPEFFECT dwAllowed)
{
    const DROPEFFECT dwPossible = dwWanted & dwAllowed;
    // Keeps just the lowest set bit: copy and move wanted and allowed give 3 & -3 = 1, which is
    // DROPEFFECT_COPY. Without a common bit the result is 0, DROPEFFECT_NONE.
    return dwPossible & (0 - dwPossible);
}
} // namespace

/// What OLE holds. It outlives the target when that goes during a drag, and then refuses everything.
class COleDropTarget::Sink final : public ComObject<IDropTarget>
{
public:
    Sink(COleDropTarget& target, HWND hWnd) : m_pTarget(&target), m_hWnd(hWnd) {}

    HWND Window() const { return m_hWnd; }
    DROPEFFECT AllowedEffects() const { return m_dwAllowed; }
    void Disconnect() { m_pTarget = nullptr; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pData, DWORD dwKeyState, POINTL point, DWORD* pEffect) override
    {
        m_data.Attach(pData);
        return Answer(pEffect, [&] { return Ask(&COleDropTarget::OnDragEnter, dwKeyState, point); });
    }

    HRESULT STDMETHODCALLTYPE DragOver(DWORD dwKeyState, POINTL point, DWORD* pEffect) override
    {
        return Answer(pEffect, [&] { return Ask(&COleDropTarget::OnDragOver, dwKeyState, point); });
    }

    HRESULT STDMETHODCALLTYPE DragLeave() override
    {
        return Guarded([&] {
            Leave();
            m_data.Release();
            return S_OK;
        });
    }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject* pData, DWORD dwKeyState, POINTL point, DWORD* pEffect) override
    {
        m_data.Attach(pData);
        return Answer(pEffect, [&] {
            // OnDragOver is asked once more at the drop point, and its limited answer is the
            // effect handed to OnDrop.
            const DROPEFFECT dwEffect = Deliver(Ask(&COleDropTarget::OnDragOver, dwKeyState, point), point);
            m_data.Release();
            return dwEffect;
        });
    }

private:
    using Question = DROPEFFECT (COleDropTarget::*)(CWnd*, COleDataObject*, DWORD, CPoint);

    /// `*pEffect` brings the allowed effects and takes the answer.
    template <class Body>
    HRESULT Answer(DWORD* pEffect, Body body)
    {
        // The effect is set to none before the body runs, so a body that throws leaves a refusal
        // for the caller.
        m_dwAllowed = std::exchange(*pEffect, DROPEFFECT_NONE);
        return Guarded([&] {
            *pEffect = body();
            return S_OK;
        });
    }

    DROPEFFECT Ask(Question question, DWORD dwKeyState, POINTL point)
    {
        if (!m_pTarget)
            return DROPEFFECT_NONE;
        return OneOf((m_pTarget->*question)(CWnd::FromHandle(m_hWnd), &m_data, dwKeyState, ToClient(point)),
                     m_dwAllowed);
    }

    DROPEFFECT Deliver(DROPEFFECT dwEffect, POINTL point)
    {
        // A refused drop ends for the target like a drag that leaves, with OnDragLeave in place of
        // OnDrop. The pointer is tested again because the target may have been revoked while Ask
        // was calling it.
        if (dwEffect == DROPEFFECT_NONE || !m_pTarget)
        {
            Leave();
            return DROPEFFECT_NONE;
        }
        const BOOL bTaken = m_pTarget->OnDrop(CWnd::FromHandle(m_hWnd), &m_data, dwEffect, ToClient(point));
        return bTaken ? dwEffect : DROPEFFECT_NONE;
    }

    void Leave()
    {
        if (m_pTarget)
            m_pTarget->OnDragLeave(CWnd::FromHandle(m_hWnd));
    }

    CPoint ToClient(POINTL screen) const
    {
        CPoint point(screen.x, screen.y);
        ::ScreenToClient(m_hWnd, &point);
        return point;
    }

    // Null after Disconnect, so Ask, Deliver and Leave test it before each use.
    COleDropTarget* m_pTarget;
    const HWND m_hWnd;
    COleDataObject m_data;
    // Renewed from the caller's effect on DragEnter, DragOver and Drop; GetAllowedEffects reads it
    // too.
    DROPEFFECT m_dwAllowed = DROPEFFECT_NONE;
};

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    // A target serves one window at a time. The earlier registration is given up even if the new
    // one then fails.
    Revoke();
    if (!pWnd || !AfxOleInit())
        return FALSE;

    UniqueInterface<Sink> pSink(new Sink(*this, pWnd->m_hWnd));
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, pSink.get())))
        return FALSE;

    // Stored only after OLE has accepted the sink, so a set m_pSink means that a window is
    // registered.
    m_pSink = std::move(pSink);
    ::SetProp(pWnd->m_hWnd, targetProperty, this);
    return TRUE;
}

void COleDropTarget::Revoke()
{
    // Moving the sink to a local empties m_pSink first, so a repeated call returns early, while
    // the sink stays alive for the calls below.
    const UniqueInterface<Sink> pSink = std::move(m_pSink);
    if (!pSink)
        return;

    pSink->Disconnect();
    ::RemoveProp(pSink->Window(), targetProperty);
    ::RevokeDragDrop(pSink->Window());
}

void COleDropTarget::RevokeFor(HWND hWnd)
{
    // A window without the property gives null, and nothing happens.
    if (auto* pTarget = static_cast<COleDropTarget*>(::GetProp(hWnd, targetProperty)))
        pTarget->Revoke();
}

DROPEFFECT COleDropTarget::GetAllowedEffects() const
{
    // These are the effects of the latest drag call, and none while no window is registered.
    return m_pSink ? m_pSink->AllowedEffects() : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // Entering is answered by the same rule as moving over.
    return OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}
