#pragma once

// The layout versions in which the toolbar layout file changed, and the limits on what is taken from it.

#include <windows.h>

inline constexpr UINT kVersionWithItemRecords = 1; ///< Also the global properties and free button sizes.
inline constexpr UINT kVersionWithStyleWord = 3;   ///< From here on a read-only bar stores no items.
inline constexpr UINT kVersionWithUserImages = 3;
inline constexpr UINT kVersionWithItemBlock = 7; ///< Also the work area.
inline constexpr UINT kVersionWithImageOnlyFlag = 7;

/// The limits lie far beyond what a screen needs, and keep the sums of a layout within 32 bits.
inline constexpr int kMaxStoredItemSize = 8192;
inline constexpr int kMaxStoredButtonSize = 512;
inline constexpr int kMaxStoredBorder = 256;
inline constexpr LONG kMaxStoredCoordinate = 32767;
