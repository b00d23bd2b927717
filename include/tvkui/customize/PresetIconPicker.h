#pragma once

#include <tvkui/Export.h>

#include <tvkctl/grid/CellComboBox.h>

/// A preset image of the picker: an image of the image store, or of two strips of the host's.
struct TBPIP_ICON_DATA
{
    int nBitmapID; ///< An image index of the store (1022 to 1025 are the presets), or the host's bitmap ID.
    int nIndex;    ///< The column.
    HBITMAP hSmall;
    HBITMAP hLarge;

    bool operator==(const TBPIP_ICON_DATA&) const = default;
};

/// What the picker sends to its parent, as WM_NOTIFY with the code TBPIPN_ICONPICKED.
struct NMTBPIP
{
    NMHDR hdr;
    int nBitmapID;
    int nIndex;
    HBITMAP hSmall;
    HBITMAP hLarge;
};
inline constexpr UINT TBPIPN_ICONPICKED = 1;

/// A drop-down grid of preset button images for the host's own dialogs: forty of the common strips, after the host's
/// own when it adds some. The library itself makes none.
class TVKUI_API WVTBPresetIconPicker : public WCellComboBox
{
public:
    static constexpr int FIRST_PRESET = 1022;
    static constexpr int LAST_PRESET = 1025;
    static constexpr int PRESET_COLUMNS = 10;

    /// After the window exists: the look, the cells and their sizes.
    void Initialise();
    /// Images of the host's to show first: every column from `nFirstIndex` to `nLastIndex` of every bitmap from
    /// `nFirstID` to `nLastID`. The strips stay the host's. TRUE.
    BOOL AddCustomIcons(int nFirstID, int nLastID, int nFirstIndex, int nLastIndex, HBITMAP hSmall, HBITMAP hLarge);
    /// Fills the grid again. TRUE.
    BOOL UpdateIcons();
    TBPIP_ICON_DATA GetIcon(int nCell) const;
    /// Selects the first cell showing that image; FALSE when none does.
    BOOL SetDefaultIcon(int nBitmapID, int nIndex, HBITMAP hSmall, HBITMAP hLarge);

    void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState) override;

protected:
    /// Tells the parent; override to do something else with the choice.
    virtual void OnTBPIPIconPicked(int nBitmapID, int nIndex, HBITMAP hSmall, HBITMAP hLarge);
    void OnCCBNSelEndOk(DWORD dwCell) override;

private:
    TBPIP_ICON_DATA m_lastIcon{};
    int m_nFirstID = -1;
    int m_nLastID = -1;
    int m_nFirstIndex = -1;
    int m_nLastIndex = -1;
    HBITMAP m_hSmall = nullptr;
    HBITMAP m_hLarge = nullptr;
};
