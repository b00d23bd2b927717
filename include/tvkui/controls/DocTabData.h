#pragma once

#include <tvkctl/link/LinkCtrlData.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

#include <vector>

/// One document's tab.
struct WDocTabData
{
    CString strName;
    CString strToolTip;
    DWORD_PTR dwData = 0; ///< The owner's value.
};

/// The WM_NOTIFY code, and the record, with which the model says that a tab has been selected.
inline constexpr UINT DOCTABN_SELCHANGE = 1;

struct NMDOCTAB
{
    NMHDR hdr;
    WDocTabData tab;
};

/// The index of no tab.
inline constexpr int DOCTAB_NONE = -1;

// What a search compares. Names are compared exactly.
inline constexpr DWORD DOCTAB_BY_DATA = 0x1;
inline constexpr DWORD DOCTAB_BY_NAME = 0x2;

// The hints that the model's views get. The last three concern the tab that GetLatestIndex names.
inline constexpr DWORD DOCTABHINT_SELECTION = 0x1;
inline constexpr DWORD DOCTABHINT_CHANGED = 0x2;
inline constexpr DWORD DOCTABHINT_INSERTED = 0x4;
inline constexpr DWORD DOCTABHINT_REMOVED = 0x8;

/// The tabs of the open documents, and which is current. Any number of WLinkedTabCtrl views may show them. However the
/// selection is changed, the parent of the first view that has a window is sent one DOCTABN_SELCHANGE.
///
/// An index out of range changes nothing. Inserting and removing leave the same tab selected, if it is still there.
class TVKUI_API WDocTabCtrlDataSrc : public WLinkCtrlDataSrc
{
public:
    int GetSize() const { return static_cast<int>(m_tabs.size()); }
    /// Answers the new tab's index.
    int Add(const WDocTabData& tab);
    void InsertAt(int nIndex, const WDocTabData& tab);
    void RemoveAt(int nIndex);
    /// With both DOCTAB_BY_ flags, the name decides.
    void Remove(const WDocTabData& key, DWORD dwFlags);
    /// With both DOCTAB_BY_ flags, the data word decides.
    int FindItem(const WDocTabData& key, DWORD dwFlags) const;
    BOOL GetTabData(int nIndex, WDocTabData& tab) const;
    BOOL SetTabData(int nIndex, const WDocTabData& tab);

    int GetCurSel() const { return m_nSelection; }
    /// DOCTAB_NONE clears the selection, without a notification.
    void SetCurSel(int nIndex);
    /// Selects a tab; FALSE when there is no such tab.
    BOOL OnActivateItem(int nIndex);
    /// With both DOCTAB_BY_ flags, the name decides.
    BOOL OnActivateItem(const WDocTabData& key, DWORD dwFlags);

    /// The tab that was last inserted, changed or removed.
    int GetLatestIndex() const { return m_nLatestIndex; }
    void SetLatestIndex(int nIndex) { m_nLatestIndex = nIndex; }

private:
    bool IsTab(int nIndex) const { return nIndex >= 0 && nIndex < GetSize(); }
    int FindNameFirst(const WDocTabData& key, DWORD dwFlags) const;
    void TellViews(DWORD dwHint, int nIndex);
    void NotifyOwner() const;

    std::vector<WDocTabData> m_tabs;
    int m_nSelection = DOCTAB_NONE;
    int m_nLatestIndex = DOCTAB_NONE;
};
