// Quit, Close Window and the save panels walked through the started core:
// the interface binder starts the flows, the test answers as the sheets and
// panels would, and the recorder sees what reaches the main window.
#include "CoreFixture.h"
#include "EIM_RefreshCode.h"
#include "ExtraSettings.h"
#include "FlowScript.h"
#include "InterfaceBinder.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "RecentFile.h"
#include "SProjectCodeRecords.h"
#include "ScintillaConstants.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
// Starts a whole core on recording views and walks its quit, close and save flows from the first
// command to the last panel. A script step makes one call on a binder, names the result and
// messages expected, and may check what was sent. Data from one step, such as the rows of a save
// sheet, is kept in locals that a later step answers with, so the order of steps matters. The
// tests then compare the manager's state with the disk: "typed" marks text held in memory, "disk"
// what the page's file held at the start.
const int kWindow = 0;

// The comment in this text is a marker: the quit test finds it gone once the project is saved. The
// css folder is given relative to the project file, and the saved file must still name it so.
const char kSiteProject[] = R"(<?xml version="1.0" ?>
<LoomwrightProject>
    <!-- written by hand -->
    <ProjectInformation>
        <ProjectName>Site</ProjectName>
        <ProjectVersion>2.0</ProjectVersion>
        <ServerInfo ServerID="-1"></ServerInfo>
        <VantryURL></VantryURL>
    </ProjectInformation>
    <ProjectTreeFirstLevel>
        <Node Type="1" LinkName="">./css/</Node>
    </ProjectTreeFirstLevel>
    <ShowedFiles />
</LoomwrightProject>
)";

// The views answer with one document, so that the editor keeps the
// document of a file it hides; nothing else is answered.
class DocumentViews : public RecordingAppController
{
public:
    static constexpr long kDocument = 0x40;

    long sendScintilla(int editorId, int message, long wParam, long lParam) override
    {
        RecordingAppController::sendScintilla(editorId, message, wParam, lParam);
        return message == SCI_GETDOCPOINTER ? kDocument : 0;
    }

    size_t Messages(int iMessage) const
    {
        const auto vCalls = ScintillaCalls();
        return std::count_if(vCalls.begin(), vCalls.end(), [&](const SScintillaCall& c) { return c.iMessage == iMessage; });
    }
};

// A map is walked in ascending key order, so the result can be compared with a list written in
// that order.
template <class TRow> std::vector<int> Keys(const std::map<int, TRow>& mRows)
{
    std::vector<int> vKeys;
    for (const auto& row : mRows)
        vKeys.push_back(row.first);
    return vKeys;
}

class CoreCloseFlowsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartCore(m_views));
        // The main window comes forward, as it does once shown.
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(kWindow));
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_sOut = m_env.Root() + "out";
        ASSERT_TRUE(Paths::MakeFolder(m_sOut, 0700));
        m_sPage = m_env.WriteFile("Site/css/a.css", "disk");
        m_sSecondPage = m_env.WriteFile("Site/css/b.css", "b{}");
        m_sProjectFile = m_env.WriteFile("Site/Site.lwproj", kSiteProject);
    }

    static ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }
    static ProjectBinder& Binder() { return *ProjectBinder::GetThis(); }
    // The user's trash folder on a Linux desktop, taken under the test's own home.
    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }
    size_t InterfaceCount(int iCode) const { return m_views.Count(RecordingAppController::Interface, iCode); }

    // The site opened from the open panel, its page shown and typed into.
    void OpenSiteAndTypeIntoThePage(bool bShow = true)
    {
        ASSERT_TRUE(Binder().OnOpenProject(kWindow));
        ASSERT_TRUE(Binder().OnOpenProjectDialogOK(m_sProjectFile));
        // No loop runs here to fill the project in: it is made whole at once.
        Manager().FinishOpenings();
        // The project just opened stands last in the window's list, and its page can be looked up
        // because the openings were finished first.
        m_iSite = Manager().FindInterface(kWindow)->lProjectIDs.back();
        ASSERT_TRUE(Manager().GetFileID(m_iSite, m_sPage, m_iPage));
        if (bShow)
            ASSERT_TRUE(Binder().OnShowFile(kWindow, m_iPage));
        // The text changes in memory; the file keeps "disk" until a save. With bShow false this
        // happens without an editor showing the page.
        ASSERT_TRUE(Binder().ModifyFileContent(m_iPage, "typed"));
    }

    // Quick files belong to the window's internal project and the newest stands last. As the
    // function returns a value it uses EXPECT, since the ASSERT macros can only leave a void
    // function.
    int NewQuickFile(const std::string& sText)
    {
        EXPECT_TRUE(Binder().OnQuickFile(kWindow));
        const int iFileID = Manager().FindProject(Manager().FindInterface(kWindow)->iInternalProjectID)->lFileIDs.back();
        EXPECT_TRUE(Binder().ModifyFileContent(iFileID, sText));
        return iFileID;
    }

    int NewQuickProject()
    {
        EXPECT_TRUE(Binder().OnQuickNewProject(kWindow));
        return Manager().FindInterface(kWindow)->lProjectIDs.back();
    }

    // A file leads to its content by a separate id. Neither lookup is checked, so the id must be
    // of a file still in use; the content is looked up anew on each call, so a caller sees the
    // present text.
    const SFileContent& ContentOf(int iFileID)
    {
        return *Manager().FindFileContent(Manager().FindFile(iFileID)->iFileContentID);
    }

    // The record comes back through an untyped pointer, so the cast must match ESM_ExtraSettings.
    // The result stays null if nothing is filled in, which the caller checks.
    static ExtraSettings* ProgramSettings()
    {
        void* pRecord = nullptr;
        SettingsBinder::GetThis()->GetInfo(ESM_ExtraSettings, pRecord);
        return static_cast<ExtraSettings*>(pRecord);
    }

    // The answer of a save sheet: every row's flag as given.
    struct SAnswer
    {
        // The members stand in the order in which Answer fills them from the sheet, so the two
        // must change together. The first two have the same type, so a swap would still compile.
        std::map<int, SSaveFile> mModified;
        std::map<int, SSaveFile> mQuickFiles;
        std::map<int, SSaveProject> mQuickProjects;
    };
    // The sheet's rows go back whole with just the flags changed, as the binder takes the same
    // maps it sent. bQuick covers quick files and quick projects alike.
    static SAnswer Answer(const SShowSaveAllDialog& sheet, bool bModified, bool bQuick)
    {
        SAnswer answer{sheet.modifiedFiles, sheet.quickFiles, sheet.quickProjects};
        for (auto& row : answer.mModified)
            row.second.bSaveFile = bModified;
        for (auto& row : answer.mQuickFiles)
            row.second.bSaveFile = bQuick;
        for (auto& row : answer.mQuickProjects)
            row.second.bSaveProject = bQuick;
        return answer;
    }

    DocumentViews m_views;
    // Built from m_views, so it must stay declared after it: members are set up in the order of
    // declaration.
    FlowScript m_script{m_views};
    std::string m_sDocuments;
    std::string m_sOut;
    std::string m_sPage;
    std::string m_sSecondPage;
    std::string m_sProjectFile;
    int m_iSite = -1;
    int m_iPage = -1;
};

TEST_F(CoreCloseFlowsTest, QuitStoresTheArrangementSavesEverythingChosenAndEndsTheApplication)
{
    OpenSiteAndTypeIntoThePage();
    const int iQuickFile = NewQuickFile("quick text");
    const int iQuickProject = NewQuickProject();
    ExtraSettings* pSettings = ProgramSettings();
    ASSERT_NE(nullptr, pSettings);
    ASSERT_TRUE(pSettings->SetProgramSetting("PaneArrangement", -7));

    SAnswer answer;
    std::string sQuickName;
    m_script.Run({
        {"quit", [](ProjectBinder&) { return InterfaceBinder::GetThis()->QuitLoomwright(); }, true,
         {EPM_ShowCloseApplicationDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pSheet = sent.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog);
             ASSERT_NE(nullptr, pSheet);
             EXPECT_EQ(kWindow, pSheet->iInterfaceID);
             // The quick file was typed into as well, yet it belongs in its own map and not among
             // the modified files.
             EXPECT_EQ(std::vector<int>{m_iPage}, Keys(pSheet->modifiedFiles));
             EXPECT_EQ(std::vector<int>{iQuickFile}, Keys(pSheet->quickFiles));
             EXPECT_EQ(std::vector<int>{iQuickProject}, Keys(pSheet->quickProjects));
             answer = Answer(*pSheet, true, true);
         }},
        {"Save", [&](ProjectBinder& b)
         { return b.OnCloseApplicationDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
         true, {EPM_ShowSaveQuickFileAsDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pPanel = sent.First<SShowNameLocationDialog>(EPM_ShowSaveQuickFileAsDialog);
             ASSERT_NE(nullptr, pPanel);
             // The name is noted now, since the flow deletes the quick file's node in the next
             // step and the trash is searched for it at the end.
             sQuickName = pPanel->sName;
         },
         true},
        {"quick file panel", [&](ProjectBinder& b) { return b.OnSaveQuickFileAsDialogOK(m_sOut, "note.txt"); }, true,
         {EPM_CloseSQFADialog, EPM_DelFile, EPM_AddFile, EPM_ShowSaveQuickProjectAsDialog}, nullptr, true},
        {"quick project panel", [&](ProjectBinder& b) { return b.OnSaveQuickProjectAsDialogOK(m_sOut, "Shop"); }, true,
         {EPM_CloseSQPADialog, EPM_AddProject, EPM_DelProject, EPM_ScrollToBottomProjectTree, EPM_ChangeModifyState},
         nullptr, true},
    });
    // The fallback is the marker value too, so the check fails both when quitting left the setting
    // alone and when it is missing.
    EXPECT_NE(-7, pSettings->GetProgramSettingAsInt("PaneArrangement", -7));
    EXPECT_EQ(1u, InterfaceCount(EIM_CloseApplication));
    EXPECT_EQ("typed", ReadFileText(m_sPage));
    const std::string sWritten = ReadFileText(m_sProjectFile);
    EXPECT_EQ(std::string::npos, sWritten.find("written by hand")) << "the project file is written anew";
    EXPECT_NE(std::string::npos, sWritten.find("./css/"));
    EXPECT_EQ("quick text", ReadFileText(m_sOut + "/note.txt"));
    EXPECT_NE(std::string::npos, ReadFileText(m_sOut + "/Shop.lwproj").find("QuickProject1"));
    // After saving under new names the originals are in the trash: the quick file, the quick
    // project's file and the entry named like the project.
    EXPECT_TRUE(Exists(Trash() + sQuickName));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1.lwproj"));
    EXPECT_TRUE(Exists(Trash() + "QuickProject1"));
    ReleaseAllBinders();
    EXPECT_FALSE(ProjectBinder::HasInstance());
}

TEST_F(CoreCloseFlowsTest, AChosenFileThatCannotBeSavedKeepsTheApplicationRunning)
{
    OpenSiteAndTypeIntoThePage();
    // A plain file now stands where the page's folder was, so Site/css/a.css cannot be written.
    ASSERT_TRUE(RemoveTree(m_env.Root() + "Site/css"));
    m_env.WriteFile("Site/css", "now a file");
    // The failed save comes first: it must leave the application running so that the second pass
    // can quit again, this time without saving, and get the one close message.
    for (const bool bSave : {true, false})
    {
        SAnswer answer;
        m_script.Run({
            {"quit", [](ProjectBinder&) { return InterfaceBinder::GetThis()->QuitLoomwright(); }, true,
             {EPM_ShowCloseApplicationDialog},
             [&](const RecordingProjectCallback& sent)
             { answer = Answer(*sent.First<SShowSaveAllDialog>(EPM_ShowCloseApplicationDialog), bSave, false); }},
            {bSave ? "Save" : "Don't Save",
             [&](ProjectBinder& b)
             { return b.OnCloseApplicationDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
             true, bSave ? std::vector<int>{EPM_ShowGenericAlert} : std::vector<int>{}, nullptr, bSave},
        });
        EXPECT_EQ(bSave ? 0u : 1u, InterfaceCount(EIM_CloseApplication));
        // Both answers leave the typed text in memory and marked as modified; declining to save
        // does not undo it.
        EXPECT_EQ("typed", ContentOf(m_iPage).sText);
        EXPECT_TRUE(ContentOf(m_iPage).bModified);
    }
}

TEST_F(CoreCloseFlowsTest, CloseWindowSavesTheChosenFileTrashesTheRestAndDocksAnEmptyWindow)
{
    OpenSiteAndTypeIntoThePage();
    NewQuickFile("dropped");
    SAnswer answer;
    std::string sQuickName;
    m_script.Run({
        {"close window", [](ProjectBinder&) { return InterfaceBinder::GetThis()->CloseInterface(kWindow); }, true,
         {EPM_ShowCloseInterfaceDialog},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pSheet = sent.First<SShowSaveAllDialog>(EPM_ShowCloseInterfaceDialog);
             ASSERT_NE(nullptr, pSheet);
             ASSERT_EQ(1u, pSheet->quickFiles.size());
             sQuickName = pSheet->quickFiles.begin()->second.sNodeName;
             answer = Answer(*pSheet, true, false);
         }},
        {"save the page only", [&](ProjectBinder& b)
         { return b.OnCloseInterfaceDialogOK(answer.mModified, answer.mQuickFiles, answer.mQuickProjects); },
         true, {EPM_ChangeModifyState, EPM_DelProject, EPM_DelFile, EPM_ClearSearchField}, nullptr, true},
    });
    EXPECT_EQ(1u, InterfaceCount(EIM_SendInterfaceToDock));
    EXPECT_EQ(0u, InterfaceCount(EIM_CloseApplication));
    EXPECT_EQ("typed", ReadFileText(m_sPage));
    EXPECT_TRUE(Exists(Trash() + sQuickName));
    const SInterface* pWindow = Manager().FindInterface(kWindow);
    ASSERT_NE(nullptr, pWindow);
    // The window's list holds its internal project too, so an emptied window still has one entry.
    EXPECT_EQ(std::list<int>{pWindow->iInternalProjectID}, pWindow->lProjectIDs);
    EXPECT_TRUE(Manager().FindProject(pWindow->iInternalProjectID)->lFileIDs.empty());
}
// The panels' answers reach the manager with the folder and the name in
// their places, and each acknowledgement reaches its own operation.
TEST_F(CoreCloseFlowsTest, SaveAsPanelAnswersReachTheNormalFileFlowInOrder)
{
    OpenSiteAndTypeIntoThePage();
    const std::string sCss = m_env.Root() + "Site/css";
    using FnAnswer = bool (ProjectBinder::*)();
    // Each bad name is paired with its alert and the acknowledgement that belongs to it. a.css is
    // refused because the page itself stands in that folder.
    const struct
    {
        const char* pszName;
        int iAlert;
        FnAnswer pfnAcknowledge;
    } kRefused[] = {
        {"", EPM_Show_FSA_FileNameIsEmpty, &ProjectBinder::On_FSA_FileNameIsEmpty_OK},
        {"a:b", EPM_Show_FSA_NotValidFileName, &ProjectBinder::On_FSA_NotValidFileName_OK},
        {"a.css", EPM_Show_FSA_FileNameExistsInFS, &ProjectBinder::On_FSA_FileNameExistsInFS_OK},
    };
    for (const auto& refused : kRefused)
    {
        m_script.Run({
            {"Save As", [&](ProjectBinder& b) { return b.OnFileSaveAs(kWindow, m_iPage); }, true, {EPM_ShowFileSaveAsDialog}},
            {std::string("answer ") + refused.pszName,
             [&](ProjectBinder& b) { return b.OnFileSaveAsDialogOK(sCss, refused.pszName); }, true, {refused.iAlert}},
            {"acknowledge", [&](ProjectBinder& b) { return (b.*refused.pfnAcknowledge)(); }, true, {EPM_FSA_AlertDone},
             [](const RecordingProjectCallback& sent)
             { EXPECT_EQ(kWindow, sent.First<SInterfaceRequest>(EPM_FSA_AlertDone)->iInterfaceID); }},
        });
    }
    // No new Save As is needed: the panel of the last refused round is still open after its
    // acknowledgement and takes this answer.
    m_script.Run({{"answer copy.css", [&](ProjectBinder& b) { return b.OnFileSaveAsDialogOK(m_sOut, "copy.css"); }, true,
                   {EPM_CloseFSADialog}, nullptr, true}});
    EXPECT_EQ("typed", ReadFileText(m_sOut + "/copy.css"));
    EXPECT_EQ("disk", ReadFileText(m_sPage));
}

// The two panels that name a quick project: each bad name gets its alert
// and acknowledgement while the panel stays, then a good name is saved in
// the folder the panel gave first.
TEST_F(CoreCloseFlowsTest, ProjectNamePanelsRefuseBadNamesAndSaveUnderTheNameInTheFolder)
{
    using FnAnswer = bool (ProjectBinder::*)(const std::string&, const std::string&);
    using FnAcknowledge = bool (ProjectBinder::*)();
    struct SPanel
    {
        const char* pszFlow;
        std::function<void(int)> fnOpen;
        FnAnswer pfnAnswer;
        // The alert codes are used as a run of numbers from this one: +0 empty, +1 invalid, +2
        // exists, +3 acknowledged. Codes inserted or moved within that run would break the sums
        // below.
        int iEmptyAlert; // then the invalid and the exists alerts, then the acknowledgement
        FnAcknowledge apfnAcknowledge[3];
        // The part from the last dot on is replaced by .lwproj: "Blog 2.0" is saved as "Blog
        // 2.lwproj". A no-break space, the bytes C2 A0, is kept in the name, while a name of plain
        // spaces or tabs counts as empty.
        const char* pszGoodName;
        const char* pszSavedAs;
    };
    const std::vector<SPanel> vPanels = {
        {"save quick project as",
         [&](int iQuick) { m_script.Run({{"open", [&](ProjectBinder& b) { return b.OnProjectSaveAll(kWindow, iQuick); },
                                          true, {EPM_ShowSaveQuickProjectAsDialog}}}); },
         &ProjectBinder::OnSaveQuickProjectAsDialogOK, EPM_Show_SQPA_FileNameIsEmpty,
         {&ProjectBinder::On_SQPA_FileNameIsEmpty_OK, &ProjectBinder::On_SQPA_NotValidFileName_OK,
          &ProjectBinder::On_SQPA_FileNameExistsInFS_OK},
         "Blog 2.0", "Blog 2.lwproj"},
        {"close quick project",
         [&](int iQuick)
         {
             // Closing asks twice: first whether to save, and after a yes for the name and folder.
             // The second panel is the one under test.
             m_script.Run({{"close", [&](ProjectBinder& b) { return b.OnProjectClose(kWindow, iQuick); }, true,
                            {EPM_ShowCloseQuickProjectDialog1}},
                           {"Save", [](ProjectBinder& b) { return b.OnCloseQuickProjectDialog1OK(true); }, true,
                            {EPM_ShowCloseQuickProjectDialog2}}});
         },
         &ProjectBinder::OnCloseQuickProjectDialog2OK, EPM_Show_CQP_ProjectNameIsEmpty,
         {&ProjectBinder::On_CQP_ProjectNameIsEmpty_OK, &ProjectBinder::On_CQP_NotValidProjectName_OK,
          &ProjectBinder::On_CQP_ProjectNameExistsInFS_OK},
         "\xC2\xA0Shop", "\xC2\xA0Shop.lwproj"},
    };
    const struct
    {
        const char* pszName;
        int iAlert; // 0 empty, 1 invalid, 2 exists
        // The text shows the name after its ending is cut. From ".lwproj" nothing is left, so it
        // counts as empty; from ".." a single "." is left, which is not valid; "Taken" becomes
        // Taken.lwproj, which stands on disk.
        std::string sInformative;
    } kRefused[] = {
        {"   ", 0, "Please write a project name."},
        {"\t\t", 0, "Please write a project name."},
        {".lwproj", 0, "Please write a project name."},
        {"a:b", 1, "a:b is not valid. Please write a valid project name."},
        {"..", 1, ". is not valid. Please write a valid project name."},
        {"Taken", 2, m_sOut + "/Taken.lwproj already exists in your file system. Please write a different project name."},
    };
    m_env.WriteFile("out/Taken.lwproj", "");
    // A folder with the bare name does not stand in the way, as the check is for Blog 2.lwproj.
    ASSERT_TRUE(Paths::MakeFolder(m_sOut + "/Blog 2", 0700));
    for (const SPanel& panel : vPanels)
    {
        SCOPED_TRACE(panel.pszFlow);
        // Each panel needs a quick project of its own, because the good name at the end of the
        // round removes it.
        const int iQuick = NewQuickProject();
        // The panel is opened once for the round: the six refusals and the good name are answers
        // to the same panel.
        panel.fnOpen(iQuick);
        for (const auto& refused : kRefused)
        {
            // For "Taken" iAlert is 2, so the alert is iEmptyAlert + 2, the third acknowledgement
            // is called and iEmptyAlert + 3 must follow.
            const int iAlert = panel.iEmptyAlert + refused.iAlert;
            m_script.Run({
                {std::string("answer [") + refused.pszName + "]",
                 [&](ProjectBinder& b) { return (b.*panel.pfnAnswer)(m_sOut, refused.pszName); }, true, {iAlert},
                 [&](const RecordingProjectCallback& sent)
                 { EXPECT_EQ(refused.sInformative, sent.First<SShowAlert>(iAlert)->informativeText); }},
                {"acknowledge", [&](ProjectBinder& b) { return (b.*panel.apfnAcknowledge[refused.iAlert])(); }, true,
                 {panel.iEmptyAlert + 3}},
            });
        }
        m_script.Run({{"good name", [&](ProjectBinder& b) { return (b.*panel.pfnAnswer)(m_sOut, panel.pszGoodName); },
                       true, {EPM_DelProject}, nullptr, true}});
        EXPECT_TRUE(Exists(m_sOut + "/" + panel.pszSavedAs));
        EXPECT_FALSE(Manager().IsInUseProjectID(iQuick));
    }
}

TEST_F(CoreCloseFlowsTest, MenuSaveAndSaveAsWithoutAnActiveEditorChangeNothing)
{
    // The page is typed into but no editor shows it, so the menu commands have no active file to
    // act on; they still return true and send nothing.
    OpenSiteAndTypeIntoThePage(false);
    m_script.Run({
        {"Save", [](ProjectBinder&) { return InterfaceBinder::GetThis()->FileMenuSaveFile(); }, true, {}},
        {"Save As", [](ProjectBinder&) { return InterfaceBinder::GetThis()->FileMenuSaveFileAs(); }, true, {}},
    });
    EXPECT_EQ("disk", ReadFileText(m_sPage));
    EXPECT_TRUE(ContentOf(m_iPage).bModified);
}

TEST_F(CoreCloseFlowsTest, AFileClosedWhileHiddenReleasesItsDocument)
{
    OpenSiteAndTypeIntoThePage();
    int iSecond = -1;
    ASSERT_TRUE(Manager().GetFileID(m_iSite, m_sSecondPage, iSecond));
    // Showing the second page hides the first, and the editor takes a reference to the hidden
    // page's document so that it outlives the switch.
    ASSERT_TRUE(Binder().OnShowFile(kWindow, iSecond));
    ASSERT_EQ(1u, m_views.Messages(SCI_ADDREFDOCUMENT)) << "the hidden page's document is kept";
    std::map<int, SSaveFile> mNone;
    ASSERT_TRUE(Binder().OnProjectClose(kWindow, m_iSite));
    ASSERT_TRUE(Binder().OnCloseNormalProjectDialogOK(mNone));
    EXPECT_FALSE(Manager().IsInUseProjectID(m_iSite));
    // One reference taken, one released. Without the release the hidden document would stay in
    // memory after its project is gone.
    EXPECT_EQ(1u, m_views.Messages(SCI_RELEASEDOCUMENT));
}
TEST_F(CoreCloseFlowsTest, AFileHandedOverByTheFileManagerIsTheNewestRecentFileAndShown)
{
    const std::string sNotes = m_env.WriteFile("notes/todo", "buy milk");
    int iFileID = -1;
    m_script.Run({{"hand over", [&](ProjectBinder&) { return InterfaceBinder::GetThis()->InitMenuGo(sNotes); }, true,
                   {EPM_AddFile, EPM_SetRecentFiles, EPM_ShowAndSelectFile},
                   [&](const RecordingProjectCallback& sent)
                   {
                       const auto* pRecent = sent.First<RecentFileList>(EPM_SetRecentFiles);
                       ASSERT_NE(nullptr, pRecent);
                       ASSERT_FALSE(pRecent->empty());
                       EXPECT_EQ(sNotes, pRecent->back().ToOpen);
                       iFileID = sent.First<SAddFile>(EPM_AddFile)->iFileID;
                   },
                   true}});
    const SInterface* pWindow = Manager().FindInterface(kWindow);
    // A file handed over joins the window's internal project and is its sole file here; its node
    // is a reference.
    const auto& lLoose = Manager().FindProject(pWindow->iInternalProjectID)->lFileIDs;
    EXPECT_EQ(std::vector<int>{iFileID}, std::vector<int>(lLoose.begin(), lLoose.end()));
    EXPECT_EQ(ENT_FileReference, Manager().FindFile(iFileID)->nodeType);
    EXPECT_EQ("buy milk", ContentOf(iFileID).sText);
    int iEditorID = -1;
    EXPECT_TRUE(Manager().IsFileOpenedInInterface(kWindow, iFileID, iEditorID));
    EXPECT_NE(-1, iEditorID);
}
// Panel answers the file system cannot take: the panel has closed, so the
// failed write is what the user is told, and the text stays where it was.
TEST_F(CoreCloseFlowsTest, AnswersTheDiskCannotTakeAreReportedAndKeepTheText)
{
    OpenSiteAndTypeIntoThePage();
    const int iQuick = NewQuickFile("quick text");
    // Three ways to fail: 304 characters are more than the 255 bytes common Linux file systems
    // allow for a name, the second folder does not exist, and the third has a plain file where a
    // folder is needed.
    const struct
    {
        const char* pszWhat;
        std::string sLocation;
        std::string sName;
    } kUnwritable[] = {
        {"name too long", m_sOut, std::string(300, 'n') + ".css"},
        {"missing folder", m_env.Root() + "missing/deeper", "x.css"},
        {"folder is a file", m_sPage, "x.css"},
    };
    for (const bool bQuick : {false, true})
    {
        const int iFileID = bQuick ? iQuick : m_iPage;
        const std::string sText = bQuick ? "quick text" : "typed";
        for (const auto& answer : kUnwritable)
        {
            SCOPED_TRACE(std::string(bQuick ? "quick file, " : "file, ") + answer.pszWhat);
            const std::string sNewPath = answer.sLocation + "/" + answer.sName;
            // The panel closes before the failure is reported, so each round has to start with
            // Save As again.
            m_script.Run({
                {"Save As", [&](ProjectBinder& b) { return b.OnFileSaveAs(kWindow, iFileID); }, true,
                 {bQuick ? EPM_ShowSaveQuickFileAsDialog : EPM_ShowFileSaveAsDialog}},
                {"answer",
                 [&](ProjectBinder& b)
                 {
                     return bQuick ? b.OnSaveQuickFileAsDialogOK(answer.sLocation, answer.sName)
                                   : b.OnFileSaveAsDialogOK(answer.sLocation, answer.sName);
                 },
                 true, {bQuick ? EPM_CloseSQFADialog : EPM_CloseFSADialog, EPM_ShowGenericAlert},
                 [&](const RecordingProjectCallback& sent)
                 {
                     const auto* pAlert = sent.First<SShowGenericAlert>(EPM_ShowGenericAlert);
                     ASSERT_NE(nullptr, pAlert);
                     // Just the start of the text is compared, since the reason for the failure
                     // follows the colon and may differ from case to case.
                     EXPECT_EQ(0u, pAlert->informativeText.find("The file \"" + sNewPath + "\" could not be written: "))
                         << pAlert->informativeText;
                 }},
            });
            EXPECT_FALSE(Exists(sNewPath));
            // A failed save must not cost the user the quick file either: the id stays in use and
            // the text stays modified, so Save As can be tried again.
            EXPECT_TRUE(Manager().IsInUseFileID(iFileID));
            EXPECT_EQ(sText, ContentOf(iFileID).sText);
            EXPECT_TRUE(ContentOf(iFileID).bModified);
        }
    }
    // A folder given with its final "/" is joined with one.
    m_script.Run({{"Save As", [&](ProjectBinder& b) { return b.OnFileSaveAs(kWindow, m_iPage); }, true,
                   {EPM_ShowFileSaveAsDialog}},
                  {"answer with a slash", [&](ProjectBinder& b) { return b.OnFileSaveAsDialogOK(m_sOut + "/", "slash"); },
                   true, {EPM_CloseFSADialog, EPM_AddFile},
                   [&](const RecordingProjectCallback& sent)
                   { EXPECT_EQ(m_sOut + "/slash", sent.First<SAddFile>(EPM_AddFile)->sPath); },
                   true}});
    // The text has lasted through the failed attempts above and is written by the first answer
    // that works.
    EXPECT_EQ("typed", ReadFileText(m_sOut + "/slash"));
}
} // namespace
