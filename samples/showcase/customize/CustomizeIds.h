/*
 * Gives the resource number of the customisation sheet's caption string.
 */
#pragma once

#define IDS_CUSTOMIZE_CAPTION 3400
