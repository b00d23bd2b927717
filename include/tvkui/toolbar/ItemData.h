#pragma once

#include <windows.h>

class WTavikToolBarItem;

/// A row of the host's item table: which kind of item stands for a command.
/// The table needs a row for `TB_SPACER_ID` too.
struct ItemData
{
    UINT nID;
    UINT nVertID;                             ///< The row that makes the variant for vertical bars, or 0.
    WTavikToolBarItem* (*pfnConstructItem)(); ///< The item class's `ConstructItem`.
    int nImageIndex;                          ///< Row of the image strips; from 1000 on, of the common strips.
    int nImageColumn;
    DWORD_PTR dwInstanceData;
};

/// A row of the host's flyout table.
struct FlyoutData
{
    UINT nButtonID;
    UINT nToolBarID;   ///< The default bar whose items the flyout shows.
    UINT nDefaultTool; ///< The command that the button shows until the user picks another.
    int nRows;
};
