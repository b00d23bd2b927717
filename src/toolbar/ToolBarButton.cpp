// The button's state, texts and record. Its face is in ToolBarButtonFace.cpp, its input in ToolBarButtonInput.cpp.

#include <tvkui/toolbar/ToolBarButton.h>

#include <tvkfwk/files/Archive.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/UiData.h>

#include "toolbar/LayoutFormat.h"

namespace
{

constexpr char kMissingText[] = "[]";
constexpr DWORD kImageFollows = 1;

} // namespace

WTavikToolBarButton::WTavikToolBarButton()
{
    m_dwFlags &= ~FLAG_HAS_UPDATE_ITEM;
}

WTavikToolBarItem* WTavikToolBarButton::ConstructItem()
{
    return new WTavikToolBarButton;
}

void WTavikToolBarButton::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTavikToolBarNonWindowItem::CreateTavikToolBarItem(pBar, data);
    m_bPressed = FALSE;
    m_nCheck = ITEM_UNCHECKED;
}

void WTavikToolBarButton::OnTBButtonClicked()
{
    PostCommand(m_nID);
}

void WTavikToolBarButton::SetPushState(BOOL bPressed)
{
    if (!bPressed == !m_bPressed)
        return;
    m_bPressed = bPressed;
    Invalidate();
}

void WTavikToolBarButton::CheckItem(int nCheck)
{
    if (nCheck == m_nCheck || nCheck < ITEM_UNCHECKED || nCheck > ITEM_INDETERMINATE)
        return;
    m_nCheck = static_cast<ItemCheckState>(nCheck);
    Invalidate();
}

void WTavikToolBarButton::EnableItem(BOOL bEnable)
{
    if (!bEnable == !m_bEnabled)
        return;
    m_bEnabled = bEnable;
    if (!bEnable)
    {
        m_bHot = FALSE;
        CancelPress();
    }
    Invalidate();
}

void WTavikToolBarButton::GetBitmapIndex(int& nIndex, int& nColumn)
{
    nIndex = m_nImageIndex;
    nColumn = m_nImageColumn;
}

void WTavikToolBarButton::SetCustomImage(const UserImage* pImage)
{
    m_CustomImage = pImage ? std::optional(*pImage) : std::nullopt;
    Invalidate(TRUE);
}

void WTavikToolBarButton::GetButtonText(CString& strText)
{
    GetTvkUiData()->GetCmdStringParser().GetButtonText(m_nID, strText);
}

const CString& WTavikToolBarButton::GetButtonText()
{
    if (m_strText.IsEmpty() && !m_bCustomText)
    {
        GetButtonText(m_strText);
        if (m_strText.IsEmpty())
            m_strText = kMissingText;
    }
    return m_strText;
}

BOOL WTavikToolBarButton::IsButtonTextShown()
{
    return GetFace() != Face::Image;
}

BOOL WTavikToolBarButton::IsItemNameShown()
{
    if (!IsButtonTextShown())
        return FALSE;
    CString strName;
    GetItemName(strName);
    return !strName.IsEmpty();
}

void WTavikToolBarButton::SetItemText(const char* pszText)
{
    m_bCustomText = TRUE;
    if (m_strText == pszText)
        return;
    m_strText = pszText;
    OnFaceChanged();
}

void WTavikToolBarButton::SetItemTextMode(BOOL bTextOnly)
{
    // Only a text face rules out an image-only one.
    if (!bTextOnly != !m_bTextOnly)
        SetFaceChoice(bTextOnly, bTextOnly ? FALSE : m_bImageOnly);
}

void WTavikToolBarButton::SetFaceChoice(BOOL bTextOnly, BOOL bImageOnly)
{
    m_bTextOnly = bTextOnly != FALSE;
    m_bImageOnly = bImageOnly != FALSE;
    OnFaceChanged();
}

void WTavikToolBarButton::OnFaceChanged()
{
    Remeasure();
    InvalidateBar(nullptr, FALSE);
}

BOOL WTavikToolBarButton::Archive(CArchive& ar, UINT nVersion)
{
    if (ar.IsStoring())
        StoreButtonRecord(ar);
    else if (nVersion >= kVersionWithItemRecords)
        LoadButtonRecord(ar, nVersion);
    return WTavikToolBarNonWindowItem::Archive(ar, nVersion);
}

void WTavikToolBarButton::StoreButtonRecord(CArchive& ar) const
{
    ar << m_bTextOnly << m_bCustomText;
    if (m_bCustomText)
        ar << m_strText;
    ar.WriteUInt32(m_CustomImage ? kImageFollows : 0);
    if (m_CustomImage)
        ar.Write(m_CustomImage->data(), USER_IMAGE_BYTES);
    ar << m_bImageOnly;
}

void WTavikToolBarButton::LoadButtonRecord(CArchive& ar, UINT nVersion)
{
    ar >> m_bTextOnly >> m_bCustomText;
    if (m_bCustomText)
        ar >> m_strText;
    if (nVersion >= kVersionWithUserImages && ar.ReadUInt32() == kImageFollows)
        ar.Read(m_CustomImage.emplace().data(), USER_IMAGE_BYTES);
    if (nVersion >= kVersionWithImageOnlyFlag)
        ar >> m_bImageOnly;
}
