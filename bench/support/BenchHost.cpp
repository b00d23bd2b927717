/*
 * Starts the library for one case and takes it down again, and supplies the windows and painting
 * that the cases share. The constructor needs its order: an empty folder, the library, the
 * customize manager, the item table, and then the frame, which becomes the application's main
 * window. The destructor removes the bars before the frame they belong to.
 */
#include "BenchHost.h"

#include "Harness.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/UiData.h>
#include <tvkui/toolbar.h>

namespace
{
constexpr RECT FRAME_RECT{0, 0, 1200, 950};

class BenchFrame : public WTavikSDIFrameWnd
{
    void OnUpdateAnyCommand(CCmdUI* pCmdUI)
    {
        // The same answer every time, so that repeated idle updates find no state to change.
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BenchFrame, WTavikSDIFrameWnd)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_FIRST, CMD_LAST, &BenchFrame::OnUpdateAnyCommand)
END_MESSAGE_MAP()

std::vector<ItemData> MakeItemTable()
{
    std::vector<ItemData> table{{TB_SPACER_ID, 0, &WTavikToolBarSpacer::ConstructItem}};
    for (UINT nID = CMD_FIRST; nID <= CMD_LAST; ++nID)
    {
        // The images go round: CMD_FIRST + 23 gets the fourth image, like CMD_FIRST + 3.
        const int nImage = static_cast<int>(FIRST_COMMON_IMAGE + (nID - CMD_FIRST) % BenchHost::IMAGE_COUNT);
        table.push_back({nID, 0, &WTavikToolBarButton::ConstructItem, nImage});
    }
    return table;
}
} // namespace

BenchHost::BenchHost() : m_folder(std::filesystem::temp_directory_path() / "TvkUiBench"), m_itemTable(MakeItemTable())
{
    // Settings left by an earlier run would change what is measured. A failure here throws,
    // whereas the destructor ignores one, since it must not throw.
    std::filesystem::remove_all(m_folder);
    const std::string folder = m_folder.string();
    const std::string profile = (m_folder / "bench.ini").string();
    TVKUIInit({.lpszProfileFile = profile.c_str(),
               .lpszConfigFolder = folder.c_str(),
               .lpszConfigPrefix = "bench",
               .lpszAppID = "Bench",
               .nMasterMenu = IDR_BENCH_MENU});
    m_customizeMgr.Initialize(IDR_BENCH_MENU);
    WTavikToolBar::InitTavikToolBars(m_itemTable.data(), static_cast<int>(m_itemTable.size()), nullptr, 0, 0, 0);

    m_pFrame = new BenchFrame;
    m_pFrame->Create(nullptr, "Bench", WS_OVERLAPPEDWINDOW, FRAME_RECT);
    m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
    AfxGetApp()->m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->SetForegroundWindow();
    PumpMessages();
}

BenchHost::~BenchHost()
{
    WTavikToolBar::DestroyTavikToolBars();
    // The frame goes with its window, so the application must not keep pointing at it.
    AfxGetApp()->m_pMainWnd = nullptr;
    m_pFrame->DestroyWindow();
    PumpMessages();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

BEGIN_MESSAGE_MAP(FloorWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

FloorWindow::FloorWindow(CWnd& parent, const CRect& rect)
{
    // This class has no background brush, so erasing draws nothing and the copy is the whole cost.
    Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, rect, &parent, 0);
    CClientDC dc(this);
    m_picture.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    m_memory.CreateCompatibleDC(&dc);
    // The bitmap stays selected for the window's life. m_memory is declared after m_picture and is
    // therefore destroyed first, which frees the bitmap for deletion.
    m_memory.SelectObject(&m_picture);
}

FloorWindow::~FloorWindow()
{
    DestroyWindow();
}

void FloorWindow::OnPaint()
{
    CPaintDC dc(this);
    const CSize size = m_picture.GetSize();
    dc.BitBlt(0, 0, size.cx, size.cy, &m_memory, 0, 0, SRCCOPY);
}

void Repaint(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
