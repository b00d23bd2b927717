#pragma once

// All of the rig, and the fixture that tests with windows, files or message boxes derive from.

#include "Files.h"
#include "LeakCheck.h"
#include "MessageBoxes.h"
#include "MessageLoop.h"
#include "Picture.h"
#include "Targets.h"
#include "User.h"

#include <gmock/gmock.h>

class UiTest : public testing::Test
{
protected:
    /// Fails a test that leaves a modal loop running, and ends its process: nothing could be taken down safely.
    /// An override calls this first.
    void TearDown() override;

    /// Shows a top-level window in front, with the keyboard, and settles.
    static void Show(AnyWindow window);

    TempFolder folder;
    MessageBoxes boxes;
    User user;
};
