/*
 * Stores the values and units of a multi-spin grid and keeps each linked spin in step with its
 * row. A change made in a spin goes through UpdateDataSrc into SetSpinData, and changes from the
 * source come back through UpdateView. Rows count from 1, and a spin's view number is its row. A
 * common unit of -1 means that each row has its own; any other value overrides the rows' units.
 */
#include <tvkui/controls/MultiSpin.h>

#include <tvkctl/units/Units.h>

// Row 0, a row past the end and a null pointer are refused, and pData is left untouched.
BOOL WMultiSpinCtrlDataSrc::GetSpinData(UINT nRow, WMultiSpinData* pData) const
{
    if (nRow == 0 || nRow > GetRowCount() || !pData)
        return FALSE;
    *pData = m_rows[nRow - 1];
    if (m_nCommonUnit != -1)
        pData->nUnit = m_nCommonUnit;
    return TRUE;
}

// The new value is stored as given, in the unit that comes with it. With 10 and 20 in a common
// unit A, setting row 1 to 5 in B stores 5 and converts the 20 from A to B.
BOOL WMultiSpinCtrlDataSrc::SetSpinData(UINT nRow, const WMultiSpinData* pData)
{
    if (nRow == 0 || nRow > GetRowCount() || !pData)
        return FALSE;
    m_rows[nRow - 1].dValue = pData->dValue;
    if (m_nCommonUnit == -1)
    {
        m_rows[nRow - 1].nUnit = pData->nUnit;
        return TRUE;
    }
    // The other values follow a new common unit, or they would be read in a unit they were never given in.
    if (pData->nUnit != m_nCommonUnit)
    {
        for (UINT nOther = 1; nOther <= GetRowCount(); ++nOther)
        {
            if (nOther != nRow)
                m_rows[nOther - 1].dValue = UNITConvert(m_rows[nOther - 1].dValue, m_nCommonUnit, pData->nUnit);
        }
    }
    // Replaced after the loop, which still needs the old unit to convert from.
    m_nCommonUnit = pData->nUnit;
    return TRUE;
}

// Only the unit in force changes: the values are not converted, and the rows keep the units stored
// with them.
void WMultiSpinCtrlDataSrc::SetCommonUnit(BOOL bUse, int nUnit)
{
    m_nCommonUnit = bUse ? nUnit : -1;
}

IMPLEMENT_DYNAMIC(WLinkedSpinCtrl, WUnitSpinBase)

BEGIN_MESSAGE_MAP(WLinkedSpinCtrl, WUnitSpinBase)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL WLinkedSpinCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    const BOOL bResult = WUnitSpinBase::PreCreateWindow(cs);
    // Set after the base class has chosen its styles, so that a thin border replaces the sunken
    // edge.
    cs.style |= WS_BORDER;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return bResult;
}

BOOL WLinkedSpinCtrl::UpdateView(DWORD dwHint)
{
    WMultiSpinData data;
    // While an update is in progress the spin ignores the call, so it doesn't react to a change of
    // its own.
    if (IsUpdateInProgress() || !Source() || !Source()->GetSpinData(GetViewNumber(), &data))
        return TRUE;
    // The unit first, so that the value is read in the unit it has.
    if (dwHint & MSH_UNIT)
        SetUnit(data.nUnit);
    // The base version is called on purpose: the override in this class would write the value back
    // to the source.
    if (dwHint & MSH_VALUE)
        WUnitSpinBase::SetValue(data.dValue, data.nUnit);
    return TRUE;
}

BOOL WLinkedSpinCtrl::UpdateDataSrc(DWORD dwHint)
{
    // Value and unit are stored together, whichever of them the hint names, and before the base
    // class is called, so that a view reading the source from then on finds the new data.
    const WMultiSpinData data{GetValue(-1), GetUnit()};
    if (Source())
        Source()->SetSpinData(GetViewNumber(), &data);
    return WLinkCtrlDataView::UpdateDataSrc(dwHint);
}

void WLinkedSpinCtrl::OnSCNChanged()
{
    WUnitSpinBase::OnSCNChanged();
    UpdateDataSrc(MSH_VALUE);
}

void WLinkedSpinCtrl::OnSCNUnitChanged()
{
    WUnitSpinBase::OnSCNUnitChanged();
    UpdateDataSrc(MSH_UNIT);
}

// A value that the base class refuses leaves the source as it was. The parent is repainted because
// the grid draws the text of spins that are hidden.
BOOL WLinkedSpinCtrl::SetValue(double dValue, int nUnit)
{
    if (!WUnitSpinBase::SetValue(dValue, nUnit))
        return FALSE;
    UpdateDataSrc(MSH_VALUE);
    if (CWnd* pParent = m_hWnd ? GetParent() : nullptr)
        pParent->Invalidate(FALSE);
    return TRUE;
}

BOOL WLinkedSpinCtrl::Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits,
                                 double dValue, int nUnit, double dPageIncrement, double dPrecision,
                                 const int* pDecimals)
{
    if (!WUnitSpinBase::Initialize(dMin, dMax, dIncrement, pUnits, nUnits, dValue, nUnit, dPageIncrement, dPrecision,
                                   pDecimals))
        return FALSE;
    // The starting value and unit go to the source at once, so it doesn't keep older data for this
    // row.
    UpdateDataSrc(MSH_ALL);
    return TRUE;
}

BOOL WLinkedSpinCtrl::Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits,
                                 double dValue, int nUnit, double dPageIncrement, double dPrecision)
{
    return Initialize(dMin, dMax, dIncrement, pUnits, nUnits, dValue, nUnit, dPageIncrement, dPrecision, nullptr);
}

void WLinkedSpinCtrl::OnKillFocus(CWnd* pNewWnd)
{
    // The grid draws the cell's text, as the spin has taken it, as soon as the spin leaves the cell.
    CWnd* pParent = GetParent();
    WUnitSpinBase::OnKillFocus(pNewWnd);
    // The base handler can lead to the parent's destruction, so its window is tested before the
    // repaint.
    if (pParent && pParent->m_hWnd)
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
