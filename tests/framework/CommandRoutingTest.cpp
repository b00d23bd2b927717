/*
 * Sends commands to a window and checks which handler takes them and how menu items reflect those
 * handlers. Editor looks through its own message map and those of its bases first, then asks its
 * Document. All handlers that run write to the one log in Recorder, so its contents show both who
 * was reached and in which order.
 */
#include "WindowFixture.h"

using testing::ElementsAre;

namespace
{
// The order counts: Document takes the range from ID_PLAIN to ID_DISABLED, which is the first
// three values. A new one put between them would be handled too.
enum : UINT
{
    ID_PLAIN = 0x8001,
    ID_DECLINED,
    ID_DISABLED,
    ID_UNHANDLED,
    ID_DOCUMENTS,
    ID_RANGE_FIRST = 0x8010,
    ID_RANGE_LAST = 0x8012,
};

class Document : public CCmdTarget
{
public:
    explicit Document(Log& log) : m_log(log) {}

private:
    void OnCommand(UINT) { m_log.push_back("document"); }
    void OnUpdate(CCmdUI* pCmdUI) { pCmdUI->SetText("From the document"); }

    Log& m_log;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Document, CCmdTarget)
    ON_COMMAND_RANGE(ID_PLAIN, ID_DISABLED, &Document::OnCommand)
    ON_UPDATE_COMMAND_UI(ID_DOCUMENTS, &Document::OnUpdate)
END_MESSAGE_MAP()

/// Comes before the window among the bases, so that a handler called with an unadjusted pointer would show.
struct Recorder
{
    virtual ~Recorder() = default;
    void OnPlain() { log.push_back("plain"); }

    Log log;
};

template <class Base>
class Ranged : public Recorder, public Base
{
    void OnRange(UINT nID) { log.push_back("range " + std::to_string(nID - ID_RANGE_FIRST)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(Ranged, Base, Base)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, &Ranged::OnRange)
END_MESSAGE_MAP()

class Editor : public Ranged<CWnd>
{
public:
    // The document is asked only if no handler of the window took the message.
    BOOL OnCmdMsg(MappedMessage& message) override { return CWnd::OnCmdMsg(message) || m_document.OnCmdMsg(message); }

private:
    BOOL OnDeclined(UINT)
    {
        log.push_back("declined");
        // FALSE from an ON_COMMAND_EX handler means that the command was not taken, so the search
        // goes on to the document.
        return FALSE;
    }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

    // The document keeps a reference to the log, which is part of a base class and therefore
    // exists before this member and outlives it.
    Document m_document{log};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Editor, Ranged<CWnd>)
    ON_COMMAND(ID_PLAIN, &Editor::OnPlain)
    ON_COMMAND_EX(ID_DECLINED, &Editor::OnDeclined)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, &Editor::OnUpdateDisabled)
END_MESSAGE_MAP()

using CommandRouting = WindowFixture<Editor>;
} // namespace

TEST_F(CommandRouting, ACommandReachesTheFirstHandlerThatTakesIt)
{
    constexpr WORD fromAccelerator = 1;
    // An accelerator sets the high word of wParam to 1, which must not change the target.
    // ID_DISABLED does have a command handler in the document, but the window's update handler
    // disables it, so nothing may run. ID_RANGE_LAST + 1 is just outside the range.
    const std::pair<WPARAM, Log> cases[] = {
        {ID_PLAIN, {"plain"}},
        {MAKEWPARAM(ID_PLAIN, fromAccelerator), {"plain"}},
        {ID_DECLINED, {"declined", "document"}},
        {ID_DISABLED, {}},
        {ID_RANGE_FIRST, {"range 0"}},
        {ID_RANGE_LAST, {"range 2"}},
        {ID_RANGE_LAST + 1, {}},
    };
    for (const auto& [wParam, expected] : cases)
    {
        window.SendMessage(WM_COMMAND, wParam);
        // Reading the log also empties it for the next case.
        EXPECT_EQ(std::exchange(window.log, {}), expected) << std::hex << wParam;
    }
}

TEST_F(CommandRouting, MenuItemsShowWhatTheirHandlersSay)
{
    CMenu menu;
    menu.CreatePopupMenu();
    const auto update = [&](UINT nID, BOOL bDisableIfNoHandler) {
        CCmdUI cmdUI;
        cmdUI.m_nID = nID;
        cmdUI.m_pMenu = &menu;
        // The count before the append is the index of the item about to be added, so each call
        // tests a fresh item.
        cmdUI.m_nIndex = GetMenuItemCount(menu.m_hMenu);
        AppendMenu(menu.m_hMenu, MF_STRING, nID, "Item");
        cmdUI.DoUpdate(&window, bDisableIfNoHandler);
        return GetMenuState(menu.m_hMenu, cmdUI.m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED);
    };

    // A command handler without an update handler is enough to keep an item enabled.
    EXPECT_EQ(update(ID_PLAIN, TRUE), 0u);
    EXPECT_EQ(update(ID_DISABLED, TRUE), UINT{MF_GRAYED});
    // An item without any handler is greyed only if the caller asks for that, as the two calls
    // with ID_UNHANDLED show.
    EXPECT_EQ(update(ID_UNHANDLED, TRUE), UINT{MF_GRAYED});
    EXPECT_EQ(update(ID_UNHANDLED, FALSE), 0u);
    EXPECT_EQ(update(ID_DOCUMENTS, FALSE), 0u);
    EXPECT_EQ(EntriesOf(menu.m_hMenu).back(), "From the document");
    EXPECT_THAT(window.log, ElementsAre()) << "looking for a handler must not run it";
}
