#pragma once

#include <tvkui/toolbar/ToolBarItem.h>

#include <array>

/// The side of a window item's control on which a caption stands.
enum LABEL_POS
{
    LABEL_LEFT = 0,
    LABEL_RIGHT = 1,
};

/// An item that owns a child control of the bar. On horizontal bars it may show a caption on either side of it.
///
/// A concrete window item derives from a control class and from this one. Its `CreateTavikToolBarItem` points `m_pWnd`
/// at its window part and then calls the base.
class TVKUI_API WTavikToolBarWindowItem : public WTavikToolBarItem
{
public:
    /// Pixels between a caption and the control.
    static constexpr UINT m_unLabelMargin = 2;

    WTavikToolBarWindowItem();

    static WTavikToolBarItem* ConstructItem();

    virtual CWnd* GetWindowPointer() { return m_pWnd; }

    /// Sets a caption: a text, or a rectangle of the image store's caption strip. A text wins over an image; null
    /// means none. Both are borrowed and must outlive the item. `InitItem` measures them.
    void SetLabelText(LABEL_POS side, const CString* pText) { m_Labels[side].pText = pText; }
    void SetLabelImage(LABEL_POS side, const CRect* pImage) { m_Labels[side].pImage = pImage; }

    void InitItem() override;
    void DiscardTavikToolBarItem() override;
    BOOL IsCreated() override;
    BOOL ItemRequiresSpacing() override { return FALSE; }
    BOOL IsWindow() override { return TRUE; }

    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void SetPosition(CPoint point) override;
    void SetItemLength(int nLength) override;
    int GetMinimumLength() override;

    void Draw(CDC* pDC) override;
    void DrawSelection(CDC* pDC) override;
    void SetItemFont(CFont* pFont) override;
    void SetItemText(const char* pszText) override;
    void ShowItem(BOOL bShow) override;
    BOOL IsItemVisible() override;
    void EnableItem(BOOL bEnable) override;
    BOOL IsItemEnabled() override;

    /// A press on a caption drags the bar.
    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;
    BOOL ItemHasFocus() override;

protected:
    /// Whether the control exists and has a window.
    BOOL HasControl() const;
    /// Sizes the control, where it stands, to the default rectangle of the current orientation.
    void FitControlToDefaultRect();

    CWnd* m_pWnd = nullptr;

private:
    struct Label
    {
        const CString* pText = nullptr;
        const CRect* pImage = nullptr;
        CSize size{0, 0};

        bool Exists() const { return pText || pImage; }
        /// What the caption adds to the item's width.
        int Extent() const { return Exists() ? size.cx + static_cast<int>(m_unLabelMargin) : 0; }
    };

    /// Empty for a side without a caption, and on a vertical bar.
    CRect GetLabelRect(LABEL_POS side);
    void DrawLabel(CDC& dc, LABEL_POS side);
    void InvalidateLabels();

    std::array<Label, 2> m_Labels;
};
