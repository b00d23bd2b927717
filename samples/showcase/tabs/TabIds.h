#pragma once

// Saved layouts hold these numbers: never give an old one a new meaning.

#define ID_BAR_PAGES 1020
#define ID_PAGE_TABS 33400
