// The style word of a bar, and the look that the bars of a frame share.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"

#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/frames/FrameWnd.h>

namespace
{
// Replaces only the bits under the mask and drops stray ones: style 0x13, mask 0x0F and bits 0x24
// give 0x14.
UINT WithBits(UINT nStyle, UINT nMask, UINT nBits)
{
    return (nStyle & ~nMask) | (nBits & nMask);
}

// SetTBStyle alone only stores the style, so the update has to follow it.
void SetTextMode(WTavikToolBar& bar, UINT nTextMode)
{
    bar.SetTBStyle(WithBits(bar.GetTBStyle(), BARSTYLE_TEXT_MODE_MASK, nTextMode));
    bar.UpdateToolBar();
}

void ShowCaption(CFrameWnd& floatingFrame, BOOL bShow)
{
    // Windows computes the frame's borders anew only with SWP_FRAMECHANGED. The layout comes
    // after, as the client area has changed by then.
    floatingFrame.ModifyStyle(bShow ? 0 : WS_CAPTION, bShow ? WS_CAPTION : 0, SWP_FRAMECHANGED);
    floatingFrame.RecalcLayout(TRUE);
}
} // namespace

// Marks the sizes as stale without laying out or painting; that is left to the caller.
void WTavikToolBar::SetTBStyle(UINT nStyle)
{
    // The size of a button depends on its face.
    if (nStyle != m_nTBStyle)
        m_bItemSizesStale = TRUE;
    m_nTBStyle = nStyle;
}

// FALSE changes nothing, since it does not say which mode should come instead.
void WTavikToolBar::SetTextOnlyButton(BOOL bTextOnly)
{
    if (bTextOnly)
        SetTextMode(*this, BARSTYLE_TEXT_ONLY);
}

void WTavikToolBar::SetBMPOnlyButton(BOOL bImageOnly)
{
    if (bImageOnly)
        SetTextMode(*this, BARSTYLE_IMAGE_ONLY);
}

// Settles each group of bits by itself. A group that the bar has set becomes the shared style, and
// one that it lacks is filled from there. A bar with only a button size thus passes on that size
// and receives appearance and text mode.
void WTavikToolBar::UpdateSystemStyle()
{
    for (const UINT nGroup : {BARSTYLE_APPEARANCE_MASK, BARSTYLE_BUTTON_SIZE_MASK, BARSTYLE_TEXT_MODE_MASK})
    {
        if (HasTBStyle(nGroup))
            m_unSysStyle = WithBits(m_unSysStyle, nGroup, m_nTBStyle);
        else
            SetTBStyle(WithBits(m_nTBStyle, nGroup, m_unSysStyle));
    }
}

// The first bar speaks for the frame, as SetSystemStyle gives all of them the same bits. Zero if
// there is no bar.
UINT WTavikToolBar::GetSystemStyle(CWnd* pFrame)
{
    const BarInstanceData* pBars = GetToolBarArray(pFrame);
    return pBars && !pBars->IsEmpty() ? pBars->GetAt(0)->m_nTBStyle & BARSTYLE_SYSTEM_STYLE_MASK : 0;
}

// The shared style takes the whole word, but the bars take only the system bits and keep their
// others. All bars are restyled before the first is updated, and the frame is laid out once at the
// end.
void WTavikToolBar::SetSystemStyle(UINT nStyle, CWnd* pFrame)
{
    m_unSysStyle = nStyle;
    const std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
    for (WTavikToolBar* pBar : bars)
    {
        pBar->SetTBStyle(WithBits(pBar->m_nTBStyle, BARSTYLE_SYSTEM_STYLE_MASK, nStyle));
        pBar->SetCell(ButtonSizeOfStyle(nStyle));
    }
    for (WTavikToolBar* pBar : bars)
        pBar->UpdateToolBar();
    FlowBars(pFrame);
}

// Falls back to the default border if the frame has no manager.
int WTavikToolBar::GetBorderSize(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    return pManager ? pManager->GetBorderSize() : m_nDefaultBorder;
}

void WTavikToolBar::SetBorderSize(CWnd* pFrame, int nBorder)
{
    WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    // The border is kept in the manager, so without one there is nowhere to store it, and the
    // default stays.
    if (!pManager)
        return;
    pManager->SetBorderSize(nBorder);
    for (WTavikToolBar* pBar : BarsOf(pFrame))
        pBar->RepositionItems();
}

BOOL WTavikToolBar::AreCaptionsOn(CWnd* pFrame)
{
    const WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    // Captions count as on if no manager says otherwise.
    return !pManager || pManager->AreCaptionsOn();
}

void WTavikToolBar::SetCaptionsOn(CWnd* pFrame, BOOL bOn)
{
    WTavikToolBarManager* pManager = GetToolBarManager(pFrame);
    if (!pManager)
        return;
    pManager->SetCaptionsOn(bOn);
    for (WTavikToolBar* pBar : BarsOf(pFrame))
    {
        // Only a floating bar has a frame of its own with a caption; docked ones need no change.
        // The qualified call bypasses any override of IsFloating.
        if (pBar->CControlBar::IsFloating())
            ShowCaption(*pBar->GetDockingFrame(), bOn);
    }
}
