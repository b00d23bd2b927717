#pragma once

#include <windows.h>

/// Layout versions number the forms that the configuration files have had. They run from 0 to this one.
inline constexpr int kCurrentLayoutVersion = 7;

/// The first layout versions are stored as different numbers in different kinds of file. These name the numberings.
enum ConfigNumbering : UINT
{
    kBarNumbering = 1,
    kMenuNumbering = 2,
    kShortcutNumbering = 4,
};

/// The factory defaults that a host can register for a layout version.
enum class ConfigDefault
{
    ToolBars,
    Menus,
    StatusBar,
    ShortcutKeys,
};

/// A kind of configuration file whose header carries a layout version.
struct ConfigKind
{
    const char* lpszTitle;
    DWORD dwTag;
    const char* lpszName; ///< Between the prefix and ".cfg"; null for a kind that is only opened by path.
    ConfigNumbering numbering;
    ConfigDefault factoryDefault;
};

inline constexpr ConfigKind kToolBarFile{"Toolbar Configuration File", 0x1CC95556, "bars", kBarNumbering,
                                         ConfigDefault::ToolBars};
inline constexpr ConfigKind kStatusBarFile{"Statusbar Configuration File", 0x37C69867, "sbar", kBarNumbering,
                                           ConfigDefault::StatusBar};
inline constexpr ConfigKind kMenuFile{"Menu Configuration File", 0x0BBCA402, "menu", kMenuNumbering,
                                      ConfigDefault::Menus};
inline constexpr ConfigKind kShortcutFile{"Short Cut Key Configuration File", 0x168F587A, nullptr, kShortcutNumbering,
                                          ConfigDefault::ShortcutKeys};

/// The docking file stands outside the layout versions: it has no factory default, and its version is not checked.
inline constexpr char kDockingFileTitle[] = "Docking Config File";
inline constexpr DWORD kDockingFileTag = 0x014E0546;
inline constexpr char kDockingFileName[] = "dcks";
inline constexpr int kDockingFileVersion = 2;

/// What files and trees hold in place of the ID of a dynamic command, which is known by its names.
inline constexpr UINT kDynamicCommandID = 0xFFFFFFFF;
