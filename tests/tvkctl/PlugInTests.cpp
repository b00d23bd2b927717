/*
 * Checks how plug-ins wrap the message handling of a window, and then several ready-made plug-ins
 * at work in dialogs, palettes and a combo box. Two logging plug-ins and their client write into
 * one log, and each also changes the message result, so both the order and the final value show
 * who took part. The dialog tests run a modal dialog through Start, which lets the test go on
 * while the dialog is open.
 */
#include "ControlTest.h"
#include "ServiceTestIds.h"

#include <tvkfwk/controls/ComboBox.h>
#include <tvkfwk/dialogs/Dialog.h>

using testing::ElementsAre;

namespace
{
using Log = std::vector<std::string>;

constexpr UINT WM_PROBE = WM_APP;
constexpr WPARAM Swallow = 1;
constexpr WPARAM DeleteClient = 2;

class LoggingPlugIn : public WWndPlugIn
{
public:
    LoggingPlugIn(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~LoggingPlugIn() override { m_log.push_back(m_name + " deleted"); }

    std::span<const WPlugInTrap> PLGINGetMsgMap() const override
    {
        // Static, because the returned span only refers to the array. The same message is trapped
        // at both stages, once before and once after the client.
        static constexpr WPlugInTrap traps[] = {{WM_PROBE, WPlugInStage::Before}, {WM_PROBE, WPlugInStage::After}};
        return traps;
    }
    void PrePlug() override { m_log.push_back(m_name + " plugged"); }
    void PreUnPlug() override { m_log.push_back(m_name + " unplugged"); }

    BOOL PLGINHandlePreTrapMessage(UINT, WPARAM wParam, LPARAM, LRESULT& lResult) override
    {
        m_log.push_back(m_name + " before");
        // Stays the result only if the message is kept from the client; otherwise the client's own
        // result replaces it.
        lResult = 100;
        return wParam == Swallow;
    }

    BOOL PLGINHandlePostTrapMessage(UINT, WPARAM, LPARAM, LRESULT& lResult) override
    {
        m_log.push_back(m_name + " after");
        ++lResult;
        return FALSE;
    }

private:
    Log& m_log;
    std::string m_name;
};

class LoggingClient : public WPlugInWindow<CWnd>
{
public:
    explicit LoggingClient(Log& log) : m_log(log) {}

protected:
    void AddPlugIns() override
    {
        AddPlugIn<LoggingPlugIn>(m_log, "A");
        AddPlugIn<LoggingPlugIn>(m_log, "B");
    }

    LRESULT OnProbe(WPARAM wParam, LPARAM)
    {
        // The log is written before the object is deleted. After that no member may be touched, so
        // the function just returns a constant.
        m_log.push_back("client");
        if (wParam == DeleteClient)
            delete this;
        return 10;
    }

    DECLARE_MESSAGE_MAP()

private:
    Log& m_log;
};

BEGIN_MESSAGE_MAP(LoggingClient, CWnd)
    ON_MESSAGE(WM_PROBE, &LoggingClient::OnProbe)
END_MESSAGE_MAP()

class HelpfulDialog : public WPlugInWindow<CDialog>
{
public:
    explicit HelpfulDialog(CWnd& owner) : WPlugInWindow(IDD_SERVICE_DIALOG, &owner) {}

    bool bTracked = true;
    std::vector<int> askedAbout;

protected:
    void AddPlugIns() override
    {
        AddPlugIn<TrackDlgPlugIn>();
        // CDialog sets m_nIDHelp to the template's number in its constructor, so it is already
        // valid here.
        AddPlugIn<WPlugInHelp>(m_nIDHelp);
    }

    // Answers in two ways: through lParam whether the position is tracked, and with a name as the
    // result. The name is a literal, so the pointer stays valid after the return.
    LRESULT OnEnableTrackPlugin(WPARAM, LPARAM lParam)
    {
        *reinterpret_cast<BOOL*>(lParam) = bTracked;
        return reinterpret_cast<LRESULT>("Helpful");
    }

    LRESULT OnHelpRequest(WPARAM, LPARAM lParam)
    {
        askedAbout.push_back(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
        return TRUE;
    }

    void OnContextMenu(CWnd*, CPoint point) { WPlugInHelp::ShowWhatsThis(this, point); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpfulDialog, CDialog)
    ON_MESSAGE(WM_TVK_ENABLETRACKPLUGIN, &HelpfulDialog::OnEnableTrackPlugin)
    ON_MESSAGE(WM_TVK_HELPINFO, &HelpfulDialog::OnHelpRequest)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

struct Palette : WPlugInWindow<CWnd>, WPopupWindowHelper
{
    void AddPlugIns() override { AddPlugIn<WPopupPlugIn>(); }
};

class PlugIns : public ControlTest
{
protected:
    /// Where the dialog opens; the user then moves it to `moveTo` and closes it.
    CPoint OpenAndMove(HelpfulDialog& dialog, CPoint moveTo)
    {
        // DoModal doesn't return until the dialog closes, so it can't be called directly here. The
        // position is read before the move, and escape then closes the dialog.
        Start([&] { dialog.DoModal(); });
        const CPoint openedAt = WindowRect(dialog).TopLeft();
        dialog.SetWindowPos(nullptr, moveTo.x, moveTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        user.Key(VK_ESCAPE);
        return openedAt;
    }
};
} // namespace

TEST_F(PlugIns, RunAroundTheClientAndCanKeepAMessageFromIt)
{
    Log log;
    // Declared after the log, so it is destroyed first and its plug-ins can still write their last
    // entries.
    LoggingClient client(log);
    CreateChild(client, {0, 0, 10, 10});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("A plugged", "B plugged"));

    // The client's 10 replaces the 100 set before it, and each of the two plug-ins then adds one.
    EXPECT_EQ(client.SendMessage(WM_PROBE), 12);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("A before", "B before", "client", "A after", "B after"));

    // A keeps the message, so neither B's first stage nor the client sees it. Both later stages
    // still run and raise A's 100 to 102.
    EXPECT_EQ(client.SendMessage(WM_PROBE, Swallow), 102);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("A before", "A after", "B after"));

    client.DestroyWindow();
    CreateChild(client, {0, 0, 10, 10});
    // Unplugging runs in reverse order. Nothing is deleted, and each plug-in is plugged once
    // again, so a new window reuses the plug-ins and doesn't add a second set.
    EXPECT_THAT(log, ElementsAre("B unplugged", "A unplugged", "A plugged", "B plugged"));
}

TEST_F(PlugIns, SurviveAClientThatDeletesItselfInAHandler)
{
    Log log;
    auto* pClient = new LoggingClient(log);
    CreateChild(*pClient, {0, 0, 10, 10});
    log.clear();

    // Sent to the handle, because the object is gone when the call returns. The result is the
    // client's plain 10 and the log has no "after": once the client is deleted, the later stages
    // are skipped.
    EXPECT_EQ(SendMessage(pClient->m_hWnd, WM_PROBE, DeleteClient, 0), 10);
    EXPECT_THAT(log,
                ElementsAre("A before", "B before", "client", "B unplugged", "A unplugged", "A deleted", "B deleted"));
}

TEST_F(PlugIns, ADialogOpensWhereItWasLeftButOnTheScreen)
{
    HelpfulDialog dialog(host);
    const CPoint centred = OpenAndMove(dialog, {30, 40});
    EXPECT_EQ(OpenAndMove(dialog, {-500, 60}), CPoint(30, 40));
    // The dialog was left at (-500, 60). Only the coordinate off the screen is corrected, to 0.
    EXPECT_EQ(OpenAndMove(dialog, {70, 80}), CPoint(0, 60));

    dialog.bTracked = false;
    // Without tracking the dialog opens centred, and the move to (5, 5) isn't remembered: the next
    // tracked opening still finds (70, 80).
    EXPECT_EQ(OpenAndMove(dialog, {5, 5}), centred);
    dialog.bTracked = true;
    EXPECT_EQ(OpenAndMove(dialog, {5, 5}), CPoint(70, 80));
}

TEST_F(PlugIns, WhatsThisIsOfferedForControlsThatHaveAnId)
{
    HelpfulDialog dialog(host);
    Start([&] { dialog.DoModal(); });
    const HWND hName = ControlOf(dialog, IDC_SERVICE_NAME);
    // The control's number is in the low word and the dialog's in the high word.
    EXPECT_EQ(dialog.SendMessage(WM_TVK_QUERYHELPID, reinterpret_cast<WPARAM>(hName)),
              MAKELONG(IDC_SERVICE_NAME, IDD_SERVICE_DIALOG));

    user.RightClick(CentreOf(ControlOf(dialog, "Remark")));
    EXPECT_FALSE(OpenMenu());

    // A disabled window gets no mouse messages itself; they go to the dialog, which must still
    // find the control under the mouse.
    EnableWindow(hName, FALSE);
    user.RightClick(CentreOf(hName));
    user.Click(MenuEntry("What's This?"));
    EXPECT_THAT(dialog.askedAbout, ElementsAre(IDC_SERVICE_NAME));
    // Ends the modal loop before the dialog object goes out of scope.
    Start([&] { dialog.EndDialog(IDCANCEL); });
}

TEST_F(PlugIns, PalettesThatAskForItHideWhileTheApplicationIsInactive)
{
    WPlugInWindow<CWnd> frame;
    frame.AddPlugIn<WPopupOwnerFramePlugIn>();
    CreateTopLevel(frame, {0, 0, 90, 90});
    Palette shy, steady, closed;
    steady.HideWhenInactive(FALSE);
    for (Palette* pPalette : {&shy, &steady, &closed})
        CreateTopLevel(*pPalette, {0, 0, 50, 50}, &frame);
    Show(shy);
    Show(steady);
    const auto visible = [&] {
        return std::vector{shy.IsWindowVisible(), steady.IsWindowVisible(), closed.IsWindowVisible()};
    };

    // Sent by hand, so no other application has to be activated. The third palette was never
    // shown, and it must stay hidden when the application becomes active again: only what was
    // hidden by the change comes back.
    frame.SendMessage(WM_ACTIVATEAPP, FALSE);
    EXPECT_THAT(visible(), ElementsAre(FALSE, TRUE, FALSE));
    frame.SendMessage(WM_ACTIVATEAPP, TRUE);
    EXPECT_THAT(visible(), ElementsAre(TRUE, TRUE, FALSE));
}

TEST_F(PlugIns, AFlatComboShowsItsEdgeWhileTheMouseOrTheFocusIsInItsEdit)
{
    WPlugInWindow<CComboBox> combo;
    combo.AddPlugIn<WWndAppearancePlugIn>();
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(20, 20, 200, 150), &host, 1);
    WWndPlugInClient::FindPlugIn<WWndAppearancePlugIn>(&combo)->SetWindowAppearance(APPEARANCE_FLAT);
    // Looks at the top left pixel of the window, and waits because the edge may be repainted a
    // little later.
    const auto edgeIs = [&](int nColor) {
        return WaitUntil([&] { return ScreenPixel(WindowRect(combo).TopLeft()) == GetSysColor(nColor); });
    };
    EXPECT_TRUE(edgeIs(COLOR_BTNFACE));

    // The middle of this combo is its edit, a child window, so the mouse messages go there and not
    // to the combo itself.
    user.MoveTo(CentreOf(combo));
    EXPECT_TRUE(edgeIs(COLOR_BTNSHADOW));
    user.MoveTo(EmptySpot());
    EXPECT_TRUE(edgeIs(COLOR_BTNFACE));

    // The click puts the focus into the edit. With the mouse gone the focus alone keeps the edge,
    // until the host takes it away.
    user.Click(CentreOf(combo)).MoveTo(EmptySpot());
    EXPECT_TRUE(edgeIs(COLOR_BTNSHADOW));
    host.SetFocus();
    EXPECT_TRUE(edgeIs(COLOR_BTNFACE));
}
