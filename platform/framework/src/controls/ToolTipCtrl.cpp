#include <tvkfwk/controls/ToolTipCtrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace
{
TOOLINFO Tool(const CWnd& window, UINT_PTR nID, const char* lpszText = nullptr, const RECT* pRect = nullptr)
{
    // The size that every version of the control accepts.
    TOOLINFO tool{.cbSize = TTTOOLINFOA_V2_SIZE, .hwnd = window.m_hWnd, .uId = nID};
    tool.lpszText = const_cast<char*>(lpszText);
    if (pRect)
        tool.rect = *pRect;

    if (nID == 0)
    {
        tool.uFlags = TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(window.m_hWnd);
        if (const HWND hParent = ::GetParent(window.m_hWnd))
            tool.hwnd = hParent;
    }
    return tool;
}
} // namespace

BOOL CToolTipCtrl::Create(CWnd* pOwner, DWORD dwStyle)
{
    ::InitCommonControls();
    return CWnd::CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, pOwner ? pOwner->m_hWnd : nullptr, nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* lpszText, const RECT* pRect, UINT_PTR nID)
{
    const TOOLINFO tool = Tool(*pWnd, nID, lpszText, pRect);
    return Send(TTM_ADDTOOL, 0, &tool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nID)
{
    const TOOLINFO tool = Tool(*pWnd, nID);
    Send(TTM_DELTOOL, 0, &tool);
}
