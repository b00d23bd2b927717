#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_INSPECT_ZOOM 33500
#define ID_INSPECT_TEXT 33501
#define ID_INSPECT_FONT 33502
#define ID_INSPECT_FONT_SIZE 33503
#define ID_INSPECT_POSITION 33504
#define ID_INSPECT_SIZE 33505
#define ID_INSPECT_OUTLINE 33506
#define ID_INSPECT_FILL 33507
#define ID_INSPECT_SIZE_TIPS 33520
