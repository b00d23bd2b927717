#pragma once

#include <tvkfwk/windows/Wnd.h>

/// The owner of a modal window. It, and the window that owns it in turn, take no input while this object exists.
class ModalOwner
{
public:
    /// The system's dialogs disable their owner themselves, and expect to find it enabled.
    enum class Disabled
    {
        ByUs,
        BySystem
    };

    /// Null stands for the main window, or the modal window that is open over it.
    ModalOwner(HWND hWanted, Disabled how);
    ~ModalOwner() { Enable(); }
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    HWND Handle() const { return m_hOwner; }

    /// Shows `window`, runs its modal loop and destroys it. Returns the loop's result.
    int Run(CWnd& window);

private:
    void Disable(HWND hWnd);
    void Enable();

    HWND m_hOwner;
    std::vector<HWND> m_disabled;
};

/// Passes a command that a dialog or sheet has left to its owner, then to the application.
BOOL RouteToOwner(const CWnd& window, MappedMessage& message);
