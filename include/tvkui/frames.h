#pragma once

// The frame windows and document templates that a host derives from.

#include <tvkui/frames/DockBar.h>
#include <tvkui/frames/DocTemplates.h>
#include <tvkui/frames/InPlaceFrames.h>
#include <tvkui/frames/MainFrames.h>
#include <tvkui/frames/MiniFrameWnd.h>
#include <tvkui/frames/ResourceIds.h>
