// The button of a dynamic command: its ID, texts, images and record.

#include <tvkui/items/MacroButtons.h>

#include <tvkfwk/files/Archive.h>
#include <tvkui/core/Category.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBar.h>

#include <mbstring.h>

namespace
{
int Compare(const char* pszFirst, const char* pszSecond)
{
    return _mbscmp(reinterpret_cast<const unsigned char*>(pszFirst), reinterpret_cast<const unsigned char*>(pszSecond));
}
} // namespace

WTavikMacroButton::~WTavikMacroButton()
{
    if (WIDManager* pIDs = m_nAllocatedID ? TVKUIGetIDManager() : nullptr)
        pIDs->DeAllocateID(m_nAllocatedID);
}

WTavikToolBarItem* WTavikMacroButton::ConstructItem()
{
    return new WTavikMacroButton;
}

void WTavikMacroButton::AllocateID()
{
    WIDManager* pIDs = TVKUIGetIDManager();
    if (!pIDs)
        return;
    if (m_nAllocatedID)
        pIDs->DeAllocateID(std::exchange(m_nAllocatedID, 0));
    m_nAllocatedID = pIDs->AllocateID(m_strCategory, m_strMacro);
}

void WTavikMacroButton::TakeTextFromCategory()
{
    if (m_bCustomText)
        return;
    GetToolTipText(m_strText, WHOLE_ITEM);
}

void WTavikMacroButton::Initialise(const char* pszCategory, const char* pszMacro, int nImage1, int nImage2)
{
    m_strCategory = pszCategory ? pszCategory : "";
    m_strMacro = pszMacro ? pszMacro : "";
    m_nImageIndex = nImage1;
    m_nImageColumn = nImage2;
    m_pCategory = nullptr;
    TakeTextFromCategory();
    AllocateID();
    UpdateBitmapFromCategory();
}

WCategory* WTavikMacroButton::GetCategory()
{
    if (m_pCategory)
        return m_pCategory;
    const WIDManager* pIDs = TVKUIGetIDManager();
    m_pCategory = pIDs ? pIDs->GetCustomCategory(m_strCategory) : nullptr;
    if (m_pCategory)
        m_pCategory->RegisterDataView(*this);
    return m_pCategory;
}

void WTavikMacroButton::UpdateBitmapFromCategory()
{
    WCategory* pCategory = GetCategory();
    if (!pCategory || !(pCategory->GetStyles() & kCategoryHasImages))
        return;
    pCategory->GetButtonBitmap(m_strMacro, m_nImageIndex, m_nImageColumn, m_hSmallBitmap, m_hLargeBitmap);
    Invalidate(TRUE);
}

BOOL WTavikMacroButton::UpdateView(DWORD dwHint)
{
    if (dwHint & kCategoryImagesChanged)
        UpdateBitmapFromCategory();
    return TRUE;
}

BOOL WTavikMacroButton::Archive(CArchive& ar, UINT nVersion)
{
    if (ar.IsStoring())
    {
        ar << m_strCategory << m_strMacro;
        ar.WriteUInt32(static_cast<DWORD>(m_nImageIndex));
        ar.WriteUInt32(static_cast<DWORD>(m_nImageColumn));
        return WTavikToolBarButton::Archive(ar, nVersion);
    }

    ar >> m_strCategory >> m_strMacro;
    m_nImageIndex = static_cast<int>(ar.ReadUInt32());
    m_nImageColumn = static_cast<int>(ar.ReadUInt32());
    m_pCategory = nullptr;
    AllocateID();
    // The rest of the record is read even without an ID, so that the items after it are read where they are.
    const BOOL bRead = WTavikToolBarButton::Archive(ar, nVersion);
    TakeTextFromCategory();
    return bRead && m_nAllocatedID != 0;
}

void WTavikMacroButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarButton::CreateTavikToolBarItem(pBar, data);
    UpdateBitmapFromCategory();
}

void WTavikMacroButton::GetHelpText(CString& strText)
{
    strText.Empty();
    if (const WIDManager* pIDs = TVKUIGetIDManager())
        pIDs->GetHelpText(m_strCategory, m_strMacro, strText);
}

void WTavikMacroButton::GetToolTipText(CString& strText, int)
{
    strText.Empty();
    if (const WIDManager* pIDs = TVKUIGetIDManager())
        pIDs->GetToolTipText(m_strCategory, m_strMacro, strText);
}

void WTavikMacroButton::GetButtonText(CString& strText)
{
    strText = m_strMacro;
}

BOOL WTavikMacroButton::IsCopy(WTavikToolBarItem& other)
{
    const auto* pOther = dynamic_cast<const WTavikMacroButton*>(&other);
    return pOther && GetID() == pOther->GetID() && m_strCategory == pOther->m_strCategory &&
           m_strMacro == pOther->m_strMacro;
}

BOOL WTavikMacroButton::CompareItemData(DWORD_PTR dwData)
{
    const auto* pInfo = reinterpret_cast<const DYNAMIC_COMMAND_INFO*>(dwData);
    if (!pInfo)
        return FALSE;
    return Compare(pInfo->strCommand, m_strMacro) == 0 && Compare(pInfo->strCategory, m_strCategory) == 0;
}

HBITMAP WTavikMacroButton::GetButtonBitmap(VTB_BTNBMP_SIZE size)
{
    return size == VTB_BTNBMP_LARGE ? m_hLargeBitmap : m_hSmallBitmap;
}

void WTavikMacroButton::OnTBButtonClicked()
{
    if (m_nAllocatedID)
        PostCommand(m_nAllocatedID);
}

BOOL WTavikMacroButton::OnTBLButtonUp(UINT, CPoint)
{
    if (!m_bEnabled)
        return TRUE;
    if (!m_pParentBar)
        return FALSE;
    if (HasCapture())
        m_pParentBar->ReleaseItemCapture();
    ClickIfPressed();
    return TRUE;
}
