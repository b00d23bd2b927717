#include <tvkctl/edits/TavikEdit.h>

IMPLEMENT_DYNAMIC(WTavikEdit, CEdit)
IMPLEMENT_DYNAMIC(WTavikComboEdit, CEdit)

BEGIN_MESSAGE_MAP(WTavikEdit, CEdit)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void WTavikEdit::AddPlugIns()
{
    AddPlugIn<WWndAppearancePlugIn>();
}

/// The system paints the text; a class that paints over it calls this first.
void WTavikEdit::OnPaint()
{
    Default();
}
