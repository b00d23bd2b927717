/*
 * Plays mouse and keyboard input through SendInput and settles the application, so that a step is
 * handled before the next begins. The object remembers where the pointer should be and which
 * buttons and keys should be down; the real state is compared with this and put right when late
 * display reports have changed it. MoveTo goes through JumpTo, which retries until the pointer has
 * arrived, and Press and Release go through SendButton, which notes the place and time of a press
 * for WaitOutDoubleClick. Buttons, modifiers and locks are reset at both ends of the object's
 * life.
 */
#include "User.h"

#include "MessageLoop.h"
#include "Picture.h"

#include <ranges>

namespace
{
constexpr int kStepsOfADrag = 4;
constexpr int kAbsoluteRange = 0x10000;
constexpr DWORD kClockSlack = 30;
constexpr UINT kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

struct ButtonEvents
{
    UINT nVirtualKey;
    DWORD dwDown;
    DWORD dwUp;
};

// SendButton uses the value of a MouseButton as the index here, so the rows must keep the order of
// that enumeration.
constexpr ButtonEvents kButtonEvents[] = {{VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                          {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                          {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

LONG ToAbsolute(LONG nPixel, int nExtentMetric)
{
    const int nExtent = GetSystemMetrics(nExtentMetric);
    // Rounds up, so that scaling back down gives the same pixel. On a screen 1920 wide, pixel 100
    // becomes 3414, and 3414 * 1920 / 65536 is 100 again; rounding down would give 3413, which
    // leads back to 99.
    return (nPixel * kAbsoluteRange + nExtent - 1) / nExtent;
}

void SendMouse(const MOUSEINPUT& mouse)
{
    INPUT input{.type = INPUT_MOUSE, .mi = mouse};
    SendInput(1, &input, sizeof input);
}

void SendPosition(CPoint point)
{
    SendMouse({.dx = ToAbsolute(point.x, SM_CXSCREEN),
               .dy = ToAbsolute(point.y, SM_CYSCREEN),
               .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
}

bool IsExtendedKey(UINT nVirtualKey)
{
    // These keys share scan codes with others, such as the arrows with the numeric keypad, and the
    // extended flag tells them apart. The range from VK_PRIOR to VK_DOWN covers paging, End, Home
    // and the arrows.
    return (nVirtualKey >= VK_PRIOR && nVirtualKey <= VK_DOWN) || nVirtualKey == VK_INSERT ||
           nVirtualKey == VK_DELETE || nVirtualKey == VK_DIVIDE || nVirtualKey == VK_NUMLOCK;
}

void SendKey(UINT nVirtualKey, bool bDown)
{
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {.wVk = static_cast<WORD>(nVirtualKey),
                .wScan = static_cast<WORD>(MapVirtualKey(nVirtualKey, MAPVK_VK_TO_VSC)),
                .dwFlags = (bDown ? 0u : KEYEVENTF_KEYUP) | (IsExtendedKey(nVirtualKey) ? KEYEVENTF_EXTENDEDKEY : 0u)};
    SendInput(1, &input, sizeof input);
}

bool IsDown(UINT nVirtualKey)
{
    return GetAsyncKeyState(static_cast<int>(nVirtualKey)) < 0;
}

/// The desktop outlives a test, and one that crashed may have left something held or locked.
void ResetInputDevices()
{
    // Only what reads as down is released, as a stray release would itself be input to whatever is
    // under the pointer.
    for (const ButtonEvents& button : kButtonEvents)
        if (IsDown(button.nVirtualKey))
            SendMouse({.dwFlags = button.dwUp});
    for (const UINT nModifier : kModifiers)
        if (IsDown(nModifier))
            SendKey(nModifier, false);
    for (const int nLock : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
    {
        // The low bit of GetKeyState tells whether a lock is on; one press and release turns it
        // off.
        if (GetKeyState(nLock) & 1)
        {
            SendKey(nLock, true);
            SendKey(nLock, false);
        }
    }
}

/// The X server reports each move back, also to the desktop's process, which makes input of it. Reading the screen
/// waits for the server, and sending to the desktop for that process, so that no old position turns up after a newer
/// one.
void AwaitDisplay()
{
    ScreenPixel({0, 0});
    // The desktop may answer the first before it has looked at the server's reports.
    SendMessage(GetDesktopWindow(), WM_NULL, 0, 0);
    SendMessage(GetDesktopWindow(), WM_NULL, 0, 0);
}

CPoint PointerPosition()
{
    CPoint point;
    GetCursorPos(&point);
    return point;
}

CPoint OnScreen(CPoint point)
{
    return {std::clamp<int>(point.x, 0, GetSystemMetrics(SM_CXSCREEN) - 1),
            std::clamp<int>(point.y, 0, GetSystemMetrics(SM_CYSCREEN) - 1)};
}
} // namespace

// Clamping takes this to the last pixel, (1919, 1079) on a screen of 1920 x 1080, so a test starts
// with the pointer in the bottom right corner.
User::User() : m_position(OnScreen({SHRT_MAX, SHRT_MAX}))
{
    // Comes before the move, which would be a drag if a button were still down.
    ResetInputDevices();
    SendPosition(m_position);
}

User::~User()
{
    ResetInputDevices();
}

User& User::MoveTo(CPoint target)
{
    // A copy, because JumpTo changes m_position at each step.
    const CPoint start = m_position;
    const int nSteps = m_buttonsDown.empty() ? 1 : kStepsOfADrag;
    // With a button down, x goes from 10 to 17 by way of 11, 13 and 15. Multiplying before
    // dividing makes the last step land exactly on the target.
    for (int nStep = 1; nStep <= nSteps; ++nStep)
        JumpTo({start.x + (target.x - start.x) * nStep / nSteps, start.y + (target.y - start.y) * nStep / nSteps});
    return *this;
}

User& User::MoveBy(int dx, int dy)
{
    return MoveTo({m_position.x + dx, m_position.y + dy});
}

User& User::Press(CPoint target, MouseButton button)
{
    MoveTo(target);
    // Has to follow the move, since it compares the current position with that of the last press.
    WaitOutDoubleClick();
    SendButton(button, true);
    return *this;
}

User& User::Release()
{
    // SendButton takes the button out of the set, which is what ends this loop.
    while (!m_buttonsDown.empty())
        SendButton(*m_buttonsDown.begin(), false);
    return *this;
}

User& User::Click(CPoint target)
{
    return Press(target).Release();
}

User& User::ClickCaptionButton(CPoint target)
{
    MoveTo(target);
    WaitOutDoubleClick();
    // Both events are sent before settling, so the system's own loop that tracks a pressed caption
    // button finds the release already waiting.
    SendMouse({.dwFlags = MOUSEEVENTF_LEFTDOWN});
    SendMouse({.dwFlags = MOUSEEVENTF_LEFTUP});
    Settle();
    return *this;
}

User& User::RightClick(CPoint target)
{
    return Press(target, MouseButton::Right).Release();
}

User& User::DoubleClick(CPoint target)
{
    MoveTo(target);
    WaitOutDoubleClick();

    // One time stamp for both clicks, however long a busy machine takes between them.
    const DWORD dwTime = GetTickCount();
    for (const bool bDown : {true, false, true, false})
        SendButton(MouseButton::Left, bDown, dwTime);
    return *this;
}

User& User::Drag(CPoint from, CPoint to)
{
    return Press(from).MoveTo(to).Release();
}

User& User::FlickWithoutWaiting(CPoint from, CPoint to)
{
    WaitOutDoubleClick();
    // The steps are press, move and release; a 0 stands for the move, which sends no button event.
    // Nothing settles between them, so the application meets the whole flick at once.
    for (const auto& [point, dwButton] : {std::pair(from, DWORD{MOUSEEVENTF_LEFTDOWN}), std::pair(to, DWORD{0}),
                                          std::pair(to, DWORD{MOUSEEVENTF_LEFTUP})})
    {
        m_position = OnScreen(point);
        for (int nAttempt = 0; nAttempt < 3 && PointerPosition() != m_position; ++nAttempt)
        {
            SendPosition(m_position);
            AwaitDisplay();
        }
        if (dwButton == MOUSEEVENTF_LEFTDOWN)
        {
            m_lastPress = m_position;
            m_dwLastPressTime = GetTickCount();
        }
        if (dwButton)
            SendMouse({.dwFlags = dwButton});
    }
    Settle();
    return *this;
}

User& User::Wheel(int nNotches)
{
    // The cast keeps the bits of a negative turn: -1 notch is -120, sent as 0xFFFFFF88, which the
    // receiver reads as signed again.
    SendMouse({.mouseData = static_cast<DWORD>(nNotches * WHEEL_DELTA), .dwFlags = MOUSEEVENTF_WHEEL});
    Settle();
    return *this;
}

User& User::Hold(UINT nVirtualKey)
{
    // A late report of a new window or focus would let go of a modifier, as that of a pointer move does.
    if (std::ranges::count(kModifiers, nVirtualKey) != 0)
    {
        AwaitDisplay();
        Settle();
    }
    // Called before the new key is recorded, or it would press that key itself and the SendKey
    // below would press it twice.
    HoldKeysAgain();

    m_keysDown.insert(nVirtualKey);
    SendKey(nVirtualKey, true);
    Settle();
    return *this;
}

User& User::LetGo(UINT nVirtualKey)
{
    m_keysDown.erase(nVirtualKey);
    SendKey(nVirtualKey, false);
    Settle();
    return *this;
}

User& User::Key(UINT nVirtualKey)
{
    return Hold(nVirtualKey).LetGo(nVirtualKey);
}

User& User::Keys(std::initializer_list<UINT> virtualKeys)
{
    for (const UINT nVirtualKey : virtualKeys)
        Hold(nVirtualKey);
    // Released in reverse, so a modifier named first is held around the rest: {VK_CONTROL, 'S'}
    // gives Ctrl down, S down, S up, Ctrl up.
    for (const UINT nVirtualKey : virtualKeys | std::views::reverse)
        LetGo(nVirtualKey);
    return *this;
}

User& User::Type(std::string_view text)
{
    for (const char character : text)
    {
        // The low byte is the key and bit 0 of the high byte asks for Shift: on a US keyboard 'A'
        // gives 0x0141, which is Shift with key 0x41.
        const SHORT nKeyAndShift = VkKeyScan(character);
        if (HIBYTE(nKeyAndShift) & 1)
            Keys({VK_SHIFT, LOBYTE(nKeyAndShift)});
        else
            Key(LOBYTE(nKeyAndShift));
    }
    return *this;
}

User& User::LetGoOfAll()
{
    // Buttons go before keys, so that a drop still sees the modifiers it was made with.
    Release();
    while (!m_keysDown.empty())
        LetGo(*m_keysDown.begin());
    return *this;
}

void User::JumpTo(CPoint target)
{
    // An unclamped target off the screen could never equal the pointer's position, and every
    // attempt below would be used up.
    m_position = OnScreen(target);

    // The X server reports earlier positions late at times, which moves the pointer back.
    constexpr int kAttempts = 3;
    for (int nAttempt = 0; nAttempt < kAttempts; ++nAttempt)
    {
        SendPosition(m_position);
        AwaitDisplay();
        Settle();
        if (PointerPosition() == m_position)
            break;
    }
    HoldKeysAgain();
}

/// The X server, which has not seen the keys go down, reports the modifiers as up whenever the pointer is moved.
void User::HoldKeysAgain()
{
    for (const UINT nVirtualKey : m_keysDown)
    {
        // Keys that still read as down are passed over, as another press would arrive as a repeat.
        if (GetKeyState(static_cast<int>(nVirtualKey)) < 0)
            continue;
        SendKey(nVirtualKey, true);
        Settle();
    }
}

void User::SendButton(MouseButton button, bool bDown, DWORD dwTime)
{
    if (bDown)
    {
        m_buttonsDown.insert(button);
        m_lastPress = m_position;
        m_dwLastPressTime = GetTickCount();
    }
    else
    {
        m_buttonsDown.erase(button);
    }

    // A button event carries no position and lands wherever the pointer is, so a pointer that has
    // been moved back since is corrected first.
    if (PointerPosition() != m_position)
        SendPosition(m_position);
    const ButtonEvents& events = kButtonEvents[static_cast<int>(button)];
    // A dwTime of 0 leaves the time stamp to the system.
    SendMouse({.dwFlags = bDown ? events.dwDown : events.dwUp, .time = dwTime});
    Settle();
}

void User::WaitOutDoubleClick() const
{
    // A press further away than this on either axis cannot make a double-click with the last one,
    // so no wait is needed.
    if (std::abs(m_position.x - m_lastPress.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(m_position.y - m_lastPress.y) <= GetSystemMetrics(SM_CYDOUBLECLK))
    {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        EXPECT_TRUE(WaitUntil([&] { return GetTickCount() - m_dwLastPressTime > GetDoubleClickTime() + kClockSlack; }));
    }
}
