/*
 * Links data sources with their views so that either may be destroyed first, and passes a change
 * reported by one view to all views of its source, the reporter included.
 */
#include <tvkctl/link/LinkCtrlData.h>

#include <tvkfwk/scopes/ScopedValue.h>

#include <algorithm>

WLinkCtrlDataSrc::~WLinkCtrlDataSrc()
{
    for (WLinkCtrlDataView* pView : m_views)
        pView->m_pDataSrc = nullptr;
}

void WLinkCtrlDataSrc::UpdateAllViews(DWORD dwHint)
{
    // UpdateView may detach or destroy views, so the loop walks a copy and skips those no longer
    // registered.
    const std::vector views = m_views;
    for (WLinkCtrlDataView* pView : views)
        if (std::ranges::find(m_views, pView) != m_views.end())
            pView->UpdateView(dwHint);
}

WLinkCtrlDataView::~WLinkCtrlDataView()
{
    SetDataSource(nullptr);
}

void WLinkCtrlDataView::SetDataSource(WLinkCtrlDataSrc* pDataSrc)
{
    if (m_pDataSrc)
        std::erase(m_pDataSrc->m_views, this);
    m_pDataSrc = pDataSrc;
    if (m_pDataSrc)
        m_pDataSrc->m_views.push_back(this);
}

BOOL WLinkCtrlDataView::UpdateDataSrc(DWORD dwHint)
{
    if (!m_pDataSrc)
        return FALSE;
    const ScopedValue updating(m_bUpdateInProgress, true);
    m_pDataSrc->UpdateAllViews(dwHint);
    return TRUE;
}
