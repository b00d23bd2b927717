#pragma once

// What the parts of the command tree share.

#include <tvkfwk/strings/String.h>

#include <vector>

#include <windows.h>

class WCategory;

namespace command_tree
{
/// What the category styles say of the commands of a custom category.
inline constexpr DWORD CreatesCommands = 0x1;
inline constexpr DWORD RenamesCommands = 0x2;
inline constexpr DWORD DeletesCommands = 0x4;
inline constexpr DWORD HasProperties = 0x8;

/// Asks the tree to open the label editor on the item in wParam again, after a refused name.
inline constexpr UINT WM_RESTART_LABEL_EDIT = WM_APP + 0x2D2;

/// The categories that create commands, in list order: the k-th of them has the create entry k.
std::vector<WCategory*> CreatingCategories();

inline CString TextOf(const char* lpsz)
{
    return lpsz ? CString(lpsz) : CString();
}
} // namespace command_tree
