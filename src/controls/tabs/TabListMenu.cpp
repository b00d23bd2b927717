#include "controls/tabs/TabListMenu.h"

namespace
{
constexpr int kFirstTabCommand = 0x9001;
}

std::optional<int> ChooseTabFromMenu(CWnd& control, const std::vector<CString>& entries, int nCurrent, CPoint point)
{
    CMenu menu;
    if (entries.empty() || !menu.CreatePopupMenu())
        return std::nullopt;

    for (int nItem = 0; nItem < std::ssize(entries); ++nItem)
        menu.AppendMenu(nItem == nCurrent ? MF_CHECKED : MF_UNCHECKED, kFirstTabCommand + nItem, entries[nItem]);

    const HWND hControl = control.m_hWnd;
    const int nCommand = menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, &control);
    if (nCommand < kFirstTabCommand || !IsWindow(hControl))
        return std::nullopt;
    return nCommand - kFirstTabCommand;
}
