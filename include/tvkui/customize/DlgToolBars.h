#pragma once

#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Button.h>
#include <tvkfwk/controls/ListCtrl.h>
#include <tvkfwk/controls/RangeControls.h>
#include <tvkfwk/dialogs/Dialog.h>
#include <tvkui/Export.h>
#include <tvkui/toolbar/BarInstanceData.h>

#include <memory>
#include <vector>

class CFrameWnd;
class WTavikToolBar;
namespace bar_list
{
class BarList;
}

/// The modal dialog in which the user manages a frame's toolbars outside the customisation sheet. It gathers the
/// changes in its controls and applies them all at OK; only resetting a bar of the application takes effect at once.
/// Collapsed, it shows the list alone. Its template is the host's.
class TVKUI_API WDlgToolBars : public WPlugInWindow<CDialog>
{
public:
    explicit WDlgToolBars(CWnd* pParent = nullptr);
    ~WDlgToolBars() override;

    /// The module whose resources the dialog uses.
    virtual HINSTANCE GetResourceHandle();

    void FillToolbarList(BOOL bSetSize);
    int AddListItem(CString strName, BOOL bVisible, WTavikToolBar* pBar);
    void MakeNewBarName(CString& strName);
    BOOL IsNameFree(CString strName);
    int FindItemByName(CString strName, WTavikToolBar*& pBar, BOOL& bTicked);
    int FindItemByBar(WTavikToolBar* pBar, CString& strName, BOOL& bTicked);
    int GetSelectedIndex();
    void SizeListColumn();
    void ExpandDialog(BOOL bExpand);

    BOOL IsExpanded() const { return m_bExpanded; }

    /// Set by the Customize button, which ends the dialog as OK does.
    BOOL m_bCustomizeRequested = FALSE;
    /// The frame whose toolbars are listed; set before DoModal.
    CFrameWnd* m_pFrame = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void AddPlugIns() override;

    void OnExpand();
    void OnNew();
    void OnDelete();
    void OnRename();
    void OnCustomize();
    void OnClickList(NMHDR* pHeader, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    void OnItemChangedList(NMHDR* pHeader, LRESULT* pResult);
    void OnKeyDownList(NMHDR* pHeader, LRESULT* pResult);
    void OnDrawList(NMHDR* pHeader, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnEnableTrackPlugin(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestartLabelEdit(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CListCtrl m_List;
    CSliderCtrl m_SizeSlider;
    CSliderCtrl m_BorderSlider;
    CButton m_DeleteButton;

private:
    BOOL MayChangeBars();
    void ToggleItem(int nItem);
    void ApplyToBar(WTavikToolBar& bar, CSize size, BOOL bSizesChanged, CArray<UINT, UINT>& show,
                    CArray<UINT, UINT>& hide);
    void CreateNewBars(CSize size);
    void EnableCutOffControls(BOOL bExpand);

    std::unique_ptr<bar_list::BarList> m_pList;
    WTavikToolBarArray m_BarsToDelete;
    BOOL m_bExpanded = TRUE;
    CString m_strExpandText;
    CSize m_FullSize;
    int m_nOKLeft = 0;
    int m_nCancelLeft = 0;
    int m_nHelpLeft = 0;
    int m_nListHeight = 0;
    std::vector<HWND> m_CutOffControls; ///< Disabled while the dialog is collapsed.
    UINT m_nInitialAppearance = 0;
    int m_nInitialSizePosition = 0;
};
