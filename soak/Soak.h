#pragma once

#include <cstdint>
#include <string>
#include <windows.h>

/// Which trials this run makes. Trial `n` of a seed is the same whatever run makes it, so one can be made alone again.
struct SoakRun
{
    std::uint64_t nSeed = 1;
    std::uint64_t nFirst = 0;
    std::uint64_t nCount = 20;
    /// For the saving copy of the killed-save trial (`--saver FOLDER EVENT LAYOUT`): the files it starts from, the
    /// event it sets after each save, and whether it saves the second layout first.
    std::string saverSource;
    std::string saverEvent;
    bool bSaverStartsSecond = true;
};

extern SoakRun g_run;

/// The second program of the drag trial: `--offer FORMAT KIND TARGET_PID SEED`. It shows a small window and, when
/// the mouse is pressed on it, drags data of that format, made as KIND says. Its exit code is the drop's effect.
int OfferDrag(int argc, char** argv);

/// How the offered data is made up.
enum class OfferKind
{
    OwnTicket,    ///< A ticket of the offering program, which is the shape of real data from a second copy.
    ForgedTicket, ///< A ticket that names the target's process, with a guessed token.
    Noise,        ///< Bytes of any length.
    Count
};

/// The window of the offering program.
inline constexpr char kOfferWindowClass[] = "SoakDragOffer";
/// Its title once its drag has started.
inline constexpr char kOfferDragging[] = "Dragging";

/// Starts a program, trying again a few times: under load the system now and then refuses a new process for a moment.
bool StartProcess(std::string command, PROCESS_INFORMATION& process);
