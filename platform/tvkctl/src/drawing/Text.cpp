#include <tvkctl/drawing/Text.h>

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

#include <string>
#include <string_view>

namespace
{
constexpr std::string_view Ellipsis = "...";
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

SIZE ExtentOf(const CDC& dc, std::string_view text)
{
    SIZE extent{};
    GetTextExtentPoint32(dc.m_hDC, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

/// The longest run of whole characters from the start of the text that is at most `nRoom` pixels long.
std::string_view StartThatFits(const CDC& dc, const char* pszText, int nRoom)
{
    const char* pszEnd = pszText;
    while (*pszEnd && ExtentOf(dc, {pszText, CharNext(pszEnd)}).cx <= nRoom)
        pszEnd = CharNext(pszEnd);
    return {pszText, pszEnd};
}
} // namespace

BOOL FitTextToRect(CDC& dc, CString& strText, const CRect& rect, BOOL bVertical)
{
    const char* pszText = strText;
    const int nRoom = bVertical ? rect.Height() : rect.Width();
    if (!*pszText || ExtentOf(dc, pszText).cx <= nRoom)
        return FALSE;

    std::string fitted(StartThatFits(dc, pszText, nRoom - ExtentOf(dc, Ellipsis).cx));
    if (fitted.empty())
        fitted = StartThatFits(dc, pszText, nRoom);
    else
        fitted += Ellipsis;
    strText = fitted.c_str();
    return TRUE;
}

void DrawDisabledText(CDC& dc, const CString& strText, const CRect& rect, UINT nFormat, int nColor)
{
    CRect embossed = rect + CPoint(1, 1);
    dc.SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.DrawText(strText, &embossed, nFormat);
    dc.SetTextColor(::GetSysColor(nColor));
    CRect place = rect;
    dc.DrawText(strText, &place, nFormat);
}

void TextOutDisabled(CDC& dc, CPoint at, const CString& strText)
{
    dc.SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.TextOut(at.x + 1, at.y + 1, strText);
    dc.SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    dc.TextOut(at.x, at.y, strText);
}

WCharDimensions GetAvgCharDimensions(HFONT hFont)
{
    CClientDC screen(nullptr);
    const SelectedObject font(screen, hFont);
    const SIZE extent = ExtentOf(screen, Letters);
    return {static_cast<float>(extent.cx) / Letters.size(), static_cast<float>(extent.cy)};
}
