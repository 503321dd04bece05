// The project manager's codes, 0 to 207: what each one reaches, with the
// records the core sends.
#include "DispatchTable.h"
#include "ProjectCodesFixture.h"

#include <climits>
#include <memory>
#include <set>
#include <sstream>

namespace
{

// Static, because the record filled below holds only a pointer to the list, which must stay valid
// after Fill has returned and for as long as any record is in use.
const RecentProjectList& SomeRecentProjects()
{
    static RecentProjectList vProjects = []
    {
        RecentProjectList v(1);
        v[0].Set("site", "/work/site.lwproj");
        return v;
    }();
    return vProjects;
}

// The fields the converted entries read get values of their own; every
// other record is sent as the core builds it.
template <class TRecord> void Fill(TRecord&) {}
// A plain overload wins over the template above when the type matches exactly, so adding one is
// enough to give a record its values. It has to stand above Make: ordinary lookup inside a
// template sees only what is declared before it, and for an overload placed further down the empty
// template could be used without any warning.
void Fill(SFirstInterfaceInfo& info)
{
    info.iInterfaceID = 3;
    info.iMainEditorID = 1;
    info.iEditor2ID = 2;
    info.iInternalProjectID = 0;
    info.bShowUserAgreement = false;
    // Tips are switched on, yet row 0 expects no call for them; only the situation of 0 leads to
    // one, for the initial menu.
    info.bShowDailyTips = true;
    info.iInitialSituation = 0;
    // The field takes a pointer to a non-const list. Nothing may write through it, since the same
    // static list is shared by every record built here.
    info.pRecentProjects = const_cast<RecentProjectList*>(&SomeRecentProjects());
}
// Rows 22 to 24 pass on just this name, so their lines show 'site' and not "record".
void Fill(SNewProjectFromWebsiteName& record)
{
    record.sProjectName = "site";
}
// Two rows use this type in different ways: 76 hands on the text, 94 the whole record.
void Fill(SShowAlert& record)
{
    record.messageText = "index.html";
}
// Differs from the file id 9 used below, so a line shows which of the two ids was read.
void Fill(SProjectRequest& record)
{
    record.iProjectID = 7;
}
// Taken for records of exactly this type. For a class derived from it the template would be the
// better match and leave the location unset, and row 169 would then not show '/start/'.
void Fill(SShowLocationDialog& record)
{
    record.sLocation = "/start/";
}
// The two names differ only in case, which is enough to tell them apart in a line: row 178 shows
// 'PHP', rows 179 and 180 show 'php'.
void Fill(SSetLanguage& record)
{
    record.sLangName = "PHP";
    record.sLangShortName = "php";
}
// Different numbers for project and file, because the receiver takes them in the opposite order to
// the fields here: row 186 expects (9, 7), the file first.
void Fill(SShowAndSelectFile& record)
{
    record.iProjectID = 7;
    record.iFileID = 9;
}
void Fill(SCloseFile& record)
{
    record.iFileID = 9;
}
void Fill(SEditorBackImage& record)
{
    record.sImagePath = "/nowhere/picture.png";
}

using Record = std::shared_ptr<void>;
// A named function and not a null pointer in the table, so Send can call pfnRecord for every row,
// and a test can compare with None to see which codes carry no record.
Record None()
{
    return nullptr;
}
// Gives one function per record type, all with the same signature, so the rows can store them side
// by side. The shared_ptr remembers how to destroy the real type even though Record points to
// void, so the destructor of TRecord runs when the last copy goes.
template <class TRecord> Record Make()
{
    // make_shared value-initialises the object, so plain members without a default of their own
    // start at zero and not at random values.
    auto pRecord = std::make_shared<TRecord>();
    Fill(*pRecord);
    return pRecord;
}

// One row says what is sent and what must come back. The same rows serve three tests, which derive
// their expectations for a missing receiver or a missing record from pszCalls.
struct SProjectCodeCase
{
    int iCode;
    // A function and not a ready-made record, so each send gets a new object and nothing a
    // receiver writes into it reaches the next test.
    Record (*pfnRecord)();
    const char* pszCalls;  // "record" is the record sent with the code
};

// Row i holds code i, so a new code goes in at its own place. Calls stand in the order they must
// happen: code 35 fills the dialog before showing it, and code 201 touches three receivers in
// turn. An empty string means that no call is expected, be it for an acknowledgement or, as in row
// 202, because the record leads to nothing. Where a row has a record but its line does not say
// "record", the receiver gets fields taken out of it, 7 in row 111, or nothing at all, "()" in row
// 21.
const SProjectCodeCase kProjectCodes[] = {
    {0, Make<SFirstInterfaceInfo>,
     "PC.setInternalProjectId(0); PC.setInterfaceId(3); MC.setInterfaceId(3); SC.setInterfaceId(3); "
     "self.showInitialMenuWithRecentProjects([site])"},
    {1, None, "MC.initRecentProjects()"},
    {2, Make<RecentProjectList>, "MC.setRecentProjects(record)"},
    {3, Make<RecentFileList>, "MC.setRecentFiles(record)"},
    {4, None, "self.showAndStartProgIndi()"},
    {5, None, "self.hideAndStopProgIndi()"},
    {6, Make<SProgressForItem>, "self.showAndStartProgIndiItem(record)"},
    {7, Make<SProgressForItem>, "self.hideAndStopProgIndiItem(record)"},
    {8, None, "self.showTaskbarMsg()"},
    {9, Make<STaskBarMessage>, "self.sendTaskbarMsg(record)"},
    {10, None, "self.hideTaskbarMsg()"},
    {11, Make<SShowGenericAlert>, "self.displayGenericAlert(record)"},
    {12, Make<SShowNewProjectFromTemplateDialog>, "self.showNewProjDialog(record)"},
    {13, None, "NewProjectDialog.close()"},
    {14, Make<SShow_NPFT_ProjectNameIsEmpty>, "NewProjectDialog.alertEmptyProjectName(record)"},
    {15, Make<SShow_NPFT_NotValidProjectName>, "NewProjectDialog.alertInvalidProjectName(record)"},
    {16, Make<SShow_NPFT_ProjectNameExistsInFS>, "NewProjectDialog.alertProjectExists(record)"},
    {17, Make<SShow_NPFT_ProjectExistsInInterface>, "NewProjectDialog.alertInInterfaceProjectName(record)"},
    {18, Make<SInterfaceRequest>, ""},
    {19, Make<SShowNewProjectFromWebsiteDialog>, "self.showNewProjFromWebsiteDialog(record)"},
    {20, None, "NewProjectFWDialog.close()"},
    {21, Make<SInterfaceRequest>, "NewProjectFWDialog.alertEmptyProjectName()"},
    {22, Make<SNewProjectFromWebsiteName>, "NewProjectFWDialog.alertInvalidProjectName('site')"},
    {23, Make<SNewProjectFromWebsiteName>, "NewProjectFWDialog.alertProjectExists('site')"},
    {24, Make<SNewProjectFromWebsiteName>, "NewProjectFWDialog.alertInInterfaceProjectName('site')"},
    {25, Make<SInterfaceRequest>, ""},
    {26, Make<SShowNewPluginProjectDialog>, "self.showNewPluginProjDialog(record)"},
    {27, None, "NewPluginProjectDialog.close()"},
    {28, Make<SShow_NPP_ProjectNameIsEmpty>, "NewPluginProjectDialog.alertEmptyFilename(record)"},
    {29, Make<SShow_NPP_NotValidProjectName>, "NewPluginProjectDialog.alertInvalidFilename(record)"},
    {30, Make<SShow_NPP_ProjectNameExistsInFS>, "NewPluginProjectDialog.alertFileExists(record)"},
    {31, Make<SShow_NPP_ProjectExistsInInterface>, "NewPluginProjectDialog.alertInInterfaceProjectName(record)"},
    {32, Make<SInterfaceRequest>, ""},
    {33, Make<SShowNewProjectFromSelectionDialog>, "self.showNewProjFFDialog(record)"},
    {34, None, "NewProjectFFDialog.close()"},
    {35, Make<SShowNewProjectFromSelectionSelectionDialog>,
     "NewProjectFFDialog.setDialogInfo2(record); NewProjectFFDialog.show2(frame)"},
    {36, None, ""},
    {37, Make<SShow_NPFS_ProjectNameIsEmpty>, "NewProjectFFDialog.alertEmptyProjectName(record)"},
    {38, Make<SShow_NPFS_NotValidProjectName>, "NewProjectFFDialog.alertInvalidProjectName(record)"},
    {39, Make<SShow_NPFS_ProjectNameExistsInFS>, "NewProjectFFDialog.alertProjectExists(record)"},
    {40, Make<SShow_NPFS_ProjectExistsInInterface>, "NewProjectFFDialog.alertInInterfaceProjectName(record)"},
    {41, Make<SInterfaceRequest>, ""},
    {42, Make<SShowNewProjectFromServerDialog>, "self.showNewProjFromServerDialog(record)"},
    {43, None, "NewProjectFFSDialog.close()"},
    {44, Make<SShowNewProjectFromServerServerDialog>, "self.showServerSettingsForNewProjFromServerDialog(record)"},
    {45, None, "ServerSettsDialog.closeServerSettsDialog()"},
    {46, Make<SShow_NPFFS_ProjectNameIsEmpty>, "NewProjectFFSDialog.alertEmptyProjectName(record)"},
    {47, Make<SShow_NPFFS_NotValidProjectName>, "NewProjectFFSDialog.alertInvalidProjectName(record)"},
    {48, Make<SShow_NPFFS_ProjectNameExistsInFS>, "NewProjectFFSDialog.alertProjectExists(record)"},
    {49, Make<SShow_NPFFS_ProjectExistsInInterface>, "NewProjectFFSDialog.alertInInterfaceProjectName(record)"},
    {50, Make<SInterfaceRequest>, ""},
    {51, Make<SShow_NPFFS_NoServerSelected>, "ServerSettsDialog.alertNoServerSelected(record)"},
    {52, Make<SShow_NPFFS_LocalPathIsEmpty>, "ServerSettsDialog.alertLocalPathIsEmpty(record)"},
    {53, Make<SShow_NPFFS_NoSelectedItems>, "ServerSettsDialog.alertNoSelectedItems(record)"},
    {54, Make<SInterfaceRequest>, ""},
    {55, Make<SShowOpenFileDialog>, "self.showOpenFileDialog(record)"},
    {56, None, "OpenFileDialog.close()"},
    {57, Make<SShow_OF_FileNameExistsInInternalProject>, "OpenFileDialog.alertInProjectFilename(record)"},
    {58, Make<SInterfaceRequest>, ""},
    {59, Make<SShowNewFolder>, "PC.addNewTempFolder(record)"},
    {60, Make<SShow_NF_FolderNameIsEmpty>, "PC.alertEmptyFolderName(record)"},
    {61, Make<SShow_NF_NotValidFolderName>, "PC.alertInvalidFolderName(record)"},
    {62, Make<SShow_NF_FolderNameExistsInFS>, "PC.alertFolderExists(record)"},
    {63, Make<SShow_NF_FolderExistsInParent>, "PC.alertInParentFolderName(record)"},
    {64, Make<SSetNewFolderInEditionMode>, "PC.startEditingNewFolder(record)"},
    {65, Make<SShowCopyLinkExistingFFDialog>, "self.showAddExistingFileFoldDialog(record)"},
    {66, None, "AddExistingFileDialog.close()"},
    {67, Make<SShow_CLEFF_FFExistsInFS>, "AddExistingFileDialog.alertFileExists(record)"},
    {68, Make<SShow_CLEFF_FFExistsInParent>, "AddExistingFileDialog.alertInParentFilename(record)"},
    {69, Make<SInterfaceRequest>, ""},
    {70, Make<SShowNewFileDialog>, "self.showNewFileDialog(record)"},
    {71, None, "NewFileDialog.close()"},
    {72, Make<SShow_NFI_NoSelectedProject>, "NewFileDialog.alertNoSelectedProject(record)"},
    {73, Make<SShow_NFI_FileNameIsEmpty>, "NewFileDialog.alertEmptyFilename(record)"},
    {74, Make<SShow_NFI_NotValidFileName>, "NewFileDialog.alertInvalidFilename(record)"},
    {75, Make<SShow_NFI_FileNameExistsInFS>, "NewFileDialog.alertFileExists(record)"},
    {76, Make<SShowAlert>, "NewFileDialog.alertInProjectFilename('index.html')"},
    {77, Make<SInterfaceRequest>, "NewFileDialog.setFocusProjectCombobox()"},
    {78, Make<SInterfaceRequest>, ""},
    {79, Make<SShowFolderNewFileDialog>, "self.showFolderNewFileDialog(record)"},
    {80, None, "FolderNewFileDialog.close()"},
    {81, Make<SShow_FNFI_FileNameIsEmpty>, "FolderNewFileDialog.alertEmptyFilename(record)"},
    {82, Make<SShow_FNFI_NotValidFileName>, "FolderNewFileDialog.alertInvalidFilename(record)"},
    {83, Make<SShow_FNFI_FileNameExistsInFS>, "FolderNewFileDialog.alertFileExists(record)"},
    {84, Make<SShow_FNFI_FileExistsInParent>, "FolderNewFileDialog.alertInParentFilename(record)"},
    {85, Make<SInterfaceRequest>, "FolderNewFileDialog.focusFilenameField()"},
    {86, Make<SShowAddExistingFilesOrFoldersDialog>, "self.showAddExistingFileDialog(record)"},
    {87, None, "AddExistingFileDialog.close()"},
    {88, Make<SShow_AEFOF_NoSelectedProject>, "AddExistingFileDialog.alertNoSelectedProject(record)"},
    {89, Make<SShow_AEFOF_FFExistsInProjectRoot>, "AddExistingFileDialog.alertInProjectFilename(record)"},
    {90, Make<SInterfaceRequest>, "AddExistingFileDialog.setFocusProjectCombobox()"},
    {91, Make<SInterfaceRequest>, ""},
    {92, Make<SShowProjectAddExistingFilesOrFoldersDialog>, "self.showAddExistingFileProjDialog(record)"},
    {93, None, "AddExistingFileDialog.close()"},
    {94, Make<SShowAlert>, "AddExistingFileDialog.alertInProjectFilename(record)"},
    {95, Make<SInterfaceRequest>, ""},
    {96, Make<SShow_EDD_DragExistsInFS>, "self.displayAlertReplaceExternalDrop(record)"},
    {97, Make<SShow_IDD_DragExistsInFS>, "self.displayAlertReplaceInternalDrop(record)"},
    {98, Make<SShowCloseFileDialog>, "self.displayAlertDirtyFile(record)"},
    {99, Make<SShowUploadProjectDialog>, "PC.alertSaveProjectBeforeUpload(record)"},
    {100, Make<SShowUploadFolderDialog>, "PC.alertSaveFolderBeforeUpload(record)"},
    {101, Make<SShowUploadFileDialog>, "PC.alertSaveFileBeforeUpload(record)"},
    {102, Make<SShowDuplicateFileDialog>, "PC.alertSaveFileBeforeDuplicate(record)"},
    {103, Make<SShowDuplicateFolderDialog>, "PC.alertSaveFolderBeforeDuplicate(record)"},
    {104, Make<SShowDeleteFileReferenceDialog>, "PC.alertDeleteFileRef(record)"},
    {105, Make<SShowDeleteFolderReferenceDialog>, "self.showSaveFilesFoldRefDelAlert(record)"},
    {106, Make<SRenameProject>, "PC.renameProject(record)"},
    {107, Make<SShow_PR_ProjectNameIsEmpty>, "PC.alertEmptyProjectName(record)"},
    {108, Make<SShow_PR_NotValidProjectName>, "PC.alertInvalidProjectName(record)"},
    {109, Make<SShow_PR_ProjectNameExistsInFS>, "PC.alertProjectExists(record)"},
    {110, Make<SShow_PR_ProjectExistsInInterface>, "PC.alertInInterfaceProjectName(record)"},
    {111, Make<SProjectRequest>, "PC.startEditingProject(7)"},
    {112, Make<SRenameFolder>, "PC.renameFolder(record)"},
    {113, Make<SShow_FR_FolderNameIsEmpty>, "PC.alertEmptyFolderNameRF(record)"},
    {114, Make<SShow_FR_NotValidFolderName>, "PC.alertInvalidFolderNameRF(record)"},
    {115, Make<SShow_FR_FolderNameExistsInFS>, "PC.alertFolderExistsRF(record)"},
    {116, Make<SShow_FR_FolderExistsInParent>, "PC.alertInParentFolderNameRF(record)"},
    {117, Make<SSetFolderInEditionMode>, "PC.startEditingFolder(record)"},
    {118, Make<SRenameFile>, "PC.renameFile(record)"},
    {119, Make<SShow_FIR_FileNameIsEmpty>, "PC.alertEmptyFilename(record)"},
    {120, Make<SShow_FIR_NotValidFileName>, "PC.alertInvalidFilename(record)"},
    {121, Make<SShow_FIR_FileNameExistsInFS>, "PC.alertFileExists(record)"},
    {122, Make<SShow_FIR_FileExistsInParent>, "PC.alertInParentFilename(record)"},
    {123, Make<SSetFileInEditionMode>, "PC.startEditingFile(record)"},
    {124, Make<SShowRepairFileRefDialog>, "self.showRepairFileReferenceDialog(record)"},
    {125, None, "RepairRefDialog.close()"},
    {126, Make<SSetItemLocation>, "PC.setItemLocation(record)"},
    {127, Make<SSetItemState>, "PC.setItemState(record)"},
    {128, Make<SShow_RFR_NotValidReference>, "RepairRefDialog.alertInvalidFileReference(record)"},
    {129, Make<SInterfaceRequest>, ""},
    {130, Make<SShowRepairFolderRefDialog>, "self.showRepairFoldReferenceDialog(record)"},
    {131, None, "RepairRefDialog.close()"},
    {132, Make<SShow_RFOR_NotValidReference>, "RepairRefDialog.alertInvalidFolderReference(record)"},
    {133, Make<SInterfaceRequest>, ""},
    {134, Make<SShowFileSaveAsDialog>, "self.showSaveFileAsDialog(record)"},
    {135, None, "SaveAsDialog.close()"},
    {136, Make<SShow_FSA_FileNameIsEmpty>, "SaveAsDialog.alertEmptyFilename(record)"},
    {137, Make<SShow_FSA_NotValidFileName>, "SaveAsDialog.alertInvalidFilename(record)"},
    {138, Make<SShow_FSA_FileNameExistsInFS>, "SaveAsDialog.alertFileExists(record)"},
    {139, Make<SInterfaceRequest>, ""},
    {140, Make<SShowSaveQuickFileAsDialog>, "self.showSaveQuickFileAsDialog(record)"},
    {141, None, "SaveAsDialog.close()"},
    {142, Make<SShow_SQFA_FileNameIsEmpty>, "SaveAsDialog.alertEmptyQuickFilename(record)"},
    {143, Make<SShow_SQFA_NotValidFileName>, "SaveAsDialog.alertInvalidQuickFilename(record)"},
    {144, Make<SShow_SQFA_FileNameExistsInFS>, "SaveAsDialog.alertQuickFileExists(record)"},
    {145, Make<SInterfaceRequest>, ""},
    {146, Make<SShowSaveAsTemplateSaveProjectDialog>, "PC.alertSaveProjectBeforeSaveAsTemplate(record)"},
    {147, Make<SShowProjectSaveAsTemplateDialog>, "self.showSaveAsProjectTemplateDialog(record)"},
    {148, None, "SaveAsTemplateDialog.close()"},
    {149, Make<SShow_PSAT_ProjectNameIsEmpty>, "SaveAsTemplateDialog.alertEmptyFilename(record)"},
    {150, Make<SShow_PSAT_NotValidProjectName>, "SaveAsTemplateDialog.alertInvalidFilename(record)"},
    {151, Make<SShow_PSAT_ProjectNameExistsInFS>, "SaveAsTemplateDialog.alertFileExists(record)"},
    {152, Make<SInterfaceRequest>, ""},
    {153, Make<SShowSaveQuickProjectAsDialog>, "self.showSaveQuickProjectAsDialog(record)"},
    {154, None, "SaveProjectAsDialog.close()"},
    {155, Make<SShow_SQPA_FileNameIsEmpty>, "SaveProjectAsDialog.alertEmptyFilenameSQPA(record)"},
    {156, Make<SShow_SQPA_NotValidFileName>, "SaveProjectAsDialog.alertInvalidFilenameSQPA(record)"},
    {157, Make<SShow_SQPA_FileNameExistsInFS>, "SaveProjectAsDialog.alertFileExistsSQPA(record)"},
    {158, Make<SInterfaceRequest>, ""},
    {159, Make<SShowCloseNormalProjectDialog>, "self.showSaveFilesProjCloseAlert(record)"},
    {160, Make<SShowCloseQuickProjectDialog1>, "self.displayAlertCloseQuickProject(record)"},
    {161, Make<SShowCloseQuickProjectDialog2>, "self.showSaveCloseQuickProjectDialog(record)"},
    {162, None, "SaveProjectAsDialog.close()"},
    {163, Make<SShow_CQP_ProjectNameIsEmpty>, "SaveProjectAsDialog.alertEmptyFilenameCQP(record)"},
    {164, Make<SShow_CQP_NotValidProjectName>, "SaveProjectAsDialog.alertInvalidFilenameCQP(record)"},
    {165, Make<SShow_CQP_ProjectNameExistsInFS>, "SaveProjectAsDialog.alertFileExistsCQP(record)"},
    {166, Make<SInterfaceRequest>, ""},
    {167, Make<SShowOpenProjectDialog>, "self.showOpenProjectDialog(record)"},
    {168, None, "OpenProjectDialog.close()"},
    {169, Make<SShowOpenProjectDialog>, "self.showOpenProjectOrFileDialog('/start/')"},
    {170, None, ""},
    {171, Make<SShowDeleteFileDialog>, "PC.alertDeleteFilename(record)"},
    {172, Make<SShowDeleteFolderDialog>, "PC.alertDeleteFolderName(record)"},
    {173, Make<SShowDeleteProjectDialog1>, "PC.alertDeleteProjectName(record)"},
    {174, Make<SShowDeleteProjectDialog2>, "self.showSaveFilesProjDelAlert(record)"},
    {175, Make<SShowCloseInterfaceDialog>, "self.showSaveFilesIntCloseAlert(record)"},
    {176, Make<SShowCloseAllDialog>, "self.showSaveFilesCloseAllAlert(record)"},
    {177, Make<SShowCloseApplicationDialog>, "self.showSaveFilesAppCloseAlert(record)"},
    {178, Make<SSetLanguage>, "self.setMainLanguage('PHP')"},
    {179, Make<SSetLanguage>, "EC.setMainLanguageShort('php'); EC.setMainLangName('php')"},
    {180, Make<SSetLanguage>, "EC.setSecondLanguageShort('php'); EC.setSecondLangName('php')"},
    {181, None, "self.showDummyOpenPanelDialog()"},
    {182, Make<SAddProject>, "PC.addProject(record)"},
    {183, Make<SDelProject>, "PC.deleteProject(record)"},
    {184, Make<SAddFolder>, "PC.addFolder(record)"},
    {185, Make<SDelFolder>, "PC.deleteFolder(record)"},
    {186, Make<SShowAndSelectFile>, "PC.showAndSelectFile(9, 7)"},
    {187, None, "PC.deselectAll()"},
    {188, Make<SAddFile>, "PC.addFile(record)"},
    {189, Make<SDelFile>, "PC.deleteFile(record)"},
    {190, Make<SAddOpenFile>, "PC.addOpenFile(record)"},
    {191, None, "PC.refreshProjectTree()"},
    {192, None, "self.scrollToBottomProjectTree()"},
    {193, None, "SC.searchFieldChange(searchField)"},
    {194, Make<SShouldUpdateFilesFromFileSystem>, "self.displayAlertShouldUpdateMultipleFS(record)"},
    {195, Make<SCloseFile>, "PC.closeFileWithId(9)"},
    {196, Make<SSelectShowedFile>, "PC.selectShowedFile(record)"},
    {197, Make<SChangeModifyState>, "PC.changeModifyState(record)"},
    {198, Make<SChangeItemValidState>, "PC.changeItemValidState(record)"},
    {199, Make<SShowAddToProjectDialog>, "self.showAddToProjectDialog(record)"},
    {200, None, ""},
    {201, None,
     "BV.setDefaultImage(); BV.setDelegate(EC); WC.setEnableBrowsersList(false); "
     "WC.setEnableEditBrowseControl(false); EC.setMainLanguageShort('HTML')"},
    // A path that names no picture; pictures have their own test.
    {202, Make<SEditorBackImage>, ""},
    {203, Make<SImageQuestion>, "PC.isImageObject(record)"},
    {204, Make<SShowProjectIsCurrentlyInInterfaceLP>, "PC.alertInInterfaceProjectNameLP(record)"},
    {205, None, ""},
    {206, Make<SShowProjectLoadFail>, "self.displayAlertProjLoadFail(record)"},
    {207, Make<SAddFiles>, "PC.addFiles(record)"},
};

// The lines of a call list that pass the test.
template <class TKeep> std::string Lines(const std::string& calls, TKeep keep)
{
    // Works on the joined text, so no argument in the table may contain a semicolon; it would be
    // cut in two there. The commas inside "[site, blog]" do no harm.
    std::string kept;
    std::stringstream in(calls);
    std::string line;
    // For an empty list of calls the first getline already fails, and the result is empty too.
    while (std::getline(in, line, ';'))
    {
        // Splitting at ';' leaves the blank of the "; " separator at the front of every line but
        // the first. It has to go, because IsOwnCall looks at the very start of the line.
        if (!line.empty() && line[0] == ' ')
            line.erase(0, 1);
        // Kept lines are joined in the log's own form, so the result can be compared directly with
        // a new log. From row 0, IsOwnCall keeps just
        // "self.showInitialMenuWithRecentProjects([site])".
        if (!line.empty() && keep(line))
            kept += (kept.empty() ? "" : "; ") + line;
    }
    return kept;
}

// Sends a row's code with a fresh record of the row's type, or with none.
std::string Send(AppController& controller, const SProjectCodeCase& row, bool bWithRecord)
{
    // Held in a local until the function returns, so the raw pointer below stays valid through the
    // whole dispatch.
    Record pRecord = row.pfnRecord();
    // Null in two cases: the test wants the record left out, or the row has none to send.
    void* pSent = bWithRecord ? pRecord.get() : nullptr;
    // Has to come before the dispatch, because the name is looked up while each line is written.
    Calls().Name(pSent, "record");
    std::string calls = ProjectCodesTest::Dispatch(controller, row.iCode, pSent);
    // The record dies at the end of this function and a later one may get the same address, so the
    // name must not outlive it.
    Calls().Forget(pSent);
    return calls;
}

bool IsOwnCall(const std::string& line)
{
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix and spares a search through the rest of the line.
    return line.rfind("self.", 0) == 0;
}

bool TakesNoArgument(const std::string& line)
{
    // The length check comes first because size() - 2 would wrap around for a shorter string.
    // "PC.deselectAll()" passes; "PC.setInterfaceId(3)" does not, and neither would
    // "setMainLanguage('')", whose quotes mark an argument.
    return line.size() > 2 && line.compare(line.size() - 2, 2, "()") == 0;
}

TEST_F(ProjectCodesTest, EveryCodeReachesTheReceiverOfTheTable)
{
    // EXPECT and not ASSERT, so one wrong code does not hide the others; the message names the
    // code, since several rows share the same line.
    for (const SProjectCodeCase& row : kProjectCodes)
        EXPECT_EQ(row.pszCalls, Send(m_controller, row, true)) << "code " << row.iCode;
}

TEST_F(ProjectCodesTest, WithEveryReceiverNullOnlyTheControllerItselfActs)
{
    // A controller of its own, with none of the fixture's receivers attached. Rows for other
    // receivers must then come out empty and must not crash, while row 0 still asks for the
    // initial menu. One object serves all the rows, so the codes also run one after another on the
    // same controller.
    RecordingMainController bare;
    for (const SProjectCodeCase& row : kProjectCodes)
        EXPECT_EQ(Lines(row.pszCalls, IsOwnCall), Send(bare, row, true)) << "code " << row.iCode;
}

TEST_F(ProjectCodesTest, WithoutItsRecordOnlyMethodsThatTakeNoneAreSent)
{
    for (const SProjectCodeCase& row : kProjectCodes)
    {
        // A row built with None sends null anyway, so its full line is expected. For the others a
        // method that needs the record must be left out: row 22 gives nothing, while row 21 still
        // reaches alertEmptyProjectName() and row 77 setFocusProjectCombobox(). Row 0 falls silent
        // altogether, since each of its calls has an argument.
        const std::string expected = row.pfnRecord == None ? row.pszCalls : Lines(row.pszCalls, TakesNoArgument);
        EXPECT_EQ(expected, Send(m_controller, row, false)) << "code " << row.iCode;
    }
}

TEST(ProjectCodeTableTest, HasOneRowPerCodeInOrder)
{
    // ASSERT, because the array takes its length from the rows: with a row missing, the loop below
    // would read past the end. The codes 0 to 207 make 208 rows.
    ASSERT_EQ(208u, sizeof(kProjectCodes) / sizeof(kProjectCodes[0]));
    for (int i = 0; i < 208; ++i)
        EXPECT_EQ(i, kProjectCodes[i].iCode);
}

// The kinds the table gives its entries: re-posted codes, guarded dialogs
// and acknowledgements.
TEST(ProjectCodeTableTest, MarksHopsGuardsAndAcknowledgements)
{
    // Written out by hand and not derived from the rows above, because a line of calls does not
    // show by which way the code got there: codes 2 and 3 both reach the menu controller, but only
    // 2 is a hop.
    const std::set<int> hops{2, 4, 5, 6, 7, 8, 9, 10, 182, 183, 184, 188, 192, 197, 203, 207};
    // The rows with an empty line, except 202. That code does have work to do, and stays silent in
    // the table only because its record names no picture.
    const std::set<int> nothing{18, 25, 32, 36, 41, 50, 54, 58, 69, 78, 91, 95, 129, 133, 139, 145, 152, 158, 166, 170,
                                200, 205};
    // The codes that reach a dialog object: first those that stand alone or in short groups, then
    // the longer runs added below. Together they come to 79.
    std::set<int> guarded{34, 35, 43, 45, 56, 57, 66, 67, 68, 87, 88, 89, 90, 93, 94, 125, 128, 131, 132, 168};
    // Both ends of a range belong to it, so {13, 17} adds five codes. Only the first pair spells
    // out its type; the list takes its element type from that one, and the bare braces after it
    // are converted.
    for (auto [iFirst, iLast] : {std::pair{13, 17}, {20, 24}, {27, 31}, {37, 40}, {46, 49}, {51, 53}, {71, 77}, {80, 85},
                                 {135, 138}, {141, 144}, {148, 151}, {154, 157}, {162, 165}})
        for (int i = iFirst; i <= iLast; ++i)
            guarded.insert(i);

    const SDispatchTable& table = ProjectCodesTable();
    // Also ASSERT, since pEntries is a bare pointer and the loop relies on 208 entries being
    // there.
    ASSERT_EQ(208u, table.nCount);
    // With a first code of 0 the index into pEntries equals the code, which the loop then checks
    // entry by entry.
    EXPECT_EQ(0, table.iFirstCode);
    for (int i = 0; i < 208; ++i)
    {
        const SDispatchEntry& entry = table.pEntries[i];
        EXPECT_EQ(i, entry.iCode);
        // Comparing the two truth values checks both directions: a code in the set must have the
        // kind, and a code outside it must not. An entry that is in none of the three sets may
        // have any other kind.
        EXPECT_EQ(hops.count(i) == 1, entry.eKind == EDP_Hop) << "code " << i;
        EXPECT_EQ(nothing.count(i) == 1, entry.eKind == EDP_Nothing) << "code " << i;
        EXPECT_EQ(guarded.count(i) == 1, entry.eKind == EDP_Guarded) << "code " << i;
    }
}

TEST_F(ProjectCodesTest, CodesOutsideTheTableDoNothing)
{
    // A real record is sent, so the silence comes from the code being out of range and not from a
    // missing record.
    SAddProject record;
    // -1 and 208 lie just outside the two ends; the extreme values of int catch a range check that
    // overflows or turns a negative code into an index.
    for (int iCode : {-1, 208, 209, INT_MIN, INT_MAX})
        EXPECT_EQ("", Dispatch(m_controller, iCode, &record)) << "code " << iCode;
}

} // namespace
