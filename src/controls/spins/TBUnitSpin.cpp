/*
 * Draws and runs the unit spins of a toolbar, whose arrows lie outside the client area.
 * WTBUnitSpin creates a WTBSpinner that paints the arrows and the strip between them, while the
 * spin itself takes care of the font, the flat frame and the mouse. The spins share one font, made
 * by the first that needs it. In customise mode, clicks on the arrows and the choice of cursor are
 * handed to the toolbar and its item instead.
 */
#include <tvkui/controls/TBUnitSpin.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/environment/Environment.h>
#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/toolbar/ToolBar.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <algorithm>

namespace
{
constexpr int kSmallFontHeight = 14;
constexpr int kFarEastFontHeight = 11;

void FrameWith(CDC& dc, const CRect& rect, int nColor)
{
    CBrush brush(::GetSysColor(nColor));
    dc.FrameRect(&rect, &brush);
}

void LineWith(CDC& dc, const CRect& rect, int nColor)
{
    dc.FillSolidRect(&rect, ::GetSysColor(nColor));
}

// Measured on a screen DC. The height includes ascent and descent, so it can be compared directly
// with the room available.
int LineHeight(const CFont& font)
{
    CClientDC dc(nullptr);
    const SelectedObject selected(dc, font.GetSafeHandle());
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight;
}

/// Makes `font` from `wanted`, smaller where its lines, descenders included, would not fit in `nRoom` pixels.
void CreateFittingFont(CFont& font, LOGFONT wanted, int nRoom)
{
    constexpr LONG kLeastHeight = 6;
    // No known room, 0 or less, means that the wanted size is used unchanged.
    if (nRoom > 0)
        wanted.lfHeight = std::min<LONG>(wanted.lfHeight, nRoom);
    for (;;)
    {
        font.CreateFontIndirect(&wanted);
        // At a height of 6 the search ends even if the text still doesn't fit. With room for 12
        // and a wanted 14 it starts at 12, then tries 11, 10 and so on until the measured line
        // fits.
        if (nRoom <= 0 || wanted.lfHeight <= kLeastHeight || LineHeight(font) <= nRoom)
            return;
        // The object has to give up its font before it can take the next one.
        font.DeleteObject();
        --wanted.lfHeight;
    }
}
} // namespace

// nHit selects what is drawn: none or the middle means both arrows and the strip, an arrow means
// that one alone. Without a spin control nothing is painted.
void WTBSpinner::Draw(CDC& dc, UINT nHit, BOOL bEnabled, BOOL bFlat, BOOL bBorderVisible, BOOL bErase, CBrush* pBrush)
{
    if (!GetSpinCtrl())
        return;

    const bool bQuiet = bFlat && !bBorderVisible && bEnabled;
    // The caller's brush fills the background only when erasing is asked for; otherwise a stock
    // brush is chosen by the look.
    CBrush* pFill = bErase ? pBrush : nullptr;
    if (!pFill)
        pFill = &GetStockBrush(bQuiet ? STOCK_BRUSH_WINDOW : STOCK_BRUSH_BTNFACE);
    dc.FillRect(&GetSpinnerRect(), pFill);

    const auto drawButton = [&](const CRect& rect, UINT nArrow, UINT nButton) {
        BMBDrawArrowButton(dc, rect, ArrowFlags(nArrow, nButton, bEnabled, bFlat, bBorderVisible));
        if (bEnabled && !bBorderVisible)
            FrameWith(dc, rect, COLOR_BTNHIGHLIGHT);
    };
    const bool bAll = nHit == SPIN_HIT_NONE || nHit == SPIN_HIT_MIDDLE;
    if (bAll || (nHit == SPIN_HIT_UP && dc.RectVisible(&GetUpperRect())))
        drawButton(GetUpperRect(), ARROW_UP, SPIN_HIT_UP);
    if (bAll || (nHit == SPIN_HIT_DOWN && dc.RectVisible(&GetLowerRect())))
        drawButton(GetLowerRect(), ARROW_DOWN, SPIN_HIT_DOWN);

    const CRect& strip = GetMiddleRect();
    if (!bAll || strip.IsRectEmpty() || !bEnabled)
        return;
    int nColor = COLOR_BTNSHADOW;
    // In the flat look the strip is dark if there is a border or the caller gave a brush, and has
    // the window colour otherwise.
    if (bFlat)
        nColor = bBorderVisible || pBrush ? COLOR_BTNTEXT : COLOR_WINDOW;
    // A strip from 10 to 15 gets rows 10, 11, 13 and 14. Under three rows there is no place for
    // the notch, and the strip is filled whole.
    if (bFlat && strip.Height() >= 3)
    {
        // The third row stays as it was: a notch that marks the strip as a handle.
        LineWith(dc, CRect(strip.left, strip.top, strip.right, strip.top + 2), nColor);
        LineWith(dc, CRect(strip.left, strip.top + 3, strip.right, strip.bottom), nColor);
    }
    else
        LineWith(dc, strip, nColor);
    // This line lies just below the strip, outside its rectangle.
    if (!bBorderVisible)
        LineWith(dc, CRect(strip.left, strip.bottom, strip.right, strip.bottom + 1), COLOR_WINDOW);
}

IMPLEMENT_DYNAMIC(WTBUnitSpin, WUnitSpinBase)

BEGIN_MESSAGE_MAP(WTBUnitSpin, WUnitSpinBase)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CFont WTBUnitSpin::m_TBSpinCtrlFont;

WTBUnitSpin::WTBUnitSpin()
{
    SetCompact(TRUE);
}

BOOL WTBUnitSpin::PreCreateWindow(CREATESTRUCT& cs)
{
    const BOOL bResult = WUnitSpinBase::PreCreateWindow(cs);
    if (m_bToolbarLook)
    {
        // Changed after the base class has set its styles, so the toolbar look ends with a sunken
        // edge and no border.
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return bResult;
}

// The spinner gets copies of the two flags, so they have to be set on the spin before this is
// called.
std::unique_ptr<WSpinner> WTBUnitSpin::CreateSpinner()
{
    auto pSpinner = std::make_unique<WTBSpinner>(this);
    pSpinner->m_dwUpperSpin = m_dwUpperSpin;
    pSpinner->m_dwSingleSpin = m_dwSingleSpin;
    return pSpinner;
}

// The font is static: the first spin to make it settles its size for all of them, and later ones
// just have it set. A spin with m_dwSingleSpin set uses the font but doesn't make it.
void WTBUnitSpin::SetSpinCtrlFont()
{
    if (!m_TBSpinCtrlFont.GetSafeHandle() && !m_dwSingleSpin)
    {
        // The bar is two levels up, the parent being the item. Its font gives the face and weight;
        // without a bar the record stays zero except for what is set below.
        const CWnd* pParent = GetParent();
        const CWnd* pBar = pParent ? pParent->GetParent() : nullptr;
        LOGFONT font{};
        if (const auto hBarFont = pBar ? reinterpret_cast<HFONT>(pBar->SendMessage(WM_GETFONT)) : nullptr)
            ::GetObject(hBarFont, sizeof font, &font);
        font.lfHeight = ::GetSystemMetrics(SM_DBCSENABLED) ? kFarEastFontHeight : kSmallFontHeight;
        // With large system fonts the bar's face gives way to the swiss family, and the height is
        // 14 even on a double-byte system, which would otherwise get 11.
        if (IsLargeSystemFontEnabled())
        {
            font.lfHeight = kSmallFontHeight;
            font.lfPitchAndFamily = FF_SWISS;
            font.lfFaceName[0] = '\0';
        }
        // The short spins of a stacked item leave less room inside their edges than that: the text would be cut.
        CreateFittingFont(m_TBSpinCtrlFont, font, GetClientRect().Height());
    }
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_TBSpinCtrlFont.GetSafeHandle()), TRUE);
}

void WTBUnitSpin::DrawSpin(UINT nHit, int nState)
{
    if (!m_bToolbarLook)
        return WUnitSpinBase::DrawSpin(nHit, nState);
    if (!m_hWnd || !GetSpinner() || GetArrowsWidth() == 0)
        return;
    // The rectangles are brought up to date before drawing, as the spin may have changed its size.
    RecalcRect();
    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    // A window DC is needed, because a client DC would clip away the arrows.
    CWindowDC dc(this);
    GetSpinner()->Draw(dc, nHit, IsWindowEnabled(), pAppearance && pAppearance->IsFlat(),
                       !pAppearance || pAppearance->IsBorderVisible(), nState, &GetStockBrush(STOCK_BRUSH_BTNFACE));
}

void WTBUnitSpin::OnSpinUp(UINT nHit)
{
    WUnitSpinBase::OnSpinUp(nHit);
    // Once the arrows are released, a spin that has the focus gives it back to the main window.
    // The handle is tested because the base call may have ended the window.
    if (m_hWnd && ::GetFocus() == m_hWnd)
    {
        CWinThread* pThread = AfxGetThread();
        if (CWnd* pMain = pThread ? pThread->GetMainWnd() : nullptr)
            pMain->SetFocus();
    }
}

void WTBUnitSpin::OnPaint()
{
    WUnitSpinBase::OnPaint();
    const auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>();
    // Spins with an edge style already have a frame from the system, and one that isn't flat needs
    // none here.
    if (!pAppearance || !pAppearance->IsFlat() || (GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
        return;

    CClientDC dc(this);
    const CRect client = GetClientRect();
    const bool bEnabled = IsWindowEnabled();
    // An enabled spin without a visible border gets a frame in the face colour, which blends into
    // the bar. A disabled one keeps the shadow frame.
    FrameWith(dc, client, !pAppearance->IsBorderVisible() && bEnabled ? COLOR_BTNFACE : COLOR_BTNSHADOW);
    // Covers the frame's right side next to the arrows but leaves the corners: in a client area of
    // 60 by 18 it is column 59, rows 1 to 16.
    LineWith(dc, CRect(client.right - 1, client.top + 1, client.right, client.bottom - 1),
             bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
    // The lower spin of a stacked item lies 2 pixels under the upper one.
    if (!bEnabled && !m_dwUpperSpin && !m_dwSingleSpin)
        LineWith(dc, CRect(client.left, client.top, client.right, client.top + 1), COLOR_BTNFACE);
}

// Brings the spin under the mouse to the front of its siblings. A window with none before it is
// already there, so further mouse moves cause no more repainting.
void WTBUnitSpin::PopupZOrder()
{
    const CWnd* pParent = GetParent();
    if (!pParent || !::GetWindow(m_hWnd, GW_HWNDPREV))
        return;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // RDW_FRAME repaints the arrows too, as they are not in the client area.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOERASE);
}

void WTBUnitSpin::OnMouseMove(UINT nFlags, CPoint point)
{
    PopupZOrder();
    WUnitSpinBase::OnMouseMove(nFlags, point);
}

void WTBUnitSpin::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTBORDER)
        PopupZOrder();
    WUnitSpinBase::OnNcMouseMove(nHitTest, point);
}

namespace
{
/// The toolbar item that the spin belongs to, whether it is the item or a part of one.
const WTavikToolBarItem* ItemOf(CWnd* pWnd)
{
    for (; pWnd; pWnd = pWnd->GetParent())
    {
        if (const auto* pItem = dynamic_cast<const WTavikToolBarItem*>(pWnd))
            return pItem;
        // Items lie inside the bar, so reaching it without having met one means that there is
        // none.
        if (DYNAMIC_DOWNCAST(WTavikToolBar, pWnd))
            return nullptr;
    }
    return nullptr;
}
} // namespace

void WTBUnitSpin::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // In customise mode the arrows are a handle for dragging the item; otherwise they spin.
    const WTavikToolBarItem* pItem = ItemOf(this);
    WTavikToolBar* pBar = pItem ? pItem->GetParentBar() : nullptr;
    if (nHitTest == HTVSCROLL && pBar && pItem->InCustomizeMode())
    {
        // The point of a non-client message is in screen coordinates, while the drag takes them
        // relative to the bar.
        pBar->ScreenToClient(&point);
        pBar->DragBegin(point);
        return;
    }
    WUnitSpinBase::OnNcLButtonDown(nHitTest, point);
}

BOOL WTBUnitSpin::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The search starts at the parent, so an item found here also proves that the parent used
    // below exists. That window then decides on the cursor for the whole item.
    const WTavikToolBarItem* pItem = ItemOf(GetParent());
    if (pItem && pItem->InCustomizeMode())
        return static_cast<BOOL>(GetParent()->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd->m_hWnd),
                                                          MAKELPARAM(nHitTest, message)));
    return WUnitSpinBase::OnSetCursor(pWnd, nHitTest, message);
}
