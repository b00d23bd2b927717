#include "toolbar/editing/ToolbarHilite.h"

#include <tvkfwk/gdi/DC.h>

#include <utility>

BOOL WTavikToolBar::WToolbarHilite::IsEqual(const WHilite* pOther) const
{
    const auto* pMark = dynamic_cast<const WToolbarHilite*>(pOther);
    return pMark && pMark->m_rect == m_rect;
}

void WTavikToolBar::WToolbarHilite::SetShown(BOOL bShown)
{
    if (std::exchange(m_bShown, bShown) == bShown || !m_pWnd->m_hWnd)
        return;

    // The mark is inverted, so a paint that came after it would turn the next erasing into drawing.
    if (bShown)
        m_pWnd->UpdateWindow();
    CClientDC dc(m_pWnd);
    dc.SetROP2(R2_XORPEN);
    ::ImageList_DragShowNolock(FALSE);
    DrawInsertionMark(&dc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    ::ImageList_DragShowNolock(TRUE);
}
