#pragma once

#include "ColourCells.h"
#include "Feature.h"

#include <tvkfwk/commands/CmdUI.h>

/// The bar of colours along the bottom of the frame, with the commands that show it and open its properties.
class CellBar : public Feature
{
public:
    explicit CellBar(CFrameWnd& frame);

    void Save() override;

private:
    void OnFrameShown();
    void OnShowBar();
    void OnUpdateShowBar(CCmdUI* pCmdUI);
    void OnProperties() { m_bar.OnEditProperties(); }
    /// The bar's settings as a page, as a host puts them into a sheet of its own.
    void OnOptions();
    DECLARE_MESSAGE_MAP()

    CFrameWnd& m_frame;
    ColourCells m_bar;
};
