#pragma once

#define IDD_ORDER 300
#define IDD_FIRST_PAGE 301
#define IDD_SECOND_PAGE 302
#define IDD_NOT_THERE 399

#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_URGENT 1003
#define IDC_BY_POST 1004
#define IDC_BY_HAND 1005
#define IDC_SAVE 0x8100
