/*
 * Shows the state of a lock key as a panel text, greyed while the key is off, and toggles the key
 * on a double click. UpdateItem compares the key's state with the one last seen and repaints on a
 * change, so the panel follows the key however it was switched. The derived classes differ in
 * their text and virtual key.
 */
#include <tvkui/statusbar/StatusItems.h>

#include <tvkui/statusbar/ResourceIds.h>
#include <tvkui/toolbar/Notifications.h>
#include <tvkui/toolbar/ToolBar.h>

#include <tvkctl/environment/Environment.h>

#include <array>

WTBIStatusToggle::WTBIStatusToggle(UINT nTextID, int nVirtualKey) : m_nVirtualKey(nVirtualKey)
{
    m_strText = CString::FromResource(nTextID);
    m_bEnabled = TRUE;
}

WTBIStatusToggle::~WTBIStatusToggle() = default;

void WTBIStatusToggle::UpdateItem()
{
    // The low bit of GetKeyState is the toggle state; the high bit, which tells whether the key is
    // held down, is masked off.
    const BOOL bOn = (::GetKeyState(m_nVirtualKey) & 1) != 0;
    if (bOn == m_bKeyState)
        return;
    m_bKeyState = bOn;
    Invalidate(FALSE);
}

void WTBIStatusToggle::Draw(CDC* pDC)
{
    // In customize mode the text is never greyed.
    if (IsItemVisible())
        DrawText(pDC, m_strText, FALSE, !m_bKeyState && !WTavikToolBar::InCustomizeMode());
}

// The owner is told after the key was toggled. The panel itself is repainted later, when
// UpdateItem sees the new state.
BOOL WTBIStatusToggle::OnTBLButtonDblClk(UINT, CPoint)
{
    ToggleLockKey(m_nVirtualKey);
    if (HasBarWindow())
        NotifyOwner(*m_pParentBar, TAVIKN_LOCK_KEY_TOGGLED);
    return TRUE;
}

void WTBIStatusToggle::ToggleLockKey(int nVirtualKey)
{
    if (nVirtualKey == 0)
        return;
    // The old shell took no synthesised Num Lock; writing the thread's key state is all it allowed. Elsewhere that
    // would change what this thread reads but not the key itself.
    if (UTLIsUIShell() && !UTLIsPlatformNT() && nVirtualKey == VK_NUMLOCK)
    {
        std::array<BYTE, 256> keys{};
        if (::GetKeyboardState(keys.data()))
        {
            // Flips the toggle bit alone and leaves the rest of the key's state as read.
            keys[VK_NUMLOCK] ^= 1;
            ::SetKeyboardState(keys.data());
        }
        return;
    }
    // Both a press and a release are sent below, since without the release the key would count as
    // still held.
    const auto nScan = static_cast<BYTE>(::MapVirtualKey(static_cast<UINT>(nVirtualKey), 0));
    const auto vk = static_cast<BYTE>(nVirtualKey);
    ::keybd_event(vk, nScan, KEYEVENTF_EXTENDEDKEY, 0);
    ::keybd_event(vk, nScan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

WTBICapsLockStatus::WTBICapsLockStatus() : WTBIStatusToggle(IDS_TAVIK_CAPS_LOCK, VK_CAPITAL) {}

WTavikToolBarItem* WTBICapsLockStatus::ConstructItem()
{
    return new WTBICapsLockStatus;
}

WTBINumLockStatus::WTBINumLockStatus() : WTBIStatusToggle(IDS_TAVIK_NUM_LOCK, VK_NUMLOCK) {}

WTavikToolBarItem* WTBINumLockStatus::ConstructItem()
{
    return new WTBINumLockStatus;
}

WTBIScrollLockStatus::WTBIScrollLockStatus() : WTBIStatusToggle(IDS_TAVIK_SCROLL_LOCK, VK_SCROLL) {}

WTavikToolBarItem* WTBIScrollLockStatus::ConstructItem()
{
    return new WTBIScrollLockStatus;
}
