/*
 * Activates server frames inside a foreign top-level window and checks where their bars go, who
 * gets the commands and what is left afterwards. Activate creates a ServerFrame and starts it in
 * the container; its OnCreateControlBars loads the bars into the container but names the server as
 * the second party. Clicks on those bars run through the server's message map into the fixture's
 * commands vector. SetUp hides the host's frame, so that the container is the window worked with.
 */
#include "host/HostTest.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkui/frames.h>

namespace
{

/// The frame of a server, which puts the test host's bars into its container.
template <class TFrame>
class ServerFrame : public TFrame
{
public:
    // The vector is only referred to and belongs to the fixture, so it has to outlive the frame.
    explicit ServerFrame(std::vector<UINT>& commands) : m_commands(commands) {}

protected:
    BOOL OnCreateControlBars(CFrameWnd* pContainer) override
    {
        // The base is a template parameter, so its members are found only through this->. The
        // container is prepared and enabled for docking before the bars are loaded into it.
        this->OleInitTavikToolBars(pContainer);
        pContainer->EnableDocking(CBRS_ALIGN_ANY);
        return WTavikToolBar::LoadTavikToolBars(pContainer, this);
    }

    void OnAnyCommand(UINT nID) { m_commands.push_back(nID); }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<UINT>& m_commands;
};

// The range ends at CMD_SAVE, so CMD_CUT has no handler here. The first test relies on that to see
// a disabled item.
BEGIN_TEMPLATE_MESSAGE_MAP(ServerFrame, TFrame, TFrame)
    ON_COMMAND_RANGE(CMD_NEW, CMD_SAVE, &ServerFrame::OnAnyCommand)
END_MESSAGE_MAP()

/// A container is a plain window that hands the focus on to the item that is active in place.
LRESULT CALLBACK ContainerProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // Without an active item the pointer is null and the message just gets its default treatment,
    // which it also gets after the focus was passed on.
    if (CWnd* pItem = AfxGetApp()->m_pActiveWnd; pItem && nMessage == WM_SETFOCUS)
        pItem->SetFocus();
    return ::DefWindowProc(hWnd, nMessage, wParam, lParam);
}

class InPlaceFrame : public HostTest
{
protected:
    // In client coordinates of the container, 200 wide and 150 high. ClientOnScreen converts it
    // before it is compared with a window's rectangle.
    static constexpr CRect ITEM{100, 150, 300, 300};

    void SetUp() override
    {
        Launch();
        frame->ShowWindow(SW_HIDE);
        const LPCSTR pszClass = AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_WINDOW));
        // WS_CLIPCHILDREN keeps the container from painting over the server and the bars.
        // ContainerProc is put in only after creation, so it doesn't see the messages sent while
        // the window is created.
        container = ::CreateWindow(pszClass, "Container", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 200, 200, 600, 500,
                                   nullptr, nullptr, nullptr, nullptr);
        ::SetWindowLongPtr(container, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ContainerProc));
        Show(container);
    }

    // The container goes first, and with it the child windows it still has, before the host is
    // torn down.
    void TearDown() override
    {
        ::DestroyWindow(container);
        HostTest::TearDown();
    }

    template <class TFrame>
    COleIPFrameWnd& Activate()
    {
        // Nobody here deletes the frame. It has to free itself when its window is destroyed, which
        // the leak check in the last test depends on.
        auto* const pServer = new ServerFrame<TFrame>(commands);
        Start([&] { EXPECT_TRUE(pServer->ActivateInPlace(container, ITEM)); });
        return *pServer;
    }

    HWND container = nullptr;
    std::vector<UINT> commands;
};

TEST_F(InPlaceFrame, ItsBarsLiveInTheContainerAndAnswerToIt)
{
    COleIPFrameWnd& server = Activate<WTavikOleIPFrameWnd>();
    EXPECT_EQ(WindowRect(server), ClientOnScreen(container, ITEM));
    EXPECT_TRUE(::IsChild(container, Bar("Standard")));
    EXPECT_EQ(server.SendMessage(WM_TAVIK_NOTIFY, TAVIKN_GET_CONTAINER_FRAME), reinterpret_cast<LRESULT>(container));
    EXPECT_TRUE(server.SendMessage(WM_TAVIK_NOTIFY, TAVIKN_CAN_RECALC_LAYOUT));

    user.Click(ButtonOf(CMD_OPEN)).Click(ButtonOf(CMD_CUT));
    EXPECT_THAT(commands, testing::ElementsAre(CMD_OPEN));
    EXPECT_FALSE(Item(CMD_CUT).IsItemEnabled());

    // Dropping the bar in the middle of the container floats it. Its commands must still reach the
    // server from there.
    user.Drag(GripperOf("Standard"), CentreOf(container));
    ASSERT_TRUE(Bar("Standard").IsFloating());
    user.Click(ButtonOf(CMD_SAVE));
    EXPECT_THAT(commands, testing::ElementsAre(CMD_OPEN, CMD_SAVE));
}

TEST_F(InPlaceFrame, ADocumentFillsWhatTheBarsLeave)
{
    COleIPFrameWnd& server = Activate<WTavikOleDocIPFrameWnd>();
    const CRect client = ClientOnScreen(container);
    // With "Format" at the left and "Standard" at the top, the document starts at their right and
    // bottom edges, less the DOCK_OVERLAP by which it reaches under each.
    user.Drag(GripperOf("Format"), {client.left, client.CenterPoint().y});

    EXPECT_EQ(WindowRect(server),
              CRect(WindowRect(Bar("Format")).right - DOCK_OVERLAP, WindowRect(Bar("Standard")).bottom - DOCK_OVERLAP,
                    client.right, client.bottom));
}

TEST_F(InPlaceFrame, DeactivationLeavesTheContainerAsItWas)
{
    // The whole activation runs inside the check, with one bar floating, so that a floating frame
    // left behind would count as well.
    EXPECT_TRUE(LeakCheck::Around([&] {
        COleIPFrameWnd& server = Activate<WTavikOleDocIPFrameWnd>();
        WTavikToolBar::FloatToolBar(BAR_FORMAT, {300, 400}, -1);
        Start([&] { server.DestroyWindow(); });
    }));
    EXPECT_TRUE(::IsWindow(container));
    // A null top window means that the container has no child left, neither server nor dock bar.
    EXPECT_EQ(::GetTopWindow(container), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), frame);
}

} // namespace
