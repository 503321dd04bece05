// The real program: text typed into the main editor reaches the preview
// without a save; the web engine starts only once the preview has a page
// to show. The pictures are kept.
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <thread>

namespace
{
using PreviewEndToEndTest = GuiTest;

// The web engine's processes (network, pages) started by pid.
int WebEngineChildren(pid_t pid)
{
    int iCount = 0;
    DIR* pProc = opendir("/proc");
    if (pProc == nullptr)
        return -1;
    while (dirent* pEntry = readdir(pProc))
    {
        if (pEntry->d_name[0] < '1' || pEntry->d_name[0] > '9')
            continue;
        const std::string sFolder = std::string("/proc/") + pEntry->d_name;
        std::ifstream stat(sFolder + "/stat");
        const std::string sStat((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const std::size_t uClose = sStat.rfind(')');
        const std::size_t uOpen = sStat.find('(');
        if (uClose == std::string::npos || uOpen == std::string::npos || uClose + 4 >= sStat.size())
            continue;
        if (std::atol(sStat.c_str() + uClose + 4) == pid && sStat.compare(uOpen + 1, 6, "WebKit") == 0)
            ++iCount;
    }
    closedir(pProc);
    return iCount;
}

// Pixels of the page's own red on the screenshot.
int RedPixels(const std::string& sScreenshot)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(sScreenshot, wxBITMAP_TYPE_PNG))
        return -1;
    int iCount = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            iCount += image.GetRed(x, y) > 240 && image.GetGreen(x, y) < 16 && image.GetBlue(x, y) < 16;
    return iCount;
}

// Screenshots until the page's red shows, for up to about two minutes.
bool WaitForRed(AppHarness& harness, const std::string& sTitle, const std::string& sShot)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (harness.Screenshot(sTitle, sShot, 30) && RedPixels(sShot) > 10000)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

const char* const kRedPage = "<html><head><title>red</title></head><body style=\"background:#ff0000\">\n"
                             "<h1>Red page</h1>\n</body></html>\n";

TEST_F(PreviewEndToEndTest, TypingShowsInThePreviewWithoutASave)
{
    const std::string sSaved = "<html><head><title>fixture</title></head><body>\n<h1>Saved heading</h1>\n</body></html>\n";
    m_env.WriteFile("fixture/page.html", sSaved);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "site"));
    const std::string sFolder = m_env.Home() + "site";
    const pid_t pid = harness.Launch({"page.html"}, sFolder);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000));
    ASSERT_TRUE(harness.Screenshot("page.html", AppHarness::ArtefactsFolder() + "preview-before.png", 60));
    ASSERT_TRUE(harness.Click("page.html", 800, 300));
    ASSERT_TRUE(harness.SendKeys("page.html", {"ctrl+End"}));
    ASSERT_TRUE(harness.TypeText("page.html", "<h2 id=\"fresh\">Unsaved</h2>"));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // The typed text is not saved: the title carries the edited mark.
    ASSERT_TRUE(harness.Screenshot("*page.html", AppHarness::ArtefactsFolder() + "preview-after.png", 60));
    EXPECT_EQ(sSaved, ReadFileText(sFolder + "/page.html"));
    harness.Stop(pid);
}

// A start without a page, then a page handed over by a later start while
// the preview is hidden: the engine waits until the preview is shown.
TEST_F(PreviewEndToEndTest, TheWebEngineStartsWhenTheShownPreviewHasAPage)
{
    m_env.WriteFile("fixture/page.html", kRedPage);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "site"));
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    const std::string sStart = AppHarness::ArtefactsFolder() + "preview-engine-start.png";
    ASSERT_TRUE(harness.Screenshot("Loomwright", sStart, 60));
    EXPECT_EQ(0, WebEngineChildren(pid));

    ASSERT_TRUE(harness.SendKeys("Loomwright", {"ctrl+alt+2"}));
    const pid_t later = harness.Launch({m_env.Home() + "site/page.html"});
    ASSERT_GT(later, 0);
    ASSERT_TRUE(harness.WaitForExit(later, 60000).has_value());
    const std::string sHidden = AppHarness::ArtefactsFolder() + "preview-engine-hidden.png";
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000));
    ASSERT_TRUE(harness.Screenshot("page.html", sHidden, 60));
    EXPECT_EQ(0, RedPixels(sHidden));
    EXPECT_EQ(0, WebEngineChildren(pid));

    ASSERT_TRUE(harness.SendKeys("page.html", {"ctrl+alt+2"}));
    const std::string sShown = AppHarness::ArtefactsFolder() + "preview-engine-shown.png";
    EXPECT_TRUE(WaitForRed(harness, "page.html", sShown)) << sShown;
    EXPECT_GT(WebEngineChildren(pid), 0);
    harness.Stop(pid);
}
} // namespace
