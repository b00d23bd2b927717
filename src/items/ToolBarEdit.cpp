#include <tvkui/items/ToolBarEdit.h>

#include <tvkui/toolbar/ToolBar.h>

IMPLEMENT_DYNAMIC(WTavikToolBarEdit, WTavikEdit)

WTavikToolBarItem* WTavikToolBarEdit::ConstructItem()
{
    return new WTavikToolBarEdit;
}

BOOL WTavikToolBarEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    return WControlItem::PreCreateWindow(cs);
}

void WTavikToolBarEdit::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_pWnd = this;
    if (auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>(); pAppearance && pBar && pBar->IsFlat())
        pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
}

void WTavikToolBarEdit::SetItemFocus()
{
    SetFocus();
}

BOOL WTavikToolBarEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND)
        return WTavikEdit::OnChildNotify(message, wParam, lParam, pResult);
    switch (HIWORD(wParam))
    {
    case EN_SETFOCUS:
        return OnENSetFocus();
    case EN_KILLFOCUS:
        return OnENKillFocus();
    case EN_CHANGE:
        return OnENChange();
    case EN_UPDATE:
        return OnENUpdate();
    case EN_ERRSPACE:
        return OnENErrSpace();
    case EN_MAXTEXT:
        return OnENMaxText();
    case EN_HSCROLL:
        return OnENHScroll();
    case EN_VSCROLL:
        return OnENVScroll();
    default:
        return WTavikEdit::OnChildNotify(message, wParam, lParam, pResult);
    }
}
