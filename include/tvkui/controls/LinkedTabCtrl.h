#pragma once

#include <tvkfwk/controls/TabCtrl.h>
#include <tvkui/controls/DocTabData.h>

/// A common tab control that shows a WDocTabCtrlDataSrc and writes its selection back. The parent hears of a change
/// from the model, and gets no TCN_SELCHANGE. Give it its source before its window; it leaves the source with its
/// window.
class TVKUI_API WLinkedTabCtrl : public CTabCtrl, public WLinkCtrlDataView
{
public:
    explicit WLinkedTabCtrl(WDocTabCtrlDataSrc* pDataSrc = nullptr) : WLinkCtrlDataView(pDataSrc) {}

    BOOL UpdateView(DWORD dwHint) override;
    BOOL UpdateDataSrc(DWORD dwHint) override;

protected:
    /// Null without a source.
    WDocTabCtrlDataSrc* GetModel() const;
    /// The model's record; empty when there is none.
    WDocTabData GetTab(int nIndex) const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL ShowName(int nIndex);
    void ShowSelection();
    void WriteSelection();
};
