#pragma once

#include <tvkctl/dragdrop/DropEffects.h>
#include <tvkctl/Export.h>
#include <tvkfwk/ole/DataSource.h>
#include <tvkfwk/ole/DropSource.h>

/// The source's side of a drag. It adds littering to OLE's: letting the data go where no target wants it can mean
/// something, such as throwing it away.
class TVKCTL_API WDragSourceManager : public COleDropSource
{
public:
    /// Whether pressing the other mouse button cancels a drag. It does unless this is cleared.
    static BOOL ms_bDragCancelOnChord;

    /// With DROPEFFECT_LITTER among the effects, littering is on for the others.
    explicit WDragSourceManager(DROPEFFECT dwAllowedEffects = DROPEFFECT_COPY_OR_MOVE);
    ~WDragSourceManager() override;

    void SetAllowedEffects(DROPEFFECT dwEffects);
    DROPEFFECT GetAllowedEffects() const { return m_dwAllowedEffects; }

    /// Switches littering on or off; `dwEffects` (copy, move) is what it may stand for.
    void SetLittering(DROPEFFECT dwEffects, BOOL bOn);

    /// Replaces the library's litter cursors. Borrowed.
    void SetLitterCursor(HCURSOR hCursor) { m_hLitterCursor = hCursor; }

    /// Runs the whole drag, while a mouse button is down, and answers with the effect of the drop. It begins when the
    /// mouse leaves the screen rectangle `pStartRect`. Use this rather than the data source's function of the same
    /// name.
    DROPEFFECT DoDragDrop(COleDataSource& source, const RECT* pStartRect = nullptr);

    /// Whether the last DoDragDrop came to a drag at all, and whether the user then called it off.
    BOOL IsDragged() const { return m_bDragged; }
    BOOL IsCanceled() const { return m_bCanceled; }

    /// During the drag: whether letting go now would litter.
    BOOL IsLittering() const;

    /// After the drag: 0 after a cancel, without littering, and over a target that accepted the data, even if it then
    /// did nothing. Otherwise copy when only that is allowed or Ctrl was down, else move.
    DROPEFFECT GetLitterEffect() const { return m_dwLitterEffect; }

    /// The manager of the drag that this process is running, or null.
    static WDragSourceManager* GetRunning();

    HRESULT QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    HRESULT GiveFeedback(DROPEFFECT dwEffect) override;

protected:
    /// Called before each drag to fill the three cursors below. A null cursor, the default, leaves it to OLE.
    virtual void LoadCursors() {}

    /// The cursor that shows what littering would do.
    virtual HCURSOR GetLitterCursor(DROPEFFECT dwLitterEffect) const;

    /// Has the last word on the effect of a drag that ended in littering; 0 makes it a cancelled one.
    virtual DROPEFFECT ConfirmLitterEffect(DROPEFFECT dwLitterEffect) { return dwLitterEffect; }

    DROPEFFECT GetPossibleLitterEffects() const { return m_dwLitterChoices; }
    BOOL IsRightButtonDrag() const { return m_dwButtonDrop == MK_RBUTTON; }

    HCURSOR m_hNoDropCursor = nullptr;
    HCURSOR m_hCopyCursor = nullptr;
    HCURSOR m_hMoveCursor = nullptr;
    HCURSOR m_hLitterCursor = nullptr;

private:
    friend class WDragDropTarget;

    void OnTargetAnswer(HWND hTarget, BOOL bAccepts);
    void ResetDrag();
    void SettleLitterEffect(DROPEFFECT dwDropEffect);
    HCURSOR CursorFor(DROPEFFECT dwEffect) const;

    DROPEFFECT m_dwAllowedEffects = DROPEFFECT_NONE;
    DROPEFFECT m_dwLitterChoices = DROPEFFECT_NONE;
    DROPEFFECT m_dwLitterEffect = DROPEFFECT_NONE;
    DROPEFFECT m_dwTargetEffect = DROPEFFECT_NONE;
    DWORD m_dwKeyState = 0;
    HWND m_hAcceptingTarget = nullptr;
    HWND m_hUnderCursor = nullptr;
    BOOL m_bDragged = FALSE;
    BOOL m_bCanceled = FALSE;
};

/// For data whose littering can be a copy or a move: the cursor tells them apart, and after a drag with the right
/// button a menu lets the user choose.
class TVKCTL_API WDragSourceManagerMultiLitter : public WDragSourceManager
{
public:
    using WDragSourceManager::WDragSourceManager;

protected:
    HCURSOR GetLitterCursor(DROPEFFECT dwLitterEffect) const override;
    DROPEFFECT ConfirmLitterEffect(DROPEFFECT dwLitterEffect) override;

    /// Shows that menu at the cursor and answers with the choice, 0 for none. DoDragDrop calls it when the drag is
    /// over.
    virtual DROPEFFECT LitterMouseMenu(DROPEFFECT dwDefaultEffect);
};
