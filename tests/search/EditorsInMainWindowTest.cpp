// The editors of the program's own main window over the real core, driven
// with real clicks and keys: fold boxes and the line-number margin, the caret
// display when files change, the active editor once a project has opened, and
// the code reference window following the main editor's language.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "EditorBinder.h"
#include "HelpersController.h"
#include "LexariumWindow.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectXml.h"
#include "ScintillaQB.h"
#include "SnippetsController.h"
#include "TagsController.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char kPage[] = "<html>\n<body>\n<div>\n<p>one</p>\n<p>two</p>\n</div>\n</body>\n</html>\n";
const char kEditorsStyle[] = "p {\n  color: red;\n}\n";

class EditorsInMainWindowTest : public MainWindowCoreTest
{
protected:
    void SetUp() override
    {
        MainWindowCoreTest::SetUp();
        m_pController->m_pMainWindow->SetSize(0, 0, 1200, 760);
        m_pController->m_pMainWindow->Show();
    }

    // Opens the site's project, which shows these files when it opens.
    bool OpenSite(const std::vector<std::string>& vShown)
    {
        const SProjectXml project{
            "Site",
            -1,
            {{ENT_File, "./index.html", ""}, {ENT_File, "./style.css", ""}, {ENT_File, "./empty.html", ""}},
            vShown};
        WriteSite({{"index.html", kPage}, {"style.css", kEditorsStyle}, {"empty.html", ""}}, project.Text());
        return OpenProject(m_sSite + "Site.lwproj", 3);
    }

    // Shows the file as a click on it in the project panel does.
    bool Show(const std::string& sName)
    {
        const int iFileId = m_mapIds.at(sName);
        ProjectBinder::GetThis()->OnShowFile(Window(), iFileId, true, true);
        return PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == iFileId; });
    }

    ScintillaQB& MainEditor() const { return *m_pController->m_pEditor; }
    ScintillaQB& Editor2() const { return *m_pController->m_pEditor2; }

    // A real click in a margin of the editor (the text for -1), on the line,
    // at this column for the text.
    static void ClickLine(ScintillaQB& editor, int iMargin, int iLine, int iColumn = 0)
    {
        editor.GetParent()->Raise();
        const wxPoint start = editor.PointFromPosition(editor.PositionFromLine(iLine) + iColumn);
        int iX = start.x + 2;
        if (iMargin >= 0)
        {
            iX = editor.GetMarginWidth(iMargin) / 2;
            for (int i = 0; i < iMargin; ++i)
                iX += editor.GetMarginWidth(i);
        }
        ClickAt(editor.ClientToScreen(wxPoint(iX, start.y + editor.TextHeight(iLine) / 2)), false);
    }

    static int ActiveEditor()
    {
        int iActive = -1;
        EditorBinder::GetThis()->GetActiveEditorID(iActive);
        return iActive;
    }

    std::string CaretDisplay() const { return m_pController->m_pCursorPosTextField->GetLabel().utf8_string(); }
};

// A click on a fold box folds its block and a second one unfolds it, in
// either editor, for a language's fold and a user's fold block alike; a click
// in the line numbers still moves the caret there and sets a bookmark.
TEST_F(EditorsInMainWindowTest, AClickOnAFoldBoxFoldsAndUnfoldsItsBlock)
{
    ASSERT_TRUE(OpenSite({}));
    struct SCase
    {
        const char* pszWhat;
        const char* pszFile;
        bool bMain;
        int iHeader;
        int iInside;
        bool bUserBlock;
    };
    const SCase aCases[] = {
        {"an element of a page", "index.html", true, 2, 4, false},
        {"a rule of a style sheet", "style.css", false, 0, 1, false},
        {"a user fold block", "index.html", true, 3, 4, true},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pszWhat);
        ASSERT_TRUE(Show(test.pszFile));
        ScintillaQB& editor = test.bMain ? MainEditor() : Editor2();
        if (test.bUserBlock)
        {
            ClickLine(editor, -1, test.iHeader);
            editor.SetSelection(editor.PositionFromLine(test.iHeader), editor.GetLineEndPosition(test.iInside));
            wxUIActionSimulator().Char('b', wxMOD_CONTROL | wxMOD_ALT);
        }
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return editor.IsShownOnScreen() && editor.GetMarginWidth(2) > 0 &&
                       (editor.GetFoldLevel(test.iHeader) & wxSTC_FOLDLEVELHEADERFLAG) != 0;
            }));
        ClickLine(editor, 2, test.iHeader);
        EXPECT_TRUE(PumpUntil([&] { return !editor.GetFoldExpanded(test.iHeader) && !editor.GetLineVisible(test.iInside); }));
        ClickLine(editor, 2, test.iHeader);
        EXPECT_TRUE(PumpUntil([&] { return editor.GetFoldExpanded(test.iHeader) && editor.GetLineVisible(test.iInside); }));
    }

    ASSERT_TRUE(Show("index.html"));
    ClickLine(MainEditor(), 0, 4);
    EXPECT_TRUE(PumpUntil([&] { return MainEditor().GetCurrentLine() == 4 && (MainEditor().MarkerGet(4) & 1) != 0; }));
}

// The caret display shows the caret of the file just shown: an empty file's,
// a file shown again where its caret was left, a style sheet's in the second
// editor.
TEST_F(EditorsInMainWindowTest, TheCaretDisplayShowsTheCaretOfTheFileNowShown)
{
    ASSERT_TRUE(OpenSite({}));
    ASSERT_TRUE(Show("index.html"));
    ClickLine(MainEditor(), -1, 3, 3);
    ASSERT_TRUE(PumpUntil([&] { return CaretDisplay() == "4:4"; })) << CaretDisplay();
    const std::pair<const char*, const char*> aCases[] = {
        {"empty.html", "1:1"}, {"index.html", "4:4"}, {"style.css", "1:1"}, {"index.html", "4:4"}};
    for (const auto& [pszFile, pszShown] : aCases)
    {
        ASSERT_TRUE(Show(pszFile));
        EXPECT_TRUE(PumpUntil([&] { return CaretDisplay() == pszShown; })) << pszFile << ": " << CaretDisplay();
    }
}

// Once a project has opened and shown its page, the page's editor is the
// active one: a double click in the code reference window inserts there.
TEST_F(EditorsInMainWindowTest, AProjectThatOpensWithItsPageMakesItsEditorTheActiveOne)
{
    ASSERT_TRUE(OpenSite({"./index.html"}));
    ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == m_mapIds["index.html"]; }));
    PumpUntil([] { return false; }, 500);
    EXPECT_EQ(ActiveEditor(), m_pController->m_iMainEditorId);

    m_pController->showLexarium();
    wxTreeCtrl& tags = *m_pController->m_pLexariumWindow->tagsController()->outlineView();
    ASSERT_TRUE(PumpUntil([&] { return tags.IsShownOnScreen() && tags.GetCount() > 0; }));
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tags.GetFirstChild(tags.GetRootItem(), cookie);
    ASSERT_TRUE(first.IsOk());
    const std::string sTag = tags.GetItemText(first).utf8_string();
    wxRect rect;
    ASSERT_TRUE(tags.GetBoundingRect(first, rect, true));
    ClickAt(tags.ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)), true);
    EXPECT_TRUE(PumpUntil([&] { return MainEditor().GetText().utf8_string().find(sTag) != std::string::npos; }))
        << sTag;
}

// While the code reference window is open, each of its three panels that
// lists the language of the file the editor shows next selects it.
TEST_F(EditorsInMainWindowTest, TheCodeReferenceFollowsTheEditorsLanguageWhileItIsOpen)
{
    ASSERT_TRUE(OpenSite({}));
    ASSERT_TRUE(Show("index.html"));
    m_pController->showLexarium();
    LexariumWindow& lexarium = *m_pController->m_pLexariumWindow;
    const std::vector<wxChoice*> vChoices = {lexarium.tagsController()->langChoice(),
                                             lexarium.snippetsController()->langChoice(),
                                             lexarium.helpersController()->langChoice()};
    // Every panel that lists the language has it selected.
    const auto allShow = [&](const std::string& sLanguage)
    {
        for (const wxChoice* pChoice : vChoices)
            if (pChoice->FindString(wxString::FromUTF8(sLanguage)) != wxNOT_FOUND &&
                pChoice->GetStringSelection().utf8_string() != sLanguage)
                return false;
        return vChoices[0]->GetStringSelection().utf8_string() == sLanguage;
    };
    ASSERT_TRUE(PumpUntil([&] { return allShow("HTML"); }));
    ASSERT_TRUE(Show("style.css"));
    EXPECT_TRUE(PumpUntil([&] { return allShow("CSS"); }))
        << vChoices[0]->GetStringSelection() << " " << vChoices[1]->GetStringSelection() << " "
        << vChoices[2]->GetStringSelection();
}
} // namespace
