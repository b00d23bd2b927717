#pragma once

#include <windows.h>

// Control-bar styles. They travel in the low word of the window style at creation and live in the bar afterwards.

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;

constexpr DWORD CBRS_FLOATING = 0x0001;     ///< The bar is in a floating dock bar.
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004; ///< The bar has a shape of its own while it floats.
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008; ///< Hidden while the frame lends its space to a print preview.
constexpr DWORD CBRS_FLYBY = 0x0020;        ///< What is under the mouse explains itself in the status line.
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;  ///< Several bars may share one floating frame.
constexpr DWORD CBRS_BORDER_3D = 0x0080;    ///< Borders are etched: a dark line and a light one.
constexpr DWORD CBRS_ALL = 0xFFFF;

constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

// A side, with the border that faces the middle of the frame.
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// Layout modes of CControlBar::CalcDynamicLayout.
constexpr DWORD LM_STRETCH = 0x01;  ///< As long as the frame allows.
constexpr DWORD LM_HORZ = 0x02;     ///< Horizontal; vertical without it.
constexpr DWORD LM_MRUWIDTH = 0x04; ///< At the width it last floated with.
constexpr DWORD LM_HORZDOCK = 0x08; ///< Docked at the top or bottom.
constexpr DWORD LM_VERTDOCK = 0x10; ///< Docked at the left or right.
