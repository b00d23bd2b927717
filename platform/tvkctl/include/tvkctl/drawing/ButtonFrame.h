#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/geometry/Geometry.h>

class CDC;

// The state word of a button face. Bits above 0xFFFF are the caller's.

inline constexpr UINT FACE_FRAME = 0x001;         ///< Draw the button's frame and background too.
inline constexpr UINT FACE_DISABLED = 0x002;      ///< The image is embossed.
inline constexpr UINT FACE_CHECKED = 0x004;       ///< Sunken, on a chequer.
inline constexpr UINT FACE_PRESSED = 0x008;       ///< Sunken.
inline constexpr UINT FACE_INDETERMINATE = 0x010; ///< The image in grey, on a chequer.
inline constexpr UINT FACE_DIM = 0x020;           ///< A frame of one pixel.
inline constexpr UINT FACE_FLAT = 0x040;          ///< A frame of one pixel, which FACE_COLD takes away.
inline constexpr UINT FACE_COLD = 0x080;          ///< The mouse is elsewhere: a flat button that is up has no frame.
inline constexpr UINT FACE_CENTER_HORZ = 0x100;   ///< Otherwise the image is at the left.
inline constexpr UINT FACE_CENTER_VERT = 0x200;   ///< Otherwise the image is at the top.
inline constexpr UINT FACE_CENTER = FACE_CENTER_HORZ | FACE_CENTER_VERT;
inline constexpr UINT FACE_FOCUS = 0x400; ///< A dotted rectangle inside the frame.

/// Paints the background, frame and focus mark of a button in that state; FACE_FRAME need not be set.
TVKCTL_API void PaintButtonFrame(CDC& dc, const CRect& rect, UINT nState);

/// What the frame leaves of `rect`. It is the same in every state and look.
TVKCTL_API CRect GetButtonInterior(const CRect& rect);

/// One pixel of two system colours (COLOR_ indices) around the inside of `rect`.
TVKCTL_API void PaintEdge(CDC& dc, const CRect& rect, int nTopLeftColor, int nBottomRightColor);
