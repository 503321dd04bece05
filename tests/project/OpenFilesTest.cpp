/*
 * Checks how files are shown, edited, activated and closed in a window with two editors, and what
 * each action sends out and in which order. The fixture puts refresh codes and neighbour calls on
 * one time line held by the recording neighbours, so a test can compare the order across both. A
 * test creates files on disk and in the project, calls Mark, acts on the manager and reads with
 * Steps what was added since. Open files, their editors and their shared contents live in the
 * manager, and the tests look there for the lasting effect. The last fixture starts from a project
 * file that names the files to show on load.
 */
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>

namespace
{
// These two numbers serve as the window's editor IDs, as keys of the recorded editors and as the
// "e0" and "e1" at the end of open file lines.
const int kMain = 0;
const int kSecond = 1;

using Lines = std::vector<std::string>;

std::string Bit(bool b)
{
    return b ? "1" : "0";
}

// One line per code, short enough to compare in tables.
std::string Describe(EPM_RefreshCode eCode, void* pRecord)
{
    // The number comes first so that Steps can pick codes by prefix. A file 7 opened in the second
    // editor reads "190 f7 e1", and a modified file 7 being selected reads "196 f7 m1".
    const std::string sCode = std::to_string(static_cast<int>(eCode));
    // Has to come before the switch, whose cases read through the record.
    if (pRecord == nullptr)
        return sCode;
    // The record arrives as an untyped pointer, so the code alone decides the cast. A case paired
    // with the wrong record type would be undefined behaviour, not a failed comparison.
    switch (eCode)
    {
    case EPM_AddOpenFile:
    {
        auto* p = static_cast<SAddOpenFile*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " e" + std::to_string(p->iEditorID);
    }
    case EPM_CloseFile:
        return sCode + " f" + std::to_string(static_cast<SCloseFile*>(pRecord)->iFileID);
    case EPM_SelectShowedFile:
    {
        auto* p = static_cast<SSelectShowedFile*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " m" + Bit(p->bModified);
    }
    case EPM_ChangeModifyState:
    {
        auto* p = static_cast<SChangeModifyState*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " m" + Bit(p->bModified);
    }
    case EPM_ShowAndSelectFile:
        return sCode + " f" + std::to_string(static_cast<SShowAndSelectFile*>(pRecord)->iFileID);
    case EPM_SetMainLanguage:
    case EPM_SetMainEditorLanguage:
    case EPM_SetSecondEditorLanguage:
        return sCode + " " + static_cast<SSetLanguage*>(pRecord)->sLangName;
    case EPM_ShowCloseFileDialog:
        return sCode + " " + static_cast<SShowCloseFileDialog*>(pRecord)->messageText;
    // Codes whose record no test here looks into are reduced to their number, as in "187".
    default:
        return sCode;
    }
}

// Codes and neighbour calls on one time line, codes written as numbers.
class OpenFilesTest : public ProjectTest
{
protected:
    // The editor IDs have to be set before a file is shown, since they tell the two editors apart.
    // The time line is registered after the project is built, and the closing Mark hides the
    // neighbour calls made during setup.
    OpenFilesTest() : m_iWindow(m_build.Window())
    {
        SInterface* pWindow = m_manager.FindInterface(m_iWindow);
        pWindow->iMainEditorID = kMain;
        pWindow->iEditor2ID = kSecond;
        m_pNeighbours->m_iActiveInterface = m_iWindow;
        m_iProject = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site.lwproj");
        m_manager.RegisterCallback(&OpenFilesTest::Timeline, this);
        Mark();
    }

    // Static because the manager calls back through a plain function, with the fixture passed as
    // the user parameter. The line is noted first, then the record goes on to the usual recording
    // callback, whose answer is returned.
    static bool Timeline(void* pUserParam, EPM_RefreshCode eCode, void* pRecord)
    {
        auto* pThis = static_cast<OpenFilesTest*>(pUserParam);
        pThis->m_pNeighbours->Note(Describe(eCode, pRecord));
        return RecordingProjectCallback::Callback(&pThis->m_callback, eCode, pRecord);
    }

    // Writes the text to disk and hangs a node for it directly under the project's root, so the
    // file really exists when the manager loads it. A project of -1 stands for the fixture's own.
    // Returns the new file ID.
    int FileWith(const std::string& sName, const std::string& sText, int iProject = -1, ENodeType eType = ENT_File)
    {
        const std::string sPath = m_env.WriteFile(sName, sText);
        iProject = iProject == -1 ? m_iProject : iProject;
        int iRoot = -1;
        m_manager.GetRootNodeID(iProject, iRoot);
        return m_build.File(iProject, iRoot, ENT_Project, sPath, eType);
    }
    // Goes from the node to its content, which nodes of the same path share. Both look-ups are
    // used unchecked, so the ID must be a known file. The reference is to the live content, and
    // some tests change it through this.
    SFileContent& Content(int iFileID) { return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID); }
    const std::string& Path(int iFileID) { return m_manager.FindFile(iFileID)->sPath; }
    std::string F(int iFileID) { return "f" + std::to_string(iFileID); }
    std::string W() { return std::to_string(m_iWindow); }
    std::string Lang(int iFileID)
    {
        int iLangID = -1;
        m_manager.GetFileLangID(iFileID, iLangID);
        return std::to_string(iLangID);
    }
    bool Show(int iFileID) { return m_manager.ShowFile(m_iWindow, iFileID, true, true); }

    // Remembers only how long the time line is and deletes nothing, so Steps can be called several
    // times after one Mark with different prefixes.
    void Mark() { m_uMark = m_pNeighbours->Calls().size(); }
    // The time line since the last Mark, without the settings look-ups, or
    // only the lines that begin with one of the prefixes.
    Lines Steps(std::initializer_list<const char*> prefixes = {})
    {
        Lines vAll = m_pNeighbours->Calls();
        Lines vSteps;
        for (size_t u = m_uMark; u < vAll.size(); ++u)
        {
            const std::string& sLine = vAll[u];
            // Without prefixes a line is kept unless it is a settings look-up. With prefixes it
            // starts as dropped and one match is enough. Matching is on the start of the line, so
            // "19" takes in every code from 190 to 199.
            bool bKeep = prefixes.size() == 0 ? sLine.rfind("GetSettingsInfo", 0) != 0 : false;
            for (const char* pszPrefix : prefixes)
                bKeep = bKeep || sLine.rfind(pszPrefix, 0) == 0;
            if (bKeep)
                vSteps.push_back(sLine);
        }
        return vSteps;
    }
    // Pairs of file and editor in list order. The file shown last stands at the back.
    std::vector<std::pair<int, int>> OpenList()
    {
        std::vector<std::pair<int, int>> vOpen;
        for (const SAopenFile& open : m_manager.FindInterface(m_iWindow)->lOpenFiles)
            vOpen.emplace_back(open.iFileID, open.iEditorID);
        return vOpen;
    }

    int m_iWindow;
    int m_iProject = -1;
    size_t m_uMark = 0;
};

TEST_F(OpenFilesTest, PageGoesToTheMainEditorAndThePreviewStyleSheetToTheSecond)
{
    const int iPage = FileWith("index.html", "<p>hi");
    ASSERT_TRUE(Show(iPage));
    const std::string sPage = Path(iPage);
    const std::string sHtml = Content(iPage).sLangName;
    // The whole order is fixed here: the file enters the list and is selected, then its text goes
    // into the editor, then the preview gets it. Bookmark tracking is off from before the text
    // goes in until after the preview has it, so filling the editor is not tracked as a change.
    EXPECT_EQ(
        (Lines{"190 " + F(iPage) + " e0", "RefreshOpenFilesDialog", "196 " + F(iPage) + " m0", "186 " + F(iPage),
               "ActionsForShowPreviewableFiles 1", "BookmarksTrackChanges 0",
               "SetContentInEditor1 " + W() + " " + std::to_string(iPage) + " " + Lang(iPage) + " [<p>hi] 11",
               "GoToLineNotFocus 0 0", "GoToPosition 0 0", "SetBookmarksActiveFile " + W() + " " + std::to_string(iPage) + " 0",
               "SetEditMode", "OnChangeShowedFile " + W() + " " + sPage + " [<p>hi]",
               "OnHtmlToRender " + W() + " " + sPage + " [<p>hi]", "BookmarksTrackChanges 1", "178 " + sHtml, "179 " + sHtml}),
        Steps());
    // Showing the file loads it, which replaces the -1 of a content without a save time.
    EXPECT_NE(-1, Content(iPage).tLastSave);

    const int iStyle = FileWith("a.css", "p{}");
    Mark();
    ASSERT_TRUE(Show(iStyle));
    // The style sheet goes to the second editor and to the preview as a resource. "OnChange" is
    // among the prefixes though no such line is expected: the page stays the one being previewed.
    // Its language is reported with 180 in place of the 179 used for the main editor.
    EXPECT_EQ((Lines{"190 " + F(iStyle) + " e1", "ActionsForShowNonPreviewableFiles 1",
                     "SetContentInEditor2 " + W() + " " + std::to_string(iStyle) + " " + Lang(iStyle) + " [p{}] 11",
                     "OnResourceToRender " + W() + " " + Path(iStyle) + " [p{}]", "178 CSS", "180 CSS"}),
              Steps({"190", "Actions", "SetContent", "OnResource", "OnChange", "178", "180"}));
    EXPECT_EQ(iPage, m_pNeighbours->m_mEditor1File[m_iWindow]);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{iPage, kMain}, {iStyle, kSecond}}), OpenList());
}

TEST_F(OpenFilesTest, ShowingTheLastFileAgainOnlyRefreshesTheListAndTheEditor)
{
    const int iPage = FileWith("index.html", "<p>hi");
    ASSERT_TRUE(Show(iPage));
    Mark();
    ASSERT_TRUE(Show(iPage));
    // Codes 190 and 195 are asked for and must be absent: a file already at the back of the list
    // is not taken out and added again.
    EXPECT_EQ((Lines{"RefreshOpenFilesDialog", "196 " + F(iPage) + " m0", "186 " + F(iPage),
                     "SetContentInEditor1 " + W() + " " + std::to_string(iPage) + " " + Lang(iPage) + " [<p>hi] 11"}),
              Steps({"190", "195", "196", "186", "Refresh", "SetContentInEditor1"}));
    EXPECT_EQ(1u, OpenList().size());
}

TEST_F(OpenFilesTest, HiddenFileMovesToTheBackAndKeepsItsEditor)
{
    const int iA = FileWith("a.html", "<p>a");
    const int iB = FileWith("b.html", "<p>b");
    ASSERT_TRUE(Show(iA));
    ASSERT_TRUE(Show(iB));
    // Even when its language has changed since, the file stays in its editor.
    Content(iA).sLangName = "CSS";
    Mark();
    ASSERT_TRUE(Show(iA));
    // Moving to the back is a removal followed by an addition. The "e0" shows that the editor came
    // from the list entry, since a CSS file opened anew would get "e1".
    EXPECT_EQ((Lines{"195 " + F(iA), "190 " + F(iA) + " e0"}), Steps({"190", "195"}));
    const Lines vShown = Steps({"SetContentInEditor"});
    ASSERT_EQ(1u, vShown.size());
    // Position 0 means that the line begins with the main editor's call. The file ID is checked
    // separately on the next line.
    EXPECT_EQ(0u, vShown[0].rfind("SetContentInEditor1 ", 0)) << vShown[0];
    EXPECT_EQ(iA, m_pNeighbours->m_mEditor1File[m_iWindow]);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{iB, kMain}, {iA, kMain}}), OpenList());

    // Closed, it leaves the editor that shows it, which shows the next file.
    Mark();
    ASSERT_TRUE(m_manager.CloseFile(m_iWindow, iA, false));
    EXPECT_EQ((Lines{"ClosingFile 0 " + std::to_string(iA)}), Steps({"ClosingFile"}));
    EXPECT_EQ(iB, m_pNeighbours->m_mEditor1File[m_iWindow]);
}

TEST_F(OpenFilesTest, ViewPositionIsSavedWhenReplacedAndRestoredUntilClosed)
{
    const int iA = FileWith("a.html", "<p>a");
    const int iB = FileWith("b.html", "<p>b");
    ASSERT_TRUE(Show(iA));
    // The pair is the first visible line and the cursor position. The manager reads it when b.html
    // takes over the editor and stores it with a.html.
    m_pNeighbours->m_mEditorView[kMain] = {12, 345};
    ASSERT_TRUE(Show(iB));
    EXPECT_EQ(12, m_manager.FindFile(iA)->iFirstVisibleLine);
    EXPECT_EQ(345, m_manager.FindFile(iA)->iCursorPosition);

    m_pNeighbours->m_mEditorView[kMain] = {3, 40};
    Mark();
    ASSERT_TRUE(Show(iA));
    // The view comes from the file's node, not from the editor, which at this moment still reports
    // 3 and 40 for b.html. Those values are saved to b.html in the same call.
    EXPECT_EQ((Lines{"GoToLineNotFocus 0 12", "GoToPosition 0 345"}), Steps({"GoTo"}));
    EXPECT_EQ(3, m_manager.FindFile(iB)->iFirstVisibleLine);

    m_pNeighbours->m_mEditorView.clear();
    ASSERT_TRUE(m_manager.CloseFile(m_iWindow, iA, false));
    Mark();
    ASSERT_TRUE(Show(iA));
    EXPECT_EQ((Lines{"GoToLineNotFocus 0 0", "GoToPosition 0 0"}), Steps({"GoTo"}));
}

TEST_F(OpenFilesTest, TextReplacedFromOutsideGoesOnlyIntoTheEditorThatShowsIt)
{
    const int iPage = FileWith("index.html", "<p>hi");
    const int iStyle = FileWith("a.css", "p{}");
    const int iScript = FileWith("app.js", "go()");
    ASSERT_TRUE(Show(iPage));
    ASSERT_TRUE(Show(iScript));
    ASSERT_TRUE(Show(iStyle));
    // app.js and a.css share the second editor, and a.css was shown last. Replacing its text must
    // reach that editor, while app.js is open but hidden and gets its new text without any editor
    // call.
    for (int iFile : {iStyle, iScript})
    {
        Mark();
        ASSERT_TRUE(m_manager.ModifyFileContent(iFile, "new"));
        const Lines vExpected =
            iFile == iStyle
                ? Lines{"SetContentInEditor2 " + W() + " " + std::to_string(iStyle) + " " + Lang(iStyle) + " [new] 11"}
                : Lines{};
        EXPECT_EQ(vExpected, Steps({"SetContentInEditor"})) << iFile;
    }
}

// A key leaves the text in the editor: a big page is not copied on every
// key. What needs the text takes it then: a save, a read, the editor turning
// to another file.
TEST_F(OpenFilesTest, TypedTextIsReadFromTheEditorOnlyWhenItIsNeeded)
{
    const int iPage = FileWith("index.html", "<p>hi");
    const int iOther = FileWith("other.html", "<p>other");
    ASSERT_TRUE(Show(iPage));
    for (const char* pTyped : {"<p>hi!", "<p>hi!!", "<p>hi!!!"})
    {
        // Stands for one key: the recorded editor holds the new text, and the manager is told only
        // that the editor has changed.
        m_pNeighbours->m_mEditorText[kMain] = pTyped;
        ASSERT_TRUE(m_manager.OnCurTextModified(kMain));
    }
    EXPECT_EQ(0, m_pNeighbours->m_iEditorTextReads);

    // The first read of the editor happens here. Three keys have passed, but just the latest text
    // is fetched.
    ASSERT_TRUE(m_manager.SaveFile(m_iWindow, iPage));
    EXPECT_EQ("<p>hi!!!", ReadFileText(Path(iPage)));
    EXPECT_EQ(1, m_pNeighbours->m_iEditorTextReads);

    m_pNeighbours->m_mEditorText[kMain] = "<p>typed on";
    ASSERT_TRUE(m_manager.OnCurTextModified(kMain));
    ASSERT_TRUE(Show(iOther));
    // Set after the switch on purpose: a manager that had not taken the text while switching would
    // now read "<p>other" as the content of index.html.
    m_pNeighbours->m_mEditorText[kMain] = "<p>other";
    std::string sText;
    EXPECT_TRUE(m_manager.GetFileContent(iPage, sText));
    EXPECT_EQ("<p>typed on", sText);
    // One read for the save and one for the switch. GetFileContent adds none, because the text was
    // already taken.
    EXPECT_EQ(2, m_pNeighbours->m_iEditorTextReads);
}

// The preview reads a page being typed in by its path: the text is copied
// once, from the editor into the reader's buffer, and the project's own copy
// is left until the project needs it.
TEST_F(OpenFilesTest, APageReadByPathIsCopiedOnceStraightFromItsEditor)
{
    const int iPage = FileWith("index.html", "<p>hi");
    ASSERT_TRUE(Show(iPage));
    std::string sServed;
    for (const char* pTyped : {"<p>hi!", "<p>hi!!"})
    {
        m_pNeighbours->m_mEditorText[kMain] = pTyped;
        ASSERT_TRUE(m_manager.OnCurTextModified(kMain));
        EXPECT_TRUE(m_manager.GetFileContent(Path(iPage), sServed));
        EXPECT_EQ(pTyped, sServed);
    }
    // One read for each request by path, and no second one to refresh the project's copy, which
    // the next line finds still at the text first loaded.
    EXPECT_EQ(2, m_pNeighbours->m_iEditorTextReads);
    EXPECT_EQ("<p>hi", Content(iPage).sText);

    // The copy is out of date at this point, so the save has to fetch the editor's text. Writing
    // the copy would put "<p>hi" on disk.
    ASSERT_TRUE(m_manager.SaveFile(m_iWindow, iPage));
    EXPECT_EQ("<p>hi!!", ReadFileText(Path(iPage)));
}

TEST_F(OpenFilesTest, ImageIsRenderedAndSelectedButNeverOpened)
{
    const int iImage = FileWith("logo.png", "png");
    // Set by hand because the file holds only the text "png". From here on the flag decides how
    // the file is shown.
    Content(iImage).bImage = true;
    ASSERT_TRUE(Show(iImage));
    // The complete time line: there is no 190 and no text for an editor, so the image is never
    // entered in the list of open files.
    EXPECT_EQ(
        (Lines{"ActionsForShowImages", "SetEditMode", "RenderImage " + W() + " " + Path(iImage), "196 " + F(iImage) + " m0"}),
        Steps());
    EXPECT_TRUE(OpenList().empty());
}

TEST_F(OpenFilesTest, FilesThatCannotBeShownChangeNothing)
{
    const int iPage = FileWith("index.html", "<p>hi");
    const int iMissing = FileWith("gone.html", "");
    // The file does exist on disk, so it is this flag that makes the manager refuse it.
    m_manager.FindFile(iMissing)->bValid = false;
    // An unknown window, an unknown file and a file marked as missing. Each is refused by all
    // three calls before anything is sent or changed.
    const std::vector<std::pair<int, int>> vCases = {{m_iWindow + 99, iPage}, {m_iWindow, 4242}, {m_iWindow, iMissing}};
    for (const auto& c : vCases)
    {
        EXPECT_FALSE(m_manager.ShowFile(c.first, c.second, true, true));
        EXPECT_FALSE(m_manager.ChangeShowedFile(c.first, c.second, true, true, true));
        EXPECT_FALSE(m_manager.CloseFile(c.first, c.second, false));
    }
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(OpenList().empty());
}

TEST_F(OpenFilesTest, ClosingAHiddenFileReleasesItsDocumentAndLeavesItsEditorAlone)
{
    const int iA = FileWith("a.html", "<p>a");
    const int iB = FileWith("b.html", "<p>b");
    ASSERT_TRUE(Show(iA));
    ASSERT_TRUE(Show(iB));
    Mark();
    ASSERT_TRUE(m_manager.CloseFile(m_iWindow, iA, false));
    // The closed file is not the one on show, so no line takes a file from the editor or gives it
    // new text. The document is still released with "ClosingFile", because the editor keeps one
    // for each open file.
    EXPECT_EQ((Lines{"197 " + F(iA) + " m0", "SetBookmarkImage " + std::to_string(iA), "RefreshOpenFilesDialog",
                     "ClosingFile 0 " + std::to_string(iA), "RefreshOpenFilesDialog", "195 " + F(iA), "187"}),
              Steps());
    EXPECT_EQ(iB, m_pNeighbours->m_mEditor1File[m_iWindow]);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{iB, kMain}}), OpenList());
}

TEST_F(OpenFilesTest, ClosingTheShownFileShowsTheNextOfItsEditorOrHidesIt)
{
    const int iA = FileWith("a.html", "<p>a");
    const int iB = FileWith("b.html", "<p>b");
    const int iStyle = FileWith("a.css", "p{}");
    ASSERT_TRUE(Show(iA));
    ASSERT_TRUE(Show(iB));
    ASSERT_TRUE(Show(iStyle));
    // Leaves out selection, bookmark and list refreshes, so that the cases show only how the
    // editor and the preview are handed over.
    const Lines vCloseSteps = {
        "SetEditorFileID", "ClosingFile", "BookmarksCloseFile", "195", "187", "190", "Actions", "Clear", "Force",
        "SetFocus",        "OnNoFile",    "SetContentInEditor"};
    struct SCase
    {
        int iFile;
        Lines vExpected;
    };
    // The cases run in this order on one window, and each starts from what the one before left
    // open. In each the editor first loses its file ID, with -1, and the document is released
    // after that. Closing b.html brings back a.html, which is moved to the back because a.css
    // stands behind it.
    const std::vector<SCase> vCases = {
        {iB,
         {"SetEditorFileID 0 -1", "ClosingFile 0 " + std::to_string(iB), "BookmarksCloseFile " + std::to_string(iB),
          "195 " + F(iB), "187", "195 " + F(iA), "190 " + F(iA) + " e0", "ActionsForShowPreviewableFiles 1",
          "SetContentInEditor1 " + W() + " " + std::to_string(iA) + " " + Lang(iA) + " [<p>a] 11"}},
        // The second editor still shows a file: its area comes forward.
        {iA,
         {"SetEditorFileID 0 -1", "ClosingFile 0 " + std::to_string(iA), "BookmarksCloseFile " + std::to_string(iA),
          "195 " + F(iA), "187", "ActionsForCloseLastPreviewableFile " + W(), "ClearContentInEditor1 " + W(),
          "ClearRender " + W(), "ForceShowEditor2Area", "SetFocusSecondaryEditor"}},
        // Neither editor shows a file: the preview has nothing to render.
        {iStyle,
         {"SetEditorFileID 1 -1", "ClosingFile 1 " + std::to_string(iStyle), "BookmarksCloseFile " + std::to_string(iStyle),
          "195 " + F(iStyle), "187", "ActionsForCloseLastNonPreviewableFile " + W(), "ClearContentInEditor2 " + W(),
          "OnNoFileToRender"}},
    };
    for (const SCase& c : vCases)
    {
        Mark();
        ASSERT_TRUE(m_manager.CloseFile(m_iWindow, c.iFile, false));
        Lines vSteps;
        for (const std::string& sLine : Steps())
        {
            // Steps accepts only prefixes written out in the call, so the shared list is applied
            // by hand. The break keeps a line from being added twice if two prefixes fit it.
            for (const std::string& sPrefix : vCloseSteps)
            {
                if (sLine.rfind(sPrefix, 0) == 0)
                {
                    vSteps.push_back(sLine);
                    break;
                }
            }
        }
        EXPECT_EQ(c.vExpected, vSteps) << "closing " << c.iFile;
    }
    EXPECT_TRUE(OpenList().empty());
}

TEST_F(OpenFilesTest, DontSaveMarksEverySharingNodeUnmodifiedAndForgetsTheText)
{
    // The second project refers to the same path, so both nodes share one content although only
    // the first is ever open.
    const int iOther = m_build.Project(m_iWindow, "Other", m_env.Root() + "other/Other.lwproj");
    const int iStyle = FileWith("css/a.css", "p{}");
    int iOtherRoot = -1;
    m_manager.GetRootNodeID(iOther, iOtherRoot);
    const int iReference = m_build.File(iOther, iOtherRoot, ENT_Project, Path(iStyle), ENT_FileReference);
    ASSERT_TRUE(Show(iStyle));
    ASSERT_TRUE(m_manager.ModifyFileContent(iStyle, "p{color:red}"));
    // OnCloseFile takes just the window, and finds the file to close through the active editor.
    m_pNeighbours->m_iActiveEditorFile = iStyle;

    Mark();
    ASSERT_TRUE(m_manager.OnCloseFile(m_iWindow));
    // A modified file is not closed yet. The question goes out and the file stays open until the
    // answer arrives.
    EXPECT_EQ((Lines{"98 Do you want to save the changes you made in the document \"" + Path(iStyle) + "\"?"}), Steps({"98"}));
    EXPECT_EQ(1u, OpenList().size());

    Mark();
    ASSERT_TRUE(m_manager.OnCloseFileDialogOK(false));
    // Both nodes are reported as unmodified, but only the open one leaves the list. The two
    // prefixes cover all codes from 180 to 199, so any other tree or list code would show up here.
    EXPECT_EQ((Lines{"197 " + F(iStyle) + " m0", "197 " + F(iReference) + " m0", "195 " + F(iStyle), "187"}),
              Steps({"19", "18"}));
    EXPECT_FALSE(Content(iStyle).bModified);
    // The content is unloaded as well as emptied, so the next show reads "p{}" from disk again.
    EXPECT_FALSE(Content(iStyle).bLoaded);
    EXPECT_EQ("", Content(iStyle).sText);
    EXPECT_EQ("p{}", ReadFileText(Path(iStyle)));
    EXPECT_TRUE(OpenList().empty());

    // A late second answer finds no request: the file opened and edited
    // since keeps its text.
    ASSERT_TRUE(Show(iStyle));
    ASSERT_TRUE(m_manager.ModifyFileContent(iStyle, "p{color:blue}"));
    m_manager.OnCloseFileDialogOK(false);
    EXPECT_TRUE(m_manager.IsFileOpenedInInterface(m_iWindow, iStyle));
    EXPECT_EQ("p{color:blue}", Content(iStyle).sText);
}

// Closing or removing one of two open nodes of one content leaves the
// text and its mark to the other, which can still save it.
TEST_F(OpenFilesTest, AnotherOpenNodeOfTheContentKeepsItsTextAndMark)
{
    // The two ways by which an open node can go. Both must leave a content alone while another
    // open node uses it.
    const std::vector<std::pair<const char*, std::function<bool(ProjectManager&, int, int)>>> vCases = {
        {"Don't Save", [](ProjectManager& m, int iWindow, int iFile) { return m.CloseFile(iWindow, iFile, false); }},
        {"removal", [](ProjectManager& m, int iWindow, int iFile)
         { return m.DeleteFileInCore(iWindow, m.FindFile(iFile)->iProjectID, iFile, ENT_File); }},
    };
    for (const auto& [pszCase, fnClose] : vCases)
    {
        SCOPED_TRACE(pszCase);
        const int iOther = m_build.Project(m_iWindow, std::string("Other ") + pszCase, m_env.Root() + "o.lwproj");
        // The case name is part of the file name, so the second round gets a content of its own
        // and does not inherit the state of the first.
        const int iStyle = FileWith(std::string(pszCase) + ".css", "p{}");
        int iOtherRoot = -1;
        m_manager.GetRootNodeID(iOther, iOtherRoot);
        const int iReference = m_build.File(iOther, iOtherRoot, ENT_Project, Path(iStyle), ENT_FileReference);
        ASSERT_TRUE(Show(iStyle));
        ASSERT_TRUE(Show(iReference));
        // The edit is made through the reference, but it belongs to the shared content and would
        // be lost if closing the other node cleared it.
        ASSERT_TRUE(m_manager.ModifyFileContent(iReference, "p{color:red}"));

        ASSERT_TRUE(fnClose(m_manager, m_iWindow, iStyle));
        EXPECT_TRUE(Content(iReference).bModified);
        EXPECT_EQ("p{color:red}", Content(iReference).sText);
        ASSERT_TRUE(m_manager.SaveFile(m_iWindow, iReference));
        EXPECT_EQ("p{color:red}", ReadFileText(Path(iReference)));

        // The last open node lets the content go.
        ASSERT_TRUE(m_manager.ModifyFileContent(iReference, "p{color:blue}"));
        ASSERT_TRUE(m_manager.CloseFile(m_iWindow, iReference, false));
        EXPECT_FALSE(Content(iReference).bModified);
        EXPECT_EQ("", Content(iReference).sText);
    }
}

TEST_F(OpenFilesTest, SaveInTheCloseQuestionClosesOnlyWhenTheSaveWorked)
{
    struct SCase
    {
        bool bBreakFolder;
        bool bClosed;
    };
    for (const SCase& c : std::vector<SCase>{{false, true}, {true, false}})
    {
        const std::string sFolder = c.bBreakFolder ? "broken" : "fine";
        const int iStyle = FileWith(sFolder + "/a.css", "p{}");
        ASSERT_TRUE(Show(iStyle));
        ASSERT_TRUE(m_manager.ModifyFileContent(iStyle, "p{color:red}"));
        if (c.bBreakFolder)
        {
            // With a plain file in place of the folder, "broken/a.css" cannot be written, so the
            // save fails whatever rights the test runs with.
            std::filesystem::remove_all(m_env.Root() + sFolder);
            m_env.WriteFile(sFolder, "now a file");
        }
        m_pNeighbours->m_iActiveEditorFile = iStyle;
        ASSERT_TRUE(m_manager.OnCloseFile(m_iWindow));
        m_manager.OnCloseFileDialogOK(true);
        // A failed save must leave the file open with its text and its mark, since the edit then
        // exists nowhere else.
        EXPECT_EQ(c.bClosed, !m_manager.IsFileOpenedInInterface(m_iWindow, iStyle)) << sFolder;
        if (c.bClosed)
            EXPECT_EQ("p{color:red}", ReadFileText(Path(iStyle)));
        else
        {
            EXPECT_EQ("p{color:red}", Content(iStyle).sText);
            EXPECT_TRUE(Content(iStyle).bModified);
        }
    }
}

TEST_F(OpenFilesTest, CloseQuestionNeedsAnOpenActiveFile)
{
    const int iPage = FileWith("index.html", "<p>hi");
    // Three refusals in turn: no active file, an active file that is not open, and an unknown
    // window.
    EXPECT_FALSE(m_manager.OnCloseFile(m_iWindow));
    m_pNeighbours->m_iActiveEditorFile = iPage;
    EXPECT_FALSE(m_manager.OnCloseFile(m_iWindow));
    ASSERT_TRUE(Show(iPage));
    EXPECT_FALSE(m_manager.OnCloseFile(m_iWindow + 99));
    // Not modified: closed at once, without the question.
    Mark();
    EXPECT_TRUE(m_manager.OnCloseFile(m_iWindow));
    // "98" is asked for so that an unexpected question would show up in the comparison.
    EXPECT_EQ((Lines{"195 " + F(iPage)}), Steps({"98", "195"}));
    EXPECT_TRUE(OpenList().empty());
}

TEST_F(OpenFilesTest, ActivatedEditorSelectsItsFileAndFeedsThePreview)
{
    const int iPage = FileWith("index.html", "<p>hi");
    const int iStyle = FileWith("a.css", "p{}");
    ASSERT_TRUE(Show(iPage));
    ASSERT_TRUE(Show(iStyle));
    struct SCase
    {
        int iEditor;
        int iFile;
        Lines vExpected;
    };
    const std::string sHtml = Content(iPage).sLangName;
    // The style sheet goes to the preview as a resource, while activating the page sends it
    // nothing new. The related files control gets 0 for the second editor and 1 for the main one.
    const std::vector<SCase> vCases = {
        {kSecond,
         iStyle,
         {"OnResourceToRender " + W() + " " + Path(iStyle) + " [p{}]", "ReloadRelatedFilesControl 0",
          "SetBookmarksActiveFile " + W() + " " + std::to_string(iStyle) + " 1", "196 " + F(iStyle) + " m0", "178 CSS",
          "186 " + F(iStyle)}},
        {kMain,
         iPage,
         {"ReloadRelatedFilesControl 1", "SetBookmarksActiveFile " + W() + " " + std::to_string(iPage) + " 1",
          "196 " + F(iPage) + " m0", "178 " + sHtml, "186 " + F(iPage)}},
    };
    for (const SCase& c : vCases)
    {
        Mark();
        EXPECT_TRUE(m_manager.OnEditorActivate(m_iWindow, c.iEditor));
        EXPECT_EQ(c.vExpected, Steps());
    }
    // An editor without a file, marked by -1, has nothing to select, so activating it fails.
    m_pNeighbours->m_mEditorFile[kSecond] = -1;
    EXPECT_FALSE(m_manager.OnEditorActivate(m_iWindow, kSecond));

    Mark();
    EXPECT_TRUE(m_manager.SelectShowCurrentFile());
    m_pNeighbours->m_iActiveEditorFile = iPage;
    EXPECT_TRUE(m_manager.SelectShowCurrentFile());
    // Two calls but one line: the first, made before an active file is set, succeeds without
    // sending anything.
    EXPECT_EQ((Lines{"196 " + F(iPage) + " m0"}), Steps());
}

TEST_F(OpenFilesTest, ShowInFileManagerRevealsTheNodesOwnPath)
{
    const std::string sRoot = m_env.Root();
    const int iFolder = m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "css/");
    // A link has its own place in the tree and a target, given last. The target is what gets
    // revealed: media/ leads to assets/, and lib/main.css below leads to main.css.
    const int iLinkFolder =
        m_build.Folder(m_iProject, m_iProject, ENT_Project, sRoot + "media/", ENT_FolderLink, sRoot + "assets/");
    const int iFile = FileWith("index.html", "");
    int iRoot = -1;
    m_manager.GetRootNodeID(m_iProject, iRoot);
    const int iLinkFile = m_build.File(m_iProject, iRoot, ENT_Project, sRoot + "lib/main.css", ENT_FileLink, sRoot + "main.css");
    const std::vector<std::tuple<int, ENodeType, std::string>> vCases = {
        {m_iProject, ENT_Project, sRoot + "Site.lwproj"}, {iFolder, ENT_Folder, sRoot + "css/"},
        {iLinkFolder, ENT_FolderLink, sRoot + "assets/"}, {iFile, ENT_File, sRoot + "index.html"},
        {iLinkFile, ENT_FileLink, sRoot + "main.css"},    {4242, ENT_File, ""},
    };
    for (const auto& c : vCases)
    {
        Mark();
        EXPECT_TRUE(m_manager.OnShowInFinder(std::get<0>(c), std::get<1>(c)));
        // An empty path marks the unknown node, for which the call still returns true but reveals
        // nothing.
        EXPECT_EQ(std::get<2>(c).empty() ? Lines{} : Lines{"RevealItem " + std::get<2>(c)}, Steps({"RevealItem"}));
    }
}

TEST_F(OpenFilesTest, FileFoundMissingOrRemovedIsClosed)
{
    const int iA = FileWith("a.html", "<p>a");
    const int iB = FileWith("b.html", "<p>b");
    ASSERT_TRUE(Show(iA));
    ASSERT_TRUE(Show(iB));
    Mark();
    ASSERT_TRUE(m_manager.SetFileValidField(m_iWindow, iB, false));
    // a.html takes over the editor without a 195 and 190 of its own: once b.html is gone it is
    // already at the back of the list, so it need not move.
    EXPECT_EQ((Lines{"195 " + F(iB), "187", "198"}), Steps({"195", "187", "190", "198"}));
    EXPECT_FALSE(m_manager.FindFile(iB)->bValid);
    EXPECT_EQ(iA, m_pNeighbours->m_mEditor1File[m_iWindow]);

    Mark();
    ASSERT_TRUE(m_manager.DeleteFileInCore(m_iWindow, m_iProject, iA, ENT_File));
    // No file is left for the main editor, so it is cleared. The removal ends with 189, where the
    // missing file above ended with 198 and kept its node.
    EXPECT_EQ((Lines{"195 " + F(iA), "187", "ClearContentInEditor1 " + W(), "189"}),
              Steps({"195", "187", "ClearContentInEditor1", "189"}));
    EXPECT_TRUE(OpenList().empty());
}

class ShowedFilesOnLoadTest : public OpenFilesTest
{
protected:
    // Writes a project that names one shown file for each editor, with the view position of each.
    // The paths start at the project file's own folder.
    std::string WriteProject(bool bScriptOnDisk)
    {
        m_env.WriteFile("home/index.html", "<p>home");
        if (bScriptOnDisk)
            m_env.WriteFile("home/app.js", "go()");
        else
            std::filesystem::remove(m_env.Root() + "home/app.js");
        return m_env.WriteFile("home/Home.lwproj",
                               "<?xml version=\"1.0\" ?>\n<LoomwrightProject>\n"
                               "<ProjectInformation><ProjectName>Home</ProjectName></ProjectInformation>\n"
                               "<ProjectTreeFirstLevel>\n"
                               "<Node Type=\"4\" LinkName=\"\">./index.html</Node>\n"
                               "<Node Type=\"4\" LinkName=\"\">./app.js</Node>\n"
                               "</ProjectTreeFirstLevel>\n<ShowedFiles>\n"
                               "<ShowedFileEditor1 FirstVisibleLine=\"12\" CursorPosition=\"345\">./index.html"
                               "</ShowedFileEditor1>\n"
                               "<ShowedFileEditor2 FirstVisibleLine=\"2\" CursorPosition=\"7\">./app.js</ShowedFileEditor2>\n"
                               "</ShowedFiles>\n</LoomwrightProject>\n");
    }
    // Looks the file up by its full path, since loading gives out new IDs in each round. Returns
    // -1 if the manager does not fill one in.
    int FileOf(const std::string& sName)
    {
        int iFileID = -1;
        m_manager.GetFileID(m_env.Root() + "home/" + sName, iFileID);
        return iFileID;
    }
};

TEST_F(ShowedFilesOnLoadTest, SecondEditorFileComesFirstWithPositionsAndMissingFilesStayHidden)
{
    for (bool bScriptOnDisk : {true, false})
    {
        const std::string sPath = WriteProject(bScriptOnDisk);
        Mark();
        ASSERT_TRUE(m_manager.LoadProjectFile(m_iWindow, sPath));
        const int iPage = FileOf("index.html");
        const int iScript = FileOf("app.js");
        // The second editor is filled first, so that the page comes last and ends up at the back
        // of the list as the current file.
        Lines vExpected = {"190 " + F(iScript) + " e1", "GoToLineNotFocus 1 2", "GoToPosition 1 7"};
        // A shown file that is missing on disk is passed over without any line, and the page is
        // still opened with its position.
        if (!bScriptOnDisk)
            vExpected.clear();
        vExpected.insert(vExpected.end(), {"190 " + F(iPage) + " e0", "GoToLineNotFocus 0 12", "GoToPosition 0 345"});
        EXPECT_EQ(vExpected, Steps({"190", "GoTo"})) << (bScriptOnDisk ? "with" : "without") << " the script";
        EXPECT_EQ(iPage, m_manager.FindInterface(m_iWindow)->lOpenFiles.back().iFileID);

        // The next round loads the project again into a fresh model.
        m_manager.Clear();
        // The returned ID is ignored: the round relies on the new window getting the same ID as
        // the first, which the null check below confirms.
        m_build.Window();
        SInterface* pWindow = m_manager.FindInterface(m_iWindow);
        ASSERT_NE(nullptr, pWindow);
        pWindow->iMainEditorID = kMain;
        pWindow->iEditor2ID = kSecond;
        // The recorded editors outlive the cleared model and would otherwise still name file IDs
        // from the round before.
        m_pNeighbours->m_mEditorFile.clear();
        m_pNeighbours->m_mEditor1File.clear();
        m_pNeighbours->m_mEditor2File.clear();
    }
}
} // namespace
