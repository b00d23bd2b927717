/*
 * Gives two layout resources fixed numbers.
 */
#pragma once

#define IDR_LAYOUT_6 600
#define IDR_LAYOUT_7 700
