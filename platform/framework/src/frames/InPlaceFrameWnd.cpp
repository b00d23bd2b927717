/*
 * Runs an item's frame inside a container's window while the item's bars sit on the container's
 * own frame. ActivateInPlace creates the inner frame hidden, attaches a COleCntrFrameWnd to the
 * container's window and lets OnCreateControlBars fill it, then lays out and shows the result.
 * Commands that reach the outer object go to the inner frame, while status text and idle updates
 * travel the other way. The inner frame owns the outer object and releases it in OnDestroy.
 */
#include <tvkfwk/frames/InPlaceFrameWnd.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/bars/ControlBar.h>

IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)

COleCntrFrameWnd::COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : m_pInPlaceFrame(pInPlaceFrame) {}

COleCntrFrameWnd::~COleCntrFrameWnd()
{
    // The handles are gathered first, because the list may change while bars are destroyed.
    std::vector<HWND> bars;
    for (const CControlBar* pBar : GetControlBars())
        bars.push_back(pBar->m_hWnd);
    // A dock bar takes its bars with it.
    for (const HWND hBar : bars)
    {
        if (::IsWindow(hBar))
            ::DestroyWindow(hBar);
    }
    // The window belongs to the container and must survive this object.
    Detach();
}

void COleCntrFrameWnd::LayOutChildren()
{
    constexpr UINT lastChildID = 0xFFFF;
    // The first pass places the bars; the second only measures what they leave free, which then
    // limits the item.
    RepositionBars(0, lastChildID, 0, reposNoPosLeftOver);
    RepositionBars(0, lastChildID, 0, reposQuery, &m_freeArea);
    AfxRepositionWindow(nullptr, m_pInPlaceFrame->m_hWnd, m_pInPlaceFrame->GetPlaceInContainer(m_freeArea));
}

BOOL COleCntrFrameWnd::OnCmdMsg(MappedMessage& message)
{
    return m_pInPlaceFrame->OnCmdMsg(message);
}

void COleCntrFrameWnd::Idle(BOOL bDisableIfNoHandler)
{
    OnIdleUpdateCmdUI(bDisableIfNoHandler, 0);
    for (const CControlBar* pBar : std::vector(GetControlBars()))
        pBar->SendMessage(WM_IDLEUPDATECMDUI, bDisableIfNoHandler);
}

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(COleIPFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &COleIPFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL COleIPFrameWnd::ActivateInPlace(HWND hContainerFrame, const CRect& itemRect, CCreateContext* pContext)
{
    m_itemRect = itemRect;
    if (!CreateFrameWindow(0, nullptr, WS_CHILD | WS_CLIPSIBLINGS, itemRect, hContainerFrame, nullptr, pContext))
        return FALSE;

    AfxGetThread()->m_pActiveWnd = this;
    m_pMainFrame = std::make_unique<COleCntrFrameWnd>(this);
    if (!m_pMainFrame->Attach(hContainerFrame) || !OnCreateControlBars(m_pMainFrame.get()))
    {
        // Ends in OnDestroy and PostNcDestroy, which undo the steps above and delete this object,
        // so no member may be used afterwards.
        DestroyWindow();
        return FALSE;
    }
    m_pMainFrame->RecalcLayout();
    InitialUpdateFrame(nullptr, FALSE);
    ShowWindow(SW_SHOW);
    SetFocus();
    return TRUE;
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd*)
{
    return TRUE;
}

CRect COleIPFrameWnd::GetPlaceInContainer(const CRect& freeArea) const
{
    // The intersection of both: an item from x = 0 to 200 in a free area that starts at 30 is
    // shown from 30 to 200.
    return m_itemRect & freeArea;
}

CWnd* COleIPFrameWnd::GetMessageBar()
{
    return m_pMainFrame ? m_pMainFrame->GetMessageBar() : CFrameWnd::GetMessageBar();
}

void COleIPFrameWnd::OnDestroy()
{
    // Takes the bars off the container's frame while this window still exists.
    m_pMainFrame.reset();
    if (AfxGetThread()->m_pActiveWnd == this)
        AfxGetThread()->m_pActiveWnd = nullptr;
    CFrameWnd::OnDestroy();
}

LRESULT COleIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    if (m_pMainFrame)
        m_pMainFrame->Idle(wParam != 0);
    return CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)
