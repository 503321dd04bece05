// A page long enough to be loaded in the background, shown in the program's
// own main window over the real core: once the editor holds it whole, the
// project keeps no second copy, and everything that reads the page still
// gets the editor's text: a save, find in all files, the file closed and
// shown again, another page shown and this one again, the preview.
#include "PreviewWindowFixture.h"

#include "AppController.h"
#include "EditorBinder.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Over the size from which the editor loads a page in the background.
const int kPageRows = 60000;

const SProjectXml kLongSite{
    "Long site", -1, {{ENT_File, "./index.html", ""}, {ENT_File, "./about.html", ""}, {ENT_File, "./style.css", ""}}, {}};

std::string PageOfRows()
{
    std::string sPage = "<html><head><title>Long</title></head><body>\n";
    for (int i = 0; i < kPageRows; ++i)
        sPage += "<p id=\"r" + std::to_string(i) + "\">Row " + std::to_string(i) + " of the long page</p>\n";
    return sPage + "</body></html>\n";
}

enum EStep
{
    ES_Save,
    ES_FindInAllFiles,
    ES_CloseAndShowAgain,
    ES_ShowAnotherAndBack,
    ES_Preview,
};

struct SCase
{
    const char* szName;
    // Typed into the editor first; empty for none.
    const char* szTyped;
    // The typing taken back until the text is the page again.
    bool bUndone;
    EStep eStep;
};

const SCase kCases[] = {
    {"SavedAfterAnEdit", "Qzx", false, ES_Save},
    {"SavedAfterAnEditUndone", "Qzx", true, ES_Save},
    {"FoundAsOnDisk", "", false, ES_FindInAllFiles},
    {"FoundWithAnUnsavedEdit", "Wordyq", false, ES_FindInAllFiles},
    {"ClosedAndShownAgain", "", false, ES_CloseAndShowAgain},
    {"EditedThenAnotherPageShownAndThisAgain", "Qzx", false, ES_ShowAnotherAndBack},
    {"EditedAndPreviewed", "Wordyq", false, ES_Preview},
};

class LongPageInEditorTest : public PreviewWindowFixture, public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        PreviewWindowFixture::SetUp();
        MainWindowCoreTest::WriteSite(
            {{"index.html", m_sPage}, {"about.html", "<html><body><p>About</p></body></html>\n"}, {"style.css", "p {}\n"}},
            kLongSite.Text());
        ASSERT_TRUE(MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 3));
        ASSERT_TRUE(ShowPage());
    }

    // The bytes of the page the project itself holds.
    static size_t ProjectBytes(int iFileId)
    {
        const SFile* pFile = Manager().FindFile(iFileId);
        const SFileContent* pContent = pFile != nullptr ? Manager().FindFileContent(pFile->iFileContentID) : nullptr;
        return pContent != nullptr ? pContent->sText.size() : 0;
    }

    bool LeftToTheEditor()
    {
        const int iPage = FileId("index.html");
        return Await([&] { return ProjectBytes(iPage) < m_sPage.size() / 2; });
    }

    bool Show(const std::string& sName)
    {
        const int iFileId = FileId(sName);
        ProjectBinder::GetThis()->OnShowFile(Window(), iFileId, true, true);
        return PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == iFileId; });
    }

    bool Type(const std::string& sTyped, bool bUndone)
    {
        if (!ClickIntoEditor())
            return false;
        // At the end of a line: between two elements, in the page's text.
        wxUIActionSimulator().Char(WXK_END);
        wxUIActionSimulator().Text(sTyped.c_str());
        if (!Await([&] { return EditorText().find(sTyped) != std::string::npos; }))
            return false;
        for (int i = 0; bUndone && i < 20 && EditorText() != m_sPage; ++i)
            EditorBinder::GetThis()->Undo();
        return !bUndone || EditorText() == m_sPage;
    }

    // Whether find in all files lists a line holding the word.
    bool FoundInAllFiles(const std::string& sWord)
    {
        m_pController->showFindDlgWithText(sWord, 2);
        SearchReplaceDialog& find = *m_pController->m_pSearchReplaceDialog;
        find.findClick();
        if (!PumpUntil([&] { return !find.findRunning(); }))
            return false;
        const SearchResultController& results = *find.resultController();
        for (int i = 0; i < results.getSearchResults(); ++i)
            if (results.tableViewObjectValueForTableColumn("IDSearchResultText", i).find(sWord) != std::string::npos)
                return true;
        return false;
    }

    const std::string m_sPage = PageOfRows();
};

TEST_P(LongPageInEditorTest, TheEditorsTextIsWhatEveryReaderGets)
{
    const SCase& c = GetParam();
    const std::string sTyped = c.szTyped;
    const int iPage = FileId("index.html");
    ASSERT_TRUE(LeftToTheEditor()) << ProjectBytes(iPage);
    if (!sTyped.empty())
    {
        ASSERT_TRUE(Type(sTyped, c.bUndone));
    }
    const std::string sText = EditorText();
    const std::string sWord = sTyped.empty() || c.bUndone ? "Row " + std::to_string(kPageRows - 1) + " of" : sTyped;

    switch (c.eStep)
    {
    case ES_Save:
        ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSave(Window(), iPage));
        EXPECT_TRUE(PumpUntil([&] { return OnDisk("index.html") == sText; }));
        break;
    case ES_FindInAllFiles:
        EXPECT_TRUE(FoundInAllFiles(sWord)) << sWord;
        break;
    case ES_CloseAndShowAgain:
        ASSERT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
        ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() != iPage; }));
        ASSERT_TRUE(Show("index.html"));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        break;
    case ES_ShowAnotherAndBack:
        ASSERT_TRUE(Show("about.html"));
        ASSERT_TRUE(Await([&] { return EditorText().find("About") != std::string::npos; }));
        ASSERT_TRUE(Show("index.html"));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        EXPECT_TRUE(LeftToTheEditor());
        ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSave(Window(), iPage));
        EXPECT_TRUE(PumpUntil([&] { return OnDisk("index.html") == sText; }));
        break;
    case ES_Preview:
        EXPECT_TRUE(WaitForPage("document.body.textContent.indexOf('" + sWord + "') >= 0"));
        break;
    }
    std::string sRead;
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(iPage, sRead));
    EXPECT_TRUE(sRead == sText) << sRead.size() << " bytes read, " << sText.size() << " in the editor";
}

INSTANTIATE_TEST_SUITE_P(Cases, LongPageInEditorTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SCase>& info) { return std::string(info.param.szName); });
} // namespace
