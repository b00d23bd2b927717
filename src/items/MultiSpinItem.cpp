#include <tvkui/items/MultiSpinItem.h>

#include <tvkctl/list/ContainerListStyles.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
constexpr CSize kHorzSize(200, 22);
/// What the unit cell counts towards the least length.
constexpr int kUnitCellLength = 40;
} // namespace

IMPLEMENT_DYNAMIC(WTBMultiSpinCtrlCol, WMultiSpinCtrlCol)

std::unique_ptr<WCtrlColumn> WTBMultiSpinCtrlCol::ConstructCol()
{
    return std::make_unique<WTBMultiSpinCtrlCol>();
}

IMPLEMENT_DYNAMIC(WTBMultiSpinCtrlWnd, WMultiSpinCtrlWnd)

WTBMultiSpinCtrlWnd::WTBMultiSpinCtrlWnd()
{
    SetDefaultDimensions(kHorzSize.cx, kHorzSize.cy, KEEP_SIZE, KEEP_SIZE);
}

WTavikToolBarItem* WTBMultiSpinCtrlWnd::ConstructItem()
{
    return new WTBMultiSpinCtrlWnd;
}

WMultiSpinCtrlWnd::ColumnConstructor WTBMultiSpinCtrlWnd::GetSpinCtrlColConstructor()
{
    return &WTBMultiSpinCtrlCol::ConstructCol;
}

void WTBMultiSpinCtrlWnd::InitItem()
{
    WControlItem::InitItem();
    ResetNextRow();
}

void WTBMultiSpinCtrlWnd::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    ResetNextRow();
    WCtrlContainerList::Register();
    const CSize size = m_rcHorz.Size();
    if (CreateEx(WS_EX_CLIENTEDGE, WC_CTRLCONTAINERLIST, "", WS_CHILD | CCLS_COLLINES, 0, 0, size.cx, size.cy,
                 pBar->m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(GetID()))))
    {
        AddColumns();
        LayoutCols(CCL_LAYOUT_FIT);
        if (auto* pAppearance = FindPlugIn<WWndAppearancePlugIn>(); pAppearance && pBar->IsFlat())
            pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
    }
    WControlItem::CreateTavikToolBarItem(pBar, data);
}

void WTBMultiSpinCtrlWnd::Ok()
{
    for (UINT n = 1; n <= GetValueCount(); ++n)
    {
        if (WLinkedSpinCtrl* pSpin = GetSpinCtrl(n); pSpin && pSpin->m_hWnd)
            pSpin->Validate(FALSE);
    }
}

void WTBMultiSpinCtrlWnd::Cancel()
{
    for (UINT n = 1; n <= GetValueCount(); ++n)
    {
        if (WLinkedSpinCtrl* pSpin = GetSpinCtrl(n); pSpin && pSpin->m_hWnd)
            pSpin->RefreshSpinCtrl();
    }
    if (m_hWnd)
        Invalidate(FALSE);
}

void WTBMultiSpinCtrlWnd::SetItemFocus()
{
    // Tab has moved the focus among the values already.
    if (!m_hWnd || ItemHasFocus())
        return;
    EndEditItem(TRUE);
    const int nValue = ::GetKeyState(VK_SHIFT) < 0 ? static_cast<int>(GetValueCount()) - 1 : 0;
    SetCurrentCol(nValue);
    if (GetCurrentRow() < 0)
        SetCurrentRow(0);
    if (WLinkedSpinCtrl* pSpin = GetSpinCtrl(nValue + 1))
        m_pCurrentSpin = pSpin;
    SetFocus();
}

void WTBMultiSpinCtrlWnd::MoveToValue(int nColumn)
{
    EndEditItem(TRUE);
    for (int i = 0; i < GetColumnCount(); ++i)
        GetColumn(i)->OnSelChange(nColumn, GetCurrentRow());
    EditColRow(nColumn, GetCurrentRow() < 0 ? 0 : GetCurrentRow());
    const CRect row = GetCellRect(0, GetCurrentRow());
    InvalidateRect(CRect(0, row.top, GetClientRect().right, row.bottom), FALSE);
}

BOOL WTBMultiSpinCtrlWnd::OnTab(BOOL bForward)
{
    const int nNext = GetCurrentCol() + (bForward ? 1 : -1);
    if (!IsValueColumn(GetCurrentCol()) || !IsValueColumn(nNext))
        return FALSE;
    MoveToValue(nNext);
    return TRUE;
}

WORD WTBMultiSpinCtrlWnd::OnTBHitTest(CPoint point, CRect* pRect)
{
    if (!m_hWnd)
        return TB_NO_HIT_CODE;
    CPoint client = point;
    ScreenToClient(&client);
    int nColumn = -1;
    int nRow = -1;
    if (!ColRowFromPoint(client, nColumn, nRow) || nRow != 0)
        return TB_NO_HIT_CODE;
    const bool bUnit = (GetMultiSCStyle() & MSS_COMMON_UNIT) && nColumn == static_cast<int>(GetValueCount());
    if (!IsValueColumn(nColumn) && !bUnit)
        return TB_NO_HIT_CODE;
    if (pRect)
    {
        *pRect = GetCellRect(nColumn, nRow);
        ClientToScreen(pRect);
    }
    return bUnit ? UNIT_TIP : static_cast<WORD>(nColumn + 1);
}

void WTBMultiSpinCtrlWnd::GetToolTipText(CString& strText, int nIndex)
{
    if (nIndex == WHOLE_ITEM)
        return WControlItem::GetToolTipText(strText, nIndex);
    GetTvkUiData()->GetCmdStringParser().GetToolTipText(GetMultiSCToolTipID(), strText, nIndex);
}

int WTBMultiSpinCtrlWnd::GetMinimumLength()
{
    int nLength = WControlItem::GetMinimumLength();
    for (int i = 0; i < GetColumnCount(); ++i)
    {
        const bool bUnit = (GetMultiSCStyle() & MSS_COMMON_UNIT) && i == static_cast<int>(GetValueCount());
        nLength += bUnit ? kUnitCellLength : GetColumn(i)->GetMinWidth();
    }
    return nLength;
}
