#pragma once

#include <tvkui/toolbar/ToolBar.h>

/// The insertion mark on a bar over which an item is being dragged.
class WTavikToolBar::WToolbarHilite : public WHilite
{
public:
    WToolbarHilite(CWnd* pBar, const CRect& rect) : WHilite(pBar), m_rect(rect) {}
    ~WToolbarHilite() override { Hide(); }

    void Hide() override { SetShown(FALSE); }
    void Show() override { SetShown(TRUE); }
    BOOL IsEqual(const WHilite* pOther) const override;

private:
    void SetShown(BOOL bShown);

    CRect m_rect;
};
