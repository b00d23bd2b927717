#include "tips/ControlTips.h"

#include "tips/DefaultTipWidth.h"

#include <tvkctl/environment/Environment.h>
#include <tvkctl/environment/Screen.h>
#include <tvkctl/hover/Hover.h>
#include <tvkctl/tips/TipPainting.h>
#include <tvkctl/tips/TipQuery.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
constexpr int NoPart = -1;
constexpr int LongestText = 511;
constexpr int DistanceBelowCursor = 20;
constexpr UINT DelayMilliseconds = 500;

class TipWindow : public CWnd
{
public:
    /// The window deletes itself, so that its owner may take it along.
    static HWND Show(HWND hOwner, const char* pszText, CPoint cursor)
    {
        CRect rect(cursor + CSize(0, DistanceBelowCursor), GetTipRequiredSize(pszText, TipFont(), DefaultTipWidth()));
        AdjustRectForMultiScreens(rect);
        if (rect.PtInRect(cursor))
            rect.OffsetRect(0, cursor.y - rect.bottom);

        auto* pTip = new TipWindow;
        if (!pTip->CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, AfxRegisterWndClass(CS_SAVEBITS),
                            pszText, WS_POPUP | WS_DISABLED, rect.left, rect.top, rect.Width(), rect.Height(), hOwner,
                            nullptr))
            return nullptr;
        pTip->ShowWindow(SW_SHOWNA);
        return pTip->m_hWnd;
    }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        PaintTipWindow(dc, GetClientRect(), GetWindowText(), TipFont());
    }

    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TipWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

bool g_bEnabled = true;
HWND g_hControl = nullptr;
bool g_bControlHasTips = false;
int g_nPart = NoPart;
UINT_PTR g_nTimerId = 0;
HWND g_hTip = nullptr;

bool Ask(WPARAM nCode, WTipQuery& query)
{
    query.hWnd = g_hControl;
    return SendMessage(g_hControl, WM_TVK_TIPQUERY, nCode, reinterpret_cast<LPARAM>(&query)) != 0;
}

void CALLBACK ShowTip(HWND, UINT, UINT_PTR, DWORD)
{
    HideControlTip();
    char szText[LongestText + 1] = "";
    WTipQuery query{.nIndex = g_nPart, .pszText = szText, .nTextLength = LongestText};
    GetCursorPos(&query.point);
    if (IsActiveAppWindow(g_hControl) && !GetCapture() && Ask(TIPQUERY_TEXT, query) && *szText)
        g_hTip = TipWindow::Show(GetAncestor(g_hControl, GA_ROOT), szText, query.point);
}

void FollowHoveredWindow()
{
    if (g_hControl == GetHoveredWindow())
        return;
    HideControlTip();
    g_hControl = GetHoveredWindow();
    g_nPart = NoPart;
    WTipQuery query{};
    g_bControlHasTips = g_hControl && CWnd::FromHandlePermanent(g_hControl) && Ask(TIPQUERY_SUPPORT, query) &&
                        (query.dwFlags & TIPQUERY_HAS_TIPS);
}

void FollowHoveredPart(POINT point)
{
    WTipQuery query{.nIndex = NoPart, .point = point};
    const int nPart = Ask(TIPQUERY_HIT_TEST, query) ? query.nIndex : NoPart;
    if (std::exchange(g_nPart, nPart) == nPart)
        return;

    // Someone who is reading tips need not wait for each.
    const UINT nDelay = g_hTip ? USER_TIMER_MINIMUM : DelayMilliseconds;
    HideControlTip();
    if (nPart != NoPart)
        g_nTimerId = SetTimer(nullptr, 0, nDelay, ShowTip);
}

bool DismissesTips(UINT nMessage)
{
    return nMessage == WM_KEYDOWN || nMessage == WM_SYSKEYDOWN || (nMessage > WM_MOUSEMOVE && nMessage <= WM_MOUSELAST);
}
} // namespace

void TrackControlTips(const MSG& msg)
{
    FollowHoveredWindow();
    if (!g_bEnabled || !g_bControlHasTips)
        return;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)
        FollowHoveredPart(msg.pt);
    else if (DismissesTips(msg.message))
        HideControlTip();
}

void HideControlTip()
{
    if (g_nTimerId)
        KillTimer(nullptr, std::exchange(g_nTimerId, 0));
    if (g_hTip)
        DestroyWindow(std::exchange(g_hTip, nullptr));
}

void EnableControlTips(BOOL bEnable)
{
    g_bEnabled = bEnable;
    if (!bEnable)
        HideControlTip();
}
