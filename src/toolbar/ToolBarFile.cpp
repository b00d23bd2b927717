// The body of the toolbar layout file: reading it in versions 0 to 7, and writing it.

#include <tvkui/toolbar/ToolBar.h>

#include "toolbar/BarRecords.h"
#include "toolbar/BarWalks.h"
#include "toolbar/ItemLayout.h"
#include "toolbar/LayoutFormat.h"
#include "toolbar/StoredItem.h"

#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/toolbar/ToolBarManager.h>

#include <tvkfwk/bars/DockBar.h>
#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

namespace
{

/// Version 0 stores a button size as an index into this table.
constexpr SIZE kIndexedButtonSizes[] = {TB_SMALL_BUTTON, TB_LARGE_BUTTON, TB_HUGE_BUTTON};

/// Before there was a style word, these bits had a field each, and some reserved fields followed.
constexpr DWORD kSeparateStyleBits[] = {BARSTYLE_SYSTEM_DEFINED, BARSTYLE_READ_ONLY, BARSTYLE_PIANO,
                                        BARSTYLE_NO_USER_SHOW, BARSTYLE_INSPECTOR};
constexpr int kReservedFields = 4;

CSize ReadButtonSize(CArchive& ar, UINT nVersion)
{
    if (nVersion >= kVersionWithItemRecords)
        return ar.ReadAs<CSize>();
    const DWORD nIndex = ar.ReadUInt32();
    return nIndex < std::size(kIndexedButtonSizes) ? kIndexedButtonSizes[nIndex] : TB_SMALL_BUTTON;
}

DWORD ReadStyle(CArchive& ar, UINT nVersion)
{
    if (nVersion >= kVersionWithStyleWord)
        return ar.ReadUInt32();
    DWORD dwStyle = 0;
    for (const DWORD dwBit : kSeparateStyleBits)
        dwStyle |= ar.ReadUInt32() ? dwBit : 0;
    for (int i = 0; i < kReservedFields; ++i)
        ar.ReadUInt32();
    return dwStyle;
}

/// Keeps a floating bar in the same part of a screen whose size has changed.
CPoint ScaleToWorkArea(CPoint point, CSize stored, CSize current)
{
    if (stored.cx < 1 || stored.cy < 1 || current.cx < 1 || current.cy < 1)
        return point;
    const auto scale = [](LONGLONG n, LONG nFrom, LONG nTo) {
        return static_cast<int>(std::clamp<LONGLONG>(n * nTo / nFrom, -kMaxStoredCoordinate, kMaxStoredCoordinate));
    };
    return {scale(point.x, stored.cx, current.cx), scale(point.y, stored.cy, current.cy)};
}

CRect RectInDockBar(const CDockBar& dockBar, const CControlBar& bar)
{
    CRect rect = bar.GetWindowRect();
    dockBar.ScreenToClient(&rect);
    return rect;
}

/// How far across its dock bar the row of a hidden bar is stored. Loading groups bars into rows by this number, and a
/// hidden window stays where it last was while the rows around it move, perhaps into its very place.
int RowPositionOfHiddenBar(const CDockBar& dockBar, const CControlBar& bar)
{
    const LayoutAxis axis = dockBar.Axis();
    int nRowsBeforeNext = 0;
    int nSlot = dockBar.FindBar(&bar);
    while (dockBar.GetDockedControlBar(nSlot - 1))
        --nSlot;
    for (; nSlot < dockBar.GetSlotCount(); ++nSlot)
    {
        const CControlBar* pOther = dockBar.GetDockedControlBar(nSlot);
        if (!pOther)
            ++nRowsBeforeNext;
        else if (pOther->IsVisible())
            return axis.Orient(RectInDockBar(dockBar, *pOther)).top - nRowsBeforeNext;
    }
    return axis.Orient(dockBar.GetClientRect()).bottom + dockBar.GetSlotCount() - nRowsBeforeNext;
}

CRect DockedRect(const WTavikToolBar& bar)
{
    CRect rect;
    bar._GetBarRect(rect, FALSE);
    if (bar.IsVisible() || !bar.m_pDockBar)
        return rect;

    const LayoutAxis axis = bar.m_pDockBar->Axis();
    rect = axis.Orient(rect);
    rect.OffsetRect(0, RowPositionOfHiddenBar(*bar.m_pDockBar, bar) - rect.top);
    return axis.Orient(rect);
}

/// The bar's placement with the place where it is now filled in.
TBarPlacement CurrentPlacement(WTavikToolBar& bar)
{
    TBarPlacement placement = bar.GetPlacement();
    if (bar.IsFloating())
    {
        CRect frame;
        bar.GetDockingFrame()->GetWindowRect(&frame);
        placement.ptLastFloat = frame.TopLeft();
    }
    else
    {
        placement.rcLastDocked = DockedRect(bar);
    }
    return placement;
}

} // namespace

CArchive* WTavikToolBar::StartBarStorage(BOOL bLoad, CWnd* pFrame, CFile* pFile)
{
    if (!UseCfgFiles(pFrame))
        return nullptr;

    const ConfigKind& kind = kToolBarFile;
    CString strPrefix;
    GetToolBarManager(pFrame)->GetAppPrefix(strPrefix);
    int nStored = WCustomizeMgr::GetModuleVersion(kCurrentLayoutVersion, kind.numbering);
    CArchive* pArchive =
        pFile ? CreateConfigArchive(bLoad, kind.lpszTitle, kind.dwTag, &nStored, pFile)
              : OpenConfigArchive(bLoad, kind.lpszTitle, kind.dwTag, &nStored, kind.lpszName, nullptr, strPrefix);
    if (!pArchive)
        return nullptr;

    if (!WCustomizeMgr::IsMajorVersion(nStored, kind.numbering))
    {
        ConfigFileErrorMessage(nullptr, kind.lpszTitle, bLoad, IDS_CONFIG_BAD_VERSION);
        AbandonConfigArchive(pArchive);
        return nullptr;
    }
    m_unConfigVersion = WCustomizeMgr::GetPlxUIVersion(nStored, kind.numbering);
    return pArchive;
}

void WTavikToolBar::EndBarStorage(CArchive* pArchive)
{
    m_unConfigVersion = kCurrentLayoutVersion;
    CloseConfigArchive(pArchive);
}

void WTavikToolBar::LoadGlobalProperties(CArchive& ar, BOOL bIgnore, CWnd* pFrame)
{
    m_csArchScreen = CSize(0, 0);
    if (m_unConfigVersion < kVersionWithItemRecords)
        return;

    const int nBorder = ar.ReadInt32();
    const BOOL bCaptionsOn = ar.ReadInt32() != 0;
    if (m_unConfigVersion >= kVersionWithItemBlock)
        ar >> m_csArchScreen;

    if (WTavikToolBarManager* pManager = bIgnore ? nullptr : GetToolBarManager(pFrame))
    {
        pManager->SetBorderSize(nBorder >= 0 && nBorder <= kMaxStoredBorder ? nBorder : m_nDefaultBorder);
        pManager->SetCaptionsOn(bCaptionsOn);
    }
}

void ReadBarRecords(CArchive& ar, WTavikToolBarManager* pManager, const BarRecordSink& take)
{
    // Nothing is allocated by the count, so a wrong one ends with the file and the bars before that are kept.
    bool bCutShort = false;
    for (DWORD nLeft = ar.ReadUInt32(); nLeft > 0 && !bCutShort; --nLeft)
    {
        auto pBar = std::make_unique<WBarData>();
        pBar->m_pManager = pManager;
        WTavikToolBar::LoadBar(ar, *pBar);
        bCutShort = pBar->m_bItemsCutShort;
        take(std::move(pBar));
    }
}

void WTavikToolBar::LoadBar(CArchive& ar, WBarData& data)
{
    data.Reset();
    LoadBarState(ar, data);
    const bool bReadOnly = data.m_dwStyle & BARSTYLE_READ_ONLY;
    if (!bReadOnly || m_unConfigVersion < kVersionWithStyleWord)
        LoadBarItems(ar, data);
    if (bReadOnly)
        data.FreeItemArrays();
}

void WTavikToolBar::LoadBarState(CArchive& ar, WBarData& data)
{
    if (m_unConfigVersion < kVersionWithStyleWord)
        ar >> data.m_bVisible >> data.m_nID;
    else
        ar >> data.m_nID >> data.m_bVisible;
    ar >> data.m_nFloatWidth;
    const CSize button = ReadButtonSize(ar, m_unConfigVersion);
    data.m_cxButton = button.cx;
    data.m_cyButton = button.cy;
    ar >> data.m_strName;

    data.m_PrevDockPos = static_cast<DockPosition>(ar.ReadInt32());
    const auto position = static_cast<DockPosition>(ar.ReadInt32());
    data.m_nDockBarID = DockPosToDockLoc(IsDockedPosition(position) ? position : DOCKPOS_FLOATING);
    ar >> data.m_rect;
    data.m_ptFloat = ScaleToWorkArea(ar.ReadAs<CPoint>(), m_csArchScreen, WorkAreaSize());
    data.m_dwStyle = ReadStyle(ar, m_unConfigVersion);
    data.Sanitize();
}

void WTavikToolBar::LoadBarItems(CArchive& ar, WBarData& data)
{
    if (m_unConfigVersion >= kVersionWithItemBlock)
    {
        data.m_ItemBlock = ar.ReadBytes(ar.ReadUInt32());
        return;
    }

    try
    {
        ReadBarItems(ar, m_unConfigVersion, data.m_pManager, data.m_dwStyle & BARSTYLE_INSPECTOR, data.m_ItemArrays);
    }
    catch (const UnknownItemException&)
    {
        data.m_bItemsCutShort = true;
    }
}

BOOL WTavikToolBar::SaveTavikToolBars(CWnd* pFrame, CFile* pFile)
{
    return WriteConfigBody(StartBarStorage(FALSE, pFrame, pFile), [&](CArchive& ar) {
        const std::vector<WTavikToolBar*> bars = BarsOf(pFrame);
        ar << GetBorderSize(pFrame) << AreCaptionsOn(pFrame) << WorkAreaSize();
        ar.WriteInt32(static_cast<int>(bars.size()));
        for (WTavikToolBar* pBar : bars)
        {
            pBar->SaveBarState(ar);
            if (!pBar->IsReadOnly())
                pBar->SaveBarItems(ar);
        }
    });
}

void WTavikToolBar::SaveBarState(CArchive& ar)
{
    // The frame may be minimised or hidden already, so the bar's own state counts, not whether it can be seen. Until
    // the frame's first show a floating bar is kept hidden whatever its state.
    const BOOL bVisible = IsVisible() || (IsFloating() && !m_bFrameVisible && m_bVisibleState);
    int cx = 0, cy = 0;
    GetItemSizes(cx, cy);
    CString strName;
    GetBarName(strName);
    const TBarPlacement placement = CurrentPlacement(*this);

    ar << m_nID << bVisible << m_nFloatWidth << cx << cy << strName;
    ar.WriteInt32(placement.previous);
    ar.WriteInt32(placement.position);
    ar << placement.rcLastDocked << placement.ptLastFloat << m_nTBStyle;
}

void WTavikToolBar::SaveBarItems(CArchive& ar)
{
    if (!m_itemBlock && m_items.IsEmpty())
        GetItemArray(0);
    const std::vector<BYTE> block = m_itemBlock ? *m_itemBlock : MakeItemBlock(IsInspector(), m_items);
    ar.WriteUInt32(static_cast<DWORD>(block.size()));
    ar.Write(block.data(), static_cast<UINT>(block.size()));
}
