#pragma once

#include <ole2.h>

/// DROPEFFECT_ bits.
using DROPEFFECT = DWORD;
