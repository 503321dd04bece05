/*
 * Drives the program's main window for preview tests: it writes and opens a two-file site, shows a
 * page, reads that page through scripts and clicks on it with real input. The calls build on each
 * other: WriteSite, OpenProject, then ShowPage, before a test asks the page anything.
 * SettledAnswer is the base for WaitForPage and ElementPoint; it compares the page generation
 * before and after a script, so an answer from a page being replaced is refused. ClickElement uses
 * the same number to tell whether the page it measured is still there.
 */
#include "PreviewWindowFixture.h"

#include "AppHarness.h"
#include "EditorBinder.h"
#include "GuiTest.h"
#include "PWebView.h"
#include "PageScript.h"
#include "PreviewRules.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "WebController.h"
#include "WebControllerProbe.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const int kLimitMs = 30000;

// Lists the two files that WriteSite writes; OpenProject passes the same count, 2, so the three
// must change together.
const SProjectXml kProject{"Preview site", -1, {{ENT_File, "./index.html", ""}, {ENT_File, "./style.css", ""}}, {}};
} // namespace

void PreviewWindowFixture::SetUp()
{
    // The base class goes first, as the lines below already need its controller and main window.
    MainWindowCoreTest::SetUp();
    wxFrame* pWindow = m_pController->m_pMainWindow;
    pWindow->SetSize(0, 0, 1200, 760);
    pWindow->Show();
    pWindow->Raise();
}

void PreviewWindowFixture::TearDown()
{
    // Answers still on their way reach a controller that is still there.
    if (m_pController != nullptr && m_pController->m_pWebController != nullptr)
        PumpUntil([&] { return !Preview().waitingForAnswer(); }, kLimitMs);
    MainWindowCoreTest::TearDown();
}

void PreviewWindowFixture::WriteSite(const std::string& sPage, const std::string& sStyle)
{
    MainWindowCoreTest::WriteSite({{"index.html", sPage}, {"style.css", sStyle}}, kProject.Text());
}

bool PreviewWindowFixture::OpenProject()
{
    return MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 2);
}

bool PreviewWindowFixture::ShowPage(const std::string& sName)
{
    const int iFileId = FileId(sName);
    ProjectBinder::GetThis()->OnShowFile(Window(), iFileId, true, true);
    // The waits follow the page's path: the project controller takes the file, the preview takes
    // its address, and last the bridge and page script appear in the page. The first one to run
    // out ends the call.
    if (!PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == iFileId; }, kLimitMs))
        return false;
    if (!PumpUntil([&] { return Preview().basePath() == m_sSite + sName; }, kLimitMs))
        return false;
    return WaitForPage("typeof window.nativeApp === 'object' && typeof getYScroll === 'function'");
}

WebController& PreviewWindowFixture::Preview() const
{
    return *m_pController->m_pWebController;
}

wxWebView& PreviewWindowFixture::MainView() const
{
    return *Preview().webView();
}

std::string PreviewWindowFixture::PageAnswer(const std::string& sScript)
{
    // A script runner of its own, never the wx one, which spins the event
    // loop inside the call.
    PageScript script(&MainView());
    bool bAnswered = false;
    std::string sAnswer;
    // The callback fills the locals while PumpUntil handles events. A failed script, a timeout and
    // an empty result all come back as an empty string.
    script.Ask(sScript,
               [&](bool, bool bOk, const std::string& sText)
               {
                   bAnswered = true;
                   sAnswer = bOk ? sText : std::string();
               });
    PumpUntil([&] { return bAnswered; }, kLimitMs);
    return sAnswer;
}

bool PreviewWindowFixture::Await(const std::function<bool()>& done)
{
    wxLongLong lastAsked = wxGetLocalTimeMillis();
    return PumpUntil(
        [&]
        {
            if (wxGetLocalTimeMillis() - lastAsked > 2000)
            {
                PageAnswer("1");
                // The clock restarts after the answer, so a slow one is not followed at once by
                // another question.
                lastAsked = wxGetLocalTimeMillis();
            }
            return done();
        },
        kLimitMs);
}

bool PreviewWindowFixture::SettledAnswer(const std::string& sScript, std::string& sAnswer, long long& iPage)
{
    if (!WebControllerProbe::Settled(Preview()))
        return false;
    // Taken before the question is sent: a load that begins while the answer is under way then
    // shows up as a different number or an unsettled preview. On false, sAnswer may still hold
    // text from the refused attempt.
    iPage = WebControllerProbe::PageGeneration(Preview());
    sAnswer = PageAnswer(sScript);
    return WebControllerProbe::Settled(Preview()) && WebControllerProbe::PageGeneration(Preview()) == iPage;
}

bool PreviewWindowFixture::WaitForPage(const std::string& sCondition)
{
    // The condition must be a single expression. One that throws, say by calling a function the
    // page does not have yet, counts as 'no' and is asked again.
    const std::string sScript = "(function () { try { return (" + sCondition + ") ? 'yes' : 'no'; }"
                                " catch (e) { return 'no'; } })()";
    std::string sAnswer;
    long long iPage = 0;
    return PumpUntil([&] { return SettledAnswer(sScript, sAnswer, iPage) && sAnswer == "yes"; }, kLimitMs);
}

bool PreviewWindowFixture::ElementPoint(const std::string& sSelector, bool bNearStart, wxPoint& point, long long& iPage)
{
    // For an element 200 px wide with its left edge at 30, the centre gives x 130 and the
    // near-start point 42. At 10 px wide both use half the width, 5, so the point stays inside.
    const std::string sScript =
        "(function () { var e = document.querySelector(" + PreviewRules::JsString(sSelector) +
        "); if (!e) return ''; var r = e.getBoundingClientRect();"
        " if (r.width < 1 || r.height < 1) return '';"
        " var x = " + std::string(bNearStart ? "Math.min(r.width / 2, 12)" : "r.width / 2") + ";"
        " return Math.round(r.left + x) + ' ' + Math.round(r.top + r.height / 2); })()";
    std::string sAnswer;
    // Waits for a settled page, not for the element: if it is missing there, the empty answer
    // fails the parse below and the call returns false without another try.
    if (!PumpUntil([&] { return SettledAnswer(sScript, sAnswer, iPage); }, kLimitMs))
        return false;
    int iX = 0;
    int iY = 0;
    if (std::sscanf(sAnswer.c_str(), "%d %d", &iX, &iY) != 2)
        return false;
    // The rectangle is relative to the visible part of the page, so scrolling is already accounted
    // for.
    point = MainView().ClientToScreen(wxPoint(iX, iY));
    return true;
}

bool PreviewWindowFixture::ClickElement(const std::string& sSelector, bool bDouble, bool bNearStart)
{
    wxPoint point;
    long long iPage = 0;
    if (!ElementPoint(sSelector, bNearStart, point, iPage))
        return false;
    ClickAt(point, bDouble);
    // Nothing was on its way to replace the page; a load begun all the same
    // would take the click.
    return WebControllerProbe::PageGeneration(Preview()) == iPage;
}

bool PreviewWindowFixture::ClickIntoEditor()
{
    m_pController->m_pMainWindow->Raise();
    wxWindow* pEditor = m_pController->m_pMainEditorView;
    const wxSize size = pEditor->GetClientSize();
    ClickAt(pEditor->ClientToScreen(wxPoint(size.x / 2, size.y / 2)), false);
    return PumpUntil(
        []
        {
            int iActive = -1;
            return EditorBinder::GetThis()->GetActiveEditorID(iActive) && iActive != -1;
        },
        kLimitMs);
}

int PreviewWindowFixture::FileId(const std::string& sName) const
{
    // Uses find because operator[] would add unknown names, and could not be called in a const
    // method.
    auto it = m_mapIds.find(sName);
    return it != m_mapIds.end() ? it->second : -1;
}

std::string PreviewWindowFixture::EditorText() const
{
    int iEditorId = -1;
    std::string sText;
    if (ProjectBinder::GetThis()->GetMainEditorID(Window(), iEditorId))
        EditorBinder::GetThis()->GetCurStrContent(iEditorId, sText);
    return sText;
}

std::string PreviewWindowFixture::EditorSelection() const
{
    int iEditorId = -1;
    std::string sText;
    if (ProjectBinder::GetThis()->GetMainEditorID(Window(), iEditorId))
        EditorBinder::GetThis()->GetSelectedText(iEditorId, sText);
    return sText;
}


void PreviewWindowFixture::KeepScreenshot(const std::string& sName) const
{
    // The condition never holds, so this handles events for the full 300 ms and gives pending
    // painting time to reach the screen.
    PumpUntil([] { return false; }, 300);
    const wxRect rect = m_pController->m_pMainWindow->GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height);
    {
        // The inner scope ends the memory DC before the bitmap is saved; a bitmap still selected
        // into a DC is not free for other use.
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(bitmap.SaveFile(wxString::FromUTF8(AppHarness::ArtefactsFolder() + sName), wxBITMAP_TYPE_PNG)) << sName;
}
