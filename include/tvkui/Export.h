#pragma once

/// Marks what TVKUI90.dll exports.
#ifdef TVKUI90_EXPORTS
#define TVKUI_API __declspec(dllexport)
#else
#define TVKUI_API __declspec(dllimport)
#endif
