// Runs the GUI tests inside a real toolkit session (under Xvfb in the test scripts).

#include "gui/GuiSession.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    return RunInGuiSession(argc, argv, [] { return RUN_ALL_TESTS(); });
}
