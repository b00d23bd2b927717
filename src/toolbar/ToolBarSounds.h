#pragma once

// The sound events of the toolbars, by the names under which the user's sound scheme knows them.

inline constexpr char SOUND_DOCK[] = "ToolbarDock";
inline constexpr char SOUND_UNDOCK[] = "ToolbarUndock";
inline constexpr char SOUND_FLYOUT[] = "ToolbarFlyout";
inline constexpr char SOUND_FLYIN[] = "ToolbarFlyin";
