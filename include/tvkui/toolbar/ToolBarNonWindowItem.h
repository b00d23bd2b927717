#pragma once

#include <tvkui/toolbar/ToolBarItem.h>

/// An item that its bar paints.
class TVKUI_API WTavikToolBarNonWindowItem : public WTavikToolBarItem
{
public:
    WTavikToolBarNonWindowItem();

    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void SetPosition(CPoint point) override { MoveDefaultRects(point); }
    /// The bar's button size fixes the thickness of the item, not its length.
    void SetItemSize(int cx, int cy) override;
    void ShowItem(BOOL bShow) override { m_bShown = bShow; }
    BOOL IsItemVisible() override { return m_bShown; }
    void EnableItem(BOOL bEnable) override { m_bEnabled = bEnable; }
    BOOL IsItemEnabled() override { return m_bEnabled; }

    void SetItemFocus() override;
    void OnTBKillFocus(CWnd* pNewWnd) override;
    BOOL ItemHasFocus() override;
    /// The arrow keys along the bar move the focus to a neighbour.
    void OnTBKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    /// Has the item painted again.
    void Invalidate(BOOL bErase = FALSE);

protected:
    /// Whether the item holds its bar's item capture.
    BOOL HasCapture() const;
    /// The state bit of the image store for the bar's look: dim, flat or neither.
    UINT GetBarLookState() const;

    BOOL m_bEnabled = FALSE;
    int m_cxItem;
    int m_cyItem;
    BOOL m_bShown = FALSE;
    BOOL m_bHot = FALSE; ///< The mouse is over the item.
};
