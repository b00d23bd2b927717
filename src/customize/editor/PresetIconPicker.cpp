// The drop-down grid of preset button images that hosts put in their own dialogs.

#include <tvkui/customize/PresetIconPicker.h>

#include <tvkui/core/ButtonLook.h>
#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/gdi/DC.h>

namespace
{

// Fills a drop-down grid with button images, the host's own before the presets, and notifies the
// parent window when one is picked. A cell stores just a bitmap ID and an index packed together.
// Painting, choosing a default and reporting a pick turn that back into a full icon through
// GetIcon, which adds the host's bitmap handles for IDs below the preset range.
constexpr DWORD kPickerStyle = CCBS_FLAT | CCBS_FIT_ROWS | CCBS_NO_CELL_BORDERS | CCBS_HOT_TRACK;
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 22;
constexpr int kDroppedColumns = 5;
constexpr int kDroppedRows = 8;
constexpr UINT kCellState = FACE_CENTER;
constexpr UINT kCellLook = TBLOOK_SMALL | TBLOOK_IMAGE_ONLY;

// The ID goes in the high word and the index in the low one: ID 3 with index 5 gives 0x00030005.
// The WORD casts stop a wide or negative value from spilling into the other half.
DWORD_PTR CellData(int nBitmapID, int nIndex)
{
    return (static_cast<DWORD_PTR>(static_cast<WORD>(nBitmapID)) << 16) | static_cast<WORD>(nIndex);
}

} // namespace

void WVTBPresetIconPicker::Initialise()
{
    SetStyle(kPickerStyle);
    UpdateIcons();
    SetCellWidth(kCellWidth);
    SetCellHeight(kCellHeight);
    SetDroppedWidth(kDroppedColumns);
    SetDroppedHeight(kDroppedRows);
}

// The handles are stored as given, so the bitmaps must stay alive while cells are painted or picks
// reported.
BOOL WVTBPresetIconPicker::AddCustomIcons(int nFirstID, int nLastID, int nFirstIndex, int nLastIndex, HBITMAP hSmall,
                                          HBITMAP hLarge)
{
    m_nFirstID = nFirstID;
    m_nLastID = nLastID;
    m_nFirstIndex = nFirstIndex;
    m_nLastIndex = nLastIndex;
    m_hSmall = hSmall;
    m_hLarge = hLarge;
    return UpdateIcons();
}

BOOL WVTBPresetIconPicker::UpdateIcons()
{
    ResetContent();
    // A negative first ID means the host has no images of its own. Both ranges include their last
    // value.
    if (m_nFirstID >= 0)
    {
        for (int nID = m_nFirstID; nID <= m_nLastID; ++nID)
        {
            for (int nIndex = m_nFirstIndex; nIndex <= m_nLastIndex; ++nIndex)
                AddCell(CellData(nID, nIndex));
        }
    }
    for (int nID = FIRST_PRESET; nID <= LAST_PRESET; ++nID)
    {
        for (int nIndex = 0; nIndex < PRESET_COLUMNS; ++nIndex)
            AddCell(CellData(nID, nIndex));
    }
    return TRUE;
}

TBPIP_ICON_DATA WVTBPresetIconPicker::GetIcon(int nCell) const
{
    const DWORD_PTR dwData = GetCellData(nCell);
    TBPIP_ICON_DATA icon{static_cast<int>((dwData >> 16) & 0xFFFF), static_cast<int>(dwData & 0xFFFF), nullptr,
                         nullptr};
    // Host IDs must therefore stay below FIRST_PRESET, or their cells would come back without
    // handles.
    if (icon.nBitmapID < FIRST_PRESET)
    {
        icon.hSmall = m_hSmall;
        icon.hLarge = m_hLarge;
    }
    return icon;
}

BOOL WVTBPresetIconPicker::SetDefaultIcon(int nBitmapID, int nIndex, HBITMAP hSmall, HBITMAP hLarge)
{
    const TBPIP_ICON_DATA wanted{nBitmapID, nIndex, hSmall, hLarge};
    for (int nCell = 0; nCell < GetNumberOfCells(); ++nCell)
    {
        if (GetIcon(nCell) == wanted)
        {
            SetCurSel(nCell);
            return TRUE;
        }
    }
    // With no match the selection is left as it was.
    return FALSE;
}

void WVTBPresetIconPicker::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD)
{
    const int nSaved = pDC->SaveDC();
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    CWnd* pFrame = GetTopLevelFrame();
    WTBBitmapManager* pImages = WTavikToolBar::GetBitmapManager(pFrame ? pFrame : AfxGetMainWnd());
    if (pImages)
    {
        const TBPIP_ICON_DATA icon = GetIcon(nCell);
        pImages->DrawButton(*pDC, rect, static_cast<UINT>(icon.nBitmapID), static_cast<UINT>(icon.nIndex), kCellState,
                            kCellLook, icon.hSmall, TRUE);
    }
    pDC->RestoreDC(nSaved);
}

void WVTBPresetIconPicker::OnCCBNSelEndOk(DWORD dwCell)
{
    WCellComboBox::OnCCBNSelEndOk(dwCell);
    // The icon comes from the current selection, after the base class has handled the event, and
    // not from dwCell.
    m_lastIcon = GetIcon(GetCurSel());
    OnTBPIPIconPicked(m_lastIcon.nBitmapID, m_lastIcon.nIndex, m_lastIcon.hSmall, m_lastIcon.hLarge);
}

void WVTBPresetIconPicker::OnTBPIPIconPicked(int nBitmapID, int nIndex, HBITMAP hSmall, HBITMAP hLarge)
{
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    const UINT nID = static_cast<UINT>(GetDlgCtrlID());
    NMTBPIP record{{m_hWnd, nID, TBPIPN_ICONPICKED}, nBitmapID, nIndex, hSmall, hLarge};
    // SendMessage returns after the parent has handled the notification, so the record can live on
    // the stack.
    pParent->SendMessage(WM_NOTIFY, MAKEWPARAM(nID & 0xFFFF, 1), reinterpret_cast<LPARAM>(&record));
}
