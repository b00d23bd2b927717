// A frame's menus as they open, and its status line.

#include <tvkfwk/frames/FrameWnd.h>

#include <tvkfwk/frames/MenuUpdate.h>

namespace
{

/// The flags of the WM_MENUSELECT that says that the menu has closed.
constexpr UINT MENU_CLOSED = 0xFFFF;

UINT PromptOfMenuEntry(UINT nItemID, UINT nFlags)
{
    // Has to come first: 0xFFFF also contains the separator and popup bits, and would otherwise
    // clear the line instead of bringing back the idle message.
    if (nFlags == MENU_CLOSED)
        return AFX_IDS_IDLEMESSAGE;
    // Zero makes OnSetMessageString clear the line, as there is neither an ID nor a text.
    if (nFlags & (MF_SEPARATOR | MF_POPUP))
        return 0;
    return nItemID >= AFX_IDM_FIRST_MDICHILD ? AFX_IDS_MDICHILD : nItemID;
}

} // namespace

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu)
        UpdateMenuCommands(*pMenu, *this, m_bAutoMenuEnable);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    SetMessageText(PromptOfMenuEntry(nItemID, nFlags));
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // Only the part before the first line break is the prompt: "Save the file\nSave" gives "Save
    // the file".
    rMessage = CString::FromResource(nID).SpanExcluding("\n");
}

void CFrameWnd::SetMessageText(LPCSTR pszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(pszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

// A text takes precedence over the ID. The ID is remembered even when there is no status bar, and
// the previous one is returned to the sender.
LRESULT CFrameWnd::OnSetMessageString(WPARAM nID, LPARAM text)
{
    if (CWnd* pBar = GetMessageBar())
    {
        CString message = reinterpret_cast<LPCSTR>(text);
        if (!text && nID)
            GetMessageString(static_cast<UINT>(nID), message);
        pBar->SetWindowText(message);
    }
    return std::exchange(m_nLastMessageID, static_cast<UINT>(nID));
}
