#pragma once

#include <span>
#include <tvkui/toolbar/ItemData.h>

/// The kind of item and the image of every command that may be put on a bar.
std::span<ItemData> ItemTable();
