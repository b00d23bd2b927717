/*
 * Shows figures about the active page on a toolbar and changes its outline colours and grid. The
 * label and the coverage bar each ask their own PageWatch at every update and recompute only when
 * the page or its revision differs. The colour cells work the other way, turning a click into an
 * edit of the selected shapes. The command handlers set the grid step of the active view and
 * enable the items by page and selection.
 */
#include "Overview.h"

#include "OverviewIds.h"
#include "page/PageDocument.h"
#include "page/PageView.h"

#include <tvkctl/grid/GridPickerStyles.h>
#include <tvkui/items.h>
#include <tvkui/toolbar/ToolBar.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr COLORREF kLineColours[] = {RGB(29, 78, 137),  RGB(43, 124, 211), RGB(0, 128, 96),    RGB(35, 134, 59),
                                     RGB(191, 144, 0),  RGB(238, 125, 23), RGB(209, 52, 44),   RGB(192, 0, 0),
                                     RGB(122, 63, 181), RGB(59, 67, 80),   RGB(138, 147, 160), RGB(0, 0, 0)};

CRect AtOrigin(CSize size)
{
    return CRect(CPoint(0, 0), size);
}

/// The part of the page, in percent, that lies under at least one shape: the union of their bounds, slab by slab.
int CoveredPercent(const PageDocument& page)
{
    const CRect paper(CPoint(0, 0), PageDocument::kPageSize);
    std::vector<CRect> parts;
    std::vector<int> edges;
    for (const Shape& shape : page.GetShapes())
    {
        // Cuts off what hangs over the paper's edge and drops shapes wholly outside, so the result
        // can't exceed 100.
        if (const CRect part = shape.bounds & paper; !part.IsRectEmpty())
        {
            parts.push_back(part);
            edges.insert(edges.end(), {part.left, part.right});
        }
    }
    // Two neighbouring edges now bound an upright slab in which no shape begins or ends. Equal
    // edges may stay, as a slab of width 0 adds nothing.
    std::ranges::sort(edges);

    long long nCovered = 0;
    // Adding to i, rather than taking 1 from the size, matters for an empty page, where the
    // unsigned 0 - 1 would wrap round to a huge count.
    for (size_t i = 0; i + 1 < edges.size(); ++i)
    {
        std::vector<std::pair<int, int>> spans;
        for (const CRect& part : parts)
        {
            // With no edge inside the slab, a part covers its whole width or none of it, so only
            // its top and bottom still matter.
            if (part.left <= edges[i] && part.right >= edges[i + 1])
                spans.emplace_back(part.top, part.bottom);
        }
        std::ranges::sort(spans);
        int nReached = paper.top;
        int nLength = 0;
        for (const auto& [nTop, nBottom] : spans)
        {
            // Counts only what lies below the depth already reached, which needs the spans sorted
            // by their top. Spans 0 to 50 and 30 to 80 add 50 and then 80 - 50 = 30, so 80 in all;
            // a span of 10 to 20 inside the first would add 0.
            nLength += std::max(0, nBottom - std::max(nTop, nReached));
            nReached = std::max(nReached, nBottom);
        }
        nCovered += static_cast<long long>(nLength) * (edges[i + 1] - edges[i]);
    }
    const long long nArea = static_cast<long long>(paper.Width()) * paper.Height();
    // Multiplying before dividing keeps the percentage from becoming 0; the rest is cut off, so
    // 100 appears only when the paper is fully covered.
    return static_cast<int>(nCovered * 100 / nArea);
}

/// Tells an item whether the active page or its shapes have changed since it last looked.
class PageWatch
{
public:
    // Storing the new state is part of the call, so a change is reported once to each watch. A
    // change that leaves the page's revision as it was goes unnoticed.
    bool Changed()
    {
        const PageDocument* pPage = PageDocument::Active();
        const UINT nRevision = pPage ? pPage->GetRevision() : 0;
        if (m_bSeen && pPage == m_pPage && nRevision == m_nRevision)
            return false;
        m_bSeen = true;
        m_pPage = pPage;
        m_nRevision = nRevision;
        return true;
    }

private:
    // Lets the first call return true even without a page, so that the label gets its "No page".
    bool m_bSeen = false;
    const PageDocument* m_pPage = nullptr;
    UINT m_nRevision = 0;
};

class CountLabel : public WTavikToolBarStatic
{
public:
    CountLabel() { SetDefaultDimensions(120, 22, 120, 22); }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create("", WS_CHILD | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, AtOrigin(DefaultRect().Size()), pBar, GetID());
        WTavikToolBarStatic::CreateTavikToolBarItem(pBar, data);
    }

    void UpdateItem() override
    {
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const PageDocument* pPage = PageDocument::Active();
        CString strText = "No page";
        if (pPage)
        {
            const int nShapes = static_cast<int>(pPage->GetShapes().size());
            // Gives "1 shape, 0 selected", but "0 shapes" and "2 shapes".
            strText.Format("%d %s, %d selected", nShapes, nShapes == 1 ? "shape" : "shapes", pPage->CountSelected());
        }
        SetWindowText(strText);
    }

private:
    PageWatch m_watch;
};

class CoverageBar : public WTavikToolBarProgress
{
public:
    CoverageBar()
    {
        SetDefaultDimensions(90, 16, 90, 16);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create(WS_CHILD | PBS_SMOOTH, AtOrigin(DefaultRect().Size()), pBar, GetID());
        SetRange(0, 100);
        WTavikToolBarProgress::CreateTavikToolBarItem(pBar, data);
    }

    void UpdateItem() override
    {
        // Also spares the work of CoveredPercent, which goes through all the parts again for each
        // slab, while nothing has changed.
        if (!m_watch.Changed() || !m_hWnd)
            return;
        const PageDocument* pPage = PageDocument::Active();
        SetPos(pPage ? CoveredPercent(*pPage) : 0);
    }

private:
    CString m_strCaption = "Covered:";
    PageWatch m_watch;
};

/// A click on a colour gives it to the outlines of the selected shapes. Colours that do not fit drop down.
class LineColours : public WTBICellBarContainer
{
public:
    LineColours()
    {
        SetDefaultDimensions(112, 22, 22, 112);
        SetLabelText(LABEL_LEFT, &m_strCaption);
    }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        Create(0, AtOrigin(DefaultRect().Size()), pBar, GetID());
        for (const COLORREF colour : kLineColours)
            GetPicker()->AddCell(colour);
        WTBICellBarContainer::CreateTavikToolBarItem(pBar, data);
    }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The cast alone reads nothing. Only once the message is known to be WM_NOTIFY does lParam
        // point to a notification, so that test must stay first in the condition.
        const auto* pEvent = reinterpret_cast<const NMGRIDPICKER*>(lParam);
        if (message == WM_NOTIFY && pEvent->hdr.code == GPN_SELENDOK && pEvent->nCell >= 0)
        {
            const auto colour = static_cast<COLORREF>(GetPicker()->GetCellData(pEvent->nCell));
            if (PageDocument* pPage = PageDocument::Active(); pPage && pPage->CountSelected() > 0)
                pPage->EditSelection([&](Shape& shape) { shape.outline = colour; });
            // Ends the handling here even if no shape was selected; other notifications go on to
            // the base class.
            return TRUE;
        }
        return WTBICellBarContainer::OnChildNotify(message, wParam, lParam, pResult);
    }

private:
    CString m_strCaption = "Line:";
};
} // namespace

// Both grid commands have a handler, but only the fine one has an update handler, which sets the
// state of the pair as a whole.
BEGIN_MESSAGE_MAP(Overview, Feature)
    ON_COMMAND_RANGE(ID_GRID_FINE, ID_GRID_COARSE, &Overview::OnGridStep)
    ON_UPDATE_COMMAND_UI(ID_GRID_FINE, &Overview::OnUpdateGridStep)
    ON_UPDATE_COMMAND_UI_RANGE(ID_OVERVIEW_COUNT, ID_OVERVIEW_COVERAGE, &Overview::OnUpdateNeedsPage)
    ON_UPDATE_COMMAND_UI(ID_OVERVIEW_LINE_COLOURS, &Overview::OnUpdateNeedsSelection)
END_MESSAGE_MAP()

WTavikToolBarItem* Overview::ConstructCount()
{
    return new CountLabel;
}

WTavikToolBarItem* Overview::ConstructCoverage()
{
    return new CoverageBar;
}

WTavikToolBarItem* Overview::ConstructLineColours()
{
    return new LineColours;
}

void Overview::OnGridStep(UINT nID)
{
    if (PageView* pView = PageView::Active())
        pView->SetGridStep(nID == ID_GRID_FINE ? PageView::kFineGrid : PageView::kCoarseGrid);
}

void Overview::OnUpdateGridStep(CCmdUI* pCmdUI)
{
    const PageView* pView = PageView::Active();
    pCmdUI->Enable(pView != nullptr);
    // The stacked pair takes the half in bit 0 and its check state above it; checking one half unchecks the other.
    const int nHalf = pView && pView->GetGridStep() == PageView::kFineGrid ? 0 : 1;
    // Doubling leaves bit 0 free for the half: 0 for the fine grid, 1 for the coarse one. Without
    // a view it is also 1, on a disabled item.
    pCmdUI->SetCheck(2 * ITEM_CHECKED + nHalf);
}

void Overview::OnUpdateNeedsPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PageDocument::Active() != nullptr);
}

void Overview::OnUpdateNeedsSelection(CCmdUI* pCmdUI)
{
    const PageDocument* pPage = PageDocument::Active();
    pCmdUI->Enable(pPage && pPage->CountSelected() > 0);
}
