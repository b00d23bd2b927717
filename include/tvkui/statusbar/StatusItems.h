#pragma once

#include <tvkui/statusbar/StatusText.h>

/// A lock-key indicator: its text is greyed while the key is off. A double click switches the key and tells the bar's
/// owner (TAVIKN_LOCK_KEY_TOGGLED).
class TVKUI_API WTBIStatusToggle : public WTBIStatusText
{
public:
    ~WTBIStatusToggle() override;

    void Draw(CDC* pDC) override;
    /// The indicator stays enabled whatever it is told.
    void EnableItem(BOOL /*bEnable*/) override {}
    /// Follows the key's toggle state, and repaints when it has changed.
    void UpdateItem() override;
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;
    /// The key's name stays on the indicator in customise mode.
    void ShowCustomizeText() override {}

    void SetIDKey(int nVirtualKey) { m_nVirtualKey = nVirtualKey; }
    int GetIDKey() const { return m_nVirtualKey; }
    void SetKeyTxt(const CString& strText) { SetItemText(strText); }
    CString GetKeyTxt() const { return GetItemText(); }
    void SetMemberKeyState(BOOL bOn) { m_bKeyState = bOn; }
    BOOL GetMemberKeyState() const { return m_bKeyState; }
    BOOL IsKeyToggled() const { return m_bKeyState; }

    /// Switches a lock key as if the user had pressed it. Nothing for 0.
    static void ToggleLockKey(int nVirtualKey);

protected:
    WTBIStatusToggle(UINT nTextID, int nVirtualKey);

    BOOL m_bKeyState = FALSE; ///< The key was on at the last update.
    int m_nVirtualKey = 0;
};

class TVKUI_API WTBICapsLockStatus : public WTBIStatusToggle
{
public:
    WTBICapsLockStatus();
    static WTavikToolBarItem* ConstructItem();
};

class TVKUI_API WTBINumLockStatus : public WTBIStatusToggle
{
public:
    WTBINumLockStatus();
    static WTavikToolBarItem* ConstructItem();
};

class TVKUI_API WTBIScrollLockStatus : public WTBIStatusToggle
{
public:
    WTBIScrollLockStatus();
    static WTavikToolBarItem* ConstructItem();
};

/// The local time without seconds. Its thread timer has the application idle at least once a minute, so that the
/// status items are brought up to date. A double click opens the system's date and time settings.
class TVKUI_API WTBITime : public WTBIStatusText
{
public:
    WTBITime();
    ~WTBITime() override;
    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    /// Outside customise mode both are the time and the long date.
    void GetHelpText(CString& strText) override;
    void GetToolTipText(CString& strText, int nIndex) override;
    BOOL IsItemEnabled() override { return IsItemVisible(); }
    void UpdateItem() override { UpdateTime(); }
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;

    void UpdateTime();

    /// The minutes between the idle updates that the timer forces.
    static constexpr UINT TIMER_INTERVAL_MS = 60000;

private:
    UINT_PTR m_nTimerID = 0;
};

/// The local date in the long format. It behaves as the clock does, but has no timer.
class TVKUI_API WTBIDate : public WTBIStatusText
{
public:
    WTBIDate();
    ~WTBIDate() override;
    static WTavikToolBarItem* ConstructItem();

    void GetHelpText(CString& strText) override;
    void GetToolTipText(CString& strText, int nIndex) override;
    BOOL IsItemEnabled() override { return IsItemVisible(); }
    void UpdateItem() override { UpdateDate(); }
    BOOL OnTBLButtonDblClk(UINT nFlags, CPoint point) override;

    void UpdateDate();
};
