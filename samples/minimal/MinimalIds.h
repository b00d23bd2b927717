/*
 * The resource ID shared by the note pad's frame and customize manager.
 */
#pragma once

#include <tvkfwk/module/StandardIds.h>

#define IDR_MAINFRAME 128
