#pragma once

#include <tvkfwk/collections/Array.h>

class CFrameWnd;
class WTavikToolBar;
class WTavikToolBarManager;

/// Toolbars in the order of their creation. The array borrows them: a registered bar goes with its window.
using WTavikToolBarArray = CArray<WTavikToolBar*, WTavikToolBar*>;

/// What the library keeps for a top-level frame that has toolbars: the bars themselves, and whom they answer to.
struct BarInstanceData : WTavikToolBarArray
{
    CFrameWnd* m_pOwner = nullptr;              ///< Receives the bars' commands and notifications.
    WTavikToolBarManager* m_pManager = nullptr; ///< Borrowed.
};
