#pragma once

/// Marks what TVKFWK90.dll exports.
#ifdef TVKFWK90_EXPORTS
#define TVKFWK_API __declspec(dllexport)
#else
#define TVKFWK_API __declspec(dllimport)
#endif
