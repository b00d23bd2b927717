// The shortcuts at work: key messages, the texts in menus and tips, and the in-place accelerators.

#include <tvkui/shortcuts/SCKManager.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/scopes/Handles.h>
#include <tvkfwk/windows/Wnd.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/MenuShortcuts.h>
#include <tvkui/core/UiData.h>

#include <algorithm>

namespace
{

bool IsInPlaceFrameActive()
{
    const CWinApp* pApp = AfxGetApp();
    // MFC sets m_pActiveWnd while an object of this application is active in place in a
    // container's window.
    return pApp && pApp->m_pActiveWnd;
}

void SendToMainWindow(UINT nCommand)
{
    if (const CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(WM_COMMAND, nCommand, 0);
}

std::vector<const WShortcutKey*> ShortcutsOf(const WSCKManager& manager, UINT nTableID, UINT nCommand)
{
    std::vector<const WShortcutKey*> shortcuts;
    for (POSITION pos = manager.GetFirstShortcutPosition(nTableID, nCommand); pos;)
    {
        WShortcutKey* pShortcut = nullptr;
        manager.GetNextShortcut(nTableID, nCommand, pos, pShortcut);
        shortcuts.push_back(pShortcut);
    }
    return shortcuts;
}

/// The shortest to press and to read first: a menu and a tip show only the first, and a command's shortcuts come
/// back from the file in another order than they were given, so that order must not decide which one that is.
std::vector<const WShortcutKey*> InShownOrder(std::vector<const WShortcutKey*> shortcuts)
{
    // Compares the number of strokes first and the length of the text second. Ctrl+K, with 6
    // characters, comes before Ctrl+Shift+K, with 12, and a sequence of two strokes comes after
    // both, however short its text. Equal measures keep their order because the sort is stable.
    const auto measure = [](const WShortcutKey* pShortcut) {
        WKeySequence sequence;
        pShortcut->GetKeySequence(&sequence);
        CString strText;
        pShortcut->GetKeyText(strText);
        return std::pair(sequence.GetStrokes().size(), strText.GetLength());
    };
    std::ranges::stable_sort(shortcuts, {}, measure);
    return shortcuts;
}

void AppendLine(CString& strKeys, const WShortcutKey& shortcut)
{
    CString strText;
    shortcut.GetKeyText(strText);
    if (!strKeys.IsEmpty())
        strKeys += '\n';
    strKeys += strText;
}

ACCEL MakeAccelerator(const WKeyStroke& stroke, UINT nCommand)
{
    // Without FVIRTKEY Windows compares the typed character instead of the key, which matches how
    // a character stroke is stored. Ctrl+K becomes the key code 0x4B with FVIRTKEY and FCONTROL.
    const int nFlags = FNOINVERT | (stroke.IsChar() ? 0 : FVIRTKEY) | (stroke.IsCtrl() ? FCONTROL : 0) |
                       (stroke.IsShift() ? FSHIFT : 0) | (stroke.IsAlt() ? FALT : 0);
    return {.fVirt = static_cast<BYTE>(nFlags),
            .key = static_cast<WORD>(stroke.GetKeyWord() & WKeyStroke::CodeMask),
            .cmd = static_cast<WORD>(nCommand)};
}

std::vector<ACCEL> ContainerAccelerators(const WSCKTree& tree)
{
    std::vector<ACCEL> entries;
    // Visits only the root's direct children, which are first strokes: an ACCEL holds a single
    // stroke, so longer sequences cannot be expressed.
    for (POSITION pos = tree.GetFirstChildPosition(); pos;)
    {
        WKeyStroke stroke;
        WSCKTreeNode* pChild = nullptr;
        tree.GetNextChild(pos, stroke, pChild);
        if (pChild->IsContainerShortcut())
            entries.push_back(MakeAccelerator(stroke, pChild->GetCommandID()));
    }
    return entries;
}

} // namespace

BOOL WSCKManager::TranslateMessage(MSG* pMsg)
{
    const UINT vk = static_cast<UINT>(pMsg->wParam);
    // A key-up only refreshes the modifiers and is never consumed.
    if (pMsg->message == WM_KEYUP || pMsg->message == WM_SYSKEYUP)
        m_pending.OnKeyUp(vk);
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;

    // Strokes gathered before the switch are dropped, because the look-up mode changes with it and
    // a prefix found in one mode need not exist in the other.
    if (const bool bInPlace = IsInPlaceFrameActive(); std::exchange(m_bInPlace, bInPlace) != bInPlace)
        m_pending.Reset();
    // FALSE means that no stroke was added, as for a modifier alone or a refused key. The strokes
    // gathered so far are kept.
    if (!m_pending.OnKeyDown(vk))
        return FALSE;

    UINT nCommand = 0;
    const SCKLookupResult result = LookUpPendingSequence(nCommand);
    // Only a prefix keeps its strokes for the next key. With a shortcut Ctrl+K,C the first stroke
    // is consumed without sending a command, and C then completes the sequence. A free sequence is
    // forgotten, and its message goes on to normal handling.
    if (result != SCK_PREFIX)
        m_pending.Reset();

    // Last of all: the command may read keys itself, or end the application.
    if (result == SCK_TAKEN)
        SendToMainWindow(nCommand);
    return result != SCK_FREE;
}

SCKLookupResult WSCKManager::LookUpPendingSequence(UINT& nCommand) const
{
    const int nMode = m_bInPlace ? SCK_MODE_IN_PLACE : SCK_MODE_ALL;
    const SCKLookupResult result = Lookup(m_nCurrentTableID, &m_pending, nMode, &nCommand);
    // The current table wins: the default table is asked only when the current one leaves the
    // sequence free, so a mere prefix in the current table already hides a complete shortcut in
    // the default one.
    if (result != SCK_FREE || m_nCurrentTableID == m_nDefaultTableID)
        return result;
    return Lookup(m_nDefaultTableID, &m_pending, nMode, &nCommand);
}

void WSCKManager::GetShortcutStrings(UINT nCommand, CString& strKeys) const
{
    strKeys.Empty();
    // When both are the same table, this part is skipped, or its shortcuts would be listed twice.
    if (m_nCurrentTableID != m_nDefaultTableID)
    {
        for (const WShortcutKey* pShortcut : InShownOrder(ShortcutsOf(*this, m_nDefaultTableID, nCommand)))
        {
            if (!IsHiddenByCurrentTable(*pShortcut))
                AppendLine(strKeys, *pShortcut);
        }
    }
    for (const WShortcutKey* pShortcut : InShownOrder(ShortcutsOf(*this, m_nCurrentTableID, nCommand)))
        AppendLine(strKeys, *pShortcut);
}

bool WSCKManager::IsHiddenByCurrentTable(const WShortcutKey& shortcut) const
{
    WKeySequence sequence;
    shortcut.GetKeySequence(&sequence);
    // Follows the order in LookUpPendingSequence: a sequence that the current table does not leave
    // free never reaches the default table, so showing it for the default table's command would
    // mislead.
    return IsAssigned(m_nCurrentTableID, &sequence, SCK_MODE_ALL) != SCK_FREE;
}

void WSCKManager::GetDynamicShortcutStrings(const CString& strCategory, const CString& strCommand,
                                            CString& strKeys) const
{
    const WIDManager* pIDs = TVKUIGetIDManager();
    // An ID of 0, which also stands for a missing ID manager, leaves strKeys as the caller passed
    // it.
    if (const UINT nCommand = pIDs ? pIDs->GetAllocatedID(strCategory, strCommand) : 0)
        GetShortcutStrings(nCommand, strKeys);
}

void WSCKManager::RefreshAllMenuShortcutTexts() const
{
    ::RefreshAllMenuShortcutTexts();
}

void WSCKManager::RebuildAcceleratorTable()
{
    CDocTemplate* pTemplate = GetTvkUiData()->GetDocTemplate();
    // Only the default table supplies accelerators, whichever table is current. Without a template
    // or that table, the earlier accelerators stay in place.
    const WSCKTree* pDefaultTree = FindTree(m_nDefaultTableID);
    if (!pTemplate || !pDefaultTree)
        return;

    std::vector<ACCEL> entries = ContainerAccelerators(*pDefaultTree);
    const HACCEL hNew =
        entries.empty() ? nullptr : ::CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
    // The template gets the new handle, or null when there are no entries, before the old one is
    // released at the end of the scope, so it never holds a destroyed table.
    const UniqueAccelerators previous(std::exchange(pTemplate->m_hAccelInPlace, hNew));
}
