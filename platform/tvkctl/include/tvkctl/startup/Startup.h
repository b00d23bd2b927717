#pragma once

#include <tvkctl/Export.h>

#include <windows.h>

/// Starts watching the calling thread's windows, which from then on get hover messages (Hover.h) and tip queries
/// (TipQuery.h). A second call does nothing. FALSE when the system refuses.
TVKCTL_API BOOL CTLCLASS_InitControlSubClassing();

/// Ends what CTLCLASS_InitControlSubClassing started. Safe to call at any time, also while a DLL is unloaded.
TVKCTL_API void CTLCLASS_TerminateSubClassing();

/// To be called on WM_SYSCOLORCHANGE: stock pens and brushes and all state bitmaps take the new colours.
TVKCTL_API void CTLCLASS_ColorChange();

/// To be called on WM_SETTINGCHANGE, with its parameters: the stock fonts follow the system's.
TVKCTL_API void TVKCTL_OnSettingChange(UINT nFlags, LPARAM lSection);

/// Names the module in which the control library looks for a resource before it asks the resource chain.
TVKCTL_API void UTLSetResourceHandle(HINSTANCE hResources);

/// The module that holds the resource: the one given to UTLSetResourceHandle, else the resource chain's answer.
TVKCTL_API HINSTANCE UTLFindResourceHandle(const char* pszName, const char* pszType);

/// What the controls of the library share.
class TVKCTL_API WTvkCtlData
{
public:
    /// The font of dialogs, toolbars and controls. Borrowed; valid as long as the library is loaded.
    HFONT GetDialogFont() const;

    HINSTANCE GetResourceHandle() const { return m_hResources; }
    void SetResourceHandle(HINSTANCE hResources) { m_hResources = hResources; }

    /// Changes whenever the system colours do, so that whoever keeps coloured images can tell that they are stale.
    UINT GetColorGeneration() const { return m_nColorGeneration; }
    void OnColorChange() { ++m_nColorGeneration; }

private:
    HINSTANCE m_hResources = nullptr;
    UINT m_nColorGeneration = 0;
};

/// Never null.
TVKCTL_API WTvkCtlData* GetTvkCtlData();
