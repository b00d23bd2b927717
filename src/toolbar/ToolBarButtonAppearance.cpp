// The button appearance editor as the button's context menu opens it, and what the button takes back from it.

#include <tvkui/toolbar/ToolBarButton.h>

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/customize/ButtonEditorIds.h>
#include <tvkui/customize/StdBtnPropPage.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/dialogs/PropertySheet.h>

void WTavikToolBarButton::EditAppearance()
{
    WTBBitmapManager* pImages = m_pParentBar->GetBitmapManager();
    if (!pImages)
        return;
    UserImage standard{};
    int nIndex = 0;
    int nColumn = 0;
    GetBitmapIndex(nIndex, nColumn);
    pImages->GetButtonDIBData(standard.data(), USER_IMAGE_BYTES, static_cast<UINT>(nIndex), nColumn);
    const bool bMadeForEdit = !m_CustomImage;
    if (bMadeForEdit)
        m_CustomImage = standard;

    WStdBtnPropPage page;
    page.m_strText = GetButtonText();
    GetButtonText(page.m_strOriginalText);
    page.m_bImageAndText = BarShowsImageAndText();
    page.m_bTextMode = !page.m_bImageAndText && GetFace() == Face::Text;
    page.m_dwPreviewStyle = m_pParentBar->IsFlat() ? FACE_DIM : 0;
    page.Initialise(pImages->GetColorTable(), m_CustomImage->data(), standard.data(), USER_IMAGE_BYTES);

    CPropertySheet sheet(IDS_BUTTON_APPEARANCE_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
    {
        if (bMadeForEdit)
            m_CustomImage.reset();
        return;
    }
    SetItemTextMode(page.m_bTextMode);
    SetItemText(page.m_strText);
    // An image that ends as it started is no image of the button's own.
    if (!page.m_bModified && (page.m_bResetUsed || bMadeForEdit))
        m_CustomImage.reset();
    Invalidate(TRUE);
}
