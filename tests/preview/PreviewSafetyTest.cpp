// The preview's order and safety on real web views: work that arrives while
// a script's answer is awaited, and pages that are not the preview's own
// (a remote site followed from a preview page, a remote frame inside one)
// trying the page bridge and the preview scheme.
#include "PageScript.h"
#include "PreviewViewFixture.h"
#include "SiteServer.h"
#include "SpecialProtocol.h"
#include "TestSockets.h"
#include "WebControllerProbe.h"

#include <wx/image.h>
#include <wx/webview.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace
{
int g_iAsserts = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    ++g_iAsserts;
}

class PreviewSafetyTest : public PreviewViewFixture
{
protected:
    void SetUp() override
    {
        g_iAsserts = 0;
        m_previousAssertHandler = wxSetAssertHandler(CountAssert);
        PreviewViewFixture::SetUp();
    }

    void TearDown() override
    {
        PreviewViewFixture::TearDown();
        wxSetAssertHandler(m_previousAssertHandler);
        EXPECT_EQ(0, g_iAsserts);
    }

    // The page bridge's own message, as a page would post it past the
    // bridge object; false when the page has no handler to post to.
    bool PostDirectly(const std::string& sToken, const std::string& sMethod, const std::string& sArgs)
    {
        const std::string sMessage = "{channel: 'lwbridge', token: " + PreviewRules::JsString(sToken) +
                                     ", method: " + PreviewRules::JsString(sMethod) + ", args: " + sArgs + "}";
        return Evaluate("(function () { var h = window.webkit && window.webkit.messageHandlers &&"
                        " window.webkit.messageHandlers.lwbridge; if (!h) return 'none';"
                        " h.postMessage(" + sMessage + "); return 'posted'; })()") == "posted";
    }

    // Waits until the main view shows the page with this title.
    bool Shows(const std::string& sTitle) { return PumpUntil([&] { return Evaluate("document.title") == sTitle; }, 30000); }

    bool Settled() { return PumpUntil([&] { return !m_pController->waitingForAnswer(); }, 30000); }

    std::string WriteImage(const std::string& sRelative)
    {
        const std::string sPath = m_env.WriteFile(sRelative, "");
        wxImage image(4, 3);
        image.SetRGB(wxRect(0, 0, 4, 3), 10, 200, 10);
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(sPath), wxBITMAP_TYPE_PNG));
        return sPath;
    }

    wxAssertHandler_t m_previousAssertHandler = nullptr;
};

// A call of each kind that changes the source or runs script in the page.
const std::pair<const char*, const char*> kSourceCalls[] = {
    {"deleteCurrentTag", "[]"},
    {"forceOutOfWYSIWYGMode", "[]"},
    {"elementHighlight_index_", "['P', 0]"},
    {"elementDblClickedWithTag_index_customId_elementId_", "['P', 0, '2', '']"},
};

// The page functions those calls would run, recorded instead.
const char* const kRecorders =
    "<script>window.lwCalls = [];"
    "['Borders', 'SetEditable', 'HighlightBordersForNode', 'IsEditable'].forEach(function (name) {"
    "  window[name] = function () { lwCalls.push(name); return 1; }; });</script>";
} // namespace

TEST_F(PreviewSafetyTest, WorkArrivingDuringAScrollReadRunsOnceAfterItInArrivalOrder)
{
    Render("<html><head><title>order</title></head><body><p qbid=\"2\">first</p><p qbid=\"3\">second</p></body></html>");
    ASSERT_TRUE(PumpUntil([&] { return m_pController->bufferLoaded(); }, 30000));
    auto pLoads = std::make_shared<int>(0);
    const std::string sPagePath = m_sPagePath;
    Main().Bind(wxEVT_WEBVIEW_LOADED, [pLoads, sPagePath](wxWebViewEvent& event) {
        event.Skip();
        std::string sPath;
        if (SpecialProtocol::PathOfAddress(event.GetURL().ToStdString(wxConvUTF8), sPath) && sPath == sPagePath)
            ++*pLoads;
    });

    // A re-render of the page shown reads its scroll first; its answer is held.
    SRenderFile file;
    file.sPath = m_sPagePath;
    m_pController->renderFile(file);
    ASSERT_TRUE(m_pController->waitingForAnswer());
    auto pHeld = std::make_shared<WebControllerProbe::SAnswer>();
    PageScript::Continuation continueRead = WebControllerProbe::Hold(*m_pController, pHeld);
    ASSERT_TRUE(continueRead);
    std::vector<std::string> vRan;
    // A failed step still lets the controller go on.
    struct SRelease
    {
        std::function<void()> fn;
        ~SRelease() { if (fn) fn(); }
    } release{[&] { continueRead(pHeld->bCurrent, pHeld->bOk, pHeld->sAnswer); }};
    ASSERT_TRUE(PumpUntil([&] { return pHeld->bArrived; }, 30000));

    // A render, a bridge click and a double click arrive meanwhile.
    const int iShows = m_pController->bufferShows();
    const int iServed = SpecialProtocolHandler::ServedCount();
    auto& queue = WebControllerProbe::Queue(*m_pController);
    m_pController->renderFile(file);
    Evaluate("nativeApp.elementClickedWithTag_index_customId_elementId_('P', 1, '3', ''); 1");
    ASSERT_TRUE(PumpUntil([&] { return !queue.empty(); }, 30000));
    Evaluate("nativeApp.elementDblClickedWithTag_index_customId_elementId_('P', 0, '2', ''); 1");
    ASSERT_TRUE(PumpUntil([&] { return queue.size() >= 2; }, 30000));
    ASSERT_EQ(2u, queue.size());
    EXPECT_EQ(iShows, m_pController->bufferShows());

    // Each queued action notes whether the render has run before it.
    const char* const kNames[] = {"click", "double click"};
    for (std::size_t i = 0; i < queue.size(); ++i)
    {
        std::function<void()> action = std::move(queue[i]);
        const std::string sName = kNames[i];
        queue[i] = [this, &vRan, iShows, sName, action] {
            vRan.push_back(sName + (m_pController->bufferShows() == iShows + 1 ? " after the render" : " too early"));
            action();
        };
    }
    vRan.push_back("read");
    std::function<void()> fnRelease = std::move(release.fn);
    release.fn = nullptr;
    fnRelease();

    ASSERT_TRUE(PumpUntil([&] { return vRan.size() >= 3 && *pLoads >= 1 && ShownAgain(iServed); }, 30000));
    EXPECT_EQ((std::vector<std::string>{"read", "click after the render", "double click after the render"}), vRan);
    EXPECT_TRUE(queue.empty());
    // One load, covered once by the buffer: no second read, no second render.
    EXPECT_EQ(1, *pLoads);
    EXPECT_EQ(iShows + 1, m_pController->bufferShows());
    // The double click named an element of the page the render replaced:
    // no edit starts that the new page would not show.
    EXPECT_FALSE(m_pController->isEditable());
    EXPECT_EQ("false", Evaluate("String(document.querySelector('p').isContentEditable)"));
}

// A load cut short by a later one ends after the later one was asked for,
// and the toolkit reports that end under the later one's address: the buffer
// holds the page only once its own load of the page has ended.
TEST_F(PreviewSafetyTest, TheBufferHoldsThePageOnlyOnceItsOwnLoadOfItHasEnded)
{
    TestListener silent(Silent());
    m_neighbours.m_mUnsaved[m_sPagePath] = "<p>unsaved</p>";
    wxWebView& buffer = *m_pController->doubleBufferWebView();
    // A page whose load never ends: the server of its picture never answers.
    buffer.SetPage("<img src=\"http://127.0.0.1:" + std::to_string(silent.Port()) + "/a.png\">", "");
    ASSERT_TRUE(PumpUntil([&] { return Evaluate("document.readyState", &buffer) == "interactive"; }, 30000));
    const int iServed = SpecialProtocolHandler::ServedCount();
    buffer.LoadURL(wxString::FromUTF8(SpecialProtocol::PageAddress(m_sPagePath)));
    ASSERT_TRUE(PumpUntil([&] { return m_pController->bufferLoaded(); }, 30000));
    EXPECT_EQ(iServed + 1, SpecialProtocolHandler::ServedCount());
    EXPECT_EQ("unsaved", Evaluate("document.body.textContent", &buffer));
}

TEST_F(PreviewSafetyTest, RemotePageFollowedFromThePreviewGetsNoBridgeAndNoFiles)
{
    const std::string sSecret = WriteImage("site/secret.png");
    m_env.WriteFile("remote/remote.html",
                    std::string("<html><head><title>remote</title>") + kRecorders +
                        "</head><body><p>remote page</p><img src=\"" + SpecialProtocol::PageAddress(sSecret) +
                        "\" onload=\"document.body.dataset.img = 'loaded'\""
                        " onerror=\"document.body.dataset.img = 'failed'\"></body></html>");
    SiteServer server(m_env.Root() + "remote");
    ASSERT_NE(0, server.Port()) << "http.server did not start";
    const std::string sRemote = "http://127.0.0.1:" + std::to_string(server.Port()) + "/remote.html";
    const std::string sProject = "<html><head><title>project</title></head><body><p qbid=\"2\">first</p>"
                                 "<a id=\"out\" href=\"" + sRemote + "\">out</a></body></html>";

    // Browse mode: the link is followed like any other.
    m_pController->setBrowseMode();
    Render(sProject);
    ASSERT_TRUE(PumpUntil([&] { return m_pController->bufferLoaded(); }, 30000));
    const int iServed = SpecialProtocolHandler::ServedCount();
    const int iRefused = SpecialProtocolHandler::RefusedCount();
    Evaluate("document.getElementById('out').click(); 1");
    ASSERT_TRUE(Shows("remote"));
    EXPECT_EQ("undefined", Evaluate("typeof window.nativeApp"));

    // The preview file in the remote page's image never reaches the handler.
    EXPECT_TRUE(PumpUntil([&] { return Evaluate("document.body.dataset.img || ''") != ""; }, 30000));
    EXPECT_EQ("failed", Evaluate("document.body.dataset.img || ''"));
    EXPECT_EQ(iServed, SpecialProtocolHandler::ServedCount());
    EXPECT_EQ(iRefused, SpecialProtocolHandler::RefusedCount());
    const auto& vLoaded = m_pController->loadedResources();
    EXPECT_EQ(vLoaded.end(), std::find(vLoaded.begin(), vLoaded.end(), sSecret));

    // Edit mode with an edit running on the preview page, then the page
    // takes the view to the remote site.
    m_pController->setEditMode();
    Render(sProject);
    Evaluate("nativeApp.elementDblClickedWithTag_index_customId_elementId_('P', 0, '2', ''); 1");
    ASSERT_TRUE(PumpUntil([&] { return m_pController->isEditable(); }, 30000));
    Evaluate("location.href = " + PreviewRules::JsString(sRemote) + "; 1");
    ASSERT_TRUE(Shows("remote"));
    ASSERT_TRUE(Settled());

    // Well-formed calls, with a guessed token and even with the view's own,
    // change nothing and run nothing in the remote page.
    for (const std::string& sToken : {std::string(32, 'a'), WebControllerProbe::Token(*m_pController)})
        for (const auto& call : kSourceCalls)
            PostDirectly(sToken, call.first, call.second);
    ASSERT_TRUE(Settled());
    EXPECT_EQ("", Evaluate("lwCalls.join(',')"));
    EXPECT_TRUE(m_pController->isEditable());
}

TEST_F(PreviewSafetyTest, CrossOriginFrameInAProjectPageCannotCallTheBridge)
{
    // On the parent's word the frame tries the parent's bridge object and
    // the handler itself, then reports what it could see.
    m_env.WriteFile("remote/frame.html",
                    "<html><body><script>"
                    "window.addEventListener('message', function (e) {"
                    "  var seen = [typeof window.nativeApp];"
                    "  try { parent.nativeApp.deleteCurrentTag(); seen.push('reached'); }"
                    "  catch (x) { seen.push('refused'); }"
                    "  var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.lwbridge;"
                    "  ['deleteCurrentTag', 'forceOutOfWYSIWYGMode'].forEach(function (m) {"
                    "    if (!h) return;"
                    "    h.postMessage({channel: 'lwbridge', token: String(e.data), method: m, args: []});"
                    "    h.postMessage({channel: 'lwbridge', method: m, args: []}); });"
                    "  parent.postMessage(seen.join(','), '*');"
                    "});"
                    "parent.postMessage('ready', '*');"
                    "</script></body></html>");
    SiteServer server(m_env.Root() + "remote");
    ASSERT_NE(0, server.Port()) << "http.server did not start";
    Render("<html><head><title>framed</title><script>"
           "window.addEventListener('message', function (e) { window.lwFrame = String(e.data); });</script></head>"
           "<body><p id=\"p\" qbid=\"2\">first</p><iframe src=\"http://127.0.0.1:" +
           std::to_string(server.Port()) + "/frame.html\"></iframe></body></html>");
    ASSERT_TRUE(PumpUntil([&] { return Evaluate("String(window.lwFrame)") == "ready"; }, 30000));
    Evaluate("nativeApp.elementDblClickedWithTag_index_customId_elementId_('P', 0, '2', ''); 1");
    ASSERT_TRUE(PumpUntil([&] { return m_pController->isEditable(); }, 30000));
    ASSERT_TRUE(Settled());

    Evaluate("frames[0].postMessage(" + PreviewRules::JsString(std::string(32, 'b')) + ", '*'); 1");
    ASSERT_TRUE(PumpUntil([&] { return Evaluate("String(window.lwFrame)") != "ready"; }, 30000));
    EXPECT_EQ("undefined,refused", Evaluate("String(window.lwFrame)"));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(m_pController->isEditable());
    EXPECT_EQ("true", Evaluate("String(document.getElementById('p').isContentEditable)"));

    // The page's own bridge still ends the edit: the frame's calls were live ones.
    Evaluate("nativeApp.deleteCurrentTag(); 1");
    EXPECT_TRUE(PumpUntil([&] { return !m_pController->isEditable(); }, 30000));
}
