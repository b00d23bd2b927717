#pragma once

#include <tvkfwk/ole/DropEffect.h>

/// Among the effects that a source allows: the data may also be let go where no target takes it.
inline constexpr DROPEFFECT DROPEFFECT_LITTER = 0x08000000;

inline constexpr DROPEFFECT DROPEFFECT_COPY_OR_MOVE = DROPEFFECT_COPY | DROPEFFECT_MOVE;
