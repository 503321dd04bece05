// The real program's main window on a display of its own, with a window
// manager: its split views at start and after the window is resized.
#include "AppHarness.h"
#include "GuiTest.h"
#include "ProjectXml.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using LayoutEndToEndTest = GuiTest;

// Where the dividers (grey, white, grey) cross the screen's middle row.
std::vector<int> DividersAt(const std::string& sScreenshot)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    std::vector<int> vAt;
    if (!image.LoadFile(sScreenshot, wxBITMAP_TYPE_PNG))
        return vAt;
    const int iY = image.GetHeight() / 2;
    auto grey = [&](int iX) { return image.GetRed(iX, iY) == 199 && image.GetBlue(iX, iY) == 199; };
    auto white = [&](int iX) { return image.GetRed(iX, iY) == 255 && image.GetBlue(iX, iY) == 255; };
    for (int iX = 0; iX + 2 < image.GetWidth(); ++iX)
    {
        if (grey(iX) && white(iX + 1) && grey(iX + 2))
            vAt.push_back(iX);
    }
    return vAt;
}

int DividersAcross(const std::string& sScreenshot)
{
    const std::vector<int> vAt = DividersAt(sScreenshot);
    return vAt.empty() && !wxFileExists(sScreenshot) ? -1 : static_cast<int>(vAt.size());
}

// Pixels of the focused editor's strip.
int FocusStripPixels(const std::string& sScreenshot)
{
    wxImage image;
    if (!image.LoadFile(sScreenshot, wxBITMAP_TYPE_PNG))
        return -1;
    int iCount = 0;
    for (int iY = 0; iY < image.GetHeight(); ++iY)
        for (int iX = 0; iX < image.GetWidth(); ++iX)
            if (image.GetRed(iX, iY) == 0 && image.GetGreen(iX, iY) == 148 && image.GetBlue(iX, iY) == 28)
                ++iCount;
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
    const std::vector<int> vAt = DividersAt(sFirst);
    ASSERT_EQ(3u, vAt.size());
    // A first start gives the preview room to read a page: wider than its
    // least width and than an editor.
    const int iPreview = vAt[1] - vAt[0] - 3, iEditor = vAt[2] - vAt[1] - 3;
    EXPECT_GT(iPreview, 200);
    EXPECT_GE(iPreview, iEditor);
    ASSERT_TRUE(harness.Resize("Loomwright", 1200, 700));
    const std::string sResized = AppHarness::ArtefactsFolder() + "layout-resized.png";
    ASSERT_TRUE(harness.Screenshot("Loomwright", sResized, 30));
    EXPECT_EQ(3, DividersAcross(sResized));
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}
const SProjectXml kSiteProject{
    "Site", -1, {{ENT_File, "./index.html", ""}, {ENT_File, "./style.css", ""}}, {"./index.html", "./style.css"}};

// A project handed over by a later start opens in the running window with
// a file in each editor.
TEST_F(LayoutEndToEndTest, AProjectOpenedByASecondStartShowsAFileInEachEditor)
{
    m_env.WriteFile("fixture/Site.lwproj", kSiteProject.Text());
    m_env.WriteFile("fixture/index.html", "<html><body><p>Hello from the main editor</p></body></html>\n");
    m_env.WriteFile("fixture/style.css", "body { color: #336699; margin: 0 auto; }\n");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "Site"));
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    const pid_t later = harness.Launch({m_env.Home() + "Site/Site.lwproj"});
    ASSERT_GT(later, 0);
    const std::optional<int> status = harness.WaitForExit(later, 30000);
    ASSERT_TRUE(status.has_value()) << "the later start did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    const std::string sShot = AppHarness::ArtefactsFolder() + "layout-project.png";
    // Project column, preview and both editors side by side; the main
    // editor holds the focus. The project opens after the hand-over, and
    // the title then names the main editor's file.
    bool bShown = false;
    for (int iTry = 0; iTry < 10 && !bShown; ++iTry)
    {
        ASSERT_TRUE(harness.Screenshot("Site - index.html", sShot, 30));
        bShown = DividersAcross(sShot) == 3 && FocusStripPixels(sShot) > 100;
    }
    EXPECT_TRUE(bShown) << sShot;
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}
} // namespace
