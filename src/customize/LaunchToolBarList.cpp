// The toolbars dialog, as the bars' context menu opens it.

#include <tvkui/customize/DlgToolBars.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

BOOL WTavikToolBar::LaunchTavikToolBarListDlg(CFrameWnd* pFrame)
{
    // Without a frame from the caller, the host frame serves as both the parent and the subject of
    // the dialog.
    if (!pFrame)
        pFrame = GetToolBarHostFrame();
    WDlgToolBars dialog(pFrame);
    dialog.m_pFrame = pFrame;
    const INT_PTR nResult = dialog.DoModal();
    // Messages are handled while the dialog is open, so the frame may be gone by now.
    if (nResult == IDOK && dialog.m_bCustomizeRequested && pFrame && ::IsWindow(pFrame->m_hWnd))
        PostToolBarCommand(*pFrame, ID_TAVIK_CUSTOMIZE);
    return nResult == IDOK;
}
