/*
 * Exercises how the project manager loads, classifies and changes the text of files. The fixture
 * builds one window with one project, and the tests add real files to it through FileWith. Reading
 * goes by file ID or path, language detection looks at the name and then at the text, and edits
 * come in either from an editor or from outside. For editor edits, Show first tells the neighbours
 * which file and text an editor holds, and OnCurTextModified then fetches both. Results are
 * checked in the content record, in the callbacks and in the recorded neighbour calls.
 */
#include "LanguagesInfo.h"
#include "ProjectFixture.h"
#include "SettingsManager.h"

#include <gtest/gtest.h>

namespace
{
// The same numbers are written into the window's record by the constructor and used as keys in
// Show. They must differ, because an edit is handled according to the editor it came from.
const int kMainEditor = 0;
const int kEditor2 = 1;

class ContentsTest : public ProjectTest
{
protected:
    // The window is made in the initializer list, which works because the base class and its
    // builder are constructed first. The active interface has to be set as well, since edits are
    // refused without one.
    ContentsTest() : m_iWindow(m_build.Window())
    {
        m_iProject = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site.lwproj");
        m_manager.GetRootNodeID(m_iProject, m_iRoot);
        SInterface* pWindow = m_manager.FindInterface(m_iWindow);
        pWindow->iMainEditorID = kMainEditor;
        pWindow->iEditor2ID = kEditor2;
        m_pNeighbours->m_iActiveInterface = m_iWindow;
    }

    int FileWith(const std::string& sName, const std::string& sBytes, ENodeType eType = ENT_File)
    {
        const std::string sPath = m_env.WriteFile(sName, sBytes);
        return m_build.File(m_iProject, m_iRoot, ENT_Project, sPath, eType);
    }
    // Both lookups are dereferenced directly, so iFileID must belong to a node that the test has
    // added.
    const SFileContent& Content(int iFileID)
    {
        return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID);
    }
    std::string LangName(int iFileID)
    {
        int iLangID = -1;
        std::string sName;
        std::string sShort;
        // Detection has to run before the question: GetLangInfo by itself reports -1 and an empty
        // name for a file whose language was not yet determined.
        EXPECT_TRUE(m_manager.SetFileLang(iFileID));
        m_manager.GetLangInfo(iFileID, iLangID, sName, sShort);
        return sName;
    }
    // Takes languages out of the settings record for this run only.
    void DropLanguages(std::initializer_list<const char*> names)
    {
        void* pRecord = nullptr;
        ASSERT_TRUE(m_pNeighbours->Settings()->GetInfo(ESM_Languages, pRecord));
        auto* pLanguages = static_cast<LanguagesInfo*>(pRecord);
        std::map<int, LanguageInfo> mLanguages = pLanguages->GetLanguagesInfoMap();
        // The erasing is done on a copy of the map. GetLangId still asks the full record, which is
        // replaced only after the loop, so every name can be resolved.
        for (const char* pName : names)
            mLanguages.erase(pLanguages->GetLangId(pName));
        pLanguages->SetLanguagesInfoMap(mLanguages);
    }
    // Sets up what the neighbours will answer for this editor. Nothing happens in the manager
    // until OnCurTextModified is called.
    void Show(int iEditorID, int iFileID, const std::string& sText)
    {
        m_pNeighbours->m_mEditorFile[iEditorID] = iFileID;
        m_pNeighbours->m_mEditorText[iEditorID] = sText;
    }

    int m_iWindow;
    int m_iProject = -1;
    int m_iRoot = -1;
};

// Bytes and text are std::string because some inputs contain zero bytes, which a plain C string
// would end at.
struct STextCase
{
    const char* pszName;
    std::string sBytes;
    std::string sText;
    ETF_Encoding eEncoding;
    bool bCut;
};

TEST_F(ContentsTest, ContentKeepsTheFormItWasReadIn)
{
    // A lone E9 byte is not valid UTF-8, so it is read as Latin-1 and comes out as C3 A9. FF FE is
    // the byte order mark of little-endian UTF-16 and does not appear in the text. The explicit
    // lengths 6 and 5 keep the zero bytes; in the last case the text ends at the first zero, so
    // "ab\0cd" gives "ab" with the cut recorded.
    const std::vector<STextCase> vCases = {
        {"plain.txt", "h\xc3\xa9llo", "h\xc3\xa9llo", ETF_Utf8, false},
        {"latin1.txt", "caf\xe9", "caf\xc3\xa9", ETF_Latin1, false},
        {"utf16.txt", std::string("\xff\xfeh\0i\0", 6), "hi", ETF_Utf16LE, false},
        {"nul.txt", std::string("ab\0cd", 5), "ab", ETF_Utf8, true},
    };
    for (const STextCase& c : vCases)
    {
        SCOPED_TRACE(c.pszName);
        const int iFileID = FileWith(c.pszName, c.sBytes);
        std::string sText;
        EXPECT_TRUE(m_manager.GetFileContent(iFileID, sText));
        EXPECT_EQ(sText, c.sText);
        EXPECT_TRUE(Content(iFileID).bLoaded);
        EXPECT_EQ(Content(iFileID).textForm.eEncoding, c.eEncoding);
        EXPECT_EQ(Content(iFileID).textForm.bCutAtNul, c.bCut);
    }
}

TEST_F(ContentsTest, UnreadableFilesStayNotLoadedAndPathsMatchExactly)
{
    // The node exists but its file was never written. That counts as success with empty text and
    // bLoaded false, whereas an unknown ID returns false. Callers need bLoaded to tell an
    // unreadable file from an empty one.
    const int iFileID = m_build.File(m_iProject, m_iRoot, ENT_Project, m_env.Root() + "gone.html");
    std::string sText = "old";
    EXPECT_TRUE(m_manager.GetFileContent(iFileID, sText));
    EXPECT_EQ(sText, "");
    EXPECT_FALSE(Content(iFileID).bLoaded);
    EXPECT_FALSE(m_manager.GetFileContent(987654, sText));

    const int iPage = FileWith("page.html", "<p>x</p>");
    EXPECT_TRUE(m_manager.GetFileContent(Content(iPage).sPath, sText));
    EXPECT_EQ(sText, "<p>x</p>");
    // Refilled with "old" to show that a failed lookup clears the output too. The path differs
    // from page.html only in case, so matching must be case-sensitive.
    sText = "old";
    EXPECT_FALSE(m_manager.GetFileContent(m_env.Root() + "PAGE.html", sText));
    EXPECT_EQ(sText, "");
}

// One row per file: the name picks the language family, the text refines it.
struct SLangCase
{
    const char* pszName;
    const char* pszText;
    const char* pszLang;
};

TEST_F(ContentsTest, LanguageComesFromTheNameRefinedByTheDocument)
{
    // The three HTML 4.01 variants share one language name. A page without a doctype stays plain
    // HTML, and one border-radius property is enough to turn CSS into CSS 3.
    const std::vector<SLangCase> vCases = {
        {"t.html", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><p>", "HTML 4.01"},
        {"s.html", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" strict><p>", "HTML 4.01"},
        {"f.html", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"><p>", "HTML 4.01"},
        {"h5.html", "<!DOCTYPE html><p>", "HTML 5"},
        {"x.html", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"><p>", "XHTML 1"},
        {"none.html", "<p>no doctype</p>", "HTML"},
        {"plain.css", "p { color: red; }", "CSS"},
        {"round.css", "p { border-radius: 3px; }", "CSS 3"},
        {"code.php", "<?php echo 1;", "PHP"},
    };
    for (const SLangCase& c : vCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(LangName(FileWith(c.pszName, c.pszText)), c.pszLang);
    }
}

TEST_F(ContentsTest, MissingRefinedLanguagesFallBack)
{
    // The languages must go before the first LangName call, as detection checks what the record
    // offers. The same two inputs gave "HTML 5" and "CSS 3" in the test above.
    DropLanguages({"HTML 5", "CSS 3"});
    EXPECT_EQ(LangName(FileWith("h5.html", "<!DOCTYPE html><p>")), "HTML");
    EXPECT_EQ(LangName(FileWith("round.css", "p { border-radius: 3px; }")), "CSS");
}

TEST_F(ContentsTest, LanguageQuestionsDetectOnceAndGroupTheNames)
{
    const int iPage = FileWith("h5.html", "<!DOCTYPE html><p>");
    const int iSheet = FileWith("round.css", "p { opacity: 1; }");
    // The start values differ from what is expected, so -1 and the empty name prove that the call
    // writes its outputs even when no language is known yet.
    int iLangID = 0;
    std::string sName = "x";
    std::string sShort = "x";
    EXPECT_TRUE(m_manager.GetLangInfo(iPage, iLangID, sName, sShort));
    EXPECT_EQ(iLangID, -1);
    EXPECT_EQ(sName, "");

    // Each flag starts as the opposite of its expected answer. The questions about the sheet then
    // reuse the page's answers, which are again the opposite of what they must become.
    bool bHtml = false;
    bool bPreviewable = false;
    bool bCss = true;
    EXPECT_TRUE(m_manager.IsHtmlFile(iPage, bHtml));
    EXPECT_TRUE(m_manager.IsPreviewableFile(iPage, bPreviewable));
    EXPECT_TRUE(m_manager.IsCssFile(iPage, bCss));
    EXPECT_TRUE(bHtml);
    EXPECT_TRUE(bPreviewable);
    EXPECT_FALSE(bCss);
    EXPECT_TRUE(m_manager.IsCssFile(iSheet, bCss));
    EXPECT_TRUE(m_manager.IsHtmlFile(iSheet, bHtml));
    EXPECT_TRUE(bCss);
    EXPECT_FALSE(bHtml);

    // SetFileLang is never called in this test, so the name now found shows that one of the
    // questions above ran the detection and stored its result.
    EXPECT_TRUE(m_manager.GetLangInfo(iPage, iLangID, sName, sShort));
    EXPECT_EQ(sName, "HTML 5");
    EXPECT_EQ(sShort, "HTML5");
    EXPECT_FALSE(m_manager.IsHtmlFile(987654, bHtml));
}

TEST_F(ContentsTest, TypingInThePageStoresTextAndReportsTheFirstChangeOnly)
{
    const int iPage = FileWith("index.html", "<p>");
    Show(kMainEditor, iPage, "<p>a");
    // Both edits store their text and ask for a render, but the modify state is reported once,
    // when bModified goes from false to true.
    EXPECT_TRUE(m_manager.OnCurTextModified(kMainEditor));
    Show(kMainEditor, iPage, "<p>ab");
    EXPECT_TRUE(m_manager.OnCurTextModified(kMainEditor));

    std::string sText;
    EXPECT_TRUE(m_manager.GetFileContent(iPage, sText));
    EXPECT_EQ(sText, "<p>ab");
    EXPECT_TRUE(Content(iPage).bModified);
    EXPECT_NE(Content(iPage).tLastEdit, -1);
    EXPECT_EQ(m_callback.Count(EPM_ChangeModifyState), 1u);
    const std::string sPath = Content(iPage).sPath;
    const std::string sWindow = std::to_string(m_iWindow);
    EXPECT_EQ(m_pNeighbours->Calls("RenderDocDelayed"),
              (std::vector<std::string>{"RenderDocDelayed " + sWindow + " " + sPath + " 500 track",
                                        "RenderDocDelayed " + sWindow + " " + sPath + " 500 track"}));

    // As after a save: the next change is reported again.
    m_manager.FindFileContent(m_manager.FindFile(iPage)->iFileContentID)->bModified = false;
    // The editor still shows "<p>ab", the text already stored. The change is reported all the
    // same, so it is the flag that decides and not a comparison of texts.
    EXPECT_TRUE(m_manager.OnCurTextModified(kMainEditor));
    EXPECT_EQ(m_callback.Count(EPM_ChangeModifyState), 2u);
}

TEST_F(ContentsTest, TypingInAStyleSheetRendersTheMainEditorsPage)
{
    const int iPage = FileWith("index.html", "<p>page");
    const int iSheet = FileWith("site.css", "p {}");
    Show(kMainEditor, iPage, "<p>page");
    Show(kEditor2, iSheet, "p { color: red }");
    // The edit comes from the second editor and is stored in the sheet, but the render request
    // carries the path of the page in the main editor. It ends in "page", where typing in the page
    // itself gives "track".
    EXPECT_TRUE(m_manager.OnCurTextModified(kEditor2));
    std::string sText;
    EXPECT_TRUE(m_manager.GetFileContent(iSheet, sText));
    EXPECT_EQ(sText, "p { color: red }");
    EXPECT_EQ(m_pNeighbours->Calls("RenderDocDelayed"),
              (std::vector<std::string>{"RenderDocDelayed " + std::to_string(m_iWindow) + " " + Content(iPage).sPath +
                                        " 500 page"}));
}

TEST_F(ContentsTest, OneEditReportsEveryNodeSharingTheContent)
{
    const int iFile = FileWith("shared.html", "<p>");
    const int iReference = m_build.File(m_iProject, m_iRoot, ENT_Project, Content(iFile).sPath, ENT_FileReference);
    // The rest depends on both nodes having one content record. With separate records, a single
    // report would be correct.
    ASSERT_EQ(Content(iFile).iFileContentID, Content(iReference).iFileContentID);
    Show(kMainEditor, iFile, "<p>x");
    EXPECT_TRUE(m_manager.OnCurTextModified(kMainEditor));

    EXPECT_EQ(m_callback.Count(EPM_ChangeModifyState), 2u);
    // The list is compared in order: the file added first, then its reference.
    EXPECT_EQ(m_pNeighbours->Calls("SetBookmarkImage"),
              (std::vector<std::string>{"SetBookmarkImage " + std::to_string(iFile),
                                        "SetBookmarkImage " + std::to_string(iReference)}));
}

TEST_F(ContentsTest, EditsThatCannotBeTracedChangeNothing)
{
    const int iPage = FileWith("index.html", "<p>");
    m_pNeighbours->m_mEditorFile[kMainEditor] = iPage; // its text cannot be read
    EXPECT_FALSE(m_manager.OnCurTextModified(kMainEditor));
    // The text is available this time, but the file ID is unknown to the manager.
    Show(kEditor2, 987654, "x");
    EXPECT_FALSE(m_manager.OnCurTextModified(kEditor2));
    // Here the file and its text are both valid and just the active window is missing, so the
    // refusal can't come from anything else.
    m_pNeighbours->m_iActiveInterface = -1;
    Show(kMainEditor, iPage, "<p>x");
    EXPECT_FALSE(m_manager.OnCurTextModified(kMainEditor));

    EXPECT_FALSE(Content(iPage).bModified);
    EXPECT_EQ(m_callback.Count(EPM_ChangeModifyState), 0u);
    EXPECT_TRUE(m_pNeighbours->Calls("RenderDocDelayed").empty());
}

TEST_F(ContentsTest, ReplacingTextFromOutsideMarksItModified)
{
    const int iFile = FileWith("notes.txt", "old");
    // The content was not read beforehand. Replacing the text marks it as loaded, so "old" from
    // disk can't overwrite it later, and the second call finds the flag already set and sends no
    // further report.
    EXPECT_TRUE(m_manager.ModifyFileContent(iFile, "new"));
    EXPECT_TRUE(m_manager.ModifyFileContent(iFile, "newer"));
    EXPECT_EQ(Content(iFile).sText, "newer");
    EXPECT_TRUE(Content(iFile).bLoaded);
    EXPECT_TRUE(Content(iFile).bModified);
    EXPECT_EQ(m_callback.Count(EPM_ChangeModifyState), 1u);

    // Without an active window the call must refuse before it touches the text, so "newer" stays.
    m_pNeighbours->m_iActiveInterface = -1;
    EXPECT_FALSE(m_manager.ModifyFileContent(iFile, "lost"));
    EXPECT_EQ(Content(iFile).sText, "newer");
}

TEST_F(ContentsTest, MainEditorDocumentGivesTheShownFile)
{
    std::string sPath;
    std::string sText;
    // The window exists but its main editor shows no file yet, which is a failure and not an empty
    // document.
    EXPECT_FALSE(m_manager.GetMainEditorDocument(m_iWindow, sPath, sText));
    const int iPage = FileWith("index.html", "<p>disk");
    Show(kMainEditor, iPage, "<p>disk");
    EXPECT_TRUE(m_manager.GetMainEditorDocument(m_iWindow, sPath, sText));
    EXPECT_EQ(sPath, Content(iPage).sPath);
    EXPECT_EQ(sText, "<p>disk");
    // An unknown window fails as well, even while a page is shown in the main editor.
    EXPECT_FALSE(m_manager.GetMainEditorDocument(987654, sPath, sText));
}
} // namespace
