/*
 * Wraps the edit box of a tree's label editing in an object that claims all keys for it and
 * deletes itself once its window is gone.
 */
#include <tvkctl/tree/TreeEdit.h>

IMPLEMENT_DYNAMIC(WTreeEdit, CEdit)

BEGIN_MESSAGE_MAP(WTreeEdit, CEdit)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CWnd* WTreeEdit::Attach(CWnd& tree)
{
    const HWND hEdit = reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL));
    if (!hEdit)
        return nullptr;
    if (CWnd* pPermanent = FromHandlePermanent(hEdit))
        return pPermanent;
    auto* pEdit = new WTreeEdit;
    if (!pEdit->SubclassWindow(hEdit))
    {
        // Without a window, PostNcDestroy will not come to delete the object, so it is deleted
        // here.
        delete pEdit;
        return nullptr;
    }
    return pEdit;
}

UINT WTreeEdit::OnGetDlgCode()
{
    return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS;
}

void WTreeEdit::PostNcDestroy()
{
    delete this;
}
