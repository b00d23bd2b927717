// The way of a message from the window procedure to its handler.

#include <tvkfwk/windows/Wnd.h>

#include "windows/CurrentMessage.h"
#include "windows/OwnedPopups.h"

namespace
{
/// Finds out whether a command's update handler disables it.
class EnabledProbe : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }

    bool m_bEnabled = true;
};

bool IsCommandEnabled(CCmdTarget& target, UINT nID)
{
    EnabledProbe probe;
    probe.m_nID = nID;
    probe.DoUpdate(&target, FALSE);
    return probe.m_bEnabled;
}

bool IsColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

template <class Record>
const Record& RecordOf(LPARAM lParam)
{
    return *reinterpret_cast<const Record*>(lParam);
}

/// The control that a scroll, colour or owner-draw message is about; null for every other message.
HWND ControlConcerned(HWND hParent, UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM:
    {
        const auto& item = RecordOf<DRAWITEMSTRUCT>(lParam);
        return item.CtlType != ODT_MENU ? item.hwndItem : nullptr;
    }
    case WM_MEASUREITEM:
    {
        const auto& item = RecordOf<MEASUREITEMSTRUCT>(lParam);
        return item.CtlType != ODT_MENU ? ::GetDlgItem(hParent, static_cast<int>(item.CtlID)) : nullptr;
    }
    case WM_COMPAREITEM:
        return RecordOf<COMPAREITEMSTRUCT>(lParam).hwndItem;
    case WM_DELETEITEM:
        return RecordOf<DELETEITEMSTRUCT>(lParam).hwndItem;
    default:
        return IsColorMessage(message) ? reinterpret_cast<HWND>(lParam) : nullptr;
    }
}

/// A control hears of each of its notifications once, however far its parent passes them on.
bool ReflectOnce(HWND hControl, LRESULT* pResult)
{
    return hControl && !CurrentMessage::IsForwarded() && CWnd::ReflectLastMsg(hControl, pResult);
}

/// A dialog that nobody has placed by the end of its initialisation goes to the middle of its owner.
LRESULT InitializeDialog(CWnd& dialog, WPARAM wParam, LPARAM lParam)
{
    const LifeWatch life(dialog);
    const CPoint before = dialog.GetWindowRect().TopLeft();
    const LRESULT result = dialog.WindowProc(WM_INITDIALOG, wParam, lParam);
    if (life.IsAlive() && dialog.m_hWnd && !(dialog.GetStyle() & (WS_CHILD | WS_VISIBLE)) &&
        dialog.GetWindowRect().TopLeft() == before)
        dialog.CenterWindow();
    return result;
}
} // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

LRESULT CALLBACK CWnd::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProc(hWnd, message, wParam, lParam);

    const CurrentMessage current(hWnd, message, wParam, lParam);
    LRESULT result = 0;
    try
    {
        KeepOwnedPopupsInFront(hWnd, message, lParam);
        result = message == WM_INITDIALOG ? InitializeDialog(*pWnd, wParam, lParam)
                                          : pWnd->WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        result = ReportEscapedException();
    }

    // The handle may be used again, whatever the handler did about it.
    if (message == WM_NCDESTROY && FromHandlePermanent(hWnd))
        pWnd->Detach();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An override may have changed the message on its way here.
    const CurrentMessage current(m_hWnd, message, wParam, lParam);
    const LifeWatch life(*this);
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result) || !life.IsAlive())
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    return m_pfnSuper ? ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam)
                      : ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& msg = CurrentMessage::Get();
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    MSG& msg = CurrentMessage::Get();
    msg.time = static_cast<DWORD>(::GetMessageTime());
    msg.pt = MappedMessage{.lParam = static_cast<LPARAM>(::GetMessagePos())}.Point();
    return &msg;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const LifeWatch life(*this);
    LRESULT result = 0;
    bool bHandled = false;
    if (message == WM_COMMAND)
        result = bHandled = OnCommand(wParam, lParam);
    else if (message == WM_NOTIFY)
        bHandled = lParam && OnNotify(wParam, lParam, &result);
    else
        bHandled = ReflectOnce(lParam ? ControlConcerned(m_hWnd, message, lParam) : nullptr, &result);

    if (!bHandled && life.IsAlive())
    {
        MappedMessage mapped{.code = message, .wParam = wParam, .lParam = lParam};
        bHandled = CallMappedHandler(mapped);
        result = mapped.result;
    }
    if (pResult)
        *pResult = result;
    return bHandled || !life.IsAlive();
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const auto hControl = reinterpret_cast<HWND>(lParam);
    if (!hControl)
        return nID != 0 && (!IsCommandEnabled(*this, nID) || RouteCommand(nID));

    const LifeWatch life(*this);
    if (m_bExchangingData || ReflectOnce(hControl, nullptr) || !life.IsAlive())
        return TRUE;
    MappedMessage message = MappedMessage::Command(nID, HIWORD(wParam));
    return nID != 0 && OnCmdMsg(message);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR& header = *reinterpret_cast<NMHDR*>(lParam);
    const LifeWatch life(*this);
    if (m_bExchangingData || ReflectOnce(header.hwndFrom, pResult) || !life.IsAlive())
        return TRUE;

    MappedMessage message = MappedMessage::Notify(header);
    message.result = *pResult;
    const BOOL bHandled = OnCmdMsg(message);
    *pResult = message.result;
    return bHandled;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    return pChild && pChild->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& msg = CurrentMessage::Get();
    LRESULT ignored = 0;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult ? pResult : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    MappedMessage mapped{.kind = MessageKind::Reflected, .code = message, .wParam = wParam, .lParam = lParam};
    if (message == WM_COMMAND)
    {
        mapped.kind = MessageKind::ReflectedCommand;
        mapped.code = HIWORD(wParam);
    }
    else if (message == WM_NOTIFY)
    {
        mapped.kind = MessageKind::ReflectedNotify;
        mapped.code = RecordOf<NMHDR>(lParam).code;
    }

    mapped.result = pResult ? *pResult : 0;
    const bool bHandled = CallMappedHandler(mapped);
    if (pResult)
        *pResult = mapped.result;
    return bHandled && !(IsColorMessage(message) && mapped.result == 0);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = hWnd == hWndStop ? nullptr : ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* pMsg)
{
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && IsDialogMessage(pMsg);
}

// The system tells only top-level windows of these two changes.

void CWnd::OnSysColorChange()
{
    if (!(GetStyle() & WS_CHILD))
        SendMessageToDescendants(WM_SYSCOLORCHANGE);
    Default();
}

void CWnd::OnSettingChange(UINT uFlags, LPCSTR lpszSection)
{
    if (!(GetStyle() & WS_CHILD))
        SendMessageToDescendants(WM_SETTINGCHANGE, uFlags, reinterpret_cast<LPARAM>(lpszSection));
    Default();
}
