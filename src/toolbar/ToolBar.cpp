// A bar's life: its window, its name and its style.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarWalks.h"
#include "toolbar/ToolBarTips.h"

#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkctl/environment/Environment.h>
#include <tvkctl/hover/Hover.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <memory>

IMPLEMENT_DYNAMIC(WTavikToolBar, CControlBar)

BEGIN_MESSAGE_MAP(WTavikToolBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_GETFONT, &WTavikToolBar::OnGetFont)
    ON_MESSAGE(WM_TAVIK_QUERY_BAR_TYPE, &WTavikToolBar::OnQueryBarType)

    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_TVK_MOUSEENTER, &WTavikToolBar::OnMouseEnter)
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WTavikToolBar::OnMouseLeave)

    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()

    ON_WM_ENTERMENULOOP()
    ON_WM_EXITMENULOOP()
    ON_WM_INITMENU()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_MENUCHAR()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()

    ON_MESSAGE(WM_HELPHITTEST, &WTavikToolBar::OnHelpHitTest)
    ON_MESSAGE(WM_NOTIFYFORMAT, &WTavikToolBar::OnNotifyFormat)
    ON_WM_TIMER()
END_MESSAGE_MAP()

WTavikToolBar::WTavikToolBar() = default;

// The bar is taken off the list first, so that PostNcDestroy, which runs inside DestroyWindow,
// finds it gone and does not delete it a second time.
WTavikToolBar::~WTavikToolBar()
{
    // Here the handlers of this class still run, which they would not from the destructor of the base.
    RemoveBar(this);
    if (m_hWnd)
        DestroyWindow();
    // A bar that never had a window got no OnDestroy, so its items are cleared here.
    m_items.Clear();
    if (m_pStatusBar == this)
        m_pStatusBar = nullptr;
    if (m_pFlyout == this)
        m_pFlyout = nullptr;
}

BOOL WTavikToolBar::Create(CWnd* pParent, UINT nBarID, DWORD dwStyle, UINT nID)
{
    // The cast below relies on the IsFrameWnd test.
    if (!pParent || !pParent->IsFrameWnd() || !IsTavikToolBarsLoaded(pParent))
        return FALSE;

    m_pTopLevelFrame = static_cast<CFrameWnd*>(pParent);
    // The style is split by CBRS_ALL: those bits stay with the bar, and the rest goes to the
    // window.
    m_dwStyle |= (dwStyle & CBRS_ALL) | CBRS_FLYBY;
    if (UTLIsUIShell())
        m_dwStyle |= CBRS_BORDER_3D;
    if (nID == AFX_IDW_TOOLBAR)
        m_dwStyle |= CBRS_HIDE_INPLACE;
    if (!CreateBarWindow(pParent, dwStyle & ~CBRS_ALL, CRect(0, 0, 0, 0), nID))
        return FALSE;

    SetID(nBarID);
    // The bar is registered only once its window exists. After a failure before this point
    // PostNcDestroy does not delete it, and the caller still owns it.
    RegisterBar(this);
    SetOwner(GetToolBarOwner(pParent));
    return TRUE;
}

BOOL WTavikToolBar::CreateBarWindow(CWnd* pParent, DWORD dwStyle, const CRect& rect, UINT nID)
{
    // Windows sends double clicks only to a class with CS_DBLCLKS, so the double-click handlers
    // depend on it. A system colour used as a class brush is passed as its index plus one.
    const LPCSTR pszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (!CWnd::Create(pszClass, nullptr, dwStyle, rect, pParent, nID))
        return FALSE;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetTvkUiData()->GetDialogFont()));
    return TRUE;
}

BOOL WTavikToolBar::CreateToolBar(CFrameWnd* pFrame, WBarData& data)
{
    // A bar marked as system-defined is not restored when its ID has no default any more. A user's
    // own bar lacks the mark and passes without one.
    const bool bDroppedByHost = (data.m_dwStyle & BARSTYLE_SYSTEM_DEFINED) && !GetDefaultBarData(pFrame, data.m_nID);
    if (bDroppedByHost)
        return FALSE;

    auto pNew = std::make_unique<WTavikToolBar>();
    if (!pNew->Create(pFrame, data.m_nID, 0, AFX_IDW_TOOLBAR))
        return FALSE;

    // From here on the bar deletes itself, through DestroyBar or PostNcDestroy, so the unique_ptr
    // must let go.
    WTavikToolBar& bar = *pNew.release();
    bar.EnableDocking(CBRS_ALIGN_ANY);
    bar.ApplyRecord(data);
    // A floating bar is shown at once only while m_bFrameVisible is set; a docked one does not
    // depend on it.
    if (data.m_bVisible && (data.m_nDockBarID != AFX_IDW_DOCKBAR_FLOAT || m_bFrameVisible))
        bar.ShowWindow(SW_SHOW);
    return TRUE;
}

// Uses up part of the record: the item block is moved out of `data`, which is why it is not const.
void WTavikToolBar::ApplyRecord(WBarData& data)
{
    m_bVisibleState = data.m_bVisible;
    m_nFloatWidth = data.m_nFloatWidth;
    m_stored = {data.m_nDockBarID, data.m_PrevDockPos, data.m_rect, data.m_ptFloat};
    m_placement.ptLastFloat = data.m_ptFloat;
    SetWindowText(data.m_strName);
    SetItemSizes(data.m_cxButton, data.m_cyButton);
    SetTBStyle(data.m_dwStyle);
    UpdateSystemStyle();

    // A read-only bar, or a record without item lists, gets no items here and just keeps the
    // block.
    if (!IsReadOnly() && !data.m_ItemArrays.IsEmpty())
        SetItems(data);
    else
        m_itemBlock = std::exchange(data.m_ItemBlock, std::nullopt);
}

BOOL WTavikToolBar::DeleteBar()
{
    if (IsSystemDefined())
        return FALSE;
    DestroyBar();
    return TRUE;
}

// The bar is gone when this returns, so the caller must not touch it again. Removing it from the
// list first leaves the deletion to the last line instead of PostNcDestroy.
void WTavikToolBar::DestroyBar()
{
    RemoveBar(this);
    if (CControlBar::IsFloating())
        GetDockingFrame()->DestroyWindow();
    // Destroying the floating frame also destroys the windows inside it, so the handle is tested
    // only afterwards.
    if (m_hWnd)
        DestroyWindow();
    delete this;
}

void WTavikToolBar::OnDestroy()
{
    ToolBarTips::Shared().Forget(*this);
    // The flag is set before the items go, so that code called during their deletion can tell that
    // the bar is closing. WM_DESTROY comes before the child windows are destroyed, so the items'
    // controls still exist here.
    m_bDestroying = TRUE;
    DeleteItems(TRUE);
    WDragDropTarget::Revoke();
    m_bDropTarget = FALSE;
    CControlBar::OnDestroy();
}

void WTavikToolBar::PostNcDestroy()
{
    // Deletes the bar only if it was still listed, as when its parent takes the window down.
    // DestroyBar and the destructor have removed it by then and finish the deletion themselves.
    if (RemoveBar(this))
        delete this;
}

void WTavikToolBar::Show(BOOL bShow, BOOL bDelay)
{
    m_pTopLevelFrame->ShowControlBar(this, bShow, bDelay);
    if (!bShow)
        DiscardAllItems();
    else
        CreateAllItems();
    // With `bDelay` the bars are not flowed here, even though the items have been created.
    if (bShow && !bDelay)
        FlowBars(m_pTopLevelFrame);

    // The owner hears of the change last, when the items are already created or discarded. The
    // record may lie on the stack because NotifyOwner waits for the answer.
    TBarShownNotification shown{m_nID, bShow};
    NotifyOwner(*this, TAVIKN_BAR_SHOWN, &shown);
}

// An ID is refused when another bar of the same frame has it; setting the bar's own ID again
// succeeds. Without a frame nothing is checked.
BOOL WTavikToolBar::SetID(UINT nID)
{
    const WTavikToolBar* pOther = m_pTopLevelFrame ? FindToolbar(nID, m_pTopLevelFrame) : nullptr;
    if (pOther && pOther != this)
        return FALSE;
    m_nID = nID;
    return TRUE;
}

void WTavikToolBar::GetBarName(CString& strName) const
{
    // The window text of an inspector bar also names its mode.
    const WBarData* pDefault = IsInspector() ? GetDefaultBarData(m_pTopLevelFrame, m_nID) : nullptr;
    strName = pDefault ? pDefault->m_strName : GetWindowText();
}

void WTavikToolBar::SetCaption(const CString& strCaption)
{
    SetWindowText(strCaption);
    if (!CControlBar::IsFloating())
        return;
    // The frame around a floating bar has a window text of its own, which must follow the bar's.
    CFrameWnd* pFloatingFrame = GetDockingFrame();
    pFloatingFrame->SetWindowText(strCaption);
    pFloatingFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_NOCHILDREN);
}

WTavikToolBarManager* WTavikToolBar::GetToolBarManager() const
{
    return GetToolBarManager(m_pTopLevelFrame);
}

WTBBitmapManager* WTavikToolBar::GetBitmapManager() const
{
    return GetBitmapManager(m_pTopLevelFrame);
}

LRESULT WTavikToolBar::OnQueryBarType(WPARAM wParam, LPARAM)
{
    // Answers with the part of the requested mask that applies to a toolbar, so 0 when that type
    // was not asked for.
    return static_cast<LRESULT>(wParam & BARTYPE_TOOLBAR);
}
