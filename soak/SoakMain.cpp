// Runs trials `first` to `first + count - 1` of a seed:
//     soak_trials.exe --seed S --first N --count C [gtest options]
// and prints a line "tried: N" for each set of trials with the number it made. The drag trial starts a second copy
// of the program, with the options of OfferDrag, and the killed-save trial one with `--saver FOLDER EVENT LAYOUT`.

#include "rig/CrashReport.h"
#include "rig/LeakCheck.h"
#include "rig/MessageBoxes.h"
#include "Soak.h"

#include <gmock/gmock.h>
#include <tvkfwk/application/WinApp.h>

#include <cstring>
#include <string>

SoakRun g_run;

namespace
{
/// Longer than the trials of one run take, so that only a hang reaches it.
constexpr std::chrono::seconds kTimeLimit(150);

class SoakApp : public CWinApp
{
public:
    SoakApp() : CWinApp("Test Host") {}

    int DoMessageBox(const MessageBoxRequest& request) override
    {
        return MessageBoxes::Answer({request.text.GetString(), request.caption.GetString(), request.type});
    }
};

void ReadOptions(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        const auto number = [&] { return std::stoull(argv[++i]); };
        if (std::strcmp(argv[i], "--seed") == 0)
            g_run.nSeed = number();
        else if (std::strcmp(argv[i], "--first") == 0)
            g_run.nFirst = number();
        else if (std::strcmp(argv[i], "--count") == 0)
            g_run.nCount = number();
        else if (std::strcmp(argv[i], "--saver") == 0 && i + 3 < argc)
        {
            g_run.saverSource = argv[++i];
            g_run.saverEvent = argv[++i];
            g_run.bSaverStartsSecond = number() != 0;
        }
    }
}
} // namespace

bool StartProcess(std::string command, PROCESS_INFORMATION& process)
{
    constexpr int kAttempts = 4;
    for (int nAttempt = 0; nAttempt < kAttempts; ++nAttempt)
    {
        STARTUPINFO startup{.cb = sizeof startup};
        if (::CreateProcess(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return true;
        ::Sleep(500);
    }
    return false;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--offer") == 0)
        return OfferDrag(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    ReadOptions(argc, argv);
    if (!g_run.saverSource.empty())
        testing::GTEST_FLAG(filter) = "SavingCopy.*";

    ReportCrashesAndHangs(kTimeLimit);
    OleInitialize(nullptr);
    SoakApp app;
    return RUN_ALL_TESTS();
}
