#pragma once

/// Marks what TVKCTL90.dll exports.
#ifdef TVKCTL90_EXPORTS
#define TVKCTL_API __declspec(dllexport)
#else
#define TVKCTL_API __declspec(dllimport)
#endif
