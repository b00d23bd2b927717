#pragma once

#include <tvkctl/Export.h>

#include <functional>
#include <windows.h>

/// Lists an event under this program in the system's sound settings, labelled with a string resource, so that the user
/// can choose a sound for it. A sound already chosen stays.
TVKCTL_API BOOL PLXUIRegisterSoundEvent(const char* pszEvent, UINT nDisplayNameId);

/// Starts the sound that the user chose for the event. FALSE when there is none.
TVKCTL_API BOOL PLXUIPlaySound(const char* pszEvent);

/// The observer is told of every PLXUIPlaySound, whether or not a sound is chosen. An empty one ends that.
TVKCTL_API void PLXUISetSoundObserver(std::function<void(const char* pszEvent)> observer);
