#pragma once

#include "Feature.h"

#include <tvkfwk/frames/MDIFrameWnd.h>
#include <tvkui/controls/DocTabData.h>

class WTavikToolBarItem;

/// A tab for each page window, on a toolbar. It is set up before the toolbars, whose item shows its model.
class PageTabs : public Feature
{
public:
    explicit PageTabs(CMDIFrameWnd& frame);
    ~PageTabs() override;

    /// The factory for the item table.
    static WTavikToolBarItem* ConstructItem();

    /// The strip's place and length are saved with the toolbars.
    void Save() override {}

private:
    void RemoveClosedPages();
    void ShowPage(CMDIChildWnd& window);

    void OnUpdateTabs(CCmdUI* pCmdUI);
    void OnTabSelected(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CMDIFrameWnd& m_frame;
    WDocTabCtrlDataSrc m_tabs; ///< A tab's data word is its window's handle.
};
