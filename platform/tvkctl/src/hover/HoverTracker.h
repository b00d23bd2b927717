#pragma once

#include <windows.h>

/// Sees every message that leaves the watched thread's queue, and posts the hover messages.
void TrackHover(const MSG& msg);

/// Forgets the hovered window without telling it.
void ForgetHover();
