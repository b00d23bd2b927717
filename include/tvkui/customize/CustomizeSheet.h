#pragma once

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/dialogs/PropertySheet.h>
#include <tvkui/Export.h>

/// The property sheet in which the user customises the application. The host makes it, adds the pages it wants (the
/// user-interface page, and the toolbar, menu and shortcut-key pages) in the order it wants, and runs it modally.
/// The sheet has no Apply button: its pages apply their changes themselves.
class TVKUI_API WCustomizeSheet : public WPlugInWindow<CPropertySheet>
{
    DECLARE_DYNAMIC(WCustomizeSheet)

public:
    WCustomizeSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    WCustomizeSheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~WCustomizeSheet() override;

    /// Lets the user work in the frame behind the modal sheet, or stops that. A page that has the user drag things
    /// onto the frame's bars calls it as it becomes active and as it is left; the frame is disabled again when the
    /// sheet ends.
    void EnableFrame(BOOL bEnable);

    /// The help value handed to the sheet's help.
    DWORD m_dwHelpValue = 0;

protected:
    void AddPlugIns() override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnEnableTrackPlugin(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
