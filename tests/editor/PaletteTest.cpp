// The palette of buttons from which the user drags commands onto the toolbars.

#include "host/HostTest.h"
#include "PaletteIds.h"

#include <tvkui/customize/DialogToolBar.h>

namespace
{

class Palette : public HostTest
{
protected:
    void Register(WCustomizeMgr& manager) override { manager.Initialize(IDR_PALETTE_MENU); }

    void OpenPalette()
    {
        Launch();
        holder.CreateEx(WS_EX_TOOLWINDOW, nullptr, "Buttons", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                        CRect(850, 100, 1150, 260), frame, 0);
        palette = new WTavikDialogToolBar;
        ASSERT_TRUE(palette->Create(&holder, frame, holder.GetClientRect()));
        Show(holder);
    }

    void TearDown() override
    {
        if (holder.m_hWnd)
            holder.DestroyWindow();
        HostTest::TearDown();
    }

    std::vector<UINT> PaletteItems() const
    {
        std::vector<UINT> ids;
        if (WTBIArray* pItems = palette->GetItemArray(0))
        {
            for (int i = 0; i < pItems->GetSize(); ++i)
                ids.push_back(pItems->GetAt(i)->GetID());
        }
        return ids;
    }

    CPoint PaletteButton(UINT nID) const
    {
        WTBIArray* pItems = palette->GetItemArray(0);
        for (int i = 0; pItems && i < pItems->GetSize(); ++i)
        {
            if (pItems->GetAt(i)->GetID() == nID)
                return PointIn(*palette, pItems->GetAt(i)->GetRect().CenterPoint());
        }
        throw std::runtime_error("the palette has no such button");
    }

    CWnd holder;
    WTavikDialogToolBar* palette = nullptr; ///< Goes with its window.
};

TEST_F(Palette, ACategoryGivesItsToolbarButtonsWithSeparatorsOnlyBetweenThem)
{
    OpenPalette();
    EXPECT_TRUE(palette->Populate("Shapes"));
    EXPECT_EQ(PaletteItems(), (std::vector<UINT>{CMD_NEW, TB_SPACER_ID, CMD_OPEN, CMD_CUT, TB_SPACER_ID}));

    EXPECT_TRUE(palette->Populate("More")) << "a pop-up inside is a category too";
    EXPECT_EQ(PaletteItems(), std::vector<UINT>{CMD_PRINT});

    EXPECT_FALSE(palette->Populate("Empty"));
    EXPECT_TRUE(PaletteItems().empty());
    EXPECT_FALSE(palette->Populate("Nothing"));
}

TEST_F(Palette, ButtonsAreDraggedOntoALiveBarAndStayInThePalette)
{
    OpenPalette();
    palette->Populate("Shapes");
    WTavikToolBar::SetCustomizeMode(TRUE);
    Settle();
    EXPECT_TRUE(palette->SelectDlgBarItem(CMD_OPEN, 0));
    EXPECT_EQ(WTavikToolBar::GetSelectedItem()->GetID(), UINT{CMD_OPEN});

    const CRect bold = RectOf(CMD_BOLD, "Format");
    user.Drag(PaletteButton(CMD_NEW), CPoint(bold.right + 2, bold.CenterPoint().y));
    const CRect italic = RectOf(CMD_ITALIC, "Format");
    user.Drag(PaletteButton(CMD_CUT), CPoint(italic.right + 2, italic.CenterPoint().y));
    EXPECT_EQ(ItemsOf("Format"), (std::vector<UINT>{CMD_BOLD, CMD_NEW, CMD_ITALIC, CMD_CUT, CMD_UNDERLINE}));
    EXPECT_EQ(PaletteItems(), (std::vector<UINT>{CMD_NEW, TB_SPACER_ID, CMD_OPEN, CMD_CUT, TB_SPACER_ID}));

    WTavikToolBar::SetCustomizeMode(FALSE);
    Restart();
    EXPECT_EQ(ItemsOf("Format"), (std::vector<UINT>{CMD_BOLD, CMD_NEW, CMD_ITALIC, CMD_CUT, CMD_UNDERLINE}));
}

TEST_F(Palette, NothingCanBeDroppedOnThePalette)
{
    OpenPalette();
    palette->Populate("More");
    WTavikToolBar::SetCustomizeMode(TRUE);
    Settle();
    user.Drag(ButtonOf(CMD_BOLD, "Format"), PointIn(*palette, CPoint(60, 10)));
    EXPECT_EQ(PaletteItems(), std::vector<UINT>{CMD_PRINT});
}

} // namespace
