#pragma once

#include <tvkfwk/windows/Wnd.h>

/// The tip control of a window that has tips enabled. It holds one tool at a time: the one under the mouse.
class WindowToolTips
{
public:
    void OnMouseMessage(CWnd& window, const MSG& msg);
    void Hide();

private:
    void Create(const CWnd& window);
    void ReplaceTool(const CWnd& window, INT_PTR nHit, TOOLINFO tool);

    CWnd m_tip;
    INT_PTR m_nHit = -1;
    TOOLINFO m_tool{};
};
