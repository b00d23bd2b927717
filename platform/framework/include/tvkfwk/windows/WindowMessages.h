#pragma once

// The message-map entries for window messages. Each calls the handler that `CWnd` declares under the matching name.

#include <tvkfwk/commands/MessageMap.h>

// clang-format off

#define TVKFWK_WM(message, Handler, Signature, ...) \
    TVKFWK_ENTRY(Window, message, 0, 0, Invoke, Signature, &ThisClass::Handler __VA_OPT__(,) __VA_ARGS__)
#define TVKFWK_REFLECT(message, Handler, Signature, ...) \
    TVKFWK_ENTRY(Reflected, message, 0, 0, Invoke, Signature, &ThisClass::Handler, __VA_ARGS__)

// Life and state
#define ON_WM_CREATE() TVKFWK_WM(WM_CREATE, OnCreate, int(LPCREATESTRUCT), m.LParamAs<LPCREATESTRUCT>())
#define ON_WM_CLOSE() TVKFWK_WM(WM_CLOSE, OnClose, void())
#define ON_WM_DESTROY() TVKFWK_WM(WM_DESTROY, OnDestroy, void())
#define ON_WM_NCDESTROY() TVKFWK_WM(WM_NCDESTROY, OnNcDestroy, void())
#define ON_WM_CANCELMODE() TVKFWK_WM(WM_CANCELMODE, OnCancelMode, void())
#define ON_WM_ENABLE() TVKFWK_WM(WM_ENABLE, OnEnable, void(BOOL), m.wParam != 0)
#define ON_WM_SHOWWINDOW() TVKFWK_WM(WM_SHOWWINDOW, OnShowWindow, void(BOOL, UINT), m.wParam != 0, m.LParamValue())
#define ON_WM_TIMER() TVKFWK_WM(WM_TIMER, OnTimer, void(UINT_PTR), m.wParam)
#define ON_WM_SYSCOMMAND() TVKFWK_WM(WM_SYSCOMMAND, OnSysCommand, void(UINT, LPARAM), m.WParamValue(), m.lParam)
#define ON_WM_ENDSESSION() TVKFWK_WM(WM_ENDSESSION, OnEndSession, void(BOOL), m.wParam != 0)
#define ON_WM_DROPFILES() TVKFWK_WM(WM_DROPFILES, OnDropFiles, void(HDROP), m.WParamAs<HDROP>())

// Activation and focus
#define ON_WM_ACTIVATE() \
    TVKFWK_WM(WM_ACTIVATE, OnActivate, void(UINT, CWnd*, BOOL), LOWORD(m.wParam), \
              CWnd::FromHandle(m.LParamAs<HWND>()), HIWORD(m.wParam))
#define ON_WM_NCACTIVATE() TVKFWK_WM(WM_NCACTIVATE, OnNcActivate, BOOL(BOOL), m.wParam != 0)
#define ON_WM_MOUSEACTIVATE() \
    TVKFWK_WM(WM_MOUSEACTIVATE, OnMouseActivate, int(CWnd*, UINT, UINT), \
              CWnd::FromHandle(m.WParamAs<HWND>()), LOWORD(m.lParam), HIWORD(m.lParam))
#define ON_WM_MDIACTIVATE() \
    TVKFWK_WM(WM_MDIACTIVATE, OnMDIActivate, void(BOOL, CWnd*, CWnd*), \
              m.LParamAs<HWND>() == static_cast<CWnd&>(target).m_hWnd, CWnd::FromHandle(m.LParamAs<HWND>()), \
              CWnd::FromHandle(m.WParamAs<HWND>()))
#define ON_WM_SETFOCUS() TVKFWK_WM(WM_SETFOCUS, OnSetFocus, void(CWnd*), CWnd::FromHandle(m.WParamAs<HWND>()))
#define ON_WM_KILLFOCUS() TVKFWK_WM(WM_KILLFOCUS, OnKillFocus, void(CWnd*), CWnd::FromHandle(m.WParamAs<HWND>()))

// Position
#define ON_WM_SIZE() \
    TVKFWK_WM(WM_SIZE, OnSize, void(UINT, int, int), m.WParamValue(), LOWORD(m.lParam), HIWORD(m.lParam))
#define ON_WM_GETMINMAXINFO() \
    TVKFWK_WM(WM_GETMINMAXINFO, OnGetMinMaxInfo, void(MINMAXINFO*), m.LParamAs<MINMAXINFO*>())
#define ON_WM_WINDOWPOSCHANGING() \
    TVKFWK_WM(WM_WINDOWPOSCHANGING, OnWindowPosChanging, void(WINDOWPOS*), m.LParamAs<WINDOWPOS*>())
#define ON_WM_WINDOWPOSCHANGED() \
    TVKFWK_WM(WM_WINDOWPOSCHANGED, OnWindowPosChanged, void(WINDOWPOS*), m.LParamAs<WINDOWPOS*>())
#define ON_WM_NCCALCSIZE() \
    TVKFWK_WM(WM_NCCALCSIZE, OnNcCalcSize, void(BOOL, NCCALCSIZE_PARAMS*), m.wParam != 0, \
              m.LParamAs<NCCALCSIZE_PARAMS*>())

// Painting
#define ON_WM_PAINT() TVKFWK_WM(WM_PAINT, OnPaint, void())
#define ON_WM_NCPAINT() TVKFWK_WM(WM_NCPAINT, OnNcPaint, void())
#define ON_WM_ERASEBKGND() TVKFWK_WM(WM_ERASEBKGND, OnEraseBkgnd, BOOL(CDC*), CDC::FromHandle(m.WParamAs<HDC>()))

// Mouse
#define ON_WM_MOUSEMOVE() TVKFWK_WM(WM_MOUSEMOVE, OnMouseMove, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_LBUTTONDOWN() \
    TVKFWK_WM(WM_LBUTTONDOWN, OnLButtonDown, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_LBUTTONUP() TVKFWK_WM(WM_LBUTTONUP, OnLButtonUp, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_LBUTTONDBLCLK() \
    TVKFWK_WM(WM_LBUTTONDBLCLK, OnLButtonDblClk, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_RBUTTONDOWN() \
    TVKFWK_WM(WM_RBUTTONDOWN, OnRButtonDown, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_RBUTTONUP() TVKFWK_WM(WM_RBUTTONUP, OnRButtonUp, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_RBUTTONDBLCLK() \
    TVKFWK_WM(WM_RBUTTONDBLCLK, OnRButtonDblClk, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_MOUSEWHEEL() \
    TVKFWK_WM(WM_MOUSEWHEEL, OnMouseWheel, BOOL(UINT, short, CPoint), LOWORD(m.wParam), \
              GET_WHEEL_DELTA_WPARAM(m.wParam), CPoint(m.Point()))
#define ON_WM_NCHITTEST() TVKFWK_WM(WM_NCHITTEST, OnNcHitTest, LRESULT(CPoint), CPoint(m.Point()))
#define ON_WM_NCMOUSEMOVE() \
    TVKFWK_WM(WM_NCMOUSEMOVE, OnNcMouseMove, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_NCLBUTTONDOWN() \
    TVKFWK_WM(WM_NCLBUTTONDOWN, OnNcLButtonDown, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_NCLBUTTONDBLCLK() \
    TVKFWK_WM(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk, void(UINT, CPoint), m.WParamValue(), CPoint(m.Point()))
#define ON_WM_SETCURSOR() \
    TVKFWK_WM(WM_SETCURSOR, OnSetCursor, BOOL(CWnd*, UINT, UINT), CWnd::FromHandle(m.WParamAs<HWND>()), \
              LOWORD(m.lParam), HIWORD(m.lParam))
#define ON_WM_CAPTURECHANGED() \
    TVKFWK_WM(WM_CAPTURECHANGED, OnCaptureChanged, void(CWnd*), CWnd::FromHandle(m.LParamAs<HWND>()))
#define ON_WM_CONTEXTMENU() \
    TVKFWK_WM(WM_CONTEXTMENU, OnContextMenu, void(CWnd*, CPoint), CWnd::FromHandle(m.WParamAs<HWND>()), \
              CPoint(m.Point()))

// Keyboard
#define ON_WM_KEYDOWN() \
    TVKFWK_WM(WM_KEYDOWN, OnKeyDown, void(UINT, UINT, UINT), m.WParamValue(), LOWORD(m.lParam), \
              HIWORD(m.lParam))
#define ON_WM_KEYUP() \
    TVKFWK_WM(WM_KEYUP, OnKeyUp, void(UINT, UINT, UINT), m.WParamValue(), LOWORD(m.lParam), \
              HIWORD(m.lParam))
#define ON_WM_CHAR() \
    TVKFWK_WM(WM_CHAR, OnChar, void(UINT, UINT, UINT), m.WParamValue(), LOWORD(m.lParam), HIWORD(m.lParam))
#define ON_WM_SYSKEYDOWN() \
    TVKFWK_WM(WM_SYSKEYDOWN, OnSysKeyDown, void(UINT, UINT, UINT), m.WParamValue(), LOWORD(m.lParam), \
              HIWORD(m.lParam))
#define ON_WM_GETDLGCODE() TVKFWK_WM(WM_GETDLGCODE, OnGetDlgCode, UINT())

// Menus
#define ON_WM_INITMENU() TVKFWK_WM(WM_INITMENU, OnInitMenu, void(CMenu*), CMenu::FromHandle(m.WParamAs<HMENU>()))
#define ON_WM_INITMENUPOPUP() \
    TVKFWK_WM(WM_INITMENUPOPUP, OnInitMenuPopup, void(CMenu*, UINT, BOOL), \
              CMenu::FromHandle(m.WParamAs<HMENU>()), LOWORD(m.lParam), HIWORD(m.lParam))
#define ON_WM_MENUSELECT() \
    TVKFWK_WM(WM_MENUSELECT, OnMenuSelect, void(UINT, UINT, HMENU), LOWORD(m.wParam), HIWORD(m.wParam), \
              m.LParamAs<HMENU>())
#define ON_WM_MENUCHAR() \
    TVKFWK_WM(WM_MENUCHAR, OnMenuChar, LRESULT(UINT, UINT, CMenu*), LOWORD(m.wParam), HIWORD(m.wParam), \
              CMenu::FromHandle(m.LParamAs<HMENU>()))
#define ON_WM_ENTERMENULOOP() TVKFWK_WM(WM_ENTERMENULOOP, OnEnterMenuLoop, void(BOOL), m.wParam != 0)
#define ON_WM_EXITMENULOOP() TVKFWK_WM(WM_EXITMENULOOP, OnExitMenuLoop, void(BOOL), m.wParam != 0)

// Messages about controls
#define ON_WM_HSCROLL() \
    TVKFWK_WM(WM_HSCROLL, OnHScroll, void(UINT, UINT, CWnd*), LOWORD(m.wParam), \
              static_cast<short>(HIWORD(m.wParam)), CWnd::FromHandle(m.LParamAs<HWND>()))
#define ON_WM_VSCROLL() \
    TVKFWK_WM(WM_VSCROLL, OnVScroll, void(UINT, UINT, CWnd*), LOWORD(m.wParam), \
              static_cast<short>(HIWORD(m.wParam)), CWnd::FromHandle(m.LParamAs<HWND>()))
#define ON_WM_DRAWITEM() \
    TVKFWK_WM(WM_DRAWITEM, OnDrawItem, void(int, LPDRAWITEMSTRUCT), m.WParamValue(), \
              m.LParamAs<LPDRAWITEMSTRUCT>())
#define ON_WM_MEASUREITEM() \
    TVKFWK_WM(WM_MEASUREITEM, OnMeasureItem, void(int, LPMEASUREITEMSTRUCT), m.WParamValue(), \
              m.LParamAs<LPMEASUREITEMSTRUCT>())
#define ON_WM_VKEYTOITEM() \
    TVKFWK_WM(WM_VKEYTOITEM, OnVKeyToItem, int(UINT, CWnd*, UINT), LOWORD(m.wParam), \
              CWnd::FromHandle(m.LParamAs<HWND>()), HIWORD(m.wParam))

// Changes in the system
#define ON_WM_SYSCOLORCHANGE() TVKFWK_WM(WM_SYSCOLORCHANGE, OnSysColorChange, void())
#define ON_WM_TIMECHANGE() TVKFWK_WM(WM_TIMECHANGE, OnTimeChange, void())
#define ON_WM_SETTINGCHANGE() \
    TVKFWK_WM(WM_SETTINGCHANGE, OnSettingChange, void(UINT, LPCSTR), m.WParamValue(), m.LParamAs<LPCSTR>())
#define ON_WM_DEVMODECHANGE() TVKFWK_WM(WM_DEVMODECHANGE, OnDevModeChange, void(LPSTR), m.LParamAs<LPSTR>())
#define ON_WM_COMPACTING() TVKFWK_WM(WM_COMPACTING, OnCompacting, void(UINT), m.WParamValue())
#define ON_WM_QUERYNEWPALETTE() TVKFWK_WM(WM_QUERYNEWPALETTE, OnQueryNewPalette, BOOL())
#define ON_WM_PALETTECHANGED() \
    TVKFWK_WM(WM_PALETTECHANGED, OnPaletteChanged, void(CWnd*), CWnd::FromHandle(m.WParamAs<HWND>()))
#define ON_WM_PALETTEISCHANGING() \
    TVKFWK_WM(WM_PALETTEISCHANGING, OnPaletteIsChanging, void(CWnd*), CWnd::FromHandle(m.WParamAs<HWND>()))

// A control's answers to what its parent is sent about it. `CtlColor` returns null to leave the choice to the parent.
#define ON_WM_CTLCOLOR_REFLECT() TVKFWK_EACH_CTLCOLOR(TVKFWK_REFLECT_CTLCOLOR)

// The seven colour messages share one handler, which is told the `CTLCOLOR_` kind.
#define TVKFWK_EACH_CTLCOLOR(Entry) \
    Entry(WM_CTLCOLORMSGBOX) Entry(WM_CTLCOLOREDIT) Entry(WM_CTLCOLORLISTBOX) Entry(WM_CTLCOLORBTN) \
    Entry(WM_CTLCOLORDLG) Entry(WM_CTLCOLORSCROLLBAR) Entry(WM_CTLCOLORSTATIC)
#define TVKFWK_REFLECT_CTLCOLOR(message) \
    TVKFWK_REFLECT(message, CtlColor, HBRUSH(CDC*, UINT), CDC::FromHandle(m.WParamAs<HDC>()), m.code - WM_CTLCOLORMSGBOX)

// clang-format on
