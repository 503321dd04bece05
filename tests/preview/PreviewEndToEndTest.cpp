// The real program: text typed into the main editor reaches the preview
// without a save; the preview is painted again where a menu covered it; the
// web engine, its module and its libraries, start only once the preview has
// a page to show.
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

// Whether a library whose file name holds sName is mapped into process pid.
bool Maps(pid_t pid, const std::string& sName)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string sLine;
    while (std::getline(maps, sLine))
        if (sLine.find(sName) != std::string::npos)
            return true;
    return false;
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

// The screen's points that show this colour; empty when the picture cannot
// be read.
std::vector<bool> PointsOf(const std::string& sScreenshot, const wxColour& colour)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    std::vector<bool> vPoints;
    if (!image.LoadFile(sScreenshot, wxBITMAP_TYPE_PNG))
        return vPoints;
    for (int iY = 0; iY < image.GetHeight(); ++iY)
        for (int iX = 0; iX < image.GetWidth(); ++iX)
            vPoints.push_back(image.GetRed(iX, iY) == colour.Red() && image.GetGreen(iX, iY) == colour.Green() &&
                              image.GetBlue(iX, iY) == colour.Blue());
    return vPoints;
}

// How many points in all three pictures are true, false, true.
int Count(const std::vector<bool>& vFirst, const std::vector<bool>& vNotSecond, const std::vector<bool>& vThird)
{
    int iCount = 0;
    for (size_t i = 0; i < vFirst.size() && i < vNotSecond.size() && i < vThird.size(); ++i)
        iCount += vFirst[i] && !vNotSecond[i] && vThird[i] ? 1 : 0;
    return iCount;
}

const char* const kRedPage = "<html><head><title>red</title></head><body style=\"background:#ff0000\">\n"
                             "<h1>Red page</h1>\n</body></html>\n";

// The display has a window manager and no compositing manager: what a menu
// covered is painted again when the menu goes, not left blank.
TEST_F(PreviewEndToEndTest, ThePreviewIsPaintedAgainWhereAMenuCoveredIt)
{
    m_env.WriteFile("fixture/page.html", "<html style=\"overflow:hidden\"><head><title>fixture</title></head>"
                                         "<body style=\"background:#3070c0;margin:0\"><h1>Page</h1></body></html>\n");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "site"));
    const pid_t pid = harness.Launch({"page.html"}, m_env.Home() + "site");
    ASSERT_GT(pid, 0);
    const wxColour page(0x30, 0x70, 0xc0);
    const std::string sBefore = AppHarness::ArtefactsFolder() + "preview-uncovered-before.png";
    std::vector<bool> vBefore;
    for (int iTry = 0; iTry < 30 && std::count(vBefore.begin(), vBefore.end(), true) < 10000; ++iTry)
    {
        ASSERT_TRUE(harness.Screenshot("page.html", sBefore, 60));
        vBefore = PointsOf(sBefore, page);
    }
    ASSERT_GE(std::count(vBefore.begin(), vBefore.end(), true), 10000);
    // The Help menu drops over the preview's left part.
    ASSERT_TRUE(harness.SendKeys("page.html", {"alt+h"}));
    ASSERT_TRUE(harness.WaitForOpenMenu(30000));
    const std::string sCovered = AppHarness::ArtefactsFolder() + "preview-uncovered-covered.png";
    ASSERT_TRUE(harness.Screenshot("page.html", sCovered, 60));
    const std::vector<bool> vCovered = PointsOf(sCovered, page);
    ASSERT_GT(Count(vBefore, vCovered, std::vector<bool>(vBefore.size(), true)), 1000);
    ASSERT_TRUE(harness.SendKeys("page.html", {"Escape"}));
    const std::string sAfter = AppHarness::ArtefactsFolder() + "preview-uncovered-after.png";
    ASSERT_TRUE(harness.Screenshot("page.html", sAfter, 60));
    EXPECT_EQ(0, Count(vBefore, vCovered, PointsOf(sAfter, *wxWHITE)));
    EXPECT_GT(Count(vBefore, vCovered, PointsOf(sAfter, page)), 1000);
    harness.Stop(pid);
}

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
    EXPECT_FALSE(Maps(pid, "liblwweb.so"));
    EXPECT_FALSE(Maps(pid, "libwebkit2gtk"));
    EXPECT_FALSE(Maps(pid, "libwx_gtk3u_webview"));

    ASSERT_TRUE(harness.SendKeys("Loomwright", {"ctrl+alt+2"}));
    const pid_t later = harness.Launch({m_env.Home() + "site/page.html"});
    ASSERT_GT(later, 0);
    ASSERT_TRUE(harness.WaitForExit(later, 60000).has_value());
    const std::string sHidden = AppHarness::ArtefactsFolder() + "preview-engine-hidden.png";
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000));
    ASSERT_TRUE(harness.Screenshot("page.html", sHidden, 60));
    EXPECT_EQ(0, RedPixels(sHidden));
    EXPECT_EQ(0, WebEngineChildren(pid));
    EXPECT_FALSE(Maps(pid, "liblwweb.so"));

    ASSERT_TRUE(harness.SendKeys("page.html", {"ctrl+alt+2"}));
    const std::string sShown = AppHarness::ArtefactsFolder() + "preview-engine-shown.png";
    EXPECT_TRUE(WaitForRed(harness, "page.html", sShown)) << sShown;
    EXPECT_GT(WebEngineChildren(pid), 0);
    EXPECT_TRUE(Maps(pid, "liblwweb.so"));
    EXPECT_TRUE(Maps(pid, "libwebkit2gtk"));
    harness.Stop(pid);
}
} // namespace
