/*
 * Adds toolbar and menu behaviour to whatever frame class is given as TFrame. One template watches
 * messages for menu keys, one creates the dock bars and floating frames and moves toolbars between
 * them, and one answers toolbar notifications and delays the first showing of the bars until they
 * are loaded.
 */
#pragma once

// The members of the templates in FrameBases.h, for the sources that instantiate them.

#include <tvkui/frames/FrameBases.h>

#include "frames/ToolBarHosting.h"

#include <tvkui/frames/DockBar.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

template <class TFrame>
BOOL WMenuKeysFrame<TFrame>::PreTranslateMessage(MSG* pMsg)
{
    // Sees queued messages for the frame's child windows too, while WindowProc() below sees what
    // reaches the frame itself, sent messages included.
    WatchMenuMessage(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
    return TFrame::PreTranslateMessage(pMsg);
}

template <class TFrame>
LRESULT WMenuKeysFrame<TFrame>::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    WatchMenuMessage(this->m_hWnd, nMessage, wParam, lParam);
    return TFrame::WindowProc(nMessage, wParam, lParam);
}

template <class TFrame>
void WDockSiteFrame<TFrame>::AddPlugIns()
{
    AddFramePlugIns(*this);
}

template <class TFrame>
void WDockSiteFrame<TFrame>::EnableDocking(DWORD dwDockStyle)
{
    this->CreateDockBars(dwDockStyle, RUNTIME_CLASS(WDockBar));
}

template <class TFrame>
WTavikMiniFrameWnd* WDockSiteFrame<TFrame>::CreateFloatingFrame(CControlBar* pBar, DWORD)
{
    return &CreateToolBarFrame(*this, pBar);
}

template <class TFrame>
void WDockSiteFrame<TFrame>::FloatBar(CControlBar* pBar, CPoint pt, DWORD dwStyle)
{
    // Only toolbars get special treatment; other bars float in the ordinary way. MoveFloatingBar()
    // is tried first, and a new frame is created only when it reports that it did not move the
    // bar.
    WTavikToolBar* const pToolBar = DYNAMIC_DOWNCAST(WTavikToolBar, pBar);
    if (!pToolBar)
        this->FloatControlBar(pBar, pt, dwStyle);
    else if (!TFrame::MoveFloatingBar(*pBar, pt, dwStyle))
        FloatToolBarIn(CreateToolBarFrame(*this, pBar), *pToolBar, pt);
}

template <class TFrame>
void WDockSiteFrame<TFrame>::TavikDockControlBar(WTavikToolBar* pBar, UINT nDockBarID, const RECT* pRect)
{
    DockToolBarIn(*this, *pBar, nDockBarID, pRect);
}

BEGIN_TEMPLATE_MESSAGE_MAP(WToolBarOwnerFrame, TFrame, TFrame)
    ON_MESSAGE(WM_TAVIK_NOTIFY, &WToolBarOwnerFrame::OnNotifyApp)
    ON_UPDATE_COMMAND_UI(ID_TAVIK_LIST_TOOLBARS, &WToolBarOwnerFrame::OnUpdateOptionsListToolbars)
END_MESSAGE_MAP()

template <class TFrame>
LRESULT WToolBarOwnerFrame<TFrame>::OnNotifyApp(WPARAM nCode, LPARAM)
{
    // Nonzero only for TAVIKN_CAN_RECALC_LAYOUT, and only once the first showing is over; every
    // other code gets 0.
    return nCode == TAVIKN_CAN_RECALC_LAYOUT && !m_bFirstShowPending;
}

template <class TFrame>
void WToolBarOwnerFrame<TFrame>::OnUpdateOptionsListToolbars(CCmdUI* pCmdUI)
{
    pCmdUI->Enable();
}

template <class TFrame>
void WToolBarOwnerFrame<TFrame>::ShowToolBarsOnce(CFrameWnd* pBarFrame)
{
    // When the bars are not loaded yet the flag stays set, so a later call tries again.
    if (!m_bFirstShowPending || !pBarFrame || !WTavikToolBar::IsTavikToolBarsLoaded(pBarFrame))
        return;
    // Showing a bar can bring the same message back.
    m_bFirstShowPending = FALSE;
    WTavikToolBar::FrameIsVisible();
    WTavikToolBar::SetVisibleStates(FALSE, pBarFrame);
}
