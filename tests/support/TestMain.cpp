/*
 * Prepares the process before any test runs: crash and hang reports, OLE and the one application
 * object, whose message boxes are answered by MessageBoxes instead of waiting for a user.
 */
#include "rig/CrashReport.h"
#include "rig/LeakCheck.h"
#include "rig/MessageBoxes.h"

#include <gmock/gmock.h>
#include <tvkfwk/application/WinApp.h>

namespace
{
/// Less than CTest allows, so that a hang is reported with its stack.
constexpr std::chrono::seconds kTimeLimit(75);

class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp("Test Host") {}

    int DoMessageBox(const MessageBoxRequest& request) override
    {
        return MessageBoxes::Answer({request.text.GetString(), request.caption.GetString(), request.type});
    }
};

// A failure here counts against the test that has just ended, which narrows down where the overrun
// happened.
class HeapCheck : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { EXPECT_TRUE(IsHeapIntact()) << "a heap block was overrun"; }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);

    ReportCrashesAndHangs(kTimeLimit);
    OleInitialize(nullptr);
    TestApp app;
    return RUN_ALL_TESTS();
}
