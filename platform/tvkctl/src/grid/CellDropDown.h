#pragma once

#include <tvkctl/grid/CellBarPicker.h>

#include <functional>

/// The grid that a control drops down. It never takes the focus: the control keeps that and offers it the keys.
/// A click elsewhere cancels it. Cells and selection outlast its window.
class WCellDropDown : public WGPFixedCell
{
public:
    struct Client
    {
        std::function<void(CDC*, int nCell, CRect, DWORD dwState)> paintCell;
        std::function<CString(int nCell)> cellTip;
        /// Called when the window has gone, with the chosen cell or GP_NO_CELL. The selection is still the old one.
        std::function<void(int nChosen)> onClosed;
    };

    /// `client` is how the control paints a cell and hears of the end.
    WCellDropDown(CWnd& control, Client client);
    ~WCellDropDown() override;

    /// Shows that many columns and rows beside the control, and a scroll bar if there are more cells.
    BOOL Open(CSize places, CellDropDirection direction);
    bool IsOpen() const { return m_hWnd != nullptr; }
    void Cancel() { Close(GP_NO_CELL); }
    /// Takes the window away without telling the client.
    void Abandon();

    /// For the control's PreTranslateMessage: uses the keys and the wheel while the grid is down.
    BOOL TranslateInput(const MSG& msg);
    /// Whether the message is F4, Alt+Down or Alt+Up.
    static bool IsToggleKey(const MSG& msg);

    void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState) override;
    CString GetCellTip(int nCell) const override { return m_client.cellTip(nCell); }

protected:
    void GPNSelChange(NMGRIDPICKER&) override {}
    void GPNCellUnderCursor(NMGRIDPICKER&) override {}
    void GPNScrolled() override {}
    void GPNDblClk(NMGRIDPICKER&) override {}
    void GPNSelEndOk(NMGRIDPICKER& event) override { Close(event.nCell); }
    void GPNSelEndCancel(NMGRIDPICKER&) override { Cancel(); }
    bool ShowsFocusMark() const override { return m_bKeyboardUsed; }

    void OnDestroy();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK WatchClicks(int nCode, WPARAM wParam, LPARAM lParam);

    void Close(int nChosen);
    void StopWatchingClicks();
    CRect PlaceBesideControl(CSize size, CellDropDirection direction) const;

    CWnd& m_control;
    Client m_client;
    int m_nSelectedBefore = GP_NO_CELL;
    bool m_bKeyboardUsed = false;
};
