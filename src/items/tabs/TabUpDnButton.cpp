#include <tvkui/items/TBITabCtrl.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/StateBitmap.h>
#include <tvkctl/environment/Environment.h>
#include <tvkctl/hover/Hover.h>
#include <tvkfwk/gdi/OffscreenSurface.h>

#include <algorithm>

namespace
{
constexpr int kButtonSize = 16;

/// As high as the tabs, so that it covers the one that is cut off.
CRect CornerOf(const CWnd& strip)
{
    const CRect client = strip.GetClientRect();
    return {client.right - kButtonSize, 0, client.right, std::max(client.Height(), kButtonSize)};
}
} // namespace

IMPLEMENT_DYNAMIC(WTabUpDnButton, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(WTabUpDnButton, CSpinButtonCtrl)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WTabUpDnButton::OnMouseEnter)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WTabUpDnButton::OnMouseLeave)
END_MESSAGE_MAP()

void WTabUpDnButton::MoveToCorner()
{
    MoveWindow(CornerOf(m_tabs));
    Invalidate();
}

// Whenever it lays out its tabs, the common control makes this the size of two arrows again.
void WTabUpDnButton::OnSize(UINT nType, int cx, int cy)
{
    if (CSize(cx, cy) == CornerOf(m_tabs).Size())
        CSpinButtonCtrl::OnSize(nType, cx, cy);
    else
        MoveToCorner();
}

void WTabUpDnButton::OnLButtonDown(UINT, CPoint)
{
    m_bPressed = true;
    RedrawWindow();

    const LifeWatch life(*this);
    const CRect button = GetWindowRect();
    m_tabs.CreatePopUpMenu({button.left, button.bottom});
    if (!life.IsAlive())
        return;

    m_bPressed = false;
    if (m_hWnd)
        RedrawWindow();
}

LRESULT WTabUpDnButton::OnMouseEnter(WPARAM, LPARAM)
{
    m_bHover = true;
    m_tabs.PostMessage(WM_TVK_MOUSELEAVE, reinterpret_cast<WPARAM>(m_hWnd));
    RedrawWindow();
    return 0;
}

LRESULT WTabUpDnButton::OnMouseLeave(WPARAM wParam, LPARAM)
{
    m_bHover = false;
    m_tabs.PostMessage(WM_TVK_MOUSEENTER, wParam);
    RedrawWindow();
    return 0;
}

UINT WTabUpDnButton::GetFaceState(const CRect& face) const
{
    const UINT nState = FACE_FRAME | (IsWindowEnabled() ? 0 : FACE_DISABLED);
    if (!IsFlatLookEnabled())
        return nState;

    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const bool bInside = face.PtInRect(cursor);
    if (!m_bHover || (!bInside && !m_bPressed))
        return nState | FACE_FLAT | FACE_COLD;
    return nState | FACE_FLAT | (bInside && m_bPressed ? FACE_PRESSED : 0);
}

void WTabUpDnButton::OnPaint()
{
    CPaintDC target(this);
    const CRect clip = ClipBox(target);
    OffscreenSurface surface(target, clip);
    CDC& dc = surface.DC();
    dc.FillSolidRect(clip, GetSysColor(COLOR_BTNFACE));

    CRect face = GetClientRect();
    ++face.top;
    WStateBitmap::DrawButtonFrame(dc, face, GetFaceState(face));
    BMBDrawPlainArrow(dc, face, ARROW_DOWN | (IsWindowEnabled() ? 0 : ARROW_DISABLED));
}
