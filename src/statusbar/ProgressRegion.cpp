#include <tvkui/statusbar/StatusRegions.h>

#include "statusbar/RegionWindow.h"

#include <tvkui/core/UiData.h>
#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/statusbar/StatusBar.h>

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/SelectedObject.h>

IMPLEMENT_DYNCREATE(WSBProgressRegion, WSBRegion)

BEGIN_MESSAGE_MAP(WSBProgressRegion, WSBRegion)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

namespace
{
/// Between the texts, and the meter and its neighbours.
constexpr int TEXT_ROOM = 4;
constexpr int GAP = 5;
constexpr UINT TEXT_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr char WIDEST_PERCENT[] = "100%";
constexpr char ZERO_PERCENT[] = "  0 %";
constexpr UINT FLAGS_WITHOUT_DATA = ProgressInitData::PROGRESS_LABEL | ProgressInitData::PROGRESS_PERCENT;

HFONT FontOf(CWnd& wnd)
{
    return reinterpret_cast<HFONT>(wnd.SendMessage(WM_GETFONT));
}
} // namespace

WSBProgressRegion::WSBProgressRegion()
{
    m_rcExtent = CRect(0, 2, 0, 0);
}

WSBProgressRegion::~WSBProgressRegion()
{
    DestroyProgressMeter();
}

BOOL WSBProgressRegion::CreateSBRegion(WTavikStatusBar* pBar, DWORD_PTR dwData)
{
    if (!pBar)
        return FALSE;
    const auto* pData = reinterpret_cast<const ProgressInitData*>(dwData);
    m_nFlags = pData ? pData->nFlags : FLAGS_WITHOUT_DATA;
    m_bModal = pData ? pData->bModal : FALSE;
    const UINT nTextID = pData ? pData->nTextID : 0;
    const UINT nCaptionID = pData ? pData->nCaptionID : 0;

    if (nTextID != 0)
        m_strLabel = CString::FromResource(nTextID);
    else if (m_nFlags & ProgressInitData::PROGRESS_LABEL)
        m_strLabel = CString::FromResource(IDS_TAVIK_PROGRESS_LABEL);
    if (m_bModal && nCaptionID != 0)
        m_strCaption = CString::FromResource(nCaptionID);
    else if (m_bModal && (m_nFlags & ProgressInitData::PROGRESS_CAPTION))
        m_strCaption = CString::FromResource(IDS_TAVIK_PROGRESS_CAPTION);
    else if (m_bModal && (m_nFlags & ProgressInitData::PROGRESS_CAPTION_OTHER))
        m_strCaption = CString::FromResource(IDS_TAVIK_PROGRESS_CAPTION_OTHER);

    CRect adjusted;
    pBar->GetAdjustedRect(&adjusted);
    m_rcExtent.right = adjusted.Width();
    m_rcExtent.bottom = adjusted.Height();
    CalcProgressLayout(pBar);

    if (!Create(RegionWindowClass(), nullptr, WS_CHILD | WS_VISIBLE, m_rcExtent, pBar, ID_PROGRESS_REGION))
        return FALSE;
    m_pMeter = std::make_unique<CProgressCtrl>();
    const DWORD dwMeterStyle = WS_CHILD | WS_VISIBLE | (UTLIsUIShell() ? 0 : WS_BORDER);
    if (!m_pMeter->Create(dwMeterStyle, m_rcMeter, this, ID_PROGRESS_METER))
    {
        m_pMeter.reset();
        return FALSE;
    }
    return TRUE;
}

int WSBProgressRegion::GetWidthFromHeight(int nHeight)
{
    if (nHeight != 0)
    {
        m_rcExtent.bottom = nHeight;
        CalcProgressLayout(GetStatusBar());
    }
    return m_rcExtent.Width();
}

void WSBProgressRegion::CalcProgressLayout(WTavikStatusBar* pBar)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    CClientDC dc(pBar);
    const SelectedObject font(dc, FontOf(*pBar));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int nTextHeight = metrics.tmHeight;
    const int nHeight = m_rcExtent.Height();
    const bool bTwoRows = nTextHeight + METER_HEIGHT <= nHeight;
    const int nTopOffset = bTwoRows ? (nHeight - nTextHeight - 17) / 2 : (nHeight - METER_HEIGHT) / 2;

    const int nCaptionWidth = m_strCaption.IsEmpty() ? 0 : dc.GetTextExtent(m_strCaption).cx + TEXT_ROOM;
    int nTextWidth = m_strLabel.IsEmpty() ? 0 : dc.GetTextExtent(m_strLabel).cx + TEXT_ROOM;
    if (m_nFlags & ProgressInitData::PROGRESS_PERCENT)
        nTextWidth += dc.GetTextExtent(WIDEST_PERCENT).cx + (m_strLabel.IsEmpty() ? TEXT_ROOM : 0);
    int nMeterWidth = METER_WIDTH;
    if (nTextWidth > METER_WIDTH && !bTwoRows)
        nMeterWidth = METER_WIDTH - std::min(nTextWidth - METER_WIDTH, METER_MAX_SHRINK);

    int nMeterLeft = 0;
    int nLabelLeft = 0;
    if (m_bModal)
    {
        nMeterLeft = m_rcExtent.right - nMeterWidth;
        nLabelLeft = bTwoRows ? nMeterLeft : nMeterLeft - nTextWidth - GAP;
        const int nCaptionTop = m_rcExtent.top + (nHeight - (bTwoRows ? nTextHeight : METER_HEIGHT)) / 2;
        m_rcCaption = CRect(CPoint(m_rcExtent.left, nCaptionTop), CSize(nCaptionWidth, nTextHeight));
    }
    else
    {
        m_rcExtent.right =
            m_rcExtent.left + (bTwoRows ? std::max(nTextWidth, nMeterWidth) + TEXT_ROOM : nMeterWidth + nTextWidth + 9);
        nMeterLeft = bTwoRows ? m_rcExtent.left + 2 : nTextWidth + 7;
        nLabelLeft = bTwoRows ? nMeterLeft : 2;
    }

    m_rcLabel = CRect(CPoint(nLabelLeft, m_rcExtent.top + nTopOffset), CSize(nTextWidth, nTextHeight));
    const int nMeterTop = bTwoRows ? m_rcLabel.bottom + GAP : m_rcLabel.top;
    m_rcMeter = CRect(CPoint(nMeterLeft, nMeterTop), CSize(nMeterWidth, METER_HEIGHT));
    if (m_pMeter && m_pMeter->m_hWnd)
        m_pMeter->MoveWindow(m_rcMeter);
}

void WSBProgressRegion::SetProgressRange(int nLow, int nHigh)
{
    if (!m_pMeter)
        return;
    m_pMeter->SetRange(nLow, nHigh);
    m_nLow = std::min(nLow, nHigh);
    m_nRange = std::abs(LONGLONG{nHigh} - nLow);
    ShowPercentOf(m_pMeter->GetPos(), TRUE);
}

int WSBProgressRegion::SetProgressPos(int nPos)
{
    if (!m_pMeter)
        return -1;
    m_nLastPos = m_pMeter->SetPos(nPos);
    ShowPercentOf(m_pMeter->GetPos(), TRUE);
    return m_nLastPos;
}

int WSBProgressRegion::SetProgressStep(int nStep)
{
    m_nStep = nStep;
    return m_pMeter ? m_pMeter->SetStep(nStep) : -1;
}

int WSBProgressRegion::ProgressOffsetPos(int nDelta)
{
    if (!m_pMeter)
        return -1;
    m_nLastPos = m_pMeter->OffsetPos(nDelta);
    ShowPercentOf(m_pMeter->GetPos(), FALSE);
    return m_nLastPos;
}

int WSBProgressRegion::ProgressStepIt()
{
    if (!m_pMeter)
        return -1;
    m_nLastPos = m_pMeter->StepIt();
    ShowPercentOf(m_pMeter->GetPos(), TRUE);
    return m_nLastPos;
}

void WSBProgressRegion::DestroyProgressMeter()
{
    if (m_pMeter && m_pMeter->m_hWnd)
        m_pMeter->DestroyWindow();
    m_pMeter.reset();
}

void WSBProgressRegion::ShowPercentOf(int nPos, BOOL bPaintNow)
{
    if (!(m_nFlags & ProgressInitData::PROGRESS_PERCENT) || m_nRange == 0)
        return;
    const LONGLONG nPercent = (LONGLONG{nPos} - m_nLow) * 100 / m_nRange;
    m_strPercent.Format("%3d %%", static_cast<int>(nPercent));
    if (!m_hWnd)
        return;
    InvalidateRect(&m_rcLabel, FALSE);
    if (bPaintNow)
        UpdateWindow();
}

BOOL WSBProgressRegion::OnEraseBkgnd(CDC* pDC)
{
    pDC->FillSolidRect(&m_rcExtent, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void WSBProgressRegion::OnPaint()
{
    CPaintDC dc(this);
    WTavikStatusBar* pBar = GetStatusBar();
    const SelectedObject font(dc, pBar ? FontOf(*pBar) : GetTvkUiData()->GetDialogFont());
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    if (CRect caption = m_rcCaption; !m_strCaption.IsEmpty())
        dc.DrawText(m_strCaption, &caption, TEXT_FORMAT);
    if (CRect label = m_rcLabel; m_nFlags & (ProgressInitData::PROGRESS_LABEL | ProgressInitData::PROGRESS_PERCENT))
    {
        dc.FillSolidRect(&label, ::GetSysColor(COLOR_BTNFACE));
        dc.DrawText(m_strLabel + m_strPercent, &label, TEXT_FORMAT);
    }
}

void WSBProgressRegion::OnWindowPosChanged(WINDOWPOS* pPosition)
{
    Default();
    if (m_bModal && m_pMeter && !(pPosition->flags & SWP_NOSIZE))
    {
        m_rcExtent.right = m_rcExtent.left + pPosition->cx;
        CalcProgressLayout(GetStatusBar());
    }
}
