#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkctl/environment/Screen.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ItemData.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/LayoutFormat.h"

namespace
{

/// A width or height from a file. One that no item can have leaves the item its own.
int StoredSize(LONGLONG nFrom, LONGLONG nTo)
{
    const LONGLONG nSize = nTo - nFrom;
    return nSize >= 0 && nSize <= kMaxStoredItemSize ? static_cast<int>(nSize) : WTavikToolBarItem::KEEP_SIZE;
}

} // namespace

const CLIPFORMAT WTavikToolBarItem::cfTavikToolbarButton =
    static_cast<CLIPFORMAT>(::RegisterClipboardFormat("Tavik Toolbar Button"));

WTavikToolBarItem::~WTavikToolBarItem()
{
    if (m_pParentBar)
        m_pParentBar->ForgetItem(this);
}

WTavikToolBarItem* WTavikToolBarItem::ConstructItem()
{
    return new WTavikToolBarItem;
}

void WTavikToolBarItem::DestroyItem()
{
    delete this;
}

void WTavikToolBarItem::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    m_pParentBar = pBar;
    ShowItem(FALSE);
    SetItemFont(data.pFont);
    const CSize size = DefaultRect().Size();
    SetItemSize(size.cx, size.cy);
}

void WTavikToolBarItem::SetDefaultItemData(ItemData* pData)
{
    m_pItemData = pData;
    m_nID = pData->nID;
    m_nImageIndex = pData->nImageIndex;
    m_nImageColumn = pData->nImageColumn;
    SetItemInstanceData(pData->dwInstanceData);
}

std::vector<WTavikToolBarItem*> WTavikToolBarItem::GetVariants() const
{
    if (m_pVertItem && m_pVertItem != m_pHorzItem)
        return {m_pHorzItem, m_pVertItem};
    return {m_pHorzItem};
}

BOOL WTavikToolBarItem::Archive(CArchive& ar, UINT nVersion)
{
    if (ar.IsStoring())
    {
        if (IsStretchy() && !m_rcStretchy.IsRectEmpty())
            SetDefaultDimensions(m_rcStretchy.Width(), m_rcStretchy.Height(), KEEP_SIZE, KEEP_SIZE);
        int cxHorz = 0, cyHorz = 0, cxVert = 0, cyVert = 0;
        GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
        ar << m_dwArchive << CRect(0, 0, cxHorz, cyHorz) << CRect(0, 0, cxVert, cyVert);
    }
    else if (nVersion >= kVersionWithItemRecords)
    {
        CRect horz, vert;
        ar >> m_dwArchive >> horz >> vert;
        SetDefaultDimensions(StoredSize(horz.left, horz.right), StoredSize(horz.top, horz.bottom),
                             StoredSize(vert.left, vert.right), StoredSize(vert.top, vert.bottom));
    }
    return TRUE;
}

BOOL WTavikToolBarItem::InCustomizeMode() const
{
    return m_pParentBar && WTavikToolBar::IsCustomizingEnabled(m_pParentBar->GetTopLevelFrame()) &&
           (WTavikToolBar::InCustomizeMode() || ::GetKeyState(VK_MENU) < 0);
}

void WTavikToolBarItem::GetHelpText(CString& strText)
{
    GetTvkUiData()->GetCmdStringParser().GetStatusBarText(GetToolTipID(), strText);
}

void WTavikToolBarItem::GetToolTipText(CString& strText, int nIndex)
{
    GetTvkUiData()->GetCmdStringParser().GetToolTipText(GetToolTipID(), strText, nIndex);
}

void WTavikToolBarItem::ShowCustomizeText()
{
    CString strText;
    GetCustomizeText(strText);
    StripMnemonic(strText, kStripAmpersands);
    SetItemText(strText);
}

void WTavikToolBarItem::SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert)
{
    const auto resize = [this](CRect& rect, int cx, int cy) {
        if (cx >= 0)
            rect.right = rect.left + (UseDlgUnits() ? Multiply(cx, GetHorzPixelsPerDlgUnit()) : cx);
        if (cy >= 0)
            rect.bottom = rect.top + (UseDlgUnits() ? Multiply(cy, GetVertPixelsPerDlgUnit()) : cy);
    };
    resize(m_rcHorz, cxHorz, cyHorz);
    resize(m_rcVert, cxVert, cyVert);
}

void WTavikToolBarItem::GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert)
{
    const auto measure = [this](const CRect& rect, int& cx, int& cy) {
        cx = UseDlgUnits() ? Divide(rect.Width(), GetHorzPixelsPerDlgUnit()) : rect.Width();
        cy = UseDlgUnits() ? Divide(rect.Height(), GetVertPixelsPerDlgUnit()) : rect.Height();
    };
    measure(m_rcHorz, cxHorz, cyHorz);
    measure(m_rcVert, cxVert, cyVert);
}

void WTavikToolBarItem::GetToolBarItemRect(CRect* pRect, DockPosition)
{
    pRect->SetRectEmpty();
}

CRect WTavikToolBarItem::GetRect(DockPosition position)
{
    CRect rect(0, 0, 0, 0);
    GetToolBarItemRect(&rect, position);
    return rect;
}

int WTavikToolBarItem::GetMinimumLength()
{
    return ::GetSystemMetrics(SM_CXICON) / 2;
}

CRect& WTavikToolBarItem::DefaultRect(DockPosition position)
{
    return IsVerticalPosition(Resolve(position)) ? m_rcVert : m_rcHorz;
}

void WTavikToolBarItem::MoveDefaultRects(CPoint topLeft)
{
    m_rcHorz = CRect(topLeft, m_rcHorz.Size());
    m_rcVert = CRect(topLeft, m_rcVert.Size());
}

void WTavikToolBarItem::DrawSelection(CDC* pDC)
{
    if (IsItemVisible())
        DrawThickFocusRect(pDC, GetRect());
}

BOOL WTavikToolBarItem::HasBarWindow() const
{
    return m_pParentBar && m_pParentBar->m_hWnd;
}

void WTavikToolBarItem::InvalidateBar(const CRect* pRect, BOOL bErase) const
{
    if (HasBarWindow())
        m_pParentBar->InvalidateRect(pRect, bErase);
}

void WTavikToolBarItem::PostCommand(UINT nID) const
{
    if (CWnd* pOwner = HasBarWindow() ? m_pParentBar->GetOwner() : nullptr)
        PostToolBarCommand(*pOwner, nID);
}
