#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_VIEW_COLOUR_BAR 33440
#define ID_COLOUR_BAR_PROPERTIES 33441
#define ID_COLOUR_BAR_SHOWN 33442 // Posted to the frame at start-up; it arrives once the frame is on the screen.
#define ID_COLOUR_BAR 33443       // The control ID of the bar's notifications.
#define ID_COLOUR_BAR_OPTIONS 33444
