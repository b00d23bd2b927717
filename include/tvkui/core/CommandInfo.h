#pragma once

#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

/// Where the user may put a command. The master menu gives them as letters behind the TAB of the item's text.
enum CommandUIFlags : UINT
{
    kToolBarCommand = 1,    ///< T
    kMenuCommand = 2,       ///< M
    kShortcutCommand = 4,   ///< A
    kContainerCommand = 16, ///< C
    kReadOnlyCommand = 32,  ///< R
    kAnywhereCommand = kToolBarCommand | kMenuCommand | kShortcutCommand,
};

/// The flags of a master-menu text. Without T, M or A a command may go anywhere; with any character that is no flag
/// letter it has no flags at all.
TVKUI_API UINT GetCommandUIFlags(const CString& strText);

/// What the library knows of one command.
class TVKUI_API WCommandInfo : public CObject
{
public:
    WCommandInfo() = default;
    WCommandInfo(const CString& strPath, UINT nFlags, UINT nCmdID);
    WCommandInfo(const WCommandInfo& other);
    WCommandInfo& operator=(const WCommandInfo& other);

    /// The names of the popups above the command, then its own, joined by newlines.
    CString GetFullPath(BOOL bKeepMnemonics = FALSE) const;
    CString GetCommandName(BOOL bKeepMnemonics = FALSE) const;
    /// The name of the popup that holds the command.
    CString GetCategoryName(BOOL bKeepMnemonics = FALSE) const;
    /// The status-bar text, or the help text of a dynamic command.
    CString GetDescription() const;

    UINT GetCmdID() const { return m_nCmdID; }
    BOOL IsValid() const { return static_cast<int>(m_nCmdID) > 0; }
    BOOL IsDynamicCmd() const;
    BOOL IsToolBarCmd() const { return (m_nFlags & kToolBarCommand) != 0; }
    BOOL IsMenuCmd() const { return (m_nFlags & kMenuCommand) != 0; }
    BOOL IsShortCutKeyCmd() const { return (m_nFlags & kShortcutCommand) != 0; }
    BOOL IsContainerCmd() const { return (m_nFlags & kContainerCommand) != 0; }
    BOOL IsReadOnlyCmd() const { return (m_nFlags & kReadOnlyCommand) != 0; }

private:
    CString m_strPath;
    UINT m_nFlags = 0;
    UINT m_nCmdID = 0;
};
