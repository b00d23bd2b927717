#pragma once

#include <windows.h>

#include <array>

inline constexpr int USER_IMAGE_SIDE = 16;
inline constexpr int USER_IMAGE_COLORS = 16;
inline constexpr int USER_IMAGE_ROW_BYTES = USER_IMAGE_SIDE / 2;
inline constexpr int USER_IMAGE_BYTES = USER_IMAGE_ROW_BYTES * USER_IMAGE_SIDE;

/// A button image drawn by the user: top row first, two pixels to a byte with the left one in the high four bits.
/// A pixel is an index into `WTBBitmapManager::GetColorTable`.
using UserImage = std::array<BYTE, USER_IMAGE_BYTES>;

/// The colours of a user image that follow the system's button colours.
enum UserImageColor : BYTE
{
    USER_COLOR_SHADOW = 12,
    USER_COLOR_HIGHLIGHT = 13,
    USER_COLOR_FACE = 14,
    USER_COLOR_TEXT = 15,
};
