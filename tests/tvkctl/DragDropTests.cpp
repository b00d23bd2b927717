/*
 * Drags a small payload by mouse from one child window to another or to an empty place, and checks
 * the effects, the drop mark, scrolling and the ticket that leads to the payload. A press on the
 * source starts a drag that lasts until the button is released or the drag is cancelled; the
 * target finds the payload through the ticket in the data object. The source then keeps the result
 * for the test to collect. Each result has to be collected before the next drag, or the two are
 * confused.
 */
#include "ControlTest.h"

namespace
{
constexpr DROPEFFECT None = DROPEFFECT_NONE;
constexpr DROPEFFECT Copy = DROPEFFECT_COPY;
constexpr DROPEFFECT Move = DROPEFFECT_MOVE;
constexpr DROPEFFECT Either = DROPEFFECT_COPY_OR_MOVE;
constexpr DROPEFFECT Litter = DROPEFFECT_LITTER;

// Windows returns the same number whenever the same name is registered, so source and target can
// each ask for it.
CLIPFORMAT Format()
{
    return static_cast<CLIPFORMAT>(RegisterClipboardFormat("Tavik Test Data"));
}

struct Cargo
{
    int nWeight = 42;
};

struct MarkCounts
{
    int nShown = 0;
    int nVisible = 0;
};

class HalfMark : public WHilite
{
public:
    HalfMark(CWnd* pWnd, bool bLeft, MarkCounts& counts) : WHilite(pWnd), m_bLeft(bLeft), m_counts(counts) {}

    // Showing raises both counts but hiding lowers just one, so nShown tells how often a mark was
    // drawn and nVisible whether one was left behind.
    void Show() override { ++m_counts.nShown, ++m_counts.nVisible; }
    void Hide() override { --m_counts.nVisible; }
    BOOL IsEqual(const WHilite* pOther) const override
    {
        // The cast is unchecked: a mark may be compared only with marks of this same class.
        return static_cast<const HalfMark*>(pOther)->m_bLeft == m_bLeft;
    }

private:
    bool m_bLeft;
    MarkCounts& m_counts;
};

class Target : public CWnd, public WDragDropTarget
{
public:
    bool bAccepts = true;
    DROPEFFECT dwOffered = Either;
    int nReceived = 0;
    MarkCounts marks;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        // Each line message moves the position by one, so the position tells how many scroll steps
        // have arrived.
        if (nMessage == WM_VSCROLL)
            SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + (wParam == SB_LINEDOWN ? 1 : -1));
        return CWnd::WindowProc(nMessage, wParam, lParam);
    }

protected:
    BOOL IsDataAcceptable(COleDataObject* pData) override
    {
        return bAccepts && WRunningDrag::Find<Cargo>(pData, Format());
    }

    DROPEFFECT DropHitTest(CPoint point, WHilite*& pHilite) override
    {
        // Each hit test makes a new mark and hands it over. IsEqual lets the caller see that it
        // shows the same half as the last one, so that it need not be drawn again.
        pHilite = new HalfMark(this, point.x < GetClientRect().Width() / 2, marks);
        return dwOffered;
    }

    BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) override
    {
        // The result is used without a check because a drop follows only after IsDataAcceptable
        // has found the payload.
        nReceived += WRunningDrag::Find<Cargo>(GetDragData(), Format())->nWeight;
        return TRUE;
    }
};

class Source : public CWnd
{
public:
    WDragSourceManagerMultiLitter manager;
    std::optional<DROPEFFECT> result;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage != WM_LBUTTONDOWN && nMessage != WM_RBUTTONDOWN)
            return CWnd::WindowProc(nMessage, wParam, lParam);
        // Clears the result before the drag, so a waiting test cannot take an earlier one for the
        // new.
        result.reset();
        COleDataSource data;
        Cargo cargo;
        // The ticket leads to the payload only as long as this object lives, so it has to outlast
        // DoDragDrop.
        const WRunningDrag running(data, Format(), cargo);
        result = manager.DoDragDrop(data);
        return 0;
    }
};

class DragDrop : public ControlTest
{
protected:
    DragDrop()
    {
        // Both windows must exist before the target is registered, since registration needs a
        // window handle.
        CreateChild(source, {0, 0, 60, 60});
        CreateChild(target, {100, 0, 300, 120}, WS_VSCROLL);
        target.Register(&target);
        source.manager.SetAllowedEffects(Either | Litter);
    }

    /// The effect of the drop and that of littering, for a drag that ended since the last call: the input of the
    /// next gesture may still be on its way when a test asks.
    std::pair<DROPEFFECT, DROPEFFECT> Outcome()
    {
        EXPECT_TRUE(WaitUntil([&] { return source.result.has_value(); }));
        // Taking the result out makes the next call wait for a new drag. If none ended in time,
        // the value is one that no case expects, so the comparison fails too.
        return {std::exchange(source.result, std::nullopt).value_or(~None), source.manager.GetLitterEffect()};
    }

    Source source;
    Target target;
};
} // namespace

TEST_F(DragDrop, EffectsFollowWhatIsAllowedTheTargetAndCtrl)
{
    enum Place
    {
        Taking,
        Refusing,
        Idle,
        Nowhere
    };
    // Moving is preferred when both effects are allowed, and Ctrl or a copy-only source turns it
    // into copying. Without a drop, the same choice is made for littering. A target that refuses
    // the data counts as empty space, so the data is littered; one that accepts but offers no
    // effect prevents that.
    const struct
    {
        const char* pszName;
        DROPEFFECT dwAllowed;
        Place place;
        bool bCtrl;
        std::pair<DROPEFFECT, DROPEFFECT> outcome;
    } cases[] = {
        {"moved", Either | Litter, Taking, false, {Move, None}},
        {"copied with Ctrl", Either | Litter, Taking, true, {Copy, None}},
        {"copied of necessity", Copy | Litter, Taking, false, {Copy, None}},
        {"thrown away", Either | Litter, Nowhere, false, {None, Move}},
        {"littered with Ctrl", Either | Litter, Nowhere, true, {None, Copy}},
        {"littered as a copy", Copy | Litter, Nowhere, false, {None, Copy}},
        {"no littering", Either, Nowhere, false, {None, None}},
        {"target wants other data", Either | Litter, Refusing, false, {None, Move}},
        {"target accepts but does nothing", Either | Litter, Idle, false, {None, None}},
    };
    for (const auto& c : cases)
    {
        source.manager.SetAllowedEffects(c.dwAllowed);
        target.bAccepts = c.place != Refusing;
        target.dwOffered = c.place == Idle ? None : Either;
        target.nReceived = 0;

        // The drag is under way before Ctrl goes down, so the key is tested as a change during the
        // drag.
        user.Press(CentreOf(source)).MoveTo(CentreOf(target));
        if (c.bCtrl)
            user.Hold(VK_CONTROL);
        user.MoveTo(c.place == Nowhere ? EmptySpot() : PointIn(target, {50, 50})).Release();
        EXPECT_EQ(Outcome(), c.outcome) << c.pszName;
        EXPECT_EQ(target.nReceived, c.place == Taking ? 42 : 0) << c.pszName;
        EXPECT_FALSE(source.manager.IsCanceled()) << c.pszName;
        // Releases Ctrl, which would otherwise turn the next case into a copy.
        user.LetGoOfAll();
    }
}

TEST_F(DragDrop, NeitherAClickNorACancelledDragLitters)
{
    // A click starts DoDragDrop as well, but without movement it must not count as a drag, or
    // every click would throw data away.
    user.Click(CentreOf(source));
    EXPECT_EQ(Outcome(), std::pair(None, None));
    EXPECT_FALSE(source.manager.IsDragged());

    user.Press(CentreOf(source)).MoveTo(EmptySpot());
    EXPECT_TRUE(source.manager.IsLittering());
    // Escape has to come before the release, since the release would litter at this spot.
    user.Key(VK_ESCAPE).Release();
    EXPECT_EQ(Outcome(), std::pair(None, None));
    EXPECT_TRUE(source.manager.IsDragged() && source.manager.IsCanceled());
}

TEST_F(DragDrop, LitteringWithTheRightButtonAsks)
{
    for (const auto& [pszChoice, dwEffect] : {std::pair("Copy Here", Copy), std::pair("Cancel", None)})
    {
        user.Press(CentreOf(source), MouseButton::Right).MoveTo(EmptySpot()).Release();
        // The menu opens while the source is still inside DoDragDrop, so the outcome exists only
        // after a choice has been made.
        ASSERT_TRUE(WaitUntil([] { return OpenMenu(); }));
        user.Click(MenuEntry(pszChoice));
        EXPECT_EQ(Outcome(), std::pair(None, dwEffect));
        EXPECT_EQ(source.manager.IsCanceled(), dwEffect == None);
    }
}

TEST_F(DragDrop, TheMarkIsRedrawnOnlyWhenItChangesAndGoesWithTheMouse)
{
    // The target is 200 wide including its scroll bar, so its middle lies below 100. Both 20 and
    // 40 are in the left half and need one mark; 150 is in the right half and needs another.
    user.Press(CentreOf(source)).MoveTo(PointIn(target, {20, 50})).MoveBy(20, 0);
    EXPECT_EQ(target.marks.nShown, 1);
    user.MoveTo(PointIn(target, {150, 50}));
    EXPECT_GT(target.marks.nShown, 1);
    EXPECT_EQ(target.marks.nVisible, 1);
    user.MoveTo(EmptySpot());
    EXPECT_EQ(target.marks.nVisible, 0);
    user.MoveTo(CentreOf(target)).Release();
    Outcome();
    // A drop must take the mark away just as leaving the window does.
    EXPECT_EQ(target.marks.nVisible, 0);
}

TEST_F(DragDrop, HoldingDataAtAnEdgeScrolls)
{
    SetScrollRange(target, SB_VERT, 0, 100, FALSE);
    // The target is 120 high, so this point lies 3 pixels above its lower edge.
    user.Press(CentreOf(source)).MoveTo(PointIn(target, {50, 117}));
    // One step could come from merely arriving at the edge; three show that scrolling repeats
    // while the mouse rests.
    EXPECT_TRUE(WaitUntil([&] { return target.GetScrollPos(SB_VERT) >= 3; }));
    user.Release();
    Outcome();
}

TEST(RunningDrag, OnlyALiveTicketOfThisProcessAndTypeLeadsToThePayload)
{
    COleDataSource source;
    COleDataObject data(source.GetInterface());
    Cargo cargo;
    // The optional lets the test end this drag and start another at a chosen moment.
    std::optional<WRunningDrag> running(std::in_place, source, Format(), cargo);
    EXPECT_EQ(WRunningDrag::Find<Cargo>(&data, Format()), &cargo);
    // The format matches but the type does not, so the address of the cargo must not be handed out
    // as an int.
    EXPECT_EQ(WRunningDrag::Find<int>(&data, Format()), nullptr);

    const std::vector<BYTE> ticket = data.GetBytes(Format());
    std::vector<BYTE> foreign = ticket;
    foreign[offsetof(WDragTicket, dwProcessId)] ^= 4;
    // One ticket has the right size but names another process; the other, with 3 bytes, is too
    // short to be read as a ticket at all.
    for (const std::vector<BYTE>& bytes : {foreign, std::vector<BYTE>(3)})
    {
        source.CacheBytes(Format(), bytes);
        EXPECT_EQ(WRunningDrag::Find<Cargo>(&data, Format()), nullptr);
    }

    // This ends the first drag and starts a second with the same cargo. The old ticket then goes
    // back into the data, and it must fail although a drag is running and the payload still
    // exists.
    running.emplace(source, Format(), cargo);
    source.CacheBytes(Format(), ticket);
    EXPECT_EQ(WRunningDrag::Find<Cargo>(&data, Format()), nullptr) << "the ticket is that of an earlier drag";
}
