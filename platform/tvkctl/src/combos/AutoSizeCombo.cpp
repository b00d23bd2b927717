#include <tvkctl/combos/AutoSizeCombo.h>

#include <tvkctl/environment/Environment.h>

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(WAutoSizeCombo, CComboBox)

BEGIN_MESSAGE_MAP(WAutoSizeCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

WAutoSizeCombo::WAutoSizeCombo() = default;

WAutoSizeCombo::~WAutoSizeCombo()
{
    DeleteComboEdit();
}

void WAutoSizeCombo::AddPlugIns()
{
    AddPlugIn<WWndAppearancePlugIn>();
}

WTavikComboEdit* WAutoSizeCombo::ConstructComboEdit()
{
    return new WTavikComboEdit;
}

void WAutoSizeCombo::DestructComboEdit(WTavikComboEdit* pEdit)
{
    delete pEdit;
}

WTavikComboEdit* WAutoSizeCombo::DetachComboEdit()
{
    return std::exchange(m_pComboEdit, nullptr);
}

void WAutoSizeCombo::DeleteComboEdit()
{
    if (WTavikComboEdit* pEdit = DetachComboEdit())
    {
        if (pEdit->m_hWnd)
            pEdit->UnsubclassWindow();
        DestructComboEdit(pEdit);
    }
}

int WAutoSizeCombo::GetMaxHeight()
{
    return 2 * ::GetSystemMetrics(SM_CYSCREEN) / 3;
}

int WAutoSizeCombo::GetMinHeight()
{
    return ::GetSystemMetrics(SM_CYSCREEN) / 3;
}

int WAutoSizeCombo::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CComboBox::OnCreate(pCreate) == -1)
        return -1;
    SubclassEdit();
    return 0;
}

void WAutoSizeCombo::SubclassEdit()
{
    COMBOBOXINFO info{.cbSize = sizeof info};
    if (m_pComboEdit || !::GetComboBoxInfo(m_hWnd, &info) || !info.hwndItem || info.hwndItem == m_hWnd)
        return;
    m_pComboEdit = ConstructComboEdit();
    if (m_pComboEdit && !m_pComboEdit->SubclassWindow(info.hwndItem))
        DeleteComboEdit();
}

void WAutoSizeCombo::OnDestroy()
{
    if (m_pComboEdit && m_pComboEdit->m_hWnd)
        m_pComboEdit->UnsubclassWindow();
    CComboBox::OnDestroy();
}

BOOL WAutoSizeCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN && OnCBNDropDown())
        return TRUE;
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL WAutoSizeCombo::OnCBNDropDown()
{
    // A combo box takes the height of its list from the height that its window is given.
    const int nEntries = std::max(1, GetCount());
    const int nNeeded = nEntries * std::max(1, GetItemHeight(0)) + 2 * ::GetSystemMetrics(SM_CYBORDER);
    const int nList = nNeeded > GetMaxHeight() ? std::max(GetMaxHeight(), GetMinHeight()) : nNeeded;
    const CRect field = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, field.Width(), field.Height() + nList,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    return FALSE;
}

void WHoverTimerComboHelper::OnHoverOpen()
{
    m_combo.SetFocus();
    m_combo.ShowDropDown(TRUE);
}

void WHoverTimerComboHelper::OnHoverClose()
{
    m_combo.ShowDropDown(FALSE);
}

WHoverTimerComboPlugin::WHoverTimerComboPlugin(WHoverTimerComboHelper& helper) : WHoverTimerPlugin(helper) {}
