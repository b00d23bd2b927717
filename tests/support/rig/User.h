#pragma once

#include <initializer_list>
#include <set>
#include <string_view>
#include <tvkfwk/geometry/Geometry.h>

enum class MouseButton
{
    Left,
    Right,
    Middle
};

/// Gives real mouse and keyboard input. Points are on the screen (see Targets.h). The application has settled after
/// each step, so a test can look at things in the middle of a gesture:
///     user.Press(GripperOf("Standard")).MoveTo(CentreOf(frame)).Key(VK_ESCAPE).Release();
class User
{
public:
    /// Starts with nothing held down and the pointer in the screen's bottom right corner.
    User();
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    /// With a button down the pointer travels in a few steps, as a hand does; otherwise it jumps.
    User& MoveTo(CPoint target);
    User& MoveBy(int dx, int dy);

    /// A press is never taken for the second half of a double click: it waits where it would be.
    User& Press(CPoint target, MouseButton button = MouseButton::Left);
    /// Releases the mouse buttons that are down.
    User& Release();
    User& Click(CPoint target);
    /// For the buttons of a title bar. The system tracks a press on one in a loop that cannot settle.
    User& ClickCaptionButton(CPoint target);
    User& RightClick(CPoint target);
    User& DoubleClick(CPoint target);
    User& Drag(CPoint from, CPoint to);
    /// Presses at one point and lets go at another before the application has taken any of it, as a hand quicker than
    /// the program: the release goes to whatever is under the pointer then, since nothing has the capture yet.
    User& FlickWithoutWaiting(CPoint from, CPoint to);
    /// Turns the wheel; positive is away from the user.
    User& Wheel(int nNotches);

    User& Hold(UINT nVirtualKey);
    User& LetGo(UINT nVirtualKey);
    User& Key(UINT nVirtualKey);
    /// Presses the keys in order and lets them go in reverse: Keys({VK_CONTROL, 'K'}).
    User& Keys(std::initializer_list<UINT> virtualKeys);
    User& Type(std::string_view text);

    /// Lets go of every button and key.
    User& LetGoOfAll();

private:
    void JumpTo(CPoint target);
    void HoldKeysAgain();
    void SendButton(MouseButton button, bool bDown, DWORD dwTime = 0);
    void WaitOutDoubleClick() const;

    CPoint m_position;
    CPoint m_lastPress;
    DWORD m_dwLastPressTime = 0;
    std::set<MouseButton> m_buttonsDown;
    std::set<UINT> m_keysDown;
};
