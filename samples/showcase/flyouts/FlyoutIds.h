#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_TOOL_SHAPES 32850 // The shape tools in a flyout, showing the one chosen last.
#define ID_ALIGN_GROUP 32851 // The alignments in a flyout; a click aligns as last chosen.
#define ID_VIEW_EDIT_TOOLBARS 32852
#define ID_WINDOW_GROUP 32853  // The window commands in a flyout.
#define ID_ZOOM_GROUP 32854    // Zooms as last chosen; its arrow part opens the other zooms.
#define ID_ZOOM_VERTICAL 32855 // The zoom box on side bars: a button whose flyout holds the box.

#define ID_BAR_SHAPES 1030
#define ID_BAR_ALIGN 1031
#define ID_BAR_ZOOM 1032
