// The docking manager: its five bars, and the dock objects it creates, finds, shows and destroys.

#include <tvkui/docking/DockingManager.h>

#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/frames/FrameIds.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <set>

IMPLEMENT_SERIAL(WTavikDockingManager, CObject, 0)

namespace
{
/// Automatic IDs start here, above what hosts number their own objects with.
constexpr int FIRST_AUTOMATIC_ID = 0x10000;

constexpr UINT REDRAW_ALL = RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN;
} // namespace

WTavikDockingManager::WTavikDockingManager() = default;

// The static manager pointer is reset only after the bars are empty, and only if it still names
// this manager; a pointer that another manager has set since is left alone.
WTavikDockingManager::~WTavikDockingManager()
{
    ClearDockBarMap();
    ClearIntermediateMap();
    if (WTavikDockObj::GetDockManager() == this)
        WTavikDockObj::SetManager(nullptr);
}

void WTavikDockingManager::ClearDockBarMap()
{
    // Each bar still finds the others while its objects go.
    for (const DockBarPos pos : kMapOrder)
    {
        if (auto found = m_bars.find(pos); found != m_bars.end())
            found->second->ClearDockObjMap();
    }
    m_bars.clear();
}

// Empties the bars but keeps them in the map, unlike ClearDockBarMap(). LoadDockingConfiguration()
// uses it to fill the same bars again with the objects from the file.
void WTavikDockingManager::ResetDockBarMap()
{
    for (const DockBarPos pos : kMapOrder)
    {
        if (WTavikDockBar* pBar = GetDockBar(pos))
            pBar->ClearDockObjMap();
    }
}

// Can be called again: the earlier bars and their objects go first. If a bar cannot be created,
// the ones before it stay in the map, GetDockBar() returns null for the rest, and saving and
// loading refuse to run because they need all DOCKBAR_COUNT bars.
BOOL WTavikDockingManager::InitializeDockingManager(CFrameWnd* pFrame, CFrameWnd* pDockFrame)
{
    if (!m_bars.empty())
        ClearDockBarMap();
    m_pMainFrame = pFrame;
    m_pDockFrame = pDockFrame ? pDockFrame : pFrame;
    for (int nPos = DOCKBAR_TOP; nPos <= DOCKBAR_FLOAT; ++nPos)
    {
        const auto pos = static_cast<DockBarPos>(nPos);
        auto pBar = std::make_unique<WTavikDockBar>();
        if (!pBar->Create(pFrame, pDockFrame, pos, this))
            return FALSE;
        // The frame lays its bars out in z-order: the toolbars of the top and bottom edges stay outside these.
        if (pos == DOCKBAR_TOP || pos == DOCKBAR_BOTTOM)
        {
            // SetWindowPos() puts the bar directly behind the window that follows the top toolbar
            // dock. Without such a dock, or with nothing behind it, the bar keeps the place it was
            // created in.
            CFrameWnd* pTop = pBar->GetTopLevelFrame();
            CWnd* pToolDock = pTop ? pTop->GetDlgItem(AFX_IDW_DOCKBAR_TOP) : nullptr;
            if (CWnd* pNext = pToolDock ? pToolDock->GetWindow(GW_HWNDNEXT) : nullptr)
                pBar->SetWindowPos(pNext, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        m_bars[pos] = std::move(pBar);
    }
    return TRUE;
}

// Null for a position that has no bar, which is the case for all of them before
// InitializeDockingManager().
WTavikDockBar* WTavikDockingManager::GetDockBar(DockBarPos pos) const
{
    const auto found = m_bars.find(pos);
    return found == m_bars.end() ? nullptr : found->second.get();
}

// Gathers the IDs of the objects in all bars and of the items inside them, then takes the lowest
// free one from 0x10000 up. With 0x10000 and 0x10002 in use the result is 0x10001, so the ID of a
// destroyed object can come back.
int WTavikDockingManager::NewObjectID() const
{
    std::set<int> used;
    for (const auto& [pos, pBar] : m_bars)
    {
        for (WTavikDockObj* pObj :
             pBar->GetDockObjArray(DOCKTYPE_WINDOWS) ? *pBar->GetDockObjArray(DOCKTYPE_WINDOWS) : WDockObjArray())
        {
            used.insert(pObj->GetID());
            for (int i = 0; i < pObj->GetItemCount(); ++i)
                used.insert(pObj->GetDockItem(i)->GetID());
        }
    }
    int nID = FIRST_AUTOMATIC_ID;
    while (used.contains(nID))
        ++nID;
    return nID;
}

// Returns the object's ID, or 0 if the bar is missing, the class does not produce a dock object or
// the bar does not take it. An nID of 0 asks for an automatic ID; any other value is used as
// given.
int WTavikDockingManager::CreateDockingObject(CRuntimeClass* pClass, DockBarPos pos, CPoint pt, int nID)
{
    WTavikDockBar* pBar = GetDockBar(pos);
    CObject* pObject = pClass && pBar ? pClass->CreateObject() : nullptr;
    auto* pObj = dynamic_cast<WTavikDockObj*>(pObject);
    if (!pObj)
    {
        // The class may have created something that is not a dock object; it is still owned here.
        delete pObject;
        return 0;
    }
    pObj->SetDockPos(pos);
    pObj->SetRTC(pClass);
    WTavikDockObj::SetManager(this);
    pObj->SetID(nID ? nID : NewObjectID());

    CPoint drop = pt;
    // A negative y means that the caller names no drop point, and the centre of the bar is used. A
    // bar from (100, 200) to (300, 260) gives (200, 230); a bar without a window gives (0, 0).
    if (pt.y < 0)
    {
        const CRect bar = pBar->m_hWnd ? pBar->GetWindowRect() : CRect();
        drop = pBar->m_hWnd ? CPoint((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2) : CPoint();
    }
    if (!pBar->PlaceDockObj(pObj, drop, FALSE, nullptr))
    {
        // Until PlaceDockObj() succeeds the object belongs to this method; afterwards it is the
        // bar's.
        delete pObj;
        return 0;
    }
    if (IsDockedPos(pos))
        pBar->UpdateTiling();
    return pObj->GetID();
}

// Looks for the ID among the objects that stand in the bars and the items they contain. The result
// is the outer object, and *ppItem tells whether an item matched: if object 5 holds items 7 and 8,
// asking for 8 returns object 5 with item 8, and asking for 5 returns object 5 with a null item.
// Without a match all three results are null.
WTavikDockObj* WTavikDockingManager::FindTopObj(int nID, WTavikDockBar** ppBar, WTavikDockObj** ppItem) const
{
    for (const DockBarPos pos : kMapOrder)
    {
        WTavikDockBar* pBar = GetDockBar(pos);
        const WDockObjArray* pArray = pBar ? pBar->GetDockObjArray(DOCKTYPE_WINDOWS) : nullptr;
        for (WTavikDockObj* pObj : pArray ? *pArray : WDockObjArray())
        {
            WTavikDockObj* pItem = nullptr;
            // Items are compared before the object itself, so if both carry the same ID the item
            // is reported.
            for (int i = 0; !pItem && i < pObj->GetItemCount(); ++i)
            {
                if (pObj->GetDockItem(i)->GetID() == nID)
                    pItem = pObj->GetDockItem(i);
            }
            if (pObj->GetID() == nID || pItem)
            {
                *ppBar = pBar;
                *ppItem = pItem;
                return pObj;
            }
        }
    }
    *ppBar = nullptr;
    *ppItem = nullptr;
    return nullptr;
}

// Unlike FindTopObj(), returns the item itself when the ID belongs to one, and not the object
// around it.
WTavikDockObj* WTavikDockingManager::FindDockObj(int nID) const
{
    WTavikDockBar* pBar = nullptr;
    WTavikDockObj* pItem = nullptr;
    WTavikDockObj* pObj = FindTopObj(nID, &pBar, &pItem);
    return pItem ? pItem : pObj;
}

// The bars are asked in the order of kMapOrder, and the first match wins.
CWnd* WTavikDockingManager::GetWindowFromID(int nID) const
{
    for (const DockBarPos pos : kMapOrder)
    {
        if (CWnd* pWnd = GetDockBar(pos) ? GetDockBar(pos)->FindWindowObject(static_cast<UINT>(nID)) : nullptr)
            return pWnd;
    }
    return nullptr;
}

CWnd* WTavikDockingManager::GetWindowFromRTC(CRuntimeClass* pClass) const
{
    for (const DockBarPos pos : kMapOrder)
    {
        if (CWnd* pWnd = GetDockBar(pos) ? GetDockBar(pos)->FindWindowObject(pClass) : nullptr)
            return pWnd;
    }
    return nullptr;
}

// The item is made active first, so that MinimizeBar(), run again on a bar that is already
// minimised, meets the new active item.
void WTavikDockingManager::ActivateItem(WTavikDockObj* pContainer, WTavikDockObj* pItem)
{
    pContainer->ActivateDockItem(pItem);
    if (WTavikDockBar* pBar = GetDockBar(pContainer->GetDockPos()); pBar && pBar->IsBarMinimized())
        pBar->MinimizeBar();
}

void WTavikDockingManager::ActivateDockObject(int nID)
{
    WTavikDockBar* pBar = nullptr;
    WTavikDockObj* pItem = nullptr;
    WTavikDockObj* pObj = FindTopObj(nID, &pBar, &pItem);
    if (!pObj)
        return;
    if (pItem)
        ActivateItem(pObj, pItem);
    else if (pObj->HasWindow())
        pObj->GetObjWnd()->ShowWindow(SW_SHOW);
}

void WTavikDockingManager::ActivateDockObject(CRuntimeClass* pClass)
{
    CWnd* pWnd = GetWindowFromRTC(pClass);
    if (!pWnd)
        return;
    // An object that stands in a bar by itself only has to be shown. Anything else is looked up
    // below as an item, because its container has to bring it to the front.
    auto* pObj = dynamic_cast<WTavikDockObj*>(pWnd);
    if (pObj && !pObj->GetDockingContainer())
    {
        pWnd->ShowWindow(SW_SHOW);
        return;
    }
    for (const DockBarPos pos : kMapOrder)
    {
        const WDockObjArray* pArray = GetDockBar(pos) ? GetDockBar(pos)->GetDockObjArray(DOCKTYPE_WINDOWS) : nullptr;
        for (WTavikDockObj* pContainer : pArray ? *pArray : WDockObjArray())
        {
            for (int i = 0; i < pContainer->GetItemCount(); ++i)
            {
                WTavikDockObj* pItem = pContainer->GetDockItem(i);
                // An item matches by the class it was registered with or by the class of its
                // window. Both must be exactly pClass; a derived class does not count here.
                if (pItem->GetRTC() == pClass || pItem->GetObjWnd()->GetRuntimeClass() == pClass)
                {
                    ActivateItem(pContainer, pItem);
                    return;
                }
            }
        }
    }
}

void WTavikDockingManager::DestroyTopObj(WTavikDockBar& bar, WTavikDockObj* pObj)
{
    // The frame is looked up before the removal, because OfObject() needs the object and its
    // window, and both may be gone afterwards.
    WDockingFloatFrame* pFrame = bar.IsFloatBar() ? WDockingFloatFrame::OfObject(pObj) : nullptr;
    bar.RemoveDockObj(pObj, TRUE);
    if (pFrame)
        pFrame->PostMessage(WM_CLOSE);
}

void WTavikDockingManager::DestroyDockingObject(int nID)
{
    WTavikDockBar* pBar = nullptr;
    WTavikDockObj* pItem = nullptr;
    WTavikDockObj* pObj = FindTopObj(nID, &pBar, &pItem);
    if (!pObj)
        return;
    if (!pItem)
    {
        DestroyTopObj(*pBar, pObj);
        return;
    }
    // The item is taken out before the count is read, so that a container goes together with its
    // last item: one that held two stays with one, and one that held one is destroyed as well.
    pObj->RemoveDockItem(pItem);
    pItem->DeleteWhenFree();
    if (pObj->GetItemCount() == 0)
        DestroyTopObj(*pBar, pObj);
}

// FALSE also when no object has this ID.
BOOL WTavikDockingManager::IsWindowMinimized(int nID) const
{
    const WTavikDockObj* pObj = FindDockObj(nID);
    return pObj && pObj->IsWindowMinimized();
}

// Switches between shown and hidden. During the loop m_bShown still holds the old state: when it
// is TRUE, docked bars lose WS_VISIBLE and the floating bar is passed FALSE. It is flipped before
// RecalcLayout(), so that the frame is laid out with the new state and the new styles in place.
void WTavikDockingManager::ShowHideDockingWindows()
{
    for (const DockBarPos pos : kMapOrder)
    {
        WTavikDockBar* pBar = GetDockBar(pos);
        if (!pBar)
            continue;
        if (pBar->IsFloatBar())
            pBar->OleShowFloatingDockedWindows(!m_bShown);
        else if (pBar->m_hWnd)
        {
            // Changing the style bit alone does not repaint anything, hence the explicit redraw.
            pBar->ModifyStyle(m_bShown ? WS_VISIBLE : 0, m_bShown ? 0 : WS_VISIBLE);
            pBar->RedrawWindow(nullptr, nullptr, REDRAW_ALL);
        }
    }
    m_bShown = !m_bShown;
    if (m_pMainFrame)
        m_pMainFrame->RecalcLayout(TRUE);
}
