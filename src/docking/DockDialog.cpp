/*
 * Provides a dialog that can be docked, created as a plain child window instead of from a dialog
 * template, with default docking rectangles set during creation unless it already has some.
 */
#include <tvkui/docking/DockDialog.h>

#include <tvkctl/plugins/HelpPlugIns.h>

IMPLEMENT_SERIAL(WTavikDockDialog, CDialog, 0)

BEGIN_MESSAGE_MAP(WTavikDockDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace
{
constexpr CRect PLAIN_WINDOW(0, 0, 160, 300);
} // namespace

WTavikDockDialog::WTavikDockDialog() = default;

WTavikDockDialog::WTavikDockDialog(UINT nIDTemplate, UINT) : WPlugInWindow(nIDTemplate) {}

void WTavikDockDialog::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(m_nIDHelp);
}

BOOL WTavikDockDialog::CreateDockingObj(CWnd* pParent, CPoint*)
{
    SetObjTitle("Docking Dialog");
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, PLAIN_WINDOW, pParent, 0);
}

void WTavikDockDialog::OnOK()
{
    // Only copies the controls' values into the members; the base class is not called, so OK does
    // not end the dialog.
    UpdateData(TRUE);
}

int WTavikDockDialog::OnCreate(LPCREATESTRUCT)
{
    const int nResult = static_cast<int>(Default());
    if (nResult == -1)
        return -1;
    // An object read from the docking file keeps the rectangles it was saved with.
    if (!HasDefaultRects())
        SetDefaultRects();
    ModifyStyle(0, WS_CLIPCHILDREN);
    return nResult;
}
