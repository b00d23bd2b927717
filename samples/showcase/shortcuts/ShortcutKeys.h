#pragma once

#include "Feature.h"

class WCustomizeMgr;

/// The shortcut keys: a main table with shortcuts of one and two strokes, and a second one that can be switched on.
class ShortcutKeys : public Feature
{
public:
    /// Loads the tables on a worker thread. It comes after the dynamic commands, which shortcuts may name, and before
    /// the menus are loaded.
    static void Register(WCustomizeMgr& manager);

    /// For the main frame's pre-translation. TRUE when the key belonged to a shortcut.
    static BOOL Translate(MSG* pMsg);

    void Save() override;

private:
    void OnOneKeyTools();
    void OnUpdateOneKeyTools(CCmdUI* pCmdUI);
    void OnListShortcuts();
    DECLARE_MESSAGE_MAP()
};
