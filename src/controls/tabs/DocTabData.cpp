#include <tvkui/controls/DocTabData.h>

#include <tvkfwk/windows/Wnd.h>

#include <algorithm>

int WDocTabCtrlDataSrc::Add(const WDocTabData& tab)
{
    const int nIndex = GetSize();
    InsertAt(nIndex, tab);
    return nIndex;
}

void WDocTabCtrlDataSrc::InsertAt(int nIndex, const WDocTabData& tab)
{
    if (nIndex < 0 || nIndex > GetSize())
        return;

    m_tabs.insert(m_tabs.begin() + nIndex, tab);
    if (m_nSelection >= nIndex)
        ++m_nSelection;
    TellViews(DOCTABHINT_INSERTED, nIndex);
}

void WDocTabCtrlDataSrc::RemoveAt(int nIndex)
{
    if (!IsTab(nIndex))
        return;

    m_tabs.erase(m_tabs.begin() + nIndex);
    if (m_nSelection >= nIndex)
        m_nSelection = m_nSelection == nIndex ? DOCTAB_NONE : m_nSelection - 1;
    TellViews(DOCTABHINT_REMOVED, nIndex);
}

void WDocTabCtrlDataSrc::Remove(const WDocTabData& key, DWORD dwFlags)
{
    RemoveAt(FindNameFirst(key, dwFlags));
}

int WDocTabCtrlDataSrc::FindItem(const WDocTabData& key, DWORD dwFlags) const
{
    const auto found = std::ranges::find_if(m_tabs, [&](const WDocTabData& tab) {
        if (dwFlags & DOCTAB_BY_DATA)
            return tab.dwData == key.dwData;
        return (dwFlags & DOCTAB_BY_NAME) && tab.strName == key.strName;
    });
    return found == m_tabs.end() ? DOCTAB_NONE : static_cast<int>(found - m_tabs.begin());
}

int WDocTabCtrlDataSrc::FindNameFirst(const WDocTabData& key, DWORD dwFlags) const
{
    return FindItem(key, dwFlags & DOCTAB_BY_NAME ? DOCTAB_BY_NAME : dwFlags);
}

BOOL WDocTabCtrlDataSrc::GetTabData(int nIndex, WDocTabData& tab) const
{
    if (!IsTab(nIndex))
        return FALSE;

    tab = m_tabs[nIndex];
    return TRUE;
}

BOOL WDocTabCtrlDataSrc::SetTabData(int nIndex, const WDocTabData& tab)
{
    if (!IsTab(nIndex))
        return FALSE;

    m_tabs[nIndex] = tab;
    TellViews(DOCTABHINT_CHANGED, nIndex);
    return TRUE;
}

void WDocTabCtrlDataSrc::SetCurSel(int nIndex)
{
    if (nIndex == m_nSelection || (nIndex != DOCTAB_NONE && !IsTab(nIndex)))
        return;

    m_nSelection = nIndex;
    UpdateAllViews(DOCTABHINT_SELECTION);
    if (m_nSelection != DOCTAB_NONE)
        NotifyOwner();
}

BOOL WDocTabCtrlDataSrc::OnActivateItem(int nIndex)
{
    if (!IsTab(nIndex))
        return FALSE;

    SetCurSel(nIndex);
    return TRUE;
}

BOOL WDocTabCtrlDataSrc::OnActivateItem(const WDocTabData& key, DWORD dwFlags)
{
    return OnActivateItem(FindNameFirst(key, dwFlags));
}

void WDocTabCtrlDataSrc::TellViews(DWORD dwHint, int nIndex)
{
    m_nLatestIndex = nIndex;
    UpdateAllViews(dwHint);
}

void WDocTabCtrlDataSrc::NotifyOwner() const
{
    for (const WLinkCtrlDataView* pView : GetViews())
    {
        if (const HWND hView = HandleOf(dynamic_cast<const CWnd*>(pView)))
        {
            const UINT nID = GetDlgCtrlID(hView);
            NMDOCTAB notification{{hView, nID, DOCTABN_SELCHANGE}, m_tabs[m_nSelection]};
            SendMessage(GetParent(hView), WM_NOTIFY, MAKEWPARAM(nID, DOCTABN_SELCHANGE),
                        reinterpret_cast<LPARAM>(&notification));
            return;
        }
    }
}
