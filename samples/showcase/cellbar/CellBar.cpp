/*
 * Connects the colour bar to the frame's commands, from creation to saving. The constructor
 * creates the bar and posts a command whose handler runs the bar's first update once messages are
 * handled.
 */
#include "CellBar.h"

#include "CellBarIds.h"

#include <tvkui/cellbar/CellBarDlg.h>

#include <tvkfwk/dialogs/PropertySheet.h>

BEGIN_MESSAGE_MAP(CellBar, Feature)
    ON_COMMAND(ID_COLOUR_BAR_SHOWN, &CellBar::OnFrameShown)
    ON_COMMAND(ID_VIEW_COLOUR_BAR, &CellBar::OnShowBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_COLOUR_BAR, &CellBar::OnUpdateShowBar)
    ON_COMMAND(ID_COLOUR_BAR_PROPERTIES, &CellBar::OnProperties)
    ON_COMMAND(ID_COLOUR_BAR_OPTIONS, &CellBar::OnOptions)
END_MESSAGE_MAP()

CellBar::CellBar(CFrameWnd& frame) : m_frame(frame)
{
    if (m_bar.Create(frame))
        frame.PostMessage(WM_COMMAND, ID_COLOUR_BAR_SHOWN);
}

void CellBar::Save()
{
    // Creation can fail, and then there is no window to save.
    if (m_bar.m_hWnd)
        m_bar.SaveTavikCellBar();
}

void CellBar::OnFrameShown()
{
    m_bar.InitialUpdate();
}

void CellBar::OnShowBar()
{
    m_bar.ShowCellBar(!m_bar.IsVisible());
}

void CellBar::OnUpdateShowBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bar.m_hWnd != nullptr);
    pCmdUI->SetCheck(m_bar.IsVisible());
}

void CellBar::OnOptions()
{
    // The page works on m_bar itself and is declared before the sheet, so it outlives it.
    WCellBarProp page(nullptr, &m_bar);
    CPropertySheet sheet("Colour Bar Options", &m_frame);
    sheet.AddPage(&page);
    sheet.DoModal();
}
