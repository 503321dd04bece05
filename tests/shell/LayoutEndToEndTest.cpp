// The real program's main window on a display of its own, with a window
// manager: its split views at start and after the window is resized.
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{
using LayoutEndToEndTest = GuiTest;

// The dividers crossed by the screen's middle row: grey, white, grey.
int DividersAcross(const std::string& sScreenshot)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(sScreenshot, wxBITMAP_TYPE_PNG))
        return -1;
    const int iY = image.GetHeight() / 2;
    auto grey = [&](int iX) { return image.GetRed(iX, iY) == 199 && image.GetBlue(iX, iY) == 199; };
    auto white = [&](int iX) { return image.GetRed(iX, iY) == 255 && image.GetBlue(iX, iY) == 255; };
    int iCount = 0;
    for (int iX = 0; iX + 2 < image.GetWidth(); ++iX)
    {
        if (grey(iX) && white(iX + 1) && grey(iX + 2))
            ++iCount;
    }
    return iCount;
}

TEST_F(LayoutEndToEndTest, TheMainWindowShowsItsThreeSplitsBeforeAndAfterAResize)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    const std::string sFirst = AppHarness::ArtefactsFolder() + "layout.png";
    ASSERT_TRUE(harness.Screenshot("Loomwright", sFirst, 60));
    EXPECT_EQ(3, DividersAcross(sFirst));
    ASSERT_TRUE(harness.Resize("Loomwright", 1200, 700));
    const std::string sResized = AppHarness::ArtefactsFolder() + "layout-resized.png";
    ASSERT_TRUE(harness.Screenshot("Loomwright", sResized, 30));
    EXPECT_EQ(3, DividersAcross(sResized));
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}
} // namespace
