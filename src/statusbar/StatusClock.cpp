// The clock and the date.

#include <tvkui/statusbar/StatusItems.h>

#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkfwk/application/WinApp.h>

#include <array>

namespace
{
constexpr int TEXT_LENGTH = 128;

// The date in the user's long form, or the time without seconds. Both calls return 0 on failure,
// which gives an empty string.
CString Now(bool bDate)
{
    std::array<char, TEXT_LENGTH> text{};
    const int nLength =
        bDate ? ::GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text.data(), TEXT_LENGTH)
              : ::GetTimeFormat(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, text.data(), TEXT_LENGTH);
    return nLength > 0 ? CString(text.data()) : CString();
}

CString TimeAndDate()
{
    CString strTip;
    strTip.Format("%s, %s", Now(false).GetString(), Now(true).GetString());
    return strTip;
}

// Sets no text itself; it starts an idle pass even when no message arrives to cause one.
void CALLBACK StatusTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnIdle(0);
}

/// The system's date and time settings, started by its full path so that no other program of that name is found.
BOOL OpenDateAndTimeSettings()
{
    std::array<char, MAX_PATH> folder{};
    if (::GetSystemDirectory(folder.data(), MAX_PATH) == 0)
        return FALSE;
    CString strCommand;
    // The path is quoted because a folder name may contain spaces.
    strCommand.Format("\"%s\\rundll32.exe\" shell32.dll,Control_RunDLL TimeDate.cpl", folder.data());
    // WinExec reports success with a value above 31.
    return ::WinExec(strCommand, SW_SHOWNORMAL) > 31;
}
} // namespace

WTBITime::WTBITime()
{
    // Stands in the panel until UpdateTime sets the real time.
    m_strText = "00:00 AM";
    m_bEnabled = TRUE;
}

WTBITime::~WTBITime()
{
    // The timer belongs to no window, so no window's end would stop it; it must be killed by its
    // identifier.
    if (m_nTimerID != 0)
        ::KillTimer(nullptr, m_nTimerID);
}

WTavikToolBarItem* WTBITime::ConstructItem()
{
    return new WTBITime;
}

void WTBITime::CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data)
{
    WTBIStatusText::CreateTavikToolBarItem(pBar, data);
    // With a null window the system picks the identifier, so it is kept for KillTimer. The test
    // keeps a second creation from starting another timer and losing the first one's identifier.
    if (m_nTimerID == 0)
        m_nTimerID = ::SetTimer(nullptr, 0, TIMER_INTERVAL_MS, StatusTimerProc);
}

// The text is set first, because FitText measures the current text and lengthens the panel if it
// no longer fits.
void WTBITime::UpdateTime()
{
    SetItemText(Now(false));
    FitText();
}

// In customize mode the base class describes the item; otherwise the tip gives both time and date,
// as it does for the date panel.
void WTBITime::GetToolTipText(CString& strText, int nIndex)
{
    if (WTavikToolBar::InCustomizeMode())
        WTBIStatusText::GetToolTipText(strText, nIndex);
    else
        strText = TimeAndDate();
}

void WTBITime::GetHelpText(CString& strText)
{
    if (WTavikToolBar::InCustomizeMode())
        WTBIStatusText::GetHelpText(strText);
    else
        GetToolTipText(strText, WHOLE_ITEM);
}

// FALSE in customize mode leaves the double click unhandled. Otherwise it counts as handled, even
// if the settings could not be started.
BOOL WTBITime::OnTBLButtonDblClk(UINT, CPoint)
{
    if (WTavikToolBar::InCustomizeMode())
        return FALSE;
    OpenDateAndTimeSettings();
    return TRUE;
}

WTBIDate::WTBIDate()
{
    // A text from the resources fills the panel until UpdateDate replaces it.
    m_strText = CString::FromResource(IDS_TAVIK_DATE);
    m_bEnabled = TRUE;
}

WTBIDate::~WTBIDate() = default;

WTavikToolBarItem* WTBIDate::ConstructItem()
{
    return new WTBIDate;
}

// Works as UpdateTime does: the new text first, then the length it needs.
void WTBIDate::UpdateDate()
{
    SetItemText(Now(true));
    FitText();
}

void WTBIDate::GetToolTipText(CString& strText, int nIndex)
{
    if (WTavikToolBar::InCustomizeMode())
        WTBIStatusText::GetToolTipText(strText, nIndex);
    else
        strText = TimeAndDate();
}

void WTBIDate::GetHelpText(CString& strText)
{
    if (WTavikToolBar::InCustomizeMode())
        WTBIStatusText::GetHelpText(strText);
    else
        GetToolTipText(strText, WHOLE_ITEM);
}

// Follows the same rule as the clock's double click, and opens the same settings.
BOOL WTBIDate::OnTBLButtonDblClk(UINT, CPoint)
{
    if (WTavikToolBar::InCustomizeMode())
        return FALSE;
    OpenDateAndTimeSettings();
    return TRUE;
}
