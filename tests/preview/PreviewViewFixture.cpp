/*
 * Backs the preview tests with a real window and controller while the page's text and unsaved
 * files come from memory. SetUp registers the neighbours with the protocol handler and builds the
 * controller in a panel. Render stores the text, asks for a render and pumps events until the main
 * view has settled on it. Run and Evaluate then question the page, and TearDown drains pending
 * loads before taking everything down.
 */
#include "PreviewViewFixture.h"

#include "PageScript.h"
#include "WebControllerProbe.h"

#include <wx/sizer.h>
#include <wx/simplebook.h>
#include <wx/webview.h>

bool PageNeighbours::GetCurrentHtmlContent(const std::string&, std::string& sHtml)
{
    sHtml = m_sPage;
    return true;
}

// An ID is 100 plus the path's position in the sorted map, so with two unsaved files the second
// gets 101; an unlisted path gets -1. Adding or removing an entry can shift the IDs of those after
// it.
bool PageNeighbours::GetFileID(const std::string& sPath, int& iFileID)
{
    iFileID = -1;
    int i = 0;
    for (const auto& file : m_mUnsaved)
    {
        if (file.first == sPath)
            iFileID = 100 + i;
        ++i;
    }
    return true;
}

bool PageNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    auto it = Nth(iFileID);
    sPath = it != m_mUnsaved.end() ? it->first : std::string();
    return true;
}

bool PageNeighbours::IsModifiedFile(int iFileID, bool& bModified)
{
    bModified = Nth(iFileID) != m_mUnsaved.end();
    return true;
}

bool PageNeighbours::GetFileContent(int iFileID, std::string& sText)
{
    auto it = Nth(iFileID);
    sText = it != m_mUnsaved.end() ? it->second : std::string();
    return true;
}

std::map<std::string, std::string>::iterator PageNeighbours::Nth(int iFileID)
{
    auto it = m_mUnsaved.begin();
    for (int i = 100; i < iFileID && it != m_mUnsaved.end(); ++i)
        ++it;
    // Below 100 the loop never runs and it still points at the first file, so -1 must be turned
    // into end here. Past the last file the loop has already stopped at end.
    return iFileID >= 100 ? it : m_mUnsaved.end();
}

void PreviewViewFixture::SetUp()
{
    SpecialProtocolHandler::SetNeighbours(&m_neighbours);
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(700, 500));
    m_pArea = new wxPanel(m_pFrame);
    m_pArea->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pArea, 1, wxEXPAND);
    m_pFrame->SetSizer(pSizer);
    m_pController = std::make_unique<WebController>();
    m_pController->awakeFromNib(m_pArea);
    m_pFrame->Show();
    m_pFrame->Layout();
    // The pointer stays off the views: a page under it reports hovers over
    // the bridge, calls that no test sent.
    m_pFrame->WarpPointer(m_pFrame->GetSize().x + 20, m_pFrame->GetSize().y + 20);
    m_sPagePath = m_env.WriteFile("site/index.html", "<p>saved on disk</p>");
}

void PreviewViewFixture::TearDown()
{
    // Loads still running (the buffer's) finish before the views go.
    PumpUntil([&] { return !m_pController->waitingForAnswer(); }, 10000);
    // The condition never holds, so this pumps events for the full 300 ms.
    PumpUntil([] { return false; }, 300);
    m_pFrame->Destroy();
    m_pController.reset();
    // The neighbours are a member of the fixture and die with it, so the handler must let go of
    // them first.
    SpecialProtocolHandler::SetNeighbours(nullptr);
    // Destroy only queues a top-level window for deletion; pumping lets it go before the next test
    // starts.
    PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 5000);
}

void PreviewViewFixture::Render(const std::string& sText)
{
    m_neighbours.m_sPage = sText;
    // Read before the render is asked for, so that only a page served afterwards counts as the new
    // one.
    const int iServed = SpecialProtocolHandler::ServedCount();
    SRenderFile file;
    file.sPath = m_sPagePath;
    m_pController->renderFile(file);
    ASSERT_TRUE(PumpUntil([&] { return ShownAgain(iServed); }, 30000));
    // A settled load is not enough: scripts may rely on the page's own functions, so wait until
    // getYScroll is defined.
    ASSERT_TRUE(PumpUntil([&] { return Evaluate("typeof getYScroll") == "function"; }, 30000));
}

bool PreviewViewFixture::ShownAgain(int iServed)
{
    return SpecialProtocolHandler::ServedCount() > iServed && WebControllerProbe::Settled(*m_pController);
}

std::string PreviewViewFixture::Run(const std::string& sScript, wxWebView* pView)
{
    wxString sResult;
    (pView != nullptr ? pView : static_cast<wxWebView*>(&Main()))->RunScript(wxString::FromUTF8(sScript), &sResult);
    return sResult.ToStdString(wxConvUTF8);
}

std::string PreviewViewFixture::Evaluate(const std::string& sScript, wxWebView* pView)
{
    PageScript script(pView != nullptr ? pView : static_cast<wxWebView*>(&Main()));
    bool bDone = false;
    // Also what the caller gets when no answer comes within 30 seconds.
    std::string sValue = "<failed>";
    script.Ask(sScript, [&](bool, bool bOk, const std::string& sAnswer) {
        if (bOk)
            sValue = sAnswer;
        bDone = true;
    });
    PumpUntil([&] { return bDone; }, 30000);
    return sValue;
}
