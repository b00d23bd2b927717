// Typing a key sequence into the key field, and giving it to the selected command.

#include <tvkui/customize/ShortcutKeyPage.h>

#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/customize/KeyPageIds.h>
#include <tvkui/shortcuts/SCKManager.h>

namespace
{

/// The captions that give up their mnemonics while the key field has the focus.
constexpr size_t MaxSavedCaptions = 22;

} // namespace

BOOL WShortcutKeyPage::PreTranslateMessage(MSG* pMsg)
{
    if (!m_keyField.m_hWnd || ::GetFocus() != m_keyField.m_hWnd)
        return CPropertyPage::PreTranslateMessage(pMsg);

    BOOL bChanged = FALSE;
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        bChanged = m_sequence.OnKeyDown(static_cast<UINT>(pMsg->wParam));
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        bChanged = m_sequence.OnKeyUp(static_cast<UINT>(pMsg->wParam));
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        return TRUE;
    default:
        break;
    }
    if (!bChanged)
        return CPropertyPage::PreTranslateMessage(pMsg);

    SetSckEditText();
    UpdateUI();
    return TRUE;
}

void WShortcutKeyPage::SetSckEditText()
{
    CString strText;
    m_sequence.GetText(strText);
    if (m_keyField.GetWindowText() != strText)
        m_keyField.SetWindowText(strText);
    const int nLength = strText.GetLength();
    m_keyField.SetSel(nLength, nLength);
    m_keyField.SendMessage(EM_SCROLLCARET);
}

void WShortcutKeyPage::ResetKeySequence()
{
    m_sequence.Reset();
    SetSckEditText();
}

void WShortcutKeyPage::OnEditGetsFocus()
{
    // Alt with a letter is to become a stroke, not to press the control whose mnemonic the letter is.
    m_savedCaptions.clear();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild && m_savedCaptions.size() < MaxSavedCaptions;
         pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        if (pChild->m_hWnd == m_keyField.m_hWnd)
            continue;
        CString strCaption = pChild->GetWindowText();
        if (strCaption.Find('&') < 0)
            continue;
        m_savedCaptions.push_back({pChild->m_hWnd, strCaption});
        RemoveUnderlines(strCaption);
        pChild->SetWindowText(strCaption);
        // A control that draws its own face is not told of a new text.
        pChild->Invalidate();
    }
}

void WShortcutKeyPage::OnEditLosesFocus()
{
    for (const auto& [hWnd, strCaption] : std::exchange(m_savedCaptions, {}))
    {
        if (!::IsWindow(hWnd))
            continue;
        ::SetWindowText(hWnd, strCaption);
        ::InvalidateRect(hWnd, nullptr, TRUE);
    }
}

void WShortcutKeyPage::AssignShortcutKey()
{
    WSCKManager* pManager = GetSckManager();
    CString strCategory, strName;
    const UINT nCommand = GetSelectedCommandID(strCategory, strName);
    if (!pManager || !nCommand || m_sequence.IsEmpty())
        return;

    UINT nOther = 0;
    const SCKLookupResult result = pManager->Lookup(m_nTableID, &m_sequence, SCK_MODE_ALL, &nOther);
    if (result == SCK_PREFIX || (result == SCK_TAKEN && !DeleteOnConflict()))
        return;

    UINT nShowID = 0;
    CString strShowCategory, strShowName;
    if (result == SCK_TAKEN)
    {
        if (NavigateToConflict())
        {
            const WIDManager* pIDManager = GetIDManager();
            if (pIDManager && pIDManager->IsAllocatedID(nOther))
            {
                nShowID = kDynamicCommandID;
                strShowCategory = pIDManager->GetCategoryNameFromID(nOther);
                strShowName = pIDManager->GetCmdNameFromID(nOther);
            }
            else
                nShowID = nOther;
        }
        pManager->RemoveShortcut(m_nTableID, &m_sequence);
    }

    if (nCommand == kDynamicCommandID)
        pManager->AddDynamicShortcut(m_nTableID, &m_sequence, strCategory, strName);
    else
        pManager->AddShortcut(m_nTableID, &m_sequence, nCommand);
    ResetKeySequence();
    if (nShowID)
        SelectCommand(nShowID, strShowCategory, strShowName);
}

void WShortcutKeyPage::SelectCommand(UINT nCommand, const CString& strCategory, const CString& strName)
{
    if (nCommand == kDynamicCommandID)
        m_cmdTree.SelectItem(strCategory, strName);
    else
        m_cmdTree.SelectItem(nCommand);
}

void WShortcutKeyPage::DeleteShortcutKey()
{
    const int nSelected = m_keyList.GetCurSel();
    if (nSelected < 0)
        return;
    static_cast<WShortcutKey*>(m_keyList.GetItemDataPtr(nSelected))->RemoveFromTree();
    m_keyList.SetFocus();
}
