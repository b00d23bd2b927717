// A property page that docks: it lives in a sheet, and gives the sheet its size.

#include <tvkui/docking/DockSheet.h>

#include <tvkctl/plugins/HelpPlugIns.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_SERIAL(WTavikDockPPage, CPropertyPage, 0)

BEGIN_MESSAGE_MAP(WTavikDockPPage, CPropertyPage)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
/// The fixed part of an extended dialog template, up to and with its size.
constexpr size_t EXTENDED_HEADER_SIZE = 26;

/// The position and size of a dialog template, in dialog units; empty when it cannot be read.
CRect TemplateRect(std::span<const BYTE> bytes)
{
    constexpr WORD EXTENDED_SIGNATURE = 0xFFFF;
    const auto word = [&](size_t nOffset) -> short {
        return nOffset + 2 <= bytes.size() ? static_cast<short>(bytes[nOffset] | bytes[nOffset + 1] << 8) : 0;
    };
    const bool bExtended = word(2) == static_cast<short>(EXTENDED_SIGNATURE);
    const size_t nAt = bExtended ? 18 : 10;
    const int x = word(nAt);
    const int y = word(nAt + 2);
    return {x, y, x + word(nAt + 4), y + word(nAt + 6)};
}
} // namespace

WTavikDockPPage::WTavikDockPPage() = default;

WTavikDockPPage::WTavikDockPPage(UINT nIDTemplate, UINT) : WPlugInWindow(nIDTemplate) {}

void WTavikDockPPage::AddPlugIns()
{
    AddPlugIn<WPlugInHelp>(m_nIDHelp);
}

WTavikDockPSheet* WTavikDockPPage::GetSheet() const
{
    return dynamic_cast<WTavikDockPSheet*>(GetContainer());
}

void WTavikDockPPage::SetTabImageInfo(DWORD nImageID, const CRect* pRect)
{
    m_dwTabImageID = nImageID;
    if (pRect)
        m_rcTabImage = *pRect;
}

void WTavikDockPPage::GetTabText(CString& strText) const
{
    strText = m_nTabTextID ? CString::FromResource(m_nTabTextID) : m_strTabText;
}

CRuntimeClass* WTavikDockPPage::GetDockingContainer()
{
    return RUNTIME_CLASS(WTavikDockPSheet);
}

void WTavikDockPPage::SetDefaultRects()
{
    if (!m_hWnd)
        return;
    std::span<const BYTE> bytes;
    if (m_psp.dwFlags & PSP_DLGINDIRECT)
    {
        // An extended header is longer, and puts the rectangle after its signature, version, help ID and styles.
        const auto* pBytes = reinterpret_cast<const BYTE*>(m_psp.pResource);
        const bool bExtended = pBytes[2] == 0xFF && pBytes[3] == 0xFF;
        bytes = {pBytes, bExtended ? EXTENDED_HEADER_SIZE : sizeof(DLGTEMPLATE)};
    }
    else
        bytes = FindResourceBytes(m_psp.pszTemplate, RT_DIALOG);
    CRect rect = TemplateRect(bytes);
    if (rect.IsRectNull())
        return;
    MapDialogRect(&rect);
    SetDefaultRectsTo(rect, rect, rect);
}

BOOL WTavikDockPPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    if (!HasDefaultRects())
        SetDefaultRects();
    ModifyStyle(0, WS_CLIPCHILDREN);
    return bResult;
}

void WTavikDockPPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (!OnObjectLButtonDown(nFlags, ptScreen))
        Default();
}
