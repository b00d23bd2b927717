#pragma once

#include <windows.h>

/// The arrow with a cross: the data would leave its place. Shared.
HCURSOR MoveLitterCursor();

/// The arrow with a plus: a copy would be put down here. Shared.
HCURSOR CopyLitterCursor();
