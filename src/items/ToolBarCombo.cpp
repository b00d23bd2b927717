#include <tvkui/items/ToolBarCombo.h>

#include <tvkctl/environment/Environment.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// Asks a control whether it wants the three-dimensional look.
constexpr UINT WM_QUERY3DCONTROLS = 0x036F;
} // namespace

IMPLEMENT_DYNAMIC(WTavikToolBarComboEdit, WTavikComboEdit)

BEGIN_MESSAGE_MAP(WTavikToolBarComboEdit, WTavikComboEdit)
    ON_MESSAGE(WM_QUERY3DCONTROLS, &WTavikToolBarComboEdit::OnQuery3dControls)
END_MESSAGE_MAP()

/// The edit box asks for the three-dimensional look, as every control of the library has it.
LRESULT WTavikToolBarComboEdit::OnQuery3dControls(WPARAM, LPARAM)
{
    return TRUE;
}

IMPLEMENT_DYNAMIC(WTavikToolBarCombo, WAutoSizeCombo)

BEGIN_MESSAGE_MAP(WTavikToolBarCombo, WAutoSizeCombo)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kComboKindMask = 0x3;

template <class TPlugIn>
void MakeFlatOnFlatBar(CWnd& control, const WTavikToolBar* pBar)
{
    if (auto* pAppearance = WWndPlugInClient::FindPlugIn<TPlugIn>(&control); pAppearance && pBar && pBar->IsFlat())
        pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
}
} // namespace

WTavikToolBarItem* WTavikToolBarCombo::ConstructItem()
{
    return new WTavikToolBarCombo;
}

BOOL WTavikToolBarCombo::PreCreateWindow(CREATESTRUCT& cs)
{
    const auto* pBar = DYNAMIC_DOWNCAST(WTavikToolBar, CWnd::FromHandlePermanent(cs.hwndParent));
    if (pBar && pBar->IsCustomizeDialog())
        cs.style = (cs.style & ~kComboKindMask) | CBS_DROPDOWN;
    return WControlItem::PreCreateWindow(cs);
}

void WTavikToolBarCombo::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_pWnd = this;
    MakeFlatOnFlatBar<WWndAppearancePlugIn>(*this, pBar);
    WTavikToolBarWindowItem::CreateTavikToolBarItem(pBar, data);
    if (m_hWnd)
        SetExtendedUI(TRUE);
}

void WTavikToolBarCombo::DiscardTavikToolBarItem()
{
    if (WTavikComboEdit* pEdit = GetComboEdit())
    {
        if (pEdit->m_hWnd)
            pEdit->UnsubclassWindow();
        DestructComboEdit(DetachComboEdit());
    }
    WTavikToolBarWindowItem::DiscardTavikToolBarItem();
}

void WTavikToolBarCombo::SetItemFocus()
{
    SetFocus();
}

WTavikComboEdit* WTavikToolBarCombo::ConstructComboEdit()
{
    return new WTavikToolBarComboEdit;
}

void WTavikToolBarCombo::DestructComboEdit(WTavikComboEdit* pEdit)
{
    delete pEdit;
}

int WTavikToolBarCombo::GetMaxHeight()
{
    return 2 * ::GetSystemMetrics(SM_CYSCREEN) / 3;
}

int WTavikToolBarCombo::GetMinHeight()
{
    return ::GetSystemMetrics(SM_CYSCREEN) / 3;
}

BOOL WTavikToolBarCombo::OnCBNDropDown()
{
    return WAutoSizeCombo::OnCBNDropDown();
}

BOOL WTavikToolBarCombo::OnCBNSelEndOK()
{
    Ok();
    return TRUE;
}

BOOL WTavikToolBarCombo::OnCBNSelEndCancel()
{
    Cancel();
    return TRUE;
}

BOOL WTavikToolBarCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND)
        return WAutoSizeCombo::OnChildNotify(message, wParam, lParam, pResult);

    BOOL bHandled = FALSE;
    // CBN_ERRSPACE is -1.
    switch (static_cast<short>(HIWORD(wParam)))
    {
    case CBN_SELCHANGE:
        bHandled = OnCBNSelChange();
        break;
    case CBN_DBLCLK:
        bHandled = OnCBNDblClk();
        break;
    case CBN_SETFOCUS:
        bHandled = OnCBNSetFocus();
        break;
    case CBN_KILLFOCUS:
        bHandled = OnCBNKillFocus();
        break;
    case CBN_EDITCHANGE:
        bHandled = OnCBNEditChange();
        break;
    case CBN_EDITUPDATE:
        bHandled = OnCBNEditUpdate();
        break;
    case CBN_DROPDOWN:
        bHandled = OnCBNDropDown();
        break;
    case CBN_CLOSEUP:
        bHandled = OnCBNCloseUp();
        break;
    case CBN_SELENDOK:
        bHandled = OnCBNSelEndOK();
        break;
    case CBN_SELENDCANCEL:
        bHandled = OnCBNSelEndCancel();
        break;
    case CBN_ERRSPACE:
        bHandled = OnCBNErrSpace();
        break;
    default:
        break;
    }
    // The drop-down has been sized already; the base would do it again.
    if (bHandled || HIWORD(wParam) == CBN_DROPDOWN)
        return bHandled || CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    return WAutoSizeCombo::OnChildNotify(message, wParam, lParam, pResult);
}

void WTavikToolBarCombo::OnDestroy()
{
    // The list's entries are freed before the window goes, which spares the system a slow clean-up.
    if (UTLIsPlatformNT())
        ResetContent();
    WAutoSizeCombo::OnDestroy();
}

IMPLEMENT_DYNAMIC(WTBHoverTimerCombo, WTavikToolBarCombo)

WTavikToolBarItem* WTBHoverTimerCombo::ConstructItem()
{
    return new WTBHoverTimerCombo;
}

void WTBHoverTimerCombo::AddPlugIns()
{
    WTavikToolBarCombo::AddPlugIns();
    AddPlugIn<WHoverTimerComboPlugin>(*this);
}

BOOL WTBHoverTimerCombo::OnCBNDropDown()
{
    SetHoverCapture(this, HOVER_COMBO);
    return WTavikToolBarCombo::OnCBNDropDown();
}

BOOL WTBHoverTimerCombo::OnCBNCloseUp()
{
    ReleaseHoverCapture();
    return FALSE;
}
