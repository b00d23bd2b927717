#pragma once

// The units in which spin controls show their values, and the conversions between them. Lengths convert into one
// another; an angle, a percentage or a plain number only into itself.

#include <tvkctl/Export.h>
#include <tvkfwk/strings/String.h>

#include <optional>

inline constexpr int UNIT_NONE = 0; ///< A plain number.
inline constexpr int UNIT_INCHES = 1;
inline constexpr int UNIT_CENTIMETRES = 2;
inline constexpr int UNIT_MILLIMETRES = 3;
inline constexpr int UNIT_POINTS = 4; ///< 72 to the inch.
inline constexpr int UNIT_PICAS = 5;  ///< 6 to the inch.
inline constexpr int UNIT_PIXELS = 6; ///< 96 to the inch, as at actual size.
inline constexpr int UNIT_DEGREES = 7;
inline constexpr int UNIT_PERCENT = 8;
inline constexpr int UNIT_COUNT = 9;

// The forms of a unit's name.

inline constexpr int UNITFORM_SUFFIX = 1; ///< As it follows a value: "in", "cm", "°", "%"; empty for a plain number.
inline constexpr int UNITFORM_NAME = 2;   ///< As a menu offers it: "Inches".
inline constexpr int UNITFORM_SHORT = 4;  ///< As a column heading or a cell shows it: "in", "cm", "deg", "%", "#".

/// Empty for a number that is no unit.
TVKCTL_API CString UNITGetUnitAsString(int nUnit, int nForm);

/// Whether a value in one unit can be given in the other.
TVKCTL_API BOOL UNITCanConvert(int nFrom, int nTo);

/// The value in the other unit; unchanged when the two do not convert.
TVKCTL_API double UNITConvert(double dValue, int nFrom, int nTo);

/// The number of decimals that suit a unit: 3 for inches, none for pixels.
TVKCTL_API int UNITGetDefaultDecimals(int nUnit);

/// A number as a user types it, perhaps followed by a unit's suffix or short name ("2.5 cm", "-3", "12pt").
struct UnitValue
{
    double dValue;
    std::optional<int> unit; ///< None when the text named no unit.
};

/// Nothing when the text is no number, or names no known unit.
TVKCTL_API std::optional<UnitValue> UNITParse(const char* pszText);
