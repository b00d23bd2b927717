#include <tvkctl/dragdrop/DragDropTarget.h>

#include <tvkctl/dragdrop/DragSourceManager.h>
#include <tvkfwk/scopes/ScopedValue.h>
#include <tvkfwk/windows/Wnd.h>

namespace
{
constexpr DWORD MillisecondsPerScrolledLine = 100;

/// Scrolls along one axis when the position is near one of its ends.
bool ScrollAtEdge(HWND hWnd, int nBar, int nPosition, int nExtent)
{
    const bool bVertical = nBar == SB_VERT;
    const bool bBackwards = nPosition < DD_DEFSCROLLINSET;
    if (!(GetWindowLong(hWnd, GWL_STYLE) & (bVertical ? WS_VSCROLL : WS_HSCROLL)) ||
        (!bBackwards && nPosition < nExtent - DD_DEFSCROLLINSET))
        return false;
    const int nBefore = GetScrollPos(hWnd, nBar);
    SendMessage(hWnd, bVertical ? WM_VSCROLL : WM_HSCROLL, bBackwards ? SB_LINEUP : SB_LINEDOWN, 0);
    return GetScrollPos(hWnd, nBar) != nBefore;
}

bool IsNearEdge(CRect client, CPoint point)
{
    client.DeflateRect(DD_DEFSCROLLINSET, DD_DEFSCROLLINSET);
    return !client.PtInRect(point);
}
} // namespace

WHilite::~WHilite() = default;

/// Turns the framework's calls into the mix-in's. A drop keeps it alive, since taking the data may delete the window.
class WDragDropTarget::OleTarget : public COleDropTarget, public std::enable_shared_from_this<OleTarget>
{
public:
    explicit OleTarget(WDragDropTarget& owner) : m_owner(owner) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        m_dwLastScrollTime = GetTickCount();
        return OnDragOver(pWnd, pDataObject, dwKeyState, point);
    }

    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        const ScopedValue data(m_pData, pDataObject);
        const BOOL bAcceptable = m_owner.IsDataAcceptable(pDataObject);
        if (WDragSourceManager* pSource = WDragSourceManager::GetRunning())
            pSource->OnTargetAnswer(pWnd->m_hWnd, bAcceptable);
        if (!bAcceptable)
        {
            m_owner.RemoveHilite();
            return DROPEFFECT_NONE;
        }

        m_owner.Scroll(point);
        WHilite* pHilite = nullptr;
        const DROPEFFECT dwPossible = m_owner.DropHitTest(point, pHilite);
        std::unique_ptr<WHilite> pMark(pHilite);
        const DROPEFFECT dwEffect = ForceGoodDropEffect(dwPossible & GetAllowedEffects(), dwKeyState, DROPEFFECT_LINK);
        SetHilite(dwEffect ? std::move(pMark) : nullptr);
        return dwEffect;
    }

    void OnDragLeave(CWnd*) override { m_owner.OnDragLeave(); }

    BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint point) override
    {
        const std::shared_ptr<OleTarget> pAlive = shared_from_this();
        const ScopedValue data(m_pData, pDataObject);
        SetHilite(nullptr);
        return m_owner.OnDrop(pDataObject, dwEffect, point);
    }

    void SetHilite(std::unique_ptr<WHilite> pHilite)
    {
        if (pHilite && m_pHilite && m_pHilite->IsEqual(pHilite.get()))
            return;
        if (m_pHilite)
            m_pHilite->Hide();
        m_pHilite = std::move(pHilite);
        if (m_pHilite)
            m_pHilite->Show();
    }

    HWND m_hWnd = nullptr;
    COleDataObject* m_pData = nullptr;
    DWORD m_dwLastScrollTime = 0;

private:
    WDragDropTarget& m_owner;
    std::unique_ptr<WHilite> m_pHilite;
};

WDragDropTarget::WDragDropTarget() = default;

WDragDropTarget::~WDragDropTarget()
{
    Revoke();
}

BOOL WDragDropTarget::Register(CWnd* pWnd)
{
    Revoke();
    auto pTarget = std::make_shared<OleTarget>(*this);
    if (!pTarget->Register(pWnd))
        return FALSE;
    pTarget->m_hWnd = pWnd->m_hWnd;
    m_pOleTarget = std::move(pTarget);
    return TRUE;
}

void WDragDropTarget::Revoke()
{
    RemoveHilite();
    if (const std::shared_ptr<OleTarget> pTarget = std::exchange(m_pOleTarget, nullptr))
        pTarget->Revoke();
}

DROPEFFECT WDragDropTarget::ForceGoodDropEffect(DROPEFFECT dwEffects, DWORD dwKeyState, DROPEFFECT dwFallback)
{
    const DROPEFFECT dwWanted = dwKeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    for (const DROPEFFECT dwChoice : {dwWanted, DROPEFFECT_COPY_OR_MOVE, dwFallback})
    {
        if (dwEffects & dwChoice)
            return dwEffects & dwChoice;
    }
    return DROPEFFECT_NONE;
}

BOOL WDragDropTarget::IsDataAcceptable(COleDataObject*)
{
    return FALSE;
}

DROPEFFECT WDragDropTarget::DropHitTest(CPoint, WHilite*&)
{
    return DROPEFFECT_COPY_OR_MOVE;
}

void WDragDropTarget::OnDragLeave()
{
    RemoveHilite();
}

BOOL WDragDropTarget::OnDrop(COleDataObject*, DROPEFFECT, CPoint)
{
    RemoveHilite();
    return FALSE;
}

BOOL WDragDropTarget::Scroll(CPoint point)
{
    if (!m_pOleTarget)
        return FALSE;
    const HWND hWnd = m_pOleTarget->m_hWnd;
    CRect client;
    GetClientRect(hWnd, &client);

    // The clock stands while the mouse is away from the edges, so that merely passing one scrolls nothing.
    const DWORD dwNow = GetTickCount();
    DWORD& dwLast = m_pOleTarget->m_dwLastScrollTime;
    if (!IsNearEdge(client, point) || !(GetWindowLong(hWnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)))
        dwLast = dwNow;
    if (dwNow - dwLast < MillisecondsPerScrolledLine)
        return FALSE;
    dwLast = dwNow;

    RemoveHilite();
    return ScrollAtEdge(hWnd, SB_VERT, point.y, client.bottom) || ScrollAtEdge(hWnd, SB_HORZ, point.x, client.right);
}

COleDataObject* WDragDropTarget::GetDragData() const
{
    return m_pOleTarget ? m_pOleTarget->m_pData : nullptr;
}

void WDragDropTarget::RemoveHilite()
{
    if (m_pOleTarget)
        m_pOleTarget->SetHilite(nullptr);
}
