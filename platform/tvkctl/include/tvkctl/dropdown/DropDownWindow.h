#pragma once

#include <tvkctl/dropdown/CloseClock.h>
#include <tvkctl/Export.h>
#include <tvkfwk/windows/Wnd.h>

class WDropDownWindowLauncher;

/// The base of a window that drops down from a button. It opens below the button (above it where the screen has no
/// room), takes the keyboard, and closes when it loses the activation, on Escape, or when it is asked to. Its object
/// deletes itself with its window. A host's class derives from it with DECLARE_DYNCREATE and paints its content; it
/// calls CloseDropDown once the user has chosen.
class TVKCTL_API WDropDownWnd : public CWnd
{
    DECLARE_DYNAMIC(WDropDownWnd)

public:
    WDropDownWnd() = default;

    /// Creates the window beside `rcButton` (screen coordinates), owned by `pOwner`'s top-level window. On failure
    /// the object has been deleted.
    BOOL CreateDropDown(WDropDownWindowLauncher& launcher, CWnd* pOwner, const CRect& rcButton);

    /// Destroys the window, and the object with it.
    void CloseDropDown();

    /// The size of the window, frame included.
    virtual CSize GetDropDownSize() const { return {160, 120}; }

    /// The window that launched it, to which a result goes.
    CWnd* GetLaunchOwner() const { return m_pOwner; }

protected:
    void PostNcDestroy() override;

    void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    friend class WDropDownWindowLauncher;

    WDropDownWindowLauncher* m_pLauncher = nullptr;
    CWnd* m_pOwner = nullptr;
    bool m_bClosing = false;
};

/// Drops down one window of a class that is named at run time. The window lives until it closes itself; the
/// launcher hears of that, and closes a window that is still open when it goes.
class TVKCTL_API WDropDownWindowLauncher
{
public:
    WDropDownWindowLauncher() = default;
    WDropDownWindowLauncher(const WDropDownWindowLauncher&) = delete;
    WDropDownWindowLauncher& operator=(const WDropDownWindowLauncher&) = delete;
    virtual ~WDropDownWindowLauncher();

    /// A class derived from WDropDownWnd that can be created dynamically; anything else launches nothing.
    void SetDropDownWindowClass(CRuntimeClass* pClass) { m_pClass = pClass; }

    /// Drops a window of the class down beside `rcButton`, in `pParent`'s client coordinates. FALSE when there is no
    /// fit class, a window is open already, or the window could not be made. Within 50 ms of a close nothing opens,
    /// so that the click that closed a window on its button does not open it again.
    BOOL LaunchDropDown(CWnd* pParent, const CRect& rcButton);

    /// The open window, or null.
    WDropDownWnd* GetDropDown() const { return m_pDropDown; }
    void CloseDropDown();

protected:
    /// The window has closed.
    virtual void OnDropDownClosed() {}

private:
    friend class WDropDownWnd;
    void Closed();

    CRuntimeClass* m_pClass = nullptr;
    WDropDownWnd* m_pDropDown = nullptr;
    DropDownCloseClock m_closed;
};
