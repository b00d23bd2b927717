// The drop-down grid of preset button images that a host puts in its own dialogs.

#include "host/HostTest.h"

#include <tvkui/customize/PresetIconPicker.h>

#include <tvkctl/grid/GridPickerCtrl.h>

namespace
{

/// A window that keeps what its picker tells it.
class PickerParent : public CWnd
{
public:
    std::vector<NMTBPIP> picked;
    std::vector<WPARAM> wParams;

protected:
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TBPIPN_ICONPICKED)
        {
            picked.push_back(*reinterpret_cast<NMTBPIP*>(lParam));
            wParams.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(nMessage, wParam, lParam);
    }
};

class PresetPicker : public HostTest
{
protected:
    static constexpr UINT PICKER_ID = 77;

    void Open()
    {
        Launch();
        parent.CreateEx(0, nullptr, "Images", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(850, 100, 1100, 200), frame, 0);
        picker.Create(WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 80, 44), &parent, PICKER_ID);
        picker.Initialise();
        Show(parent);
    }

    void TearDown() override
    {
        if (parent.m_hWnd)
            parent.DestroyWindow();
        HostTest::TearDown();
    }

    PickerParent parent;
    WVTBPresetIconPicker picker;
};

TEST_F(PresetPicker, OffersTheHostsImagesBeforeTheFortyPresets)
{
    Open();
    EXPECT_EQ(picker.GetNumberOfCells(), 40);
    EXPECT_EQ(picker.GetIcon(0), (TBPIP_ICON_DATA{1022, 0, nullptr, nullptr}));
    EXPECT_EQ(picker.GetIcon(39), (TBPIP_ICON_DATA{1025, 9, nullptr, nullptr}));

    const auto hSmall = reinterpret_cast<HBITMAP>(0x1234);
    EXPECT_TRUE(picker.AddCustomIcons(200, 201, 0, 2, hSmall, nullptr));
    EXPECT_EQ(picker.GetNumberOfCells(), 46);
    EXPECT_EQ(picker.GetIcon(4), (TBPIP_ICON_DATA{201, 1, hSmall, nullptr})) << "bitmaps outer, columns inner";
    EXPECT_EQ(picker.GetIcon(6), (TBPIP_ICON_DATA{1022, 0, nullptr, nullptr}));

    EXPECT_TRUE(picker.SetDefaultIcon(1023, 5, nullptr, nullptr));
    EXPECT_EQ(picker.GetCurSel(), 6 + 15);
    EXPECT_FALSE(picker.SetDefaultIcon(201, 1, nullptr, nullptr)) << "the host's images have its bitmaps";
}

TEST_F(PresetPicker, ChoosingAnImageTellsTheParent)
{
    Open();
    user.Click(CentreOf(picker));
    ASSERT_TRUE(WaitUntil([&] { return picker.GetDroppedState(); }));
    WGridPickerCtrl& grid = picker.GetGrid();
    user.Click(PointIn(grid, grid.GetCellRect(12).CenterPoint()));
    ASSERT_EQ(parent.picked.size(), 1u);
    EXPECT_EQ(parent.picked[0].hdr.idFrom, PICKER_ID);
    EXPECT_EQ(parent.picked[0].nBitmapID, 1023);
    EXPECT_EQ(parent.picked[0].nIndex, 2);
    EXPECT_EQ(parent.wParams[0], WPARAM{0x10000 | PICKER_ID});
}

} // namespace
