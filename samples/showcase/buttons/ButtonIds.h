#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_BAR_BUTTONS 1040

#define ID_BUTTONS_FILL 34000
#define ID_BUTTONS_ADD_SHAPE 34001
#define ID_BUTTONS_ORDER 34002
#define ID_BUTTONS_TEXT_STYLE 34003
#define ID_BUTTONS_PROGRAMS 34004
#define ID_BUTTONS_TABLE 34005
#define ID_BUTTONS_PALETTE 34006
#define ID_BUTTONS_SWATCH 34007
#define ID_BUTTONS_ADD_SCRIPTS 34008
#define ID_BUTTONS_SHAPE_PICKER 34009

// The colours of the fill menu, in the order of the palette.
#define ID_FILL_FIRST 34010
#define ID_FILL_LAST 34017

// After ID_ADD_SHAPE_FIRST, in the order of ShapeKind.
#define ID_ADD_SHAPE_FIRST 34020
#define ID_ADD_ROUNDED_BOX 34021
#define ID_ADD_ELLIPSE 34022
#define ID_ADD_DIAMOND 34023
#define ID_ADD_NOTE 34024
#define ID_ADD_SHAPE_LAST ID_ADD_NOTE

#define IDS_BUTTONS_BOXES 34030
