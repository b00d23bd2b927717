#pragma once

#include <tvkctl/edits/TavikEdit.h>
#include <tvkctl/spins/Spinner.h>

#include <memory>
#include <optional>
#include <vector>

/// An edit box for a number within a range, with two arrows in its frame at the right. The arrows, the Up and Down
/// keys (Page Up and Page Down by the page step) and the mouse wheel step the value; an arrow held down repeats, and
/// dragging the strip between stacked arrows spins continuously. Typed text becomes the value when it is accepted
/// (AcceptChanges, Validate); Escape shows the value again. Tells its parent what happens with the SCN_ codes.
class TVKCTL_API WSpinBase : public WTavikEdit
{
    DECLARE_DYNAMIC(WSpinBase)

public:
    /// For the strip between the arrows.
    static HCURSOR m_hMinibarCursor;

    WSpinBase();
    ~WSpinBase() override;

    /// Makes the spinner that the spin draws and steps with.
    virtual std::unique_ptr<WSpinner> CreateSpinner();
    /// Paints the arrows named by `nHit` (SPIN_HIT_NONE for all) in the window's frame; `nState` non-zero erases first.
    virtual void DrawSpin(UINT nHit, int nState);
    /// What a screen point is on.
    virtual UINT OnSpinHitTest(CPoint ptScreen);
    /// One step up or down, within the range.
    virtual void Increment();
    virtual void Decrement();
    /// Takes the typed text as the value, telling the parent of a change when `bNotify`. FALSE, and nothing changes,
    /// when the text is no number or the number is out of range.
    virtual BOOL AcceptChanges(BOOL bNotify);
    /// Shows the value again in place of what was typed.
    virtual void CancelChanges();
    /// An arrow was pressed, or let go.
    virtual void OnSpinDown(UINT nHit);
    virtual void OnSpinUp(UINT nHit);
    /// Sends WM_COMMAND with the code to the parent.
    virtual void NotifyParent(UINT nCode);
    /// Gives the spin its font: by default its parent's.
    virtual void SetSpinCtrlFont();
    // Each tells the parent.
    virtual void OnSCNChanged();
    virtual void OnSCNSpinning();
    virtual void OnSCNEndSpin();
    virtual void OnSCNKeystroke();

    /// `nStyle` has the SPS_ bits; the window is a visible tab stop with a sunken edge.
    virtual BOOL Create(UINT nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;
    /// Makes a spin of an edit box that a dialog's template supplies. The box keeps its place and its font, and the
    /// arrows take room at its right.
    BOOL SubclassEdit(UINT nStyle, UINT nID, CWnd* pDialog);

    /// An ambiguous spin shows no value (several things with different values are being edited); typing or
    /// stepping one makes it plain again.
    virtual void SetAmbiguous(BOOL bAmbiguous);
    virtual BOOL IsAmbiguous() const { return m_bAmbiguous; }
    virtual void SetStyle(UINT nStyle);
    UINT GetSpinStyle() const { return m_nSpinStyle; }
    /// Places the spinner in the frame again.
    virtual void RecalcRect();

    /// Takes typed text if there is any; refused text is replaced by the value (with a beep when `bBeep`). Answers
    /// whether the text was taken or there was none.
    virtual BOOL Validate(BOOL bBeep);
    /// Whether a number, in the current unit, is one that the spin may hold.
    virtual BOOL IsValidValue(double dValue);
    /// Rounds a number to what the spin shows, then tests it.
    virtual BOOL ValidateValue(double& dValue);
    /// The menu that a right click shows. FALSE leaves it to the edit box.
    virtual BOOL DoPopupMenu(CPoint ptScreen);
    virtual void OnSCNUnitChanged();
    /// Range, step and value in one go; FALSE, and nothing changes, when the value lies outside the range.
    virtual BOOL Initialize(double dMin, double dMax, double dIncrement, double dValue);
    virtual double GetIncrement() const { return m_dIncrement; }
    virtual void SetIncrement(double dIncrement);
    virtual double GetMaxValue() const { return m_dMax; }
    virtual void SetMaxValue(double dMax);
    virtual double GetMinValue() const { return m_dMin; }
    virtual void SetMinValue(double dMin);
    /// The value in a unit; -1 is the spin's own.
    virtual double GetValue(int nUnit = -1);
    /// FALSE, and nothing changes, for a value outside the range. Does not notify.
    virtual BOOL SetValue(double dValue, int nUnit = -1);

    double GetPageIncrement() const { return m_dPageIncrement; }
    void SetPageIncrement(double dIncrement) { m_dPageIncrement = dIncrement; }
    void SetDecimals(int nDecimals);

    /// The width of the arrows in the frame; 0 without arrows.
    int GetArrowsWidth() const;
    /// The least width that shows the arrows and three digits.
    int GetScrollWidth();
    /// Whether the arrows are stacked (one above the other) rather than side by side.
    BOOL IsSpinVertical() const { return !(m_nSpinStyle & SPS_HORZ_ARROWS); }
    /// The spinner's place, in window coordinates.
    CRect CalcSpinCtrlRect();
    /// The arrow being held, or SPIN_HIT_NONE.
    UINT GetTrackedHit() const { return m_nTrackedHit; }
    WSpinner* GetSpinner() const { return m_pSpinner.get(); }
    /// Shows the stored value again.
    void RefreshSpinCtrl();

    /// The toolbar look: the value sits closer to the frame.
    void SetCompact(BOOL bCompact) { m_bCompact = bCompact; }
    /// Whether the unit follows the value, as long as the style allows it.
    void SetShowUnit(BOOL bShow);
    BOOL GetShowUnit() const { return m_bShowUnit; }

protected:
    /// The text for a value in the current unit.
    virtual CString FormatValue(double dValue);
    /// Reads typed text as a value in the current unit.
    virtual std::optional<double> ParseText(const CString& strText);
    /// One step of `dStep`, rounded and kept in range, with SCN_SPINNING.
    void Step(double dStep);
    /// Shows the value and clears the modified flag.
    void ShowValue();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcPaint();
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    int OnCreate(LPCREATESTRUCT pCreate);
    DECLARE_MESSAGE_MAP()

private:
    friend class WSpinner;

    void PressArrows(CPoint ptScreen);
    double Rounded(double dValue) const;

    std::unique_ptr<WSpinner> m_pSpinner;
    double m_dValue = 0;
    double m_dMin = 0;
    double m_dMax = 100;
    double m_dIncrement = 1;
    double m_dPageIncrement = 10;
    double m_dSpinStart = 0;
    int m_nDecimals = 0;
    UINT m_nSpinStyle = 0;
    UINT m_nTrackedHit = SPIN_HIT_NONE;
    bool m_bKeySpinning = false;
    BOOL m_bAmbiguous = FALSE;
    BOOL m_bCompact = FALSE;
    BOOL m_bShowUnit = TRUE;
};

/// A spin whose value has a unit, among those it allows. The user chooses another from its menu, or types a value
/// in one ("2 cm"), which is converted. Its range and steps are given in the first unit and follow the current one.
class TVKCTL_API WUnitSpinBase : public WSpinBase
{
    DECLARE_DYNAMIC(WUnitSpinBase)

public:
    using WSpinBase::Initialize;
    /// `pUnits` lists the units offered, in the menu's order (null with no unit: UNIT_NONE); `nUnit` is the one that
    /// the range, `dIncrement`, `dValue` and `dPageIncrement` are in. `dPrecision`, unless 0, is the step to which
    /// typed values are rounded in that unit. `pDecimals`, unless null, gives the decimals shown for each unit.
    virtual BOOL Initialize(double dMin, double dMax, double dIncrement, const int* pUnits, int nUnits, double dValue,
                            int nUnit, double dPageIncrement, double dPrecision, const int* pDecimals);

    int GetUnit() const { return m_nUnit; }
    /// Converts the value, the range and the steps. FALSE for a unit that is not offered.
    virtual BOOL SetUnit(int nUnit);

    double GetValue(int nUnit = -1) override;
    BOOL SetValue(double dValue, int nUnit = -1) override;
    /// The menu of the units offered, when there are several.
    BOOL DoPopupMenu(CPoint ptScreen) override;

protected:
    CString FormatValue(double dValue) override;
    std::optional<double> ParseText(const CString& strText) override;

private:
    int DecimalsOf(int nUnit) const;

    std::vector<int> m_units{0};
    std::vector<int> m_decimals;
    int m_nUnit = 0;
    double m_dPrecision = 0; ///< In the current unit.
};
