#pragma once

#include <tvkui/docking/DockObj.h>

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/dialogs/Dialog.h>

/// A dialog that can be docked and floated. The host derives from it, and makes its window from a template by
/// overriding CreateDockingObj (a child template: WS_CHILD, no caption).
class TVKUI_API WTavikDockDialog : public WPlugInWindow<CDialog>, public WTavikDockObj
{
    DECLARE_SERIAL(WTavikDockDialog)

public:
    WTavikDockDialog();
    /// The second number is not used.
    WTavikDockDialog(UINT nIDTemplate, UINT nUnused);

    /// A plain child window titled "Docking Dialog".
    BOOL CreateDockingObj(CWnd* pParent, CPoint* pPoint) override;

protected:
    /// Enter takes what the controls hold; neither it nor Escape puts a docked dialog away.
    void OnOK() override;
    void OnCancel() override {}

    void AddPlugIns() override;
    int OnCreate(LPCREATESTRUCT pCreate);
    DECLARE_MESSAGE_MAP()
};
