// A dock bar's window and the objects it owns.

#include <tvkui/docking/DockBar.h>

#include <tvkui/docking/DockingFloatFrame.h>
#include <tvkui/docking/DockingManager.h>
#include <tvkui/docking/DockObj.h>

#include <tvkfwk/frames/FrameWnd.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WTavikDockBar, CControlBar)

BEGIN_MESSAGE_MAP(WTavikDockBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kBarStyles[DOCKBAR_COUNT] = {
    CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_3D | CBRS_HIDE_INPLACE,
    CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D | CBRS_HIDE_INPLACE,
    CBRS_ALIGN_LEFT | CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D | CBRS_HIDE_INPLACE,
    CBRS_ALIGN_RIGHT | CBRS_BORDER_RIGHT | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D | CBRS_HIDE_INPLACE,
    CBRS_HIDE_INPLACE,
};
} // namespace

WTavikDockBar::WTavikDockBar()
    : m_hCursorNS(::LoadCursor(nullptr, IDC_SIZENS)), m_hCursorWE(::LoadCursor(nullptr, IDC_SIZEWE)),
      m_hCursorArrow(::LoadCursor(nullptr, IDC_ARROW))
{
}

WTavikDockBar::~WTavikDockBar()
{
    ClearDockObjMap();
}

BOOL WTavikDockBar::Create(CFrameWnd* pFrame, CFrameWnd* pDockFrame, DockBarPos pos, WTavikDockingManager* pManager)
{
    m_pMainFrame = pFrame;
    m_pDockFrame = pDockFrame ? pDockFrame : pFrame;
    m_pManager = pManager;
    m_pos = pos;
    m_dwStyle = kBarStyles[pos];
    if (pos == DOCKBAR_FLOAT)
        return TRUE;

    m_pDockSite = pFrame;
    const LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, m_hCursorArrow, ::GetSysColorBrush(COLOR_BTNFACE));
    if (!CWnd::Create(lpszClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), pFrame, ID_DOCKBAR))
        return FALSE;
    SetOwner(m_pDockFrame);
    ::SetClassLongPtr(m_hWnd, GCL_STYLE, CS_DBLCLKS);
    return TRUE;
}

int WTavikDockBar::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CControlBar::OnCreate(pCreate) == -1)
        return -1;
    Register(this);
    return 0;
}

void WTavikDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

WDockObjArray* WTavikDockBar::GetDockObjArray(DockType type) const
{
    return type >= 0 && type < DOCKTYPE_COUNT ? m_objects[type].get() : nullptr;
}

WDockObjArray& WTavikDockBar::MakeDockObjArray(DockType type)
{
    if (!m_objects[type])
        m_objects[type] = std::make_unique<WDockObjArray>();
    return *m_objects[type];
}

BOOL WTavikDockBar::NoDockObjects() const
{
    return std::ranges::all_of(m_objects, [](const auto& pArray) { return !pArray || pArray->empty(); });
}

int WTavikDockBar::IndexFromObj(const WDockObjArray* pArray, const WTavikDockObj* pObj)
{
    if (!pArray)
        return -1;
    const auto found = std::ranges::find(*pArray, pObj);
    return found == pArray->end() ? -1 : static_cast<int>(found - pArray->begin());
}

int WTavikDockBar::FindLastLine(DockType type) const
{
    const WDockObjArray* pArray = GetDockObjArray(type);
    int nLast = 0;
    for (const WTavikDockObj* pObj : pArray ? *pArray : WDockObjArray())
        nLast = std::max(nLast, pObj->GetDockLine() + 1);
    return nLast;
}

BOOL WTavikDockBar::IsIndexBeginningOfLine(const WDockObjArray& array, int nIndex) const
{
    return nIndex == 0 || array[nIndex - 1]->GetDockLine() != array[nIndex]->GetDockLine();
}

BOOL WTavikDockBar::IsIndexEndOfLine(const WDockObjArray& array, int nIndex) const
{
    const int nLast = static_cast<int>(array.size()) - 1;
    return nIndex >= nLast || array[nIndex + 1]->GetDockLine() != array[nIndex]->GetDockLine();
}

CWnd* WTavikDockBar::FindWindowObject(CRuntimeClass* pClass) const
{
    for (WTavikDockObj* pObj : m_objects[DOCKTYPE_WINDOWS] ? *m_objects[DOCKTYPE_WINDOWS] : WDockObjArray())
    {
        CWnd* pWnd = pObj->GetObjWnd();
        if (pWnd && pWnd->IsKindOf(pClass))
            return pWnd;
        if (CWnd* pFound = pObj->IsContainerItem() ? pObj->FindWindowObject(pClass) : nullptr)
            return pFound;
    }
    return nullptr;
}

CWnd* WTavikDockBar::FindWindowObject(UINT nID) const
{
    for (WTavikDockObj* pObj : m_objects[DOCKTYPE_WINDOWS] ? *m_objects[DOCKTYPE_WINDOWS] : WDockObjArray())
    {
        if (pObj->GetID() == static_cast<int>(nID))
            return pObj->GetObjWnd();
        if (CWnd* pFound = pObj->IsContainerItem() ? pObj->FindWindowObject(static_cast<int>(nID)) : nullptr)
            return pFound;
    }
    return nullptr;
}

WTavikDockObj* WTavikDockBar::FindDockObj(const CWnd* pWnd) const
{
    for (WTavikDockObj* pObj : m_objects[DOCKTYPE_WINDOWS] ? *m_objects[DOCKTYPE_WINDOWS] : WDockObjArray())
    {
        if (pObj->GetObjWnd() == pWnd)
            return pObj;
        for (int i = 0; i < pObj->GetItemCount(); ++i)
        {
            if (pObj->GetDockItem(i)->GetObjWnd() == pWnd)
                return pObj->GetDockItem(i);
        }
    }
    return nullptr;
}

void WTavikDockBar::RenumberAfterRemoval(WDockObjArray& array, int nIndex, int nRemovedLine)
{
    const int nCount = static_cast<int>(array.size());
    if (nCount < 1 || nIndex >= nCount)
        return;
    const auto moveDownFrom = [&](int nFirst) {
        for (int i = nFirst; i < nCount; ++i)
            array[i]->SetDockLine(array[i]->GetDockLine() - 1);
    };
    if (nCount == 1)
        array[0]->SetDockLine(0);
    else if (nIndex > 0)
    {
        const bool bWasAlone =
            array[nIndex]->GetDockLine() != nRemovedLine && array[nIndex - 1]->GetDockLine() != nRemovedLine;
        if (bWasAlone)
            moveDownFrom(nIndex);
    }
    else if (array[0]->GetDockLine() != nRemovedLine)
        moveDownFrom(0);
}

BOOL WTavikDockBar::RemoveDockObj(WTavikDockObj* pObj, BOOL bDestroy)
{
    WDockObjArray* pArray = GetDockObjArray(DOCKTYPE_WINDOWS);
    const int nIndex = IndexFromObj(pArray, pObj);
    if (nIndex < 0)
        return FALSE;
    pArray->erase(pArray->begin() + nIndex);
    RenumberAfterRemoval(*pArray, nIndex, pObj->GetDockLine());
    if (m_nHitIndex >= static_cast<int>(pArray->size()))
        SetHover(DOCKHIT_NONE, CRect());

    CWnd* pWnd = pObj->HasWindow() ? pObj->GetObjWnd() : nullptr;
    if (IsFloatBar())
    {
        WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pObj);
        if (pFrame)
            pFrame->SetDockObj(nullptr);
        if (!bDestroy)
            return TRUE;
        if (pWnd)
            pWnd->SendMessage(WM_CLOSE);
    }
    else
    {
        if (bDestroy && pWnd)
            pWnd->SendMessage(WM_CLOSE);
        UpdateTiling();
    }
    if (bDestroy)
        pObj->DeleteWhenFree();
    return TRUE;
}

void WTavikDockBar::ClearDockObjMap()
{
    for (std::unique_ptr<WDockObjArray>& pArray : m_objects)
    {
        if (!pArray)
            continue;
        // Each object is taken out before its frame is closed, so that the frame cannot delete it a second time.
        WDockObjArray objects = std::move(*pArray);
        pArray.reset();
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        {
            WTavikDockObj* pObj = *it;
            if (IsFloatBar())
            {
                if (WDockingFloatFrame* pFrame = WDockingFloatFrame::OfObject(pObj))
                {
                    pFrame->SetDockObj(nullptr);
                    pFrame->SendMessage(WM_CLOSE);
                }
            }
            else if (pObj->HasWindow())
                pObj->GetObjWnd()->SendMessage(WM_CLOSE);
            pObj->DeleteWhenFree();
        }
    }
    SetHover(DOCKHIT_NONE, CRect());
}

void WTavikDockBar::AppendDockObj(WTavikDockObj* pObj)
{
    MakeDockObjArray(DOCKTYPE_WINDOWS).push_back(pObj);
}

WTavikDockBar* WTavikDockBar::BarOf(DockBarPos pos) const
{
    return m_pManager ? m_pManager->GetDockBar(pos) : nullptr;
}

CRect WTavikDockBar::ObjClientRect(const WTavikDockObj* pObj) const
{
    CRect rect;
    if (pObj->HasWindow())
    {
        rect = pObj->GetObjWnd()->GetWindowRect();
        ScreenToClient(&rect);
    }
    return rect;
}
