#pragma once

#include "MainWindowCoreTest.h"

#include <wx/gdicmn.h>

#include <functional>
#include <map>
#include <string>

class WebController;
class wxWebView;

// The program's main window over the real core with a fixture site open: a
// page and its style sheet, the page shown in the main editor and loaded in
// the preview. The page is read in this process through the web engine's
// asynchronous calls, and driven with real input.
class PreviewWindowFixture : public MainWindowCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the site's "index.html", "style.css" and the project that lists
    // them; call before OpenProject.
    void WriteSite(const std::string& sPage, const std::string& sStyle);
    // Opens the project and waits until the core lists its files.
    bool OpenProject();
    // Shows the file in the main editor and waits until the preview has
    // loaded the page.
    bool ShowPage(const std::string& sName = "index.html");

    WebController& Preview() const;
    wxWebView& MainView() const;

    // The answer of a script run in the main view; empty after 30 s.
    std::string PageAnswer(const std::string& sScript);
    // Waits up to 30 s until done() holds, asking the page something now and
    // then: the web engine frees its script context after 10 s without an
    // answer, and the sanitizer trips over the system library's release.
    bool Await(const std::function<bool()>& done);
    // The answer of a script run in the page once the preview shows the
    // completed render of the last text it was given, with no other on its
    // way; false when it did not, or does not after the answer. iPage names
    // the page that answered.
    bool SettledAnswer(const std::string& sScript, std::string& sAnswer, long long& iPage);
    // Waits until the page is settled and its script expression sCondition
    // is true there. Text typed into an editor must be in it first: the
    // render it brings is then under way.
    bool WaitForPage(const std::string& sCondition);
    // The screen point, on the settled page iPage, at the centre of its
    // first element matching the selector, or a little inside its left edge
    // (over its first words rather than a child); false when there is none
    // or it has no size.
    bool ElementPoint(const std::string& sSelector, bool bNearStart, wxPoint& point, long long& iPage);
    // A real click (two for a double click) at that point of the element.
    bool ClickElement(const std::string& sSelector, bool bDouble = false, bool bNearStart = false);
    // A real click into the middle of the main editor; waits until an editor
    // is the active one.
    bool ClickIntoEditor();

    int FileId(const std::string& sName) const;
    // The main editor's whole text and its selection.
    std::string EditorText() const;
    std::string EditorSelection() const;
    // The main window as the screen shows it, kept for people to look at.
    void KeepScreenshot(const std::string& sName) const;
};
