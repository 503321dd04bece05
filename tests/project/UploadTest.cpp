// Uploads of a project, a folder or a file: the save question, the checks,
// the remote folder of the target, and the row indicator around the
// remote manager's check and transfer.
#include "ProjectFixture.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace
{
// The recorded calls below contain this id as a literal 3, so a new value has to be changed there
// too.
const int kServer = 3;

// An upload runs in three steps that the tests drive by hand: an OnUpload call starts the check of
// the remote path, AnswerCheck delivers its result and so starts the transfer, and a
// RemoteResponse call ends it. Code 6 turns the row's indicator on and code 7 turns it off.
class UploadTest : public ProjectTest
{
protected:
    // The two files are really written to disk, since uploads report size and time and saves are
    // read back. The callback is reset last, so the tests count only their own records.
    void SetUp() override
    {
        m_iSite = FirstWindowWithSite(m_iInternal, m_sSite);
        m_pNeighbours->m_mRemote[m_iSite] = {kServer, "/www", ""};
        m_iCss = m_build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_iSiteCss = m_build.File(m_iSite, m_iCss, ENT_Folder, m_env.WriteFile("Site/css/site.css", "p{}"));
        m_iIndex = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", "disk"));
        m_callback.Reset();
    }

    // The check's answer, as the remote manager gives it.
    bool AnswerCheck(bool bExists)
    {
        // Without a started check there is no one to answer, and the test sees a plain false
        // instead of a call through a null pointer.
        if (m_pNeighbours->m_pfnPathAnswer == nullptr)
            return false;
        // The answer travels as a pointer to the local flag, which is valid only until this
        // function returns.
        return m_pNeighbours->m_pfnPathAnswer(m_pNeighbours->m_pPathAnswerUser, &bExists);
    }

    // The row records of codes 6 and 7, as "code project node type".
    std::vector<std::string> RowCodes() const
    {
        std::vector<std::string> vRows;
        for (const RecordingProjectCallback::SCall& call : m_callback.m_vCalls)
        {
            // The pointer form of any_cast gives null for a record of another type, so questions
            // and alerts are skipped instead of raising an exception.
            const auto* pRow = std::any_cast<SProgressForItem>(&call.record);
            if (pRow != nullptr)
                vRows.push_back(std::to_string(call.iCode) + " " + std::to_string(pRow->iProjectID) + " " +
                                std::to_string(pRow->iNodeID) + " " + std::to_string(pRow->nodeType));
        }
        return vRows;
    }

    std::vector<std::string> RemoteCalls() const
    {
        std::vector<std::string> vCalls;
        // The result is grouped by prefix and not by time, so comparing it shows which calls were
        // made but not that the check came before the transfer. "Upload" covers the project,
        // folder and file calls alike.
        for (const char* pPrefix : {"CheckMultipleVantryOperations", "CheckRemotePath", "Upload"})
        {
            for (const std::string& sCall : m_pNeighbours->Calls(pPrefix))
                vCalls.push_back(sCall);
        }
        return vCalls;
    }

    // Has to build the same text as RowCodes, field for field, with the project fixed to the site.
    std::string Row(int iCode, int iNodeID, ENodeType eType) const
    {
        return std::to_string(iCode) + " " + std::to_string(m_iSite) + " " + std::to_string(iNodeID) + " " +
               std::to_string(eType);
    }

    std::string m_sSite;
    int m_iInternal = -1;
    int m_iSite = -1;
    int m_iCss = -1;
    int m_iSiteCss = -1;
    int m_iIndex = -1;
};
} // namespace

TEST_F(UploadTest, AProjectIsCheckedThenSentWithItsFirstLevel)
{
    const std::string sSite = std::to_string(m_iSite);
    // Starts only the check. The row is already on at this point, but the transfer waits for the
    // answer.
    ASSERT_TRUE(m_manager.OnUploadProject(kWindow, m_iSite));
    EXPECT_EQ((std::vector<std::string>{Row(6, m_iSite, ENT_Project)}), RowCodes());
    ASSERT_TRUE(AnswerCheck(true));
    EXPECT_EQ((std::vector<std::string>{"CheckMultipleVantryOperations 3",
                                        "CheckRemotePath 0 " + sSite + " " + sSite + " 0 3 /www",
                                        "UploadProject 0 " + sSite + " Site 3 /www"}),
              RemoteCalls());
    // Two entries, not three: css and index.html are direct children of the project, while
    // site.css inside css is not listed by itself.
    ASSERT_EQ(2u, m_pNeighbours->m_vUploaded.size());
    EXPECT_TRUE(m_pNeighbours->m_vUploaded[0].bIsFolder);
    // The folder was added with a closing slash, but its path is handed over without one.
    EXPECT_EQ(m_sSite + "css", m_pNeighbours->m_vUploaded[0].sPath);
    EXPECT_FALSE(m_pNeighbours->m_vUploaded[1].bIsFolder);
    EXPECT_EQ(m_sSite + "index.html", m_pNeighbours->m_vUploaded[1].sPath);
    // The size comes to 4 for the content "disk" written in SetUp.
    EXPECT_EQ(4u, m_pNeighbours->m_vUploaded[1].uSize);
    EXPECT_GT(m_pNeighbours->m_vUploaded[1].iModificationTime, 0);
    // The transfer reports failure, yet the response is handled and the row goes off just as after
    // a success.
    EXPECT_TRUE(m_manager.UploadProjectRemoteResponse(false));
    EXPECT_EQ((std::vector<std::string>{Row(6, m_iSite, ENT_Project), Row(7, m_iSite, ENT_Project)}), RowCodes());
}

TEST_F(UploadTest, EachNodeGoesIntoTheRemoteFolderMatchingItsPlace)
{
    // The file lies outside the site's folder. It still goes to /www, because its place in the
    // tree decides and not its path on disk.
    const int iRef = m_build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("elsewhere/logo.png", "png"),
                                  ENT_FileReference);
    const int iDeep = m_build.Folder(m_iSite, m_iCss, ENT_Folder, m_sSite + "css/print/");
    struct SCase
    {
        const char* pName;
        int iNode;
        ENodeType eType;
        std::string sUpload;
    };
    const SCase cases[] = {
        {"file in a folder", m_iSiteCss, ENT_File, "UploadFile 0 " + std::to_string(m_iSiteCss) + " 4 site.css 3 /www/css/"},
        {"reference at the root", iRef, ENT_FileReference,
         "UploadFile 0 " + std::to_string(iRef) + " 5 logo.png 3 /www"},
        {"first-level folder", m_iCss, ENT_Folder, "UploadFolder 0 " + std::to_string(m_iCss) + " 1 css 3 /www"},
        {"folder in a folder", iDeep, ENT_Folder, "UploadFolder 0 " + std::to_string(iDeep) + " 1 print 3 /www/css/"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        m_callback.Reset();
        // Relies on the order of the enum, with the folder kinds at or below ENT_FolderLink and
        // the file kinds above it.
        const bool bFolder = c.eType <= ENT_FolderLink;
        ASSERT_TRUE(bFolder ? m_manager.OnUploadFolder(kWindow, m_iSite, c.iNode, c.eType)
                            : m_manager.OnUploadFile(kWindow, m_iSite, c.iNode, c.eType));
        ASSERT_TRUE(AnswerCheck(true));
        // The recorded remote calls pile up over the cases, because only the callback is reset, so
        // the newest one is compared.
        EXPECT_EQ(c.sUpload, m_pNeighbours->Calls("Upload").back());
        // Ends the flow before the next case starts and brings the code 7 record expected below.
        ASSERT_TRUE(bFolder ? m_manager.UploadFolderRemoteResponse(true) : m_manager.UploadFileRemoteResponse(true));
        EXPECT_EQ((std::vector<std::string>{Row(6, c.iNode, c.eType), Row(7, c.iNode, c.eType)}), RowCodes());
    }
}

TEST_F(UploadTest, TheSaveQuestionComesOnlyForModifiedFilesBelowTheTarget)
{
    // The modified file stands at the project's root, outside css, so it must not count for an
    // upload of css.
    TypeText(m_iIndex, "typed");
    // The folder holds nothing modified: no question.
    ASSERT_TRUE(m_manager.OnUploadFolder(kWindow, m_iSite, m_iCss, ENT_Folder));
    EXPECT_EQ(0u, m_callback.Count(EPM_ShowUploadFolderDialog));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowAndStartProgressForItem));

    // Each case pairs the call that opens the question with the call that answers it, so one loop
    // can go through both answers for a project and for a file.
    struct SCase
    {
        const char* pName;
        std::function<bool()> fnOpen;
        int iCode;
        std::vector<std::string> vTexts;
        std::function<bool(bool)> fnAnswer;
    };
    const SCase cases[] = {
        {"project", [&] { return m_manager.OnUploadProject(kWindow, m_iSite); }, EPM_ShowUploadProjectDialog,
         {"Uploading Project", "Yes", "Cancel", "No", "Save the project \"Site\" before uploading?"},
         [&](bool b) { return m_manager.OnUploadProjectDialogOK(b); }},
        {"file", [&] { return m_manager.OnUploadFile(kWindow, m_iSite, m_iIndex, ENT_File); }, EPM_ShowUploadFileDialog,
         {"Uploading File", "Yes", "Cancel", "No", "Save the file \"index.html\" before uploading?"},
         [&](bool b) { return m_manager.OnUploadFileDialogOK(b); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // The Yes of the case before has saved "typed", so disk and editor are both set back to
        // differ again.
        m_env.WriteFile("Site/index.html", "disk");
        TypeText(m_iIndex, "typed");
        m_callback.Reset();
        ASSERT_TRUE(c.fnOpen());
        // While the question is open it is the only record: the row stays off until the user has
        // answered.
        ASSERT_EQ(std::vector<int>{c.iCode}, m_callback.Codes());
        const auto* pQuestion = m_callback.First<SShowAlert>(c.iCode);
        EXPECT_EQ(c.vTexts, (std::vector<std::string>{pQuestion->messageText, pQuestion->defaultButton,
                                                      pQuestion->alternateButton, pQuestion->otherButton,
                                                      pQuestion->informativeText}));
        // No: the disk's version goes; the text stays unsaved.
        ASSERT_TRUE(c.fnAnswer(false));
        EXPECT_EQ("disk", ReadFileText(m_sSite + "index.html"));
        EXPECT_TRUE(ContentOf(m_iIndex).bModified);
        EXPECT_EQ(1u, m_callback.Count(EPM_ShowAndStartProgressForItem));
        // Yes: saved first.
        ASSERT_TRUE(c.fnOpen());
        ASSERT_TRUE(c.fnAnswer(true));
        EXPECT_EQ("typed", ReadFileText(m_sSite + "index.html"));
        EXPECT_FALSE(ContentOf(m_iIndex).bModified);
        // The callback is not reset between the two answers, so the second upload brings the count
        // to 2.
        EXPECT_EQ(2u, m_callback.Count(EPM_ShowAndStartProgressForItem));
    }
}

TEST_F(UploadTest, AFolderQuestionNamesTheFolderAndYesSavesItsFiles)
{
    // The modified file belongs to css itself, so this time the folder's upload has to ask.
    TypeText(m_iSiteCss, "p{color:red}");
    ASSERT_TRUE(m_manager.OnUploadFolder(kWindow, m_iSite, m_iCss, ENT_Folder));
    ASSERT_EQ(std::vector<int>{EPM_ShowUploadFolderDialog}, m_callback.Codes());
    EXPECT_EQ("Save the content of the folder \"css\" before uploading?",
              m_callback.First<SShowAlert>(EPM_ShowUploadFolderDialog)->informativeText);
    ASSERT_TRUE(m_manager.OnUploadFolderDialogOK(true));
    EXPECT_EQ("p{color:red}", ReadFileText(m_sSite + "css/site.css"));
    EXPECT_EQ(1u, m_pNeighbours->Calls("CheckRemotePath").size());
}

TEST_F(UploadTest, AFailedSaveStopsTheUpload)
{
    const int iRef = ReferenceThatCannotBeSaved(m_iSite, "keep me");
    ASSERT_TRUE(m_manager.OnUploadFile(kWindow, m_iSite, iRef, ENT_FileReference));
    // Drops the record of the question, so that only the alert about the failed save is left to
    // compare.
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnUploadFileDialogOK(true));
    EXPECT_EQ(std::vector<int>{EPM_ShowGenericAlert}, m_callback.Codes());
    // Not even the check of the remote path goes out, so an older version on disk is not sent
    // after the user chose to save.
    EXPECT_TRUE(RemoteCalls().empty());
}

TEST_F(UploadTest, AFlowThatStopsBeforeTheTransferTurnsTheRowOff)
{
    // bAnswer is what OnUploadProject returns, and vRows holds the row records expected at the
    // end. The first two cases stop before the row goes on and leave none. The other two have
    // turned it on, so they must also turn it off.
    struct SCase
    {
        const char* pName;
        std::function<void()> fnArrange;
        bool bAnswer;
        std::vector<std::string> vRows;
    };
    const std::string sOn = Row(6, m_iSite, ENT_Project);
    const std::string sOff = Row(7, m_iSite, ENT_Project);
    const SCase cases[] = {
        {"no remote record", [&] { m_pNeighbours->m_mRemote.erase(m_iSite); }, false, {}},
        {"hosted service busy", [&] { m_pNeighbours->m_bVantryFree = false; }, false, {}},
        {"check not started", [&] { m_pNeighbours->m_bRemoteStarts = false; }, false, {sOn, sOff}},
        {"remote folder missing", [] {}, true, {sOn, sOff}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        m_callback.Reset();
        // The cases change shared state, so all of it is restored before each one arranges its
        // own. Clearing the stored answer function keeps AnswerCheck from reaching the check of an
        // earlier case.
        m_pNeighbours->m_mRemote[m_iSite] = {kServer, "/www", ""};
        m_pNeighbours->m_bVantryFree = true;
        m_pNeighbours->m_bRemoteStarts = true;
        m_pNeighbours->m_pfnPathAnswer = nullptr;
        c.fnArrange();
        const bool bStarted = m_manager.OnUploadProject(kWindow, m_iSite);
        EXPECT_EQ(c.bAnswer, bStarted);
        if (bStarted)
        {
            // The check did start, but its answer says that the remote folder does not exist, so
            // no transfer may follow.
            EXPECT_FALSE(AnswerCheck(false));
        }
        EXPECT_EQ(c.vRows, RowCodes());
    }
    EXPECT_TRUE(m_pNeighbours->Calls("Upload").empty());

    // A transfer that does not start.
    m_callback.Reset();
    m_pNeighbours->m_bRemoteStarts = true;
    ASSERT_TRUE(m_manager.OnUploadFile(kWindow, m_iSite, m_iIndex, ENT_File));
    // Switched off only after the check has started, so it is the transfer that fails to start.
    // The row must go off then as well.
    m_pNeighbours->m_bRemoteStarts = false;
    EXPECT_FALSE(AnswerCheck(true));
    EXPECT_EQ((std::vector<std::string>{Row(6, m_iIndex, ENT_File), Row(7, m_iIndex, ENT_File)}), RowCodes());
}

TEST_F(UploadTest, AFolderOfAProjectWithoutARemoteRecordGoesToServerMinusOne)
{
    m_pNeighbours->m_mRemote.erase(m_iSite);
    ASSERT_TRUE(m_manager.OnUploadFile(kWindow, m_iSite, m_iSiteCss, ENT_File));
    // A project upload is refused without a remote record, but a file still gets its check. The
    // server becomes -1, and the path is just the folder's place in the project: /css/ where the
    // record would give /www/css/.
    EXPECT_EQ("CheckRemotePath 0 " + std::to_string(m_iSite) + " " + std::to_string(m_iSiteCss) + " 4 -1 /css/",
              m_pNeighbours->Calls("CheckRemotePath").back());
}

TEST_F(UploadTest, TargetsTheManagerDoesNotHoldAreRefusedSilently)
{
    // Each call has one thing wrong: an unknown window, project, folder or file, a file passed as
    // a folder, or a file that belongs to another project.
    const std::function<bool()> calls[] = {
        [&] { return m_manager.OnUploadProject(7, m_iSite); },
        [&] { return m_manager.OnUploadProject(kWindow, 999); },
        [&] { return m_manager.OnUploadFolder(kWindow, m_iSite, 999, ENT_Folder); },
        [&] { return m_manager.OnUploadFolder(kWindow, m_iSite, m_iIndex, ENT_File); },
        [&] { return m_manager.OnUploadFile(kWindow, m_iSite, 999, ENT_File); },
        [&] { return m_manager.OnUploadFile(kWindow, m_iInternal, m_iIndex, ENT_File); },
    };
    for (const auto& call : calls)
        EXPECT_FALSE(call());
    // Refused silently means no question, no alert and no row record, and no remote call either.
    EXPECT_TRUE(m_callback.Codes().empty());
    EXPECT_TRUE(RemoteCalls().empty());
    std::vector<SElementInfo> vItems;
    SElementInfo item;
    EXPECT_FALSE(m_manager.GetProjectItemsRemoteInfo(999, vItems));
    EXPECT_FALSE(m_manager.GetFolderItemRemoteInfo(999, ENT_Folder, item));
    EXPECT_FALSE(m_manager.GetFileItemRemoteInfo(999, ENT_File, item));
    // The id exists, but as a file. Asking for it with a folder type is refused, so id and type
    // must fit together.
    EXPECT_FALSE(m_manager.GetFileItemRemoteInfo(m_iIndex, ENT_Folder, item));
}
