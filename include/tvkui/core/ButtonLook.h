#pragma once

#include <windows.h>

// The style word of the image store's drawing operations.
inline constexpr UINT TBLOOK_IMAGE_ONLY = 0x1;
inline constexpr UINT TBLOOK_TEXT_ONLY = 0x2;
inline constexpr UINT TBLOOK_TEXT_BESIDE = 0x4;
inline constexpr UINT TBLOOK_TEXT_BELOW = 0x8;
inline constexpr UINT TBLOOK_SMALL = 0x10;
inline constexpr UINT TBLOOK_LARGE = 0x20;
inline constexpr UINT TBLOOK_HUGE = 0x40;           ///< Small images at double size.
inline constexpr UINT TBLOOK_TEXT_DOWNWARDS = 0x80; ///< On a bar at the right.
inline constexpr UINT TBLOOK_TEXT_UPWARDS = 0x100;  ///< On a bar at the left.

// In the state word, beside the FACE_ bits of the control library.
inline constexpr UINT TBFACE_MENU_BUTTON = 0x2000; ///< It opens something even when disabled, so its mark stays black.
inline constexpr UINT TBFACE_FLYOUT_MARK = 0x10000;

/// Image indices from this one on name the images of the common strips.
inline constexpr UINT FIRST_COMMON_IMAGE = 1000;

inline constexpr SIZE SMALL_IMAGE_SIZE{16, 16};
inline constexpr SIZE LARGE_IMAGE_SIZE{24, 24};

/// By how much a style word enlarges the image.
constexpr UINT ImageScaleOf(UINT nStyle)
{
    return (nStyle & TBLOOK_HUGE) ? 2 : 1;
}

/// What a line of button text takes beyond the height of its font.
inline constexpr int BUTTON_TEXT_LEADING = 2;
