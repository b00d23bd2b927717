#include <tvkui/items/CellComboItems.h>

#include <tvkui/toolbar/ToolBar.h>

namespace
{
constexpr CSize kCellSize(24, 22);

int ArrowWidth()
{
    return ::GetSystemMetrics(SM_CXVSCROLL);
}

void SizeToRect(CWnd& wnd, const CRect& rect)
{
    wnd.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

IMPLEMENT_DYNAMIC(WTBICellCombo, WCellComboBox)

WTBICellCombo::WTBICellCombo()
{
    SetDefaultDimensions(kCellSize.cx, kCellSize.cy, kCellSize.cx, kCellSize.cy);
}

WTavikToolBarItem* WTBICellCombo::ConstructItem()
{
    return new WTBICellCombo;
}

void WTBICellCombo::SetCornerBit(UINT nBit, BOOL bSet)
{
    m_nCornerStyle = bSet ? m_nCornerStyle | nBit : m_nCornerStyle & ~nBit;
}

void WTBICellCombo::SetFixedSizeStyle(BOOL bFixed)
{
    SetCornerBit(CCS_FIXED_SIZE, bFixed);
    if (bFixed)
        SetStyle(GetComboStyle() & ~CCBS_STRETCH_CELL);
}

bool WTBICellCombo::AddsButton(UINT nCornerBit) const
{
    return !(m_nCornerStyle & nCornerBit) && (m_nCornerStyle & CCS_FIXED_SIZE);
}

void WTBICellCombo::SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert)
{
    m_nArrowWidth = ArrowWidth();
    // A size that is to stay as it is has no button added to it.
    if (cxHorz >= 0 && AddsButton(CCS_HORZ_CORNER))
        cxHorz += m_nArrowWidth;
    if (cxVert >= 0 && AddsButton(CCS_VERT_CORNER))
        cxVert += m_nArrowWidth;
    WControlItem::SetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
}

void WTBICellCombo::GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert)
{
    WControlItem::GetDefaultDimensions(cxHorz, cyHorz, cxVert, cyVert);
    m_nArrowWidth = ArrowWidth();
    if (AddsButton(CCS_HORZ_CORNER))
        cxHorz -= m_nArrowWidth;
    if (AddsButton(CCS_VERT_CORNER))
        cxVert -= m_nArrowWidth;
}

void WTBICellCombo::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    DWORD dwStyle = GetComboStyle();
    if (pBar && pBar->IsFlat())
        dwStyle |= CCBS_FLAT;
    else if (pBar && pBar->IsDim())
        dwStyle |= CCBS_DIM;
    SetStyle(dwStyle);
    if (auto* pAppearance = FindPlugIn<WCCBWndAppearancePlugIn>(); pAppearance && pBar && pBar->IsFlat())
        pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
    WControlItem::CreateTavikToolBarItem(pBar, data);
    SetCornerArrowStyle(IsHorizontal() ? GetHCornerArrowStyle() : GetVCornerArrowStyle());
}

void WTBICellCombo::SetOrientation(DockPosition position)
{
    WControlItem::SetOrientation(position);
    if (!m_hWnd)
        return;
    const bool bVertical = IsVerticalPosition(position);
    SetCornerArrowStyle(bVertical ? GetVCornerArrowStyle() : GetHCornerArrowStyle());
    SizeToRect(*this, bVertical ? m_rcVert : m_rcHorz);
}

BOOL WTBICellCombo::OnTBBroadcastMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    const int nWidth = ArrowWidth();
    if (nWidth == m_nArrowWidth)
        return FALSE;
    const int nChange = nWidth - m_nArrowWidth;
    if (!GetHCornerArrowStyle())
        m_rcHorz.right += nChange;
    if (!GetVCornerArrowStyle())
        m_rcVert.right += nChange;
    if (m_hWnd)
        SizeToRect(*this, DefaultRect());
    m_nArrowWidth = nWidth;
    return FALSE;
}

void WTBICellCombo::SetItemFocus()
{
    SetFocus();
}

void WTBICellCombo::OnCCBNSelEndOk(DWORD dwCell)
{
    WCellComboBox::OnCCBNSelEndOk(dwCell);
    Ok();
}

void WTBICellCombo::OnCCBNSelEndCancel(DWORD dwCell)
{
    WCellComboBox::OnCCBNSelEndCancel(dwCell);
    Cancel();
}

IMPLEMENT_DYNAMIC(WTBIHoverTimerCellCombo, WTBICellCombo)

WTavikToolBarItem* WTBIHoverTimerCellCombo::ConstructItem()
{
    return new WTBIHoverTimerCellCombo;
}

void WTBIHoverTimerCellCombo::AddPlugIns()
{
    WTBICellCombo::AddPlugIns();
    AddPlugIn<WHoverTimerPlugin>(static_cast<WHoverTimer&>(*this));
}

void WTBIHoverTimerCellCombo::OnCCBNDropDown(DWORD dwCell)
{
    SetHoverCapture(this, HOVER_COMBO);
    WTBICellCombo::OnCCBNDropDown(dwCell);
}

void WTBIHoverTimerCellCombo::OnCCBNCloseUp(DWORD dwCell)
{
    WTBICellCombo::OnCCBNCloseUp(dwCell);
    ReleaseHoverCapture();
}

IMPLEMENT_DYNAMIC(WTBICellBarContainer, WCBPContainer)

WTavikToolBarItem* WTBICellBarContainer::ConstructItem()
{
    return new WTBICellBarContainer;
}

void WTBICellBarContainer::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    if (auto* pAppearance = WWndPlugInClient::FindPlugIn<WWndAppearancePlugIn>(GetPicker());
        pAppearance && pBar && pBar->IsFlat())
        pAppearance->SetWindowAppearance(APPEARANCE_FLAT);
    WControlItem::CreateTavikToolBarItem(pBar, data);
}

void WTBICellBarContainer::SetOrientation(DockPosition position)
{
    WControlItem::SetOrientation(position);
    struct Placing
    {
        CellDropDirection direction;
        CellOrientation orientation;
    };
    const Placing placing = position == DOCKPOS_BOTTOM  ? Placing{CellDropDirection::Up, CellOrientation::Horizontal}
                            : position == DOCKPOS_LEFT  ? Placing{CellDropDirection::Right, CellOrientation::Vertical}
                            : position == DOCKPOS_RIGHT ? Placing{CellDropDirection::Left, CellOrientation::Vertical}
                                                        : Placing{CellDropDirection::Down, CellOrientation::Horizontal};
    WTavikCellBarPicker* pPicker = GetPicker();
    pPicker->SetDropDownDirection(placing.direction);
    pPicker->SetPreferredOrientation(placing.orientation);
    pPicker->SetBarOrientation(placing.orientation);
    if (m_hWnd)
        SizeToRect(*this, placing.orientation == CellOrientation::Vertical ? m_rcVert : m_rcHorz);
}

void WTBICellBarContainer::QueryItemLength(CRect* pRect)
{
    if (IsHorizontal())
        pRect->right = pRect->left + GetRequiredGridSize(*pRect, TRUE).cx;
    else
        pRect->bottom = pRect->top + GetRequiredGridSize(*pRect, FALSE).cy;
}

void WTBICellBarContainer::SetItemFocus()
{
    SetFocus();
}
