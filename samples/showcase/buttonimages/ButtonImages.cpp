/*
 * Runs a modal dialog in which the user picks a preset image, and shows the numbers of the one
 * last picked. The command handler registers the grid's window class and opens the dialog; the
 * picker then reports each pick through OnNotify, which passes it to ShowChoice. Nothing goes back
 * to the frame when the dialog closes.
 */
#include "ButtonImages.h"

#include "ButtonImageIds.h"

#include <tvkctl/grid/GridPickerCtrl.h>
#include <tvkfwk/dialogs/DataExchange.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkui/customize/PresetIconPicker.h>

namespace
{

/// Shows the image last picked.
class PresetImagesDialog : public CDialog
{
public:
    PresetImagesDialog(CWnd* pParent) : CDialog(IDD_PRESET_IMAGES, pParent) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_PRESET_PICKER, m_picker);
    }

    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which attaches m_picker to its control, so it has to
        // precede the picker calls.
        CDialog::OnInitDialog();
        m_picker.Initialise();
        m_picker.SetDefaultIcon(WVTBPresetIconPicker::FIRST_PRESET, 0, nullptr, nullptr);
        ShowChoice(m_picker.GetIcon(m_picker.GetCurSel()));
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        // Other notifications carry other structures: lParam is read as NMTBPIP only after both
        // tests.
        if (pHeader->idFrom == IDC_PRESET_PICKER && pHeader->code == TBPIPN_ICONPICKED)
        {
            const auto* pPicked = reinterpret_cast<const NMTBPIP*>(lParam);
            ShowChoice({pPicked->nBitmapID, pPicked->nIndex, pPicked->hSmall, pPicked->hLarge});
            return TRUE;
        }
        return CDialog::OnNotify(wParam, lParam, pResult);
    }

private:
    void ShowChoice(const TBPIP_ICON_DATA& icon)
    {
        // Both numbers are shown counting from 1: FIRST_PRESET with index 0 reads as 1 and 1.
        SetDlgItemText(IDC_PRESET_CHOICE,
                       CString::Formatted(IDS_PRESET_CHOICE, icon.nBitmapID - WVTBPresetIconPicker::FIRST_PRESET + 1,
                                          icon.nIndex + 1));
    }

    WVTBPresetIconPicker m_picker;
};

} // namespace

BEGIN_MESSAGE_MAP(ButtonImages, Feature)
    ON_COMMAND(ID_VIEW_PRESET_IMAGES, &ButtonImages::OnPresetImages)
END_MESSAGE_MAP()

void ButtonImages::OnPresetImages()
{
    WGridPickerCtrl::RegisterWindowClass();
    PresetImagesDialog(&m_frame).DoModal();
}
