/*
 * Decides when a mouse press turns into a drag and how a running drag ends. OnBeginDrag has
 * NoteDragButton record which button drags and which one cancels, and QueryContinueDrag later
 * tests the key state against that pair.
 */
#include <tvkfwk/ole/DropSource.h>

#include <tvkfwk/windows/MouseLoop.h>

BOOL COleDropSource::NoteDragButton()
{
    const bool bLeft = ::GetKeyState(VK_LBUTTON) < 0;
    m_dwButtonDrop = bLeft ? MK_LBUTTON : MK_RBUTTON;
    m_dwButtonCancel = bLeft ? MK_RBUTTON : MK_LBUTTON;
    return bLeft || ::GetKeyState(VK_RBUTTON) < 0;
}

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    if (!NoteDragButton())
        return FALSE;

    // Whoever took the mouse at the press is done with it.
    ::ReleaseCapture();
    // An empty start rectangle leaves no distance to cover, so the drag starts at once.
    m_bDragStarted = m_rectStartDrag.IsRectEmpty();
    if (m_bDragStarted || !pWnd)
        return m_bDragStarted;

    // Releasing the capture is what ends the loop early: MouseLoop::Run returns once the capture
    // is gone.
    const auto stopOutsideStartRect = [&](const MSG& msg) {
        m_bDragStarted = !m_rectStartDrag.PtInRect(msg.pt);
        if (m_bDragStarted)
            ::ReleaseCapture();
    };
    MouseLoop{.onMove = stopOutsideStartRect,
              .endMessages = {WM_LBUTTONUP, WM_RBUTTONUP},
              .cancelMessages = {WM_LBUTTONDOWN, WM_RBUTTONDOWN}}
        .Run(*pWnd);
    return m_bDragStarted;
}

HRESULT COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed || (dwKeyState & m_dwButtonCancel))
    {
        m_bDragStarted = FALSE;
        return DRAGDROP_S_CANCEL;
    }
    // With MK_LBUTTON recorded, a key state without that bit means the button was released, so the
    // data is dropped.
    return dwKeyState & m_dwButtonDrop ? S_OK : DRAGDROP_S_DROP;
}

HRESULT COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}
