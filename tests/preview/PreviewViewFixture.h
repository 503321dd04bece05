#pragma once

// The preview view controller on real web views, with the page server
// answering from the test's own neighbours. No core runs, so no binder is
// called.
#include "GuiTest.h"
#include "PWebView.h"
#include "SpecialProtocolHandler.h"
#include "WebController.h"
#include "WebRenderNeighbours.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <map>
#include <memory>
#include <string>

class wxWebView;

// The page's text as the preview manager holds it, and unsaved files.
class PageNeighbours : public WebRenderNeighbours
{
public:
    std::string m_sPage;
    std::map<std::string, std::string> m_mUnsaved;

    bool GetCurrentHtmlContent(const std::string&, std::string& sHtml) override;
    bool GetFileID(const std::string& sPath, int& iFileID) override;
    bool GetFileName(int iFileID, std::string& sPath) override;
    bool IsModifiedFile(int iFileID, bool& bModified) override;
    bool GetFileContent(int iFileID, std::string& sText) override;

private:
    std::map<std::string, std::string>::iterator Nth(int iFileID);
};

class PreviewViewFixture : public GuiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    PWebView& Main() { return *m_pController->webView(); }

    // Renders the page and waits until the main view shows it, scrolled.
    void Render(const std::string& sText);
    // The main view shows the completed load of the last render asked for, served
    // after iServed, and no other render waits.
    bool ShownAgain(int iServed);
    // Runs the script and waits for its value (the main view by default).
    std::string Run(const std::string& sScript, wxWebView* pView = nullptr);
    // The same through the engine's asynchronous call, with no nested event
    // loop; "<failed>" when the script throws or the view goes.
    std::string Evaluate(const std::string& sScript, wxWebView* pView = nullptr);

    PageNeighbours m_neighbours;
    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pArea = nullptr;
    std::unique_ptr<WebController> m_pController;
    std::string m_sPagePath;
};
