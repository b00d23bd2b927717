#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_TOOL_SHAPES 32850 // The shape tools in a flyout, showing the one chosen last.
#define ID_ALIGN_GROUP 32851 // The alignments in a flyout; a click aligns as last chosen.
#define ID_VIEW_EDIT_TOOLBARS 32852

#define ID_BAR_SHAPES 1030
#define ID_BAR_ALIGN 1031
