#pragma once

#include "ButtonIds.h"

#include <tvkui/toolbar/ToolBarStyles.h>

/// The default bar with a button of every drop-down kind.
inline constexpr UINT kButtonsBar[] = {ID_BUTTONS_FILL,         ID_BUTTONS_PALETTE, ID_BUTTONS_SWATCH,     TB_SPACER_ID,
                                       ID_BUTTONS_ADD_SHAPE,    ID_BUTTONS_ORDER,   ID_BUTTONS_TEXT_STYLE, TB_SPACER_ID,
                                       ID_BUTTONS_SHAPE_PICKER, TB_SPACER_ID,       ID_BUTTONS_TABLE,      TB_SPACER_ID,
                                       ID_BUTTONS_PROGRAMS};
