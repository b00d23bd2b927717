#pragma once

#include <tvkfwk/menus/Menu.h>
#include <tvkui/Export.h>

/// Keeps the host's context menus, which are the popups of one menu bar, and lends a working copy of one at a time.
class TVKUI_API WContextMenuMgr
{
public:
    /// Registers the manager in the UI data.
    WContextMenuMgr();
    ~WContextMenuMgr();

    /// Loads the bar from a menu resource.
    void Initialize(UINT nMenuID);
    UINT GetFactoryID() const { return m_nMenuID; }

    /// A copy of the bar's popup at `nIndex`, with shortcut texts, which the caller may change and track.
    /// Call ReleaseContextMenu before asking for the next.
    CMenu* GetContextMenu(int nIndex);
    void ReleaseContextMenu();

    /// The bar; null when it has not been loaded.
    CMenu* GetMainCM();
    /// Destroys the bar and takes `hMenu` over in its place. Does nothing without a bar.
    void SetMainCM(HMENU hMenu);

    BOOL RemoveCmdFromAllContextMenus(UINT nID);

private:
    UINT m_nMenuID = 0;
    CMenu m_Bar;
    CMenu m_WorkingPopup;
};
