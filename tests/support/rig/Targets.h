#pragma once

// Finds windows and the screen points to aim input at. What cannot be found throws, which fails the test by name.

#include <ostream>
#include <string>
#include <string_view>
#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/windows/Wnd.h>
#include <utility>
#include <vector>

/// A window, given as a handle, an object or a pointer to one.
struct AnyWindow
{
    AnyWindow(HWND hWindow) : hWnd(hWindow) {}
    AnyWindow(const CWnd& window) : hWnd(window.m_hWnd) {}
    AnyWindow(const CWnd* pWindow) : hWnd(pWindow ? pWindow->m_hWnd : nullptr) {}
    operator HWND() const { return hWnd; }

    HWND hWnd;
};

CRect WindowRect(AnyWindow window);
/// The client area, or a rectangle given in client coordinates, on the screen.
CRect ClientOnScreen(AnyWindow window);
CRect ClientOnScreen(AnyWindow window, const RECT& rect);
CPoint PointIn(AnyWindow window, POINT clientPoint);
CPoint CentreOf(AnyWindow window);
CPoint CentreOf(const RECT& screenRect);
/// A point on the title bar, clear of its buttons.
CPoint CaptionOf(AnyWindow window);
/// The title bar's close button, for `User::ClickCaptionButton`.
CPoint CloseBoxOf(AnyWindow window);

std::string TextOf(AnyWindow window);

/// The visible descendant with that control ID, at any depth.
HWND ControlOf(AnyWindow parent, UINT nID);
/// The visible descendant with that text, mnemonics aside.
HWND ControlOf(AnyWindow parent, std::string_view text);
/// The visible top-level window of this thread with that title, or null.
HWND FindWindowTitled(std::string_view title);
/// The visible top-level windows of this thread of a window class, the frontmost first.
std::vector<HWND> WindowsOfClass(std::string_view className);

/// The entries of a combo box's list, each with its item data.
std::vector<std::pair<std::string, LRESULT>> ComboEntries(AnyWindow combo);

/// The innermost popup menu that is open, or null.
HMENU OpenMenu();
/// The entries of a menu without mnemonics and shortcut keys; a separator is "-".
std::vector<std::string> EntriesOf(HMENU hMenu);
/// An entry of the innermost open popup menu, named as EntriesOf names it.
CPoint MenuEntry(std::string_view text);
CPoint MenuBarEntry(AnyWindow frame, std::string_view text);

// How GoogleTest shows geometry and strings.
void PrintTo(const CPoint& point, std::ostream* pStream);
void PrintTo(const CSize& size, std::ostream* pStream);
void PrintTo(const CRect& rect, std::ostream* pStream);
void PrintTo(const CString& text, std::ostream* pStream);
