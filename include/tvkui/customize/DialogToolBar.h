#pragma once

#include <tvkui/Export.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/menus/MemMenu.h>

class WCategory;
class WTavikMacroButton;
class WToolPage;

/// The palette of the toolbar page: the buttons of one category, which the user drags onto the frame's toolbars. It
/// is no toolbar of its frame: it is neither stored nor listed, its buttons are always enabled, and nothing can be
/// dropped on it.
class TVKUI_API WTavikDialogToolBar : public WTavikToolBar
{
    DECLARE_DYNAMIC(WTavikDialogToolBar)

public:
    WTavikDialogToolBar();
    ~WTavikDialogToolBar() override;

    /// A visible child of `pParent` over `rect` of its client area, with the buttons of `pFrame`.
    BOOL Create(CWnd* pParent, CFrameWnd* pFrame, CRect rect);
    /// The same over `rect` of the page, with the buttons of the page's frame.
    BOOL Create(WToolPage* pPage, CRect rect);
    /// The page is told which button is selected.
    void SetParentPage(WToolPage* pPage) { m_pParentPage = pPage; }

    /// The buttons of a category of the master menu: the toolbar commands of its pop-up, with the separators between
    /// them. TRUE when there was at least one.
    BOOL Populate(CString strCategory);
    /// The looks that a command of a custom category without images can have: each of the forty macro images, and
    /// its text. TRUE when they were made.
    BOOL Populate(CString strCategory, CString strCommand);
    /// One button for each command of a custom category that has images. TRUE when they were made.
    BOOL PopulateEntireDynamicCategory(WCategory& category);
    /// Removes every button, and with `bRelayout` lays out and repaints.
    void ClearItems(BOOL bRelayout);
    BOOL HasItems() const { return m_bHasItems; }

    /// Selects the first button of the command whose data matches. FALSE when there is none.
    BOOL SelectDlgBarItem(UINT nID, DWORD_PTR dwData);

    BOOL IsCustomizeDialog() const override { return TRUE; }
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void OnItemSelected(WTavikToolBarItem* pItem) override;

protected:
    BOOL IsDataAcceptable(COleDataObject* pDataObject) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    /// Appends the buttons of the pop-up of that name, searching the pop-ups inside. TRUE once it was found.
    BOOL PopulateEx(HMEMMENU hMenu, const CString& strCategory);
    void AppendButtons(HMEMMENU hPopup);
    /// A button of the item table's macro row at the end, or null when the host's table has none.
    WTavikMacroButton* AppendMacroButton(const char* pszCategory, const char* pszCommand, int nImage, int nColumn);
    void SelectUnderPoint(CPoint point);
    /// Lays the buttons out in the palette and shows them.
    void LayOut();

    BOOL m_bHasItems = FALSE;
    CRect m_rcItems;
    WToolPage* m_pParentPage = nullptr;
};
