#include "rig/UiTest.h"

#include <tvkfwk/framework.h>

using testing::ElementsAre;

namespace
{
constexpr CLIPFORMAT format = CF_RIFF;
constexpr BYTE payload[] = {1, 0, 2};

class SourceWindow : public CWnd
{
public:
    DROPEFFECT dwAllowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    std::optional<DROPEFFECT> outcome;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_LBUTTONDOWN)
            return CWnd::WindowProc(message, wParam, lParam);

        COleDataSource source;
        source.CacheGlobalData(format, CopyToGlobal(payload).release());
        outcome = source.DoDragDrop(dwAllowed);
        return 0;
    }
};

class RecordingTarget : public COleDropTarget
{
public:
    bool bVisited = false;
    BOOL bTakes = TRUE;
    std::vector<BYTE> received;
    CPoint dropPoint;

    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pData, DWORD dwKeyState, CPoint) override
    {
        bVisited = true;
        EXPECT_TRUE(pData->IsDataAvailable(format));
        EXPECT_FALSE(pData->IsDataAvailable(CF_TEXT));
        return dwKeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    }

    BOOL OnDrop(CWnd*, COleDataObject* pData, DROPEFFECT, CPoint point) override
    {
        received = pData->GetBytes(format);
        dropPoint = point;
        return bTakes;
    }
};

class OleDrag : public UiTest
{
protected:
    void SetUp() override
    {
        source.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(100, 100, 300, 300), nullptr, 0);
        window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(400, 100, 600, 300), nullptr, 0);
        ASSERT_TRUE(pTarget->Register(&window));
        Show(window);
        Show(source);
    }

    void DragOverTheTarget()
    {
        user.Press(CentreOf(source)).MoveTo(PointIn(window, {30, 40}));
        ASSERT_TRUE(WaitUntil([&] { return pTarget->bVisited; }));
    }

    DROPEFFECT Outcome()
    {
        EXPECT_TRUE(WaitUntil([&] { return source.outcome.has_value(); }));
        return source.outcome.value();
    }

    SourceWindow source;
    CWnd window;
    std::unique_ptr<RecordingTarget> pTarget = std::make_unique<RecordingTarget>();
};
} // namespace

TEST_F(OleDrag, CarriesTheDataToThePointOfTheDrop)
{
    DragOverTheTarget();
    user.Release();
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_MOVE});
    EXPECT_THAT(pTarget->received, ElementsAre(1, 0, 2));
    EXPECT_EQ(pTarget->dropPoint, CPoint(30, 40));
}

TEST_F(OleDrag, AClickThatBarelyMovesIsNoDrag)
{
    RecordingTarget own;
    ASSERT_TRUE(own.Register(&source));
    user.Press(CentreOf(source)).MoveBy(1, 1).Release();
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_NONE});
    EXPECT_FALSE(own.bVisited);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(OleDrag, EscapeCancels)
{
    DragOverTheTarget();
    user.Key(VK_ESCAPE);
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_NONE});
    EXPECT_TRUE(pTarget->received.empty());
}

TEST_F(OleDrag, AnEffectThatTheSourceForbidsBringsNoDrop)
{
    source.dwAllowed = DROPEFFECT_COPY;
    DragOverTheTarget();
    user.Release();
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_NONE});
    EXPECT_TRUE(pTarget->received.empty());
}

TEST_F(OleDrag, ADropThatFailsIsNotReportedAsAMove)
{
    pTarget->bTakes = FALSE;
    DragOverTheTarget();
    user.Release();
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_NONE});
}

TEST_F(OleDrag, TheTargetMayGoInTheMiddleOfADrag)
{
    DragOverTheTarget();
    pTarget.reset();
    user.MoveBy(5, 5).Release();
    EXPECT_EQ(Outcome(), DROPEFFECT{DROPEFFECT_NONE});
}

TEST_F(OleDrag, AWindowThatIsDestroyedLetsGoOfItsTarget)
{
    EXPECT_TRUE(LeakCheck::Around([&, targets = std::make_shared<std::array<COleDropTarget, 2>>(), nRun = 0]() mutable {
        CWnd shortLived;
        shortLived.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(), nullptr, 0);
        EXPECT_TRUE(targets->at(nRun++).Register(&shortLived));
    }));
}
