#pragma once

#include <tvkui/toolbar/ToolBarNonWindowItem.h>

/// A panel that shows a line of text, centred, on the status bar or on a toolbar. The user can size it in customise
/// mode; it is never shorter than its text. Derived items (lock keys, clock, date, colour swatch) change what it says.
class TVKUI_API WTBIStatusText : public WTavikToolBarNonWindowItem
{
public:
    /// The length of a new panel, and the height of its vertical form.
    static constexpr int DEFAULT_LENGTH = 100;

    WTBIStatusText();
    ~WTBIStatusText() override;
    static WTavikToolBarItem* ConstructItem();

    /// The record is the item base's alone.
    BOOL Archive(CArchive& ar, UINT nVersion) override;
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL IsSizeable() override { return TRUE; }
    void Draw(CDC* pDC) override;
    /// Position 6 means the item's own orientation; the left and right sides give the vertical form.
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    /// Repaints the panel when the text changes; its length stays.
    void SetItemText(const char* pszText) override;
    /// Takes the thickness class of the bar's button size: 16, 30 or 38 pixels.
    void SetItemSize(int cx, int cy) override;
    /// Sets the length along the bar, but never less than the text's width and 4.
    void SetItemLength(int nLength) override;

    virtual CString GetItemText() const { return m_strText; }

    /// The text's width in pixels in the bar's font; 0 without a bar window.
    int GetTextWidth();

protected:
    /// Draws `strText` centred in the panel in the look of the bar's side; with `bFit` it is shortened to fit. A greyed
    /// text is embossed as a disabled one is.
    void DrawText(CDC* pDC, CString strText, BOOL bFit, BOOL bGreyed);

    /// Lengthens the panel to a text that no longer fits in it, and lays the bar out again.
    void FitText();

    CString m_strText;
    BOOL m_bStoredLength = FALSE; ///< The length came from a record, and creating the panel keeps it.
};
