#pragma once

#include "Feature.h"

class CCmdUI;
class WTavikMDIFrameWnd;

/// What a program can do to its bars without the user's mouse: open a flyout where it likes, dock a bar by row and
/// place, float one, show and hide several at once, and hand the keyboard to a bar.
class BarPlaces : public Feature
{
public:
    explicit BarPlaces(WTavikMDIFrameWnd& frame) : m_frame(frame) {}

    /// The bars keep their places themselves.
    void Save() override {}

private:
    void OnShapesHere();
    void OnStandardFirst();
    void OnStandardOwnRow();
    void OnArrangeBottom();
    void OnFloatArrange();
    void OnDrawingBars();
    void OnUpdateDrawingBars(CCmdUI* pCmdUI);
    void OnTypeInInspector();
    DECLARE_MESSAGE_MAP()

    WTavikMDIFrameWnd& m_frame;
};
