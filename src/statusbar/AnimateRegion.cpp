#include <tvkui/statusbar/StatusRegions.h>

#include "statusbar/RegionWindow.h"

#include <tvkui/statusbar/StatusBar.h>

#include <tvkfwk/controls/AnimateCtrl.h>

IMPLEMENT_DYNCREATE(WSBAnimateRegion, WSBRegion)

BEGIN_MESSAGE_MAP(WSBAnimateRegion, WSBRegion)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

WSBAnimateRegion::WSBAnimateRegion() = default;

WSBAnimateRegion::~WSBAnimateRegion()
{
    if (m_pAnimate && m_pAnimate->m_hWnd)
        m_pAnimate->DestroyWindow();
}

BOOL WSBAnimateRegion::CreateSBRegion(WTavikStatusBar* pBar, DWORD_PTR dwData)
{
    const auto* pData = reinterpret_cast<const AnimateInitData*>(dwData);
    if (!pBar || !pData)
        return FALSE;
    m_bModal = pData->bModal;
    CRect adjusted;
    pBar->GetAdjustedRect(&adjusted);
    m_rcExtent = CRect(0, adjusted.top, pData->nWidth, adjusted.bottom);

    if (!Create(RegionWindowClass(), nullptr, WS_CHILD | WS_VISIBLE, m_rcExtent, pBar, ID_ANIMATE_REGION))
        return FALSE;
    if (pData->dwExStyle & WS_EX_STATICEDGE)
        ModifyStyleEx(0, WS_EX_STATICEDGE, SWP_FRAMECHANGED);
    m_pAnimate = std::make_unique<CAnimateCtrl>();
    if (!m_pAnimate->Create(pData->dwStyle | WS_CHILD | WS_VISIBLE, m_rcExtent, this, ID_ANIMATE_CONTROL))
    {
        m_pAnimate.reset();
        return FALSE;
    }
    return TRUE;
}

int WSBAnimateRegion::GetWidthFromHeight(int nHeight)
{
    if (nHeight != 0)
        m_rcExtent.bottom = nHeight;
    return m_rcExtent.Width();
}

BOOL WSBAnimateRegion::Open(UINT nResourceID)
{
    return m_pAnimate && m_pAnimate->Open(nResourceID);
}

BOOL WSBAnimateRegion::Play(UINT nFrom, UINT nTo, UINT nRepeat)
{
    return m_pAnimate && m_pAnimate->Play(nFrom, nTo, nRepeat);
}

BOOL WSBAnimateRegion::Seek(UINT nFrame)
{
    return m_pAnimate && m_pAnimate->Play(nFrame, nFrame, 0);
}

BOOL WSBAnimateRegion::Stop()
{
    return m_pAnimate && m_pAnimate->Stop();
}

void WSBAnimateRegion::OnWindowPosChanged(WINDOWPOS*)
{
    Default();
    if (m_pAnimate && m_pAnimate->m_hWnd)
        m_pAnimate->MoveWindow(m_rcExtent);
}
