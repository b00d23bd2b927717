// The two colour grids of the button editor, and the window over its pixel grid that takes dropped files.

#include <tvkui/customize/StdBtnPropPage.h>

#include <tvkfwk/gdi/DC.h>

#include <shellapi.h>

BEGIN_MESSAGE_MAP(WColorPaletteWnd, WGridPickerCtrl)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void WColorPaletteWnd::PaintCell(CDC* pDC, int nCell, CRect rect, DWORD)
{
    if (m_page.m_pColorTable)
        pDC->FillSolidRect(&rect, m_page.m_pColorTable->GetColor(EntryOf(nCell)));
}

void WColorPaletteWnd::GPNSelEndOk(NMGRIDPICKER& event)
{
    if (event.nCell >= 0)
        m_page.SelectColor(EntryOf(event.nCell), m_nPalette);
}

void WColorPaletteWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    m_page.PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(HandleOf(pWnd)), MAKELPARAM(point.x, point.y));
}

BEGIN_MESSAGE_MAP(WBitmapEditorWnd, CStatic)
    ON_WM_DROPFILES()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void WBitmapEditorWnd::OnDropFiles(HDROP hDrop)
{
    // The name is read whole: a cut one would name another file.
    if (::DragQueryFile(hDrop, 0xFFFFFFFF, nullptr, 0) > 0)
    {
        const UINT nLength = ::DragQueryFile(hDrop, 0, nullptr, 0);
        std::string name(nLength + 1, '\0');
        if (::DragQueryFile(hDrop, 0, name.data(), nLength + 1) == nLength)
        {
            name.resize(nLength);
            m_page.LoadBitmapFile(name.c_str());
        }
    }
    ::DragFinish(hDrop);
}

void WBitmapEditorWnd::OnPaint()
{
    ValidateRect(nullptr);
}
