#pragma once

// The window class and styles of WCtrlContainerList, also for dialog templates.

#define WC_CTRLCONTAINERLIST "WCtrlContainerList"

#define CCLS_HEADINGS 0x0001  // A row of titles, which can be clicked and whose dividers can be dragged.
#define CCLS_SELECTROW 0x0002 // The current row is highlighted.
#define CCLS_ROWLINES 0x0008  // A line below each row.
#define CCLS_COLLINES 0x0010  // A line to the right of each column.
