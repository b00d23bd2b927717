/*
 * Looks up windows, controls and menu entries and turns them into screen points for input. Labels
 * of controls and entries are compared after PlainLabel has stripped them, while window titles are
 * compared as they are. Lookups of windows and controls see visible ones only, and those of
 * top-level windows only the calling thread's, so they belong on the thread that owns the windows.
 * A missing control, menu entry or window rectangle throws; FindWindowTitled, WindowsOfClass and
 * OpenMenu return null or an empty list instead.
 */
#include "Targets.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace
{
constexpr char kPopupMenuClass[] = "#32768";
constexpr int kMaxNameLength = 512;

/// Names the handle, and whether it was never a window or is one no longer.
std::runtime_error NoSuchWindow(AnyWindow window)
{
    char handle[32];
    std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(window.hWnd));
    return std::runtime_error(std::string("no such window (") + (window.hWnd ? handle : "a null handle") + ", error " +
                              std::to_string(GetLastError()) + ")");
}

BOOL CALLBACK CollectVisible(HWND hWnd, LPARAM lWindows)
{
    // IsWindowVisible also looks at the parents, so a control on a hidden page is left out.
    if (IsWindowVisible(hWnd))
        reinterpret_cast<std::vector<HWND>*>(lWindows)->push_back(hWnd);
    return TRUE;
}

std::vector<HWND> VisibleTopLevelWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindControl(HWND hParent, const std::function<bool(HWND)>& isWanted, const std::string& name)
{
    std::vector<HWND> controls;
    // With a null parent EnumChildWindows would list the desktop's windows; the check leaves the
    // list empty, and the lookup throws.
    if (hParent)
        EnumChildWindows(hParent, CollectVisible, reinterpret_cast<LPARAM>(&controls));
    const auto found = std::ranges::find_if(controls, isWanted);
    if (found == controls.end())
        throw std::runtime_error("no visible control " + name);
    return *found;
}

std::string PlainLabel(std::string_view text)
{
    std::string label;
    // An ampersand is skipped and the character after it taken as it is, so a doubled one leaves
    // one, and a tab ends the label: "&Save && exit\tCtrl+S" becomes "Save & exit".
    for (size_t i = 0; i < text.size() && text[i] != '\t'; ++i)
        if (text[i] != '&' || ++i < text.size())
            label += text[i];
    return label;
}

CPoint CentreOfEntry(HWND hWnd, HMENU hMenu, std::string_view text)
{
    const std::vector<std::string> entries = EntriesOf(hMenu);
    const auto found = std::ranges::find(entries, text);
    RECT rect;
    // EntriesOf gives one string per item, separators included, so an index into its result is
    // also the item's position in the menu. Of two entries with the same label the first is taken.
    if (found == entries.end() || !GetMenuItemRect(hWnd, hMenu, static_cast<UINT>(found - entries.begin()), &rect))
        throw std::runtime_error("no menu entry " + std::string(text));
    return CentreOf(rect);
}
} // namespace

CRect WindowRect(AnyWindow window)
{
    CRect rect;
    if (!GetWindowRect(window, &rect))
        throw NoSuchWindow(window);
    return rect;
}

CRect ClientOnScreen(AnyWindow window)
{
    RECT rect{};
    // A failure here needs no check of its own: the rectangle stays zero, and PointIn throws for
    // the same bad handle.
    GetClientRect(window, &rect);
    return ClientOnScreen(window, rect);
}

CRect ClientOnScreen(AnyWindow window, const RECT& rect)
{
    return {PointIn(window, {rect.left, rect.top}), PointIn(window, {rect.right, rect.bottom})};
}

CPoint PointIn(AnyWindow window, POINT clientPoint)
{
    if (!ClientToScreen(window, &clientPoint))
        throw NoSuchWindow(window);
    return clientPoint;
}

CPoint CentreOf(AnyWindow window)
{
    return WindowRect(window).CenterPoint();
}

CPoint CentreOf(const RECT& screenRect)
{
    return CRect(screenRect).CenterPoint();
}

CPoint CaptionOf(AnyWindow window)
{
    const CRect rect = WindowRect(window);
    // A third of the way along keeps clear of the icon on the left and the buttons on the right.
    // For a window at (100, 50), 300 wide, with a frame of 4 and a small caption of 16, the point
    // is (200, 62).
    return {rect.left + rect.Width() / 3,
            rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYSMCAPTION) / 2};
}

CPoint CloseBoxOf(AnyWindow window)
{
    constexpr int kIntoTheButton = 8;
    return {ClientOnScreen(window).right - kIntoTheButton, CaptionOf(window).y};
}

std::string TextOf(AnyWindow window)
{
    // The extra character is room for the terminator that GetWindowText writes. The resize then
    // cuts the string to what was copied, which is nothing for a window without text.
    std::string text(GetWindowTextLength(window) + 1, '\0');
    text.resize(GetWindowText(window, text.data(), static_cast<int>(text.size())));
    return text;
}

HWND ControlOf(AnyWindow parent, UINT nID)
{
    // GetDlgCtrlID returns an int; the cast lets an ID of -1 match the same value passed as a
    // UINT.
    const auto hasID = [&](HWND hWnd) { return static_cast<UINT>(GetDlgCtrlID(hWnd)) == nID; };
    return FindControl(parent, hasID, std::to_string(nID));
}

HWND ControlOf(AnyWindow parent, std::string_view text)
{
    const auto hasText = [&](HWND hWnd) { return PlainLabel(TextOf(hWnd)) == text; };
    return FindControl(parent, hasText, std::string(text));
}

HWND FindWindowTitled(std::string_view title)
{
    // The windows come frontmost first, so of several with this title the one in front is
    // returned.
    for (const HWND hWnd : VisibleTopLevelWindows())
        if (TextOf(hWnd) == title)
            return hWnd;
    return nullptr;
}

std::vector<HWND> WindowsOfClass(std::string_view className)
{
    std::vector<HWND> windows = VisibleTopLevelWindows();
    std::erase_if(windows, [&](HWND hWnd) {
        char name[kMaxNameLength] = {};
        GetClassName(hWnd, name, sizeof name);
        // This comparison is case-sensitive, so the name must be spelt as the class was
        // registered.
        return name != className;
    });
    return windows;
}

HMENU OpenMenu()
{
    const std::vector<HWND> popups = WindowsOfClass(kPopupMenuClass);
    // A submenu opens in front of its parent, which makes the first popup the innermost.
    // MN_GETHMENU asks that window for the menu it shows.
    return popups.empty() ? nullptr : reinterpret_cast<HMENU>(SendMessage(popups.front(), MN_GETHMENU, 0, 0));
}

std::vector<std::string> EntriesOf(HMENU hMenu)
{
    std::vector<std::string> entries;
    // For a null menu the count is -1, so the list is empty. That is how MenuEntry comes to throw
    // when no menu is open.
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
    {
        char text[kMaxNameLength] = {};
        GetMenuString(hMenu, i, text, sizeof text, MF_BYPOSITION);
        // For an item with a submenu, GetMenuState puts the submenu's item count in the high byte,
        // where MF_SEPARATOR lies too: 8 items would read as 0x800, a separator. Hence submenus
        // are ruled out first.
        const bool bSeparator = !GetSubMenu(hMenu, i) && (GetMenuState(hMenu, i, MF_BYPOSITION) & MF_SEPARATOR);
        entries.push_back(bSeparator ? "-" : PlainLabel(text));
    }
    return entries;
}

CPoint MenuEntry(std::string_view text)
{
    // GetMenuItemRect finds a popup's window by itself, so none is given.
    return CentreOfEntry(nullptr, OpenMenu(), text);
}

CPoint MenuBarEntry(AnyWindow frame, std::string_view text)
{
    return CentreOfEntry(frame, GetMenu(frame), text);
}

void PrintTo(const CPoint& point, std::ostream* pStream)
{
    *pStream << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const CSize& size, std::ostream* pStream)
{
    *pStream << size.cx << " x " << size.cy;
}

void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

void PrintTo(const CString& text, std::ostream* pStream)
{
    *pStream << '"' << static_cast<const char*>(text) << '"';
}

std::vector<std::pair<std::string, LRESULT>> ComboEntries(AnyWindow combo)
{
    std::vector<std::pair<std::string, LRESULT>> entries;
    const LRESULT nCount = ::SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < nCount; ++i)
    {
        // CB_GETLBTEXTLEN returns -1 on an error, which would become a huge size without the lower
        // bound of 0.
        std::string text(static_cast<size_t>(std::max<LRESULT>(::SendMessage(combo, CB_GETLBTEXTLEN, i, 0), 0)), '\0');
        ::SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        // Going through c_str() ends the text at its terminator, should the reported length have
        // been larger than the text.
        entries.emplace_back(text.c_str(), ::SendMessage(combo, CB_GETITEMDATA, i, 0));
    }
    return entries;
}
