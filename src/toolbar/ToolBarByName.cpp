// The forms of the host's interface that take the name of a bar in place of its ID.

#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// TB_NO_BAR, which no registered bar has, for an unknown name.
UINT IdOf(const char* pszName, CWnd* pFrame)
{
    const WTavikToolBar* pBar = WTavikToolBar::FindToolbar(pszName, pFrame);
    return pBar ? pBar->GetID() : TB_NO_BAR;
}
} // namespace

BOOL WTavikToolBar::RenameToolBar(CString strName, const CString& strNewName, CWnd* pFrame)
{
    return RenameToolBar(IdOf(strName, pFrame), strNewName, pFrame);
}

BOOL WTavikToolBar::ResetToolBar(CString strName, CWnd* pFrame)
{
    // Registered bars only, whatever their IDs: the form that takes an ID reaches the status bar as well.
    WTavikToolBar* pBar = FindToolbar(strName, pFrame);
    return pBar && pBar->ResetItems();
}

BOOL WTavikToolBar::DeleteToolBar(CString strName, CWnd* pFrame)
{
    return DeleteToolBar(IdOf(strName, pFrame), pFrame);
}

BOOL WTavikToolBar::ShowTavikToolBar(const char* pszName, BOOL bShow, CWnd* pFrame)
{
    // Registered bars only, as for a reset.
    WTavikToolBar* pBar = FindToolbar(pszName, pFrame);
    if (pBar)
        pBar->Show(bShow, FALSE);
    return pBar != nullptr;
}

BOOL WTavikToolBar::IsTavikToolBarVisible(const char* pszName, CWnd* pFrame)
{
    return IsTavikToolBarVisible(IdOf(pszName, pFrame), pFrame);
}

BOOL WTavikToolBar::GetToolBarPosition(CString strName, UINT& nState, int& nLine, int& nOffset, CPoint& pt,
                                       int& nFloatWidth, CWnd* pFrame)
{
    return GetToolBarPosition(IdOf(strName, pFrame), nState, nLine, nOffset, pt, nFloatWidth, pFrame);
}

BOOL WTavikToolBar::DockToolBar(CString strName, UINT nPosition, int nLine, int nOffset, CWnd* pFrame)
{
    return DockToolBar(IdOf(strName, pFrame), nPosition, nLine, nOffset, pFrame);
}

BOOL WTavikToolBar::FloatToolBar(CString strName, CPoint pt, int nFloatWidth, CWnd* pFrame)
{
    return FloatToolBar(IdOf(strName, pFrame), pt, nFloatWidth, pFrame);
}

BOOL WTavikToolBar::AddItemToToolBar(const char* pszBar, UINT nItemID, DWORD_PTR dwData, UINT nIndex, CWnd* pFrame)
{
    return AddItemToToolBar(IdOf(pszBar, pFrame), nItemID, dwData, nIndex, pFrame);
}

BOOL WTavikToolBar::RemoveItemFromToolbar(CString strBar, UINT nItemID, DWORD_PTR dwData, CWnd* pFrame)
{
    return RemoveItemFromToolbar(IdOf(strBar, pFrame), nItemID, dwData, pFrame);
}

BOOL WTavikToolBar::RemoveAllItemsFromToolBar(CString strBar, CWnd* pFrame)
{
    return RemoveAllItemsFromToolBar(IdOf(strBar, pFrame), pFrame);
}

BOOL WTavikToolBar::GetToolBarItemFromIndex(CString strBar, int nIndex, UINT& nItemID, DWORD_PTR& dwData, CWnd* pFrame)
{
    return GetToolBarItemFromIndex(IdOf(strBar, pFrame), nIndex, nItemID, dwData, pFrame);
}
