#pragma once

#include <tvkfwk/commands/CmdTarget.h>

/// One of the library's offerings as the showcase uses it (the toolbars, the status bar...), with its commands.
/// Its constructor sets it up in the main frame. Each has a folder that can be read on its own.
class Feature : public CCmdTarget
{
public:
    /// Stores what the user has arranged. The frame and all its bars still exist.
    virtual void Save() = 0;
};
