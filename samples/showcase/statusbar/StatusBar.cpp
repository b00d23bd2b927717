#include "StatusBar.h"

#include "CommandIds.h"
#include "page/PageView.h"

#include <algorithm>

namespace
{
// clang-format off
// The right group runs from the right end leftwards.
constexpr UINT kItems[] = {
    ID_INDICATOR_TIME, ID_INDICATOR_DATE, TB_SPACER_ID, ID_INDICATOR_SCROLL, ID_INDICATOR_NUM, ID_INDICATOR_CAPS,
    WTavikStatusBar::SB_NEXT_GROUP,
    ID_INDICATOR_POINTER, ID_INDICATOR_HINT};
// clang-format on

constexpr UINT kStepMilliseconds = 40;
constexpr int kLeastSteps = 50;
constexpr int kStepsAShape = 8;

StatusBar* g_pChecking = nullptr;
} // namespace

BEGIN_MESSAGE_MAP(StatusBar, Feature)
    ON_COMMAND(ID_PAGE_CHECK, &StatusBar::OnCheckPage)
    ON_UPDATE_COMMAND_UI(ID_PAGE_CHECK, &StatusBar::OnUpdateCheckPage)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_POINTER, ID_INDICATOR_HINT, &StatusBar::OnUpdateIndicator)
END_MESSAGE_MAP()

StatusBar::StatusBar(CFrameWnd& frame) : m_frame(frame), m_pBar(std::make_unique<WTavikStatusBar>())
{
    if (m_pBar->Create(&frame))
        m_pBar->LoadTavikStatusBar(kItems, static_cast<int>(std::size(kItems)), TRUE, WTavikStatusBar::SB_ONE_LINE);
}

StatusBar::~StatusBar()
{
    if (m_nTimer)
        KillTimer(nullptr, m_nTimer);
    g_pChecking = nullptr;
}

void StatusBar::Save()
{
    m_pBar->SaveTavikStatusBar(&m_frame);
}

void StatusBar::OnUpdateIndicator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void StatusBar::OnUpdateCheckPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageView::Active() != nullptr && m_nTimer == 0);
}

void StatusBar::OnCheckPage()
{
    const PageView* pView = PageView::Active();
    if (!pView || m_nTimer)
        return;
    AnimateInitData busy;
    busy.nWidth = 24;
    busy.dwStyle = ACS_CENTER | ACS_TRANSPARENT;
    m_pBusy = static_cast<WSBAnimateRegion*>(
        m_pBar->GetRegion(RUNTIME_CLASS(WSBAnimateRegion), reinterpret_cast<DWORD_PTR>(&busy)));
    if (m_pBusy && m_pBusy->Open(IDR_TAVIK_BUSY_ANIMATION))
        m_pBusy->Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));

    ProgressInitData progress;
    progress.nFlags = ProgressInitData::PROGRESS_LABEL | ProgressInitData::PROGRESS_PERCENT;
    progress.nTextID = IDS_CHECKING;
    m_pProgress = static_cast<WSBProgressRegion*>(
        m_pBar->GetRegion(RUNTIME_CLASS(WSBProgressRegion), reinterpret_cast<DWORD_PTR>(&progress)));

    m_nStep = 0;
    m_nSteps = std::max<int>(kLeastSteps, static_cast<int>(pView->Page().GetShapes().size()) * kStepsAShape);
    if (m_pProgress)
        m_pProgress->SetProgressRange(0, m_nSteps);
    g_pChecking = this;
    m_nTimer = SetTimer(nullptr, 0, kStepMilliseconds, &StatusBar::OnCheckTimer);
}

void CALLBACK StatusBar::OnCheckTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pChecking)
        g_pChecking->CheckStep();
}

void StatusBar::CheckStep()
{
    if (++m_nStep < m_nSteps)
    {
        if (m_pProgress)
            m_pProgress->SetProgressPos(m_nStep);
        return;
    }
    KillTimer(nullptr, std::exchange(m_nTimer, 0));
    g_pChecking = nullptr;
    m_pBar->ReleaseRegion(std::exchange(m_pProgress, nullptr));
    m_pBar->ReleaseRegion(std::exchange(m_pBusy, nullptr));
}
