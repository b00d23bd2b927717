#pragma once

#include <tvkfwk/controls/SystemControl.h>

class TVKFWK_API CAnimateCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CAnimateCtrl)

    CAnimateCtrl() : SystemControl(ANIMATE_CLASS) {}

    /// Opens an "AVI" resource from the resource chain.
    BOOL Open(UINT nID);
    BOOL Open(const char* lpszFileName) { return Send(ACM_OPEN, 0, lpszFileName); }
    BOOL Close() { return Send(ACM_OPEN); }

    /// -1 stands for the last frame, and for repeating without end.
    BOOL Play(UINT nFrom, UINT nTo, UINT nRepeat)
    {
        return Send(ACM_PLAY, static_cast<int>(nRepeat), MAKELPARAM(nFrom, nTo));
    }
    BOOL Seek(UINT nFrame) { return Play(nFrame, nFrame, 1); }
    BOOL Stop() { return Send(ACM_STOP); }
};
