// The page scanner on a real web view that is never shown.
#include "CAddPFWebsite.h"
#include "GuiTest.h"
#include "HiddenWebController.h"
#include "PreviewFixture.h"
#include "RelatedPageNames.h"
#include "SRenderFile.h"
#include "SiteServer.h"

#include <wx/frame.h>
#include <wx/webview.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using Lines = std::vector<std::string>;

// The scanner's calls reach the recording neighbours of the preview tests.
class ScannerNeighbours : public WebRenderNeighbours
{
public:
    // The scanner takes ownership of its neighbours, while the fixture keeps its recording ones.
    // This thin layer is what the scanner owns and destroys; it forwards each call unchanged.
    explicit ScannerNeighbours(WebRenderNeighbours& target) : m_target(target) {}
    bool GetFileID(const std::string& sPath, int& iFileID) override { return m_target.GetFileID(sPath, iFileID); }
    bool GetFileName(int iFileID, std::string& sPath) override { return m_target.GetFileName(iFileID, sPath); }
    bool GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID) override
    {
        return m_target.GetPreviewableFilesAfter(iAfterID, uMax, vFiles, iLastID);
    }
    // Lets the scan see unsaved editor texts, which the first test depends on: its script stands
    // in the edited text and not in the saved file.
    bool GetModifiedTexts(std::map<std::string, std::string>& mTexts) override { return m_target.GetModifiedTexts(mTexts); }
    bool GetEditor2FileID(int iInterfaceID, int& iFileID) override { return m_target.GetEditor2FileID(iInterfaceID, iFileID); }
    bool GetFileContent(const std::string& sPath, std::string& sText) override
    {
        return m_target.GetFileContent(sPath, sText);
    }
    bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord) override
    {
        return m_target.GetSettingsInfo(eType, pRecord);
    }
    bool AddProjectFromWebsiteOk(CAddPFWebsite* pJob) override { return m_target.AddProjectFromWebsiteOk(pJob); }
    bool LoadRelatedHtmlStructure(std::string& sPath, int iFileID) override
    {
        return m_target.LoadRelatedHtmlStructure(sPath, iFileID);
    }
    bool SendRelatedPages(RelatedPageNames& names) override { return m_target.SendRelatedPages(names); }

private:
    // Not owned: the recording neighbours must live as long as the scanner does.
    WebRenderNeighbours& m_target;
};

class ScannerTest : public PreviewTest
{
protected:
    // The frame is declared before the scanner, so it exists when the scanner is built, and it is
    // handed over before any search can need a web view. It is never shown.
    ScannerTest()
        : m_pHiddenWindow(new wxFrame(nullptr, wxID_ANY, "background pages")),
          m_scanner(std::make_unique<ScannerNeighbours>(*m_pPreviewNeighbours))
    {
        m_scanner.setHiddenWindow(m_pHiddenWindow);
        // Forgets calls recorded during set-up, so the lists and counts in the tests hold the
        // scanner's calls alone.
        m_pPreviewNeighbours->ClearCalls();
    }
    // wxWidgets top-level windows are ended with Destroy and not with delete, which is why the
    // frame is held by a plain pointer.
    ~ScannerTest() override { m_pHiddenWindow->Destroy(); }

    bool WaitForCall(const std::string& sPrefix)
    {
        // Keeps events running while it waits, as the web view reports its loads through them. A
        // matching call made earlier satisfies it at once, so it can't tell a second call from the
        // first.
        return PumpUntil([&] { return !m_pPreviewNeighbours->Calls(sPrefix).empty(); }, 60000);
    }

    // Builds the text the recording neighbours keep for a page that was found, its path and then
    // its id, so expected lists can be written with ids.
    std::string Noted(int iFileID)
    {
        return "LoadRelatedHtmlStructure " + PathOf(iFileID) + " " + std::to_string(iFileID);
    }

    // The sheet comes up in the second editor: the search starts.
    void Show(int iSheet)
    {
        // Showing the sheet gives the description the search starts from. The scanner is told the
        // sheet's path first and then starts on the pages.
        const SRelatedCSSInfo info = ShowInEditor2(iSheet);
        m_scanner.setCssToRender(info.sCssPath);
        m_scanner.renderPreviewableFiles(info);
    }

    // Searches for the pages that use the sheet and waits for the results.
    void Scan(int iSheet)
    {
        // Pages are noted one by one during the search and the results are sent at its end, so
        // waiting for SendRelatedPages means the noted list is complete.
        Show(iSheet);
        EXPECT_TRUE(WaitForCall("SendRelatedPages"));
    }

    wxFrame* m_pHiddenWindow;
    HiddenWebController m_scanner;
};

// The page that links the sheet is noted from its text; the one whose script
// adds it is loaded in the hidden view, where its dialogs stay quiet.
TEST_F(ScannerTest, CssUsageScanReportsThePagesThatUseTheSheetAndPageDialogsStayQuiet)
{
    const int iSheet = FileWith("site/style.css", "p { color: red; }");
    FileWith("site/other.css", "p { color: blue; }");
    FileWith("site/app.js", "var x = 1;");
    // Also runs a script, but app.js doesn't name the sheet, so the link alone decides.
    const int iLinking = FileWith("site/one.html", "<html><head><link rel=\"stylesheet\" href=\"style.css\">"
                                                   "<script src=\"app.js\"></script></head><body><p>one</p></body></html>");
    FileWith("site/two.html", "<html><head><link rel=\"stylesheet\" href=\"other.css\"></head>"
                              "<body><img src=\"logo.png\"><p>two</p></body></html>");
    // Saved without the sheet; the editor's unsaved text has its script add it.
    const int iUnsaved = FileWith("sub/three.html", "<p>three</p>");
    // The three dialogs would each wait for a user if they opened. The title records what confirm
    // and prompt gave back, so the test can tell how they were answered.
    Edit(iUnsaved, "<html><head></head><body><script>alert('a'); document.title = confirm('c') + '|' + prompt('p', 'd');"
                   "var l = document.createElement('link'); l.rel = 'stylesheet'; l.href = '../site/style.css';"
                   "document.head.appendChild(l);</script><p>three</p></body></html>");

    Scan(iSheet);
    // two.html links another sheet and must be missing. The saved text of three.html has no
    // script, so its place in the list shows that the unsaved text was used.
    EXPECT_EQ(Lines({Noted(iLinking), Noted(iUnsaved)}), m_pPreviewNeighbours->Calls("LoadRelatedHtmlStructure"));
    EXPECT_EQ(1u, m_pPreviewNeighbours->Calls("SendRelatedPages").size());
    // A view exists because one page could not be decided from its text and had to be loaded.
    ASSERT_NE(nullptr, m_scanner.myWebView());
    // The title reaches this process after the load's end.
    wxWebView* pView = m_scanner.myWebView();
    // The outcome of the wait is not checked here, as the comparison below fails with the actual
    // title. "false|null" is what a dismissed confirm and prompt return.
    PumpUntil([&] { return pView->GetCurrentTitle() == "false|null"; }, 30000);
    EXPECT_EQ("false|null", pView->GetCurrentTitle().ToStdString(wxConvUTF8));
}

TEST_F(ScannerTest, ANewSearchWhileOneRunsStartsOverWithTheNewSheet)
{
    const int iFirst = FileWith("site/first.css", "p { }");
    const int iSecond = FileWith("site/second.css", "p { }");
    // Their scripts name first.css, so the first search can't be settled from the texts and still
    // has pages to load when the second begins.
    for (int i = 0; i < 3; ++i)
        FileWith("site/adds" + std::to_string(i) + ".html", "<script>var s = 'first.css';</script>");
    const int iUser = FileWith("site/user.html", "<link rel=\"stylesheet\" href=\"second.css\">");

    // The second search replaces the first at once.
    Show(iFirst);
    Scan(iSecond);
    // Nothing from the first search may be noted, neither before nor after the switch, and just
    // one set of results may be sent although two searches were started.
    EXPECT_EQ(Lines({Noted(iUser)}), m_pPreviewNeighbours->Calls("LoadRelatedHtmlStructure"));
    EXPECT_EQ(1u, m_pPreviewNeighbours->Calls("SendRelatedPages").size());
}

TEST_F(ScannerTest, WebSiteImportRecordsTheSameHostResourcesAndHandsTheJobBack)
{
    const std::string sSite = m_env.Root() + "served/";
    // back.png is named in the sheet and not in the page, so it is recorded only if requests made
    // on behalf of a style sheet are seen too.
    m_env.WriteFile("served/css/site.css", "body { background: url(../img/back.png); }");
    m_env.WriteFile("served/js/app.js", "var loaded = true;");
    m_env.WriteFile("served/img/logo.png", "not really a picture");
    m_env.WriteFile("served/img/back.png", "not really a picture");
    SiteServer server(sSite);
    // Port 0 means that the server has no port to be reached at. The port is needed before
    // index.html can be written, so that file comes after the server's start.
    ASSERT_NE(0, server.Port());
    const std::string sPort = std::to_string(server.Port());
    // "localhost" is another host name for the same server: not the site's.
    m_env.WriteFile("served/index.html", "<html><head><link rel=\"stylesheet\" href=\"/css/site.css\">"
                                         "<script src=\"js/app.js\"></script></head><body>"
                                         "<img src=\"img/logo.png\"><img src=\"http://localhost:" +
                                             sPort + "/img/logo.png?elsewhere\"></body></html>");

    CAddPFWebsite job;
    // Given without a scheme, as a user may type it; the unreachable site below is given with one
    // and a closing slash.
    job.m_sSiteAddress = "127.0.0.1:" + sPort;
    // A leftover entry that has to be gone afterwards: it doesn't start with a slash, so the last
    // loop would fail on it.
    job.m_vResources = {"stale"};
    // The job is filled in place while events run and comes back through AddProjectFromWebsiteOk,
    // so it must stay alive until that call has arrived.
    m_scanner.renderWebsite(job);
    ASSERT_TRUE(WaitForCall("AddProjectFromWebsiteOk"));

    // A sorted copy, because the order in which the engine requests resources isn't fixed; it also
    // makes the failure text easier to read.
    Lines vResources = job.m_vResources;
    std::sort(vResources.begin(), vResources.end());
    std::string sAll;
    for (const std::string& sResource : vResources)
        sAll += " [" + sResource + "]";
    // The engine may ask for a resource more than once.
    for (const char* pExpected : {"/index.html", "/css/site.css", "/js/app.js", "/img/logo.png", "/img/back.png"})
        EXPECT_NE(vResources.end(), std::find(vResources.begin(), vResources.end(), pExpected)) << pExpected << sAll;
    // Entries are paths from the site's root, with no host in front. An empty entry is turned into
    // '?', so it fails as well.
    for (const std::string& sResource : vResources)
        EXPECT_EQ('/', sResource.empty() ? '?' : sResource[0]) << sResource;
    EXPECT_EQ(1u, m_pPreviewNeighbours->Calls("AddProjectFromWebsiteOk").size());
}

TEST_F(ScannerTest, AWebSiteThatCannotBeReachedIsHandedBackAllTheSame)
{
    // A port that was free a moment ago: nothing listens there.
    const int iSocket = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_LE(0, iSocket);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t iLength = sizeof(address);
    // The port in the address is still 0, which asks the system to choose a free one; getsockname
    // then tells which it was.
    ASSERT_EQ(0, bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, getsockname(iSocket, reinterpret_cast<sockaddr*>(&address), &iLength));
    // Closed without ever listening, so a connection to that port is refused and the load fails
    // quickly.
    close(iSocket);

    CAddPFWebsite job;
    // The port is stored in network byte order and has to be turned round before it is written as
    // a number.
    job.m_sSiteAddress = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    m_scanner.renderWebsite(job);
    ASSERT_TRUE(WaitForCall("AddProjectFromWebsiteOk"));
    // A failed load must hand the job back as a finished one does, or whoever waits for it would
    // wait forever, and must do so once.
    EXPECT_EQ(1u, m_pPreviewNeighbours->Calls("AddProjectFromWebsiteOk").size());
}
} // namespace
