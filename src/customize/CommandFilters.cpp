// What the toolbar page's and the menu page's trees keep, and what the menu page's tree does besides.

#include <tvkui/customize/Command.h>

#include <tvkfwk/ole/DataSource.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/customize/ToolPage.h>

// Takes the text from WCommand and doubles its ampersands, so "Drag & Drop" becomes "Drag &&
// Drop". Text drawn with mnemonic processing then shows one plain ampersand instead of an
// underlined letter.
void WToolBarCommand::GetTreeItemText(HTREEITEM hItem, CString& strText) const
{
    WCommand::GetTreeItemText(hItem, strText);
    strText.Replace("&", "&&");
}

BOOL WToolBarCommand::OnAddRemoveCommand()
{
    // The palette shows the category as it is now.
    if (m_pParentPage)
        m_pParentPage->_UpdateCustomCategory(CString(), TRUE);
    return WCommand::OnAddRemoveCommand();
}

BOOL WToolBarCommand::FilterCommandCategories(CString& strCategory, CString& strCommand, UINT)
{
    // An empty strCommand means that the category itself is being tested. The reference matters:
    // stripping the mnemonic below changes the caller's own string. The flags are read first,
    // while the mnemonic is still in the text.
    CString& strTested = strCommand.IsEmpty() ? strCategory : strCommand;
    if (!(GetCommandUIFlags(strTested) & kToolBarCommand))
        return FALSE;
    StripMnemonic(strTested, kStripAll);
    return TRUE;
}

const CLIPFORMAT WMenuCommand::cfTavikMenu = static_cast<CLIPFORMAT>(::RegisterClipboardFormat("Tavik Menu"));

IMPLEMENT_DYNAMIC(WMenuCommand, WCommand)

BEGIN_MESSAGE_MAP(WMenuCommand, WCommand)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL WMenuCommand::FilterCommandCategories(CString& strCategory, CString& strCommand, UINT)
{
    CString& strTested = strCommand.IsEmpty() ? strCategory : strCommand;
    if (!(GetCommandUIFlags(strTested) & kMenuCommand))
        return FALSE;
    // The tree shows names as the user reads them; GetEntryName gives an entry its mnemonic back.
    StripMnemonic(strTested, kStripAll);
    return TRUE;
}

// The item data holds the command ID, and the customise manager turns it into the full name. The
// shown text stands in for a dynamic command, for a missing manager and for an empty name.
CString WMenuCommand::GetEntryName(HTREEITEM hItem) const
{
    const CString strShown = GetItemText(hItem);
    WCustomizeMgr* pManager = TVKUIGetCustomizeMgr();
    if (GetItemData(hItem) == kDynamicCommand || !pManager)
        return strShown;
    const CString strName = pManager->GetCommandInformation(static_cast<UINT>(GetItemData(hItem))).GetCommandName(TRUE);
    return strName.IsEmpty() ? strShown : strName;
}

BOOL WMenuCommand::OnDragBegin(HTREEITEM hItem, COleDataSource*& pSource, DWORD& dwEffects, WDragSourceManager*&)
{
    if (!IsCommand(hItem))
        return FALSE;
    // OnCommandCopy takes no argument, so the item is left in a member before the call. A drag
    // uses m_hDragItem; the Ctrl+C path in OnKeyDown clears it and sets m_hContextItem.
    m_hDragItem = hItem;
    OnCommandCopy();
    // A command of this tree travels as no branch: the block holds null.
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(UINT32));
    if (!hBlock)
        return FALSE;
    pSource->CacheGlobalData(cfTavikMenu, hBlock);
    dwEffects = DROPEFFECT_COPY;
    return TRUE;
}

void WMenuCommand::OnDragEnd(HTREEITEM, DWORD, const WDragSourceManager&)
{
    m_hDragItem = nullptr;
}

void WMenuCommand::OnLButtonDblClk(UINT, CPoint)
{
    if (IsCommand(GetSelectedItem()))
    {
        // A WM_COMMAND whose wParam has a zero high word reads as BN_CLICKED, so the parent acts
        // as if its button 1005 had been pressed.
        constexpr UINT AddButton = 1005;
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, AddButton);
    }
    Default();
}

void WMenuCommand::OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags)
{
    const HTREEITEM hCaret = GetSelectedItem();
    // An item without a parent is a root of the tree and is not copied; its key goes on to
    // WCommand.
    if ((nChar == 'C' || nChar == 'c') && ::GetKeyState(VK_CONTROL) < 0 && hCaret && GetParentItem(hCaret))
    {
        m_hDragItem = nullptr;
        m_hContextItem = hCaret;
        OnCommandCopy();
        return;
    }
    WCommand::OnKeyDown(nChar, nRepeat, nFlags);
}

void WMenuCommand::OnChar(UINT nChar, UINT, UINT)
{
    // Ctrl+C also arrives as character 3 ('C' is 0x43, and 0x43 & 0x1F is 3). It is swallowed
    // here, as OnKeyDown deals with the key and the tree would otherwise take the character as
    // typed search text.
    constexpr UINT CtrlC = 3;
    if (nChar != CtrlC)
        Default();
}
