// The picture of the button editor: painting pixels, moving the picture in its work area, undo, redo, clear and reset.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkui/core/TBBitmapManager.h>
#include <tvkui/customize/ButtonEditorIds.h>

#include <tvkfwk/menus/Menu.h>

#include <algorithm>

namespace
{

constexpr int kImagePixels = USER_IMAGE_SIDE * USER_IMAGE_SIDE;

} // namespace

BYTE WStdBtnPropPage::GetPixel(int nPixel) const
{
    return WTBBitmapManager::GetPalette(nPixel % USER_IMAGE_SIDE,
                                        &m_Image[(nPixel / USER_IMAGE_SIDE) * USER_IMAGE_ROW_BYTES]);
}

void WStdBtnPropPage::SetPixel(int nPixel, BYTE nColor)
{
    WTBBitmapManager::SetPalette(nPixel % USER_IMAGE_SIDE, nColor,
                                 &m_Image[(nPixel / USER_IMAGE_SIDE) * USER_IMAGE_ROW_BYTES]);
}

BYTE WStdBtnPropPage::GetBackgroundIndex() const
{
    return m_pColorTable ? m_pColorTable->FindColorIndex(::GetSysColor(COLOR_BTNFACE)) : 0;
}

void WStdBtnPropPage::FillBackground()
{
    const BYTE nPair = static_cast<BYTE>(GetBackgroundIndex() * 17);
    m_Image.fill(nPair);
    m_Canvas.fill(nPair);
}

void WStdBtnPropPage::ImageToCanvas()
{
    for (int y = 0; y < USER_IMAGE_SIDE; ++y)
    {
        const BYTE* pRow = &m_Image[y * USER_IMAGE_ROW_BYTES];
        BYTE* pCanvasRow = &m_Canvas[(m_nViewY + y) * CANVAS_ROW_BYTES];
        for (int x = 0; x < USER_IMAGE_SIDE; ++x)
            WTBBitmapManager::SetPalette(m_nViewX + x, WTBBitmapManager::GetPalette(x, pRow), pCanvasRow);
    }
}

void WStdBtnPropPage::CanvasToImage()
{
    for (int y = 0; y < USER_IMAGE_SIDE; ++y)
    {
        BYTE* pRow = &m_Image[y * USER_IMAGE_ROW_BYTES];
        const BYTE* pCanvasRow = &m_Canvas[(m_nViewY + y) * CANVAS_ROW_BYTES];
        for (int x = 0; x < USER_IMAGE_SIDE; ++x)
            WTBBitmapManager::SetPalette(x, WTBBitmapManager::GetPalette(m_nViewX + x, pCanvasRow), pRow);
    }
}

void WStdBtnPropPage::MoveView(UINT nKind, int nPosition)
{
    if (m_bImageAhead)
        ImageToCanvas();
    (nKind == WBitmapTransaction::VIEW_X ? m_nViewX : m_nViewY) = static_cast<WORD>(nPosition);
    CanvasToImage();
    m_bImageAhead = FALSE;
    UpdateScrollBars();
    InvalidateGrid();
    InvalidatePreview();
}

void WStdBtnPropPage::ForgetChanges(BOOL bModified)
{
    m_Transactions.RemoveAll();
    m_bModified = bModified;
    m_bModifiedBeforeChanges = bModified;
}

void WStdBtnPropPage::PaintPixel(CPoint point, BOOL bNewGroup)
{
    if (!m_rcGrid.PtInRect(point))
        return;
    const int nCell = m_rcGrid.Width() / USER_IMAGE_SIDE;
    const int x = std::clamp(static_cast<int>((point.x - m_rcGrid.left) / nCell), 0, USER_IMAGE_SIDE - 1);
    const int y = std::clamp(static_cast<int>((point.y - m_rcGrid.top) / nCell), 0, USER_IMAGE_SIDE - 1);
    const int nPixel = y * USER_IMAGE_SIDE + x;
    const BYTE nOld = GetPixel(nPixel);
    // Even a pixel that keeps its colour is a step, so that every stroke begins a group of its own.
    m_Transactions.Add({static_cast<UINT>(nPixel), nOld, m_nCurrentIndex, bNewGroup});
    if (nOld == m_nCurrentIndex)
        return;
    SetPixel(nPixel, m_nCurrentIndex);
    m_bImageAhead = TRUE;
    m_bModified = TRUE;
    InvalidateRect(GetPixelRect(x, y), FALSE);
    InvalidatePreview();
}

void WStdBtnPropPage::OnLButtonDown(UINT, CPoint point)
{
    if (!m_rcGrid.PtInRect(point))
        return;
    EnterImageMode();
    PaintPixel(point, TRUE);
    m_bPainting = TRUE;
    SetCapture();
}

void WStdBtnPropPage::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPainting && (nFlags & (MK_LBUTTON | MK_RBUTTON)))
        PaintPixel(point, FALSE);
}

void WStdBtnPropPage::OnLButtonUp(UINT, CPoint)
{
    if (!m_bPainting)
        return;
    m_bPainting = FALSE;
    ::ReleaseCapture();
}

void WStdBtnPropPage::OnCaptureChanged(CWnd* pWnd)
{
    m_bPainting = FALSE;
    CPropertyPage::OnCaptureChanged(pWnd);
}

void WStdBtnPropPage::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    if (pScrollBar && pScrollBar == m_pHScroll)
        Scroll(WBitmapTransaction::VIEW_X, nSBCode, nPos);
}

void WStdBtnPropPage::OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar)
{
    if (pScrollBar && pScrollBar == m_pVScroll)
        Scroll(WBitmapTransaction::VIEW_Y, nSBCode, nPos);
}

void WStdBtnPropPage::Scroll(UINT nKind, UINT nSBCode, UINT nPos)
{
    LeaveTextMode();
    const int nCurrent = nKind == WBitmapTransaction::VIEW_X ? m_nViewX : m_nViewY;
    int nNew = nCurrent;
    bool bTracking = false;
    switch (nSBCode)
    {
    case SB_LINEUP:
    case SB_PAGEUP:
        nNew = nCurrent - 1;
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        nNew = nCurrent + 1;
        break;
    case SB_TOP:
        nNew = 0;
        break;
    case SB_BOTTOM:
        nNew = MAX_VIEW;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        if (!m_thumbDrag)
            m_thumbDrag = ThumbDrag{nKind, static_cast<WORD>(nCurrent), m_bModified};
        nNew = static_cast<int>(nPos);
        bTracking = true;
        break;
    case SB_ENDSCROLL:
        if (m_thumbDrag && m_thumbDrag->nKind == nKind)
        {
            if (m_thumbDrag->nStart != nCurrent)
                m_Transactions.Add({nKind, m_thumbDrag->nStart, static_cast<WORD>(nCurrent), TRUE});
            else
                m_bModified = m_thumbDrag->bModified;
            m_thumbDrag.reset();
        }
        return;
    default:
        return;
    }
    if (nNew == nCurrent || nNew < 0 || nNew > MAX_VIEW)
        return;
    if (!bTracking)
        m_Transactions.Add({nKind, static_cast<WORD>(nCurrent), static_cast<WORD>(nNew), TRUE});
    MoveView(nKind, nNew);
    m_bModified = TRUE;
}

LRESULT WStdBtnPropPage::OnApplyTransaction(WPARAM wParam, LPARAM lParam)
{
    const auto nKind = static_cast<UINT>(wParam);
    if (nKind < kImagePixels)
    {
        const int nPixel = static_cast<int>(nKind);
        SetPixel(nPixel, static_cast<BYTE>(lParam & 0x0F));
        m_bImageAhead = TRUE;
        InvalidateRect(GetPixelRect(nPixel % USER_IMAGE_SIDE, nPixel / USER_IMAGE_SIDE), FALSE);
    }
    else if ((nKind == WBitmapTransaction::VIEW_X || nKind == WBitmapTransaction::VIEW_Y) && lParam >= 0 &&
             lParam <= MAX_VIEW)
    {
        MoveView(nKind, static_cast<int>(lParam));
    }
    return TRUE;
}

void WStdBtnPropPage::OnUndo()
{
    for (const WBitmapTransaction& transaction : m_Transactions.Undo())
        SendMessage(WM_APPLY_TRANSACTION, transaction.nKind, transaction.nOld);
    // With every change undone the picture is as it was when the list began.
    if (!m_Transactions.CanUndo())
        m_bModified = m_bModifiedBeforeChanges;
    InvalidatePreview();
}

void WStdBtnPropPage::OnRedo()
{
    const std::vector<WBitmapTransaction> redone = m_Transactions.Redo();
    for (const WBitmapTransaction& transaction : redone)
        SendMessage(WM_APPLY_TRANSACTION, transaction.nKind, transaction.nNew);
    if (!redone.empty())
        m_bModified = TRUE;
    InvalidatePreview();
}

void WStdBtnPropPage::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The menu key gives no point: the menu then opens at the grid.
    const bool bFromKeyboard = point.x == -1 && point.y == -1;
    CPoint client = point;
    ScreenToClient(&client);
    if (!bFromKeyboard && !m_rcGrid.PtInRect(client))
    {
        CPropertyPage::OnContextMenu(pWnd, point);
        return;
    }
    if (bFromKeyboard)
    {
        point = m_rcGrid.TopLeft();
        ClientToScreen(&point);
    }
    LeaveTextMode();
    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(IDR_BUTTON_EDITOR_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!pPopup)
        return;
    if (!m_Transactions.CanUndo())
        pPopup->EnableMenuItem(ID_BUTTON_EDITOR_UNDO, MF_BYCOMMAND | MF_GRAYED);
    if (!m_Transactions.CanRedo())
        pPopup->EnableMenuItem(ID_BUTTON_EDITOR_REDO, MF_BYCOMMAND | MF_GRAYED);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void WStdBtnPropPage::OnClear()
{
    if (m_bModified && Ask(IDS_BUTTON_ASK_CLEAR, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_nViewX = m_nViewY = USER_IMAGE_SIDE;
    FillBackground();
    ForgetChanges(TRUE);
    m_bImageAhead = TRUE;
    InvalidateGrid();
    InvalidatePreview();
    UpdateScrollBars();
}

void WStdBtnPropPage::OnReset()
{
    if (Ask(IDS_BUTTON_ASK_RESET, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_strText = m_strOriginalText;
    UpdateData(FALSE);
    m_nViewX = m_nViewY = USER_IMAGE_SIDE;
    FillBackground();
    if (m_pStandardImage)
        std::copy_n(m_pStandardImage, m_nImageSize, m_Image.begin());
    ImageToCanvas();
    ForgetChanges(FALSE);
    m_bImageAhead = FALSE;
    m_bResetUsed = TRUE;
    InvalidateGrid();
    InvalidatePreview();
    UpdateScrollBars();
}
