// Painting the status bar: its message, or the items of the lines it shows.

#include <tvkui/statusbar/StatusBar.h>

#include "statusbar/StatusGroups.h"

#include <tvkui/core/UiData.h>
#include <tvkui/toolbar/ToolBarItem.h>

#include <tvkctl/environment/Environment.h>
#include <tvkfwk/gdi/OffscreenSurface.h>
#include <tvkfwk/gdi/SelectedObject.h>

// Draws background, message, border line and items on an offscreen surface. The surface's block
// ends before the selection goes straight to `pDC`, so the selection is drawn last.
void WTavikStatusBar::DoPaint(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    {
        OffscreenSurface surface(*pDC, clip);
        CDC& dc = surface.DC();
        dc.FillSolidRect(&clip, ::GetSysColor(COLOR_BTNFACE));
        // While a message is shown, ShowHideItems keeps the items hidden, so the loop below adds
        // no text over it.
        if (m_bMessageShown)
            PaintMessage(dc);

        CControlBar::DoPaint(&dc);
        if (!UTLIsUIShell())
        {
            const CRect client = GetClientRect();
            // The line runs along the edge that faces the frame's content: the top of a bar at the
            // bottom, otherwise the last row.
            const int y = IsPositionedBottom() ? client.top : client.bottom - 1;
            dc.MoveTo(client.left, y);
            dc.LineTo(client.right, y);
        }

        for (UINT nGroup = GROUP_FIRST_RIGHT; nGroup <= GROUP_SECOND_LEFT; ++nGroup)
        {
            if (!IsShownGroup(nGroup))
                continue;
            for (WTavikToolBarItem* pItem : *GetItemArray(nGroup))
            {
                if (!(pItem->GetRect() & clip).IsRectEmpty())
                    pItem->Draw(&dc);
            }
        }
    }
    if (m_bCust && m_pSelectedItem && m_pSelectedItem->GetParentBar() == this)
        m_pSelectedItem->DrawSelection(pDC);
}

void WTavikStatusBar::PaintMessage(CDC& dc)
{
    // Selected before SaveDC, so RestoreDC leaves the font in place until `font` goes out of
    // scope.
    const SelectedObject font(dc, GetTvkUiData()->GetDialogFont());
    const int nSaved = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    // A bar 20 high with items of 16 puts the text at (20 - 16) / 2 + 3 = 5.
    const int y = (GetClientRect().Height() - GetItemHeight()) / 2 + 3;
    dc.TextOut(SB_MARGIN, y, m_strMessage);
    dc.RestoreDC(nSaved);
}
