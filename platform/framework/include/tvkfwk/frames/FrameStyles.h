#pragma once

#include <windows.h>

// Frame styles, in the low word of the window style.

constexpr DWORD FWS_ADDTOTITLE = 0x8000; ///< The caption also names the active document.
constexpr DWORD FWS_SNAPTOBARS = 0x2000; ///< The frame takes the size of its bars.

constexpr DWORD MFS_SYNCACTIVE = 0x0100;   ///< Looks active, and is enabled, whenever its owner is.
constexpr DWORD MFS_4THICKFRAME = 0x0200;  ///< Sizing borders without corners.
constexpr DWORD MFS_THICKFRAME = 0x0400;   ///< Sizing borders.
constexpr DWORD MFS_MOVEFRAME = 0x0800;    ///< The borders move the frame instead of sizing it.
constexpr DWORD MFS_BLOCKSYSMENU = 0x1000; ///< The keyboard's system commands go to the owner.
