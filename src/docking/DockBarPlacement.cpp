// Where a dock bar puts an object that is created, loaded, dropped or floated: beside another, in a new line, into a
// container, or into a float frame of its own. The same decision, as a test, gives the drag's feedback.

#include <tvkui/docking/DockBar.h>

#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/geometry/Transposition.h>

#include <algorithm>

namespace
{
// The flags of FitObjectIntoArray.
constexpr UINT FIT_TEST = 1;
constexpr UINT FIT_NEW_LINE = 2;
constexpr UINT FIT_BEFORE = 4;
constexpr UINT FIT_AFTER = 8;

constexpr int ROOM = 22; ///< What a line keeps free before its first object and after its last.
// Half the thickness of the band that marks an insertion: a target's left edge at 100 gives a band
// from 98 to 102.
constexpr int BAND_HALF = 2;

/// A new object of a container class; null, and nothing kept, when the class makes no dock object.
WTavikDockObj* NewContainer(CRuntimeClass* pClass)
{
    CObject* pObject = pClass->CreateObject();
    auto* pContainer = dynamic_cast<WTavikDockObj*>(pObject);
    if (!pContainer)
    {
        delete pObject;
        return nullptr;
    }
    pContainer->SetRTC(pClass);
    return pContainer;
}

/// The class of container that an object merges into: the one it needs, or its own when it is a container itself.
CRuntimeClass* MergeClass(WTavikDockObj* pObj)
{
    if (CRuntimeClass* pClass = pObj->GetDockingContainer())
        return pClass;
    return pObj->IsContainerItem() ? pObj->GetRTC() : nullptr;
}

/// A container whose window could not be made gives its object back before it goes, and the object returns to the
/// container it came from, which is still in its bar: nothing has changed.
void DiscardContainer(WTavikDockObj* pContainer, WTavikDockObj* pObj, WTavikDockObj* pFormer)
{
    pContainer->RemoveDockItem(pObj);
    delete pContainer;
    if (pFormer)
        pFormer->InsertDockItem(pObj);
}

// Compares the exact class, so an object of a derived class does not count as a match.
bool IsOfClass(WTavikDockObj* pObj, CRuntimeClass* pClass)
{
    return pObj->GetRTC() == pClass;
}
} // namespace

// Gives an empty rectangle for an object without a window, which no point can hit. A floating
// object is measured by its whole frame, so its caption counts as part of it.
void WTavikDockBar::GetObjectVisibleRect(WTavikDockObj* pObj, CRect& rect) const
{
    rect.SetRectEmpty();
    if (!pObj->HasWindow())
        return;
    if (pObj->GetDockPos() == DOCKBAR_FLOAT)
    {
        if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pObj))
        {
            rect = pFrame->GetWindowRect();
            return;
        }
    }
    rect = pObj->GetObjWnd()->GetWindowRect();
}

// The outer tenth on each side of r counts as an edge. In a corner the direction along the bar's
// line is asked first: with r 200 by 100 at the origin, the point (10, 5) is PDO_BEFORE on a
// horizontal bar and PDO_ABOVE on a vertical one.
UINT WTavikDockBar::GetTargetLocation(CRect r, CPoint p, BOOL bMerge) const
{
    if (IsFloatBar())
        return r.PtInRect(p) ? PDO_ONTO : PDO_FLOAT;
    const int dx = r.Width() / 10;
    const int dy = r.Height() / 10;
    const auto alongTests = [&]() -> UINT {
        if (p.x < r.left + dx)
            return PDO_BEFORE;
        if (p.x > r.right - dx)
            return PDO_AFTER;
        return PDO_NONE;
    };
    const auto acrossTests = [&]() -> UINT {
        if (p.y < r.top + dy)
            return PDO_ABOVE;
        if (p.y > r.bottom - dy)
            return PDO_BELOW;
        return PDO_NONE;
    };
    const UINT nFirst = IsHorizontal() ? alongTests() : acrossTests();
    if (nFirst != PDO_NONE)
        return nFirst;
    const UINT nSecond = IsHorizontal() ? acrossTests() : alongTests();
    if (nSecond != PDO_NONE)
        return nSecond;
    // Without bMerge the middle is halved along the bar instead, so on a docked bar the caller
    // gets a side and not PDO_ONTO or PDO_NONE.
    if (bMerge)
        return PDO_ONTO;
    if (IsHorizontal())
        return p.x < r.CenterPoint().x ? PDO_BEFORE : PDO_AFTER;
    return p.y < r.CenterPoint().y ? PDO_ABOVE : PDO_BELOW;
}

// Finds the object that a point in screen coordinates refers to, or -1 when there is no array or
// no line claims the point. An empty array gives 0, which is not a valid index, so callers check
// for emptiness first.
int WTavikDockBar::IndexFromPoint(DockType type, CPoint pt) const
{
    if (IsFloatBar())
        return 0;
    const WDockObjArray* pArray = GetDockObjArray(type);
    if (!pArray)
        return -1;
    if (pArray->empty())
        return 0;
    // Worked out as for a row: x along the bar, y across it.
    const LayoutAxis axis(IsHorizontal());
    const CPoint p = axis.Orient(pt);
    for (int i = 0; i < static_cast<int>(pArray->size()); ++i)
    {
        CRect v;
        GetObjectVisibleRect((*pArray)[i], v);
        v = axis.Orient(v);
        const bool bInLine = v.top <= p.y && p.y <= v.bottom;
        // A point in the gap ahead of a line goes to the line's first object.
        if (IsIndexBeginningOfLine(*pArray, i) && p.y < v.top)
            return i;
        if (bInLine && p.x < v.right)
            return i;
        // Right of the last object in a line still means that object.
        if (IsIndexEndOfLine(*pArray, i) && bInLine)
            return i;
    }
    // No line took the point. With an oriented bar from 0 to 100, y up to 2 gives the first
    // object, y above 98 the last, and anything between gives -1.
    CRect inner = axis.Orient(GetWindowRect());
    inner.DeflateRect(2, 2);
    if (p.y <= inner.top)
        return 0;
    if (p.y > inner.bottom)
        return static_cast<int>(pArray->size()) - 1;
    return -1;
}

// With bTest nothing moves and only the decision is written to pInfo, which may be null. Without
// it the same decision is carried out, so feedback and drop agree. On a docked bar an object
// dropped on itself stays as it is.
BOOL WTavikDockBar::PlaceDockObj(WTavikDockObj* pObj, CPoint pt, BOOL bTest, TPDOInfo* pInfo)
{
    if (IsFloatBar())
        return PlaceFloatingDockObj(pObj, pt, bTest, pInfo);
    TPDOInfo scratch;
    TPDOInfo& info = pInfo ? *pInfo : scratch;
    info.nLocation = PDO_NONE;
    info.pTarget = nullptr;

    WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (!pArray || pArray->empty())
    {
        // PDO_ONTO with a null target stands for an empty bar; GetDropTargetRect relies on that
        // pair to draw a strip along the bar's edge.
        info.nLocation = PDO_ONTO;
        if (bTest)
            return TRUE;
        return FitObjectIntoArray(&MakeDockObjArray(DOCKTYPE_WINDOWS), pObj, 0, FIT_BEFORE);
    }

    int i = IndexFromPoint(DOCKTYPE_WINDOWS, pt);
    if (i < 0)
        i = static_cast<int>(pArray->size()) - 1; // a point past the last line goes after the last object
    WTavikDockObj* pTarget = (*pArray)[i];
    CRect v;
    GetObjectVisibleRect(pTarget, v);
    info.pTarget = pTarget;
    if (pTarget == pObj)
    {
        info.nLocation = PDO_ONTO;
        return TRUE;
    }

    // Merging needs a target of exactly the container class and a point away from its edges; on
    // the outer tenths the object is still docked beside the target.
    if (CRuntimeClass* pClass = MergeClass(pObj);
        pClass && IsOfClass(pTarget, pClass) && GetTargetLocation(v, pt, TRUE) == PDO_ONTO)
    {
        if (!bTest)
            MoveDockObjectsIntoContainer(pTarget, pObj);
        info.nLocation = PDO_ONTO;
        return TRUE;
    }

    const UINT nLocation = GetTargetLocation(v, pt, FALSE);
    info.nLocation = nLocation;
    if (bTest)
        return TRUE;
    const bool bBefore = nLocation == PDO_BEFORE || nLocation == PDO_ABOVE;
    // Along the line means joining the target's line: before or after on a horizontal bar, above
    // or below on a vertical one. The other two locations open a new line.
    const bool bAlongLine = IsHorizontal() ? (nLocation == PDO_BEFORE || nLocation == PDO_AFTER)
                                           : (nLocation == PDO_ABOVE || nLocation == PDO_BELOW);
    if (bAlongLine)
        return FitObjectIntoArray(pArray, pObj, i, bBefore ? FIT_BEFORE : FIT_AFTER);

    // A new line before or after the target's whole line.
    while (bBefore && i > 0 && !IsIndexBeginningOfLine(*pArray, i))
        --i;
    // With lines {A, B} and {C}, a drop below A moves i from 0 to 1, and FIT_AFTER then inserts at
    // 2, between the two lines.
    while (!bBefore && !IsIndexEndOfLine(*pArray, i))
        ++i;
    return FitObjectIntoArray(pArray, pObj, i, FIT_NEW_LINE | (bBefore ? FIT_BEFORE : FIT_AFTER));
}

// Works in three stages: get an object whose window is a child of this bar, insert it with a line
// number, then give it this bar's position and lay the bars out again. nIndex refers to the array
// as it is before the object is taken out of it.
BOOL WTavikDockBar::FitObjectIntoArray(WDockObjArray* pArray, WTavikDockObj* pObj, int nIndex, UINT nFlags)
{
    if (nFlags & FIT_TEST)
        return TRUE;

    WTavikDockBar* pSourceBar = nullptr;
    // A container that the move empties goes only once the new one stands, so that a failure can give the object back.
    WTavikDockObj* pEmptied = nullptr;
    // An object that needs a container is wrapped in a new one, and from then on the container is
    // what gets docked.
    if (CRuntimeClass* pClass = pObj->GetDockingContainer())
    {
        WTavikDockObj* pContainer = NewContainer(pClass);
        if (!pContainer)
            return FALSE;
        // Has to be read before TakeIntoContainer takes the object out of it; DiscardContainer
        // needs it to undo the move.
        WTavikDockObj* pFormer = pObj->GetContainer();
        pEmptied = TakeIntoContainer(pContainer, pObj);
        if (!pContainer->CreateObj(pClass, m_pos, CPoint()))
        {
            DiscardContainer(pContainer, pObj, pFormer);
            return FALSE;
        }
        pObj = pContainer;
    }
    else
    {
        if (WTavikDockBar* pOld = BarOf(pObj->GetDockPos()))
        {
            const int nOldIndex = IndexFromObj(pOld->GetDockObjArray(DOCKTYPE_WINDOWS), pObj);
            if (nOldIndex >= 0)
            {
                pOld->RemoveDockObj(pObj, FALSE);
                // Taking the object out of this same array shifts what follows: moving object 0 to
                // index 2 now means index 1.
                if (pOld == this && nOldIndex < nIndex)
                    --nIndex;
                else if (pOld != this)
                    pSourceBar = pOld;
            }
        }
        if (!pObj->HasWindow())
        {
            if (!pObj->CreateObj(pObj->GetRTC(), m_pos, CPoint()))
                return FALSE;
        }
        else
        {
            // The dock position is still the old one here, since SetDockPos comes further down, so
            // it still tells whether the object was floating.
            WDockingFloatFrame* pOldFrame =
                pObj->GetDockPos() == DOCKBAR_FLOAT ? WDockingFloatFrame::OfObject(pObj) : nullptr;
            // The window must change parent before its old frame closes, because destroying a
            // window destroys its children too.
            pObj->GetObjWnd()->SetParent(this);
            if (pOldFrame)
            {
                pOldFrame->SetDockObj(nullptr);
                pOldFrame->PostMessage(WM_CLOSE);
            }
        }
    }

    const int nCount = static_cast<int>(pArray->size());
    // The removal above may have shortened or emptied the array, so the index is fitted to the
    // count as it is now.
    nIndex = std::clamp(nIndex, 0, nCount);
    if (pArray->empty())
    {
        pObj->SetDockLine(0);
        pArray->insert(pArray->begin(), pObj);
    }
    else if (!(nFlags & FIT_NEW_LINE))
    {
        // The line is read before nIndex moves on, as the object after the target may already
        // belong to the next line.
        const int nLine = nIndex < nCount ? (*pArray)[nIndex]->GetDockLine() : pArray->back()->GetDockLine();
        if ((nFlags & FIT_AFTER) && nIndex < nCount)
            ++nIndex;
        pObj->SetDockLine(nLine);
        pArray->insert(pArray->begin() + nIndex, pObj);
        AdjustObjectInLine(pArray, pObj, nIndex);
    }
    else
    {
        if (nFlags & FIT_AFTER)
            ++nIndex;
        nIndex = std::min(nIndex, nCount);
        const int nLine = nIndex < nCount ? (*pArray)[nIndex]->GetDockLine() : pArray->back()->GetDockLine() + 1;
        pObj->SetDockLine(nLine);
        pArray->insert(pArray->begin() + nIndex, pObj);
        BreakLine(pArray, nIndex + 1);
    }

    // The object takes this bar's position before its minimised state, so that restoring it gives it the size it
    // last had here, not the one it had where it came from.
    CRect last;
    pObj->GetLastRect(m_pos, last);
    pObj->SetCurRect(&last);
    pObj->SetDockPos(m_pos);
    pObj->SetNewMinimizedState(m_bMinimized);
    // SW_SHOWNA shows the window without activating it; in a minimised bar it is not shown here.
    if (!m_bMinimized && pObj->HasWindow())
        pObj->GetObjWnd()->ShowWindow(SW_SHOWNA);
    // The emptied container has to leave its bar before the tiling, or it would still be laid out
    // if it stands in this one.
    DisposeEmptied(pEmptied);
    UpdateTiling();
    if (pSourceBar)
        pSourceBar->UpdateTiling();
    return TRUE;
}

// Splits a line at nIndex by raising the line number of that object and all after it: 0, 0, 0, 1
// split at 2 becomes 0, 0, 1, 2. Does nothing at index 0, past the end, or where a line already
// begins.
void WTavikDockBar::BreakLine(WDockObjArray* pArray, int nIndex)
{
    if (nIndex <= 0 || nIndex >= static_cast<int>(pArray->size()) || IsIndexBeginningOfLine(*pArray, nIndex))
        return;
    for (int i = nIndex; i < static_cast<int>(pArray->size()); ++i)
        (*pArray)[i]->SetDockLine((*pArray)[i]->GetDockLine() + 1);
}

// Makes room for an object that FitObjectIntoArray has just inserted at nIndex; its line number
// must already be set. Lengths are measured along the bar, so a column is handled like a row.
void WTavikDockBar::AdjustObjectInLine(WDockObjArray* pArray, WTavikDockObj* pObj, int nIndex)
{
    const LayoutAxis axis(IsHorizontal());
    const CRect B = axis.Orient(GetWindowRect());
    CRect last;
    pObj->GetLastRect(m_pos, last);
    const int n = axis.Orient(last.Size()).cx;
    WDockObjArray& array = *pArray;

    if (IsIndexEndOfLine(array, nIndex))
    {
        // In a row the objects before it give up room, nearest first; in a column only the one above it does. Either
        // way, one that would shrink below its minimum lets the new object start a line of its own.
        for (int j = nIndex - 1; j >= 0 && array[j]->GetDockLine() == pObj->GetDockLine(); --j)
        {
            CRect r;
            array[j]->GetCurRect(&r);
            r = axis.Orient(r);
            // With the bar ending at 500 and a new length of 100, a neighbour that ends at 378 or
            // earlier leaves enough room and is passed over.
            if (IsHorizontal() && r.right + n + ROOM <= B.right)
                continue;
            const int nMin = axis.Orient(array[j]->GetMinRect()->Size()).cx;
            const bool bRoom = IsHorizontal() ? r.Width() - n > nMin : r.Width() - n - ROOM >= nMin;
            if (!bRoom)
            {
                // Objects between j and the new one move to the new line together with it.
                BreakLine(pArray, j + 1);
                return;
            }
            // A neighbour 300 long gives up 122 for a new length of 100 and keeps 178. The
            // rectangle is turned back to the bar's own direction before it is stored.
            r.right -= n + ROOM;
            r = axis.Orient(r);
            array[j]->SetCurRect(&r);
            return;
        }
        return;
    }
    for (int j = nIndex + 1; j < static_cast<int>(array.size()) && array[j]->GetDockLine() == pObj->GetDockLine(); ++j)
    {
        CRect r;
        array[j]->GetCurRect(&r);
        r = axis.Orient(r);
        // With the bar ending at 500 the limit is 478: a follower at 300 can move along for a new
        // length of 100, but not for one of 200.
        if (r.left + n <= B.right - ROOM)
            continue;
        const CRect d = axis.Orient(*pObj->GetDefaultRect(m_pos));
        // If the default size fits where the last one did not, it is stored as the last rectangle,
        // which FitObjectIntoArray reads right afterwards. Otherwise the followers from j on go to
        // the next line.
        if (d.Width() + r.left <= B.right - ROOM)
            pObj->SetLastRect(m_pos, axis.Orient(d));
        else
            BreakLine(pArray, j);
        return;
    }
}

// Merges the object into the first floating container of the right class under the point, and
// otherwise floats it in a frame of its own. pInfo is also input here: its ptOffset places the new
// frame relative to the cursor.
BOOL WTavikDockBar::PlaceFloatingDockObj(WTavikDockObj* pObj, CPoint pt, BOOL bTest, TPDOInfo* pInfo)
{
    TPDOInfo scratch;
    TPDOInfo& info = pInfo ? *pInfo : scratch;
    info.nLocation = PDO_NONE;
    info.pTarget = nullptr;

    const WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    if (CRuntimeClass* pClass = MergeClass(pObj); pClass && pArray)
    {
        for (WTavikDockObj* pTarget : *pArray)
        {
            CRect v;
            GetObjectVisibleRect(pTarget, v);
            if (!IsOfClass(pTarget, pClass) || !v.PtInRect(pt))
                continue;
            // The object itself or its present container under the cursor is reported as the
            // target, but nothing is moved.
            const bool bAlreadyThere = pTarget == pObj || pObj->GetContainer() == pTarget;
            if (!bTest && !bAlreadyThere)
                MoveDockObjectsIntoContainer(pTarget, pObj);
            info.nLocation = PDO_ONTO;
            info.pTarget = pTarget;
            return TRUE;
        }
    }
    if (bTest)
    {
        info.nLocation = PDO_FLOAT;
        return TRUE;
    }
    return FloatDockObj(pObj, pt, info.ptOffset);
}

// Takes the object from where it is, or wraps it in a new container, and builds a float frame
// around its window at pt plus ptOffset. DOCKBAR_FLOAT becomes its position only once the frame
// stands.
BOOL WTavikDockBar::FloatDockObj(WTavikDockObj* pObj, CPoint pt, CPoint ptOffset, int nIndex)
{
    WTavikDockBar* pSourceBar = nullptr;
    WTavikDockObj* pEmptied = nullptr;
    WTavikDockObj* pItem = nullptr;
    WTavikDockObj* pFormer = nullptr;
    if (CRuntimeClass* pClass = pObj->GetDockingContainer())
    {
        WTavikDockObj* pContainer = NewContainer(pClass);
        if (!pContainer)
            return FALSE;
        pContainer->SetDockPos(pObj->GetPrevDockPos());
        pContainer->SetDockPos(pObj->GetDockPos());
        pFormer = pObj->GetContainer();
        pEmptied = TakeIntoContainer(pContainer, pObj);
        if (!pContainer->CreateObj(pClass, DOCKBAR_FLOAT, CPoint()))
        {
            DiscardContainer(pContainer, pObj, pFormer);
            return FALSE;
        }
        pItem = pObj;
        pObj = pContainer;
    }
    else
    {
        const bool bWasFloating = pObj->GetDockPos() == DOCKBAR_FLOAT;
        if (WTavikDockBar* pOld = BarOf(pObj->GetDockPos()))
        {
            if (pOld->RemoveDockObj(pObj, FALSE) && pOld != this)
                pSourceBar = pOld;
        }
        if (!pObj->HasWindow())
        {
            if (!pObj->CreateObj(pObj->GetRTC(), DOCKBAR_FLOAT, CPoint()))
                return FALSE;
        }
        else if (bWasFloating)
        {
            if (WDockingFloatFrame* pOldFrame = WDockingFloatFrame::OfObject(pObj))
            {
                // Parks the window outside the old frame, so that closing that frame does not
                // destroy it before the new frame takes it.
                pObj->GetObjWnd()->SetParent(pOldFrame->GetTopLevelFrame());
                pOldFrame->SetDockObj(nullptr);
                pOldFrame->PostMessage(WM_CLOSE);
            }
        }
    }

    WDockObjArray& array = MakeDockObjArray(DOCKTYPE_WINDOWS);
    pObj->SetDockLine(0);
    // Nothing may change the array until the frame is created, because the failure path erases
    // through this iterator.
    const auto at = array.insert(array.begin() + std::clamp<int>(nIndex, 0, static_cast<int>(array.size())), pObj);
    pObj->SetNewMinimizedState(m_bMinimized);

    auto* pFrame = new WDockingFloatFrame;
    if (!pFrame->Create(pObj->GetObjWnd(), pt + ptOffset))
    {
        // The frame has deleted itself. The object is the caller's again; a page goes back to where it was.
        array.erase(at);
        if (pItem)
            DiscardContainer(pObj, pItem, pFormer);
        return FALSE;
    }
    pObj->SetDockPos(DOCKBAR_FLOAT);
    DisposeEmptied(pEmptied);
    if (pSourceBar)
        pSourceBar->UpdateTiling();
    return TRUE;
}

void WTavikDockBar::MoveDockObjectsIntoContainer(WTavikDockObj* pContainer, WTavikDockObj* pObj)
{
    DisposeEmptied(TakeIntoContainer(pContainer, pObj));
}

// Moves an object, or all items of a container, into pContainer. Returns the container this left
// empty, or null; the caller passes it to DisposeEmptied once the move is final. pObj must not be
// pContainer itself, or it would be reported as emptied; the callers here rule that out.
WTavikDockObj* WTavikDockBar::TakeIntoContainer(WTavikDockObj* pContainer, WTavikDockObj* pObj)
{
    if (pObj->IsContainerItem())
    {
        // Runs backwards, so that a removal does not shift the items still to come.
        for (int i = pObj->GetItemCount() - 1; i >= 0; --i)
        {
            WTavikDockObj* pItem = pObj->GetDockItem(i);
            pObj->RemoveDockItem(pItem);
            pContainer->InsertDockItem(pItem);
        }
        return pObj;
    }
    WTavikDockObj* pCurrent = pObj->GetContainer();
    if (pCurrent == pContainer)
        return nullptr;
    if (pCurrent)
        pCurrent->RemoveDockItem(pObj);
    pContainer->InsertDockItem(pObj);
    return pCurrent && pCurrent->GetItemCount() == 0 ? pCurrent : nullptr;
}

// Takes null for "nothing was emptied". The frame is looked up first, while the container is still
// in its bar.
void WTavikDockBar::DisposeEmptied(WTavikDockObj* pEmptied)
{
    if (!pEmptied)
        return;
    // The emptied container leaves its bar; it goes once no handler or drag still uses it.
    WDockingFloatFrame* pFrame =
        pEmptied->GetDockPos() == DOCKBAR_FLOAT ? WDockingFloatFrame::OfObject(pEmptied) : nullptr;
    if (WTavikDockBar* pBar = BarOf(pEmptied->GetDockPos()))
        pBar->RemoveDockObj(pEmptied, FALSE);
    if (pFrame)
    {
        // The frame must let go of the container before the posted WM_CLOSE arrives. Closing it
        // also destroys the container's window inside it, so that window gets no message of its
        // own.
        pFrame->SetDockObj(nullptr);
        pFrame->PostMessage(WM_CLOSE);
    }
    else if (pEmptied->HasWindow())
        pEmptied->GetObjWnd()->PostMessage(WM_CLOSE);
    pEmptied->DeleteWhenFree();
}

// Runs PlaceDockObj as a test and turns its answer into a screen rectangle for the drag's outline.
// bDocked becomes 0 for a floating result, where DrawDragRect then moves the rectangle to the
// cursor.
BOOL WTavikDockBar::GetDropTargetRect(WTavikDockObj* pObj, CPoint pt, CRect& rect, int& bDocked)
{
    TPDOInfo info;
    PlaceDockObj(pObj, pt, TRUE, &info);
    rect.SetRectEmpty();
    bDocked = 1;
    const LayoutAxis axis(IsHorizontal());
    switch (info.nLocation)
    {
    case PDO_FLOAT:
    {
        // A page in a floating container is shown at the size of the whole frame; otherwise the
        // last floating rectangle serves.
        WTavikDockObj* pShown = pObj;
        if (WTavikDockObj* pSheet = pObj->GetContainer())
            pShown = pSheet;
        if (pShown->GetDockPos() == DOCKBAR_FLOAT && WDockingFloatFrame::OfObject(pShown))
            rect = WDockingFloatFrame::OfObject(pShown)->GetWindowRect();
        else
            pObj->GetLastRect(DOCKBAR_FLOAT, rect);
        bDocked = 0;
        break;
    }
    case PDO_ONTO:
        if (info.pTarget)
            GetObjectVisibleRect(info.pTarget, rect);
        else
        {
            CRect last;
            pObj->GetLastRect(m_pos, last);
            rect = GetWindowRect();
            // The strip has the thickness the object last had on this bar and grows from the bar's
            // outer edge: a top bar at 50 with thickness 120 gives 50 to 170.
            const int nThickness = axis.Orient(last.Size()).cy;
            switch (m_pos)
            {
            case DOCKBAR_TOP:
                rect.bottom = rect.top + nThickness;
                break;
            case DOCKBAR_BOTTOM:
                rect.top = rect.bottom - nThickness;
                break;
            case DOCKBAR_LEFT:
                rect.right = rect.left + nThickness;
                break;
            default:
                rect.left = rect.right - nThickness;
                break;
            }
        }
        break;
    case PDO_BEFORE:
    case PDO_AFTER:
    case PDO_ABOVE:
    case PDO_BELOW:
    {
        CRect t;
        GetObjectVisibleRect(info.pTarget, t);
        const CRect B = GetWindowRect();
        const bool bVerticalBand = info.nLocation == PDO_BEFORE || info.nLocation == PDO_AFTER;
        if (bVerticalBand)
        {
            const int x = info.nLocation == PDO_BEFORE ? t.left : t.right;
            // Beside a target in a row the band is as high as the target; on a vertical bar it
            // runs the full height, because the object would get a new column.
            rect = IsHorizontal() ? CRect(x - BAND_HALF, t.top, x + BAND_HALF, t.bottom)
                                  : CRect(x - BAND_HALF, B.top, x + BAND_HALF, B.bottom);
        }
        else
        {
            const int y = info.nLocation == PDO_ABOVE ? t.top : t.bottom;
            // The reverse case: across the whole bar for a new row, or just the target's width
            // within a column.
            rect = IsHorizontal() ? CRect(B.left, y - BAND_HALF, B.right, y + BAND_HALF)
                                  : CRect(t.left, y - BAND_HALF, t.right, y + BAND_HALF);
        }
        break;
    }
    default:
        break;
    }
    return TRUE;
}
