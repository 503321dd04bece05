// The real program from outside: the agreement at the first start.
#include "AppHarness.h"
#include "GuiTest.h"
#include "StoredSetting.h"

#include <gtest/gtest.h>

namespace
{
using WindowsEndToEndTest = GuiTest;

// The first start asks for the agreement over a disabled main window; once
// accepted the tips follow, and the next start goes straight to the window.
TEST_F(WindowsEndToEndTest, TheFirstStartAsksForTheAgreementAndAfterAcceptTheNextDoesNot)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    harness.KeepAgreementDue();
    pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.Screenshot("User Agreement", AppHarness::ArtefactsFolder() + "user-agreement.png", 60));
    ASSERT_TRUE(harness.SendKeys("User Agreement", {"Return"}));
    ASSERT_TRUE(PumpUntil([&] { return !harness.HasWindow("User Agreement"); }, 30000));
    EXPECT_TRUE(harness.WaitForWindow("Tip of the Day", 30000));
    harness.Screenshot("Tip of the Day", AppHarness::ArtefactsFolder() + "daily-tips.png", 30);
    EXPECT_TRUE(PumpUntil([] { return StoredSetting("ShowUserAgreement") == 0; }, 30000));
    harness.Stop(pid);

    pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    EXPECT_FALSE(harness.WaitForWindow("User Agreement", 3000));
    harness.Stop(pid);
}
} // namespace
