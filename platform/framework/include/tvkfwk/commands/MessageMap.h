#pragma once

// Message maps. Every entry states its handler's signature, so a handler of another type does not compile.
// The entries for window messages (`ON_WM_PAINT` and its kin) come with <tvkfwk/windows/Wnd.h>.
//
//     BEGIN_MESSAGE_MAP(CPageView, CView)
//         ON_WM_LBUTTONDOWN()
//         ON_COMMAND(ID_EDIT_COPY, &CPageView::OnCopy)
//     END_MESSAGE_MAP()

#include <tvkfwk/commands/MappedMessage.h>

// clang-format off

#define TVKFWK_OPEN_MESSAGE_MAP(Class, ...)                                                                            \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = Class;                                                                      \
        using BaseClass = __VA_ARGS__;                                                                                 \
        static const MessageMapEntry entries[] = {

/// Opens the map of `Class`; the second argument is its base class.
#define BEGIN_MESSAGE_MAP(Class, ...)                                                                                  \
    const MessageMap* Class::GetThisMessageMap() TVKFWK_OPEN_MESSAGE_MAP(Class, __VA_ARGS__)

/// Opens the map of the class template `Class`, which has the one type parameter `Parameter`.
#define BEGIN_TEMPLATE_MESSAGE_MAP(Class, Parameter, ...)                                                              \
    template <class Parameter>                                                                                         \
    const MessageMap* Class<Parameter>::GetThisMessageMap() TVKFWK_OPEN_MESSAGE_MAP(Class<Parameter>, __VA_ARGS__)

// The blank entry keeps the array of an empty map legal.
#define END_MESSAGE_MAP()                                                                                              \
            MessageMapEntry{}};                                                                                        \
        static const MessageMap map{BaseClass::GetThisMessageMap(), {entries, std::size(entries) - 1}};                \
        return &map;                                                                                                   \
    }

/// An entry. `How` is `Invoke` or `Offer`; the handler's arguments are expressions over the `MappedMessage` `m`.
#define TVKFWK_ENTRY(kind, code, firstId, lastId, How, Signature, handler, ...)                                        \
    MessageMapEntry{MessageKind::kind, static_cast<UINT>(code), static_cast<UINT>(firstId), static_cast<UINT>(lastId), \
                    [](CCmdTarget& target, MappedMessage& m) {                                                         \
                        return m.How<ThisClass, Signature>(target, handler __VA_OPT__(,) __VA_ARGS__);                 \
                    }},

// Any window message, registered ones included.
#define ON_MESSAGE(message, handler) \
    TVKFWK_ENTRY(Window, message, 0, 0, Invoke, LRESULT(WPARAM, LPARAM), handler, m.wParam, m.lParam)
#define ON_MESSAGE_VOID(message, handler) TVKFWK_ENTRY(Window, message, 0, 0, Invoke, void(), handler)

// Commands. An `_EX` handler returns FALSE to let the command travel on.
#define ON_COMMAND(id, handler) ON_CONTROL(0, id, handler)
#define ON_COMMAND_RANGE(firstId, lastId, handler) ON_CONTROL_RANGE(0, firstId, lastId, handler)
#define ON_COMMAND_EX(id, handler) ON_COMMAND_EX_RANGE(id, id, handler)
#define ON_COMMAND_EX_RANGE(firstId, lastId, handler) \
    TVKFWK_ENTRY(Command, 0, firstId, lastId, Offer, BOOL(UINT), handler, m.id)
#define ON_UPDATE_COMMAND_UI(id, handler) ON_UPDATE_COMMAND_UI_RANGE(id, id, handler)
#define ON_UPDATE_COMMAND_UI_RANGE(firstId, lastId, handler) \
    TVKFWK_ENTRY(Update, 0, firstId, lastId, Invoke, void(CCmdUI*), handler, m.pCmdUI)

// What controls report through WM_COMMAND.
#define ON_CONTROL(code, id, handler) TVKFWK_ENTRY(Command, static_cast<WORD>(code), id, id, Invoke, void(), handler)
#define ON_CONTROL_RANGE(code, firstId, lastId, handler) \
    TVKFWK_ENTRY(Command, static_cast<WORD>(code), firstId, lastId, Invoke, void(UINT), handler, m.id)
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_SETFOCUS(id, handler) ON_CONTROL(EN_SETFOCUS, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
#define ON_LBN_SELCHANGE(id, handler) ON_CONTROL(LBN_SELCHANGE, id, handler)

// What controls report through WM_NOTIFY.
#define ON_NOTIFY(code, id, handler) \
    TVKFWK_ENTRY(Notify, code, id, id, Invoke, void(NMHDR*, LRESULT*), handler, m.LParamAs<NMHDR*>(), &m.result)
#define ON_NOTIFY_RANGE(code, firstId, lastId, handler) \
    TVKFWK_ENTRY(Notify, code, firstId, lastId, Invoke, void(UINT, NMHDR*, LRESULT*), handler, \
                 m.id, m.LParamAs<NMHDR*>(), &m.result)
#define ON_NOTIFY_EX_RANGE(code, firstId, lastId, handler) \
    TVKFWK_ENTRY(Notify, code, firstId, lastId, Offer, BOOL(UINT, NMHDR*, LRESULT*), handler, \
                 m.id, m.LParamAs<NMHDR*>(), &m.result)

// A control's own notifications. The parent sees one only if an `_EX` handler returns FALSE.
#define ON_CONTROL_REFLECT_EX(code, handler) \
    TVKFWK_ENTRY(ReflectedCommand, static_cast<WORD>(code), 0, 0, Offer, BOOL(), handler)
#define ON_NOTIFY_REFLECT(code, handler) \
    TVKFWK_ENTRY(ReflectedNotify, code, 0, 0, Invoke, void(NMHDR*, LRESULT*), handler, m.LParamAs<NMHDR*>(), &m.result)
#define ON_NOTIFY_REFLECT_EX(code, handler) \
    TVKFWK_ENTRY(ReflectedNotify, code, 0, 0, Offer, BOOL(NMHDR*, LRESULT*), handler, m.LParamAs<NMHDR*>(), &m.result)

// clang-format on
