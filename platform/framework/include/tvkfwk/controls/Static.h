#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CStatic : public SystemControl
{
    DECLARE_DYNAMIC(CStatic)

    CStatic() : SystemControl(WC_STATIC) {}

    /// These borrow the image and return the one before.
    HBITMAP SetBitmap(HBITMAP hBitmap) { return Send<HBITMAP>(STM_SETIMAGE, IMAGE_BITMAP, hBitmap); }
    HICON SetIcon(HICON hIcon) { return Send<HICON>(STM_SETICON, hIcon); }
};
