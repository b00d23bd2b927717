// The "Docking Config File": the five bars with their objects. Reading checks the whole body before anything on the
// screen changes, so that a damaged file leaves the arrangement as it was.

#include <tvkui/docking/DockingManager.h>

#include "docking/DockRecords.h"

#include <tvkui/core/ConfigFile.h>
#include <tvkui/core/ConfigKinds.h>
#include <tvkui/core/ConfigWriter.h>
#include <tvkui/docking/DockBar.h>
#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/application/WinThread.h>
#include <tvkfwk/files/Archive.h>
#include <tvkfwk/objects/Exception.h>

#include <array>
#include <optional>
#include <vector>

namespace dockrecords
{
void Write(CArchive& ar, WTavikDockObj& obj)
{
    obj.ArchiveObject(ar);
    obj.Archive(ar);
}

std::unique_ptr<WTavikDockObj> Read(CArchive& ar)
{
    const ArchiveNesting nesting(ar);
    WTavikDockObj plain;
    plain.ArchiveObject(ar);

    CObject* pObject = plain.GetRTC()->CreateObject();
    std::unique_ptr<WTavikDockObj> pObj(dynamic_cast<WTavikDockObj*>(pObject));
    if (!pObj)
    {
        delete pObject;
        throw CArchiveException(CArchiveException::badClass);
    }
    pObj->Archive(ar);
    pObj->CopyObj(&plain);
    return pObj;
}
} // namespace dockrecords

namespace
{
/// The smallest object record: a class name of one byte, and the fixed fields.
constexpr UINT MIN_OBJECT_RECORD = 2 + 2 + 1 + 4 * 4 + 9 * 16;

struct BarRecord
{
    BOOL bMinimized = FALSE;
    std::vector<std::unique_ptr<WTavikDockObj>> objects;
};

void Check(bool bAllowed)
{
    if (!bAllowed)
        throw CArchiveException(CArchiveException::genericException);
}

/// Lines are numbered from 0, without gaps, in the order of the objects.
void CheckLines(const std::vector<std::unique_ptr<WTavikDockObj>>& objects)
{
    int nLine = 0;
    for (const auto& pObj : objects)
    {
        Check(pObj->GetDockLine() == nLine || pObj->GetDockLine() == nLine + 1);
        Check(&pObj != &objects.front() || pObj->GetDockLine() == 0);
        nLine = pObj->GetDockLine();
    }
}

std::array<std::optional<BarRecord>, DOCKBAR_COUNT> ReadBody(CArchive& ar)
{
    std::array<std::optional<BarRecord>, DOCKBAR_COUNT> bars;
    for (int n = 0; n < DOCKBAR_COUNT; ++n)
    {
        const int nPos = ar.ReadInt32();
        Check(IsDockBarPos(nPos) && !bars[nPos]);
        BarRecord& bar = bars[nPos].emplace();
        const DWORD dwMinimized = ar.ReadUInt32();
        Check(dwMinimized <= 1);
        bar.bMinimized = dwMinimized;
        const int nCount = ar.ReadBoundedCount(MIN_OBJECT_RECORD);
        for (int i = 0; i < nCount; ++i)
        {
            std::unique_ptr<WTavikDockObj> pObj = dockrecords::Read(ar);
            // What stands in a bar stands alone: a page is only ever read inside its sheet.
            Check(pObj->GetDockPos() == nPos && !pObj->GetDockingContainer());
            bar.objects.push_back(std::move(pObj));
        }
        if (IsDockedPos(nPos))
            CheckLines(bar.objects);
    }
    return bars;
}

/// Puts a floating object where it was saved: its window, not its frame, at the stored rectangle.
void RestoreFloating(WTavikDockBar& floatBar, WTavikDockObj* pObj)
{
    CRect stored;
    pObj->GetCurRect(&stored);
    pObj->SetLastRect(DOCKBAR_FLOAT, stored);
    const int nLast = floatBar.GetDockObjArray(DOCKTYPE_WINDOWS)
                          ? static_cast<int>(floatBar.GetDockObjArray(DOCKTYPE_WINDOWS)->size())
                          : 0;
    if (!pObj->CreateDockingObj(WTavikDockObj::GetFloatingParent(), nullptr) ||
        !floatBar.FloatDockObj(pObj, stored.TopLeft(), CPoint(), nLast))
    {
        if (!floatBar.RemoveDockObj(pObj, TRUE))
            delete pObj;
        return;
    }
    if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pObj))
    {
        CPoint client;
        pFrame->ClientToScreen(&client);
        const CRect frame = pFrame->GetWindowRect() + (stored.TopLeft() - client);
        pFrame->SetWindowPos(nullptr, frame.left, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
} // namespace

BOOL WTavikDockingManager::SaveDockingConfiguration()
{
    if (m_bars.size() != DOCKBAR_COUNT)
        return FALSE;
    int nVersion = kDockingFileVersion;
    CArchive* pArchive = OpenConfigArchive(FALSE, kDockingFileTitle, kDockingFileTag, &nVersion, kDockingFileName);
    return WriteConfigBody(pArchive, [this](CArchive& ar) {
        for (const DockBarPos pos : kMapOrder)
        {
            ar.WriteInt32(pos);
            GetDockBar(pos)->ArchiveDockBar(ar);
        }
    });
}

void WTavikDockBar::ArchiveDockBar(CArchive& ar)
{
    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    ar.WriteUInt32(m_bMinimized ? 1 : 0);
    ar.WriteUInt32(pArray ? static_cast<DWORD>(pArray->size()) : 0);
    for (WTavikDockObj* pObj : pArray ? *pArray : WDockObjArray())
        dockrecords::Write(ar, *pObj);
}

BOOL WTavikDockingManager::LoadDockingConfiguration(BOOL)
{
    if (m_bars.size() != DOCKBAR_COUNT)
        return FALSE;
    int nVersion = 0;
    CArchive* pArchive = OpenConfigArchive(TRUE, kDockingFileTitle, kDockingFileTag, &nVersion, kDockingFileName);
    if (!pArchive)
        return FALSE;

    std::array<std::optional<BarRecord>, DOCKBAR_COUNT> bars;
    try
    {
        WTavikDockObj::SetManager(this);
        bars = ReadBody(*pArchive);
    }
    catch (const std::exception&)
    {
        AbandonConfigArchive(pArchive);
        return FALSE;
    }
    CloseConfigArchive(pArchive);

    ResetDockBarMap();
    WTavikDockObj::SetManager(this);
    for (const DockBarPos pos : kMapOrder)
    {
        WTavikDockBar& bar = *GetDockBar(pos);
        BarRecord& record = *bars[pos];
        bar.SetMinimizedFlag(FALSE);
        if (bar.IsFloatBar())
        {
            for (auto& pObj : record.objects)
                RestoreFloating(bar, pObj.release());
        }
        else
        {
            for (auto& pObj : record.objects)
            {
                WTavikDockObj* pLoaded = pObj.release();
                bar.AppendDockObj(pLoaded);
                // A host's template need not say WS_VISIBLE; a minimised bar hides the window again below.
                if (!pLoaded->CreateDockingObj(&bar, nullptr))
                    bar.RemoveDockObj(pLoaded, TRUE);
                else
                    pLoaded->GetObjWnd()->ShowWindow(SW_SHOWNA);
            }
        }
        // A minimised bar is not tiled at its full size first: the rectangles its objects will be restored to are
        // the ones in the file, not what the frame, perhaps not yet complete, would give them now.
        if (record.bMinimized && !record.objects.empty())
            bar.MinimizeBar();
        else
        {
            if (!record.objects.empty() && !bar.IsFloatBar())
                bar.UpdateTiling();
            bar.SetMinimizedFlag(record.bMinimized);
        }
    }
    return TRUE;
}
