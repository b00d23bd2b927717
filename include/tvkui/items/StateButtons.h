#pragma once

#include <tvkui/toolbar/ToolBarButton.h>
#include <tvkui/toolbar/ToolBarNonWindowItem.h>

/// A button that checks and unchecks itself at each click, and sends its command.
class TVKUI_API WTavikToolBarAutoCheck : public WTavikToolBarButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    void OnTBButtonClicked() override;
    /// The second of two quick clicks is a click too.
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override { return OnTBLButtonDown(nFlags, point); }
};

/// A button that checks itself when clicked. Unchecking it is the host's, through its update handler; a click on a
/// checked one sends nothing.
class TVKUI_API WTavikToolBarRadio : public WTavikToolBarButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    void OnTBButtonClicked() override;
};

/// Two half-height buttons in one item. The top half sends the item's command, the bottom half the next command, so the
/// host gives it two that follow each other. Its image is split between the halves.
///
/// CheckItem takes the half in bit 0 (0 top, 1 bottom) and an ItemCheckState in bits 1 and 2.
class TVKUI_API WTBStackedButton : public WTavikToolBarNonWindowItem
{
public:
    static WTavikToolBarItem* ConstructItem();

    /// The check state of a half, 0 for the top one.
    int GetCheckState(UINT nHalf) const;

    /// The item's image.
    virtual void GetBitmapIndex(int& nIndex, int& nColumn);
    /// Sends the half's command.
    virtual void OnTBStackedButtonClicked(UINT nHalf);

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL ItemRequiresSpacing() override { return FALSE; }
    void Draw(CDC* pDC) override;
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void CheckItem(int nCheck) override;
    void EnableItem(BOOL bEnable) override;
    BOOL IsItemEnabled() override { return m_bEnabled && m_bShown; }
    /// The halves are a button's width, and together a little higher than a button.
    void SetItemSize(int cx, int cy) override;

    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;
    void OnTBCancelMode() override;
    void OnReleaseCapture() override;

protected:
    BOOL m_bRadio = FALSE; ///< The halves exclude each other.

private:
    CRect GetTopHalf();
    void SetHalfCheck(UINT nHalf, int nValue);
    UINT GetHalfState(UINT nHalf);
    void LetBothUp();
    void SetHot(BOOL bHot, BOOL bTopHot, BOOL bBottomHot);

    DWORD m_dwState = 0;
    int m_cyCell = 0; ///< The bar's button height, from which the item's follows.
    BOOL m_bPressedOnTop = FALSE;
    BOOL m_bTopHot = FALSE;
    BOOL m_bBottomHot = FALSE;
};

/// A stacked button whose halves exclude each other: checking one unchecks the other.
class TVKUI_API WTBStackedRadioButton : public WTBStackedButton
{
public:
    WTBStackedRadioButton() { m_bRadio = TRUE; }

    static WTavikToolBarItem* ConstructItem();
};
