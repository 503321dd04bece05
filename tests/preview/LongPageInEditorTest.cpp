// A page long enough to be loaded in the background, shown in the program's
// own main window over the real core: once the editor holds it whole, the
// project keeps no second copy, and everything that reads the page still
// gets the editor's text: a save, Save As, find in all files, the file closed
// and shown again, another page shown and this one again, the preview,
// replace in all files, the file closed while another entry of it stays open
// and Quit with Save. A reload from disk gives both the disk's new text.
#include "PreviewWindowFixture.h"

#include "AppController.h"
#include "ChangedFilesAlert.h"
#include "EditorBinder.h"
#include "ExpectAlert.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "SaveAsDialog.h"
#include "SaveFilesProjectsAlert.h"
#include "SavePanel.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    ES_SaveAs,
    ES_ReloadFromDisk,
    ES_ReplaceInAllFiles,
    ES_CloseWithAnotherEntryOpen,
    ES_QuitWithSave,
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
    {"EditedThenSavedAs", "Qzx", false, ES_SaveAs},
    {"EditedThenReloadedFromDisk", "Qzx", false, ES_ReloadFromDisk},
    {"EditedThenReplacedInAllFiles", "Qzx", false, ES_ReplaceInAllFiles},
    {"EditedThenClosedWithAnotherEntryOfItOpen", "Qzx", false, ES_CloseWithAnotherEntryOpen},
    {"EditedThenQuitWithSave", "Qzx", false, ES_QuitWithSave},
};

// Whole texts of megabytes are compared without printing them.
testing::AssertionResult Same(const std::string& sGot, const std::string& sWanted)
{
    if (sGot == sWanted)
        return testing::AssertionSuccess();
    size_t nAt = 0;
    while (nAt < sGot.size() && nAt < sWanted.size() && sGot[nAt] == sWanted[nAt])
        ++nAt;
    return testing::AssertionFailure() << sGot.size() << " bytes, " << sWanted.size() << " wanted, first difference at "
                                       << nAt;
}

class LongPageInEditorTest : public PreviewWindowFixture, public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        PreviewWindowFixture::SetUp();
        // A second entry of the page: a link to it beside it.
        const bool bLinked = GetParam().eStep == ES_CloseWithAnotherEntryOpen;
        SProjectXml project = kLongSite;
        if (bLinked)
            project.vNodes.push_back({ENT_FileLink, "./index.html", "./home.html"});
        MainWindowCoreTest::WriteSite(
            {{"index.html", m_sPage}, {"about.html", "<html><body><p>About</p></body></html>\n"}, {"style.css", "p {}\n"}},
            project.Text());
        if (bLinked)
        {
            ASSERT_EQ(0, symlink((m_sSite + "index.html").c_str(), (m_sSite + "home.html").c_str()));
        }
        ASSERT_TRUE(MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", bLinked ? 4 : 3));
        ASSERT_TRUE(ShowPage());
    }

    void TearDown() override
    {
        // Quit ends in calls the delegate posts to itself, which end the
        // program's loop: here they go with the delegate.
        m_pDelegate->DeletePendingEvents();
        m_pTestApp->RemovePendingEventHandler(m_pDelegate.get());
        PreviewWindowFixture::TearDown();
    }

    // What the project's reader gives for the file.
    static std::string Read(int iFileId)
    {
        std::string sRead;
        ProjectBinder::GetThis()->GetFileContent(iFileId, sRead);
        return sRead;
    }

    // The id of a file the project has now, -1 for none.
    static int IdOf(const std::string& sName)
    {
        std::vector<SFileInfo> vFiles;
        Manager().GetAllEditableFiles(vFiles);
        for (const SFileInfo& file : vFiles)
            if (file.sFileName == sName)
                return file.iFileID;
        return -1;
    }

    // The page on disk replaced by another text, written later than the
    // one read: the disk's time is what tells a change.
    void ChangeOnDisk(const std::string& sText)
    {
        m_env.WriteFile("Site/index.html", sText);
        const timespec later[2] = {{std::time(nullptr) + 60, 0}, {std::time(nullptr) + 60, 0}};
        ASSERT_EQ(0, utimensat(AT_FDCWD, (m_sSite + "index.html").c_str(), later, 0));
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

// Each case ends with what its reader promises.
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
        EXPECT_TRUE(Same(Read(iPage), sText));
        break;
    case ES_FindInAllFiles:
        EXPECT_TRUE(FoundInAllFiles(sWord)) << sWord;
        EXPECT_TRUE(Same(Read(iPage), sText));
        break;
    case ES_CloseAndShowAgain:
        ASSERT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
        ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() != iPage; }));
        ASSERT_TRUE(Show("index.html"));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        EXPECT_TRUE(Same(Read(iPage), sText));
        break;
    case ES_ShowAnotherAndBack:
        ASSERT_TRUE(Show("about.html"));
        ASSERT_TRUE(Await([&] { return EditorText().find("About") != std::string::npos; }));
        ASSERT_TRUE(Show("index.html"));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        ASSERT_TRUE(LeftToTheEditor());
        ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSave(Window(), iPage));
        EXPECT_TRUE(PumpUntil([&] { return OnDisk("index.html") == sText; }));
        EXPECT_TRUE(Same(Read(iPage), sText));
        break;
    case ES_Preview:
        EXPECT_TRUE(WaitForPage("document.body.textContent.indexOf('" + sWord + "') >= 0"));
        EXPECT_TRUE(Same(Read(iPage), sText));
        break;
    case ES_SaveAs:
    {
        ASSERT_TRUE(ProjectBinder::GetThis()->OnFileSaveAs(Window(), iPage));
        SaveAsDialog*& pDialog = m_pController->m_pSaveAsDialog;
        ASSERT_TRUE(PumpUntil([&] { return pDialog != nullptr && pDialog->savePanel() != nullptr; }));
        pDialog->savePanel()->setName(wxString::FromUTF8(m_sSite + "copy.html"));
        pDialog->savePanel()->pressOk();
        ASSERT_TRUE(PumpUntil([&] { return IdOf("copy.html") != -1; }));
        EXPECT_TRUE(Same(OnDisk("copy.html"), sText));
        EXPECT_TRUE(Same(Read(IdOf("copy.html")), sText));
        break;
    }
    case ES_ReloadFromDisk:
    {
        const std::string sNew = "<!-- changed on disk -->\n" + m_sPage;
        ChangeOnDisk(sNew);
        ASSERT_TRUE(ProjectBinder::GetThis()->CheckForUpdateFilesFromFileSystem());
        ChangedFilesAlert*& pAlert = m_pController->m_pChangedFilesAlert;
        ASSERT_TRUE(PumpUntil([&] { return pAlert != nullptr && pAlert->isUp(); }));
        pAlert->saveClick();
        EXPECT_TRUE(Await([&] { return EditorText() == sNew; }));
        EXPECT_TRUE(Same(Read(iPage), sNew));
        break;
    }
    case ES_ReplaceInAllFiles:
    {
        const std::string sOld = "Row 7 of";
        const std::string sNew = "Ruw 7 of";
        std::string sReplaced = sText;
        sReplaced.replace(sReplaced.find(sOld), sOld.size(), sNew);
        m_pController->showFindDlgWithText(sOld, 2);
        SearchReplaceDialog& find = *m_pController->m_pSearchReplaceDialog;
        find.setTextToReplace(sNew);
        find.repAllClick();
        EXPECT_TRUE(Await([&] { return EditorText() == sReplaced; }));
        EXPECT_TRUE(Same(Read(iPage), EditorText()));
        break;
    }
    case ES_CloseWithAnotherEntryOpen:
    {
        const int iLink = FileId("home.html");
        ASSERT_TRUE(Show("home.html"));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        ASSERT_TRUE(Show("index.html"));
        ASSERT_TRUE(LeftToTheEditor());
        // Don't Save: the other entry keeps the text and its mark.
        SShownAlert question;
        wxTEST_DIALOG(
            {
                EXPECT_TRUE(ProjectBinder::GetThis()->OnCloseFile(Window()));
                PumpUntil([&] { return question.bShown; });
            },
            wxExpectModal<AlertSheet>(AlertSheet::EAS_AlternateId, &question).Describe("the close question"));
        ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == iLink; }));
        EXPECT_TRUE(Await([&] { return EditorText() == sText; }));
        EXPECT_TRUE(Same(Read(iLink), sText));
        break;
    }
    case ES_QuitWithSave:
    {
        ASSERT_TRUE(InterfaceBinder::GetThis()->QuitLoomwright());
        SaveFilesProjectsAlert*& pAlert = m_pController->m_pSaveFilesProjectsAlert;
        ASSERT_TRUE(PumpUntil([&] { return pAlert != nullptr && pAlert->isUp(); }));
        pAlert->saveClick();
        EXPECT_TRUE(PumpUntil([&] { return m_pDelegate->terminated(); }));
        EXPECT_TRUE(Same(OnDisk("index.html"), sText));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LongPageInEditorTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SCase>& info) { return std::string(info.param.szName); });
} // namespace
