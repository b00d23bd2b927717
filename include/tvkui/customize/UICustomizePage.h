#pragma once

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Button.h>
#include <tvkfwk/controls/ListCtrl.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/dialogs/PropertyPage.h>
#include <tvkui/Export.h>

#include <memory>

class CFrameWnd;
class WTavikToolBar;
namespace bar_list
{
class BarList;
}

/// The page of the customisation sheet on which the user shows, hides, makes, deletes and renames the frame's
/// toolbars, and sets the button size, the border, the default button appearance and the titles of floating bars.
/// Every change goes to the toolbars at once; Cancel undoes none of them.
class TVKUI_API WUICustomizePage : public WPlugInWindow<CPropertyPage>
{
    DECLARE_DYNCREATE(WUICustomizePage)

public:
    /// Without a frame the page shows the toolbars of the host frame.
    explicit WUICustomizePage(CFrameWnd* pFrame = nullptr);
    ~WUICustomizePage() override;

    /// Shows or hides the Customize button, now or when the page is made. TRUE.
    BOOL ShowCustomizeButton(BOOL bShow);

    /// Reads every control anew from the toolbars.
    void UpdatePage();

    /// Enables the control as the host's update handler of its command says. Check boxes, radio buttons and group
    /// boxes are not disabled for want of a handler.
    void UpdateItem(UINT nID, BOOL bDisableIfNoHandler);

    /// Fills the list; with `bSetSize` also the size slider and the button size.
    void InitBarInfo(BOOL bSetSize);

    /// Appends an item. Without a bar a new floating toolbar of that name is made at once.
    int InsertBar(CString strName, BOOL bVisible, WTavikToolBar* pBar);

    BOOL IsUniqueName(CString strName);
    void GetUniqueName(CString& strName);
    int FindBar(CString strName, BOOL& bTicked, WTavikToolBar*& pBar);
    int FindBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked);
    int GetSelectedBar();
    void OptimizeColumnWidth();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void AddPlugIns() override;

    void OnNewToolBar();
    void OnDeleteOrReset();
    void OnRename();
    void OnTextBelowBMPClicked();
    void OnTextButtonClicked();
    void OnBMPButtonClicked();
    void OnUseCaptionsClicked();
    void OnClickBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnBeginLabelEditBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnEndLabelEditBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnItemChangedBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnKeyDownBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnDrawBarList(NMHDR* pHeader, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnWindowPosChanged(WINDOWPOS* pPos);
    LRESULT OnRestartLabelEdit(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CListCtrl m_BarList;
    CSliderCtrl m_SizeSlider;
    CSliderCtrl m_BorderSlider;
    CButton m_DeleteButton;
    CFrameWnd* m_pFrame;
    int m_nButtonWidth = 24;
    int m_nButtonHeight = 22;
    BOOL m_bShowCustomizeButton = FALSE;

private:
    BOOL MayChangeBars();
    /// Gives the toolbars and the status bar the button size (only those whose size differs, when asked) and lays
    /// them out again.
    void ApplyItemSizes(BOOL bOnlyWhereDifferent);
    void ApplyTextMode(BOOL bTextOnly);
    void ToggleItem(int nItem);

    std::unique_ptr<bar_list::BarList> m_pList;
};
