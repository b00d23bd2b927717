/*
 * Carries out the commands that move, float, show and focus toolbars from code. Each handler names
 * a bar by its ID and passes the main frame to WTavikToolBar's static functions. No state is kept
 * here: whether the drawing bars are shown is asked anew each time.
 */
#include "BarPlaces.h"

#include "CommandIds.h"

#include <tvkui/frames.h>
#include <tvkui/toolbar.h>

namespace
{
/// Offsets that ask for a new row after the last.
constexpr int kNewRow = -1;

// Lists of bars end with a 0, so an empty list is just that 0.
constexpr UINT kDrawingBars[] = {ID_BAR_TOOLS, ID_BAR_ARRANGE, 0};
constexpr UINT kNoBars[] = {0};
} // namespace

BEGIN_MESSAGE_MAP(BarPlaces, Feature)
    ON_COMMAND(ID_PLACES_SHAPES_HERE, &BarPlaces::OnShapesHere)
    ON_COMMAND(ID_PLACES_STANDARD_FIRST, &BarPlaces::OnStandardFirst)
    ON_COMMAND(ID_PLACES_STANDARD_OWN_ROW, &BarPlaces::OnStandardOwnRow)
    ON_COMMAND(ID_PLACES_ARRANGE_BOTTOM, &BarPlaces::OnArrangeBottom)
    ON_COMMAND(ID_PLACES_FLOAT_ARRANGE, &BarPlaces::OnFloatArrange)
    ON_COMMAND(ID_PLACES_DRAWING_BARS, &BarPlaces::OnDrawingBars)
    ON_UPDATE_COMMAND_UI(ID_PLACES_DRAWING_BARS, &BarPlaces::OnUpdateDrawingBars)
    ON_COMMAND(ID_PLACES_TYPE_IN_INSPECTOR, &BarPlaces::OnTypeInInspector)
END_MESSAGE_MAP()

void BarPlaces::OnShapesHere()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    WTavikToolBar::LaunchFlyout(ID_BAR_SHAPES, pt, FLYOUT_HORIZONTAL | FLYOUT_AUTO_DESTROY, &m_frame);
}

void BarPlaces::OnStandardFirst()
{
    WTavikToolBar::DockToolBar(ID_BAR_STANDARD, DOCKPOS_TOP, 0, 0, &m_frame);
}

void BarPlaces::OnStandardOwnRow()
{
    // Differs from OnStandardFirst only in the offsets: 0, 0 there names a place at the start,
    // while kNewRow gives the bar a row of its own.
    WTavikToolBar::DockToolBar(ID_BAR_STANDARD, DOCKPOS_TOP, kNewRow, kNewRow, &m_frame);
}

void BarPlaces::OnArrangeBottom()
{
    WTavikToolBar::DockToolBar(ID_BAR_ARRANGE, DOCKPOS_BOTTOM, kNewRow, kNewRow, &m_frame);
}

void BarPlaces::OnFloatArrange()
{
    CRect page;
    m_frame.GetClientRect(&page);
    // The client rectangle starts at 0, 0 of the window; it is turned into screen coordinates so
    // that the bar floats over the middle of the frame.
    m_frame.ClientToScreen(&page);
    WTavikToolBar::FloatToolBar(ID_BAR_ARRANGE, page.CenterPoint(), -1, &m_frame);
}

void BarPlaces::OnDrawingBars()
{
    // Counts as shown only when both bars are. With the tools visible and the arrange bar hidden,
    // the command shows both, and the next one hides both.
    const bool bShown = WTavikToolBar::IsTavikToolBarVisible(ID_BAR_TOOLS, &m_frame) &&
                        WTavikToolBar::IsTavikToolBarVisible(ID_BAR_ARRANGE, &m_frame);
    WTavikToolBar::ShowTavikToolBars(bShown ? kNoBars : kDrawingBars, bShown ? kDrawingBars : kNoBars, &m_frame);
}

void BarPlaces::OnUpdateDrawingBars(CCmdUI* pCmdUI)
{
    // The same test as in OnDrawingBars, so that a check mark means that the command will hide the
    // bars. Change the two together.
    pCmdUI->SetCheck(WTavikToolBar::IsTavikToolBarVisible(ID_BAR_TOOLS, &m_frame) &&
                     WTavikToolBar::IsTavikToolBarVisible(ID_BAR_ARRANGE, &m_frame));
}

void BarPlaces::OnTypeInInspector()
{
    // The bar is shown before it is given the focus, as a hidden one could not be typed into.
    if (!WTavikToolBar::IsTavikToolBarVisible(ID_BAR_INSPECTOR, &m_frame))
        WTavikToolBar::ShowTavikToolBar(ID_BAR_INSPECTOR, TRUE, &m_frame);
    WTavikToolBar::SetToolBarFocus(ID_BAR_INSPECTOR, &m_frame);
}
