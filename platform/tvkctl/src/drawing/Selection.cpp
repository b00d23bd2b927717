#include <tvkctl/drawing/Selection.h>

COLORREF UnfocusedSelectionColour()
{
    // One part of the highlight to two of the window: the selection's colour, but quiet.
    const COLORREF crHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    const auto mix = [](BYTE highlight, BYTE window) { return static_cast<BYTE>((highlight + 2 * window) / 3); };
    return RGB(mix(GetRValue(crHighlight), GetRValue(crWindow)), mix(GetGValue(crHighlight), GetGValue(crWindow)),
               mix(GetBValue(crHighlight), GetBValue(crWindow)));
}

LRESULT DrawListSelection(NMLVCUSTOMDRAW& draw)
{
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    const HWND hList = draw.nmcd.hdr.hwndFrom;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || !(draw.nmcd.uItemState & CDIS_SELECTED) ||
        ::GetFocus() == hList || !(::GetWindowLong(hList, GWL_STYLE) & LVS_SHOWSELALWAYS) || !::IsWindowEnabled(hList))
        return CDRF_DODEFAULT;
    // The list would put its own colours back on an item that is drawn as selected.
    draw.nmcd.uItemState &= ~CDIS_SELECTED;
    draw.clrTextBk = UnfocusedSelectionColour();
    draw.clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    return CDRF_DODEFAULT;
}
