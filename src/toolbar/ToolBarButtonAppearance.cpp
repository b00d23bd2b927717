// The button appearance editor as the button's context menu opens it, and what the button takes back from it.

#include <tvkui/toolbar/ToolBarButton.h>

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/customize/ButtonEditorIds.h>
#include <tvkui/customize/StdBtnPropPage.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/dialogs/PropertySheet.h>

#include <cstring>

namespace
{

/// The dialog that the bar's frame is modal under, although customise mode lets the frame take input: the topmost
/// shown dialog of that frame that takes input. Null when there is none.
CWnd* DialogOverFrameOf(const CWnd& bar)
{
    const HWND hFrame = ::GetAncestor(bar.m_hWnd, GA_ROOTOWNER);
    for (HWND hWnd = ::GetTopWindow(nullptr); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (hWnd == hFrame || ::GetAncestor(hWnd, GA_ROOTOWNER) != hFrame || !::IsWindowVisible(hWnd) ||
            !::IsWindowEnabled(hWnd))
            continue;
        char szClass[8] = "";
        ::GetClassNameA(hWnd, szClass, sizeof(szClass));
        if (std::strcmp(szClass, "#32770") == 0)
            return CWnd::FromHandle(hWnd);
    }
    return nullptr;
}

} // namespace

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

    // Modal over the customisation sheet as well as the frame: neither may change the bar while the editor is open.
    CPropertySheet sheet(IDS_BUTTON_APPEARANCE_CAPTION, DialogOverFrameOf(*m_pParentBar));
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
