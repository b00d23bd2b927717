#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CButton : public SystemControl
{
    DECLARE_DYNAMIC(CButton)

    CButton() : SystemControl(WC_BUTTON) {}

    int GetCheck() const { return Send(BM_GETCHECK); }
    void SetCheck(int nCheck) { Send(BM_SETCHECK, nCheck); }

    /// These borrow the image and return the one before.
    HBITMAP SetBitmap(HBITMAP hBitmap) { return Send<HBITMAP>(BM_SETIMAGE, IMAGE_BITMAP, hBitmap); }
    HICON SetIcon(HICON hIcon) { return Send<HICON>(BM_SETIMAGE, IMAGE_ICON, hIcon); }
};
