#include "WindowFixture.h"

#include <tvkfwk/windows/DeferredDeletion.h>

using testing::Contains;
using testing::ElementsAre;

namespace
{
constexpr UINT ID_BUTTON = 100;
constexpr UINT WM_THROW = WM_APP;
constexpr UINT WM_NEST = WM_APP + 1;
constexpr COLORREF RED = RGB(255, 0, 0);
const CRect BUTTON_RECT(20, 20, 120, 50);

class Parent : public CWnd
{
public:
    Log log;
    std::function<void()> onClicked;
    int nIdleUpdates = 0;

private:
    void OnClicked()
    {
        log.push_back("parent");
        if (onClicked)
            onClicked();
    }
    void OnNotified(NMHDR*, LRESULT* pResult) { *pResult = 7; }
    BOOL OnTipText(UINT, NMHDR* pHeader, LRESULT*)
    {
        lstrcpy(reinterpret_cast<NMTTDISPINFO*>(pHeader)->szText, "A tip");
        return TRUE;
    }
    void OnThrow() { throw std::runtime_error("It broke."); }
    void OnIdleUpdate() { ++nIdleUpdates; }
    void OnKeyDown(UINT nChar, UINT, UINT) { log.push_back(std::string("key ") + static_cast<char>(nChar)); }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message != WM_KEYDOWN || pMsg->wParam != 'X')
            return CWnd::PreTranslateMessage(pMsg);
        log.push_back("swallowed");
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_BN_CLICKED(ID_BUTTON, &Parent::OnClicked)
    ON_NOTIFY(NM_CLICK, ID_BUTTON, &Parent::OnNotified)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, UINT_MAX, &Parent::OnTipText)
    ON_MESSAGE_VOID(WM_THROW, &Parent::OnThrow)
    ON_MESSAGE_VOID(WM_IDLEUPDATECMDUI, &Parent::OnIdleUpdate)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class Control : public CWnd
{
public:
    Control(Parent& parent, LPCSTR windowClass) : m_log(parent.log)
    {
        Create(windowClass, "", WS_VISIBLE, BUTTON_RECT, &parent, ID_BUTTON);
    }

    BOOL bKeepsClicks = FALSE;

private:
    BOOL OnClicked()
    {
        m_log.push_back("control");
        return bKeepsClicks;
    }
    HBRUSH CtlColor(CDC*, UINT nKind) { return nKind == CTLCOLOR_STATIC ? HandleOf(&m_brush) : nullptr; }

    Log& m_log;
    CBrush m_brush{RED};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Control, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &Control::OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

/// Records its messages, and deletes itself with its window.
class Mortal : public CWnd
{
public:
    Mortal(std::vector<UINT>& messages, int nCreateResult = 0) : m_messages(messages), m_nCreateResult(nCreateResult) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    int OnCreate(LPCREATESTRUCT) { return m_nCreateResult; }
    void OnNest() { SendMessage(WM_COMMAND, IDCLOSE); }
    BOOL OnCloseCommand(UINT)
    {
        DestroyWindow();
        return FALSE;
    }
    void PostNcDestroy() override { delete this; }

    std::vector<UINT>& m_messages;
    int m_nCreateResult;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Mortal, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE_VOID(WM_NEST, &Mortal::OnNest)
    ON_COMMAND_EX(IDCLOSE, &Mortal::OnCloseCommand)
END_MESSAGE_MAP()

/// Takes a strip off the top of what it is offered, and passes commands on as bars do.
class Strip : public CWnd
{
public:
    static constexpr int HEIGHT = 30;

private:
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        RECT& free = pLayout->rect;
        const CRect rect(free.left, free.top, free.right, free.top + HEIGHT);
        AfxRepositionWindow(pLayout, m_hWnd, &rect);
        free.top += HEIGHT;
        return 0;
    }
    LRESULT OnUnhandledCommand(WPARAM wParam, LPARAM lParam)
    {
        return GetOwner()->SendMessage(WM_COMMAND, wParam, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Strip, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &Strip::OnSizeParent)
    ON_MESSAGE(WM_COMMAND, &Strip::OnUnhandledCommand)
END_MESSAGE_MAP()

using Windows = WindowFixture<Parent>;
} // namespace

TEST_F(Windows, AClickGoesToTheControlFirstAndThenToItsParent)
{
    Control button(window, WC_BUTTON);
    user.Click(CentreOf(button));
    EXPECT_THAT(std::exchange(window.log, {}), ElementsAre("control", "parent"));

    button.bKeepsClicks = TRUE;
    user.Click(CentreOf(button));
    EXPECT_THAT(window.log, ElementsAre("control"));
}

TEST_F(Windows, AClickPassedOnToTheOwnerIsReflectedOnlyOnce)
{
    Strip strip;
    strip.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 200, 100), &window, 1);
    Control button(window, WC_BUTTON);
    button.SetParent(&strip);
    user.Click(CentreOf(button));
    EXPECT_THAT(window.log, ElementsAre("control", "parent"));
}

TEST_F(Windows, AControlChoosesItsOwnColour)
{
    Control label(window, WC_STATIC);
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(CentreOf(label)) == RED; }));
}

TEST_F(Windows, ANotificationIsFoundByItsHeader)
{
    NMHDR header{nullptr, ID_BUTTON, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
    header.idFrom = ID_BUTTON + 1;
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, ID_BUTTON, reinterpret_cast<LPARAM>(&header)), 0);
}

TEST_F(Windows, ParentsSeeKeysBeforeTheFocusedChildDoes)
{
    Control edit(window, WC_EDIT);
    edit.SetFocus();
    user.Type("axb");
    EXPECT_EQ(TextOf(edit), "ab");
    EXPECT_THAT(window.log, ElementsAre("swallowed"));
}

TEST_F(Windows, AnObjectGetsEveryMessageAndMayGoInsideNestedHandlers)
{
    std::vector<UINT> messages;
    auto* pMortal = new Mortal(messages);
    const LifeWatch life(*pMortal);
    ASSERT_TRUE(pMortal->Create(nullptr, "", 0, BUTTON_RECT, &window, 1));
    const HWND hWnd = pMortal->m_hWnd;

    SendMessage(hWnd, WM_NEST, 0, 0);
    EXPECT_EQ(messages.front(), UINT{WM_NCCREATE});
    EXPECT_EQ(messages.back(), UINT{WM_NCDESTROY});
    EXPECT_FALSE(life.IsAlive());
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST_F(Windows, AControlMayBeDeletedByTheHandlerOfItsOwnClick)
{
    auto pButton = std::make_unique<Control>(window, WC_BUTTON);
    const HWND hButton = pButton->m_hWnd;
    window.onClicked = [&] { pButton.reset(); };
    user.Click(CentreOf(hButton));
    EXPECT_FALSE(IsWindow(hButton));
}

TEST_F(Windows, AFailedCreationDeletesTheObjectOnce)
{
    std::vector<UINT> messages;
    for (const auto& [windowClass, nCreateResult] : {std::pair<LPCSTR, int>{nullptr, -1}, {"No such class", 0}})
    {
        auto* pMortal = new Mortal(messages, nCreateResult);
        const LifeWatch life(*pMortal);
        EXPECT_FALSE(pMortal->Create(windowClass, "", 0, BUTTON_RECT, &window, 1));
        EXPECT_FALSE(life.IsAlive());
    }
}

TEST_F(Windows, AnUnsubclassedWindowBehavesAsBefore)
{
    const HWND hEdit =
        CreateWindow(WC_EDIT, "", WS_CHILD | WS_VISIBLE, 0, 0, 99, 20, window, nullptr, nullptr, nullptr);
    Parent spy;
    ASSERT_TRUE(spy.SubclassWindow(hEdit));
    spy.SetFocus();
    user.Type("a");
    spy.UnsubclassWindow();
    user.Type("b");
    EXPECT_THAT(spy.log, ElementsAre("key A"));
    EXPECT_EQ(TextOf(hEdit), "ab");
}

TEST_F(Windows, AnExceptionInAHandlerIsReportedAndGoesNoFurther)
{
    boxes.Expect();
    EXPECT_NO_THROW(window.SendMessage(WM_THROW));
    EXPECT_EQ(boxes.Shown().at(0).text, "It broke.");
}

TEST_F(Windows, AWrapperOutlivesIdleTimeOnlyWhileAHandlerRuns)
{
    const Control button(window, WC_BUTTON);
    LifeWatch wrapper;
    window.onClicked = [&] {
        wrapper = LifeWatch(*CWnd::GetDesktopWindow());
        const int nBefore = window.nIdleUpdates;
        AfxGetApp()->OnIdle(0);
        AfxGetApp()->OnIdle(1);
        EXPECT_EQ(window.nIdleUpdates, nBefore + 1);
        EXPECT_TRUE(wrapper.IsAlive());
    };
    user.Click(CentreOf(button));
    EXPECT_THAT(window.log, Contains("parent"));
    EXPECT_FALSE(wrapper.IsAlive());
}

TEST_F(Windows, BarsShareTheClientAreaInZOrder)
{
    constexpr UINT ID_BAR = 1, ID_PANE = 2;
    Strip upper, lower;
    CWnd pane;
    pane.Create(nullptr, "", WS_VISIBLE, BUTTON_RECT, &window, ID_PANE);
    lower.Create(nullptr, "", WS_VISIBLE, BUTTON_RECT, &window, ID_BAR);
    upper.Create(nullptr, "", WS_VISIBLE, BUTTON_RECT, &window, ID_BAR);
    upper.BringWindowToTop();
    CRect rest = window.GetClientRect();
    rest.top += 2 * Strip::HEIGHT;

    CRect measured;
    window.RepositionBars(0, 0xFFFF, ID_PANE, CWnd::reposQuery, &measured);
    EXPECT_EQ(measured, rest);
    EXPECT_EQ(WindowRect(upper), ClientOnScreen(window, BUTTON_RECT));

    window.RepositionBars(0, 0xFFFF, ID_PANE);
    EXPECT_EQ(WindowRect(upper).bottom, WindowRect(lower).top);
    EXPECT_EQ(WindowRect(pane), ClientOnScreen(window, rest));
}

TEST(DeferredDeletions, WaitForTheLastHold)
{
    auto pDeletion = std::make_unique<DeferredDeletion>();
    {
        const DeferredDeletion::Hold outer(*pDeletion);
        {
            const DeferredDeletion::Hold inner(*pDeletion);
            pDeletion->Request([&] { pDeletion.reset(); });
        }
        EXPECT_NE(pDeletion, nullptr);
    }
    EXPECT_EQ(pDeletion, nullptr);
}
