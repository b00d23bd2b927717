#include "PanelWindows.h"

#include "page/PageDocument.h"
#include "PanelIds.h"

#include <tvkfwk/controls/ListBox.h>

namespace
{
/// How often a panel looks at the active page.
constexpr UINT_PTR ID_TIMER_REFRESH = 1;
constexpr UINT REFRESH_MS = 200;
constexpr int MARGIN = 6;

CListBox* ListOf(CWnd& panel)
{
    return static_cast<CListBox*>(panel.GetDlgItem(IDC_PANEL_LIST));
}

void FillList(CWnd& panel, const std::vector<CString>& lines)
{
    CListBox* pList = ListOf(panel);
    if (!pList)
        return;
    pList->SetRedraw(FALSE);
    pList->ResetContent();
    for (const CString& strLine : lines)
        pList->AddString(strLine);
    pList->SetRedraw(TRUE);
    pList->Invalidate();
}

/// Lets a list fill its panel, whatever size the bar gives it.
void FitList(CWnd& panel, int cx, int cy)
{
    if (CListBox* pList = ListOf(panel))
        pList->MoveWindow(MARGIN, MARGIN, std::max(cx - 2 * MARGIN, 0), std::max(cy - 2 * MARGIN, 0));
}
} // namespace

IMPLEMENT_DYNCREATE(PropertiesPanel, WTavikDockDialog)
IMPLEMENT_DYNCREATE(ShapesPanel, WTavikDockPPage)
IMPLEMENT_DYNCREATE(SummaryPanel, WTavikDockPPage)

BEGIN_MESSAGE_MAP(PropertiesPanel, WTavikDockDialog)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_PANEL_APPLY, &PropertiesPanel::OnApply)
END_MESSAGE_MAP()

PropertiesPanel::PropertiesPanel() : WTavikDockDialog(IDD_PANEL_PROPERTIES, 0) {}

BOOL PropertiesPanel::CreateDockingObj(CWnd* pParent, CPoint*)
{
    SetObjTitle("Properties");
    return CDialog::Create(IDD_PANEL_PROPERTIES, pParent);
}

BOOL PropertiesPanel::OnInitDialog()
{
    WTavikDockDialog::OnInitDialog();
    SetTimer(ID_TIMER_REFRESH, REFRESH_MS);
    Refresh();
    return TRUE;
}

void PropertiesPanel::OnTimer(UINT_PTR nEvent)
{
    if (nEvent == ID_TIMER_REFRESH && m_watch.Changed())
        Refresh();
}

void PropertiesPanel::OnSize(UINT, int cx, int)
{
    // The text box and its button follow the panel's width.
    CWnd* pText = GetDlgItem(IDC_PANEL_TEXT);
    CWnd* pApply = GetDlgItem(IDC_PANEL_APPLY);
    if (!pText || !pApply)
        return;
    CRect text = pText->GetWindowRect();
    CRect apply = pApply->GetWindowRect();
    ScreenToClient(&text);
    ScreenToClient(&apply);
    pText->MoveWindow(text.left, text.top, std::max<int>(cx - text.left - MARGIN, 0), text.Height());
    pApply->MoveWindow(std::max(cx - apply.Width() - MARGIN, 0), apply.top, apply.Width(), apply.Height());
    for (const int nID : {IDC_PANEL_PAGE, IDC_PANEL_SELECTION})
    {
        if (CWnd* pLabel = GetDlgItem(nID))
        {
            CRect label = pLabel->GetWindowRect();
            ScreenToClient(&label);
            pLabel->MoveWindow(label.left, label.top, std::max<int>(cx - label.left - MARGIN, 0), label.Height());
        }
    }
}

void PropertiesPanel::Refresh()
{
    const PageDocument* pPage = m_watch.Page();
    const Shape* pShape = pPage ? pPage->FirstSelected() : nullptr;
    SetDlgItemText(IDC_PANEL_PAGE, pPage ? CString::Formatted("Page: %s", pPage->GetTitle()) : CString("No page"));
    CString strSelection = "Nothing selected";
    if (pShape && pPage->CountSelected() > 1)
        strSelection.Format("%d shapes selected", pPage->CountSelected());
    else if (pShape)
        strSelection.Format("%s at %d, %d", panels::KindName(*pShape), pShape->bounds.left, pShape->bounds.top);
    SetDlgItemText(IDC_PANEL_SELECTION, strSelection);
    SetDlgItemText(IDC_PANEL_TEXT, pShape ? pShape->strText : CString());
    GetDlgItem(IDC_PANEL_TEXT)->EnableWindow(pShape != nullptr);
    GetDlgItem(IDC_PANEL_APPLY)->EnableWindow(pShape != nullptr);
}

void PropertiesPanel::OnApply()
{
    PageDocument* pPage = PageDocument::Active();
    if (!pPage)
        return;
    CString strText;
    GetDlgItemText(IDC_PANEL_TEXT, strText);
    pPage->EditSelection([&](Shape& shape) { shape.strText = strText; });
}

BEGIN_MESSAGE_MAP(ShapesPanel, WTavikDockPPage)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_LBN_SELCHANGE(IDC_PANEL_LIST, &ShapesPanel::OnChoose)
END_MESSAGE_MAP()

ShapesPanel::ShapesPanel() : WTavikDockPPage(IDD_PANEL_SHAPES, 0)
{
    SetTabTextString("Shapes");
}

BOOL ShapesPanel::OnInitDialog()
{
    WTavikDockPPage::OnInitDialog();
    SetTimer(ID_TIMER_REFRESH, REFRESH_MS);
    m_watch.Changed();
    Refresh();
    return TRUE;
}

void ShapesPanel::OnPageActivated(DWORD)
{
    if (m_hWnd)
        Refresh();
}

void ShapesPanel::OnTimer(UINT_PTR nEvent)
{
    if (nEvent == ID_TIMER_REFRESH && m_watch.Changed())
        Refresh();
}

void ShapesPanel::OnSize(UINT, int cx, int cy)
{
    FitList(*this, cx, cy);
}

void ShapesPanel::Refresh()
{
    const PageDocument* pPage = PageDocument::Active();
    std::vector<CString> lines;
    for (const Shape& shape : pPage ? pPage->GetShapes() : PageDocument::Shapes())
        lines.push_back(panels::Describe(shape));
    FillList(*this, lines);
    for (int i = 0; pPage && i < std::ssize(pPage->GetShapes()); ++i)
    {
        if (pPage->GetShapes()[i].bSelected)
            ListOf(*this)->SetCurSel(i);
    }
}

void ShapesPanel::OnChoose()
{
    PageDocument* pPage = PageDocument::Active();
    const int nIndex = ListOf(*this)->GetCurSel();
    if (pPage && nIndex >= 0 && nIndex < std::ssize(pPage->GetShapes()))
        pPage->Select(nIndex);
}

BEGIN_MESSAGE_MAP(SummaryPanel, WTavikDockPPage)
    ON_WM_TIMER()
    ON_WM_SIZE()
END_MESSAGE_MAP()

SummaryPanel::SummaryPanel() : WTavikDockPPage(IDD_PANEL_SUMMARY, 0)
{
    SetTabTextString("Summary");
}

BOOL SummaryPanel::OnInitDialog()
{
    WTavikDockPPage::OnInitDialog();
    SetTimer(ID_TIMER_REFRESH, REFRESH_MS);
    m_watch.Changed();
    Refresh();
    return TRUE;
}

void SummaryPanel::OnTimer(UINT_PTR nEvent)
{
    if (nEvent == ID_TIMER_REFRESH && m_watch.Changed())
        Refresh();
}

void SummaryPanel::OnSize(UINT, int cx, int cy)
{
    FitList(*this, cx, cy);
}

void SummaryPanel::Refresh()
{
    const PageDocument* pPage = PageDocument::Active();
    FillList(*this, pPage ? panels::Summarise(*pPage) : std::vector<CString>{"No page"});
}
