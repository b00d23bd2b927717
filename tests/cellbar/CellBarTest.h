#pragma once

#include "host/HostTest.h"

#include <tvkui/cellbar.h>

/// A frame that keeps what its cell bar says is under the cursor.
class CellBarFrame : public TestFrame
{
public:
    static constexpr UINT CELL_BAR_ID = 4711;

    std::vector<int> parts;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
};

/// Swatches that remember the cells the user chose.
class Swatches : public WTavikCellBar
{
public:
    static COLORREF ColourOf(int nCell) { return RGB(nCell * 4 % 256, 160, 255 - nCell * 4 % 256); }

    void OnSelEndOk(NMHDR* pHeader, LRESULT* pResult) override;

    std::vector<int> chosen;
};

/// The test host with a cell bar of 60 swatches docked at the bottom of its frame.
class CellBarTest : public HostTest
{
protected:
    static constexpr char SECTION[] = "Swatches";
    static constexpr int CELL_COUNT = 60;

    /// Launches the host, and shows the bar once the frame is shown.
    void Open();
    void Reopen();

    TestFrame* NewFrame() override { return new CellBarFrame; }
    void Load() override;
    void Save() override;

    /// Writes a profile value before the bar is loaded.
    void Store(const char* pszKey, int nValue) const;
    int Stored(const char* pszKey) const;

    CellBarFrame& Frame() const { return static_cast<CellBarFrame&>(*frame); }
    /// Where the bar can be taken hold of: its margin, or the caption of its floating frame.
    CPoint Handle() const;
    CPoint CellOf(int nCell) const;
    CPoint ButtonOf(int nPart) const;
    CRect FrameClient() const;
    /// The outer edge of the frame's dock bar on a side, on the screen.
    CRect DockBarRect(UINT nDockBarID) const;

    std::unique_ptr<Swatches> bar;
    DWORD cellBarStyle = CBS_SCROLL_APART;
};
