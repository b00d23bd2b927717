/*
 * Holds one static table that ties a command id to the function that constructs its bar item and,
 * where it has one, to an image. ToolBars hands the table to the toolbar library before it adds
 * the default bars, and those bars then name their items by command id alone. A new item therefore
 * needs a row here as well as its id in a bar's list. The simpler kinds come from the library's
 * own classes, the richer ones from factories in Inspector, Buttons and Overview.
 */
#include "ItemTable.h"

#include "buttons/Buttons.h"
#include "CommandIds.h"
#include "flyouts/Flyouts.h"
#include "images/CommonImages.h"
#include "images/ShowcaseImages.h"
#include "inspector/Inspector.h"
#include "overview/Overview.h"
#include "overview/OverviewIds.h"
#include "statusbar/StatusItems.h"
#include "tabs/PageTabs.h"

#include <tvkui/items.h>
#include <tvkui/toolbar.h>

namespace
{
// Makes the row of a plain button, the commonest kind here. Other kinds are written out in full
// because they need a different construct function.
ItemData Button(UINT nCommand, int nImage)
{
    // The 0 fills the second place, where just the ID_INSPECT_ZOOM row names a command. Members
    // after the image are left at their defaults.
    return {nCommand, 0, &WTavikToolBarButton::ConstructItem, nImage};
}

// A row gives the command, a second command or 0, the construct function, the image, and two more
// values that the palette row alone fills. It may stop early: ID_INSPECT_TEXT names no image. A
// stacked button sends the id after its own from its lower half, so the two ids of such a pair
// must stay consecutive. The second may also have a row for use as a separate button, as
// ID_ARRANGE_TO_BACK has.
ItemData g_items[] = {
    {TB_SPACER_ID, 0, &WTavikToolBarSpacer::ConstructItem},

    Button(ID_FILE_NEW, kImageNew),
    Button(ID_FILE_CLOSE, kImageClose),
    Button(ID_APP_EXIT, kImageExit),
    Button(ID_APP_ABOUT, kImageHelp),

    Button(ID_EDIT_UNDO, kImageUndo),
    Button(ID_EDIT_REDO, kImageRedo),
    Button(ID_EDIT_CUT, kImageCut),
    Button(ID_EDIT_COPY, kImageCopy),
    Button(ID_EDIT_PASTE, kImagePaste),
    Button(ID_EDIT_DUPLICATE, kImageDuplicate),
    Button(ID_EDIT_CLEAR, kImageDelete),
    Button(ID_EDIT_SELECT_ALL, kImageSelectAll),
    Button(ID_EDIT_TEXT, kImageProperties),

    Button(ID_VIEW_ZOOM_IN, kImageZoomIn),
    Button(ID_VIEW_ZOOM_OUT, kImageZoomOut),
    Button(ID_VIEW_ACTUAL_SIZE, kImageActualSize),
    {ID_VIEW_GRID, 0, &WTavikToolBarAutoCheck::ConstructItem, kImageGrid},
    {ID_VIEW_SNAP, 0, &WTavikToolBarAutoCheck::ConstructItem, kImageSnap},

    Button(ID_TOOL_SELECT, kImageSelect),
    Button(ID_TOOL_BOX, kImageBox),
    Button(ID_TOOL_ROUNDED_BOX, kImageRoundedBox),
    Button(ID_TOOL_ELLIPSE, kImageEllipse),
    Button(ID_TOOL_DIAMOND, kImageDiamond),
    Button(ID_TOOL_NOTE, kImageNote),

    Button(ID_ALIGN_LEFT, kImageAlignLeft),
    Button(ID_ALIGN_CENTRE, kImageAlignCentre),
    Button(ID_ALIGN_RIGHT, kImageAlignRight),
    Button(ID_ALIGN_TOP, kImageAlignTop),
    Button(ID_ALIGN_MIDDLE, kImageAlignMiddle),
    Button(ID_ALIGN_BOTTOM, kImageAlignBottom),
    // Its lower half sends the next command, ID_ARRANGE_TO_BACK.
    {ID_ARRANGE_TO_FRONT, 0, &WTBStackedButton::ConstructItem, kImageFrontBack},
    Button(ID_ARRANGE_TO_BACK, kImageToBack),

    Button(ID_TEXT_BOLD, kImageBold),
    Button(ID_TEXT_ITALIC, kImageItalic),
    Button(ID_TEXT_UNDERLINE, kImageUnderline),
    {ID_TEXT_LEFT, 0, &WTavikToolBarRadio::ConstructItem, kImageTextLeft},
    {ID_TEXT_CENTRE, 0, &WTavikToolBarRadio::ConstructItem, kImageTextCentre},
    {ID_TEXT_RIGHT, 0, &WTavikToolBarRadio::ConstructItem, kImageTextRight},

    Button(ID_WINDOW_CASCADE, kImageCascade),
    Button(ID_WINDOW_TILE_HORZ, kImageTile),
    {ID_PAGE_TABS, 0, &PageTabs::ConstructItem},

    {ID_INDICATOR_POINTER, 0, &PointerPosition::ConstructItem},
    {ID_INDICATOR_HINT, 0, &StatusSpace::ConstructItem},
    {ID_INDICATOR_CAPS, 0, &WTBICapsLockStatus::ConstructItem},
    {ID_INDICATOR_NUM, 0, &WTBINumLockStatus::ConstructItem},
    {ID_INDICATOR_SCROLL, 0, &WTBIScrollLockStatus::ConstructItem},
    {ID_INDICATOR_TIME, 0, &WTBITime::ConstructItem},
    {ID_INDICATOR_DATE, 0, &WTBIDate::ConstructItem},
    // On a side bar (the user may drag it to the Tools bar) a button that flies the box out stands for it.
    {ID_INSPECT_ZOOM, ID_ZOOM_VERTICAL, &Inspector::ConstructZoom, kImageZoomIn},
    {ID_INSPECT_TEXT, 0, &Inspector::ConstructText},
    {ID_INSPECT_FONT, 0, &Inspector::ConstructFont},
    {ID_INSPECT_FONT_SIZE, 0, &Inspector::ConstructFontSize},
    {ID_INSPECT_POSITION, 0, &Inspector::ConstructPosition},
    {ID_INSPECT_SIZE, 0, &Inspector::ConstructSize},
    {ID_INSPECT_OUTLINE, 0, &Inspector::ConstructOutline},
    {ID_INSPECT_FILL, 0, &Inspector::ConstructFill},
    {ID_TOOL_SHAPES, 0, &WTavikStateFlyoutButton::ConstructItem, kImageShapes},
    {ID_ALIGN_GROUP, 0, &WTavikTimedFlyoutButton::ConstructItem, kImageAlignLeft},
    {ID_WINDOW_GROUP, 0, &WTavikFlyoutButton::ConstructItem, kImageCascade},
    {ID_ZOOM_GROUP, 0, &ZoomFlyoutButton::ConstructItem, kImageZoomIn},
    {ID_ZOOM_VERTICAL, 0, &WTavikFlyoutBuddyButton::ConstructItem, kImageZoomIn},
    {TB_MACRO_BUTTON_ID, 0, &WTavikMacroButton::ConstructItem, kImageMacro},
    {ID_BUTTONS_FILL, 0, &Buttons::ConstructFill, kImageFill},
    {ID_BUTTONS_ADD_SHAPE, 0, &Buttons::ConstructAddShape, kImageBox},
    {ID_BUTTONS_ORDER, 0, &Buttons::ConstructOrder, kImageToFront},
    {ID_BUTTONS_TEXT_STYLE, 0, &Buttons::ConstructTextStyle, kImageBold},
    {ID_BUTTONS_PROGRAMS, 0, &WAppLauncherButton::ConstructItem, kImageList},
    {ID_BUTTONS_TABLE, 0, &Buttons::ConstructTable, kImageTable},
    {ID_BUTTONS_PALETTE, 0, &Buttons::ConstructPalette, kImagePalette, 0, Buttons::PaletteData()},
    {ID_BUTTONS_SWATCH, 0, &Buttons::ConstructSwatch},
    {ID_BUTTONS_SHAPE_PICKER, 0, &Buttons::ConstructShapePicker},
    {ID_OVERVIEW_COUNT, 0, &Overview::ConstructCount},
    {ID_OVERVIEW_COVERAGE, 0, &Overview::ConstructCoverage},
    // Its lower half sends the next command, ID_GRID_COARSE.
    {ID_GRID_FINE, 0, &WTBStackedRadioButton::ConstructItem, kImageGridSteps},
    {ID_OVERVIEW_LINE_COLOURS, 0, &Overview::ConstructLineColours},
};
} // namespace

// Gives a view of the table, not a copy. The array lives as long as the program, so the pointer
// that ToolBars passes on stays valid.
std::span<ItemData> ItemTable()
{
    // The span takes its length from the array, so an added row is counted without any other
    // change.
    return g_items;
}
