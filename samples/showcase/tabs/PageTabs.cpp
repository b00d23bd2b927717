#include "PageTabs.h"

#include "page/PageDocument.h"
#include "TabIds.h"

#include <tvkfwk/frames/MDIChildWnd.h>
#include <tvkui/items/TBITabCtrl.h>

namespace
{
WDocTabCtrlDataSrc* g_pTabs = nullptr;

class PageTabsItem : public WTBITabCtrl
{
public:
    PageTabsItem() : WTBITabCtrl(g_pTabs)
    {
        SetDefaultDimensions(kLength, kHeight, KEEP_SIZE, KEEP_SIZE);
        SetMinTabSize(kMinTabWidth);
        SetMaxTabSize(kMaxTabWidth);
    }

private:
    static constexpr int kLength = 420;
    static constexpr int kHeight = 20;
    static constexpr int kMinTabWidth = 56;
    static constexpr int kMaxTabWidth = 90;
};

WDocTabData KeyOf(HWND hWnd)
{
    return {.dwData = reinterpret_cast<DWORD_PTR>(hWnd)};
}

HWND WindowOf(const WDocTabData& tab)
{
    return reinterpret_cast<HWND>(tab.dwData);
}

WDocTabData TabOf(CMDIChildWnd& window, const PageDocument& page)
{
    WDocTabData tab = KeyOf(window);
    tab.strName = window.GetWindowText();
    const int nShapes = static_cast<int>(page.GetShapes().size());
    tab.strToolTip.Format(nShapes == 1 ? "%s: %d shape" : "%s: %d shapes", page.GetTitle(), nShapes);
    return tab;
}
} // namespace

BEGIN_MESSAGE_MAP(PageTabs, Feature)
    ON_UPDATE_COMMAND_UI(ID_PAGE_TABS, &PageTabs::OnUpdateTabs)
    ON_NOTIFY(DOCTABN_SELCHANGE, ID_PAGE_TABS, &PageTabs::OnTabSelected)
END_MESSAGE_MAP()

PageTabs::PageTabs(CMDIFrameWnd& frame) : m_frame(frame)
{
    g_pTabs = &m_tabs;
}

PageTabs::~PageTabs()
{
    g_pTabs = nullptr;
}

WTavikToolBarItem* PageTabs::ConstructItem()
{
    return new PageTabsItem;
}

/// The tabs catch up with the windows at idle time, so that nothing that opens or closes a page need know of them.
void PageTabs::OnUpdateTabs(CCmdUI*)
{
    RemoveClosedPages();
    for (const HWND hChild : CWnd::FromHandle(m_frame.m_hWndMDIClient)->GetChildHandles())
    {
        if (auto* pWindow = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(hChild)))
            ShowPage(*pWindow);
    }
    m_tabs.OnActivateItem(KeyOf(HandleOf(m_frame.MDIGetActive())), DOCTAB_BY_DATA);
}

void PageTabs::RemoveClosedPages()
{
    for (int nIndex = m_tabs.GetSize() - 1; nIndex >= 0; --nIndex)
    {
        WDocTabData tab;
        if (m_tabs.GetTabData(nIndex, tab) && !IsWindow(WindowOf(tab)))
            m_tabs.RemoveAt(nIndex);
    }
}

void PageTabs::ShowPage(CMDIChildWnd& window)
{
    const auto* pPage = DYNAMIC_DOWNCAST(PageDocument, window.GetActiveDocument());
    if (!pPage)
        return;

    const WDocTabData tab = TabOf(window, *pPage);
    const int nIndex = m_tabs.FindItem(tab, DOCTAB_BY_DATA);
    WDocTabData shown;
    if (!m_tabs.GetTabData(nIndex, shown))
        m_tabs.Add(tab);
    else if (shown.strName != tab.strName || shown.strToolTip != tab.strToolTip)
        m_tabs.SetTabData(nIndex, tab);
}

void PageTabs::OnTabSelected(NMHDR* pHeader, LRESULT*)
{
    CWnd* pWindow = CWnd::FromHandlePermanent(WindowOf(reinterpret_cast<NMDOCTAB*>(pHeader)->tab));
    if (!pWindow || pWindow == m_frame.MDIGetActive())
        return;

    m_frame.MDIActivate(pWindow);
    if (pWindow->IsIconic())
        pWindow->ShowWindow(SW_RESTORE);
}
