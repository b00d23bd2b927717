#include <tvkctl/dragdrop/DragSourceManager.h>

#include "dragdrop/LitterCursors.h"
#include "menus/ChoiceMenu.h"

#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkfwk/scopes/ScopedValue.h>

namespace
{
WDragSourceManager* g_pRunning = nullptr;

CPoint CursorPosition()
{
    CPoint point;
    GetCursorPos(&point);
    return point;
}
} // namespace

BOOL WDragSourceManager::ms_bDragCancelOnChord = TRUE;

WDragSourceManager::WDragSourceManager(DROPEFFECT dwAllowedEffects)
{
    SetAllowedEffects(dwAllowedEffects);
}

WDragSourceManager::~WDragSourceManager() = default;

void WDragSourceManager::SetAllowedEffects(DROPEFFECT dwEffects)
{
    m_dwAllowedEffects = dwEffects;
    SetLittering(dwEffects, (dwEffects & DROPEFFECT_LITTER) != 0);
}

void WDragSourceManager::SetLittering(DROPEFFECT dwEffects, BOOL bOn)
{
    m_dwLitterChoices = bOn ? dwEffects & DROPEFFECT_COPY_OR_MOVE : DROPEFFECT_NONE;
}

WDragSourceManager* WDragSourceManager::GetRunning()
{
    return g_pRunning;
}

DROPEFFECT WDragSourceManager::DoDragDrop(COleDataSource& source, const RECT* pStartRect)
{
    ResetDrag();
    LoadCursors();
    DROPEFFECT dwEffect = DROPEFFECT_NONE;
    {
        const ScopedValue running(g_pRunning, this);
        dwEffect = source.DoDragDrop(m_dwAllowedEffects & ~DROPEFFECT_LITTER, pStartRect, this);
    }
    SettleLitterEffect(dwEffect);
    return dwEffect;
}

void WDragSourceManager::ResetDrag()
{
    m_dwLitterEffect = DROPEFFECT_NONE;
    m_dwTargetEffect = DROPEFFECT_NONE;
    m_dwKeyState = 0;
    m_hAcceptingTarget = nullptr;
    m_hUnderCursor = nullptr;
    m_bDragged = FALSE;
    m_bCanceled = FALSE;
}

void WDragSourceManager::SettleLitterEffect(DROPEFFECT dwDropEffect)
{
    m_dwTargetEffect = dwDropEffect;
    if (!IsLittering())
        return;
    m_dwLitterEffect = ConfirmLitterEffect(WDragDropTarget::ForceGoodDropEffect(m_dwLitterChoices, m_dwKeyState));
    m_bCanceled = m_dwLitterEffect == DROPEFFECT_NONE;
}

void WDragSourceManager::OnTargetAnswer(HWND hTarget, BOOL bAccepts)
{
    m_hAcceptingTarget = bAccepts ? hTarget : nullptr;
}

BOOL WDragSourceManager::IsLittering() const
{
    // A target is left not only by the mouse but also when a drop on it has no effect, so its being told of leaving
    // proves nothing: what counts is whether the cursor is still over it.
    const bool bOverAcceptingTarget =
        m_hAcceptingTarget && (m_hUnderCursor == m_hAcceptingTarget || IsChild(m_hAcceptingTarget, m_hUnderCursor));
    return m_bDragged && !m_bCanceled && m_dwLitterChoices && !m_dwTargetEffect && !bOverAcceptingTarget;
}

HRESULT WDragSourceManager::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    m_bDragged = TRUE;
    m_dwKeyState = dwKeyState;
    m_hUnderCursor = WindowFromPoint(CursorPosition());

    const DWORD dwKeysThatCount = ms_bDragCancelOnChord ? dwKeyState : dwKeyState & ~m_dwButtonCancel;
    const HRESULT hr = COleDropSource::QueryContinueDrag(bEscapePressed, dwKeysThatCount);
    m_bCanceled = hr == DRAGDROP_S_CANCEL;
    return hr;
}

HRESULT WDragSourceManager::GiveFeedback(DROPEFFECT dwEffect)
{
    m_dwTargetEffect = dwEffect & ~DROPEFFECT_SCROLL;
    const HCURSOR hCursor = CursorFor(m_dwTargetEffect);
    if (!hCursor)
        return COleDropSource::GiveFeedback(dwEffect);
    SetCursor(hCursor);
    return S_OK;
}

HCURSOR WDragSourceManager::CursorFor(DROPEFFECT dwEffect) const
{
    if (IsLittering())
        return m_hLitterCursor ? m_hLitterCursor
                               : GetLitterCursor(WDragDropTarget::ForceGoodDropEffect(m_dwLitterChoices, m_dwKeyState));
    if (dwEffect & DROPEFFECT_MOVE)
        return m_hMoveCursor;
    if (dwEffect & DROPEFFECT_COPY)
        return m_hCopyCursor;
    return dwEffect ? nullptr : m_hNoDropCursor;
}

HCURSOR WDragSourceManager::GetLitterCursor(DROPEFFECT) const
{
    return MoveLitterCursor();
}

HCURSOR WDragSourceManagerMultiLitter::GetLitterCursor(DROPEFFECT dwLitterEffect) const
{
    return dwLitterEffect == DROPEFFECT_COPY ? CopyLitterCursor() : MoveLitterCursor();
}

DROPEFFECT WDragSourceManagerMultiLitter::ConfirmLitterEffect(DROPEFFECT dwLitterEffect)
{
    return IsRightButtonDrag() ? LitterMouseMenu(dwLitterEffect) : dwLitterEffect;
}

DROPEFFECT WDragSourceManagerMultiLitter::LitterMouseMenu(DROPEFFECT dwDefaultEffect)
{
    constexpr UINT CancelId = DROPEFFECT_COPY_OR_MOVE + 1;
    std::vector<MenuChoice> choices = {{DROPEFFECT_MOVE, "&Move Here"}, {DROPEFFECT_COPY, "&Copy Here"}};
    std::erase_if(choices, [&](const MenuChoice& choice) { return !(choice.nId & GetPossibleLitterEffects()); });
    choices.insert(choices.end(), {{0, nullptr}, {CancelId, "Cancel"}});
    return AskWithMenu(GetActiveWindow(), CursorPosition(), choices, dwDefaultEffect) & DROPEFFECT_COPY_OR_MOVE;
}
