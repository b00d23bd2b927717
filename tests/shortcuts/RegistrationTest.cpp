/*
 * Follows the registration of shortcut keys, which loads the tables on a worker thread. A Gate
 * passed in as the workspace stops that thread midway, so that the state before and after loading
 * can be told apart. Other tests end the host while loading may still be going on, ask for
 * shortcuts when there are none, and feed raw key tables to the parser.
 */
#include "ShortcutTest.h"

#include <tvkctl/files/WorkspaceManager.h>
#include <tvkui/core/MenuTools.h>

#include <atomic>
#include <thread>

namespace
{

using Registration = ShortcutTest;

/// A signal from one thread to another. The compiler's own semaphores wait on a condition variable here, and can miss
/// a release that comes between their look at the count and their wait: the test then hung now and then.
class Signal
{
public:
    Signal() = default;
    // The destructor closes the handle, so a copy would close it a second time.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { ::CloseHandle(m_hEvent); }

    void Raise() const { ::SetEvent(m_hEvent); }
    void Await() const { ::WaitForSingleObject(m_hEvent, INFINITE); }

private:
    // An auto-reset event that starts unsignalled. A Raise that comes before the Await is kept,
    // and one Await uses it up.
    HANDLE m_hEvent = ::CreateEvent(nullptr, FALSE, FALSE, nullptr);
};

/// Holds up the thread that asks it for the shortcut file's path.
class Gate : public WWorkspaceManager
{
public:
    using WWorkspaceManager::WWorkspaceManager;

    CString MakeProfilePath(const char* pszFileName) const override
    {
        // The exchange yields 0 for the first caller alone, so that thread is held and later calls
        // pass straight through. The caller's id is stored before reached is raised, so whoever
        // awaits that signal can read it.
        if (caller.exchange(::GetCurrentThreadId()) == 0)
        {
            reached.Raise();
            opened.Await();
        }
        return WWorkspaceManager::MakeProfilePath(pszFileName);
    }

    mutable std::atomic<DWORD> caller = 0;
    Signal reached;
    Signal opened;
};

TEST_F(Registration, AWorkerLoadsTheTablesAndFillsTheMenusWhileCallersWait)
{
    Gate gate(folder.Path().c_str());
    StartLibrary(&gate);
    const HMENU hMenu = ::GetSubMenu(host->LoadMainMenu(IDR_MAIN_MENU), 0);

    UINT tables[] = {TABLE_TEXT};
    EXPECT_TRUE(host->RegisterShortcutKeys(SCK_TABLE_MULTI_STROKE, TABLE_MAIN, tables, 1));
    // The array is changed while the worker is held. Y must still be a prefix in TABLE_TEXT at the
    // end, so the worker cannot depend on the caller's array.
    tables[0] = TABLE_BAD;
    gate.reached.Await();
    EXPECT_NE(gate.caller, ::GetCurrentThreadId());
    EXPECT_FALSE(host->IsSckInitialized());
    EXPECT_EQ(GetTvkUiData()->GetSckManager(), nullptr) << "tips must not see a half-built manager";

    // KeysOf below waits for the worker, so this thread cannot be relied on to open the gate;
    // another one does it.
    const std::jthread opener([&] { gate.opened.Raise(); });
    EXPECT_EQ(KeysOf(CMD_SAVE), "Ctrl+S");
    EXPECT_TRUE(host->IsSckInitialized());
    EXPECT_EQ(GetTvkUiData()->GetSckManager(), &Keys());
    EXPECT_EQ(GetMenuItemText(hMenu, 1), "Co&mment\tCtrl+K,C");
    EXPECT_EQ(Keys().IsAssigned(TABLE_TEXT, Seq{'Y'}, SCK_MODE_ALL), SCK_PREFIX);
    // The host is a member of the fixture and would outlive the local gate that it was given, so
    // it has to go first.
    host.reset();
}

TEST_F(Registration, TheHostMayEndWhileTheWorkerRuns)
{
    EXPECT_TRUE(LeakCheck::Around([&] {
        StartLibrary();
        host->LoadMainMenu(IDR_MAIN_MENU);
        const UINT tables[] = {TABLE_EMPTY};
        host->RegisterShortcutKeys(0, TABLE_MAIN, tables, 1);
        host.reset();
        EXPECT_EQ(GetTvkUiData()->GetSckManager(), nullptr);
    }));
}

// Runs the same checks before registration, after one that is refused, and after one that is
// accepted but whose table turns out to be bad. The last call still returns TRUE, because the
// table is loaded after it.
TEST_F(Registration, WithoutOneOrAfterAFailedOneEveryOperationAnswersAtOnce)
{
    const auto expectNoShortcuts = [&] {
        MSG key{.message = WM_KEYDOWN, .wParam = VK_F5};
        EXPECT_FALSE(host->UsingSckManager());
        EXPECT_FALSE(GetTvkUiData()->UsingSckManager());
        EXPECT_FALSE(host->TranslateShortcutKeys(&key));
        EXPECT_FALSE(host->SaveShortcutKeys());
        EXPECT_FALSE(host->LoadShortcutKeys());
        EXPECT_EQ(host->GetCurrentShortcutKeyTable(), 0u);
    };
    expectNoShortcuts();

    EXPECT_FALSE(Register(0));
    expectNoShortcuts();

    const UINT tables[] = {TABLE_BAD};
    EXPECT_TRUE(host->RegisterShortcutKeys(0, TABLE_MAIN, tables, 1));
    expectNoShortcuts();
    EXPECT_THAT(folder.Files(), testing::IsEmpty());
}

TEST_F(Registration, KeyTablesAreReadAsFarAsTheyMakeSense)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of each table; a conversion from a plain C string would
    // stop at the first zero byte.
    const struct
    {
        std::string_view bytes;
        bool ok;
        const char* keys;
    } cases[] = {
        {"\x01\x80\x53\x00\xFF\x02\xFF\x10"sv, true, "Ctrl+S"},
        {"\x01\x80;\xFF\x01\xFF\x02\xFF\x10"sv, true, "Ctrl+;"},
        {"\x01\x80S\xFF\x04\xFF\x10"sv, true, "Alt+Shift+S"},
        {"\x01\x80;\xFF\x08\xFF\x02\xFF\x10"sv, true, "Ctrl+;"},
        {"\x00\x00\x00\x00\x01\x80\x74\x00\xFF\x08"sv, true, "Shift+F5"},
        {"\x01\x80\x74\x00x"sv, true, "F5,X"},
        {"\x01\x80\x74\x00\xFF\x10\x01\x80\x74\x00\x41\x00\xFF\x10\x01\x80\x76\x00"sv, true, "F7\nF5"},
        {"\x01\x80\xFF\x10\x01"sv, true, ""},
        {"\x01\x80\xE9\xFF\x01\xFF\x02x\xFF\x01\xFF\x10\x01\x80\x53\x00\xFF\x02\xFF\x10"sv, true, "Ctrl+S"},
        {"\x01\x80\x74\x00\xFF\x10\x01\x80\x41\x00\xFF\x10\x01\x80\x76\x00"sv, false, "F5"},
        {"\x01\x80\x74\x00\xFF\x01\xFF\x10"sv, false, ""},
        {"\x01\x80\x74\x00\xFF\x20\xFF\x10"sv, false, ""},
    };
    ASSERT_TRUE(Register(TABLE_EMPTY, {}));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        // Starts every case with fresh tables, or keys from the case before would show up in
        // KeysOf.
        Keys().CreateTables();
        // A failed parse can still leave the entries read before the fault, which is why one case
        // expects FALSE together with F5.
        EXPECT_EQ(Keys().ParseResourceTable(c.bytes.data(), c.bytes.size(), TABLE_EMPTY) != FALSE, c.ok);
        EXPECT_EQ(KeysOf(CMD_NEW), c.keys);
    }
}

} // namespace
