#include "HiddenPageScan.h"
#include "CAddPFWebsite.h"
#include "PreviewFixture.h"
#include "SRenderFile.h"
#include "SpecialProtocol.h"

namespace
{
using Lines = std::vector<std::string>;

class FakeLoader : public IHiddenPageLoader
{
public:
    void LoadHtml(const std::string& sText, const std::string& sBaseUrl) override
    {
        m_vLoads.push_back("html " + sBaseUrl + " " + sText);
    }
    void LoadUrl(const std::string& sUrl) override { m_vLoads.push_back("url " + sUrl); }

    Lines m_vLoads;
};

class HiddenPageScanTest : public PreviewTest
{
protected:
    HiddenPageScanTest() : m_scan(m_loader, *m_pPreviewNeighbours) { m_pPreviewNeighbours->ClearCalls(); }

    SFileInfo Page(int iFileID)
    {
        SFileInfo info;
        info.iFileID = iFileID;
        info.sFilePath = PathOf(iFileID);
        return info;
    }

    void Request(const std::string& sPath) { m_scan.OnResourceRequested(SpecialProtocol::FileAddress(sPath)); }

    FakeLoader m_loader;
    HiddenPageScan m_scan;
};

TEST_F(HiddenPageScanTest, ScanGoesOnPastPagesThatLinkNothingOrFailAndSendsOnceAtTheEnd)
{
    const int iTwice = FileWith("site/twice.html", "<p autofocus>saved</p>");
    const int iNothing = FileWith("site/nothing.html", "<p>nothing</p>");
    const int iFails = FileWith("site/fails.html", "<p>fails</p>");
    const int iSheet = FileWith("site/style.css", "a { }");
    Edit(iTwice, "<p AUTOFOCUS>unsaved autofocus</p>");
    SRelatedCSSInfo info;
    info.vFiles = {Page(iTwice), Page(iNothing), Page(iFails)};
    m_scan.SetCssToRender(PathOf(iSheet));
    m_scan.RenderPreviewableFiles(info);
    ASSERT_EQ(Lines({"html " + SpecialProtocol::FileAddress(PathOf(iTwice)) + " <p>unsaved autofocus</p>"}), m_loader.m_vLoads);

    Request(PathOf(iTwice));
    Request(PathOf(iSheet));
    Request(m_env.Root() + "site/logo.png");
    Request(m_env.Root() + "site/other.css");
    Request(PathOf(iSheet));
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(PathOf(iTwice)));
    ASSERT_EQ(2u, m_loader.m_vLoads.size());
    // A late event of the page before changes nothing.
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(PathOf(iTwice)));
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(PathOf(iNothing)));
    ASSERT_EQ(3u, m_loader.m_vLoads.size());
    Request(PathOf(iSheet));
    m_scan.OnMainFrameFailed(SpecialProtocol::FileAddress(PathOf(iFails)));
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(PathOf(iFails)));

    const std::string sNoted = "LoadRelatedHtmlStructure " + PathOf(iTwice) + " " + std::to_string(iTwice);
    EXPECT_EQ(Lines({sNoted, sNoted, "SendRelatedHtmlStructure"}), m_pPreviewNeighbours->Calls());
    EXPECT_EQ(3u, m_loader.m_vLoads.size());
}

TEST_F(HiddenPageScanTest, ScanOverNoPagesLoadsAndSendsNothing)
{
    m_scan.SetCssToRender("/x.css");
    m_scan.RenderPreviewableFiles(SRelatedCSSInfo());
    m_scan.OnMainFrameLoaded("file:///x.html");
    m_scan.OnMainFrameFailed("file:///x.html");
    EXPECT_TRUE(m_loader.m_vLoads.empty());
    EXPECT_TRUE(m_pPreviewNeighbours->Calls().empty());
}

TEST_F(HiddenPageScanTest, PageThatLeftTheModelLoadsAsEmptyTextAndTheScanGoesOn)
{
    SFileInfo gone;
    gone.sFilePath = m_env.Root() + "gone.html";
    SRelatedCSSInfo info;
    info.vFiles = {gone};
    m_scan.RenderPreviewableFiles(info);
    EXPECT_EQ(Lines({"html " + SpecialProtocol::FileAddress(gone.sFilePath) + " "}), m_loader.m_vLoads);
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(gone.sFilePath));
    EXPECT_EQ(Lines({"SendRelatedHtmlStructure"}), m_pPreviewNeighbours->Calls());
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
TEST_F(HiddenPageScanTest, WithoutLanguageRecordsNothingIsNotedAndTheScanStillEnds)
{
    const int iPage = FileWith("site/page.html", "<p>page</p>");
    const int iSheet = FileWith("site/style.css", "a { }");
    m_pPreviewNeighbours->m_bSettingsAvailable = false;
    SRelatedCSSInfo info;
    info.vFiles = {Page(iPage)};
    m_scan.SetCssToRender(PathOf(iSheet));
    m_scan.RenderPreviewableFiles(info);
    Request(PathOf(iSheet));
    m_scan.OnMainFrameLoaded(SpecialProtocol::FileAddress(PathOf(iPage)));
    EXPECT_EQ(Lines({"SendRelatedHtmlStructure"}), m_pPreviewNeighbours->Calls());
}
} // namespace
