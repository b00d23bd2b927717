#include <tvkctl/plugins/AppearancePlugIn.h>

#include <tvkctl/drawing/Arrows.h>
#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
bool IsWithin(HWND hControl, HWND hWnd)
{
    return hWnd && hControl && (hWnd == hControl || IsChild(hControl, hWnd));
}

std::optional<COMBOBOXINFO> ComboInfoOf(HWND hWnd)
{
    char szClass[sizeof WC_COMBOBOX + 1] = "";
    RealGetWindowClass(hWnd, szClass, sizeof szClass);
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (lstrcmpi(szClass, WC_COMBOBOX) != 0 || !GetComboBoxInfo(hWnd, &info))
        return std::nullopt;
    return info;
}

void PaintComboButton(CDC& dc, const CWnd& combo, const COMBOBOXINFO& info, bool bHot)
{
    if (info.stateButton & STATE_SYSTEM_INVISIBLE)
        return;
    UINT nFlags = ARROW_DOWN | ARROW_FLAT;
    if (!combo.IsWindowEnabled())
        nFlags |= ARROW_DISABLED;
    if (bHot)
        nFlags |= ARROW_HOT;
    if (info.stateButton & STATE_SYSTEM_PRESSED)
        nFlags |= ARROW_PRESSED;
    BMBDrawArrowButton(dc, info.rcButton, nFlags);
}
} // namespace

void WWndAppearancePlugIn::SetWindowAppearance(UINT nAppearance)
{
    if (std::exchange(m_nAppearance, nAppearance) != nAppearance)
        Repaint();
}

BOOL WWndAppearancePlugIn::IsBorderVisible() const
{
    return !IsFlat() || ((m_bHot || m_bFocused) && IsWindowEnabled(GetClientHwnd()));
}

std::span<const WPlugInTrap> WWndAppearancePlugIn::PLGINGetMsgMap() const
{
    using enum WPlugInStage;
    static constexpr WPlugInTrap traps[] = {
        {WM_PAINT, After},       {WM_NCPAINT, After},   {WM_ENABLE, After},         {WM_SETFOCUS, After},
        {WM_KILLFOCUS, After},   {WM_COMMAND, After},   {WM_TVK_MOUSEENTER, After}, {WM_TVK_MOUSELEAVE, After},
        {WM_LBUTTONDOWN, After}, {WM_LBUTTONUP, After}, {WM_CAPTURECHANGED, After}};
    return traps;
}

void WWndAppearancePlugIn::PreUnPlug()
{
    m_bHot = false;
    m_bFocused = false;
}

BOOL WWndAppearancePlugIn::PLGINHandlePostTrapMessage(UINT nMessage, WPARAM, LPARAM, LRESULT&)
{
    switch (nMessage)
    {
    case WM_TVK_MOUSEENTER:
        SetHot(true);
        return FALSE;
    case WM_TVK_MOUSELEAVE:
        OnHoverChanged(GetHoveredWindow());
        return FALSE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_COMMAND: // How a child says that it gained or lost the focus.
        SetFocused(IsWithin(GetClientHwnd(), GetFocus()));
        break;
    }

    // Besides painting, these are the messages during which the system's controls draw without being asked to.
    if (IsFlat())
    {
        CWindowDC dc(GetClientWnd());
        PaintFlatBorder(dc, CRect(CPoint(0, 0), GetClientWnd()->GetWindowRect().Size()));
    }
    return FALSE;
}

void WWndAppearancePlugIn::PaintFlatBorder(CDC& dc, const CRect& rect)
{
    const CWnd& wnd = *GetClientWnd();
    const std::optional<COMBOBOXINFO> combo = ComboInfoOf(wnd.m_hWnd);
    const bool bHasTwoPixels = combo || (wnd.GetExStyle() & WS_EX_CLIENTEDGE);
    if (!bHasTwoPixels && !(wnd.GetExStyle() & WS_EX_STATICEDGE))
        return;

    const bool bVisible = IsBorderVisible();
    PaintEdge(dc, rect, bVisible ? COLOR_BTNSHADOW : COLOR_BTNFACE, bVisible ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE);
    if (bHasTwoPixels)
    {
        // At rest a faint outline remains, without which an empty field is lost on a light face colour.
        const int nInnerColor = bVisible ? COLOR_BTNFACE : COLOR_3DLIGHT;
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        PaintEdge(dc, inner, nInnerColor, nInnerColor);
    }
    if (combo)
        PaintComboButton(dc, wnd, *combo, bVisible);
}

void WWndAppearancePlugIn::OnHoverChanged(HWND hHovered)
{
    SetHot(IsWithin(GetClientHwnd(), hHovered));
}

void WWndAppearancePlugIn::SetHot(bool bHot)
{
    if (std::exchange(m_bHot, bHot) != bHot && IsFlat())
        Repaint();
}

void WWndAppearancePlugIn::SetFocused(bool bFocused)
{
    if (std::exchange(m_bFocused, bFocused) != bFocused && IsFlat())
        Repaint();
}

void WWndAppearancePlugIn::Repaint() const
{
    if (const HWND hWnd = GetClientHwnd())
        RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}
