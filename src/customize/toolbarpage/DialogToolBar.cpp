// The palette of buttons on the toolbar page.

#include <tvkui/customize/DialogToolBar.h>

#include <tvkui/core/Category.h>
#include <tvkui/core/CommandInfo.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/items/MacroButtons.h>
#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/TBCmdUI.h>
#include <tvkui/toolbar/ToolBarItem.h>
#include <tvkui/toolbar/ToolBarStyles.h>

#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <climits>

IMPLEMENT_DYNAMIC(WTavikDialogToolBar, WTavikToolBar)

BEGIN_MESSAGE_MAP(WTavikDialogToolBar, WTavikToolBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{

constexpr int kMargin = 2;
constexpr int kAtEnd = INT_MAX; ///< An insertion index beyond any bar's last item
/// The macro images of the common strips: four rows of ten.
constexpr int kFirstMacroImage = 1022;
constexpr int kLastMacroImage = 1025;
constexpr int kMacroImagesPerRow = 10;

bool IsToolBarText(const CString& strText)
{
    return (GetCommandUIFlags(strText) & kToolBarCommand) != 0;
}

} // namespace

WTavikDialogToolBar::WTavikDialogToolBar()
{
    m_nTBStyle |= BARSTYLE_READ_ONLY;
    m_placement.position = DOCKPOS_FLOATING;
}

WTavikDialogToolBar::~WTavikDialogToolBar() = default;

BOOL WTavikDialogToolBar::Create(CWnd* pParent, CFrameWnd* pFrame, CRect rect)
{
    m_pTopLevelFrame = pFrame;
    if (!CreateBarWindow(pParent, WS_CHILD | WS_VISIBLE, rect, AFX_IDW_TOOLBAR))
        return FALSE;
    m_rcItems = rect;
    pParent->MapWindowPoints(this, &m_rcItems);
    return TRUE;
}

BOOL WTavikDialogToolBar::IsDataAcceptable(COleDataObject* pDataObject)
{
    return WDragDropTarget::IsDataAcceptable(pDataObject);
}

void WTavikDialogToolBar::ClearItems(BOOL bRelayout)
{
    SelectItem(nullptr, TRUE);
    DeleteItems(TRUE);
    ObtainItemArray(m_nCurrentMode);
    if (bRelayout)
        LayOut();
}

BOOL WTavikDialogToolBar::Populate(CString strCategory)
{
    ClearItems(FALSE);
    m_bHasItems = FALSE;
    if (WCustomizeMgr* pManager = TVKUIGetCustomizeMgr())
        PopulateEx(pManager->GetMasterMemMenu(), strCategory);
    LayOut();
    return m_bHasItems;
}

BOOL WTavikDialogToolBar::PopulateEx(HMEMMENU hMenu, const CString& strCategory)
{
    const int nCount = mmGetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
    {
        const HMEMMENU hPopup = mmGetSubMenu(hMenu, i);
        if (!hPopup)
            continue;
        const CString strText = mmGetMenuString(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        if (!IsToolBarText(strText))
            continue;
        if (StrippedMenuText(strText, kStripAll) == strCategory)
        {
            AppendButtons(hPopup);
            return TRUE;
        }
        if (PopulateEx(hPopup, strCategory))
            return TRUE;
    }
    return FALSE;
}

void WTavikDialogToolBar::AppendButtons(HMEMMENU hPopup)
{
    // A separator goes in only between buttons: never first, never two in a row.
    bool bSeparatorLast = true;
    const int nCount = mmGetMenuItemCount(hPopup);
    for (int i = 0; i < nCount; ++i)
    {
        if (mmGetSubMenu(hPopup, i))
            continue;
        const CString strText = mmGetMenuString(hPopup, static_cast<UINT>(i), MF_BYPOSITION);
        if (strText.IsEmpty())
        {
            if (!bSeparatorLast && AddItem(kAtEnd, TB_SPACER_ID, TRUE))
                bSeparatorLast = true;
            continue;
        }
        // A command the item table has no row for cannot be a button.
        const UINT nID = mmGetMenuItemID(hPopup, i);
        if (!IsToolBarText(strText) || !FindItemData(m_pTopLevelFrame, nID))
            continue;
        if (WTavikToolBarItem* pItem = AddItem(kAtEnd, nID, TRUE))
        {
            m_bHasItems = TRUE;
            pItem->ShowCustomizeText();
            bSeparatorLast = false;
        }
    }
}

WTavikMacroButton* WTavikDialogToolBar::AppendMacroButton(const char* pszCategory, const char* pszCommand, int nImage,
                                                          int nColumn)
{
    WTavikToolBarItem* pItem = AddItem(kAtEnd, TB_MACRO_BUTTON_ID, FALSE);
    auto* pButton = dynamic_cast<WTavikMacroButton*>(pItem);
    if (!pButton)
    {
        if (pItem)
            RemoveItem(pItem, 0);
        return nullptr;
    }
    for (WTavikToolBarItem* pVariant : pItem->GetVariants())
    {
        if (auto* pMacro = dynamic_cast<WTavikMacroButton*>(pVariant))
            pMacro->Initialise(pszCategory, pszCommand, nImage, nColumn);
    }
    CreateToolBarItem(pItem);
    return pButton;
}

BOOL WTavikDialogToolBar::Populate(CString strCategory, CString strCommand)
{
    ClearItems(TRUE);
    for (int nImage = kFirstMacroImage; nImage <= kLastMacroImage; ++nImage)
    {
        for (int nColumn = 0; nColumn < kMacroImagesPerRow; ++nColumn)
            AppendMacroButton(strCategory, strCommand, nImage, nColumn);
    }
    AddItem(kAtEnd, TB_SPACER_ID, TRUE);
    WTavikMacroButton* pText = AppendMacroButton(strCategory, strCommand, kFirstMacroImage, 0);
    if (pText)
        pText->SetItemTextMode(TRUE);
    m_bHasItems = pText != nullptr;
    LayOut();
    return m_bHasItems;
}

BOOL WTavikDialogToolBar::PopulateEntireDynamicCategory(WCategory& category)
{
    ClearItems(TRUE);
    const CString strCategory = category.GetName();
    WTavikMacroButton* pLast = nullptr;
    for (POSITION pos = category.GetFirstCmd(); pos;)
    {
        const char* pszCommand = category.GetNextCmd(pos);
        if (pszCommand)
            pLast = AppendMacroButton(strCategory, pszCommand, kFirstMacroImage, 0);
    }
    m_bHasItems = pLast != nullptr;
    LayOut();
    return m_bHasItems;
}

void WTavikDialogToolBar::LayOut()
{
    CRect rect = m_rcItems;
    rect.DeflateRect(kMargin, kMargin);
    PositionItems(&rect, TRUE, DOCKPOS_FLOATING);
    OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(AfxGetMainWnd()), TRUE);
    Invalidate();
}

BOOL WTavikDialogToolBar::SelectDlgBarItem(UINT nID, DWORD_PTR dwData)
{
    WTBIArray* pItems = GetItemArray(0);
    if (!pItems)
        return FALSE;
    for (int i = 0; i < pItems->GetSize(); ++i)
    {
        WTavikToolBarItem* pItem = pItems->GetAt(i);
        if (pItem->GetID() == nID && pItem->CompareItemData(dwData) == 1)
        {
            SelectItem(pItem, TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

void WTavikDialogToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    WTBIArray* pItems = pTarget ? GetItemArray(0) : nullptr;
    if (!pItems)
        return;
    // The palette offers every button, whatever state its command is in.
    VTBCmdUI cmdUI;
    for (int i = 0; i < pItems->GetSize(); ++i)
    {
        WTavikToolBarItem* pItem = pItems->GetAt(i);
        if (pItem->IsSpacer())
            continue;
        cmdUI.m_pItem = pItem;
        cmdUI.m_nID = pItem->GetUpdateUIID();
        cmdUI.Enable(TRUE);
        cmdUI.SetCheck(ITEM_UNCHECKED);
    }
}

void WTavikDialogToolBar::SelectUnderPoint(CPoint point)
{
    WTavikToolBarItem* pItem = MouseTarget(point);
    if (pItem && !pItem->IsSpacer())
        SelectItem(pItem, TRUE);
}

void WTavikDialogToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    SelectUnderPoint(point);
    WTavikToolBar::OnLButtonDown(nFlags, point);
}

void WTavikDialogToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    SelectUnderPoint(point);
    WTavikToolBar::OnRButtonDown(nFlags, point);
}

void WTavikDialogToolBar::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void WTavikDialogToolBar::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
