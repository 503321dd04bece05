// The pages that use a style sheet shown in the second editor, as the
// related-files pop-up of the program's own main window lists them over the
// real core: found from the pages' texts, the hidden view loading only the
// pages whose own scripts name the sheet.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "PreviewRules.h"
#include "ProjectBinder.h"
#include "ProjectXml.h"
#include "SpecialProtocol.h"
#include "WebController.h"

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

const int kNamingPages = 6;

SProjectXml Project()
{
    SProjectXml project{"Site", -1, {}, {}};
    for (const char* pName : {"direct.html", "imported.html", "plain.html", "style.css", "base.css", "other.css", "app.js"})
        project.vNodes.push_back({ENT_File, std::string("./") + pName, ""});
    for (int i = 0; i < kNamingPages; ++i)
        project.vNodes.push_back({ENT_File, "./naming" + std::to_string(i) + ".html", ""});
    return project;
}

// The pages the hidden view finished loading, whatever its handlers do with
// the event.
class HiddenViewLoads : public wxEventFilter
{
public:
    explicit HiddenViewLoads(wxWindow* pHiddenWindow) : m_pHiddenWindow(pHiddenWindow) { wxEvtHandler::AddFilter(this); }
    ~HiddenViewLoads() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        auto* pView = event.GetEventType() == wxEVT_WEBVIEW_LOADED ? dynamic_cast<wxWindow*>(event.GetEventObject()) : nullptr;
        if (pView != nullptr && wxGetTopLevelParent(pView) == m_pHiddenWindow)
        {
            const std::string sUrl = static_cast<wxWebViewEvent&>(event).GetURL().ToStdString(wxConvUTF8);
            if (sUrl.compare(0, 7, "file://") == 0)
                m_vPaths.push_back(SpecialProtocol::DecodedUrlPath(sUrl));
        }
        return Event_Skip;
    }

    Lines m_vPaths;

private:
    wxWindow* m_pHiddenWindow;
};

class RelatedPagesWindowTest : public MainWindowCoreTest
{
protected:
    void SetUp() override
    {
        MainWindowCoreTest::SetUp();
        std::vector<std::pair<std::string, std::string>> vFiles = {
            {"direct.html", "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body><p>direct</p></body></html>"},
            {"imported.html",
             "<html><head><link rel=\"stylesheet\" href=\"base.css\"></head><body><p>imported</p></body></html>"},
            {"plain.html", "<html><head><link rel=\"stylesheet\" href=\"other.css\"><script src=\"app.js\"></script></head>"
                           "<body><p>plain</p></body></html>"},
            {"style.css", "p { color: green; }\n"},
            {"base.css", "@import url(\"style.css\");\nbody { margin: 0; }\n"},
            {"other.css", "p { color: gray; }\n"},
            {"app.js", "window.app = 1;\n"}};
        // Each names the sheet in its script and never asks for it.
        for (int i = 0; i < kNamingPages; ++i)
            vFiles.push_back({"naming" + std::to_string(i) + ".html",
                              "<html><body><script>var sUnused = 'style.css';</script><p>naming</p></body></html>"});
        WriteSite(vFiles, Project().Text());
        m_pController->m_pMainWindow->Show();
        ASSERT_NE(nullptr, m_pController->m_pHiddenWindow);
        m_pLoads = std::make_unique<HiddenViewLoads>(m_pController->m_pHiddenWindow);
        ASSERT_TRUE(MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 7 + kNamingPages));
    }

    void TearDown() override
    {
        m_pLoads.reset();
        MainWindowCoreTest::TearDown();
    }

    // The pages the pop-up lists, before the resources of the page shown.
    Lines Pages() const
    {
        Lines vPages;
        for (const std::string& sTitle : m_pController->m_pWebController->relatedFilesDisplay())
        {
            if (sTitle == "---")
                break;
            vPages.push_back(sTitle);
        }
        return vPages;
    }

    void Show(const std::string& sName) { ProjectBinder::GetThis()->OnShowFile(Window(), m_mapIds[sName], true, true); }

    Lines NamingPages() const
    {
        Lines vPaths;
        for (int i = 0; i < kNamingPages; ++i)
            vPaths.push_back(m_sSite + "naming" + std::to_string(i) + ".html");
        return vPaths;
    }

    std::unique_ptr<HiddenViewLoads> m_pLoads;
};

// Only the pages whose scripts name the sheet are loaded; the pages that link
// it, directly or through an @import, are listed without being loaded.
TEST_F(RelatedPagesWindowTest, ThePopUpListsThePagesThatLinkTheSheetDirectlyOrThroughAnImport)
{
    Show("style.css");
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Pages() == Lines({"direct.html", "imported.html"});
        },
        120000))
        << ::testing::PrintToString(m_pController->m_pWebController->relatedFilesDisplay());
    EXPECT_EQ(NamingPages(), m_pLoads->m_vPaths);
}

// Another file shown in the second editor ends the search for the sheet: no
// page is loaded for it after that, but the one under way.
TEST_F(RelatedPagesWindowTest, ShowingAnotherFileStopsTheSearch)
{
    Show("style.css");
    ASSERT_TRUE(PumpUntil([&] { return !m_pLoads->m_vPaths.empty(); }, 120000));
    const size_t uBefore = m_pLoads->m_vPaths.size();
    Show("app.js");
    PumpUntil([&] { return Pages() == Lines({"plain.html"}) || m_pLoads->m_vPaths.size() > uBefore + 1; }, 120000);
    EXPECT_LE(m_pLoads->m_vPaths.size(), uBefore + 1) << ::testing::PrintToString(m_pLoads->m_vPaths);
    EXPECT_TRUE(PumpUntil([&] { return Pages() == Lines({"plain.html"}); }, 120000))
        << ::testing::PrintToString(m_pController->m_pWebController->relatedFilesDisplay());
}
} // namespace

namespace
{
class ManyPagesWindowTest : public MainWindowCoreTest
{
};

// A sheet that more pages link than the pop-up lists: it lists the first
// ones, in the project's order, and no page is loaded.
TEST_F(ManyPagesWindowTest, ASheetLinkedByMorePagesThanThePopUpListsShowsTheFirstOnes)
{
    const size_t uPages = PreviewRules::kMostRelatedPages + 10;
    std::vector<std::pair<std::string, std::string>> vFiles = {{"style.css", "p { color: green; }\n"}};
    for (size_t i = 0; i < uPages; ++i)
        vFiles.push_back({"pages/p" + std::to_string(1000 + i) + ".html", "<link rel=\"stylesheet\" href=\"../style.css\">"});
    WriteSite(vFiles, SProjectXml{"Site", -1, {{ENT_File, "./style.css", ""}, {ENT_Folder, "./pages/", ""}}, {}}.Text());
    m_pController->m_pMainWindow->Show();
    HiddenViewLoads loads(m_pController->m_pHiddenWindow);
    ASSERT_TRUE(OpenProject(m_sSite + "Site.lwproj", uPages + 1));

    ProjectBinder::GetThis()->OnShowFile(Window(), m_mapIds["style.css"], true, true);
    std::vector<std::pair<int, std::string>> vById;
    for (const auto& entry : m_mapIds)
    {
        if (entry.first != "style.css")
            vById.emplace_back(entry.second, entry.first);
    }
    std::sort(vById.begin(), vById.end());
    Lines vExpected;
    for (size_t i = 0; i < PreviewRules::kMostRelatedPages; ++i)
        vExpected.push_back(vById[i].second);
    EXPECT_TRUE(PumpUntil([&] { return m_pController->m_pWebController->relatedFilesDisplay() == vExpected; }, 120000))
        << m_pController->m_pWebController->relatedFilesDisplay().size();
    EXPECT_TRUE(loads.m_vPaths.empty());
}
} // namespace
