/*
 * Three distinct resource numbers, kept free of other code.
 */
#pragma once

#define IDD_SOAK_NOTES 3101
#define IDC_SOAK_TEXT 3102
#define IDR_SOAK_KEYS 3103
