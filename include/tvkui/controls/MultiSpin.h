#pragma once

#include <tvkctl/link/LinkCtrlData.h>
#include <tvkctl/list/CtrlContainerList.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkctl/spins/SpinBase.h>
#include <tvkui/Export.h>

#include <memory>
#include <vector>

/// One value of a multi-spin grid.
struct TVKUI_API WMultiSpinData
{
    double dValue = 0;
    int nUnit = 0; ///< A UNIT_ number.
};

// What has changed, for the views of a WMultiSpinCtrlDataSrc.

inline constexpr DWORD MSH_VALUE = 0x1;
inline constexpr DWORD MSH_UNIT = 0x2;
inline constexpr DWORD MSH_ALL = 0xFFFFFFFF;

/// The values of a multi-spin grid, numbered from 1. With a common unit they all share one: a value set in another
/// unit makes that the common one, and the other values are converted to it.
class TVKUI_API WMultiSpinCtrlDataSrc : public WLinkCtrlDataSrc
{
public:
    explicit WMultiSpinCtrlDataSrc(UINT nRows) : m_rows(nRows) {}

    UINT GetRowCount() const { return static_cast<UINT>(m_rows.size()); }
    /// FALSE, and the record is left alone, outside 1 to the number of rows.
    BOOL GetSpinData(UINT nRow, WMultiSpinData* pData) const;
    /// FALSE outside 1 to the number of rows. Tells no view.
    BOOL SetSpinData(UINT nRow, const WMultiSpinData* pData);
    /// Without `bUse` every row keeps a unit of its own.
    void SetCommonUnit(BOOL bUse, int nUnit);
    /// -1 for none.
    int GetCommonUnit() const { return m_nCommonUnit; }

private:
    std::vector<WMultiSpinData> m_rows;
    int m_nCommonUnit = -1;
};

/// A unit spin that shows and edits one row of a WMultiSpinCtrlDataSrc, its view number. A change made in it reaches
/// the other views once; a change made elsewhere is shown without being passed on again.
class TVKUI_API WLinkedSpinCtrl : public WUnitSpinBase, public WLinkCtrlDataView
{
    DECLARE_DYNAMIC(WLinkedSpinCtrl)

public:
    explicit WLinkedSpinCtrl(WMultiSpinCtrlDataSrc* pDataSrc) : WLinkCtrlDataView(pDataSrc) {}

    void OnSCNChanged() override;
    void OnSCNUnitChanged() override;
    /// Writes the value to the source when it is taken.
    BOOL SetValue(double dValue, int nUnit = -1) override;
    using WUnitSpinBase::Initialize;
    BOOL Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits, double dValue,
                    int nUnit, double dPageIncrement, double dPrecision, const int* pDecimals) override;
    /// The form that most callers need.
    virtual BOOL Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits, double dValue,
                            int nUnit, double dPageIncrement, double dPrecision);

    BOOL UpdateView(DWORD dwHint) override;
    BOOL UpdateDataSrc(DWORD dwHint) override;

protected:
    WLinkedSpinCtrl() = default;

    WMultiSpinCtrlDataSrc* Source() const { return static_cast<WMultiSpinCtrlDataSrc*>(GetDataSource()); }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

/// A value cell of a multi-spin grid. Its control is a WLinkedSpinCtrl, shown over the cell while it is edited.
class TVKUI_API WMultiSpinCtrlCol : public WCtrlColumn
{
    DECLARE_DYNAMIC(WMultiSpinCtrlCol)

public:
    static std::unique_ptr<WCtrlColumn> ConstructCol();
    ~WMultiSpinCtrlCol() override;

    void Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex) override;
    BOOL CreateControl() override;
    void DrawRow(CDC& dc, int nRow, const CRect& rcCell) override;
    void DrawItemFocus(CDC& /*dc*/, const CRect& /*rcCell*/) override {}
    BOOL BeginEditRow(int nRow, CPoint point) override;
    void EndEditRow(BOOL bKeep) override;
    BOOL OnCtrlColRButtonDown(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColRButtonUp(UINT, CPoint, int) override { return TRUE; }
    /// Edits the cell and lets its spin show the menu of units.
    BOOL OnCtrlColContextMenu(CWnd* pWnd, CPoint point) override;

    WLinkedSpinCtrl* GetSpin() const { return m_pSpin.get(); }

protected:
    /// Makes the spin, on the column's source.
    virtual std::unique_ptr<WLinkedSpinCtrl> CreateSpinCtrl();

    WMultiSpinCtrlDataSrc* m_pDataSrc = nullptr; ///< Borrowed from the grid.

private:
    std::unique_ptr<WLinkedSpinCtrl> m_pSpin;
};

/// The cell that shows the values' common unit.
class TVKUI_API WMultiSpinCtrlUnitCol : public WCtrlColumn, public WLinkCtrlDataView
{
    DECLARE_DYNAMIC(WMultiSpinCtrlUnitCol)

public:
    static std::unique_ptr<WCtrlColumn> ConstructCol();

    void Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex) override;
    void DrawRow(CDC& dc, int nRow, const CRect& rcCell) override;
    /// Makes the column half as wide again as the unit's name.
    int GetMinWidth() override;
    int MeasureItemHeight(CDC& /*dc*/) override { return 1; }
    void DrawItemFocus(CDC& /*dc*/, const CRect& /*rcCell*/) override {}
    BOOL OnCtrlColLButtonDown(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColLButtonUp(UINT, CPoint, int) override { return TRUE; }
    BOOL OnCtrlColLButtonDblClk(UINT, CPoint, int) override { return TRUE; }
    BOOL UpdateView(DWORD dwHint) override;

private:
    CString UnitText() const;

    WMultiSpinCtrlDataSrc* m_pDataSrc = nullptr;
};

/// The column of the arrows that step the current value cell.
class TVKUI_API WSpinnerCol : public WCtrlColumn
{
    DECLARE_DYNAMIC(WSpinnerCol)

public:
    static std::unique_ptr<WCtrlColumn> ConstructCol();

    void Initialize(WCtrlContainerList* pList, const CtrlColumnData& data, int nIndex) override;
    BOOL CreateControl() override;
    void DrawRow(CDC& dc, int nRow, const CRect& rcCell) override;
    int MeasureItemHeight(CDC& /*dc*/) override { return 1; }
    void DrawItemFocus(CDC& /*dc*/, const CRect& /*rcCell*/) override {}
    BOOL OnCtrlColLButtonDown(UINT nFlags, CPoint point, int nRow) override;
    BOOL OnCtrlColLButtonUp(UINT nFlags, CPoint point, int nRow) override;
    BOOL OnCtrlColLButtonDblClk(UINT nFlags, CPoint point, int nRow) override;
    BOOL OnCtrlColSetCursor(UINT nHitTest, UINT message) override;

    WSpinner& GetSpinner() { return m_spinner; }

private:
    WSpinner m_spinner;
    BOOL m_bDrawn = FALSE;
};

/// Several numbers in one row of cells, for example a width and a height: a cell for each value, a cell for their
/// common unit (with the style MSS_COMMON_UNIT) and arrows at the right that step the current value. Click a cell or
/// Tab to it to type; right-click it for the units. The host's subclass sets each value's range, units and increment
/// in InitializeSpinCtrl. The values are in GetDataSource(), which other views may share.
class TVKUI_API WMultiSpinCtrlWnd : public WPlugInWindow<WCtrlContainerList>
{
    DECLARE_DYNAMIC(WMultiSpinCtrlWnd)

public:
    static constexpr DWORD MSS_COMMON_UNIT = 0x1;
    /// The spins' control IDs are this plus their column.
    static constexpr UINT FIRST_SPIN_ID = 2000;

    WMultiSpinCtrlWnd();
    ~WMultiSpinCtrlWnd() override;

    /// Sets the range, units and increment of the spin of a row; by default nothing.
    virtual void InitializeSpinCtrl(UINT /*nRow*/) {}
    // What the user does in the spin of a row. An answer of TRUE keeps the notification from the parent.
    virtual BOOL OnSCNKillFocus(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNSetFocus(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNSpinning(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNEndSpin(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNChanged(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNUnitChanged(UINT /*nRow*/) { return FALSE; }
    virtual BOOL OnSCNKeystroke(UINT /*nRow*/) { return FALSE; }
    using ColumnConstructor = std::unique_ptr<WCtrlColumn> (*)();
    virtual ColumnConstructor GetSpinCtrlColConstructor();

    /// The spin of value n, from 1; null outside the values.
    WLinkedSpinCtrl* GetSpinCtrl(UINT n) const;
    /// Builds the cells again when the style changes. Answers FALSE.
    BOOL SetStyle(DWORD dwStyle);
    DWORD GetMultiSCStyle() const { return m_dwMultiSpinStyle; }
    /// The command whose tooltip strings describe the cells, one for each.
    void SetMultiSCToolTipID(UINT nID) { m_nToolTipID = nID; }
    UINT GetMultiSCToolTipID() const { return m_nToolTipID; }
    /// Null until the cells are made.
    WMultiSpinCtrlDataSrc* GetDataSource() const { return m_pDataSrc.get(); }
    UINT GetValueCount() const { return m_nValueCount; }
    /// The row of the source that the next value cell edits; each call hands out the next one.
    UINT TakeNextRow() { return m_nNextRow++; }

protected:
    /// Makes the cells; FALSE without values or without a window.
    BOOL AddColumns();
    BOOL IsValueColumn(int nColumn) const { return nColumn >= 0 && nColumn < static_cast<int>(m_nValueCount); }
    int GetSpinnerColumn() const { return m_nSpinnerCol; }
    void SetValueCount(UINT nCount) { m_nValueCount = nCount; }
    void ResetNextRow() { m_nNextRow = 1; }
    WSpinnerCol* SpinnerColumn() const;
    void AttachSpinner();
    void InvalidateSpinner();

    void AddPlugIns() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CWnd* m_pCurrentSpin = nullptr;

private:
    BOOL OnSpinEvent(UINT nRow, UINT nEvent);

    UINT m_nNextRow = 1;
    UINT m_nValueCount = 3;
    std::unique_ptr<WMultiSpinCtrlDataSrc> m_pDataSrc;
    int m_nSpinnerCol = -1;
    DWORD m_dwMultiSpinStyle = MSS_COMMON_UNIT;
    UINT m_nToolTipID = 0;
};
