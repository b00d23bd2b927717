#pragma once

// The items of a host, each as its subclass makes it, and a fixture with a bar of them.

#include "host/HostTest.h"
#include "ItemIds.h"

#include <tvkui/items.h>

/// What a bar's controls told the frame: WM_COMMAND from a window.
struct ControlCommand
{
    UINT nID;
    UINT nCode;
    HWND hWnd;
};

class RecordingFrame : public TestFrame
{
public:
    std::vector<ControlCommand> controlCommands;

    /// The codes that arrived from the control with that ID.
    std::vector<UINT> CodesFrom(UINT nID) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

/// Counts the calls of Ok and Cancel.
struct OkCounts
{
    int nOk = 0;
    int nCancel = 0;
};

class ZoomCombo : public WTavikToolBarCombo
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ZoomCombo; }
    ZoomCombo() { SetDefaultDimensions(80, 22, 80, 22); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Ok() override { ++counts.nOk; }
    void Cancel() override { ++counts.nCancel; }

    OkCounts counts;
};

/// Drops its list when the user slides onto it from another that is dropped.
class HoverCombo : public WTBHoverTimerCombo
{
public:
    static WTavikToolBarItem* ConstructItem() { return new HoverCombo; }
    HoverCombo() { SetDefaultDimensions(70, 22, 70, 22); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
};

class NameEdit : public WTavikToolBarEdit
{
public:
    static WTavikToolBarItem* ConstructItem() { return new NameEdit; }
    NameEdit() { SetDefaultDimensions(90, 20, 90, 20); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL OnENChange() override
    {
        ++nChanges;
        return TRUE;
    }
    void Ok() override { strTaken = GetWindowText(); }
    void Cancel() override { ++nCancels; }

    int nChanges = 0;
    int nCancels = 0;
    CString strTaken;
};

/// From -10 to 100, with an edit box.
class LevelSlider : public WTavikToolBarSlider
{
public:
    static WTavikToolBarItem* ConstructItem() { return new LevelSlider; }
    LevelSlider()
    {
        SetHasEdit(TRUE);
        SetDefaultDimensions(100, 22, 22, 100);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL OnTBThumbPosition() override
    {
        ++nPositions;
        return FALSE;
    }

    int nPositions = 0;
};

/// A length between 0 and 10 inches.
class SizeSpin : public WTBSpinCtrl
{
public:
    static WTavikToolBarItem* ConstructItem() { return new SizeSpin; }
    SizeSpin() { SetDefaultDimensions(60, KEEP_SIZE, 60, 21); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
};

/// X above Y, or with `bSingle` one tall spin.
class PositionSpins : public WTBStackedSpinCtrl
{
public:
    static WTavikToolBarItem* ConstructItem() { return new PositionSpins(false); }
    static WTavikToolBarItem* ConstructSingle() { return new PositionSpins(true); }
    explicit PositionSpins(bool bSingle);

    void Initialize() override;
    void OnSCNChanged(UINT n) override
    {
        changed.push_back(n);
        WTBStackedSpinCtrl::OnSCNChanged(n);
    }

    std::vector<UINT> changed;
};

class ColourCombo : public WTBICellCombo
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ColourCombo; }
    ColourCombo();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Ok() override { ++counts.nOk; }
    void Cancel() override { ++counts.nCancel; }

    OkCounts counts;
};

/// A cell combo that drops its grid when the user slides onto it with another list open.
class HoverCells : public WTBIHoverTimerCellCombo
{
public:
    static WTavikToolBarItem* ConstructItem() { return new HoverCells; }
    HoverCells() { SetDefaultDimensions(30, 22, 30, 22); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
};

/// A strip of more colours than it shows, on a bar of its own.
class SwatchStrip : public WTBICellBarContainer
{
public:
    static WTavikToolBarItem* ConstructItem() { return new SwatchStrip; }
    SwatchStrip() { SetDefaultDimensions(90, 22, 22, 90); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
};

/// Width, height and depth, in inches.
class ExtentGrid : public WTBMultiSpinCtrlWnd
{
public:
    static WTavikToolBarItem* ConstructItem() { return new ExtentGrid; }
    ExtentGrid() { SetMultiSCToolTipID(CMD_EXTENT_TIPS); }

    void InitializeSpinCtrl(UINT nRow) override;
};

class Items : public HostTest
{
protected:
    void SetUp() override;
    TestFrame* NewFrame() override { return new RecordingFrame; }

    RecordingFrame& Frame() const { return static_cast<RecordingFrame&>(*frame); }
    template <class T>
    static T& ItemOf(UINT nID)
    {
        return dynamic_cast<T&>(Item(nID));
    }
    /// Types over all the text of a field, clicking it where its text is.
    void TypeOver(AnyWindow field, std::string_view text);
};
