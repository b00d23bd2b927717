// The regions that the status bar carries over its right end.

#include <tvkui/statusbar/StatusBar.h>

#include "statusbar/StatusGroups.h"

#include <tvkui/statusbar/StatusRegions.h>

#include <tvkfwk/objects/Object.h>

// Creates a region of the given class and adds it to the bar. Null comes back for a class not
// derived from WSBRegion, for a bar without a window, or when creation fails.
WSBRegion* WTavikStatusBar::GetRegion(CRuntimeClass* pClass, DWORD_PTR dwData)
{
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(WSBRegion)) || !m_hWnd)
        return nullptr;
    std::unique_ptr<WSBRegion> pRegion(static_cast<WSBRegion*>(pClass->CreateObject()));
    if (!pRegion || !pRegion->CreateSBRegion(this, dwData))
    {
        // Creation can fail after the window exists, so the window goes before the object is
        // deleted.
        if (pRegion && pRegion->m_hWnd)
            pRegion->DestroyWindow();
        return nullptr;
    }

    const CRect client = GetClientRect();
    const int nHeight = client.Height() - SB_REGION_INSET;
    // Asked before the new region joins the list, so it speaks of the earlier regions only.
    const bool bModalBefore = HasModalRegion();
    if (pRegion->IsModal())
    {
        for (WSBRegion* pOther : m_regions)
            pOther->ShowRegion(SW_HIDE);
        pRegion->SetRegionPos(
            CRect(client.left + SB_MARGIN, client.top + SB_REGION_INSET, client.right - GripWidth(), client.bottom));
    }
    else
    {
        int nLimit = client.right - GripWidth();
        for (WSBRegion* pOther : m_regions)
        {
            if (!pOther->IsModal())
                nLimit = std::min<int>(nLimit, RegionRect(*pOther).left - 1);
        }
        const int nWidth = pRegion->GetWidthFromHeight(nHeight);
        pRegion->SetRegionPos(CRect(CPoint(nLimit - nWidth, client.top + SB_REGION_INSET), CSize(nWidth, nHeight)));
        // A modal region already covers the bar, so the new one waits hidden until ReleaseRegion
        // shows it.
        if (bModalBefore)
            pRegion->ShowRegion(SW_HIDE);
    }

    // The list must hold the region before ShowHideItems, which reads it for its limit. From here
    // the bar's list carries the object, and ReleaseRegion deletes it.
    m_regions.AddTail(pRegion.get());
    ShowHideItems();
    Invalidate(TRUE);
    UpdateWindow();
    return pRegion.release();
}

// Destroys and deletes the region, so the caller's pointer is dead after TRUE. Null or a region
// not in the list gives FALSE and changes nothing.
BOOL WTavikStatusBar::ReleaseRegion(WSBRegion* pRegion)
{
    const POSITION pos = pRegion ? m_regions.Find(pRegion) : nullptr;
    if (!pos)
        return FALSE;
    m_regions.RemoveAt(pos);
    {
        std::unique_ptr<WSBRegion> pGone(pRegion);
        pGone->DestroyWindow();
    }

    // Regions move before the items are laid out, as the items' limit comes from the region
    // windows.
    PlaceRegions();
    const bool bModal = HasModalRegion();
    // If another modal region remains, the ordinary ones stay hidden.
    for (WSBRegion* pOther : m_regions)
        pOther->ShowRegion(pOther->IsModal() || !bModal ? SW_SHOWNA : SW_HIDE);
    CRect rect = GetClientRect();
    PositionItems(&rect, TRUE, m_placement.position);
    Invalidate(TRUE);
    UpdateWindow();
    return TRUE;
}

BOOL WTavikStatusBar::HasModalRegion() const
{
    for (WSBRegion* pRegion : const_cast<CList<WSBRegion*>&>(m_regions))
    {
        if (pRegion->IsModal())
            return TRUE;
    }
    return FALSE;
}

// Items are placed in client coordinates, so the region's screen rectangle is converted before the
// two are compared.
CRect WTavikStatusBar::RegionRect(CWnd& region) const
{
    CRect rect = region.GetWindowRect();
    ScreenToClient(&rect);
    return rect;
}
