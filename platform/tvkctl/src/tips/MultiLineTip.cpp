#include <tvkctl/tips/MultiLineTip.h>

#include "tips/DefaultTipWidth.h"

namespace
{
LRESULT SendTool(CWnd& tip, UINT nMessage, TOOLINFO& tool)
{
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    return tip.SendMessage(nMessage, 0, reinterpret_cast<LPARAM>(&tool));
}

bool MayBringUpTip(UINT nMessage)
{
    return nMessage == WM_TIMER || nMessage == TTM_TRACKACTIVATE || nMessage == TTM_POPUP;
}
} // namespace

IMPLEMENT_DYNAMIC(WMultiLineTip, CToolTipCtrl)

BOOL WMultiLineTip::Create(CWnd* pOwner, DWORD dwStyle)
{
    if (!CToolTipCtrl::Create(pOwner, dwStyle | TTS_NOPREFIX))
        return FALSE;
    SetMaxTipWidth(GetTipWidth());
    return TRUE;
}

BOOL WMultiLineTip::AddTool(TOOLINFO tool)
{
    return SendTool(*this, TTM_ADDTOOL, tool) != 0;
}

void WMultiLineTip::DelTool(TOOLINFO tool)
{
    SendTool(*this, TTM_DELTOOL, tool);
}

BOOL WMultiLineTip::HasTool(TOOLINFO tool)
{
    tool.lpszText = nullptr;
    return SendTool(*this, TTM_GETTOOLINFO, tool) != 0;
}

int WMultiLineTip::GetTipWidth() const
{
    return DefaultTipWidth();
}

LRESULT WMultiLineTip::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (MayBringUpTip(nMessage))
        DefWindowProc(TTM_SETMAXTIPWIDTH, 0, GetTipWidth());
    return CToolTipCtrl::WindowProc(nMessage, wParam, lParam);
}
