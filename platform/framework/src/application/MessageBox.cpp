#include <tvkfwk/application/WinApp.h>

#include "dialogs/ModalOwner.h"

namespace
{
UINT WithIcon(UINT nType)
{
    if (nType & MB_ICONMASK)
        return nType;
    const UINT nButtons = nType & MB_TYPEMASK;
    return nType | (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    const ModalOwner owner(request.owner, ModalOwner::Disabled::BySystem);
    return ::MessageBox(owner.Handle(), request.text, request.caption, request.type);
}
} // namespace

int CWinApp::DoMessageBox(const MessageBoxRequest& request)
{
    return ShowMessageBox(request);
}

int AfxMessageBox(const MessageBoxRequest& request)
{
    return AfxGetApp() ? AfxGetApp()->DoMessageBox(request) : ShowMessageBox(request);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return AfxMessageBox(MessageBoxRequest{lpszText, AfxGetAppName(), WithIcon(nType)});
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}
