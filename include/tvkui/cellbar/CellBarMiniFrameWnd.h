#pragma once

#include <tvkui/Export.h>

#include <tvkctl/plugins/PopupPlugIns.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/frames/MiniFrameWnd.h>

class WTavikCellBar;

/// The frame of a floating cell bar, or of its popup palette. Its caption drags the bar, its borders resize it by whole
/// cells, and closing it only hides the bar. The palette's frame has no caption and can only be moved; it closes
/// when it loses the activation.
class TVKUI_API WCellBarMiniFrameWnd : public WPlugInWindow<CMiniFrameWnd>, public WPopupWindowHelper
{
    DECLARE_DYNCREATE(WCellBarMiniFrameWnd)

public:
    /// With bit CELLBAR_FRAME_SIZABLE of `dwBarStyle` the borders resize, else they only move the frame.
    static constexpr DWORD CELLBAR_FRAME_SIZABLE = 0x4;

    WCellBarMiniFrameWnd();

    using CMiniFrameWnd::Create;
    /// Creates the frame hidden, with a caption unless its bar is in popup mode. When that fails the object has
    /// deleted itself.
    BOOL Create(CWnd* pParent, DWORD dwBarStyle, const CRect& rect);

    /// Null once the bar has left.
    WTavikCellBar* GetCellBar() const { return m_pCellBar; }
    void SetCellBar(WTavikCellBar* pCellBar) { m_pCellBar = pCellBar; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    void AddPlugIns() override;

    void OnClose();
    void OnNcLButtonDown(UINT nHitTest, CPoint ptScreen);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void TrimSystemMenu();
    CFrameWnd* TopLevelFrame() const;

    WTavikCellBar* m_pCellBar = nullptr;
};
