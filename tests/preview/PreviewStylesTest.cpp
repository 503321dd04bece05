// The preview in the program's own main window over the real core, in this
// process: a caret on a tag outlines its element and marks the style sheet's
// rules while the main editor keeps the keyboard focus; a selector chosen in
// the style sheet outlines its elements; the related-files pop-up; Back and
// Forward in browse mode. The page is read through asynchronous scripts only.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "EditorBinder.h"
#include "PPopUpButton.h"
#include "PWebView.h"
#include "PageScript.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "ScintillaQB.h"
#include "SpecialProtocol.h"
#include "WebController.h"
#include "WebRenderBinder.h"

#include <wx/frame.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
const SProjectXml kProject{"Site",
                          -1,
                          {{ENT_File, "./index.html", ""},
                           {ENT_File, "./about.html", ""},
                           {ENT_File, "./style.css", ""},
                           {ENT_File, "./other.css", ""},
                           {ENT_File, "./script.js", ""}},
                          {}};

const char kIndex[] = "<html><head><title>Home</title>\n"
                      "<link rel=\"stylesheet\" href=\"style.css\">\n"
                      "<script src=\"script.js\"></script>\n"
                      "</head><body>\n"
                      "<h1 id=\"banner\">Banner</h1>\n"
                      "<p class=\"note\">First note</p>\n"
                      "<p class=\"note wide\">Second note</p>\n"
                      "<div id=\"box\">Box</div>\n"
                      "<a id=\"go\" href=\"about.html\">About</a>\n"
                      "</body></html>\n";

// One rule a block, so that each folds on its own.
const char kStyle[] = "#banner {\n  color: navy;\n}\n"
                      ".note {\n  color: green;\n}\n"
                      "p {\n  margin: 4px;\n}\n"
                      "#box {\n  height: 40px;\n}\n";
const int kBannerLine = 0;
const int kNoteLine = 3;
const int kParagraphLine = 6;
const int kBoxLine = 9;

const char kAbout[] = "<html><head><title>About</title><link rel=\"stylesheet\" href=\"other.css\"></head>\n"
                      "<body><p>About us</p><a id=\"home\" href=\"index.html\">Home</a></body></html>\n";
const char kOther[] = "p {\n  color: gray;\n}\n";
const char kScript[] = "window.fixtureScript = 1;\n";

// How the outline boxes lie over the elements: "n:k", n boxes of which k
// frame an element the selector matches (a box has a 2 px border around the
// element's rectangle).
const char kOutlinesOver[] =
    "(function (sel) { var boxes = document.querySelectorAll('[data-lw-outline]'), hit = 0;"
    " var nodes = document.querySelectorAll(sel);"
    " for (var i = 0; i < boxes.length; ++i) { var b = boxes[i].getBoundingClientRect();"
    "  for (var j = 0; j < nodes.length; ++j) { var r = nodes[j].getBoundingClientRect();"
    "   if (Math.abs(b.left + 2 - r.left) < 1.5 && Math.abs(b.top + 2 - r.top) < 1.5 &&"
    "       Math.abs(b.width - 4 - r.width) < 1.5 && Math.abs(b.height - 4 - r.height) < 1.5) { ++hit; break; } } }"
    " return boxes.length + ':' + hit; })";

class PreviewStylesTest : public MainWindowCoreTest
{
protected:
    void SetUp() override
    {
        MainWindowCoreTest::SetUp();
        WriteSite({{"index.html", kIndex},
                   {"about.html", kAbout},
                   {"style.css", kStyle},
                   {"other.css", kOther},
                   {"script.js", kScript}},
                  kProject.Text());
        m_pController->m_pMainWindow->Show();
        ASSERT_NE(nullptr, m_pController->m_pWebController);
        ASSERT_NE(nullptr, Web().webView());
        m_pReader = std::make_unique<PageScript>(Web().webView());
        Web().webView()->Bind(wxEVT_WEBVIEW_LOADED, &PreviewStylesTest::OnLoaded, this);
    }

    void TearDown() override
    {
        if (m_pController != nullptr && m_pController->m_pWebController != nullptr)
        {
            PumpUntil([&] { return !Web().waitingForAnswer(); }, 10000);
            if (Web().webView() != nullptr)
                Web().webView()->Unbind(wxEVT_WEBVIEW_LOADED, &PreviewStylesTest::OnLoaded, this);
        }
        m_pReader.reset();
        MainWindowCoreTest::TearDown();
    }

    // The files of the main view's completed loads, in order.
    void OnLoaded(wxWebViewEvent& event)
    {
        m_vLoaded.push_back(PathOf(event.GetURL().ToStdString(wxConvUTF8)));
        event.Skip();
    }

    static std::string PathOf(const std::string& sAddress)
    {
        std::string sPath;
        return SpecialProtocol::PathOfAddress(sAddress, sPath) ? sPath : std::string();
    }

    WebController& Web() const { return *m_pController->m_pWebController; }
    ScintillaQB& MainEditor() const { return *m_pController->m_pEditor; }
    ScintillaQB& SecondEditor() const { return *m_pController->m_pEditor2; }
    // The second editor's text; empty while it does not exist.
    std::string SecondText() const
    {
        return m_pController->m_pEditor2 != nullptr ? SecondEditor().GetText().ToStdString(wxConvUTF8) : std::string();
    }
    static WebRenderBinder& Preview() { return *WebRenderBinder::GetThis(); }
    std::string Path(const std::string& sName) const { return m_sSite + sName; }

    bool OpenProject() { return MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 5); }

    // The answer of a script run in the page shown, or "" when none came.
    std::string Ask(const std::string& sScript)
    {
        auto pAnswer = std::make_shared<std::pair<bool, std::string>>(false, std::string());
        m_pReader->Ask(sScript, [pAnswer](bool, bool, const std::string& sAnswer) { *pAnswer = {true, sAnswer}; });
        PumpUntil([&] { return pAnswer->first; }, 30000);
        return pAnswer->second;
    }

    // Asks again until the page answers so; the last answer stays in m_sLastAnswer.
    bool PageAnswers(const std::string& sScript, const std::string& sExpected)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do
        {
            m_sLastAnswer = Ask(sScript);
            if (m_sLastAnswer == sExpected)
                return true;
            PumpUntil([] { return false; }, 50);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    // The main view has completed a load of the page path and nothing waits.
    bool Settled() const
    {
        return Web().scrollState().bOriginalEnded && Web().mainViewShown() && !Web().waitingForAnswer();
    }

    bool Loaded(const std::string& sName, std::size_t uAfter) const
    {
        return std::find(m_vLoaded.begin() + static_cast<long>(std::min(uAfter, m_vLoaded.size())), m_vLoaded.end(),
                         Path(sName)) != m_vLoaded.end();
    }

    // index.html in the main editor and in the preview, with the page script
    // injected and its resources reported.
    bool ShowIndex()
    {
        // The project opens once: shown again, the page comes from it.
        if (m_mapIds.count("index.html") == 0 && !OpenProject())
            return false;
        const std::size_t uLoads = m_vLoaded.size();
        ProjectBinder::GetThis()->OnShowFile(Window(), m_mapIds["index.html"], true, true);
        if (!PumpUntil([&] { return Loaded("index.html", uLoads) && Settled() && Web().basePath() == Path("index.html"); },
                       30000))
            return false;
        // The pointer rests in the editor: over the page it would outline what it hovers.
        return FocusMainEditor() && PageAnswers("typeof getYScroll + ',' + document.title", "function,Home") &&
               PumpUntil([&] { return !Web().relatedFilesDisplay().empty(); }, 30000);
    }

    // Renders the active page again through the core.
    bool RenderAgain()
    {
        const std::size_t uLoads = m_vLoaded.size();
        Preview().RenderActiveDocument(Window(), true);
        return PumpUntil([&] { return Loaded("index.html", uLoads) && Settled(); }, 30000);
    }

    // A real click at the bottom of the main editor, below the text, so
    // that no tag is under it; the editor then has the keyboard focus.
    bool FocusMainEditor()
    {
        m_pController->m_pMainWindow->Raise();
        const wxSize size = MainEditor().GetClientSize();
        wxUIActionSimulator mouse;
        mouse.MouseMove(MainEditor().ClientToScreen(wxPoint(size.x / 2, size.y - 8)));
        wxYield();
        mouse.MouseClick();
        return PumpUntil([&] { return wxWindow::FindFocus() == &MainEditor(); }, 30000);
    }

    // What the editor's component tells when a tag or selector under the
    // caret is clicked in edit mode.
    static void HotspotAt(ScintillaQB& editor, const std::string& sText, int iOffset)
    {
        const std::string sAll = editor.GetText().ToStdString(wxConvUTF8);
        const std::size_t uAt = sAll.find(sText);
        ASSERT_NE(std::string::npos, uAt) << sText;
        const int iPosition = static_cast<int>(uAt) + iOffset;
        editor.GotoPos(iPosition);
        wxStyledTextEvent event(wxEVT_STC_HOTSPOT_CLICK, editor.GetId());
        event.SetEventObject(&editor);
        event.SetPosition(iPosition);
        editor.ProcessWindowEvent(event);
    }

    static bool RuleMarked(ScintillaQB& editor, int iLine)
    {
        constexpr int kRuleMarker = 2;
        return (editor.MarkerGet(iLine) & (1 << kRuleMarker)) != 0;
    }

    int ActiveEditorFile() const
    {
        int iFileId = -1;
        return EditorBinder::GetThis()->GetActiveEditorFileID(iFileId) ? iFileId : -1;
    }

    // Whether one of the window's two editors shows this text.
    bool Shows(const std::string& sText) const
    {
        return MainEditor().GetText().ToStdString(wxConvUTF8) == sText || SecondText() == sText;
    }

    static bool Contains(const std::vector<std::string>& vList, const std::string& sItem)
    {
        return std::find(vList.begin(), vList.end(), sItem) != vList.end();
    }

    PPopUpButton* RelatedFilesControl() const
    {
        std::vector<wxWindow*> vPending{m_pController->m_pMainWindow};
        while (!vPending.empty())
        {
            wxWindow* pWindow = vPending.back();
            vPending.pop_back();
            if (auto* pPopUp = dynamic_cast<PPopUpButton*>(pWindow))
                return pPopUp;
            for (wxWindow* pChild : pWindow->GetChildren())
                vPending.push_back(pChild);
        }
        return nullptr;
    }

    // The user picks the entry with this title in the related-files pop-up.
    bool ChooseRelated(const std::string& sTitle)
    {
        PPopUpButton* pPopUp = RelatedFilesControl();
        int iIndex = wxNOT_FOUND;
        if (pPopUp == nullptr || !PumpUntil(
                                     [&]
                                     {
                                         iIndex = pPopUp->FindString(wxString::FromUTF8(sTitle), true);
                                         return pPopUp->IsEnabled() && iIndex != wxNOT_FOUND;
                                     },
                                     30000))
            return false;
        pPopUp->SetSelection(iIndex);
        wxCommandEvent event(wxEVT_CHOICE, pPopUp->GetId());
        event.SetEventObject(pPopUp);
        event.SetInt(iIndex);
        event.SetString(pPopUp->GetString(static_cast<unsigned int>(iIndex)));
        pPopUp->ProcessWindowEvent(event);
        return true;
    }

    // A real click on the related-files pop-up, then these keys in its menu
    // once it is up.
    bool ChooseWithKeys(const std::vector<int>& vKeys)
    {
        PPopUpButton* pPopUp = RelatedFilesControl();
        if (pPopUp == nullptr || !PumpUntil([&] { return pPopUp->IsEnabled(); }, 30000))
            return false;
        m_pController->m_pMainWindow->Raise();
        const auto menuUp = [pPopUp]
        {
            gboolean bShown = FALSE;
            g_object_get(pPopUp->GetHandle(), "popup-shown", &bShown, nullptr);
            return bShown == TRUE;
        };
        wxUIActionSimulator input;
        input.MouseMove(pPopUp->GetScreenRect().GetLeft() + 12, pPopUp->GetScreenRect().GetTop() +
                                                                   pPopUp->GetSize().y / 2);
        wxYield();
        input.MouseClick();
        if (!PumpUntil(menuUp, 30000))
            return false;
        for (int iKey : vKeys)
            input.Char(iKey);
        return PumpUntil([&] { return !menuUp(); }, 30000);
    }

    // The files of the history's entries before and after the current one.
    static std::string PreviousFile()
    {
        std::string sAddress;
        return Preview().GetPreviousURLString(sAddress) ? PathOf(sAddress) : std::string();
    }

    static std::string NextFile()
    {
        std::string sAddress;
        return Preview().GetNextURLString(sAddress) ? PathOf(sAddress) : std::string();
    }

    std::unique_ptr<PageScript> m_pReader;
    std::vector<std::string> m_vLoaded;
    std::string m_sLastAnswer;
};

// The caret on the second paragraph's tag: the page outlines that paragraph,
// and its simulated click opens the style sheet in the second editor with the
// two rules that style it marked and unfolded, the others folded, while the
// keyboard stays in the main editor.
TEST_F(PreviewStylesTest, ACaretOnATagOutlinesItsElementAndMarksItsRulesWithoutTakingTheFocus)
{
    ASSERT_TRUE(ShowIndex());
    ASSERT_TRUE(Web().editMode());
    HotspotAt(MainEditor(), "<p class=\"note wide\"", 1);

    EXPECT_TRUE(PageAnswers(std::string(kOutlinesOver) + "('p.wide');", "1:1")) << m_sLastAnswer;
    ASSERT_TRUE(PumpUntil([&] { return SecondText() == kStyle; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return RuleMarked(SecondEditor(), kNoteLine); }, 30000));
    struct SRule
    {
        int iLine;
        bool bStyles;
    };
    for (const SRule& rule : {SRule{kBannerLine, false}, SRule{kNoteLine, true}, SRule{kParagraphLine, true},
                              SRule{kBoxLine, false}})
    {
        for (int iLine = rule.iLine; iLine < rule.iLine + 3; ++iLine)
            EXPECT_EQ(rule.bStyles, RuleMarked(SecondEditor(), iLine)) << "line " << iLine;
        EXPECT_EQ(rule.bStyles, SecondEditor().GetFoldExpanded(rule.iLine)) << "line " << rule.iLine;
    }
    // The style sheet came up without the keyboard: the main editor keeps it.
    EXPECT_FALSE(PumpUntil([&] { return wxWindow::FindFocus() != &MainEditor(); }, 1500));
    EXPECT_EQ(m_mapIds["index.html"], ActiveEditorFile());
}

// A selector chosen in the style sheet reloads the page with its elements
// outlined, and that one load reports no resources; the next render does.
TEST_F(PreviewStylesTest, ASelectorChosenInTheStyleSheetOutlinesItsElementsAndSkipsThatReport)
{
    ASSERT_TRUE(ShowIndex());
    // The style sheet reaches the second editor through a click in the page.
    HotspotAt(MainEditor(), "<h1 id=", 1);
    ASSERT_TRUE(PumpUntil([&] { return SecondText() == kStyle; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }, 30000));
    // The report of a completed load leaves only the resources: the page is gone from the list.
    ASSERT_FALSE(Contains(Web().loadedResources(), Path("index.html")));

    const std::size_t uLoads = m_vLoaded.size();
    HotspotAt(SecondEditor(), ".note {", 2);
    ASSERT_TRUE(PumpUntil([&] { return Loaded("index.html", uLoads) && Settled(); }, 30000));
    EXPECT_TRUE(PageAnswers(std::string(kOutlinesOver) + "('.note');", "2:2")) << m_sLastAnswer;
    // No report for that load: the list still holds what was served, the page included.
    EXPECT_TRUE(Contains(Web().loadedResources(), Path("index.html")));
    EXPECT_TRUE(Contains(Web().loadedResources(), Path("style.css")));

    ASSERT_TRUE(RenderAgain());
    EXPECT_TRUE(PumpUntil([&] { return !Contains(Web().loadedResources(), Path("index.html")); }, 30000));
    EXPECT_TRUE(PageAnswers("String(document.querySelectorAll('[data-lw-outline]').length)", "0")) << m_sLastAnswer;
}

// The related-files pop-up lists the page's style sheet and script; picking
// an entry shows that file in an editor, which becomes the active one.
TEST_F(PreviewStylesTest, TheRelatedFilesPopUpListsTheResourcesAndShowsThePickedOne)
{
    ASSERT_TRUE(ShowIndex());
    EXPECT_EQ((std::vector<std::string>{"style.css", "---", "script.js"}), Web().relatedFilesDisplay());
    EXPECT_EQ((std::vector<int>{m_mapIds["style.css"], -1, m_mapIds["script.js"]}), Web().relatedFileIds());
    PPopUpButton* pPopUp = RelatedFilesControl();
    ASSERT_NE(nullptr, pPopUp);
    EXPECT_TRUE(pPopUp->IsEnabled());
    ASSERT_EQ(3u, pPopUp->GetCount());
    // Wide enough for its longest name and its arrow: the names are not cut.
    EXPECT_GE(pPopUp->GetSize().x, pPopUp->GetTextExtent("style.css").x + 24);

    struct SPick
    {
        const char* pName;
        const char* pText;
    };
    for (const SPick& pick : {SPick{"style.css", kStyle}, SPick{"script.js", kScript}})
    {
        ASSERT_TRUE(ChooseRelated(pick.pName)) << pick.pName;
        EXPECT_TRUE(PumpUntil([&] { return ActiveEditorFile() == m_mapIds[pick.pName] && Shows(pick.pText); }, 30000))
            << pick.pName;
        // With the style sheet active the pop-up lists the pages that use it,
        // then the page's resources.
        if (std::string(pick.pName) == "style.css")
        {
            EXPECT_TRUE(PumpUntil(
                [&]
                {
                    return Web().relatedFilesDisplay() ==
                           std::vector<std::string>{"index.html", "---", "style.css", "---", "script.js"};
                },
                30000));
        }
    }
}

// Chosen from the pop-up's menu with real keys: the entry already shown is
// shown in its editor again, and the separator is passed over by the keys,
// never the value.
TEST_F(PreviewStylesTest, ThePopUpsShownEntryCanBeChosenAgainAndItsSeparatorNever)
{
    struct SCase
    {
        const char* pWhat;
        std::vector<int> vKeys;
        const char* pShown;
        const char* pText;
    };
    const SCase cases[] = {
        {"the entry shown", {WXK_RETURN}, "style.css", kStyle},
        {"the entry below it, a separator", {WXK_DOWN, WXK_RETURN}, "script.js", kScript},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        ASSERT_TRUE(ShowIndex());
        ASSERT_EQ((std::vector<std::string>{"style.css", "---", "script.js"}), Web().relatedFilesDisplay());
        ASSERT_NE(m_mapIds[c.pShown], ActiveEditorFile());
        ASSERT_EQ("style.css", RelatedFilesControl()->GetStringSelection());
        ASSERT_TRUE(ChooseWithKeys(c.vKeys));
        EXPECT_NE("---", RelatedFilesControl()->GetStringSelection());
        EXPECT_TRUE(
            PumpUntil([&] { return ActiveEditorFile() == m_mapIds[c.pShown] && Shows(c.pText); }, 30000));
    }
}

// Browse mode: a followed link enters the history, without the page script
// and without a resource report; Back loads without recording; edit mode
// records nothing.
TEST_F(PreviewStylesTest, BrowseModeRecordsFollowedLinksAndBackAndEditModeRecordsNothing)
{
    ASSERT_TRUE(ShowIndex());
    const std::vector<std::string> vRelated = Web().relatedFilesDisplay();
    // The change of mode empties the history and renders the page again.
    std::size_t uLoads = m_vLoaded.size();
    Web().setModeClick(0);
    ASSERT_FALSE(Web().editMode());
    ASSERT_TRUE(PumpUntil([&] { return Loaded("index.html", uLoads) && Settled(); }, 30000));
    EXPECT_FALSE(Preview().CanGoBack());
    EXPECT_FALSE(Preview().CanGoForward());

    uLoads = m_vLoaded.size();
    ASSERT_EQ("1", Ask("document.getElementById('go').click(); '1'"));
    ASSERT_TRUE(PumpUntil([&] { return Loaded("about.html", uLoads) && !Web().waitingForAnswer(); }, 30000));
    EXPECT_EQ(Path("index.html"), PreviousFile());
    EXPECT_TRUE(Preview().CanGoBack());
    EXPECT_FALSE(Preview().CanGoForward());
    EXPECT_TRUE(Web().backEnabled());
    // No page script and no report: the pop-up still lists the first page's resources.
    EXPECT_TRUE(PageAnswers("document.title + ',' + typeof getYScroll", "About,undefined")) << m_sLastAnswer;
    EXPECT_EQ(vRelated, Web().relatedFilesDisplay());
    EXPECT_EQ(Path("index.html"), Web().basePath());

    uLoads = m_vLoaded.size();
    Web().backForwardClick(0);
    ASSERT_TRUE(PumpUntil([&] { return Loaded("index.html", uLoads) && Settled(); }, 30000));
    // Not recorded: the followed page is still ahead.
    EXPECT_EQ(Path("about.html"), NextFile());
    EXPECT_TRUE(Preview().CanGoForward());
    EXPECT_FALSE(Preview().CanGoBack());

    uLoads = m_vLoaded.size();
    Web().setModeClick(1);
    ASSERT_TRUE(Web().editMode());
    ASSERT_TRUE(PumpUntil([&] { return Loaded("index.html", uLoads) && Settled(); }, 30000));
    ASSERT_TRUE(PageAnswers("typeof getYScroll", "function"));
    uLoads = m_vLoaded.size();
    ASSERT_EQ("1", Ask("location.href = document.getElementById('go').href; '1'"));
    ASSERT_TRUE(PumpUntil([&] { return Loaded("about.html", uLoads) && !Web().waitingForAnswer(); }, 30000));
    EXPECT_FALSE(Preview().CanGoBack());
    EXPECT_FALSE(Preview().CanGoForward());
    EXPECT_EQ("", PreviousFile());
}
} // namespace
