/*
 * Floats the "Standard" bar and works on the frame around it with mouse, keys and messages,
 * checking size, position and rows of buttons. SetUp edits the bar's entry before Launch, so that
 * the bar starts out floating. The helpers ask the bar for its frame and the window for its
 * rectangle at every call, so after a drag they give the new edges, and after a refloat the new
 * frame. A value to compare with must therefore be stored before the action.
 */
#include "host/HostTest.h"

#include <tvkui/frames.h>

namespace
{

class FloatingFrame : public HostTest
{
protected:
    void SetUp() override
    {
        bars[0].nFlags |= BARSTATE_FLOATING;
        bars[0].position = {300, 250};
        Launch();
    }

    static CFrameWnd& Floating() { return *Bar("Standard").GetDockingFrame(); }
    static CRect Rect() { return WindowRect(Floating()); }
    // The points lie one pixel inside the border. A rectangle's right and bottom are exclusive, so
    // right - 1 is the last pixel and right - 2 matches left + 1 on the other side.
    static CPoint LeftEdge() { return {Rect().left + 1, Rect().CenterPoint().y}; }
    static CPoint RightEdge() { return {Rect().right - 2, Rect().CenterPoint().y}; }
    static CPoint TopEdge() { return {Rect().CenterPoint().x, Rect().top + 1}; }
    static CPoint BottomEdge() { return {Rect().CenterPoint().x, Rect().bottom - 2}; }

    // Counts the different top coordinates of the six buttons: one row gives 1, a button per row
    // gives 6. Cutting each rectangle with the client area changes it if part of the button lies
    // outside, which fails the check.
    static int RowCount()
    {
        std::set<int> tops;
        for (const UINT nID : {CMD_NEW, CMD_OPEN, CMD_SAVE, CMD_CUT, CMD_COPY, CMD_PASTE})
        {
            EXPECT_EQ(RectOf(nID) & ClientOnScreen(Floating()), RectOf(nID)) << "a button is cut off";
            tops.insert(RectOf(nID).top);
        }
        return static_cast<int>(tops.size());
    }
};

TEST_F(FloatingFrame, EachEdgeWrapsTheItemsAndLeavesTheOppositeEdge)
{
    const CRect single = Rect();
    user.Press(RightEdge()).MoveBy(-50, 0).Release();
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(Rect().TopLeft(), single.TopLeft());

    CRect before = Rect();
    // The pull is long enough to leave one button per row, so the six buttons make six rows.
    user.Press(LeftEdge()).MoveBy(300, 0).Release();
    EXPECT_EQ(RowCount(), 6);
    EXPECT_EQ(Rect().right, before.right);

    before = Rect();
    // Pushing the top edge down takes height away until a single row is left. The bar then stores
    // TB_UNBOUNDED as its width, not the pixels it happens to have.
    user.Press(TopEdge()).MoveBy(0, 300).Release();
    EXPECT_EQ(Rect().Size(), single.Size());
    EXPECT_EQ(Rect().bottom, before.bottom);
    EXPECT_EQ(Bar("Standard").GetFloatWidth(), TB_UNBOUNDED);

    user.Press(BottomEdge()).MoveBy(0, 40).Release();
    EXPECT_EQ(RowCount(), 2);
    before = Rect();
    Restart();
    EXPECT_EQ(Rect(), before);
}

TEST_F(FloatingFrame, EscapeAndALostCaptureEndAResizeWithoutEffect)
{
    const CRect before = Rect();
    // Escape comes before the release, so the release must find no resize left to carry out.
    user.Press(RightEdge()).MoveBy(-50, 0).Key(VK_ESCAPE).Release();
    user.Press(RightEdge()).MoveBy(-50, 0);
    // The button is still down when the capture goes. The resize loop has to end on that alone,
    // without waiting for the release.
    Start([] { ::ReleaseCapture(); });
    EXPECT_FALSE(IsInModalLoop());
    user.Release();
    EXPECT_EQ(Rect(), before);
}

TEST_F(FloatingFrame, ACornerSizesByItsNearerEdge)
{
    const CRect rect = Rect();
    // Each point is on one edge and three pixels from the other. For example, (left, top + 3) must
    // answer HTLEFT, not a corner code that would size both ways; at the far side, bottom - 4 is
    // three pixels above the last row, bottom - 1.
    const std::pair<CPoint, LRESULT> corners[] = {
        {{rect.left, rect.top + 3}, HTLEFT},          {{rect.left + 3, rect.top}, HTTOP},
        {{rect.right - 1, rect.top + 3}, HTRIGHT},    {{rect.left + 3, rect.bottom - 1}, HTBOTTOM},
        {{rect.right - 1, rect.bottom - 4}, HTRIGHT}, {{rect.right - 4, rect.bottom - 1}, HTBOTTOM},
    };
    for (const auto& [pt, nEdge] : corners)
        EXPECT_EQ(Floating().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), nEdge);
}

TEST_F(FloatingFrame, ClosingItHidesTheBarUntilItIsShownThereAgain)
{
    EXPECT_THAT(EntriesOf(::GetSystemMenu(Floating(), FALSE)), testing::ElementsAre("Hide"));
    const CRect before = Rect();
    Floating().SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(WTavikToolBar::IsTavikToolBarVisible(BAR_STANDARD));
    EXPECT_FALSE(FindWindowTitled("Standard"));

    WTavikToolBar::ShowTavikToolBar(BAR_STANDARD, TRUE);
    EXPECT_EQ(WindowRect(FindWindowTitled("Standard")), before);
}

TEST_F(FloatingFrame, AClickOnAButtonLeavesTheMainFrameActive)
{
    user.Click(ButtonOf(CMD_OPEN));
    EXPECT_THAT(frame->commands, testing::ElementsAre(CMD_OPEN));
    EXPECT_EQ(::GetActiveWindow(), frame->m_hWnd);
}

TEST_F(FloatingFrame, FloatingItAgainMovesTheFrameOnlyForItsOwnAlignment)
{
    // The handle is kept to tell a moved frame from a new one: the left alignment moves this
    // window, the top alignment destroys it and floats the bar in another.
    const HWND hFirst = Floating();
    frame->FloatBar(&Bar("Standard"), {200, 200}, CBRS_ALIGN_LEFT);
    EXPECT_EQ(WindowRect(hFirst).TopLeft(), CPoint(200, 200));

    frame->FloatBar(&Bar("Standard"), {220, 220}, CBRS_ALIGN_TOP);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_EQ(Rect().TopLeft(), CPoint(220, 220));
}

} // namespace
