// The page scanner over the real project model, its view played by the test:
// the pages that use a resource are found from their texts on a worker, and
// only those whose scripts name it are loaded.
#include "HiddenPageScan.h"
#include "CAddPFWebsite.h"
#include "PreviewFixture.h"
#include "RelatedPagesScan.h"
#include "SRenderFile.h"
#include "SpecialProtocol.h"
#include "WxConsole.h"

#include <functional>

namespace
{
using Lines = std::vector<std::string>;

class FakeLoader : public IHiddenPageLoader
{
public:
    void LoadHtml(const std::string& sText, const std::string& sBaseUrl) override
    {
        m_vLoads.push_back("html " + sBaseUrl + " " + sText);
        m_vPaths.push_back(SpecialProtocol::DecodedUrlPath(sBaseUrl));
    }
    void LoadUrl(const std::string& sUrl) override { m_vLoads.push_back("url " + sUrl); }

    Lines m_vLoads;
    // The pages loaded, in order.
    Lines m_vPaths;
};

class HiddenPageScanTest : public PreviewTest
{
protected:
    HiddenPageScanTest() : m_scan(m_loader, *m_pPreviewNeighbours) { m_pPreviewNeighbours->ClearCalls(); }

    // The resource comes up in the second editor, which sends code 1.
    void Show(int iFileID)
    {
        const SRelatedCSSInfo info = ShowInEditor2(iFileID);
        m_scan.SetCssToRender(info.sCssPath);
        m_scan.RenderPreviewableFiles(info);
    }

    // Plays the view until done(): each page loaded requests what
    // requests(page) gives and finishes, or fails when that is "fail".
    bool PlayUntil(
        const std::function<bool()>& done,
        const std::function<Lines(const std::string&)>& requests = [](const std::string&) { return Lines(); })
    {
        return WxConsole::PumpUntil(
            [&]
            {
                for (; m_uAnswered < m_loader.m_vPaths.size(); ++m_uAnswered)
                {
                    const std::string sPage = m_loader.m_vPaths[m_uAnswered];
                    const Lines vRequests = requests(sPage);
                    const bool bFails = vRequests == Lines{"fail"};
                    for (const std::string& sPath : vRequests)
                        m_scan.OnResourceRequested(SpecialProtocol::FileAddress(sPath));
                    if (bFails)
                        m_scan.OnMainFrameFailed(SpecialProtocol::FileAddress(sPage));
                    else
                        m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(sPage));
                }
                return done();
            },
            std::chrono::seconds(60));
    }

    bool Sent() const { return !m_pPreviewNeighbours->Calls("SendRelatedPages").empty(); }

    std::string Noted(int iFileID) { return "LoadRelatedHtmlStructure " + PathOf(iFileID) + " " + std::to_string(iFileID); }

    Lines Paths(const std::vector<int>& vFiles)
    {
        Lines vPaths;
        for (int iFile : vFiles)
            vPaths.push_back(PathOf(iFile));
        return vPaths;
    }

    FakeLoader m_loader;
    // The loads the view has answered so far.
    size_t m_uAnswered = 0;
    HiddenPageScan m_scan;
};

// Pages that link the sheet are noted from their texts; a page whose script
// names the sheet is loaded, and noted when it requests the sheet. The
// completion gets the names of the pages noted.
TEST_F(HiddenPageScanTest, PagesThatLinkTheSheetAreNotedWithoutBeingLoaded)
{
    const int iSheet = FileWith("site/style.css", "p { }");
    FileWith("site/a.css", "@import 'css/b.css';");
    FileWith("site/css/b.css", "@import url(../style.css);");
    FileWith("site/loader.js", "add('style.css');");
    FileWith("site/unused.js", "var sheet = 'style.css';");
    const int iDirect = FileWith("site/direct.html", "<link REL=StyleSheet HREF='./x/../style.css?v=2'><p class=\"direct\">");
    const int iChained = FileWith("site/chained.html", "<link rel=stylesheet href=a.css><p id=\"chained\">");
    const int iInline = FileWith("site/inline.html", "<style>@import \"style.css\";</style><em>");
    FileWith("site/plain.html", "<a href=style.css class=\"plain\">sheet</a><!-- <link rel=stylesheet href=style.css> -->");
    const int iLoaded = FileWith("site/loaded.html", "<script src=loader.js></script><b class=\"loaded\">");
    const int iUnused = FileWith("site/unused.html", "<script src=unused.js></script><i class=\"unused\">");
    // Saved without the link, which only the unsaved text has.
    const int iEdited = FileWith("sub/edited.html", "<p>saved</p>");
    Edit(iEdited, "<link rel=stylesheet href=\"../site/style.css\"><span class=\"edited\">");

    Show(iSheet);
    ASSERT_TRUE(PlayUntil([&] { return Sent(); },
                          [&](const std::string& sPage) { return sPage == PathOf(iLoaded) ? Lines{PathOf(iSheet)} : Lines(); }));

    EXPECT_EQ(Paths({iLoaded, iUnused}), m_loader.m_vPaths);
    EXPECT_EQ(Lines({Noted(iDirect), Noted(iChained), Noted(iInline), Noted(iLoaded), Noted(iEdited),
                     "SendRelatedPages | direct edited loaded | chained | link p style em span b"}),
              m_pPreviewNeighbours->Calls());
    EXPECT_FALSE(m_scan.IsScanning());
}

// Bad input: a page that links itself, sheets that import each other, a
// script that names thousands of files and is linked by more pages than are
// ever loaded, a page that fails to load, a page of 50 MB. The search ends,
// loads at most its share of pages, and gives what it found.
TEST_F(HiddenPageScanTest, BadInputEndsWithWhatWasFound)
{
    const int iSheet = FileWith("site/style.css", "p { }");
    const int iSelf = FileWith("site/self.html", "<link rel=stylesheet href=self.html><iframe src=self.html></iframe>");
    FileWith("site/x.css", "@import 'y.css';");
    FileWith("site/y.css", "@import 'x.css';");
    const int iLoop = FileWith("site/loop.html", "<link rel=stylesheet href=x.css>");
    std::string sMany = "var files = [";
    for (int i = 0; i < 5000; ++i)
        sMany += "'file" + std::to_string(i) + ".css', ";
    FileWith("site/many.js", sMany + "'style.css'];");
    std::vector<int> vNaming;
    for (size_t i = 0; i < RelatedPagesScan::kMostPagesToLoad + 20; ++i)
        vNaming.push_back(FileWith("site/naming" + std::to_string(i) + ".html", "<script src=many.js></script>"));
    const int iBig =
        FileWith("site/big.html", "<pre>" + std::string(50 * 1024 * 1024, 'x') + "</pre><link rel=stylesheet href=style.css>");

    Show(iSheet);
    ASSERT_TRUE(PlayUntil([&] { return Sent(); },
                          [&](const std::string& sPage)
                          {
                              if (sPage == PathOf(vNaming[0]))
                                  return Lines{"fail"};
                              return sPage == PathOf(vNaming[1]) ? Lines{PathOf(iSheet)} : Lines();
                          }));

    EXPECT_EQ(RelatedPagesScan::kMostPagesToLoad, m_loader.m_vPaths.size());
    for (int iPage : {iSelf, iLoop})
        EXPECT_EQ(m_loader.m_vPaths.end(), std::find(m_loader.m_vPaths.begin(), m_loader.m_vPaths.end(), PathOf(iPage)));
    EXPECT_EQ(Lines({Noted(vNaming[1]), Noted(iBig)}), m_pPreviewNeighbours->Calls("LoadRelatedHtmlStructure"));
}

// Showing another file ends the search at once: no page is loaded after it
// and nothing is sent; another resource starts its own.
TEST_F(HiddenPageScanTest, TheSearchStopsWhenTheResourceIsNoLongerShown)
{
    const int iSheet = FileWith("site/style.css", "p { }");
    const int iOther = FileWith("site/other.js", "var x;");
    std::vector<int> vNaming;
    for (int i = 0; i < 5; ++i)
        vNaming.push_back(FileWith("site/naming" + std::to_string(i) + ".html", "<script>var s = 'style.css';</script>"));
    const int iUser = FileWith("site/user.html", "<script src=other.js></script>");

    Show(iSheet);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return !m_loader.m_vPaths.empty(); }));
    // The editor shows another file; the page loading ends after it.
    m_pPreviewNeighbours->m_iEditor2File = iOther;
    ASSERT_TRUE(PlayUntil([&] { return !m_scan.IsScanning(); }));
    EXPECT_EQ(Paths({vNaming[0]}), m_loader.m_vPaths);

    Show(iSheet);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_loader.m_vPaths.size() == 2; }));
    Show(iOther);
    ASSERT_TRUE(PlayUntil([&] { return Sent(); }));
    EXPECT_EQ(Paths({vNaming[0], vNaming[0]}), m_loader.m_vPaths);
    EXPECT_EQ(Lines({Noted(iUser), "SendRelatedPages | | |"}), m_pPreviewNeighbours->Calls());
}

// A file that is not a style sheet, script or server-side include, or a
// project without pages: the search ends at once and empties the list, which
// would otherwise keep the pages of the resource shown before.
TEST_F(HiddenPageScanTest, NothingToFindSendsAnEmptyListAtOnce)
{
    const int iText = FileWith("site/notes.txt", "style.css");
    const int iSheet = FileWith("site/style.css", "p { }");
    Show(iText);
    EXPECT_EQ(Lines({"SendRelatedPages | | |"}), m_pPreviewNeighbours->Calls());
    m_pPreviewNeighbours->ClearCalls();
    Show(iSheet);
    ASSERT_TRUE(PlayUntil([&] { return Sent(); }));
    EXPECT_EQ(Lines({"SendRelatedPages | | |"}), m_pPreviewNeighbours->Calls());
    EXPECT_TRUE(m_loader.m_vLoads.empty());
}

// A web site's import takes the view from a page being loaded for a search;
// that page is loaded again after it, with its unsaved text.
TEST_F(HiddenPageScanTest, AWebSiteImportTakesTheViewAndThePageIsLoadedAgainAfterIt)
{
    const int iSheet = FileWith("site/style.css", "p { }");
    const int iPage = FileWith("site/page.html", "<p>saved</p>");
    Edit(iPage, "<p autofocus>unsaved</p><script>var s = 'style.css';</script>");
    Show(iSheet);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_loader.m_vLoads.size() == 1; }));
    CAddPFWebsite job;
    job.m_sSiteAddress = "example.com";
    m_scan.RenderWebsite(&job);
    m_scan.OnMainFrameLoaded("http://example.com");
    m_uAnswered = 1; // that load gave way to the site's
    ASSERT_TRUE(PlayUntil([&] { return Sent(); }, [&](const std::string&) { return Lines{PathOf(iSheet)}; }));
    const std::string sPageLoad =
        "html " + SpecialProtocol::FileAddress(PathOf(iPage)) + " <p>unsaved</p><script>var s = 'style.css';</script>";
    EXPECT_EQ(Lines({sPageLoad, "url http://example.com", sPageLoad}), m_loader.m_vLoads);
    EXPECT_EQ(Lines({"AddProjectFromWebsiteOk", Noted(iPage), "SendRelatedPages | | | p"}), m_pPreviewNeighbours->Calls());
}

TEST_F(HiddenPageScanTest, WebSiteAddressGetsASchemeOnlyWhenItHasNone)
{
    struct SRow
    {
        const char* pTyped;
        const char* pLoaded;
    };
    for (const SRow& row : std::vector<SRow>{{"example.com", "http://example.com"},
                                             {"HTTPS://x", "HTTPS://x"},
                                             {"http://a.org/path", "http://a.org/path"},
                                             {"example.com/?next=https://x", "http://example.com/?next=https://x"}})
    {
        CAddPFWebsite job;
        job.m_sSiteAddress = row.pTyped;
        m_loader.m_vLoads.clear();
        m_scan.RenderWebsite(&job);
        EXPECT_EQ(Lines({std::string("url ") + row.pLoaded}), m_loader.m_vLoads) << row.pTyped;
        m_scan.OnMainFrameLoaded(row.pLoaded);
    }
}

TEST_F(HiddenPageScanTest, WebSiteRecordsOnlyAddressesBeginningWithTheBaseAndIsHandedBackOnce)
{
    CAddPFWebsite job;
    job.m_sSiteAddress = "example.com";
    job.m_vResources = {"stale"};
    m_scan.RenderWebsite(&job);
    for (const char* pUrl : {"http://example.com/", "http://example.com", "http://other.com/?u=http://example.com/",
                             "https://example.com/a.css", "http://example.com/css/a.css"})
        m_scan.OnResourceRequested(pUrl);
    EXPECT_EQ(Lines({"/index.html", "", "/css/a.css"}), job.m_vResources);

    m_scan.OnMainFrameFailed("http://example.com/");
    m_scan.OnMainFrameLoaded("http://example.com/");
    m_scan.OnMainFrameFailed("http://example.com/");
    EXPECT_EQ(Lines({"AddProjectFromWebsiteOk [/index.html] [] [/css/a.css]"}), m_pPreviewNeighbours->Calls());
    EXPECT_EQ("", m_scan.BaseURL());
}
} // namespace
