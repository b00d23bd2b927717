// Random real mouse and key actions in the showcase, run as a program of its own: clicks, drags of bars and buttons,
// right-clicks, Escape in the middle of drags and menus, the customisation sheet, keys and shortcut prefixes. After
// each burst of actions the showcase must be alive and answering, with no mouse capture, menu or move loop, modal
// window or lock on the desktop left behind.
//
// A batch of bursts starts the showcase afresh, so trials `first` to `first + count - 1` of a seed replay together.

#include "Damage.h"
#include "Soak.h"

#include "rig/UiTest.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
constexpr int kActionsInABurst = 24;
constexpr UINT kAnswerLimit = 10000;
constexpr DWORD kStartLimit = 60000;
/// How long what a burst left behind must last to count.
constexpr std::chrono::seconds kSettleLimit(3);
constexpr UINT kToolBarID = 0xE800; // every toolbar has this window ID
constexpr char kDialogClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";
constexpr char kDroppedListClass[] = "ComboLBox";
constexpr char kSheetTitle[] = "Customize";

size_t Below(Random& random, size_t nLimit)
{
    return nLimit ? static_cast<size_t>(random() % nLimit) : 0;
}

std::string ClassOf(HWND hWnd)
{
    char szClass[64] = {};
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return szClass;
}

std::string Describe(HWND hWnd)
{
    std::ostringstream text;
    text << ClassOf(hWnd) << " \"" << TextOf(hWnd) << "\" (id " << ::GetDlgCtrlID(hWnd) << ")";
    return text.str();
}

std::string Describe(CPoint point)
{
    return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

/// The showcase as a second process, with windows found through the window server.
class Showcase
{
public:
    ~Showcase() { Stop(); }

    bool Start(const std::string& configFolder)
    {
        char szProgram[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
        const fs::path program = fs::path(szProgram).parent_path() / "showcase.exe";
        std::string command = "\"" + program.string() + "\" --config \"" + configFolder + ".\"";
        if (!StartProcess(command, m_process))
            return false;
        ::CloseHandle(m_process.hThread);
        ::WaitForInputIdle(m_process.hProcess, kStartLimit);
        const DWORD dwStart = ::GetTickCount();
        while (!FindMainFrame() && IsRunning() && ::GetTickCount() - dwStart < kStartLimit)
            ::Sleep(50);
        m_hMainFrame = FindMainFrame();
        return m_hMainFrame != nullptr;
    }

    void Stop()
    {
        if (!m_process.hProcess)
            return;
        if (IsRunning())
        {
            ::TerminateProcess(m_process.hProcess, 1);
            ::WaitForSingleObject(m_process.hProcess, 10000);
        }
        ::CloseHandle(std::exchange(m_process.hProcess, nullptr));
    }

    bool IsRunning() const
    {
        return m_process.hProcess && ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
    }
    DWORD ExitCode() const
    {
        DWORD dwExit = 0;
        ::GetExitCodeProcess(m_process.hProcess, &dwExit);
        return dwExit;
    }

    /// Its visible top-level windows, the frontmost first.
    std::vector<HWND> Windows() const
    {
        std::vector<HWND> windows;
        for (HWND hWnd = ::GetTopWindow(nullptr); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        {
            DWORD dwProcess = 0;
            ::GetWindowThreadProcessId(hWnd, &dwProcess);
            if (dwProcess == m_process.dwProcessId && ::IsWindowVisible(hWnd))
                windows.push_back(hWnd);
        }
        return windows;
    }

    /// The window that had the menu bar when it started, while it is there.
    HWND MainFrame() const { return ::IsWindow(m_hMainFrame) ? m_hMainFrame : nullptr; }

    /// What its windows are, for a report.
    std::string WindowList() const
    {
        std::string list;
        for (const HWND hWnd : Windows())
            list += "\n  " + Describe(hWnd) + (::IsWindowEnabled(hWnd) ? "" : ", disabled");
        return list;
    }

    std::vector<HWND> WindowsOfClass(const char* pszClass) const
    {
        std::vector<HWND> found;
        for (const HWND hWnd : Windows())
        {
            if (ClassOf(hWnd) == pszClass)
                found.push_back(hWnd);
        }
        return found;
    }

    /// Its visible toolbars, docked or floating.
    std::vector<HWND> ToolBars() const
    {
        std::vector<HWND> bars;
        for (const HWND hTop : Windows())
        {
            ::EnumChildWindows(
                hTop,
                [](HWND hWnd, LPARAM lParam) {
                    if (::GetDlgCtrlID(hWnd) == static_cast<int>(kToolBarID) && ::IsWindowVisible(hWnd))
                        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&bars));
        }
        return bars;
    }

    /// Whether one of its threads is in a menu loop, of the menu bar or of a popup.
    bool InMenu() const
    {
        for (const DWORD dwThread : Threads())
        {
            GUITHREADINFO info{.cbSize = sizeof info};
            if (::GetGUIThreadInfo(dwThread, &info) &&
                (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)))
                return true;
        }
        return false;
    }

    std::vector<DWORD> Threads() const
    {
        std::vector<DWORD> threads;
        const HANDLE hSnapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        THREADENTRY32 entry{.dwSize = sizeof entry};
        for (BOOL bMore = ::Thread32First(hSnapshot, &entry); bMore; bMore = ::Thread32Next(hSnapshot, &entry))
        {
            if (entry.th32OwnerProcessID == m_process.dwProcessId)
                threads.push_back(entry.th32ThreadID);
        }
        ::CloseHandle(hSnapshot);
        return threads;
    }

    /// Waits until it has taken its input and answers its main window.
    bool Answers() const
    {
        ::WaitForInputIdle(m_process.hProcess, kAnswerLimit);
        DWORD_PTR nResult = 0;
        const HWND hMain = MainFrame();
        return hMain && ::SendMessageTimeout(hMain, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerLimit, &nResult);
    }

    /// Whether the showcase can take the desktop lock, asked on a thread of its own: the lock is held for a process.
    std::optional<bool> CanLockDesktop() const
    {
        const auto lock = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandle("user32.dll"), "LockWindowUpdate")));
        if (!SameUser32())
            return std::nullopt;
        const auto run = [&](void* pArgument) -> std::optional<DWORD> {
            const HANDLE hThread = ::CreateRemoteThread(m_process.hProcess, nullptr, 0, lock, pArgument, 0, nullptr);
            if (!hThread)
                return std::nullopt;
            ::WaitForSingleObject(hThread, kAnswerLimit);
            DWORD dwResult = 0;
            ::GetExitCodeThread(hThread, &dwResult);
            ::CloseHandle(hThread);
            return dwResult;
        };
        const std::optional<DWORD> locked = run(MainFrame());
        if (!locked)
            return std::nullopt;
        if (*locked)
            run(nullptr);
        return *locked != 0;
    }

    DWORD ProcessID() const { return m_process.dwProcessId; }
    bool Owns(HWND hWnd) const
    {
        DWORD dwProcess = 0;
        ::GetWindowThreadProcessId(hWnd, &dwProcess);
        return hWnd && dwProcess == m_process.dwProcessId;
    }

private:
    HWND FindMainFrame() const
    {
        for (const HWND hWnd : Windows())
        {
            if (::GetMenu(hWnd) && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
                return hWnd;
        }
        return nullptr;
    }

    /// The system's window library is where it is in this process, so that its entry points are the same.
    bool SameUser32() const
    {
        HMODULE modules[256];
        DWORD dwNeeded = 0;
        if (!::EnumProcessModules(m_process.hProcess, modules, sizeof modules, &dwNeeded))
            return false;
        const HMODULE hOwn = ::GetModuleHandle("user32.dll");
        for (DWORD i = 0; i < std::min<DWORD>(dwNeeded / sizeof(HMODULE), 256); ++i)
        {
            if (modules[i] == hOwn)
                return true;
        }
        return false;
    }

    PROCESS_INFORMATION m_process{};
    HWND m_hMainFrame = nullptr;
};

class ShowcaseInput : public UiTest
{
protected:
    void TearDown() override
    {
        user.LetGoOfAll();
        showcase.Stop();
        UiTest::TearDown();
    }

    void Log(const std::string& text)
    {
        actions.push_back("step " + std::to_string(++nStep) + ": " + text);
        std::cout << actions.back() << std::endl;
    }

    /// The actions so far, for a report that lets the seed be replayed.
    std::string Actions() const
    {
        std::string text;
        for (const std::string& action : actions)
            text += "\n  " + action;
        return text;
    }

    /// A point inside a window, in from its edges.
    CPoint PointIn(HWND hWnd, bool bClientOnly)
    {
        CRect rect = bClientOnly ? ClientOnScreen(hWnd) : WindowRect(hWnd);
        rect.DeflateRect(std::min<int>(2, rect.Width() / 2), std::min<int>(2, rect.Height() / 2));
        return {rect.left + static_cast<int>(Below(random, std::max<LONG>(1, rect.Width()))),
                rect.top + static_cast<int>(Below(random, std::max<LONG>(1, rect.Height())))};
    }

    /// Anywhere the user might aim in the showcase: a bar most often, else any of its windows, the main frame's
    /// client area and menu bar but never its caption.
    CPoint AnyPoint()
    {
        const std::vector<HWND> bars = showcase.ToolBars();
        if (!bars.empty() && Below(random, 2) == 0)
            return PointIn(bars[Below(random, bars.size())], true);
        const std::vector<HWND> windows = showcase.Windows();
        const HWND hWnd = windows.empty() ? nullptr : windows[Below(random, windows.size())];
        if (!hWnd)
            return CentreOf(WindowRect(::GetDesktopWindow()));
        if (hWnd != showcase.MainFrame())
            return PointIn(hWnd, false);
        if (Below(random, 6) == 0)
        {
            const CRect client = ClientOnScreen(hWnd);
            return {client.left + static_cast<int>(Below(random, std::max<LONG>(1, client.Width()))),
                    client.top - ::GetSystemMetrics(SM_CYMENU) / 2};
        }
        return PointIn(hWnd, true);
    }

    /// Where a bar is taken hold of, or a button on one.
    CPoint BarPoint()
    {
        const std::vector<HWND> bars = showcase.ToolBars();
        if (bars.empty())
            return AnyPoint();
        const HWND hBar = bars[Below(random, bars.size())];
        const CRect rect = ClientOnScreen(hBar);
        if (Below(random, 2) == 0)
            return PointIn(hBar, true);
        return rect.Width() >= rect.Height() ? CPoint(rect.left + 4, rect.CenterPoint().y)
                                             : CPoint(rect.CenterPoint().x, rect.top + 4);
    }

    void Act()
    {
        static constexpr std::array<UINT, 14> kKeys{VK_ESCAPE, VK_RETURN, VK_TAB,  VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                                                    VK_F10,    VK_MENU,   VK_HOME, VK_END,  VK_SPACE, 'C',   'T'};
        const size_t nKind = Below(random, 100);
        if (nKind < 16)
        {
            const CPoint at = AnyPoint();
            Log("click at " + Describe(at));
            user.Click(at);
        }
        else if (nKind < 22)
        {
            // Alt moves a button to another bar and Ctrl copies it, without the sheet.
            const UINT nModifier = Below(random, 2) ? VK_MENU : VK_CONTROL;
            const CPoint from = BarPoint();
            const CPoint to = Below(random, 2) ? BarPoint() : AnyPoint();
            Log(std::string(nModifier == VK_MENU ? "Alt" : "Ctrl") + "+drag from " + Describe(from) + " to " +
                Describe(to));
            user.Hold(nModifier).Drag(from, to).LetGo(nModifier);
        }
        else if (nKind < 30)
        {
            const CPoint at = AnyPoint();
            Log("right-click at " + Describe(at));
            user.RightClick(at);
        }
        else if (nKind < 50)
        {
            const CPoint from = BarPoint();
            const CPoint to = AnyPoint();
            Log("drag from " + Describe(from) + " to " + Describe(to));
            user.Drag(from, to);
        }
        else if (nKind < 58)
        {
            const CPoint from = BarPoint();
            const CPoint to = AnyPoint();
            const CPoint end = AnyPoint();
            Log("press at " + Describe(from) + ", move to " + Describe(to) + ", Escape, release at " + Describe(end));
            user.Press(from).MoveTo(to).Key(VK_ESCAPE).MoveTo(end).Release();
        }
        else if (nKind < 62)
        {
            const CPoint at = BarPoint();
            Log("double-click at " + Describe(at));
            user.DoubleClick(at);
        }
        else if (nKind < 76)
        {
            const UINT nKey = kKeys[Below(random, kKeys.size())];
            Log("key " + std::to_string(nKey));
            user.Key(nKey);
        }
        else if (nKind < 82)
        {
            const UINT nLetter = 'A' + static_cast<UINT>(Below(random, 26));
            Log("Ctrl+" + std::string(1, static_cast<char>(nLetter)));
            user.Keys({VK_CONTROL, nLetter});
        }
        else if (nKind < 86)
        {
            const UINT nLetter = "LCRTB"[Below(random, 5)];
            const bool bEscape = Below(random, 3) == 0;
            Log(std::string("Ctrl+K, then ") + (bEscape ? "Escape" : std::string(1, static_cast<char>(nLetter))));
            user.Keys({VK_CONTROL, 'K'}).Key(bEscape ? VK_ESCAPE : nLetter);
        }
        else if (nKind < 89)
        {
            const int nNotches = static_cast<int>(Below(random, 7)) - 3;
            Log("wheel " + std::to_string(nNotches));
            user.Wheel(nNotches);
        }
        else if (nKind < 95)
        {
            const std::vector<HWND> bars = showcase.ToolBars();
            if (bars.empty())
                return;
            const CPoint at = PointIn(bars[Below(random, bars.size())], true);
            Log("customize from the bar at " + Describe(at));
            user.RightClick(at);
            if (WaitUntil([&] { return !showcase.WindowsOfClass(kMenuClass).empty(); }, std::chrono::seconds(3)))
            {
                user.Key('C');
                (void)WaitUntil([&] { return !Sheets().empty(); }, std::chrono::seconds(5));
            }
        }
    }

    /// What the user does while the customisation sheet is open: goes through its pages, drags from it onto the
    /// bars and from the bars onto it, or closes it.
    void ActOnSheet(HWND hSheet)
    {
        const size_t nKind = Below(random, 100);
        const HWND hTabs = ::FindWindowEx(hSheet, nullptr, "SysTabControl32", nullptr);
        if (nKind < 30 && hTabs)
        {
            const CRect tabs = WindowRect(hTabs);
            const CPoint at(tabs.left + static_cast<int>(Below(random, std::max<LONG>(1, tabs.Width()))),
                            tabs.top + 4 + static_cast<int>(Below(random, 14)));
            Log("click the sheet's tabs at " + Describe(at));
            user.Click(at);
        }
        else if (nKind < 55)
        {
            const CPoint from = PointIn(hSheet, true);
            const CPoint to = BarPoint();
            Log("drag from the sheet at " + Describe(from) + " to " + Describe(to));
            user.Drag(from, to);
        }
        else if (nKind < 75)
        {
            const CPoint from = BarPoint();
            const CPoint to = Below(random, 2) ? PointIn(hSheet, true) : AnyPoint();
            Log("drag from " + Describe(from) + " to " + Describe(to) + " while customising");
            user.Drag(from, to);
        }
        else if (nKind < 90)
        {
            const CPoint at = PointIn(hSheet, true);
            Log("click the sheet at " + Describe(at));
            user.Click(at);
        }
        else if (nKind < 95)
        {
            Log("Escape in the sheet");
            user.Key(VK_ESCAPE);
        }
        else if (const HWND hOK = ::GetDlgItem(hSheet, IDOK))
        {
            Log("OK in the sheet");
            user.Click(CentreOf(hOK));
        }
    }

    std::vector<HWND> Sheets() const
    {
        std::vector<HWND> sheets;
        for (const HWND hWnd : showcase.WindowsOfClass(kDialogClass))
        {
            if (TextOf(hWnd) == kSheetTitle)
                sheets.push_back(hWnd);
        }
        return sheets;
    }

    /// Brings the showcase back after a burst: menus and windows closed with Escape, or their Cancel or Close
    /// buttons, or at last as the window manager closes them.
    void CloseWhatIsOpen()
    {
        // What the last actions open may come a while after the showcase first answers.
        constexpr int kQuietLooks = 5;
        constexpr int kAttempts = 16;
        int nQuiet = 0;
        for (int nAttempt = 0; nAttempt < kAttempts && nQuiet < kQuietLooks && showcase.IsRunning();)
        {
            // The modal one first: the windows it keeps waiting take no input.
            std::vector<HWND> dialogs = showcase.WindowsOfClass(kDialogClass);
            std::ranges::stable_partition(dialogs, [](HWND hDialog) { return ::IsWindowEnabled(hDialog) != FALSE; });
            const bool bMenus = !showcase.WindowsOfClass(kMenuClass).empty() || showcase.InMenu() ||
                                !showcase.WindowsOfClass(kDroppedListClass).empty();
            if (dialogs.empty() && !bMenus)
            {
                ++nQuiet;
                ::Sleep(100);
                showcase.Answers();
                continue;
            }
            nQuiet = 0;
            ++nAttempt;
            // The keys go to the window in front, which a click outside the showcase may have changed.
            if (!dialogs.empty() && !bMenus)
                ::SetForegroundWindow(dialogs.front());
            else if (!showcase.Owns(::GetForegroundWindow()))
                ::SetForegroundWindow(showcase.MainFrame());
            if (bMenus || nAttempt <= 4)
            {
                Log("closing: Escape, with the keyboard at " + Describe(::GetForegroundWindow()));
                user.Key(VK_ESCAPE);
            }
            else if (const HWND hButton = CloseButtonOf(dialogs.front()))
            {
                Log("closing: click " + Describe(hButton) + " of " + Describe(dialogs.front()));
                user.Click(CentreOf(hButton));
            }
            else
            {
                Log("closing: WM_CLOSE to " + Describe(dialogs.front()));
                ::PostMessage(dialogs.front(), WM_CLOSE, 0, 0);
            }
            showcase.Answers();
        }
    }

    static HWND CloseButtonOf(HWND hDialog)
    {
        for (const int nID : {IDCANCEL, IDNO, IDOK, IDCLOSE})
        {
            const HWND hButton = ::GetDlgItem(hDialog, nID);
            if (hButton && ::IsWindowVisible(hButton) && ::IsWindowEnabled(hButton))
                return hButton;
        }
        return nullptr;
    }

    /// What the burst left held: a capture, a loop of the system's, a lock or a window that keeps the frame waiting.
    /// With `bAfterClosing`, menus and modal windows count too.
    std::string Leftovers(bool bAfterClosing)
    {
        std::string left;
        for (const DWORD dwThread : showcase.Threads())
        {
            GUITHREADINFO info{.cbSize = sizeof info};
            if (!::GetGUIThreadInfo(dwThread, &info))
                continue;
            const bool bInMenu = info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE);
            // A dropped-down list holds the mouse until it is closed, as a menu does.
            const bool bListDown = info.hwndCapture && ClassOf(info.hwndCapture) == kDroppedListClass;
            if (info.hwndCapture && (bAfterClosing || !(bInMenu || bListDown)))
                left += " the mouse is captured by " + Describe(info.hwndCapture) + ";";
            if (info.flags & GUI_INMOVESIZE)
                left += " a window is being moved or sized;";
            if (bAfterClosing && bInMenu)
            {
                left += " a menu of " + Describe(info.hwndMenuOwner) + " is open, with the keyboard at " +
                        Describe(info.hwndFocus) + " and the system's foreground at " +
                        Describe(::GetForegroundWindow()) + ";";
            }
        }
        if (bAfterClosing)
        {
            const std::optional<bool> locked = showcase.CanLockDesktop();
            if (!locked)
                left += " the desktop lock cannot be tried;";
            else if (!*locked)
                left += " the desktop is locked;";
            const HWND hMain = showcase.MainFrame();
            if (hMain && !::IsWindowEnabled(hMain))
                left += " the frame is disabled, as under a modal window;";
            for (const HWND hDialog : showcase.WindowsOfClass(kDialogClass))
                left += " " + Describe(hDialog) + " is still open;";
        }
        return left;
    }

    /// Saves a picture of the screen beside the program, and answers where.
    static std::string PictureOfScreen()
    {
        char szProgram[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
        const std::string path = (fs::path(szProgram).parent_path() / "soak-showcase.bmp").string();
        return Picture::OfScreen(WindowRect(::GetDesktopWindow())).Save(path) ? "\nThe screen is in " + path : "";
    }

    /// What `leftovers` finds when it finds the same for a while; nothing when it finds nothing once. The showcase
    /// answers a sent message before it takes the input that came earlier, so that the end of a drag or a click may
    /// still be on its way when it answers.
    std::string Lasting(const std::function<std::string()>& leftovers)
    {
        std::string found = leftovers();
        const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
        while (!found.empty() && std::chrono::steady_clock::now() < deadline)
        {
            ::Sleep(100);
            showcase.Answers();
            found = leftovers();
        }
        return found;
    }

    /// Fails, with the actions so far, unless the showcase runs and answers.
    ::testing::AssertionResult StillRunning()
    {
        if (!showcase.IsRunning())
        {
            return ::testing::AssertionFailure()
                   << "the showcase ended with " << std::hex << showcase.ExitCode() << " after:" << Actions();
        }
        if (!showcase.Answers())
        {
            return ::testing::AssertionFailure() << "the showcase does not answer after:" << Actions()
                                                 << "\nIts windows:" << showcase.WindowList() << PictureOfScreen();
        }
        return ::testing::AssertionSuccess();
    }

    Showcase showcase;
    Random random;
    std::vector<std::string> actions;
    int nStep = 0;
};
} // namespace

TEST_F(ShowcaseInput, LeavesNothingHeld)
{
    ASSERT_TRUE(showcase.Start(folder.Path())) << "the showcase did not start";
    ::SetForegroundWindow(showcase.MainFrame());
    ASSERT_TRUE(StillRunning());
    ASSERT_TRUE(showcase.CanLockDesktop().has_value())
        << "the desktop lock cannot be tried, so this trial could not fail";

    std::uint64_t nTried = 0;
    std::uint64_t nRestarts = 0;
    for (std::uint64_t nTrial = g_run.nFirst; nTrial < g_run.nFirst + g_run.nCount; ++nTrial)
    {
        random.seed(g_run.nSeed * 0x9E3779B97F4A7C15ull + nTrial);
        actions.clear();
        nStep = 0;
        const std::string what = "trial " + std::to_string(nTrial) + " of seed " + std::to_string(g_run.nSeed);
        SCOPED_TRACE(what);
        std::cout << what << std::endl;
        for (int nAction = 0; nAction < kActionsInABurst; ++nAction)
        {
            const std::vector<HWND> sheets = Sheets();
            if (!sheets.empty() && Below(random, 3) != 0)
                ActOnSheet(sheets.front());
            else
                Act();
            if (!showcase.IsRunning() && showcase.ExitCode() == 0)
                break;
            ASSERT_TRUE(StillRunning());
            // Every drag has ended with its button, and with it every lock of the desktop.
            ASSERT_EQ(Lasting([&] {
                          return showcase.CanLockDesktop() == std::optional(false) ? " the desktop is locked;" : "";
                      }),
                      "")
                << "after:" << Actions() << "\nAnd:" << Leftovers(false) << PictureOfScreen();
        }
        // And the hand moves on, as it does after a gesture.
        user.LetGoOfAll().MoveBy(2, 0);

        // Leaving by its Exit command is the user's right; a crash is not.
        if (!showcase.IsRunning() && showcase.ExitCode() == 0)
        {
            Log("the showcase was closed; it starts again");
            showcase.Stop();
            ASSERT_TRUE(showcase.Start(folder.Path())) << "the showcase did not start again";
            ::SetForegroundWindow(showcase.MainFrame());
            ++nRestarts;
            ++nTried;
            continue;
        }
        ASSERT_TRUE(StillRunning());
        ASSERT_EQ(Lasting([&] { return Leftovers(false); }), "") << "after:" << Actions() << PictureOfScreen();
        CloseWhatIsOpen();
        ASSERT_TRUE(StillRunning());
        ASSERT_EQ(Lasting([&] { return Leftovers(true); }), "") << "after:" << Actions() << PictureOfScreen();
        ::SetForegroundWindow(showcase.MainFrame());
        ++nTried;
    }
    std::cout << "restarts after Exit: " << nRestarts << std::endl;
    std::cout << "tried: " << nTried << std::endl;
}
