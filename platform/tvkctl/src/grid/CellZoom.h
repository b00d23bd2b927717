#pragma once

#include <memory>

class CWnd;
class WGridPickerCtrl;

/// Shows a cell enlarged, over its place in the grid, for as long as the result is kept.
std::unique_ptr<CWnd> ShowCellZoom(WGridPickerCtrl& grid, int nCell);
