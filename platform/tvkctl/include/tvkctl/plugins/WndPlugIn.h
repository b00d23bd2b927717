#pragma once

#include <tvkctl/Export.h>

#include <span>
#include <windows.h>

class CWnd;

/// When a plug-in sees a message: before or after the client's own window procedure.
enum class WPlugInStage
{
    Before = 1,
    After = 2,
};

/// A row of a plug-in's message map.
struct WPlugInTrap
{
    UINT nMessage;
    WPlugInStage stage;
};

/// Behaviour that can be added to any window that is a WWndPlugInClient, without deriving from the window's class.
class TVKCTL_API WWndPlugIn
{
public:
    WWndPlugIn() = default;
    WWndPlugIn(const WWndPlugIn&) = delete;
    WWndPlugIn& operator=(const WWndPlugIn&) = delete;
    virtual ~WWndPlugIn();

    /// The messages that the plug-in wants, usually a static array.
    virtual std::span<const WPlugInTrap> PLGINGetMsgMap() const = 0;

    /// Called when the client has a window, before the plug-in sees the first of its messages.
    virtual void PrePlug() {}

    /// Called before the client's window goes. Pairs with PrePlug; a client may be given a window more than once.
    virtual void PreUnPlug() {}

    /// Sees a message before the client does. TRUE keeps it from the later plug-ins of this stage and from the
    /// client's procedure, and makes `lResult` the answer.
    virtual BOOL PLGINHandlePreTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    /// Sees a message afterwards, when the window still exists, and may change the answer in `lResult`. TRUE keeps it
    /// from the later plug-ins.
    virtual BOOL PLGINHandlePostTrapMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    /// Whether the message map lists the message for that stage.
    virtual BOOL PLGINCanHandleMessage(UINT nMessage, WPlugInStage stage) const;

    /// The window that the plug-in was added to; null before that, and once the client object is gone.
    CWnd* GetClientWnd() const { return m_pClientWnd; }

    /// The client's window handle, or null.
    HWND GetClientHwnd() const;

private:
    friend class WPLGINData;

    CWnd* m_pClientWnd = nullptr;
    bool m_bPlugged = false;
};
