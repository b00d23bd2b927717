#include <tvkui/toolbar/ToolBarCategory.h>

#include <tvkui/core/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/frames/FrameWnd.h>

namespace
{
// A position is the index of a bar, except that 0 ends the walk.
constexpr INT_PTR POSITION_OF_FIRST_BAR = -1;
} // namespace

IMPLEMENT_DYNCREATE(WTavikToolBarCategory, WCategory)

WTavikToolBarCategory::WTavikToolBarCategory()
{
    m_strName.LoadString(IDS_TOOLBAR_CATEGORY_NAME);
}

int WTavikToolBarCategory::GetCmdCount()
{
    return static_cast<int>(WTavikToolBar::GetNumToolBars(GetToolBarParentFrame()));
}

POSITION WTavikToolBarCategory::GetFirstCmd()
{
    return reinterpret_cast<POSITION>(POSITION_OF_FIRST_BAR);
}

const char* WTavikToolBarCategory::GetNextCmd(POSITION& pos)
{
    const INT_PTR nPosition = reinterpret_cast<INT_PTR>(pos);
    const INT_PTR nIndex = nPosition == POSITION_OF_FIRST_BAR ? 0 : nPosition;
    const bool bFound = pos && WTavikToolBar::GetToolBarNameFromIndex(static_cast<UINT>(nIndex), m_strLastText,
                                                                      GetToolBarParentFrame());
    pos = bFound && nIndex + 1 < GetCmdCount() ? reinterpret_cast<POSITION>(nIndex + 1) : nullptr;
    return bFound ? m_strLastText.GetString() : nullptr;
}

void WTavikToolBarCategory::Invoke(const char* lpszCommand)
{
    CFrameWnd* pFrame = GetToolBarParentFrame();
    WTavikToolBar::ShowTavikToolBar(lpszCommand, !WTavikToolBar::IsTavikToolBarVisible(lpszCommand, pFrame), pFrame);
}

const char* WTavikToolBarCategory::GetHelpText(const char* lpszCommand)
{
    m_strLastText = CString::Formatted(IDS_TOOLBAR_CATEGORY_HELP, lpszCommand);
    return m_strLastText;
}

void WTavikToolBarCategory::OnUpdateUI(CCmdUI* pCmdUI, const char* lpszCommand)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(WTavikToolBar::IsTavikToolBarVisible(lpszCommand, GetToolBarParentFrame()));
}
