/*
 * Lets a test check a project code by comparing one string. The Recording classes derive from the
 * real controllers, views and dialogs and override the methods the codes call, so a call writes a
 * line to a log instead of doing its work. The LW_RECORD macros generate nearly all of these
 * overrides; each takes the receiver from the kName of its class and turns the argument into text
 * with a Show overload. All recorders write to the single log behind Calls(), so lines from
 * different receivers keep their common order. Addresses have to be named before a code is sent,
 * and lines pile up until the log is cleared.
 */
#pragma once

// Recording stand-ins for every receiver of the project codes. Each call is
// kept as one line "<receiver>.<method>(<arguments>)"; an address shows as
// the name the test gave it ("record", "frame", ...).
#include "AddExistingFileDialog.h"
#include "AppController.h"
#include "BackgroundView.h"
#include "EditorController.h"
#include "FolderNewFileDialog.h"
#include "MenuController.h"
#include "NewFileDialog.h"
#include "NewPluginProjectDialog.h"
#include "NewProjectDialog.h"
#include "NewProjectFFDialog.h"
#include "NewProjectFFSDialog.h"
#include "NewProjectFWDialog.h"
#include "OpenFileDialog.h"
#include "OpenProjectDialog.h"
#include "ProjectController.h"
#include "RepairRefDialog.h"
#include "SaveAsDialog.h"
#include "SaveAsTemplateDialog.h"
#include "SaveProjectAsDialog.h"
#include "SearchController.h"
#include "ServerSetts.h"
#include "WebController.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Keeps the lines and the address names, which have separate lifetimes: Clear drops the lines
// only, while a name stays until Forget removes it.
class CallLog
{
public:
    // Builds one line from its three parts: "PC", "setInterfaceId" and "4" give
    // "PC.setInterfaceId(4)", and an empty arguments string leaves "()". The expected strings
    // depend on this exact form, as do the test helpers that look for a leading "self." or a
    // closing "()".
    void Add(const std::string& receiver, const std::string& method, const std::string& arguments);
    // Only the address is kept. The caller goes on owning the object and should call Forget before
    // another object can take the same address.
    void Name(const void* pAddress, const std::string& name);
    // Needed once a named object is destroyed: the allocator may hand its address to the next
    // object, which would then show up under the old name.
    void Forget(const void* pAddress);
    std::string NameOf(const void* pAddress) const;  // "null" or "unknown" when not named
    // The form in which the expected strings are written. The table test splits on the same
    // separator to pick single lines out again.
    std::string Joined() const;                       // the lines joined with "; "
    // Leaves the address names and m_fnOnCall as they are, so a hook that was set earlier still
    // fires after the lines are cleared.
    void Clear() { m_vLines.clear(); }

    // Runs after each line is added, while the receiver is still in the call.
    std::function<void(const std::string& line)> m_fnOnCall;

private:
    // In call order across all receivers; that order is part of what the tests compare.
    std::vector<std::string> m_vLines;
    // Keyed by address and not by content, so two equal records can carry different names.
    std::map<const void*, std::string> m_mNames;
};

// The one log of the test program.
CallLog& Calls();

// The macros reach these overloads by argument type. A pointer such as wxFrame* goes to the const
// void* overload and not to bool, because C++ ranks the conversion to void* above the one to bool.
// Without that overload, pointers would silently turn into truth values.
std::string Show(int iValue);
// Written as a word, so switching something off reads "false" in the log.
std::string Show(bool bValue);
// Puts the text in single quotes, so an empty name shows as '' and differs from a call without
// arguments, which ends in "()".
std::string Show(const std::string& text);
// One overload serves pointers to any object type, since only the name given to the address is
// shown. A null pointer comes out as "null", as in "SC.searchFieldChange(null)".
std::string Show(const void* pAddress);
// Shows the size and no pixels: an image 3 wide and 2 high gives "3x2".
std::string Show(const wxBitmap& image);
// Shows the project names in list order between brackets, "[site, blog]", and "[]" for an empty
// list. The paths set beside the names do not appear.
std::string Show(const RecentProjectList& projects);

// Overrides a method without parameters. #method turns the macro argument into the name in the
// line, so the text cannot drift from the method, and override makes the compiler refuse the class
// if the base has no matching virtual method. The base version is not called.
#define LW_RECORD0(method)                                                                                             \
    void method() override                                                                                             \
    {                                                                                                                  \
        Calls().Add(kName, #method, "");                                                                               \
    }
// For methods that take a record by const reference. The address is logged and not the fields, so
// a line with "record" proves that the very object sent with the code arrived, not a copy. ::Show
// names the global function; a plain Show would stop at a member of that name in the class or its
// bases, and the window classes of wxWidgets have one.
#define LW_RECORD_REF(method, Type)                                                                                    \
    void method(const Type& record) override                                                                           \
    {                                                                                                                  \
        Calls().Add(kName, #method, ::Show(static_cast<const void*>(&record)));                                        \
    }
// For methods whose argument value is the point of the check. Type may itself be a reference: with
// const std::string& the parameter is bound and not copied. A pointer is shown by the name of its
// address, not by what it points to.
#define LW_RECORD_VALUE(method, Type)                                                                                  \
    void method(Type value) override                                                                                   \
    {                                                                                                                  \
        Calls().Add(kName, #method, ::Show(value));                                                                    \
    }

// Replaces the controller's own dialogs and alerts, so their codes can be sent without a window
// opening and waiting for an answer. The dispatch is inherited from AppController and is what the
// tests exercise.
class RecordingMainController : public AppController
{
public:
    // The table test uses the "self." prefix to work out what should remain when no other receiver
    // is set. The macros find kName by plain lookup, so each recorder has to define its own.
    static constexpr const char* kName = "self";

    // Recorded, then stored as the real method does.
    void setMainLanguage(const std::string& name) override;

    // Most of these log the address of the record. showInitialMenuWithRecentProjects is recorded
    // by value instead, so the log shows the names in the list that was passed, and
    // showOpenProjectOrFileDialog shows its text in quotes.
    LW_RECORD0(showAndStartProgIndi)
    LW_RECORD0(hideAndStopProgIndi)
    LW_RECORD_REF(showAndStartProgIndiItem, SProgressForItem)
    LW_RECORD_REF(hideAndStopProgIndiItem, SProgressForItem)
    LW_RECORD0(showTaskbarMsg)
    LW_RECORD_REF(sendTaskbarMsg, STaskBarMessage)
    LW_RECORD0(hideTaskbarMsg)
    LW_RECORD0(showUserAgreementParams)
    LW_RECORD_VALUE(showDailyTips, int)
    LW_RECORD_VALUE(showInitialMenuWithRecentProjects, const RecentProjectList&)
    LW_RECORD_REF(displayGenericAlert, SShowGenericAlert)
    LW_RECORD_REF(displayAlertReplaceExternalDrop, SShow_EDD_DragExistsInFS)
    LW_RECORD_REF(displayAlertReplaceInternalDrop, SShow_IDD_DragExistsInFS)
    LW_RECORD_REF(displayAlertDirtyFile, SShowCloseFileDialog)
    LW_RECORD_REF(displayAlertCloseQuickProject, SShowCloseQuickProjectDialog1)
    LW_RECORD_REF(displayAlertShouldUpdateMultipleFS, SShouldUpdateFilesFromFileSystem)
    LW_RECORD_REF(displayAlertProjLoadFail, SShowProjectLoadFail)
    LW_RECORD_REF(showSaveFilesFoldRefDelAlert, SShowDeleteFolderReferenceDialog)
    LW_RECORD_REF(showSaveFilesProjCloseAlert, SShowCloseNormalProjectDialog)
    LW_RECORD_REF(showSaveFilesProjDelAlert, SShowDeleteProjectDialog2)
    LW_RECORD_REF(showSaveFilesIntCloseAlert, SShowCloseInterfaceDialog)
    LW_RECORD_REF(showSaveFilesCloseAllAlert, SShowCloseAllDialog)
    LW_RECORD_REF(showSaveFilesAppCloseAlert, SShowCloseApplicationDialog)
    LW_RECORD_REF(showNewProjDialog, SShowNewProjectFromTemplateDialog)
    LW_RECORD_REF(showNewProjFromWebsiteDialog, SShowNewProjectFromWebsiteDialog)
    LW_RECORD_REF(showNewPluginProjDialog, SShowNewPluginProjectDialog)
    LW_RECORD_REF(showNewProjFFDialog, SShowNewProjectFromSelectionDialog)
    LW_RECORD_REF(showNewProjFromServerDialog, SShowNewProjectFromServerDialog)
    LW_RECORD_REF(showServerSettingsForNewProjFromServerDialog, SShowNewProjectFromServerServerDialog)
    LW_RECORD_REF(showOpenFileDialog, SShowOpenFileDialog)
    LW_RECORD_REF(showAddExistingFileFoldDialog, SShowCopyLinkExistingFFDialog)
    LW_RECORD_REF(showNewFileDialog, SShowNewFileDialog)
    LW_RECORD_REF(showFolderNewFileDialog, SShowFolderNewFileDialog)
    LW_RECORD_REF(showAddExistingFileDialog, SShowAddExistingFilesOrFoldersDialog)
    LW_RECORD_REF(showAddExistingFileProjDialog, SShowProjectAddExistingFilesOrFoldersDialog)
    LW_RECORD_REF(showRepairFileReferenceDialog, SShowRepairFileRefDialog)
    LW_RECORD_REF(showRepairFoldReferenceDialog, SShowRepairFolderRefDialog)
    LW_RECORD_REF(showSaveFileAsDialog, SShowFileSaveAsDialog)
    LW_RECORD_REF(showSaveQuickFileAsDialog, SShowSaveQuickFileAsDialog)
    LW_RECORD_REF(showSaveAsProjectTemplateDialog, SShowProjectSaveAsTemplateDialog)
    LW_RECORD_REF(showSaveQuickProjectAsDialog, SShowSaveQuickProjectAsDialog)
    LW_RECORD_REF(showSaveCloseQuickProjectDialog, SShowCloseQuickProjectDialog2)
    LW_RECORD_REF(showOpenProjectDialog, SShowOpenProjectDialog)
    LW_RECORD_VALUE(showOpenProjectOrFileDialog, const std::string&)
    LW_RECORD0(showDummyOpenPanelDialog)
    LW_RECORD_REF(showAddToProjectDialog, SShowAddToProjectDialog)
    LW_RECORD0(scrollToBottomProjectTree)
};

// Two methods do not fit the macros and are declared by hand. showAndSelectFile takes two numbers,
// logged as "showAndSelectFile(9, 7)" for file 9 in project 7, and isImageObject has to write its
// answer into the record, so its parameter is not const.
class RecordingProjectController : public ProjectController
{
public:
    // Two letters, as in the menu and search recorders: the first interface test cuts the receiver
    // out of a line with substr(0, 2).
    static constexpr const char* kName = "PC";

    // The methods recorded by value get a number taken out of the record, so startEditingProject
    // shows 7 where its neighbours show "record".
    LW_RECORD_VALUE(setInternalProjectId, int)
    LW_RECORD_VALUE(setInterfaceId, int)
    LW_RECORD_REF(addNewTempFolder, SShowNewFolder)
    LW_RECORD_REF(alertEmptyFolderName, SShow_NF_FolderNameIsEmpty)
    LW_RECORD_REF(alertInvalidFolderName, SShow_NF_NotValidFolderName)
    LW_RECORD_REF(alertFolderExists, SShow_NF_FolderNameExistsInFS)
    LW_RECORD_REF(alertInParentFolderName, SShow_NF_FolderExistsInParent)
    LW_RECORD_REF(startEditingNewFolder, SSetNewFolderInEditionMode)
    LW_RECORD_REF(alertSaveProjectBeforeUpload, SShowUploadProjectDialog)
    LW_RECORD_REF(alertSaveFolderBeforeUpload, SShowUploadFolderDialog)
    LW_RECORD_REF(alertSaveFileBeforeUpload, SShowUploadFileDialog)
    LW_RECORD_REF(alertSaveFileBeforeDuplicate, SShowDuplicateFileDialog)
    LW_RECORD_REF(alertSaveFolderBeforeDuplicate, SShowDuplicateFolderDialog)
    LW_RECORD_REF(alertDeleteFileRef, SShowDeleteFileReferenceDialog)
    LW_RECORD_REF(alertSaveProjectBeforeSaveAsTemplate, SShowSaveAsTemplateSaveProjectDialog)
    LW_RECORD_REF(alertDeleteFilename, SShowDeleteFileDialog)
    LW_RECORD_REF(alertDeleteFolderName, SShowDeleteFolderDialog)
    LW_RECORD_REF(alertDeleteProjectName, SShowDeleteProjectDialog1)
    LW_RECORD_REF(alertInInterfaceProjectNameLP, SShowProjectIsCurrentlyInInterfaceLP)
    LW_RECORD_REF(renameProject, SRenameProject)
    LW_RECORD_REF(alertEmptyProjectName, SShow_PR_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidProjectName, SShow_PR_NotValidProjectName)
    LW_RECORD_REF(alertProjectExists, SShow_PR_ProjectNameExistsInFS)
    LW_RECORD_REF(alertInInterfaceProjectName, SShow_PR_ProjectExistsInInterface)
    LW_RECORD_VALUE(startEditingProject, int)
    LW_RECORD_REF(renameFolder, SRenameFolder)
    LW_RECORD_REF(alertEmptyFolderNameRF, SShow_FR_FolderNameIsEmpty)
    LW_RECORD_REF(alertInvalidFolderNameRF, SShow_FR_NotValidFolderName)
    LW_RECORD_REF(alertFolderExistsRF, SShow_FR_FolderNameExistsInFS)
    LW_RECORD_REF(alertInParentFolderNameRF, SShow_FR_FolderExistsInParent)
    LW_RECORD_REF(startEditingFolder, SSetFolderInEditionMode)
    LW_RECORD_REF(renameFile, SRenameFile)
    LW_RECORD_REF(alertEmptyFilename, SShow_FIR_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_FIR_NotValidFileName)
    LW_RECORD_REF(alertFileExists, SShow_FIR_FileNameExistsInFS)
    LW_RECORD_REF(alertInParentFilename, SShow_FIR_FileExistsInParent)
    LW_RECORD_REF(startEditingFile, SSetFileInEditionMode)
    LW_RECORD_REF(setItemLocation, SSetItemLocation)
    LW_RECORD_REF(setItemState, SSetItemState)
    LW_RECORD_REF(addProject, SAddProject)
    LW_RECORD_REF(deleteProject, SDelProject)
    LW_RECORD_REF(addFolder, SAddFolder)
    LW_RECORD_REF(deleteFolder, SDelFolder)
    void showAndSelectFile(int iFileId, int inProject) override;
    LW_RECORD0(deselectAll)
    LW_RECORD_REF(addFile, SAddFile)
    LW_RECORD_REF(addFiles, SAddFiles)
    LW_RECORD_REF(deleteFile, SDelFile)
    LW_RECORD_REF(addOpenFile, SAddOpenFile)
    LW_RECORD0(refreshProjectTree)
    LW_RECORD_VALUE(closeFileWithId, int)
    LW_RECORD_REF(selectShowedFile, SSelectShowedFile)
    LW_RECORD_REF(changeModifyState, SChangeModifyState)
    LW_RECORD_REF(changeItemValidState, SChangeItemValidState)
    // Answers true, so that a test can see the answer reach the sender.
    void isImageObject(SImageQuestion& record) override;
};

// The two recent lists are logged by address, which shows that the list sent with the code is the
// one handed on; the names inside it are not compared.
class RecordingMenuController : public MenuController
{
public:
    static constexpr const char* kName = "MC";

    LW_RECORD_VALUE(setInterfaceId, int)
    LW_RECORD0(initRecentProjects)
    LW_RECORD_REF(setRecentProjects, RecentProjectList)
    LW_RECORD_REF(setRecentFiles, RecentFileList)
};

// The search field is recorded as a pointer, so the log tells a field that is there,
// "searchField", from a missing one, "null".
class RecordingSearchController : public SearchController
{
public:
    static constexpr const char* kName = "SC";

    LW_RECORD_VALUE(setInterfaceId, int)
    LW_RECORD_VALUE(searchFieldChange, wxSearchCtrl*)
};

// The setters get a string and not the language record, so the quoted text shows which field of
// the record was read.
class RecordingEditorController : public EditorController
{
public:
    static constexpr const char* kName = "EC";

    LW_RECORD_VALUE(setMainLanguageShort, const std::string&)
    LW_RECORD_VALUE(setMainLangName, const std::string&)
    LW_RECORD_VALUE(setSecondLanguageShort, const std::string&)
    LW_RECORD_VALUE(setSecondLangName, const std::string&)
};

// Both switches are logged with their value, so turning a control off cannot pass for turning it
// on; code 201 expects false for both.
class RecordingWebController : public WebController
{
public:
    static constexpr const char* kName = "WC";

    LW_RECORD_VALUE(setEnableBrowsersList, bool)
    LW_RECORD_VALUE(setEnableEditBrowseControl, bool)
};

// setDelegate shows the editor controller under the name given to its address, "EC" in the table,
// and setImage shows the size of the picture.
class RecordingBackgroundView : public BackgroundView
{
public:
    static constexpr const char* kName = "BV";

    LW_RECORD0(setDefaultImage)
    LW_RECORD_VALUE(setDelegate, EditorController*)
    LW_RECORD_VALUE(setImage, const wxBitmap&)
};

// close is recorded like any other call, so no dialog ends and the same object can serve code
// after code.
class RecordingNewProjectDialog : public NewProjectDialog
{
public:
    static constexpr const char* kName = "NewProjectDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyProjectName, SShow_NPFT_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidProjectName, SShow_NPFT_NotValidProjectName)
    LW_RECORD_REF(alertProjectExists, SShow_NPFT_ProjectNameExistsInFS)
    LW_RECORD_REF(alertInInterfaceProjectName, SShow_NPFT_ProjectExistsInInterface)
};

// This dialog is handed the project name and not a record, so its alerts show the text, as in
// "alertProjectExists('site')", and the alert for an empty name has nothing to pass.
class RecordingNewProjectFWDialog : public NewProjectFWDialog
{
public:
    static constexpr const char* kName = "NewProjectFWDialog";

    LW_RECORD0(close)
    LW_RECORD0(alertEmptyProjectName)
    LW_RECORD_VALUE(alertInvalidProjectName, const std::string&)
    LW_RECORD_VALUE(alertProjectExists, const std::string&)
    LW_RECORD_VALUE(alertInInterfaceProjectName, const std::string&)
};

// The alerts for an empty, invalid or existing name are called after filenames here but take
// project-name records; an expected line has to use the method name.
class RecordingNewPluginProjectDialog : public NewPluginProjectDialog
{
public:
    static constexpr const char* kName = "NewPluginProjectDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyFilename, SShow_NPP_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_NPP_NotValidProjectName)
    LW_RECORD_REF(alertFileExists, SShow_NPP_ProjectNameExistsInFS)
    LW_RECORD_REF(alertInInterfaceProjectName, SShow_NPP_ProjectExistsInInterface)
};

// Code 35 makes two calls here, setDialogInfo2 and then show2. The log keeps both, so a swapped
// order fails the test.
class RecordingNewProjectFFDialog : public NewProjectFFDialog
{
public:
    static constexpr const char* kName = "NewProjectFFDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(setDialogInfo2, SShowNewProjectFromSelectionSelectionDialog)
    LW_RECORD_VALUE(show2, wxFrame*)
    LW_RECORD_REF(alertEmptyProjectName, SShow_NPFS_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidProjectName, SShow_NPFS_NotValidProjectName)
    LW_RECORD_REF(alertProjectExists, SShow_NPFS_ProjectNameExistsInFS)
    LW_RECORD_REF(alertInInterfaceProjectName, SShow_NPFS_ProjectExistsInInterface)
};

// Codes 43 to 53 are split between this dialog and the server settings below: alerts about the
// project name land here, those about the server, the local path and the selection land there.
class RecordingNewProjectFFSDialog : public NewProjectFFSDialog
{
public:
    static constexpr const char* kName = "NewProjectFFSDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyProjectName, SShow_NPFFS_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidProjectName, SShow_NPFFS_NotValidProjectName)
    LW_RECORD_REF(alertProjectExists, SShow_NPFFS_ProjectNameExistsInFS)
    LW_RECORD_REF(alertInInterfaceProjectName, SShow_NPFFS_ProjectExistsInInterface)
};

class RecordingServerSetts : public ServerSetts
{
public:
    // Ends in Dialog although the class does not, so expected lines must say "ServerSettsDialog".
    static constexpr const char* kName = "ServerSettsDialog";

    LW_RECORD0(closeServerSettsDialog)
    LW_RECORD_REF(alertNoServerSelected, SShow_NPFFS_NoServerSelected)
    LW_RECORD_REF(alertLocalPathIsEmpty, SShow_NPFFS_LocalPathIsEmpty)
    LW_RECORD_REF(alertNoSelectedItems, SShow_NPFFS_NoSelectedItems)
};

class RecordingOpenFileDialog : public OpenFileDialog
{
public:
    static constexpr const char* kName = "OpenFileDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertInProjectFilename, SShow_OF_FileNameExistsInInternalProject)
};

// Reached from three runs of codes: 66 to 68, 87 to 90, and 93 to 94. close and
// alertInProjectFilename serve more than one of them, so a line alone does not tell which code was
// sent.
class RecordingAddExistingFileDialog : public AddExistingFileDialog
{
public:
    static constexpr const char* kName = "AddExistingFileDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertFileExists, SShow_CLEFF_FFExistsInFS)
    LW_RECORD_REF(alertInParentFilename, SShow_CLEFF_FFExistsInParent)
    LW_RECORD_REF(alertNoSelectedProject, SShow_AEFOF_NoSelectedProject)
    LW_RECORD_REF(alertInProjectFilename, SShow_AEFOF_FFExistsInProjectRoot)
    LW_RECORD0(setFocusProjectCombobox)
};

// alertInProjectFilename gets the message text while the other alerts get their record, so code 76
// shows 'index.html' in quotes.
class RecordingNewFileDialog : public NewFileDialog
{
public:
    static constexpr const char* kName = "NewFileDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertNoSelectedProject, SShow_NFI_NoSelectedProject)
    LW_RECORD_REF(alertEmptyFilename, SShow_NFI_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_NFI_NotValidFileName)
    LW_RECORD_REF(alertFileExists, SShow_NFI_FileNameExistsInFS)
    LW_RECORD_VALUE(alertInProjectFilename, const std::string&)
    LW_RECORD0(setFocusProjectCombobox)
};

// focusFilenameField takes no argument, so code 85 reaches it even without a record; the alerts
// need theirs.
class RecordingFolderNewFileDialog : public FolderNewFileDialog
{
public:
    static constexpr const char* kName = "FolderNewFileDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyFilename, SShow_FNFI_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_FNFI_NotValidFileName)
    LW_RECORD_REF(alertFileExists, SShow_FNFI_FileNameExistsInFS)
    LW_RECORD_REF(alertInParentFilename, SShow_FNFI_FileExistsInParent)
    LW_RECORD0(focusFilenameField)
};

// One dialog serves files and folders: codes 125 and 131 both close it, and the two alerts differ
// by method name.
class RecordingRepairRefDialog : public RepairRefDialog
{
public:
    static constexpr const char* kName = "RepairRefDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertInvalidFileReference, SShow_RFR_NotValidReference)
    LW_RECORD_REF(alertInvalidFolderReference, SShow_RFOR_NotValidReference)
};

// Ordinary and quick files share the dialog and its close but have alerts of their own, so a
// quick-file code that reached the wrong alert would show in the method name.
class RecordingSaveAsDialog : public SaveAsDialog
{
public:
    static constexpr const char* kName = "SaveAsDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyFilename, SShow_FSA_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_FSA_NotValidFileName)
    LW_RECORD_REF(alertFileExists, SShow_FSA_FileNameExistsInFS)
    LW_RECORD_REF(alertEmptyQuickFilename, SShow_SQFA_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidQuickFilename, SShow_SQFA_NotValidFileName)
    LW_RECORD_REF(alertQuickFileExists, SShow_SQFA_FileNameExistsInFS)
};

class RecordingSaveAsTemplateDialog : public SaveAsTemplateDialog
{
public:
    static constexpr const char* kName = "SaveAsTemplateDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyFilename, SShow_PSAT_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilename, SShow_PSAT_NotValidProjectName)
    LW_RECORD_REF(alertFileExists, SShow_PSAT_ProjectNameExistsInFS)
};

// The suffixes keep two sets of alerts apart in one dialog: codes 155 to 157 reach the SQPA
// methods and 163 to 165 the CQP ones, while 154 and 162 both call close.
class RecordingSaveProjectAsDialog : public SaveProjectAsDialog
{
public:
    static constexpr const char* kName = "SaveProjectAsDialog";

    LW_RECORD0(close)
    LW_RECORD_REF(alertEmptyFilenameSQPA, SShow_SQPA_FileNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilenameSQPA, SShow_SQPA_NotValidFileName)
    LW_RECORD_REF(alertFileExistsSQPA, SShow_SQPA_FileNameExistsInFS)
    LW_RECORD_REF(alertEmptyFilenameCQP, SShow_CQP_ProjectNameIsEmpty)
    LW_RECORD_REF(alertInvalidFilenameCQP, SShow_CQP_NotValidProjectName)
    LW_RECORD_REF(alertFileExistsCQP, SShow_CQP_ProjectNameExistsInFS)
};

// Showing this dialog is recorded on the main controller, which leaves close as the one call to
// log here.
class RecordingOpenProjectDialog : public OpenProjectDialog
{
public:
    static constexpr const char* kName = "OpenProjectDialog";

    LW_RECORD0(close)
};

#undef LW_RECORD0
#undef LW_RECORD_REF
#undef LW_RECORD_VALUE
