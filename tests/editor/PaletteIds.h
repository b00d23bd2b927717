#pragma once

#define IDR_PALETTE_MENU 200
