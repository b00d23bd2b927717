#pragma once

#include "Feature.h"

class CFrameWnd;

/// The preset images that a host may offer in its own dialogs; the images that users paint are edited from a
/// button's context menu in customise mode.
class ButtonImages : public Feature
{
public:
    explicit ButtonImages(CFrameWnd& frame) : m_frame(frame) {}

    void Save() override {}

private:
    void OnPresetImages();
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
};
