#include <tvkui/core/TipSettings.h>

#include <tvkctl/drawing/StockObjects.h>
#include <tvkctl/drawing/Text.h>
#include <tvkctl/startup/Startup.h>
#include <tvkctl/tips/TipQuery.h>
#include <tvkfwk/gdi/GdiObject.h>
#include <tvkui/core/UiData.h>

#include "core/startup/TipMeasure.h"

#include <optional>

namespace
{

constexpr int kDefaultTipChars = 39;

BOOL g_bToolTipsEnabled = TRUE;
int g_nTipChars = kDefaultTipChars;
std::optional<float> g_fAverageCharWidth;

} // namespace

// The control library's controls, such as the grids on toolbars and the tabs of panels, have a switch of their own.
void TVKUIEnableToolTips(BOOL bEnable)
{
    g_bToolTipsEnabled = bEnable;
    EnableControlTips(bEnable);
}

BOOL TVKUIIsToolTipsEnabled()
{
    return g_bToolTipsEnabled;
}

void TVKUISetTipWidth(int nChars)
{
    g_nTipChars = nChars;
}

int TVKUIGetTipWidth()
{
    if (!g_fAverageCharWidth)
        g_fAverageCharWidth = GetAvgCharDimensions(GetStockFont(STOCK_FONT_TIP)).fWidth;
    return static_cast<int>(*g_fAverageCharWidth * static_cast<float>(g_nTipChars));
}

void ForgetTipFontMeasure()
{
    g_fAverageCharWidth.reset();
}

void TVKUI_OnSysColorChange()
{
    CTLCLASS_ColorChange();

    // A colour scheme brings its own fonts.
    ForgetTipFontMeasure();
}
