// The page server and the page script in a real web view: a test-only
// handler wraps the server, and the test injects the script and a stub of
// the page bridge itself.
#include "GuiTest.h"
#include "SpecialProtocol.h"
#include "WebRenderManager.h"

#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/webview.h>
#include <wx/wfstream.h>

#include <fstream>
#include <list>
#include <sstream>

namespace
{
// Only the page comes from the preview manager; nothing else is in a model.
class PageOnlyNeighbours : public WebRenderNeighbours
{
public:
    // Borrows the manager, which must outlive this object; the fixture passes in the same manager
    // that then owns it.
    explicit PageOnlyNeighbours(WebRenderManager& preview) : m_preview(preview) {}
    bool GetFileID(const std::string&, int& iFileID) override
    {
        // Answers true with id -1: the lookup counts as done, yet names no file.
        iFileID = -1;
        return true;
    }
    bool GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml) override
    {
        return m_preview.GetCurrentHtmlContent(sPath, sHtml);
    }

private:
    WebRenderManager& m_preview;
};

// WebKit keeps a scheme's handler for the whole process, so every test
// shares one view and points its handler at the test's own page.
class ServeHandler : public wxWebViewHandler
{
public:
    ServeHandler() : wxWebViewHandler(SpecialProtocol::Scheme()) {}

    // Keeps a bare pointer, so the caller must clear the target before the neighbours go; with a
    // null pointer GetFile turns requests down.
    void SetTarget(const std::string& sBasePath, WebRenderNeighbours* pNeighbours)
    {
        m_sBasePath = sBasePath;
        m_pNeighbours = pNeighbours;
    }

    wxFSFile* GetFile(const wxString& uri) override
    {
        if (m_pNeighbours == nullptr)
            return nullptr;
        SPreviewResponse response = SpecialProtocol::Serve(uri.ToStdString(wxConvUTF8), m_sBasePath, *m_pNeighbours);
        if (response.eAnswer != EPR_Served)
            return nullptr;
        // A type of text/css with charset utf-8 would become "text/css; charset=utf-8"; without a
        // charset the type goes out alone.
        wxString sType = response.sMimeType;
        if (!response.sCharset.empty())
            sType += "; charset=" + response.sCharset;
        wxInputStream* pStream = nullptr;
        if (response.sDiskPath.empty())
        {
            // A list suits this because push_back leaves earlier strings where they are, and
            // streams handed out before still point into them.
            m_lBodies.push_back(std::move(response.sBody));
            pStream = new wxMemoryInputStream(m_lBodies.back().data(), m_lBodies.back().size());
        }
        else
            pStream = new wxFFileInputStream(wxString::FromUTF8(response.sDiskPath));
        // The file object takes over the stream and deletes it; the body stays behind in
        // m_lBodies.
        return new wxFSFile(pStream, uri, sType, wxEmptyString, wxDateTime::Now());
    }

private:
    std::string m_sBasePath;
    WebRenderNeighbours* m_pNeighbours = nullptr;
    // Memory streams read from these, so they outlive the request.
    std::list<std::string> m_lBodies;
};

struct SSharedView
{
    wxFrame* pFrame = nullptr;
    wxWebView* pView = nullptr;
    ServeHandler* pHandler = nullptr;
    bool bLoaded = false;
};

SSharedView& SharedView()
{
    static SSharedView shared;
    if (shared.pView == nullptr)
    {
        shared.pFrame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(600, 400));
        shared.pView = wxWebView::New(wxWebViewBackendDefault);
        shared.pHandler = new ServeHandler();
        // Comes before Create because the macOS backend needs scheme handlers registered by then.
        // The shared pointer owns the handler; pHandler is just a way to reach it.
        shared.pView->RegisterHandler(wxSharedPtr<wxWebViewHandler>(shared.pHandler));
        shared.pView->Create(shared.pFrame, wxID_ANY, "about:blank");
        // The first view's own about:blank may finish after a test's page has
        // started: only a served page counts.
        shared.pView->Bind(wxEVT_WEBVIEW_LOADED, [](wxWebViewEvent& event) {
            if (event.GetURL().StartsWith(wxString::FromUTF8(SpecialProtocol::Scheme())))
                SharedView().bLoaded = true;
        });
        shared.pFrame->Show();
    }
    return shared;
}

class PreviewWebViewTest : public GuiTest
{
protected:
    void SetUp() override
    {
        m_preview.SetNeighbours(std::make_unique<PageOnlyNeighbours>(m_preview));
        m_preview.Init();
    }
    // The handler outlives the test while m_preview does not, so its pointer to the manager's
    // neighbours is dropped here.
    void TearDown() override { SharedView().pHandler->SetTarget(std::string(), nullptr); }

    // Loads the page (its text held by the preview manager, unsaved) through the server.
    void Load(const std::string& sPageText)
    {
        // The disk copy differs from sPageText, so a test that finds its own text in the view
        // knows it came from the manager.
        m_sPage = m_env.WriteFile("site/index.html", "<p>saved on disk</p>");
        m_env.WriteFile("site/style.css", ".x { color: rgb(255, 0, 0); }\n#p { font-weight: 700; }\n");
        // The manager must hold the text before LoadURL makes the view ask for it.
        m_preview.DoRender(true, sPageText, nullptr);
        ASSERT_TRUE(wxWebView::IsBackendAvailable(wxWebViewBackendDefault));
        SSharedView& shared = SharedView();
        shared.pHandler->SetTarget(m_sPage, &m_preview.Neighbours());
        // Left true by an earlier test, the flag would end the wait below before this page had
        // loaded.
        shared.bLoaded = false;
        m_pView = shared.pView;
        m_pView->LoadURL(wxString::FromUTF8(SpecialProtocol::PageAddress(m_sPage)));
        ASSERT_TRUE(PumpUntil([&] { return SharedView().bLoaded; }, 30000));
    }

    // Blocks until the script has run and returns its result as UTF-8 text. A failed script is
    // recorded with its source, but does not stop the test.
    std::string Run(const std::string& sScript)
    {
        wxString sResult;
        EXPECT_TRUE(m_pView->RunScript(wxString::FromUTF8(sScript), &sResult)) << sScript;
        return sResult.ToStdString(wxConvUTF8);
    }

    wxWebView* m_pView = nullptr;
    WebRenderManager m_preview;
    std::string m_sPage;
};

// A file that cannot be opened gives an empty string, which the caller checks for.
std::string ReadText(const std::string& sPath)
{
    std::ifstream in(sPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The relative link makes the view ask the handler for the style sheet, and the 3000 px body
// leaves room to scroll in a 600 by 400 frame. The space after \xA9 ends the hex escape; a hex
// digit there would be read as part of it.
const char* const kPage = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                          "<body style=\"height: 3000px; width: 3000px\">"
                          "<p id=\"p\" class=\"x\">caf\xC3\xA9 <b>bold</b></p><img src=\"none.png\"><input autofocus>"
                          "</body></html>";
} // namespace

TEST_F(PreviewWebViewTest, ServedPageAppliesItsStyleSheetAndKeepsUnsavedUtf8Text)
{
    Load(kPage);
    // A busy machine may still be applying the sheet when the page reports its load.
    const std::string sColour = "getComputedStyle(document.getElementById('p')).color";
    // The result is not checked here, because the expectation below fails with the actual colour
    // if the wait runs out.
    PumpUntil([&] { return Run(sColour) == "rgb(255, 0, 0)"; }, 10000);
    EXPECT_EQ("rgb(255, 0, 0)", Run(sColour));
    EXPECT_EQ("caf\xC3\xA9 bold", Run("document.getElementById('p').textContent"));
    EXPECT_EQ("false", Run("String(document.querySelector('input').hasAttribute('autofocus'))"));
}

TEST_F(PreviewWebViewTest, PageScriptReportsClicksAndLeavesNoTraceOfAnEdit)
{
    Load(kPage);
    const std::string sScript = ReadText(TestEnvironment::ResourcesFolder() + "preview/Marrowby.js");
    ASSERT_FALSE(sScript.empty());
    // The stub records each call as its name followed by its arguments. Highlight calls have a
    // function to land in but are not recorded, so the exact comparisons of the call list below
    // are not disturbed by them.
    Run("window.nativeApp = { calls: [] };"
        "['elementClickedWithTag_index_customId_elementId_', 'elementClickedSelectors_focus_',"
        " 'elementDblClickedWithTag_index_customId_elementId_', 'elementHighlight_index_',"
        " 'forceOutOfWYSIWYGMode', 'deleteCurrentTag'].forEach(function (name) {"
        "  window.nativeApp[name] = function () {"
        "    if (name !== 'elementHighlight_index_')"
        "      window.nativeApp.calls.push([name].concat(Array.prototype.slice.call(arguments))); }; });"
        "var s = document.createElement('script'); s.text = " +
        sScript + "; document.head.appendChild(s); 'ok'");

    EXPECT_EQ("true", Run("String(['getXScroll', 'getYScroll', 'scrollPage', 'initElementsOnclick', 'setDoubleclickEvent',"
                          " 'IsEditable', 'SetEditable', 'Borders', 'HighlightBordersForNode', 'simulateClick',"
                          " 'HighlightBordersForSelector'].every(function (n) { return typeof window[n] === 'function'; }))"));

    Run("scrollPage(40, 300)");
    EXPECT_EQ("40,300", Run("getXScroll() + ',' + getYScroll()"));

    // The page text has no qbid, so the value is read from the loaded page and then expected back
    // in the click report.
    const std::string sQbid = Run("document.getElementById('p').getAttribute('qbid')");
    ASSERT_FALSE(sQbid.empty());
    const std::string sSheet = SpecialProtocol::PageAddress(m_env.Root() + "site/style.css");
    // The selectors travel as JSON text inside a JSON array, so JSON.stringify escapes their
    // quotes once more; \\\" here stands for \" in the result. Both rules of style.css match the
    // paragraph and are expected in sheet order.
    const std::string sSelectors = "[{\\\"selector\\\":\\\".x\\\",\\\"parentCSS\\\":\\\"" + sSheet +
                                   "\\\"},{\\\"selector\\\":\\\"#p\\\",\\\"parentCSS\\\":\\\"" + sSheet + "\\\"}]";
    // The handlers must be set before the event is sent. The click then yields two reports in
    // order: tag P, index 0, the qbid and the id, followed by the selectors with focus 1.
    Run("initElementsOnclick(); setDoubleclickEvent();"
        "document.getElementById('p').dispatchEvent(new MouseEvent('click', {bubbles: true}))");
    EXPECT_EQ("[[\"elementClickedWithTag_index_customId_elementId_\",\"P\",0,\"" + sQbid +
                  "\",\"p\"],[\"elementClickedSelectors_focus_\",\"" + sSelectors + "\",1]]",
              Run("JSON.stringify(window.nativeApp.calls)"));

    // Emptying the list first leaves just what simulateClick causes: the selectors with focus 0,
    // and no report of a clicked element.
    Run("window.nativeApp.calls = []; simulateClick('P', 0)");
    EXPECT_EQ("[[\"elementClickedSelectors_focus_\",\"" + sSelectors + "\",0]]", Run("JSON.stringify(window.nativeApp.calls)"));

    EXPECT_EQ("", Run("IsEditable('IMG', 0)"));
    EXPECT_EQ("1", Run("IsEditable('P', 0)"));

    const std::string sBefore = Run("document.getElementById('p').outerHTML");
    Run("SetEditable('P', 0, 1, 0, 'url(" + SpecialProtocol::PageAddress(TestEnvironment::ResourcesFolder()) +
        "preview/delete_grey_red_18.png ) no-repeat center'); Borders('P', 0, 1)");
    std::string sEdited = Run("document.getElementById('p').outerHTML");
    EXPECT_NE(std::string::npos, sEdited.find("LW_black_div"));
    // Changes sEdited in place. The editing marks and the qbid must both be gone, leaving the
    // paragraph exactly as kPage has it.
    ASSERT_TRUE(m_preview.PreParseNodeHTML(sEdited));
    EXPECT_EQ("<p id=\"p\" class=\"x\">caf\xC3\xA9 <b>bold</b></p>", sEdited);

    // The stub merely records the request to leave editing, so the page stays in that state until
    // the calls below switch it off.
    Run("document.getElementById('LW_Apply').click()");
    EXPECT_NE(std::string::npos, Run("JSON.stringify(window.nativeApp.calls)").find("forceOutOfWYSIWYGMode"));

    Run("SetEditable('P', 0, 0); Borders('P', 0, 0)");
    EXPECT_EQ(sBefore, Run("document.getElementById('p').outerHTML"));
    // Looks through the whole document, since the comparison above would miss anything left
    // outside the paragraph.
    EXPECT_EQ("0", Run("String(document.querySelectorAll('[id^=LW_], [data-lw-outline]').length)"));
}
