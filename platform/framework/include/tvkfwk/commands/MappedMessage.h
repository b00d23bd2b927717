#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

#include <span>
#include <type_traits>

class CCmdTarget;
class CCmdUI;

/// The families of message that a message map tells apart.
enum class MessageKind
{
    Window,           ///< any window message; the code is its number
    Command,          ///< a command (code 0), or a control's `WM_COMMAND` with its notification code
    Update,           ///< a request to bring a `CCmdUI` up to date
    Notify,           ///< a `WM_NOTIFY`
    Reflected,        ///< a scroll, colour or owner-draw message handed back to the control it is about
    ReflectedCommand, ///< a control's own `WM_COMMAND`
    ReflectedNotify,  ///< a control's own `WM_NOTIFY`
};

/// A message on its way through message maps, and the place for its answer.
struct TVKFWK_API MappedMessage
{
    MessageKind kind = MessageKind::Window;
    UINT code = 0;
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* pCmdUI = nullptr; ///< set for `MessageKind::Update`
    bool bProbeOnly = false;  ///< only asks whether there is a handler; runs none
    LRESULT result = 0;

    static MappedMessage Command(UINT nID, UINT nCode = 0);
    static MappedMessage Update(CCmdUI& cmdUI);
    static MappedMessage Notify(NMHDR& header);

    /// Calls `handler`, which must have exactly the type `Signature`, and keeps what it returns as the result.
    template <class Class, class Signature, class... Arguments>
    bool Invoke(CCmdTarget& target, Signature Class::*handler, Arguments... arguments)
    {
        Class& self = static_cast<Class&>(target);
        using Result = decltype((self.*handler)(arguments...));
        if constexpr (std::is_void_v<Result>)
            (self.*handler)(arguments...);
        else if constexpr (std::is_pointer_v<Result>)
            result = reinterpret_cast<LRESULT>((self.*handler)(arguments...));
        else
            result = static_cast<LRESULT>((self.*handler)(arguments...));
        return true;
    }

    /// Calls a handler that returns whether it has dealt with the message.
    template <class Class, class Signature, class... Arguments>
    bool Offer(CCmdTarget& target, Signature Class::*handler, Arguments... arguments)
    {
        return (static_cast<Class&>(target).*handler)(arguments...) != FALSE;
    }

    UINT WParamValue() const { return static_cast<UINT>(wParam); }
    UINT LParamValue() const { return static_cast<UINT>(lParam); }

    template <class Pointer>
    Pointer WParamAs() const
    {
        return reinterpret_cast<Pointer>(wParam);
    }

    template <class Pointer>
    Pointer LParamAs() const
    {
        return reinterpret_cast<Pointer>(lParam);
    }

    /// The two signed coordinates packed into `lParam`.
    POINT Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }
};

/// One line of a message map.
struct MessageMapEntry
{
    MessageKind kind;
    UINT code;
    UINT firstId;
    UINT lastId;
    bool (*handler)(CCmdTarget& target, MappedMessage& message);
};

/// The entries of one class, and the map of its base class.
struct MessageMap
{
    const MessageMap* base;
    std::span<const MessageMapEntry> entries;
};

/// Gives a class derived from `CCmdTarget` a message map. What follows it is protected.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const MessageMap* GetThisMessageMap();                                                                      \
    const MessageMap* GetMessageMap() const override                                                                   \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }
