#pragma once

#include <tvkfwk/Export.h>

#include <span>
#include <windows.h>

class CCmdTarget;
class CMenu;

/// Lets the update handlers of `target` enable, check and rename the entries of a menu that is about to open. A handler
/// may add and remove entries. With `only` given, the other commands are left as they are.
TVKFWK_API void UpdateMenuCommands(CMenu& menu, CCmdTarget& target, BOOL bDisableIfNoHandler,
                                   std::span<const UINT> only = {});
