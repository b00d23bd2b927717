#pragma once

// The link model: several views show one source of data, and each hears of the changes that the others make.
// A hint says what has changed; its bits are the source's to define. Either side may be destroyed first.

#include <tvkctl/Export.h>

#include <vector>
#include <windows.h>

class WLinkCtrlDataView;

class TVKCTL_API WLinkCtrlDataSrc
{
public:
    WLinkCtrlDataSrc() = default;
    WLinkCtrlDataSrc(const WLinkCtrlDataSrc&) = delete;
    WLinkCtrlDataSrc& operator=(const WLinkCtrlDataSrc&) = delete;
    virtual ~WLinkCtrlDataSrc();

    /// Calls UpdateView of every view, in the order in which they joined. A view may leave meanwhile.
    void UpdateAllViews(DWORD dwHint);

protected:
    const std::vector<WLinkCtrlDataView*>& GetViews() const { return m_views; }

private:
    friend class WLinkCtrlDataView;

    std::vector<WLinkCtrlDataView*> m_views;
};

class TVKCTL_API WLinkCtrlDataView
{
public:
    explicit WLinkCtrlDataView(WLinkCtrlDataSrc* pDataSrc = nullptr) { SetDataSource(pDataSrc); }
    WLinkCtrlDataView(const WLinkCtrlDataView&) = delete;
    WLinkCtrlDataView& operator=(const WLinkCtrlDataView&) = delete;
    virtual ~WLinkCtrlDataView();

    /// Leaves the present source and joins this one, which is borrowed and may be null.
    void SetDataSource(WLinkCtrlDataSrc* pDataSrc);
    WLinkCtrlDataSrc* GetDataSource() const { return m_pDataSrc; }

    /// Shows the source's data again.
    virtual BOOL UpdateView(DWORD dwHint) = 0;

    /// Tells all views of a change that this one has made. An override writes the change into the source and then
    /// calls this. FALSE without a source.
    virtual BOOL UpdateDataSrc(DWORD dwHint);

    /// True during UpdateDataSrc, so that UpdateView can tell the echo of the view's own change.
    bool IsUpdateInProgress() const { return m_bUpdateInProgress; }

    /// Which part of the source the view shows (a row, an item...); the source gives the number its meaning.
    UINT GetViewNumber() const { return m_nNumber; }
    void SetViewNumber(UINT nNumber) { m_nNumber = nNumber; }

private:
    friend class WLinkCtrlDataSrc;

    WLinkCtrlDataSrc* m_pDataSrc = nullptr;
    UINT m_nNumber = 0;
    bool m_bUpdateInProgress = false;
};
