/*
 * Answers questions about the system's look and settings through Answer, which prefers a fixed
 * override to asking the system. No answer is cached here, so the system is asked again on the
 * next call. The overrides sit in a global array without a lock. IsActiveAppWindow stands apart
 * and compares the owners of two windows.
 */
#include <tvkctl/environment/Environment.h>

#include <tvkfwk/gdi/DC.h>

#include <array>

namespace
{
// FarEast has to stay the last enumerator, or the array gets too few slots.
constexpr int TestCount = static_cast<int>(WEnvironmentTest::FarEast) + 1;
constexpr DWORD FirstVersionWithOwnLook = 4;
constexpr DWORD VersionBitNotNT = 0x80000000;

std::array<std::optional<bool>, TestCount> g_overrides;

BOOL Answer(WEnvironmentTest test, bool (*askSystem)())
{
    const std::optional<bool>& fixed = g_overrides[static_cast<size_t>(test)];
    return fixed ? *fixed : askSystem();
}

bool IsHighContrast()
{
    HIGHCONTRAST contrast{.cbSize = sizeof contrast};
    // If the call fails, the flags stay zero, which reads as no high contrast.
    SystemParametersInfo(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0);
    return contrast.dwFlags & HCF_HIGHCONTRASTON;
}

bool DragsFullWindows()
{
    BOOL bFullWindows = FALSE;
    SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bFullWindows, 0);
    return bFullWindows;
}

bool HasLargeFonts()
{
    const CClientDC screen(nullptr);
    // The constant is 96, so 120 dots per inch counts as large.
    return screen.GetDeviceCaps(LOGPIXELSY) > USER_DEFAULT_SCREEN_DPI;
}
} // namespace

BOOL UTLIsPlatformNT()
{
    return Answer(WEnvironmentTest::PlatformNT, [] { return !(GetVersion() & VersionBitNotNT); });
}

BOOL UTLIsUIShell()
{
    return Answer(WEnvironmentTest::UIShell, [] { return LOBYTE(GetVersion()) >= FirstVersionWithOwnLook; });
}

BOOL IsFlatLookEnabled()
{
    return Answer(WEnvironmentTest::FlatLook, [] { return !IsHighContrast(); });
}

BOOL IsFullWindowDragEnabled()
{
    return Answer(WEnvironmentTest::FullWindowDrag, DragsFullWindows);
}

BOOL IsLargeSystemFontEnabled()
{
    return Answer(WEnvironmentTest::LargeSystemFont, HasLargeFonts);
}

BOOL ZuvIsFarEastWindow()
{
    return Answer(WEnvironmentTest::FarEast, [] { return GetSystemMetrics(SM_DBCSENABLED) != 0; });
}

void OverrideEnvironmentTest(WEnvironmentTest test, std::optional<bool> answer)
{
    // An empty optional hands the question back to the system.
    g_overrides[static_cast<size_t>(test)] = answer;
}

BOOL IsActiveAppWindow(HWND hWnd)
{
    const HWND hForeground = GetForegroundWindow();
    // Comparing root owners makes a dialog in front count as activity of the main window that owns
    // it.
    return hWnd && hForeground && GetAncestor(hForeground, GA_ROOTOWNER) == GetAncestor(hWnd, GA_ROOTOWNER);
}
