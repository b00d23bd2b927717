#pragma once

#include <tvkfwk/controls/SystemControl.h>

// The controls that show a position within a range.

class TVKFWK_API CScrollBar : public SystemControl
{
    DECLARE_DYNAMIC(CScrollBar)

    CScrollBar() : SystemControl(WC_SCROLLBAR) {}

    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
    void SetScrollRange(int nMin, int nMax, BOOL bRedraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, SB_CTL, nMin, nMax, bRedraw);
    }
    BOOL GetScrollInfo(SCROLLINFO* pInfo, UINT nMask = SIF_ALL) const
    {
        return CWnd::GetScrollInfo(SB_CTL, pInfo, nMask);
    }
    void SetScrollInfo(SCROLLINFO* pInfo, BOOL bRedraw = TRUE) { CWnd::SetScrollInfo(SB_CTL, pInfo, bRedraw); }
};

class TVKFWK_API CSliderCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CSliderCtrl)

    CSliderCtrl() : SystemControl(TRACKBAR_CLASS) {}

    int GetPos() const { return Send(TBM_GETPOS); }
    void SetPos(int nPos) { Send(TBM_SETPOS, TRUE, nPos); }
    int GetRangeMin() const { return Send(TBM_GETRANGEMIN); }
    int GetRangeMax() const { return Send(TBM_GETRANGEMAX); }
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { Send(TBM_SETRANGEMIN, bRedraw, nMin); }
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { Send(TBM_SETRANGEMAX, bRedraw, nMax); }
    void GetRange(int& nMin, int& nMax) const;
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int SetPageSize(int nSize) { return Send(TBM_SETPAGESIZE, 0, nSize); }
};

class TVKFWK_API CSpinButtonCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

    CSpinButtonCtrl() : SystemControl(UPDOWN_CLASS) {}

    int GetPos() const { return Send(UDM_GETPOS32); }
    int SetPos(int nPos) { return Send(UDM_SETPOS32, 0, nPos); }
    void GetRange(int& nLower, int& nUpper) const { Send(UDM_GETRANGE32, &nLower, &nUpper); }
    void SetRange(int nLower, int nUpper) { Send(UDM_SETRANGE32, nLower, nUpper); }
};

class TVKFWK_API CProgressCtrl : public SystemControl
{
    DECLARE_DYNAMIC(CProgressCtrl)

    CProgressCtrl() : SystemControl(PROGRESS_CLASS) {}

    void GetRange(int& nLower, int& nUpper) const;
    void SetRange(int nLower, int nUpper) { Send(PBM_SETRANGE32, nLower, nUpper); }
    int GetPos() const { return Send(PBM_GETPOS); }

    /// These return the value before.
    int SetPos(int nPos) { return Send(PBM_SETPOS, nPos); }
    int OffsetPos(int nDelta) { return Send(PBM_DELTAPOS, nDelta); }
    int SetStep(int nStep) { return Send(PBM_SETSTEP, nStep); }
    int StepIt() { return Send(PBM_STEPIT); }
};
