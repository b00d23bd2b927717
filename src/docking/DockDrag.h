#pragma once

// The drag of a dock object: what the data stands for, and the source that draws where the object would land.

#include <tvkui/docking/DockTypes.h>

#include <tvkctl/dragdrop/DragSourceManager.h>
#include <tvkfwk/windows/DragOutline.h>

#include <optional>

class COleDataObject;
class WTavikDockObj;

class WDockDragSourceManager : public WDragSourceManagerMultiLitter
{
public:
    /// What the drag data's ticket stands for. The data also holds the object's token, which must still match it.
    struct Payload
    {
        WTavikDockObj* pObj;
        WDockDragSourceManager* pSource;
    };

    explicit WDockDragSourceManager(WTavikDockObj& obj);

    /// The object of a running drag of this process, or null.
    static Payload* Find(COleDataObject* pData);

    /// The desktop is locked from here until EraseDragRect.
    void BeginDragRect();
    void EraseDragRect();

    HRESULT QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    HRESULT GiveFeedback(DROPEFFECT dwEffect) override;

protected:
    void LoadCursors() override;

private:
    /// Where a drop at the cursor would go now: a side, or floating.
    DockBarPos Candidate(CPoint pt) const;
    void DrawDragRect(CPoint pt);

    WTavikDockObj* m_pObj;
    DockBarPos m_candidate = DOCKBAR_FLOAT;
    DockBarPos m_prevCandidate = DOCKBAR_FLOAT;
    CPoint m_ptLast;
    std::optional<DragOutline> m_outline;
};
