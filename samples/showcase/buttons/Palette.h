#pragma once

#include <tvkctl/dropdown/DropDownWindow.h>

/// The fills that the buttons offer, and their names.
inline constexpr COLORREF kPaletteColours[] = {RGB(181, 217, 248), RGB(198, 239, 206), RGB(255, 235, 156),
                                               RGB(255, 199, 206), RGB(226, 207, 245), RGB(255, 255, 255),
                                               RGB(217, 217, 217), RGB(244, 176, 132)};
inline constexpr const char* kPaletteNames[] = {"Sky", "Mint", "Butter", "Rose", "Lilac", "White", "Silver", "Peach"};

/// The colour that the fill button applies.
inline COLORREF g_fillColour = kPaletteColours[0];

/// Fills the selected shapes with the colour chosen in it, and makes that the fill button's colour.
class PaletteWindow : public WDropDownWnd
{
    DECLARE_DYNCREATE(PaletteWindow)

public:
    static constexpr int COLUMNS = 4;
    static constexpr int CELL = 28;

    CSize GetDropDownSize() const override;

protected:
    void OnPaint();
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
