#include <tvkui/items/ToolBarWnd.h>

IMPLEMENT_DYNAMIC(WTavikToolBarWnd, CWnd)
IMPLEMENT_DYNAMIC(WTavikToolBarProgress, CProgressCtrl)
IMPLEMENT_DYNAMIC(WTavikToolBarStatic, CStatic)

WTavikToolBarItem* WTavikToolBarWnd::ConstructItem()
{
    return new WTavikToolBarWnd;
}

WTavikToolBarItem* WTavikToolBarProgress::ConstructItem()
{
    return new WTavikToolBarProgress;
}

WTavikToolBarItem* WTavikToolBarStatic::ConstructItem()
{
    return new WTavikToolBarStatic;
}
