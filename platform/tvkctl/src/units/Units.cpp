/*
 * Converts lengths by way of inches, names units, and reads text such as "2.5 cm" into a number
 * with an optional unit. Everything rests on one constant table indexed by unit number, which
 * InfoOf guards against numbers out of range. Parsing trims the text, reads the number, and looks
 * up what is left as a unit.
 */
#include <tvkctl/units/Units.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace
{
struct UnitInfo
{
    const char* pszSuffix;
    const char* pszName;
    const char* pszShort;
    double dPerInch; ///< 0 for a unit that is no length.
    int nDecimals;
};

// A row's position is its unit number, so the rows must keep the order of the UNIT_ constants. The
// fourth column says how many of the unit make one inch.
constexpr std::array<UnitInfo, UNIT_COUNT> kUnits{{
    {"", "Number", "#", 0, 2},
    {"in", "Inches", "in", 1, 3},
    {"cm", "Centimetres", "cm", 2.54, 2},
    {"mm", "Millimetres", "mm", 25.4, 1},
    {"pt", "Points", "pt", 72, 1},
    {"pc", "Picas", "pc", 6, 2},
    {"px", "Pixels", "px", 96, 0},
    {"\xB0", "Degrees", "deg", 0, 1},
    {"%", "Percent", "%", 0, 0},
}};

const UnitInfo* InfoOf(int nUnit)
{
    return nUnit >= 0 && nUnit < UNIT_COUNT ? &kUnits[nUnit] : nullptr;
}

bool IsLength(int nUnit)
{
    const UnitInfo* pInfo = InfoOf(nUnit);
    return pInfo && pInfo->dPerInch > 0;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // The casts matter because tolower is undefined for negative chars, and the degree sign
        // may be one.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<int> UnitNamed(std::string_view text)
{
    if (text == "\"")
        return UNIT_INCHES;
    // Row 0, the plain number, is passed over: "5 #" does not parse.
    for (int nUnit = 1; nUnit < UNIT_COUNT; ++nUnit)
    {
        const UnitInfo& info = kUnits[nUnit];
        if (SameLetters(text, info.pszSuffix) || SameLetters(text, info.pszShort) || SameLetters(text, info.pszName))
            return nUnit;
    }
    return std::nullopt;
}
} // namespace

CString UNITGetUnitAsString(int nUnit, int nForm)
{
    const UnitInfo* pInfo = InfoOf(nUnit);
    if (!pInfo)
        return {};
    switch (nForm)
    {
    case UNITFORM_NAME:
        return pInfo->pszName;
    case UNITFORM_SHORT:
        return pInfo->pszShort;
    default:
        return pInfo->pszSuffix;
    }
}

BOOL UNITCanConvert(int nFrom, int nTo)
{
    return nFrom == nTo || (IsLength(nFrom) && IsLength(nTo));
}

double UNITConvert(double dValue, int nFrom, int nTo)
{
    // A pair that cannot be converted gives the value back unchanged, so ask UNITCanConvert to
    // tell the two cases apart. Past this point both numbers are valid indexes and neither divisor
    // is 0.
    if (nFrom == nTo || !UNITCanConvert(nFrom, nTo))
        return dValue;
    // For example, 5.08 cm / 2.54 is 2 inches, and 2 * 25.4 gives 50.8 mm.
    return dValue / kUnits[nFrom].dPerInch * kUnits[nTo].dPerInch;
}

int UNITGetDefaultDecimals(int nUnit)
{
    const UnitInfo* pInfo = InfoOf(nUnit);
    return pInfo ? pInfo->nDecimals : 2;
}

std::optional<UnitValue> UNITParse(const char* pszText)
{
    const std::string_view text = Trimmed(pszText ? pszText : "");
    if (text.empty())
        return std::nullopt;

    // The text is copied, so that the number cannot run past its end.
    const std::string copy(text);
    char* pEnd = nullptr;
    const double dValue = std::strtod(copy.c_str(), &pEnd);
    // No digits at all leave pEnd at the start. strtod also accepts "inf" and "nan", and turns
    // "1e999" into infinity; these are refused here.
    if (pEnd == copy.c_str() || !std::isfinite(dValue))
        return std::nullopt;

    // This view points into the copy, which therefore has to outlive it.
    const std::string_view rest = Trimmed(std::string_view(pEnd));
    if (rest.empty())
        return UnitValue{dValue, std::nullopt};
    if (const std::optional<int> unit = UnitNamed(rest))
        return UnitValue{dValue, unit};
    // An unknown unit spoils the whole text: "5 apples" gives nothing, not 5.
    return std::nullopt;
}
