#pragma once

#include <tvkfwk/bars/ControlBar.h>
#include <tvkfwk/bars/DockRows.h>
#include <tvkfwk/geometry/Transposition.h>

#include <vector>

/// A control bar that holds other control bars in rows, along one side of a frame or inside a floating frame.
///
/// Its slots begin with a row break (an empty slot), and every row ends with one.
class TVKFWK_API CDockBar : public CControlBar
{
    DECLARE_DYNCREATE(CDockBar)

public:
    /// The dock bar of a frame's side deletes itself with its window; a floating one belongs to its frame.
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    /// Takes the bar from wherever it is. With a screen rectangle it joins the row that holds the rectangle's centre,
    /// in order of leading edge; before the first row, after the last or without a rectangle it makes a new row.
    void DockControlBar(CControlBar* pBar, LPCRECT pRect = nullptr);
    /// FALSE when the bar is not here. A floating frame is destroyed with its last bar, and this dock bar with it.
    BOOL RemoveControlBar(CControlBar* pBar);

    /// The number of slots, row breaks included.
    int GetSlotCount() const { return static_cast<int>(m_slots.size()); }
    LayoutAxis Axis() const { return LayoutAxis((m_dwStyle & CBRS_ORIENT_HORZ) != 0); }
    /// The bar in a slot; null for a row break and outside the slots.
    CControlBar* GetDockedControlBar(int nPos) const;
    /// The slot of a bar, or -1.
    int FindBar(const CControlBar* pBar) const;
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;

    BOOL IsDockBar() const override { return TRUE; }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    /// The docked bars update themselves.
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void DoPaint(CDC* pDC) override;

    const BOOL m_bFloating;

protected:
    /// Puts the bars into their rows and answers the size that they need.
    CSize LayOutRows(BOOL bStretch, BOOL bHorz, RowOverflow overflow);

    void OnDestroy();
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<DockSlot> DescribeSlots() const;
    CRect LayoutArea() const;
    void ApplyLayout(const DockRowLayout& rows);
    void Adopt(CControlBar& bar);
    void RemoveSlot(int nPos);
    void OnBarLeft(const CControlBar& bar);
    void ReleaseBars();

    std::vector<CControlBar*> m_slots{nullptr};
    CRect m_rectLayout;          ///< What the frame offers, during its layout.
    bool m_bLayoutQuery = false; ///< That layout only measures.
};
