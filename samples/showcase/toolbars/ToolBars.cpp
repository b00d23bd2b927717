/*
 * Describes the factory bars as constant lists of command ids and sets them up through the toolbar
 * library's static functions. The constructor registers the item and flyout tables, adds the
 * default bars, enables docking and then loads the layout, while Save() writes that layout and the
 * destructor takes the bars down. The look commands work on the library's system style: a command
 * id is an index into kLooks, whose entry says which bits to clear and which to set.
 */
#include "ToolBars.h"

#include "buttons/ButtonBar.h"
#include "CommandIds.h"
#include "flyouts/Flyouts.h"
#include "ItemTable.h"
#include "overview/OverviewIds.h"

#include <tvkui/toolbar.h>

namespace
{
// clang-format off
constexpr UINT kStandard[] = {
    ID_FILE_NEW, ID_FILE_CLOSE, TB_SPACER_ID,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, TB_SPACER_ID,
    ID_EDIT_UNDO, ID_EDIT_REDO, TB_SPACER_ID,
    ID_ZOOM_GROUP, ID_WINDOW_GROUP, TB_SPACER_ID,
    ID_APP_ABOUT};

// A section for each mode: the page, one shape, several shapes.
constexpr UINT kInspector[] = {
    ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ACTUAL_SIZE, ID_INSPECT_ZOOM, TB_SPACER_ID,
    ID_VIEW_GRID, ID_VIEW_SNAP, TB_SPACER_ID,
    ID_EDIT_SELECT_ALL,
    TB_NEXT_MODE,
    ID_INSPECT_TEXT, ID_INSPECT_FONT, ID_INSPECT_FONT_SIZE, ID_TEXT_BOLD, ID_TEXT_ITALIC, ID_TEXT_UNDERLINE,
    TB_SPACER_ID,
    ID_TEXT_LEFT, ID_TEXT_CENTRE, ID_TEXT_RIGHT, TB_SPACER_ID,
    ID_INSPECT_POSITION, ID_INSPECT_SIZE, TB_SPACER_ID,
    ID_INSPECT_OUTLINE, ID_INSPECT_FILL,
    TB_NEXT_MODE,
    ID_ALIGN_LEFT, ID_ALIGN_CENTRE, ID_ALIGN_RIGHT, TB_SPACER_ID,
    ID_ALIGN_TOP, ID_ALIGN_MIDDLE, ID_ALIGN_BOTTOM, TB_SPACER_ID,
    ID_INSPECT_OUTLINE, ID_INSPECT_FILL};

constexpr UINT kTools[] = {
    ID_TOOL_SELECT, TB_SPACER_ID,
    ID_TOOL_SHAPES, ID_TOOL_NOTE};

// What the flyouts of the Tools and Arrange bars show. They stay hidden until the user tears a flyout off.
constexpr UINT kShapes[] = {ID_TOOL_BOX, ID_TOOL_ROUNDED_BOX, ID_TOOL_ELLIPSE, ID_TOOL_DIAMOND};
constexpr UINT kAlign[] = {
    ID_ALIGN_LEFT, ID_ALIGN_CENTRE, ID_ALIGN_RIGHT,
    ID_ALIGN_TOP, ID_ALIGN_MIDDLE, ID_ALIGN_BOTTOM};

constexpr UINT kZoom[] = {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ACTUAL_SIZE};

// ID_ARRANGE_TO_BACK needs no entry, since the item table makes ID_ARRANGE_TO_FRONT a stacked
// button that sends both commands.
constexpr UINT kArrange[] = {
    ID_ARRANGE_TO_FRONT, ID_ALIGN_GROUP, TB_SPACER_ID,
    ID_EDIT_DUPLICATE, ID_EDIT_CLEAR};

constexpr UINT kWindow[] = {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ};

constexpr UINT kPages[] = {ID_PAGE_TABS};

// ID_GRID_FINE is stacked too, and brings ID_GRID_COARSE with it.
constexpr UINT kOverview[] = {
    ID_OVERVIEW_COUNT, ID_OVERVIEW_COVERAGE, TB_SPACER_ID,
    ID_GRID_FINE, TB_SPACER_ID,
    ID_OVERVIEW_LINE_COLOURS};
// clang-format on

struct DefaultBar
{
    const char* pszName;
    UINT nID;
    // Refers to one of the constant arrays and carries its length, so lists of different sizes fit
    // one table.
    std::span<const UINT> items;
    // BARSTATE_ and BARSTYLE_ bits together. A bar without BARSTATE_VISIBLE starts hidden.
    UINT nFlags;
    POINT position; ///< Bars with the same y share a row, in the order of x; a bar that is in the way is passed.
};

// Standard at (-2, -2) and Arrange at (-1, -2) share a row with Standard first, because -2 is less
// than -1. Buttons and Overview pair up in the same way at y 150. Tools and Pages also have y -2,
// but their flags put them at the left and the bottom.
constexpr DefaultBar kDefaultBars[] = {
    {"Standard", ID_BAR_STANDARD, kStandard, BARSTATE_VISIBLE, {-2, -2}},
    {"Arrange", ID_BAR_ARRANGE, kArrange, BARSTATE_VISIBLE, {-1, -2}},
    // Its edits, combos and spins need the width of a horizontal bar.
    {"Inspector",
     ID_BAR_INSPECTOR,
     kInspector,
     BARSTATE_VISIBLE | BARSTYLE_INSPECTOR | BARSTYLE_NO_VERTICAL_DOCK,
     {-2, 100}},
    // A press slides over its buttons, and into the shapes' flyout.
    {"Tools", ID_BAR_TOOLS, kTools, BARSTATE_VISIBLE | BARSTATE_LEFT | BARSTYLE_PIANO, {-2, -2}},
    {"Pages", ID_BAR_PAGES, kPages, BARSTATE_VISIBLE | BARSTATE_BOTTOM | BARSTYLE_NO_VERTICAL_DOCK, {-2, -2}},
    {"Window", ID_BAR_WINDOW, kWindow, BARSTATE_FLOATING, {400, 300}},
    {"Shapes", ID_BAR_SHAPES, kShapes, BARSTATE_FLOATING, {300, 300}},
    {"Align", ID_BAR_ALIGN, kAlign, BARSTATE_FLOATING, {300, 400}},
    {"Zoom", ID_BAR_ZOOM, kZoom, BARSTATE_FLOATING, {300, 500}},
    {"Buttons", ID_BAR_BUTTONS, kButtonsBar, BARSTATE_VISIBLE, {-2, 150}},
    // Its texts need the width of a horizontal bar.
    {"Overview", ID_BAR_OVERVIEW, kOverview, BARSTATE_VISIBLE | BARSTYLE_NO_VERTICAL_DOCK, {-1, 150}},
};

/// One choice within one group of the system style.
struct Look
{
    UINT nGroup;
    UINT nStyle;
};

// The entries must stay in the order of the ID_BUTTONS_ numbers, with one entry for each number,
// because LookOf() finds them by position.
constexpr Look kLooks[] = {
    {BARSTYLE_TEXT_MODE_MASK, BARSTYLE_IMAGE_ONLY},      {BARSTYLE_TEXT_MODE_MASK, BARSTYLE_TEXT_ONLY},
    {BARSTYLE_TEXT_MODE_MASK, BARSTYLE_TEXT_BESIDE},     {BARSTYLE_TEXT_MODE_MASK, BARSTYLE_TEXT_BELOW},
    {BARSTYLE_BUTTON_SIZE_MASK, BARSTYLE_SMALL_BUTTONS}, {BARSTYLE_BUTTON_SIZE_MASK, BARSTYLE_LARGE_BUTTONS},
    {BARSTYLE_BUTTON_SIZE_MASK, BARSTYLE_HUGE_BUTTONS},  {BARSTYLE_APPEARANCE_MASK, BARSTYLE_FLAT},
    {BARSTYLE_APPEARANCE_MASK, BARSTYLE_RAISED},         {BARSTYLE_APPEARANCE_MASK, BARSTYLE_DIM},
};

const Look& LookOf(UINT nID)
{
    // ID_BUTTONS_TEXT_BESIDE is 32902, so 32902 - 32900 gives entry 2. There is no range check: an
    // id must lie between ID_BUTTONS_IMAGE_ONLY and ID_BUTTONS_DIM, as the message map's ranges
    // ensure.
    return kLooks[nID - ID_BUTTONS_IMAGE_ONLY];
}
} // namespace

BEGIN_MESSAGE_MAP(ToolBars, Feature)
    ON_COMMAND_RANGE(ID_BUTTONS_IMAGE_ONLY, ID_BUTTONS_DIM, &ToolBars::OnLook)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BUTTONS_IMAGE_ONLY, ID_BUTTONS_DIM, &ToolBars::OnUpdateLook)
END_MESSAGE_MAP()

ToolBars::ToolBars(WTavikMDIFrameWnd& frame) : m_frame(frame)
{
    WTavikToolBar::InitTavikToolBars(ItemTable().data(), static_cast<int>(ItemTable().size()), Flyouts::Table().data(),
                                     static_cast<int>(Flyouts::Table().size()), IDB_BUTTONS_LARGE, IDB_BUTTONS_SMALL);
    for (const DefaultBar& bar : kDefaultBars)
    {
        WTavikToolBar::AddDefaultTavikToolBar(bar.pszName, bar.nID, bar.items.data(),
                                              static_cast<int>(bar.items.size()), bar.nFlags, &bar.position);
    }
    frame.EnableDocking(CBRS_ALIGN_ANY);
    // Comes last, when the items, the default bars and the docking that a layout relies on are in
    // place.
    WTavikToolBar::LoadTavikToolBars(&frame);
}

ToolBars::~ToolBars()
{
    // Nothing is saved here, so Save() has to run earlier, while the bars still exist.
    WTavikToolBar::DestroyTavikToolBars();
}

void ToolBars::Save()
{
    WTavikToolBar::SaveTavikToolBars(&m_frame);
}

void ToolBars::OnLook(UINT nID)
{
    const Look& look = LookOf(nID);
    // Clearing the whole group first drops the previous choice, so that two text modes are never
    // combined; the bits of the other groups stay as they are.
    WTavikToolBar::SetSystemStyle((WTavikToolBar::GetSystemStyle(&m_frame) & ~look.nGroup) | look.nStyle, &m_frame);
}

void ToolBars::OnUpdateLook(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio((WTavikToolBar::GetSystemStyle(&m_frame) & LookOf(pCmdUI->m_nID).nStyle) != 0);
}
