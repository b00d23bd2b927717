#pragma once

#include "host/HostTest.h"

#include <tvkui/customize/ButtonEditorIds.h>
#include <tvkui/customize/StdBtnPropPage.h>

/// The test host, with the appearance editor opened from a button's context menu.
class ButtonEditorTest : public HostTest
{
protected:
    static constexpr char SHEET_TITLE[] = "Button Appearance";
    static constexpr BYTE RED = 3;
    static constexpr BYTE BLUE = 1;
    static constexpr BYTE GREEN = 2;

    void TearDown() override;

    /// Opens the editor of a button of "Standard" as the user does, and finds its page.
    WStdBtnPropPage& OpenEditor(UINT nID);
    /// Closes the sheet with its OK or Cancel button.
    void Close(const char* pszButton);

    /// The centre of an image pixel's cell.
    CPoint PixelOf(int x, int y) const;
    /// The cell of a colour table entry in the two palettes.
    CPoint ColourOf(int nEntry) const;
    void PickColour(int nEntry) { user.Click(ColourOf(nEntry)); }
    /// Chooses an entry of the grid's context menu.
    void Choose(const char* pszEntry);
    /// A click on an arrow of a scroll bar; `bTowardsEnd` for the right or lower one.
    void ClickArrow(UINT nBarID, bool bTowardsEnd);
    /// Drags the thumb of a scroll bar by so many positions, and with `bBack` back again before letting it go.
    void DragThumb(UINT nBarID, int nSteps, bool bBack = false);

    static BYTE PixelIn(std::span<const BYTE> image, int x, int y);
    BYTE Pixel(int x, int y) const { return PixelIn(page->GetImage(), x, y); }
    static const UserImage* ImageOf(UINT nID);

    HWND sheet = nullptr;
    WStdBtnPropPage* page = nullptr;
};
