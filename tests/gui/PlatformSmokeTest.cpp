// Proves the desktop stack works where the tests run: Scintilla answers raw
// messages and WebKit serves a page from our own scheme and runs script.
#include "GuiTest.h"

#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/stc/stc.h>
#include <wx/webview.h>

namespace
{
// Scintilla message numbers (Scintilla.iface).
constexpr int SCI_GETLENGTH = 2006;
constexpr int SCI_SETTEXT = 2181;
constexpr int SCI_GETTEXT = 2182;

// Answers whatever address is asked for with the same page and counts the requests.
class PageHandler : public wxWebViewHandler
{
public:
    PageHandler() : wxWebViewHandler("lwsmoke") {}
    wxFSFile* GetFile(const wxString& uri) override
    {
        ++m_iRequests;
        const wxString page = "<html><body><p id='p'>served</p><script>var answer = 6 * 7;</script></body></html>";
        return new wxFSFile(new wxStringInputStream(page), uri, "text/html", wxEmptyString, wxDateTime::Now());
    }
    // Lets the test see that the page came through this handler.
    int m_iRequests = 0;
};

// The controls are made as children of the frame, so destroying it takes them along.
class PlatformSmokeTest : public GuiTest
{
protected:
    void SetUp() override { m_pFrame = new wxFrame(nullptr, wxID_ANY, "smoke", wxDefaultPosition, wxSize(400, 300)); }
    void TearDown() override { m_pFrame->Destroy(); }
    wxFrame* m_pFrame = nullptr;
};
}

TEST_F(PlatformSmokeTest, ScintillaAnswersRawMessages)
{
    auto* pEditor = new wxStyledTextCtrl(m_pFrame);
    // The accented letter takes two bytes, so the text is 13 bytes for 12 characters and the
    // length check shows that Scintilla counts bytes.
    const std::string text = "<p>h\xC3\xA9llo</p>";
    pEditor->SendMsg(SCI_SETTEXT, 0, reinterpret_cast<wxIntPtr>(text.c_str()));
    ASSERT_EQ(pEditor->SendMsg(SCI_GETLENGTH), static_cast<wxIntPtr>(text.size()));

    // The extra byte leaves room for the closing NUL, which the resize below drops again.
    std::string back(text.size() + 1, '\0');
    pEditor->SendMsg(SCI_GETTEXT, back.size(), reinterpret_cast<wxIntPtr>(back.data()));
    back.resize(text.size());
    EXPECT_EQ(back, text);
}

TEST_F(PlatformSmokeTest, WebViewServesCustomSchemeAndRunsScript)
{
    ASSERT_TRUE(wxWebView::IsBackendAvailable(wxWebViewBackendDefault));
    wxWebView* pView = wxWebView::New(wxWebViewBackendDefault);
    auto* pHandler = new PageHandler;
    // The shared pointer now owns the handler; the raw one is kept to read its count. Registering
    // comes before Create because Create already asks for a page of this scheme.
    pView->RegisterHandler(wxSharedPtr<wxWebViewHandler>(pHandler));
    ASSERT_TRUE(pView->Create(m_pFrame, wxID_ANY, "lwsmoke:page.html"));
    m_pFrame->Show();

    bool loaded = false;
    pView->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent&) { loaded = true; });
    ASSERT_TRUE(PumpUntil([&] { return loaded; }, 30000));
    EXPECT_GE(pHandler->m_iRequests, 1);

    wxString result;
    // "served" comes from the page's markup and 42 from its own script, so both must have worked.
    ASSERT_TRUE(pView->RunScript("document.getElementById('p').textContent + ':' + answer", &result));
    EXPECT_EQ(result, "served:42");
}
