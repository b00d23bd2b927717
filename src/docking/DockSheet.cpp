// A property sheet that docks as one object and holds dock pages.

#include <tvkui/docking/DockSheet.h>

#include "docking/DockRecords.h"

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingManager.h>

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/objects/Exception.h>

#include <functional>

IMPLEMENT_SERIAL(WTavikDockPSheet, CPropertySheet, 0)

BEGIN_MESSAGE_MAP(WTavikDockPSheet, CPropertySheet)
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CLOSE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
/// The Windows 95 family, with a common-controls library that predates DllGetVersion.
BOOL IsOldComCtl32Dll()
{
    constexpr DWORD WIN9X_FAMILY = 0x80000000;
    if (!(::GetVersion() & WIN9X_FAMILY))
        return FALSE;
    const HMODULE hModule = ::LoadLibrary("COMCTL32.DLL");
    if (!hModule)
        return FALSE;
    const BOOL bOld = ::GetProcAddress(hModule, "DllGetVersion") == nullptr;
    ::FreeLibrary(hModule);
    return bOld;
}

constexpr UINT SELECT_REASON_MASK = 0x3;
} // namespace

WTavikDockPSheet::WTavikDockPSheet() : m_bOldComCtl(IsOldComCtl32Dll())
{
    SetDockType(DOCKTYPE_WINDOWS);
}

WTavikDockPSheet::~WTavikDockPSheet()
{
    m_bDestroying = TRUE;
    while (GetPageCount() > 0)
    {
        WTavikDockPPage* pPage = GetDockPage(GetPageCount() - 1);
        RemoveDockPage(pPage);
        delete pPage;
    }
}

void WTavikDockPSheet::AddPlugIns()
{
    AddPlugIn<WPlugInSheetHelp>(m_bHelp);
}

WTavikDockPPage* WTavikDockPSheet::GetDockPage(int nPage) const
{
    return dynamic_cast<WTavikDockPPage*>(GetPage(nPage));
}

void WTavikDockPSheet::InsertTab(WTavikDockPPage* pPage)
{
    CString strText;
    pPage->GetTabText(strText);
    const CRect image = pPage->GetTabImageRect();
    m_tab.InsertItem(GetPageIndex(pPage), strText, pPage->GetTabImageID(), &image);
}

void WTavikDockPSheet::AddPage(WTavikDockPPage* pPage)
{
    CPropertySheet::AddPage(pPage);
    pPage->SetContainer(this);
    if (m_hWnd && m_tab.m_hWnd)
        InsertTab(pPage);
}

void WTavikDockPSheet::RemoveDockPage(WTavikDockPPage* pPage)
{
    if (GetPageIndex(pPage) < 0)
        return;
    CPropertySheet::RemovePage(pPage);
    pPage->SetContainer(nullptr);
}

void WTavikDockPSheet::RemoveDockPage(int nPage)
{
    if (WTavikDockPPage* pPage = GetDockPage(nPage))
        RemoveDockPage(pPage);
}

void WTavikDockPSheet::SetActiveDockPage(int nPage)
{
    SetActivePage(nPage);
    if (m_hWnd && m_bCreated)
        LayoutPages(GetClientRect());
}

void WTavikDockPSheet::SetActiveDockPage(WTavikDockPPage* pPage)
{
    SetActiveDockPage(GetPageIndex(pPage));
}

BOOL WTavikDockPSheet::CreateDockingObj(CWnd* pParent, CPoint*)
{
    if (GetPageCount() == 0)
        return FALSE;
    const bool bFloating = GetDockPos() == DOCKBAR_FLOAT;
    m_psh.nStartPage = static_cast<UINT>(std::clamp(m_nSelectedTab, 0, GetPageCount() - 1));
    m_bCreated = CPropertySheet::Create(pParent, bFloating ? WS_CHILD : WS_CHILD | WS_VISIBLE, 0);
    if (!m_bCreated)
        return FALSE;
    m_tab.SetTabSide(WTavikDockTab::SideFor(GetDockPos()));
    for (int i = 0; i < GetPageCount(); ++i)
        InsertTab(GetDockPage(i));
    ActivateDockItem(GetDockPage(static_cast<int>(m_psh.nStartPage)));
    return TRUE;
}

BOOL WTavikDockPSheet::OnInitDialog()
{
    m_tab.SubclassDlgItem(AFX_IDC_TAB_CONTROL, this);
    m_tab.ModifyStyle(0, TCS_TOOLTIPS);
    return CPropertySheet::OnInitDialog();
}

BOOL WTavikDockPSheet::InsertDockItem(WTavikDockObj* pObj)
{
    auto* pPage = dynamic_cast<WTavikDockPPage*>(pObj);
    if (!pPage)
        return FALSE;
    AddPage(pPage);
    pPage->SetDockPos(GetDockPos());
    pPage->SetDockLine(GetDockLine());
    if (m_hWnd)
        SetActiveDockPage(pPage);
    return TRUE;
}

BOOL WTavikDockPSheet::RemoveDockItem(WTavikDockObj* pObj)
{
    auto* pPage = dynamic_cast<WTavikDockPPage*>(pObj);
    if (!pPage || GetPageIndex(pPage) < 0)
        return FALSE;
    RemoveDockPage(pPage);
    return TRUE;
}

BOOL WTavikDockPSheet::ActivateDockItem(WTavikDockObj* pObj)
{
    auto* pPage = dynamic_cast<WTavikDockPPage*>(pObj);
    if (!pPage || !m_hWnd || GetPageIndex(pPage) < 0)
        return FALSE;
    const int nPage = GetPageIndex(pPage);
    if (m_tab.GetSelectedItem() != nPage)
        m_tab.SetTCTabSelection(nPage, TABREASON_OWNER, TRUE);
    else
        SetActiveDockPage(nPage);
    return TRUE;
}

CWnd* WTavikDockPSheet::FindWindowObject(int nID)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (GetDockPage(i)->GetID() == nID)
            return GetDockPage(i);
    }
    return nullptr;
}

CWnd* WTavikDockPSheet::FindWindowObject(CRuntimeClass* pClass)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (GetDockPage(i)->GetRuntimeClass() == pClass)
            return GetDockPage(i);
    }
    return nullptr;
}

void WTavikDockPSheet::SetDockPos(DockBarPos pos)
{
    for (int i = 0; i < GetPageCount(); ++i)
        GetDockPage(i)->SetDockPos(pos);
    if (pos == GetDockPos())
        return;
    WTavikDockObj::SetDockPos(pos);
    if (!m_hWnd || !m_tab.m_hWnd)
        return;
    m_tab.SetTabSide(WTavikDockTab::SideFor(pos));
    LayoutPages(GetClientRect());
    m_tab.RecalcLayout();
}

void WTavikDockPSheet::SetDockLine(int nLine)
{
    WTavikDockObj::SetDockLine(nLine);
    for (int i = 0; i < GetPageCount(); ++i)
        GetDockPage(i)->SetDockLine(nLine);
}

BOOL WTavikDockPSheet::CanDockHere(DockBarPos pos)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (!GetDockPage(i)->CanDockHere(pos))
            return FALSE;
    }
    return TRUE;
}

CString* WTavikDockPSheet::GetObjTitle()
{
    CString* pTitle = WTavikDockObj::GetObjTitle();
    if (m_tab.m_hWnd && m_tab.GetSelectedItem() >= 0)
        m_tab.GetTabItemText(m_tab.GetSelectedItem(), *pTitle);
    return pTitle;
}

void WTavikDockPSheet::UpdateTitle()
{
    if (!m_bDestroying)
        SetObjTitle(*GetObjTitle());
}

void WTavikDockPSheet::SetDefaultRects()
{
    WTavikDockPPage* pPage = dynamic_cast<WTavikDockPPage*>(GetActivePage());
    if (!pPage || !pPage->m_hWnd || !m_tab.m_hWnd)
    {
        WTavikDockObj::SetDefaultRects();
        return;
    }
    if (!pPage->HasDefaultRects())
        pPage->SetDefaultRects();
    CRect vert = *pPage->GetDefaultRect(DOCKBAR_LEFT);
    CRect horz = *pPage->GetDefaultRect(DOCKBAR_TOP);
    m_tab.TCAdjustRect(TRUE, &vert, TABSIDE_RIGHT);
    m_tab.TCAdjustRect(TRUE, &horz, TABSIDE_BOTTOM);
    vert.OffsetRect(-vert.TopLeft());
    horz.OffsetRect(-horz.TopLeft());
    SetDefaultRectsTo(horz, vert, horz);
}

CRect* WTavikDockPSheet::GetMinRect()
{
    WTavikDockPPage* pPage = dynamic_cast<WTavikDockPPage*>(GetActivePage());
    if (!pPage || !m_tab.m_hWnd)
        return WTavikDockObj::GetMinRect();
    m_rcMinScratch = *pPage->GetMinRect();
    m_tab.TCAdjustRect(TRUE, &m_rcMinScratch, TABSIDE_CURRENT);
    m_rcMinScratch.OffsetRect(-m_rcMinScratch.TopLeft());
    return &m_rcMinScratch;
}

void WTavikDockPSheet::GetAdjustedRect(CRect* pOut, CRect* pIn, BOOL bLarger)
{
    *pOut = *pIn;
    if (m_tab.m_hWnd)
        m_tab.TCAdjustRect(bLarger, pOut, IsHorizontalPos(GetDockPos()) ? TABSIDE_TOP : TABSIDE_LEFT);
}

void WTavikDockPSheet::SetNewMinimizedState(BOOL bMinimized)
{
    WTavikDockObj::SetNewMinimizedState(bMinimized);
    if (CPropertyPage* pPage = m_hWnd ? GetActivePage() : nullptr; pPage && pPage->m_hWnd)
        pPage->ShowWindow(bMinimized ? SW_HIDE : SW_SHOW);
    if (m_tab.m_hWnd)
        m_tab.ShowPageBorder(!bMinimized);
}

BOOL WTavikDockPSheet::DrawMinimizedButton(CDC*, DockBarPos, CRect*)
{
    if (m_hWnd && !IsWindowVisible())
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void WTavikDockPSheet::LayoutPages(CRect rect)
{
    CPropertyPage* pPage = GetActivePage();
    if (!pPage || !pPage->m_hWnd || !m_tab.m_hWnd)
        return;
    m_tab.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_tab.InvalidateRect(nullptr, TRUE);
    m_tab.SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
    const bool bMinimized = IsWindowMinimized();
    pPage->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                        SWP_NOZORDER | (bMinimized ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
}

void WTavikDockPSheet::OnWindowPosChanged(WINDOWPOS* pPos)
{
    Default();
    if ((pPos->flags & SWP_NOSIZE) && (pPos->flags & SWP_NOMOVE))
        return;
    if (m_bCreated)
        LayoutPages(GetClientRect());
}

LRESULT WTavikDockPSheet::HandlePageMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == PSM_SETCURSEL && m_tab.m_hWnd && !lParam && static_cast<int>(wParam) != m_tab.GetSelectedItem() &&
        static_cast<int>(wParam) < m_tab.GetNbTabs())
    {
        // The tab strip decides; its selection change comes back here with the index it chose.
        m_tab.SetTCTabSelection(static_cast<int>(wParam), TABREASON_OWNER, TRUE);
        return TRUE;
    }
    const LRESULT lResult = WithPageKeptInPlace([&] { return WPlugInWindow::WindowProc(nMessage, wParam, lParam); });
    if (nMessage == PSM_SETCURSEL || nMessage == PSM_REMOVEPAGE)
        UpdateTitle();
    return lResult;
}

LRESULT WTavikDockPSheet::WithPageKeptInPlace(const std::function<LRESULT()>& change)
{
    // An old common-controls library moves the new page to where its own layout would have it.
    CPropertyPage* pBefore = m_bOldComCtl && m_bCreated ? GetActivePage() : nullptr;
    if (!pBefore || !pBefore->m_hWnd)
        return change();
    CRect place = pBefore->GetWindowRect();
    ScreenToClient(&place);
    SetRedraw(FALSE);
    const LRESULT lResult = change();
    if (CPropertyPage* pAfter = GetActivePage(); pAfter && pAfter->m_hWnd)
        pAfter->MoveWindow(&place, FALSE);
    SetRedraw(TRUE);
    Invalidate();
    return lResult;
}

LRESULT WTavikDockPSheet::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case PSM_SETCURSEL:
    case PSM_ADDPAGE:
    case PSM_REMOVEPAGE:
        return HandlePageMessage(nMessage, wParam, lParam);
    case PSM_ISDIALOGMESSAGE:
    {
        // Ctrl with Tab or the page keys would switch pages behind the docked sheet's own tab strip; every other key
        // keeps its dialog meaning inside the page.
        const auto* pMsg = reinterpret_cast<const MSG*>(lParam);
        const bool bPageKey = pMsg && pMsg->message == WM_KEYDOWN &&
                              (pMsg->wParam == VK_TAB || pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT);
        if (bPageKey && (::GetKeyState(VK_CONTROL) & 0x8000))
            return TRUE;
        return WPlugInWindow::WindowProc(nMessage, wParam, lParam);
    }
    default:
        return WPlugInWindow::WindowProc(nMessage, wParam, lParam);
    }
}

BOOL WTavikDockPSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader && pHeader->idFrom == AFX_IDC_TAB_CONTROL && pHeader->code == TCN_SELCHANGE)
    {
        OnTabCtrlSelChange(const_cast<NMHDR*>(pHeader), pResult);
        return TRUE;
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void WTavikDockPSheet::OnTabCtrlSelChange(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* pTab = reinterpret_cast<const NMTAVIKTAB*>(pNotify);
    if (WTavikDockPPage* pPage = GetDockPage(m_tab.GetSelectedItem()))
        pPage->OnPageActivated(pTab->nReason & SELECT_REASON_MASK);
    *pResult = 0;
}

void WTavikDockPSheet::OnClose()
{
    CPropertySheet::OnClose();
    if (CWinThread* pThread = AfxGetThread(); pThread && pThread->GetMainWnd())
    {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(pThread->GetMainWnd()))
            pFrame->RecalcLayout(TRUE);
    }
}

void WTavikDockPSheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (OnObjectLButtonDown(nFlags, ptScreen))
        return;
    Default();
    PostMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

void WTavikDockPSheet::OnContextMenu(CWnd*, CPoint point)
{
    if (!WPlugInSheetHelp::ShowSheetWhatsThis(this, point))
        Default();
}

void WTavikDockPSheet::Archive(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteUInt32(static_cast<DWORD>(GetPageCount()));
        ar.WriteInt32(m_tab.m_hWnd ? m_tab.GetSelectedItem() : GetActiveIndex());
        for (int i = 0; i < GetPageCount(); ++i)
            dockrecords::Write(ar, *GetDockPage(i));
        return;
    }
    const int nPages = ar.ReadBoundedCount();
    m_nSelectedTab = ar.ReadInt32();
    // A sheet shows at least one page, and only pages.
    if (nPages < 1 || m_nSelectedTab < 0 || m_nSelectedTab >= nPages)
        throw CArchiveException(CArchiveException::genericException);
    for (int i = 0; i < nPages; ++i)
    {
        std::unique_ptr<WTavikDockObj> pObj = dockrecords::Read(ar);
        auto* pPage = dynamic_cast<WTavikDockPPage*>(pObj.get());
        if (!pPage)
            throw CArchiveException(CArchiveException::badClass);
        pObj.release();
        AddPage(pPage);
    }
}
