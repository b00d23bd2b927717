#include <tvkctl/spins/SpinBase.h>

#include "menus/ChoiceMenu.h"

#include <tvkctl/units/Units.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(WUnitSpinBase, WSpinBase)

BOOL WUnitSpinBase::Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits,
                               double dValue, int nUnit, double dPageIncrement, double dPrecision, const int* pDecimals)
{
    std::vector<int> units = pUnits && nUnits > 0 ? std::vector<int>(pUnits, pUnits + nUnits) : std::vector<int>{nUnit};
    if (std::ranges::find(units, nUnit) == units.end() ||
        std::ranges::any_of(units, [&](int nOther) { return !UNITCanConvert(nUnit, nOther); }))
        return FALSE;
    if (!WSpinBase::Initialize(dMin, dMax, dIncrement, dValue))
        return FALSE;

    m_units = std::move(units);
    m_decimals = pDecimals ? std::vector<int>(pDecimals, pDecimals + m_units.size()) : std::vector<int>{};
    m_nUnit = nUnit;
    m_dPrecision = dPrecision;
    SetPageIncrement(dPageIncrement > 0 ? dPageIncrement : 10 * dIncrement);
    SetDecimals(DecimalsOf(nUnit));
    return TRUE;
}

int WUnitSpinBase::DecimalsOf(int nUnit) const
{
    const auto found = std::ranges::find(m_units, nUnit);
    if (found != m_units.end() && !m_decimals.empty())
        return m_decimals[found - m_units.begin()];
    return UNITGetDefaultDecimals(nUnit);
}

BOOL WUnitSpinBase::SetUnit(int nUnit)
{
    if (std::ranges::find(m_units, nUnit) == m_units.end())
        return FALSE;
    if (nUnit == m_nUnit)
        return TRUE;

    const int nFrom = std::exchange(m_nUnit, nUnit);
    const auto convert = [&](double dValue) { return UNITConvert(dValue, nFrom, nUnit); };
    const bool bAmbiguous = IsAmbiguous();
    // The range first, so that the converted value fits it.
    WSpinBase::SetMinValue(convert(GetMinValue()));
    WSpinBase::SetMaxValue(convert(GetMaxValue()));
    WSpinBase::SetIncrement(convert(GetIncrement()));
    SetPageIncrement(convert(GetPageIncrement()));
    m_dPrecision = convert(m_dPrecision);
    SetDecimals(DecimalsOf(nUnit));
    WSpinBase::SetValue(std::clamp(convert(WSpinBase::GetValue()), GetMinValue(), GetMaxValue()));
    if (bAmbiguous)
        SetAmbiguous(TRUE);
    return TRUE;
}

double WUnitSpinBase::GetValue(int nUnit)
{
    const double dValue = WSpinBase::GetValue();
    return nUnit < 0 ? dValue : UNITConvert(dValue, m_nUnit, nUnit);
}

BOOL WUnitSpinBase::SetValue(double dValue, int nUnit)
{
    if (nUnit >= 0 && !UNITCanConvert(nUnit, m_nUnit))
        return FALSE;
    return WSpinBase::SetValue(nUnit < 0 ? dValue : UNITConvert(dValue, nUnit, m_nUnit));
}

CString WUnitSpinBase::FormatValue(double dValue)
{
    CString strText = WSpinBase::FormatValue(dValue);
    const CString strUnit = UNITGetUnitAsString(m_nUnit, UNITFORM_SUFFIX);
    if (GetShowUnit() && !(GetSpinStyle() & SPS_NO_UNIT_TEXT) && !strUnit.IsEmpty())
        strText += (strUnit == "%" || strUnit == "\xB0" ? "" : " ") + strUnit;
    return strText;
}

std::optional<double> WUnitSpinBase::ParseText(const CString& strText)
{
    const std::optional<UnitValue> parsed = UNITParse(strText);
    if (!parsed)
        return std::nullopt;
    const int nTyped = parsed->unit.value_or(m_nUnit);
    if (!UNITCanConvert(nTyped, m_nUnit))
        return std::nullopt;
    double dValue = UNITConvert(parsed->dValue, nTyped, m_nUnit);
    if (m_dPrecision > 0)
        dValue = std::round(dValue / m_dPrecision) * m_dPrecision;
    return dValue;
}

BOOL WUnitSpinBase::DoPopupMenu(CPoint ptScreen)
{
    if (m_units.size() < 2)
        return FALSE;

    // Each entry's ID is one more than its unit, so that 0 stays "nothing chosen".
    std::vector<CString> names;
    for (const int nUnit : m_units)
        names.push_back(UNITGetUnitAsString(nUnit, UNITFORM_NAME));
    std::vector<MenuChoice> choices;
    for (size_t i = 0; i < m_units.size(); ++i)
        choices.push_back({static_cast<UINT>(m_units[i] + 1), names[i].GetString()});

    Validate(FALSE);
    const UINT nChosen = AskWithMenu(m_hWnd, ptScreen, choices, static_cast<UINT>(m_nUnit + 1));
    if (nChosen && m_hWnd && static_cast<int>(nChosen) - 1 != m_nUnit && SetUnit(static_cast<int>(nChosen) - 1))
        OnSCNUnitChanged();
    return TRUE;
}
