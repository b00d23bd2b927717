#pragma once

#include <tvkui/Export.h>

#include <tvkfwk/frames/FrameWnd.h>

class WTavikDockObj;

/// The small captioned frame of a floating dock object. Its caption drags the object; a double click on it docks the
/// object back at the side it came from.
class TVKUI_API WDockingFloatFrame : public CFrameWnd
{
    DECLARE_DYNAMIC(WDockingFloatFrame)

public:
    WDockingFloatFrame() = default;

    using CFrameWnd::Create;
    /// Makes the frame at a screen point, as large as the object's last floating rectangle, and puts the window into
    /// it. FALSE when the frame cannot be made; the window then stays where it was.
    BOOL Create(CWnd* pDockObjWnd, CPoint pt);

    CWnd* GetDockObj() const { return m_pDockObjWnd; }
    void SetDockObj(CWnd* pWnd) { m_pDockObjWnd = pWnd; }
    /// The dock object of the window the frame holds: itself or the page it shows; null when none.
    WTavikDockObj* GetDockObject() const;

    /// The frame of a floating object: its window's parent, or for a page in a sheet that parent's parent.
    static WDockingFloatFrame* OfObject(const WTavikDockObj* pObj);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pDockObjWnd = nullptr;
};
