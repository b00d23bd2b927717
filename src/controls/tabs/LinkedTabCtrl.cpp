#include <tvkui/controls/LinkedTabCtrl.h>

BEGIN_MESSAGE_MAP(WLinkedTabCtrl, CTabCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(TCM_SETCURSEL, &WLinkedTabCtrl::OnSetCurSel)
END_MESSAGE_MAP()

WDocTabCtrlDataSrc* WLinkedTabCtrl::GetModel() const
{
    return dynamic_cast<WDocTabCtrlDataSrc*>(GetDataSource());
}

WDocTabData WLinkedTabCtrl::GetTab(int nIndex) const
{
    WDocTabData tab;
    if (const WDocTabCtrlDataSrc* pModel = GetModel())
        pModel->GetTabData(nIndex, tab);
    return tab;
}

int WLinkedTabCtrl::OnCreate(LPCREATESTRUCT pCreate)
{
    const int nResult = CTabCtrl::OnCreate(pCreate);
    const WDocTabCtrlDataSrc* pModel = GetModel();
    if (nResult == -1 || !pModel)
        return nResult;

    for (int nIndex = 0; nIndex < pModel->GetSize(); ++nIndex)
        InsertItem(nIndex, GetTab(nIndex).strName);
    ShowSelection();
    return nResult;
}

void WLinkedTabCtrl::OnDestroy()
{
    SetDataSource(nullptr);
    CTabCtrl::OnDestroy();
}

BOOL WLinkedTabCtrl::UpdateView(DWORD dwHint)
{
    if (IsUpdateInProgress() || !m_hWnd || !GetModel())
        return FALSE;

    const int nIndex = GetModel()->GetLatestIndex();
    BOOL bDone = TRUE;
    if (dwHint & DOCTABHINT_CHANGED)
        bDone = ShowName(nIndex);
    if (dwHint & DOCTABHINT_INSERTED)
        bDone = InsertItem(nIndex, GetTab(nIndex).strName) == nIndex;
    if (dwHint & DOCTABHINT_REMOVED)
        bDone = DeleteItem(nIndex);
    // Whatever the hint: the common control selects its first tab unasked, and would then ignore a click on it.
    ShowSelection();
    Invalidate();
    return bDone;
}

BOOL WLinkedTabCtrl::ShowName(int nIndex)
{
    const CString strName = GetTab(nIndex).strName;
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(strName.GetString());
    return SetItem(nIndex, &item);
}

void WLinkedTabCtrl::ShowSelection()
{
    if (GetCurSel() != GetModel()->GetCurSel())
        SetCurSel(GetModel()->GetCurSel());
}

void WLinkedTabCtrl::WriteSelection()
{
    if (WDocTabCtrlDataSrc* pModel = GetModel())
        pModel->SetCurSel(GetCurSel());
}

BOOL WLinkedTabCtrl::UpdateDataSrc(DWORD dwHint)
{
    if (dwHint & DOCTABHINT_SELECTION)
        WriteSelection();
    return WLinkCtrlDataView::UpdateDataSrc(dwHint);
}

BOOL WLinkedTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != TCN_SELCHANGE)
        return CTabCtrl::OnChildNotify(message, wParam, lParam, pResult);

    WriteSelection();
    return TRUE;
}

LRESULT WLinkedTabCtrl::OnSetCurSel(WPARAM, LPARAM)
{
    const LRESULT nPrevious = Default();
    WriteSelection();
    return nPrevious;
}
