// The editors of the program's own main window over the real core, driven
// with real clicks and keys: fold boxes and the line-number margin, the caret
// display when files change, the active editor once a project has opened, a
// large project filling in while the window answers, and
// the code reference window following the main editor's language.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "EditorBarView.h"
#include "EditorBinder.h"
#include "EditorController.h"
#include "HelpersController.h"
#include "InterfaceBinder.h"
#include "LexariumWindow.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectOpenings.h"
#include "ProjectXml.h"
#include "ScintillaQB.h"
#include "SearchController.h"
#include "SegmentedImageControl.h"
#include "SnippetsController.h"
#include "TagsController.h"
#include "WebController.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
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

public:
    // Counts the updates of a view's display, the caret's included.
    void OnUpdate(wxStyledTextEvent& event)
    {
        ++m_iUpdates;
        event.Skip();
    }

protected:
    int m_iUpdates = 0;

    // The caret of the editor as the caret display writes it.
    static std::string CaretOf(ScintillaQB& editor)
    {
        const int iPos = editor.GetCurrentPos();
        return std::to_string(editor.LineFromPosition(iPos) + 1) + ":" + std::to_string(editor.GetColumn(iPos) + 1);
    }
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

// A "}" typed right before the closing brace the editor put after a "{"
// steps over it, once; a "}" the user typed is never stepped over.
TEST_F(EditorsInMainWindowTest, AClosingBraceTypedBeforeTheInsertedOneStepsOverIt)
{
    ASSERT_TRUE(OpenSite({}));
    ASSERT_TRUE(Show("style.css"));
    ScintillaQB& editor = Editor2();
    ASSERT_TRUE(PumpUntil([&] { return editor.IsShownOnScreen() && editor.GetLineCount() == 4; }));
    ClickLine(editor, -1, 3);
    ASSERT_TRUE(PumpUntil([&] { return ActiveEditor() == m_pController->m_iEditor2Id; }));
    struct SCase
    {
        const char* pszTyped;
        bool bLeftThenBrace;
        const char* pszLine;
    };
    // Each ends in a "Z" typed last, so that the line is only compared once
    // every key has been typed.
    const SCase aCases[] = {
        {".hero { color: red; }", false, ".hero { color: red; }Z"},
        {".a }", true, ".a }Z}"},
        {".b {}}", false, ".b {}}Z"},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pszTyped);
        wxUIActionSimulator keys;
        keys.Char(WXK_END, wxMOD_CONTROL);
        keys.Char(WXK_RETURN);
        keys.Text(test.pszTyped);
        if (test.bLeftThenBrace)
        {
            keys.Char(WXK_LEFT);
            keys.Text("}");
        }
        keys.Text("Z");
        const auto lastLine = [&] { return editor.GetLine(editor.GetLineCount() - 1).utf8_string(); };
        EXPECT_TRUE(PumpUntil([&] { return lastLine() == test.pszLine; })) << lastLine();
    }
}

// The caret display shows the caret of the editor that has the keyboard: once
// a project has opened with its page and its style sheet shown at their
// stored carets, and once the editor bar's style sheet segment has given the
// second editor the keyboard.
TEST_F(EditorsInMainWindowTest, TheCaretDisplayShowsTheCaretOfTheEditorWithTheKeyboard)
{
    // The page's caret on line 4, column 4; the style sheet's on line 2, column 3.
    std::string sProject =
        SProjectXml{"Site",
                    -1,
                    {{ENT_File, "./index.html", ""}, {ENT_File, "./style.css", ""}, {ENT_File, "./empty.html", ""}},
                    {"./index.html", "./style.css"}}
            .Text();
    for (const char* pszPosition : {"23", "6"})
        sProject.replace(sProject.find("CursorPosition=\"0\""), 18, std::string("CursorPosition=\"") + pszPosition + "\"");
    WriteSite({{"index.html", kPage}, {"style.css", kEditorsStyle}, {"empty.html", ""}}, sProject);
    ASSERT_TRUE(OpenProject(m_sSite + "Site.lwproj", 3));
    const auto focused = [&]() -> ScintillaQB*
    {
        wxWindow* pFocus = wxWindow::FindFocus();
        return pFocus == &MainEditor() ? &MainEditor() : pFocus == &Editor2() ? &Editor2() : nullptr;
    };
    ASSERT_TRUE(PumpUntil([&] { return CaretOf(MainEditor()) == "4:4" && CaretOf(Editor2()) == "2:3" && focused() != nullptr; }))
        << CaretOf(MainEditor()) << " " << CaretOf(Editor2());
    EXPECT_TRUE(PumpUntil([&] { return focused() != nullptr && CaretDisplay() == CaretOf(*focused()); }))
        << CaretDisplay() << " shown, the carets are at " << CaretOf(MainEditor()) << " and " << CaretOf(Editor2());
    // The other editor's view updates, as when its stored place is restored.
    ScintillaQB& other = focused() == &MainEditor() ? Editor2() : MainEditor();
    const std::string sShown = CaretDisplay();
    other.Bind(wxEVT_STC_UPDATEUI, &EditorsInMainWindowTest::OnUpdate, this);
    other.SetXOffset(other.GetXOffset() + 30);
    const bool bUpdated = PumpUntil([&] { return m_iUpdates > 0; });
    other.Unbind(wxEVT_STC_UPDATEUI, &EditorsInMainWindowTest::OnUpdate, this);
    ASSERT_TRUE(bUpdated);
    EXPECT_EQ(CaretDisplay(), sShown);

    ClickLine(MainEditor(), -1, 3, 3);
    ASSERT_TRUE(PumpUntil([&] { return focused() == &MainEditor() && CaretDisplay() == "4:4"; })) << CaretDisplay();
    wxWindow* pSegment = m_pController->m_pEditorController->barView()->segmentedControl()->segment(2);
    ClickAt(pSegment->ClientToScreen(wxPoint(pSegment->GetClientSize().x / 2, pSegment->GetClientSize().y / 2)), false);
    ASSERT_TRUE(PumpUntil([&] { return focused() == &Editor2(); }));
    EXPECT_TRUE(PumpUntil([&] { return CaretDisplay() == "2:3"; })) << CaretDisplay();
}

// Once a project has opened and shown its page, the page's editor is the
// active one: a double click in the code reference window inserts there.
TEST_F(EditorsInMainWindowTest, AProjectThatOpensWithItsPageMakesItsEditorTheActiveOne)
{
    ASSERT_TRUE(OpenSite({"./index.html"}));
    ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == m_mapIds["index.html"]; }));
    // The preview's views, made once the page is shown, are the last thing
    // the opening brings: the editor is still the active one after them.
    ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pWebController->bufferBuilt(); }, 30000));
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

// A project of many files, opened while the user works: the loop serves a
// timer while part of the project is in, and the user's action runs there.
class LargeOpeningTest : public EditorsInMainWindowTest
{
protected:
    static constexpr int kPages = 4000;

    void SetUp() override
    {
        EditorsInMainWindowTest::SetUp();
        std::vector<std::pair<std::string, std::string>> vFiles = {
            {"a/first.html", kPage}, {"z/last.html", kPage}, {"index.html", kPage}};
        for (int i = 0; i < kPages; ++i)
            vFiles.emplace_back("pages/p" + std::to_string(i) + ".html", "<p></p>\n");
        const SProjectXml project{"Site",
                                  -1,
                                  {{ENT_Folder, "./a/", ""},
                                   {ENT_Folder, "./pages/", ""},
                                   {ENT_Folder, "./z/", ""},
                                   {ENT_File, "./index.html", ""}},
                                  {"./index.html"}};
        WriteSite(vFiles, project.Text());
    }

    int IdOf(const std::string& sName) const
    {
        int iFileId = -1;
        return Manager().GetFileID(m_sSite + sName, iFileId) ? iFileId : -1;
    }

    // Opens the site and runs fnMeanwhile once, from a timer, while part of
    // it is in; true when that happened and the open then ended.
    ::testing::AssertionResult OpenWhile(const std::function<void()>& fnMeanwhile)
    {
        struct STick
        {
            LargeOpeningTest* pTest;
            std::function<void()> fnMeanwhile;
            bool bDone = false;
            int iTicks = 0;
            bool bLastBeforeFirst = false;
        } tick{this, fnMeanwhile};
        const guint uTimer = g_timeout_add(
            1,
            [](gpointer pTick) -> gboolean
            {
                auto& t = *static_cast<STick*>(pTick);
                ++t.iTicks;
                const bool bFirst = t.pTest->IdOf("a/first.html") != -1;
                const bool bLast = t.pTest->IdOf("z/last.html") != -1;
                t.bLastBeforeFirst = t.bLastBeforeFirst || (bLast && !bFirst);
                if (!t.bDone && bFirst && !bLast)
                {
                    t.bDone = true;
                    t.fnMeanwhile();
                }
                return G_SOURCE_CONTINUE;
            },
            &tick);
        const bool bOpened = m_pDelegate->application(m_sSite + "Site.lwproj");
        const bool bSeen = PumpUntil([&] { return tick.bDone || IdOf("z/last.html") != -1; }, 60000) && tick.bDone;
        g_source_remove(uTimer);
        if (!bOpened || !bSeen)
            return ::testing::AssertionFailure()
                   << "opened " << bOpened << ", part of the site seen in " << tick.iTicks << " ticks: " << bSeen
                   << ", the last file before the first: " << tick.bLastBeforeFirst;
        if (!WaitUntilProjectsOpened())
            return ::testing::AssertionFailure() << "the open did not end";
        return ::testing::AssertionSuccess();
    }

    // Every file of the site in the model and as a row of the project tree.
    ::testing::AssertionResult TreeIsWhole()
    {
        size_t uRows = 0;
        std::function<void(const ProjectController::ProjectTreeNode&)> count =
            [&](const ProjectController::ProjectTreeNode& node)
        {
            for (const ProjectController::ProjectTreeNode* pChild : node.Snapshot())
            {
                uRows += (*pChild)->isFile() ? 1 : 0;
                count(*pChild);
            }
        };
        count(*m_pController->m_pProjectController->projectRootTreeNode());
        std::vector<SFileInfo> vFiles;
        Manager().GetAllEditableFiles(vFiles);
        const size_t uWanted = kPages + 3;
        if (vFiles.size() < uWanted || uRows < uWanted || IdOf("z/last.html") == -1)
            return ::testing::AssertionFailure() << vFiles.size() << " files, " << uRows << " file rows";
        return ::testing::AssertionSuccess();
    }
};

// A key typed into the editor of a page open before, and a file shown from
// the part already in: the key is in the page's text, the shown file is the
// one shown last, and the project is whole with its own page open.
TEST_F(LargeOpeningTest, WhatTheUserDoesMeanwhileHoldsOnceTheProjectIsWhole)
{
    const std::string sLone = m_env.WriteFile("lone.html", "<p>lone</p>\n");
    ASSERT_TRUE(m_pDelegate->application(sLone));
    ASSERT_TRUE(PumpUntil([&] { return MainEditor().GetText() == "<p>lone</p>\n"; }));
    ASSERT_TRUE(OpenWhile(
        [&]
        {
            MainEditor().SetFocus();
            wxKeyEvent key(wxEVT_CHAR);
            key.m_keyCode = 'q';
            key.m_uniChar = 'q';
            key.SetEventObject(&MainEditor());
            MainEditor().GetEventHandler()->ProcessEvent(key);
            ProjectBinder::GetThis()->OnShowFile(Window(), IdOf("a/first.html"), true, true);
        }))
        << "the window did not answer while the project was being opened";
    EXPECT_TRUE(TreeIsWhole());
    std::string sLoneText;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(sLone, sLoneText));
    EXPECT_NE(std::string::npos, sLoneText.find('q')) << sLoneText;
    EXPECT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == IdOf("a/first.html"); }));
    EXPECT_TRUE(Manager().IsFileOpenedInInterface(Window(), IdOf("index.html"))) << "the project's page is not open";
}

// Once the project is in, the quick search prepares the names of its files
// while the window answers: a key sent to an editor from a turn of the loop
// meanwhile reaches it. A search typed then lists every file.
TEST_F(LargeOpeningTest, TheWindowAnswersWhileTheQuickSearchPreparesTheNames)
{
    const std::string sLone = m_env.WriteFile("lone.html", "<p>lone</p>\n");
    ASSERT_TRUE(m_pDelegate->application(sLone));
    ASSERT_TRUE(PumpUntil([&] { return MainEditor().GetText() == "<p>lone</p>\n"; }));
    SearchController& quick = *m_pController->m_pSearchController;
    // The names may be prepared while the disk is passed over after the open.
    // The editor may show the project's own page by the time the open ends:
    // the key is looked for in the page it was typed into.
    struct STick
    {
        SearchController* pQuick;
        ScintillaQB* pEditor;
        bool bSent = false;
        bool bIntoLone = false;
    } tick{&quick, &MainEditor()};
    const guint uTimer = g_timeout_add(
        1,
        [](gpointer pTick) -> gboolean
        {
            auto& t = *static_cast<STick*>(pTick);
            if (!t.bSent && t.pQuick->isPreparing())
            {
                t.bSent = true;
                t.bIntoLone = t.pEditor->GetText() == "<p>lone</p>\n";
                wxKeyEvent key(wxEVT_CHAR);
                key.m_keyCode = 'q';
                key.m_uniChar = 'q';
                key.SetEventObject(t.pEditor);
                t.pEditor->GetEventHandler()->ProcessEvent(key);
            }
            return G_SOURCE_CONTINUE;
        },
        &tick);
    MainEditor().SetFocus();
    ASSERT_TRUE(m_pDelegate->application(m_sSite + "Site.lwproj"));
    const bool bSent = PumpUntil([&] { return tick.bSent; }, 20000);
    g_source_remove(uTimer);
    ASSERT_TRUE(bSent) << "the window did not answer while the quick search prepared the names";
    ASSERT_TRUE(WaitUntilProjectsOpened());
    std::string sTyped;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(tick.bIntoLone ? sLone : m_sSite + "index.html", sTyped));
    EXPECT_NE(std::string::npos, sTyped.find('q')) << "into the lone page: " << tick.bIntoLone << "\n" << sTyped;

    m_pController->m_pToolBarSearchField->SetValue("*");
    std::vector<SFileInfo> vFiles;
    Manager().GetAllManagedFiles(vFiles);
    EXPECT_GE(vFiles.size(), static_cast<size_t>(kPages + 3));
    EXPECT_EQ(static_cast<size_t>(quick.numberOfRowsInTableView()), vFiles.size());
    EXPECT_FALSE(quick.isPreparing());
    m_pController->m_pToolBarSearchField->SetValue("");
}

// The project closed, or the program quit, while it is being opened: the
// open ends first, so the project file keeps every item of its first level,
// and nothing is left opening.
TEST_F(LargeOpeningTest, ClosingOrQuittingMeanwhileKeepsTheProjectFile)
{
    ASSERT_TRUE(OpenWhile(
        [&]
        {
            const SFile* pFirst = Manager().FindFile(IdOf("a/first.html"));
            ASSERT_NE(nullptr, pFirst);
            ASSERT_TRUE(ProjectBinder::GetThis()->OnProjectClose(Window(), pFirst->iProjectID));
        }));
    EXPECT_EQ(-1, IdOf("index.html"));
    const std::string sAfter = OnDisk("Site.lwproj");
    for (const char* pszItem : {"./a/", "./pages/", "./z/", "./index.html"})
        EXPECT_NE(std::string::npos, sAfter.find(pszItem)) << pszItem << " lost from\n" << sAfter;

    ASSERT_TRUE(OpenWhile([] { InterfaceBinder::GetThis()->QuitLoomwright(); }));
    EXPECT_FALSE(Manager().IsOpeningProjects());
}
} // namespace
