/*
 * Turns the numeric codes 0 to 207 into calls on the main controller, its dialogs and its
 * sub-controllers. A constant table holds one row per code, with a kind, the receiver's and
 * method's names as text, and a plain function taking the controller and an untyped record
 * pointer. Templates build most of these functions from a method pointer, reading the record's
 * type off the method's parameter; the rest are written by hand where a record must be unpacked or
 * several calls made. Receivers are looked up in the controller's fields at call time, so a code
 * for a null receiver does nothing. Compile-time checks tie a row's position to its code, and one
 * function at the end hands the table out.
 */
#include "AddExistingFileDialog.h"
#include "AppController.h"
#include "AppDelegate.h"
#include "BackgroundView.h"
#include "DispatchTable.h"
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

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/srchctrl.h>

#include <type_traits>

namespace
{

// The record type a receiver method takes, or void when it takes none.
template <class TMethod> struct SMethodRecord;
// Matches a method without parameters; the void type tells Send to leave the record pointer alone.
// Only methods that return void and take at most one argument have a specialisation here, so a row
// naming any other kind of method does not compile.
template <class TClass> struct SMethodRecord<void (TClass::*)()>
{
    using Type = void;
};
// Reference and const are stripped so that the result can name the object behind the untyped
// pointer: a parameter of type const SShowAlert& gives SShowAlert. A pointer parameter is not
// unwrapped, so its record would be read as a pointer to that pointer.
template <class TClass, class TArg> struct SMethodRecord<void (TClass::*)(TArg)>
{
    using Type = std::remove_cv_t<std::remove_reference_t<TArg>>;
};

// Sends one method to a receiver that may not exist yet, with the record
// when the method takes one. A missing record is not guessed at.
template <auto pfnMethod, class TReceiver> void Send(TReceiver* pReceiver, void* pUserParam)
{
    using TRecord = typename SMethodRecord<decltype(pfnMethod)>::Type;
    // A dialog's code may arrive while its field is still null; the call is then dropped silently.
    // This test runs whatever kind the table row has, since the kind is not passed to the handler.
    if (pReceiver == nullptr)
        return;
    // The branch is chosen at compile time because the cast below could not be dereferenced for a
    // void type. A method without a parameter runs even if a record was sent, while one with a
    // parameter is skipped when the record is null. The cast itself is unchecked: changing a
    // method's parameter type also changes how the sender's bytes are read, so both ends must
    // change together.
    if constexpr (std::is_void_v<TRecord>)
        (pReceiver->*pfnMethod)();
    else if (pUserParam != nullptr)
        (pReceiver->*pfnMethod)(*static_cast<TRecord*>(pUserParam));
}

// Gives a controller method the function signature that the table stores. The method is a template
// argument and not a captured value, so the result is an ordinary function whose address can stand
// in a constexpr row.
template <auto pfnMethod> void ToSelf(AppController& controller, void* pUserParam)
{
    // The receiver is the address of a reference and so not null; in Send only the test of the
    // record can stop the call.
    Send<pfnMethod>(&controller, pUserParam);
}

// Works like ToSelf, but for an object that the controller points to. The template holds which
// field to read, not the pointer in it, so the constant table stays right while dialogs are
// created and released.
template <auto pField, auto pfnMethod> void ToField(AppController& controller, void* pUserParam)
{
    // The field is read anew on each call. Send deduces the receiver's type apart from the
    // method's class, so a method that a dialog inherits from a base class can be named as well.
    Send<pfnMethod>(controller.*pField, pUserParam);
}

// The record of a converted entry, or null.
template <class TRecord> const TRecord* RecordOf(void* pUserParam)
{
    // The cast is right only if the sender of the code passed exactly this record type; nothing at
    // run time checks it. Null stays null, which is why the handlers below test the result before
    // reading a field.
    return static_cast<const TRecord*>(pUserParam);
}

// Handles code 0: spreads the interface's ids to the objects that need them, then decides what the
// user sees first. The agreement and the tips exclude each other here, with the agreement winning
// when both flags are set. The initial menu is decided separately and can accompany either.
void FirstInterface(AppController& c, void* pUserParam)
{
    const SFirstInterfaceInfo* pInfo = RecordOf<SFirstInterfaceInfo>(pUserParam);
    // Without a record the ids keep their former values and no window or menu is asked for.
    if (pInfo == nullptr)
        return;
    // The ids are stored before the agreement or the menu below is asked for, so code reached from
    // there finds them already set.
    c.m_iInterfaceId = pInfo->iInterfaceID;
    c.m_iMainEditorId = pInfo->iMainEditorID;
    c.m_iEditor2Id = pInfo->iEditor2ID;
    c.m_iInternalProjectId = pInfo->iInternalProjectID;
    // Each receiver is tested on its own, so a missing one does not keep the ids from the others.
    // One created after this point is not told from here.
    if (c.m_pProjectController != nullptr)
    {
        c.m_pProjectController->setInternalProjectId(pInfo->iInternalProjectID);
        c.m_pProjectController->setInterfaceId(pInfo->iInterfaceID);
    }
    if (c.m_pMenuController != nullptr)
        c.m_pMenuController->setInterfaceId(pInfo->iInterfaceID);
    // The delegate passes an interface id along with the paths it opens, so this has to happen
    // before the command line's files and folders are handled.
    if (c.m_pAppDelegate != nullptr)
        c.m_pAppDelegate->setInterfaceId(pInfo->iInterfaceID);
    if (c.m_pSearchController != nullptr)
        c.m_pSearchController->setInterfaceId(pInfo->iInterfaceID);
    // The tips wait for the agreement to be accepted, and for launch end:
    // shown while the main window is still being built, they came under it.
    if (pInfo->bShowUserAgreement)
        c.showUserAgreementParams();
    else if (pInfo->bShowDailyTips && c.m_pAppDelegate != nullptr)
        c.m_pAppDelegate->setShowDailyTips(true);
    // Only the value 0 asks for the menu; with any other value the list of recent projects in the
    // record is not used here.
    if (pInfo->iInitialSituation == 0)
    {
        // Stands in for a missing list, so a null pointer in the record shows the menu with no
        // projects instead of being dereferenced. Being static, it outlives the call, and a
        // reference to it stays valid.
        static const RecentProjectList kNoProjects;
        c.showInitialMenuWithRecentProjects(pInfo->pRecentProjects != nullptr ? *pInfo->pRecentProjects : kNoProjects);
    }
}

// Serves codes 22, 23 and 24, which differ only in the alert given as template argument. These
// alerts take the project name as a string, not the record around it, so ToField would cast the
// record to the wrong type; the name is taken out here first.
template <void (NewProjectFWDialog::*pfnAlert)(const std::string&)> void WebsiteNameAlert(AppController& c, void* pUserParam)
{
    const SNewProjectFromWebsiteName* pRecord = RecordOf<SNewProjectFromWebsiteName>(pUserParam);
    if (c.m_pNewProjectFWDialog != nullptr && pRecord != nullptr)
        (c.m_pNewProjectFWDialog->*pfnAlert)(pRecord->sProjectName);
}

// Handles code 35, which moves the dialog for files and folders on to its second step. It works on
// a dialog that already exists and creates none, so the code has no effect before the dialog has
// been opened.
void SelectionStep(AppController& c, void* pUserParam)
{
    const auto* pRecord = RecordOf<SShowNewProjectFromSelectionSelectionDialog>(pUserParam);
    if (c.m_pNewProjectFFDialog == nullptr || pRecord == nullptr)
        return;
    // The record is handed over before the step is shown, so show2 already has the contents it is
    // to present.
    c.m_pNewProjectFFDialog->setDialogInfo2(*pRecord);
    c.m_pNewProjectFFDialog->show2(c.m_pMainWindow);
}

// Code 76 has no sender; its record is laid out as the other new-file alerts.
void FileInProjectAlert(AppController& c, void* pUserParam)
{
    const SShowAlert* pRecord = RecordOf<SShowAlert>(pUserParam);
    if (c.m_pNewFileDialog != nullptr && pRecord != nullptr)
        c.m_pNewFileDialog->alertInProjectFilename(pRecord->messageText);
}

// Handles code 111. The method takes the project's id and not the request record, so the id is
// picked out here instead of going through ToField.
void EditProjectAgain(AppController& c, void* pUserParam)
{
    const SProjectRequest* pRecord = RecordOf<SProjectRequest>(pUserParam);
    if (c.m_pProjectController != nullptr && pRecord != nullptr)
        c.m_pProjectController->startEditingProject(pRecord->iProjectID);
}

// Handles code 169 by taking the location out of the record. The receiver is the controller
// itself, so only the record needs a test.
void OpenProjectOrFile(AppController& c, void* pUserParam)
{
    const SShowOpenProjectDialog* pRecord = RecordOf<SShowOpenProjectDialog>(pUserParam);
    if (pRecord != nullptr)
        c.showOpenProjectOrFileDialog(pRecord->sLocation);
}

// Handles code 178 and passes on the language's full name. EditorLanguage below receives the same
// record type but reads the short name, so the two fields must not be swapped.
void MainLanguage(AppController& c, void* pUserParam)
{
    const SSetLanguage* pRecord = RecordOf<SSetLanguage>(pUserParam);
    if (pRecord != nullptr)
        c.setMainLanguage(pRecord->sLangName);
}

// The editor bar shows the short name in both of its fields.
template <void (EditorController::*pfnShort)(const std::string&), void (EditorController::*pfnName)(const std::string&)>
void EditorLanguage(AppController& c, void* pUserParam)
{
    // Code 179 instantiates this with the setters of the main editor, code 180 with those of the
    // second. A record whose short name is "PHP" puts "PHP" through both setters, whatever its
    // full name says.
    const SSetLanguage* pRecord = RecordOf<SSetLanguage>(pUserParam);
    if (c.m_pEditorController == nullptr || pRecord == nullptr)
        return;
    (c.m_pEditorController->*pfnShort)(pRecord->sLangShortName);
    (c.m_pEditorController->*pfnName)(pRecord->sLangShortName);
}

void ShowAndSelectFile(AppController& c, void* pUserParam)
{
    const SShowAndSelectFile* pRecord = RecordOf<SShowAndSelectFile>(pUserParam);
    // The order is file first, then project. Both values are ids, so keep to this order when
    // changing the call.
    if (c.m_pProjectController != nullptr && pRecord != nullptr)
        c.m_pProjectController->showAndSelectFile(pRecord->iFileID, pRecord->iProjectID);
}

void ClearSearchField(AppController& c, void*)
{
    // ChangeValue sends no text event, unlike SetValue. Emptying the field therefore does not
    // start a search by itself, and the explicit call below is the only one.
    if (c.m_pToolBarSearchField != nullptr)
        c.m_pToolBarSearchField->ChangeValue(wxEmptyString);
    // Reported by hand, and only after the field has been emptied, so that the search controller
    // finds the new text and not the old.
    if (c.m_pSearchController != nullptr)
        c.m_pSearchController->searchFieldChange(c.m_pToolBarSearchField);
}

void CloseFile(AppController& c, void* pUserParam)
{
    const SCloseFile* pRecord = RecordOf<SCloseFile>(pUserParam);
    if (c.m_pProjectController != nullptr && pRecord != nullptr)
        c.m_pProjectController->closeFileWithId(pRecord->iFileID);
}

// Handles code 201, and does more than the row's text says: besides the default picture it resets
// the browser controls and the language shown. The three parts have separate null tests, so one
// missing receiver does not stop the others.
void ResetEditorBack(AppController& c, void*)
{
    if (c.m_pMainEditorBackView != nullptr)
    {
        c.m_pMainEditorBackView->setDefaultImage();
        // The delegate is set here together with the default picture. SetEditorBack changes only
        // the picture and leaves the delegate as it is.
        c.m_pMainEditorBackView->setDelegate(c.m_pEditorController);
    }
    if (c.m_pWebController != nullptr)
    {
        c.m_pWebController->setEnableBrowsersList(false);
        c.m_pWebController->setEnableEditBrowseControl(false);
    }
    // Only the short-name setter is called here, whereas EditorLanguage sets both fields.
    if (c.m_pEditorController != nullptr)
        c.m_pEditorController->setMainLanguageShort("HTML");
}

// Any file may be named: one that is not a picture leaves the old picture
// in place and puts up no error box.
void SetEditorBack(AppController& c, void* pUserParam)
{
    const SEditorBackImage* pRecord = RecordOf<SEditorBackImage>(pUserParam);
    // Tested first, so that no image handlers are registered and no file is read when there is
    // nothing to show the picture in.
    if (c.m_pMainEditorBackView == nullptr || pRecord == nullptr)
        return;
    // The initialiser of a local static runs once, so the handlers are registered at the first
    // picture and not again. The comma expression is there because the wx function returns
    // nothing. Without the handlers LoadFile could not decode formats such as PNG or JPEG.
    static const bool bHandlers = (wxInitAllImageHandlers(), true);
    (void)bHandlers;
    // Declared outside the inner block because the picture is needed after the log has been
    // switched back on.
    wxImage image;
    {
        // Suspends wx logging until the block ends, on the early return too. The braces keep the
        // silence to the loading alone, so later messages are still shown.
        wxLogNull noErrorBox;
        // The path in the record holds UTF-8 bytes; the explicit conversion keeps file names with
        // accents from depending on the locale. A failed load leaves here before setImage is
        // reached.
        if (!image.LoadFile(wxString::FromUTF8(pRecord->sImagePath)) || !image.IsOk())
            return;
    }
    c.m_pMainEditorBackView->setImage(wxBitmap(image));
}

// Table rows. The receiver is the field's name, "self" for the controller.
#define LW_NOTHING(code) {code, EDP_Nothing, "", "", nullptr}
// The method's name is used twice, as text and as the member to call, so the text in the row
// cannot drift away from what is called.
#define LW_SELF(code, kind, method) {code, kind, "self", #method, ToSelf<&AppController::method>}
// Class must be the type the field points to, or a base of it; a field paired with an unrelated
// class does not compile. For example, the row for code 13 calls
// ToField<&AppController::m_pNewProjectDialog, &NewProjectDialog::close>.
#define LW_FIELD(code, kind, field, Class, method)                                                                   \
    {code, kind, #field, #method, ToField<&AppController::field, &Class::method>}
// Short form for the project controller. LW_PC(59, EDP_Direct, addNewTempFolder) gives a row with
// the texts "m_pProjectController" and "addNewTempFolder" and a ToField handler for that pair.
#define LW_PC(code, kind, method) LW_FIELD(code, kind, m_pProjectController, ProjectController, method)
// For handlers written by hand. The two texts are typed in and not checked against the handler, so
// update them together. A handler with a comma between its template arguments needs parentheses
// around it, as in codes 179 and 180, or the preprocessor takes the comma as the start of another
// macro argument.
#define LW_SPECIAL(code, kind, receiver, method, handler) {code, kind, receiver, method, handler}

// The position of a row is its code, so rows may not be moved or removed; a code without work
// keeps its place through LW_NOTHING. Those rows have a null handler, which must not be called.
// Several flows share one dialog field: codes 66, 87 and 93 all close m_pAddExistingFileDialog,
// and codes 135 and 141 both close m_pSaveAsDialog. A change to such a dialog therefore touches
// more than one group.
constexpr SDispatchEntry kEntries[] = {
    LW_SPECIAL(0, EDP_Converted, "self", "first interface", FirstInterface),
    // Recent items.
    LW_FIELD(1, EDP_Direct, m_pMenuController, MenuController, initRecentProjects),
    LW_FIELD(2, EDP_Hop, m_pMenuController, MenuController, setRecentProjects),
    LW_FIELD(3, EDP_Direct, m_pMenuController, MenuController, setRecentFiles),
    // Progress and the task bar.
    LW_SELF(4, EDP_Hop, showAndStartProgIndi),
    LW_SELF(5, EDP_Hop, hideAndStopProgIndi),
    LW_SELF(6, EDP_Hop, showAndStartProgIndiItem),
    LW_SELF(7, EDP_Hop, hideAndStopProgIndiItem),
    LW_SELF(8, EDP_Hop, showTaskbarMsg),
    LW_SELF(9, EDP_Hop, sendTaskbarMsg),
    LW_SELF(10, EDP_Hop, hideTaskbarMsg),
    LW_SELF(11, EDP_Direct, displayGenericAlert),
    // New project from a template.
    LW_SELF(12, EDP_Direct, showNewProjDialog),
    LW_FIELD(13, EDP_Guarded, m_pNewProjectDialog, NewProjectDialog, close),
    LW_FIELD(14, EDP_Guarded, m_pNewProjectDialog, NewProjectDialog, alertEmptyProjectName),
    LW_FIELD(15, EDP_Guarded, m_pNewProjectDialog, NewProjectDialog, alertInvalidProjectName),
    LW_FIELD(16, EDP_Guarded, m_pNewProjectDialog, NewProjectDialog, alertProjectExists),
    LW_FIELD(17, EDP_Guarded, m_pNewProjectDialog, NewProjectDialog, alertInInterfaceProjectName),
    LW_NOTHING(18),
    // New project from a web site.
    LW_SELF(19, EDP_Direct, showNewProjFromWebsiteDialog),
    LW_FIELD(20, EDP_Guarded, m_pNewProjectFWDialog, NewProjectFWDialog, close),
    LW_FIELD(21, EDP_Guarded, m_pNewProjectFWDialog, NewProjectFWDialog, alertEmptyProjectName),
    LW_SPECIAL(22, EDP_Guarded, "m_pNewProjectFWDialog", "alertInvalidProjectName",
               WebsiteNameAlert<&NewProjectFWDialog::alertInvalidProjectName>),
    LW_SPECIAL(23, EDP_Guarded, "m_pNewProjectFWDialog", "alertProjectExists",
               WebsiteNameAlert<&NewProjectFWDialog::alertProjectExists>),
    LW_SPECIAL(24, EDP_Guarded, "m_pNewProjectFWDialog", "alertInInterfaceProjectName",
               WebsiteNameAlert<&NewProjectFWDialog::alertInInterfaceProjectName>),
    LW_NOTHING(25),
    // New plug-in project.
    LW_SELF(26, EDP_Direct, showNewPluginProjDialog),
    LW_FIELD(27, EDP_Guarded, m_pNewPluginProjectDialog, NewPluginProjectDialog, close),
    LW_FIELD(28, EDP_Guarded, m_pNewPluginProjectDialog, NewPluginProjectDialog, alertEmptyFilename),
    LW_FIELD(29, EDP_Guarded, m_pNewPluginProjectDialog, NewPluginProjectDialog, alertInvalidFilename),
    LW_FIELD(30, EDP_Guarded, m_pNewPluginProjectDialog, NewPluginProjectDialog, alertFileExists),
    LW_FIELD(31, EDP_Guarded, m_pNewPluginProjectDialog, NewPluginProjectDialog, alertInInterfaceProjectName),
    LW_NOTHING(32),
    // New project from files and folders.
    LW_SELF(33, EDP_Direct, showNewProjFFDialog),
    LW_FIELD(34, EDP_Guarded, m_pNewProjectFFDialog, NewProjectFFDialog, close),
    LW_SPECIAL(35, EDP_Guarded, "m_pNewProjectFFDialog", "setDialogInfo2, show2", SelectionStep),
    LW_NOTHING(36),
    LW_FIELD(37, EDP_Guarded, m_pNewProjectFFDialog, NewProjectFFDialog, alertEmptyProjectName),
    LW_FIELD(38, EDP_Guarded, m_pNewProjectFFDialog, NewProjectFFDialog, alertInvalidProjectName),
    LW_FIELD(39, EDP_Guarded, m_pNewProjectFFDialog, NewProjectFFDialog, alertProjectExists),
    LW_FIELD(40, EDP_Guarded, m_pNewProjectFFDialog, NewProjectFFDialog, alertInInterfaceProjectName),
    LW_NOTHING(41),
    // New project from a server.
    LW_SELF(42, EDP_Direct, showNewProjFromServerDialog),
    LW_FIELD(43, EDP_Guarded, m_pNewProjectFFSDialog, NewProjectFFSDialog, close),
    LW_SELF(44, EDP_Direct, showServerSettingsForNewProjFromServerDialog),
    LW_FIELD(45, EDP_Guarded, m_pServerSettsDialog, ServerSetts, closeServerSettsDialog),
    LW_FIELD(46, EDP_Guarded, m_pNewProjectFFSDialog, NewProjectFFSDialog, alertEmptyProjectName),
    LW_FIELD(47, EDP_Guarded, m_pNewProjectFFSDialog, NewProjectFFSDialog, alertInvalidProjectName),
    LW_FIELD(48, EDP_Guarded, m_pNewProjectFFSDialog, NewProjectFFSDialog, alertProjectExists),
    LW_FIELD(49, EDP_Guarded, m_pNewProjectFFSDialog, NewProjectFFSDialog, alertInInterfaceProjectName),
    LW_NOTHING(50),
    LW_FIELD(51, EDP_Guarded, m_pServerSettsDialog, ServerSetts, alertNoServerSelected),
    LW_FIELD(52, EDP_Guarded, m_pServerSettsDialog, ServerSetts, alertLocalPathIsEmpty),
    LW_FIELD(53, EDP_Guarded, m_pServerSettsDialog, ServerSetts, alertNoSelectedItems),
    LW_NOTHING(54),
    // Open a file.
    LW_SELF(55, EDP_Direct, showOpenFileDialog),
    LW_FIELD(56, EDP_Guarded, m_pOpenFileDialog, OpenFileDialog, close),
    LW_FIELD(57, EDP_Guarded, m_pOpenFileDialog, OpenFileDialog, alertInProjectFilename),
    LW_NOTHING(58),
    // New folder in the tree.
    LW_PC(59, EDP_Direct, addNewTempFolder),
    LW_PC(60, EDP_Direct, alertEmptyFolderName),
    LW_PC(61, EDP_Direct, alertInvalidFolderName),
    LW_PC(62, EDP_Direct, alertFolderExists),
    LW_PC(63, EDP_Direct, alertInParentFolderName),
    LW_PC(64, EDP_Direct, startEditingNewFolder),
    // Copy or link existing items.
    LW_SELF(65, EDP_Direct, showAddExistingFileFoldDialog),
    LW_FIELD(66, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, close),
    LW_FIELD(67, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, alertFileExists),
    LW_FIELD(68, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, alertInParentFilename),
    LW_NOTHING(69),
    // New file.
    LW_SELF(70, EDP_Direct, showNewFileDialog),
    LW_FIELD(71, EDP_Guarded, m_pNewFileDialog, NewFileDialog, close),
    LW_FIELD(72, EDP_Guarded, m_pNewFileDialog, NewFileDialog, alertNoSelectedProject),
    LW_FIELD(73, EDP_Guarded, m_pNewFileDialog, NewFileDialog, alertEmptyFilename),
    LW_FIELD(74, EDP_Guarded, m_pNewFileDialog, NewFileDialog, alertInvalidFilename),
    LW_FIELD(75, EDP_Guarded, m_pNewFileDialog, NewFileDialog, alertFileExists),
    LW_SPECIAL(76, EDP_Guarded, "m_pNewFileDialog", "alertInProjectFilename", FileInProjectAlert),
    LW_FIELD(77, EDP_Guarded, m_pNewFileDialog, NewFileDialog, setFocusProjectCombobox),
    LW_NOTHING(78),
    // New file in a folder.
    LW_SELF(79, EDP_Direct, showFolderNewFileDialog),
    LW_FIELD(80, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, close),
    LW_FIELD(81, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, alertEmptyFilename),
    LW_FIELD(82, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, alertInvalidFilename),
    LW_FIELD(83, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, alertFileExists),
    LW_FIELD(84, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, alertInParentFilename),
    LW_FIELD(85, EDP_Guarded, m_pFolderNewFileDialog, FolderNewFileDialog, focusFilenameField),
    // Add existing items.
    LW_SELF(86, EDP_Direct, showAddExistingFileDialog),
    LW_FIELD(87, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, close),
    LW_FIELD(88, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, alertNoSelectedProject),
    LW_FIELD(89, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, alertInProjectFilename),
    LW_FIELD(90, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, setFocusProjectCombobox),
    LW_NOTHING(91),
    // Add existing items to a given project.
    LW_SELF(92, EDP_Direct, showAddExistingFileProjDialog),
    LW_FIELD(93, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, close),
    LW_FIELD(94, EDP_Guarded, m_pAddExistingFileDialog, AddExistingFileDialog, alertInProjectFilename),
    LW_NOTHING(95),
    // Drops and unsaved files.
    LW_SELF(96, EDP_Direct, displayAlertReplaceExternalDrop),
    LW_SELF(97, EDP_Direct, displayAlertReplaceInternalDrop),
    LW_SELF(98, EDP_Direct, displayAlertDirtyFile),
    // Save before upload or duplicate; file references.
    LW_PC(99, EDP_Direct, alertSaveProjectBeforeUpload),
    LW_PC(100, EDP_Direct, alertSaveFolderBeforeUpload),
    LW_PC(101, EDP_Direct, alertSaveFileBeforeUpload),
    LW_PC(102, EDP_Direct, alertSaveFileBeforeDuplicate),
    LW_PC(103, EDP_Direct, alertSaveFolderBeforeDuplicate),
    LW_PC(104, EDP_Direct, alertDeleteFileRef),
    LW_SELF(105, EDP_Direct, showSaveFilesFoldRefDelAlert),
    // Rename a project.
    LW_PC(106, EDP_Direct, renameProject),
    LW_PC(107, EDP_Direct, alertEmptyProjectName),
    LW_PC(108, EDP_Direct, alertInvalidProjectName),
    LW_PC(109, EDP_Direct, alertProjectExists),
    LW_PC(110, EDP_Direct, alertInInterfaceProjectName),
    LW_SPECIAL(111, EDP_Converted, "m_pProjectController", "startEditingProject", EditProjectAgain),
    // Rename a folder.
    LW_PC(112, EDP_Direct, renameFolder),
    LW_PC(113, EDP_Direct, alertEmptyFolderNameRF),
    LW_PC(114, EDP_Direct, alertInvalidFolderNameRF),
    LW_PC(115, EDP_Direct, alertFolderExistsRF),
    LW_PC(116, EDP_Direct, alertInParentFolderNameRF),
    LW_PC(117, EDP_Direct, startEditingFolder),
    // Rename a file.
    LW_PC(118, EDP_Direct, renameFile),
    LW_PC(119, EDP_Direct, alertEmptyFilename),
    LW_PC(120, EDP_Direct, alertInvalidFilename),
    LW_PC(121, EDP_Direct, alertFileExists),
    LW_PC(122, EDP_Direct, alertInParentFilename),
    LW_PC(123, EDP_Direct, startEditingFile),
    // Repair a file reference.
    LW_SELF(124, EDP_Direct, showRepairFileReferenceDialog),
    LW_FIELD(125, EDP_Guarded, m_pRepairRefDialog, RepairRefDialog, close),
    LW_PC(126, EDP_Direct, setItemLocation),
    LW_PC(127, EDP_Direct, setItemState),
    LW_FIELD(128, EDP_Guarded, m_pRepairRefDialog, RepairRefDialog, alertInvalidFileReference),
    LW_NOTHING(129),
    // Repair a folder reference.
    LW_SELF(130, EDP_Direct, showRepairFoldReferenceDialog),
    LW_FIELD(131, EDP_Guarded, m_pRepairRefDialog, RepairRefDialog, close),
    LW_FIELD(132, EDP_Guarded, m_pRepairRefDialog, RepairRefDialog, alertInvalidFolderReference),
    LW_NOTHING(133),
    // Save a file as.
    LW_SELF(134, EDP_Direct, showSaveFileAsDialog),
    LW_FIELD(135, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, close),
    LW_FIELD(136, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertEmptyFilename),
    LW_FIELD(137, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertInvalidFilename),
    LW_FIELD(138, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertFileExists),
    LW_NOTHING(139),
    // Save a quick file as.
    LW_SELF(140, EDP_Direct, showSaveQuickFileAsDialog),
    LW_FIELD(141, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, close),
    LW_FIELD(142, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertEmptyQuickFilename),
    LW_FIELD(143, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertInvalidQuickFilename),
    LW_FIELD(144, EDP_Guarded, m_pSaveAsDialog, SaveAsDialog, alertQuickFileExists),
    LW_NOTHING(145),
    // Save a project as a template.
    LW_PC(146, EDP_Direct, alertSaveProjectBeforeSaveAsTemplate),
    LW_SELF(147, EDP_Direct, showSaveAsProjectTemplateDialog),
    LW_FIELD(148, EDP_Guarded, m_pSaveAsTemplateDialog, SaveAsTemplateDialog, close),
    LW_FIELD(149, EDP_Guarded, m_pSaveAsTemplateDialog, SaveAsTemplateDialog, alertEmptyFilename),
    LW_FIELD(150, EDP_Guarded, m_pSaveAsTemplateDialog, SaveAsTemplateDialog, alertInvalidFilename),
    LW_FIELD(151, EDP_Guarded, m_pSaveAsTemplateDialog, SaveAsTemplateDialog, alertFileExists),
    LW_NOTHING(152),
    // Save a quick project as.
    LW_SELF(153, EDP_Direct, showSaveQuickProjectAsDialog),
    LW_FIELD(154, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, close),
    LW_FIELD(155, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertEmptyFilenameSQPA),
    LW_FIELD(156, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertInvalidFilenameSQPA),
    LW_FIELD(157, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertFileExistsSQPA),
    LW_NOTHING(158),
    // Close a project.
    LW_SELF(159, EDP_Direct, showSaveFilesProjCloseAlert),
    LW_SELF(160, EDP_Direct, displayAlertCloseQuickProject),
    LW_SELF(161, EDP_Direct, showSaveCloseQuickProjectDialog),
    LW_FIELD(162, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, close),
    LW_FIELD(163, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertEmptyFilenameCQP),
    LW_FIELD(164, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertInvalidFilenameCQP),
    LW_FIELD(165, EDP_Guarded, m_pSaveProjectAsDialog, SaveProjectAsDialog, alertFileExistsCQP),
    LW_NOTHING(166),
    // Open a project.
    LW_SELF(167, EDP_Direct, showOpenProjectDialog),
    LW_FIELD(168, EDP_Guarded, m_pOpenProjectDialog, OpenProjectDialog, close),
    LW_SPECIAL(169, EDP_Converted, "self", "showOpenProjectOrFileDialog", OpenProjectOrFile),
    LW_NOTHING(170),
    // Delete and close.
    LW_PC(171, EDP_Direct, alertDeleteFilename),
    LW_PC(172, EDP_Direct, alertDeleteFolderName),
    LW_PC(173, EDP_Direct, alertDeleteProjectName),
    LW_SELF(174, EDP_Direct, showSaveFilesProjDelAlert),
    LW_SELF(175, EDP_Direct, showSaveFilesIntCloseAlert),
    LW_SELF(176, EDP_Direct, showSaveFilesCloseAllAlert),
    LW_SELF(177, EDP_Direct, showSaveFilesAppCloseAlert),
    // Languages of the editors.
    LW_SPECIAL(178, EDP_Converted, "self", "setMainLanguage", MainLanguage),
    LW_SPECIAL(179, EDP_Converted, "m_pEditorController", "setMainLanguageShort, setMainLangName",
               (EditorLanguage<&EditorController::setMainLanguageShort, &EditorController::setMainLangName>)),
    LW_SPECIAL(180, EDP_Converted, "m_pEditorController", "setSecondLanguageShort, setSecondLangName",
               (EditorLanguage<&EditorController::setSecondLanguageShort, &EditorController::setSecondLangName>)),
    LW_SELF(181, EDP_Direct, showDummyOpenPanelDialog),
    // The tree, the open files and the selection.
    LW_PC(182, EDP_Hop, addProject),
    LW_PC(183, EDP_Hop, deleteProject),
    LW_PC(184, EDP_Hop, addFolder),
    LW_PC(185, EDP_Direct, deleteFolder),
    LW_SPECIAL(186, EDP_Converted, "m_pProjectController", "showAndSelectFile", ShowAndSelectFile),
    LW_PC(187, EDP_Direct, deselectAll),
    LW_PC(188, EDP_Hop, addFile),
    LW_PC(189, EDP_Direct, deleteFile),
    LW_PC(190, EDP_Direct, addOpenFile),
    LW_PC(191, EDP_Direct, refreshProjectTree),
    LW_SELF(192, EDP_Hop, scrollToBottomProjectTree),
    LW_SPECIAL(193, EDP_Direct, "m_pSearchController", "searchFieldChange", ClearSearchField),
    LW_SELF(194, EDP_Direct, displayAlertShouldUpdateMultipleFS),
    LW_SPECIAL(195, EDP_Converted, "m_pProjectController", "closeFileWithId", CloseFile),
    LW_PC(196, EDP_Direct, selectShowedFile),
    LW_PC(197, EDP_Hop, changeModifyState),
    LW_PC(198, EDP_Direct, changeItemValidState),
    LW_SELF(199, EDP_Direct, showAddToProjectDialog),
    LW_NOTHING(200),
    // The main editor's background.
    LW_SPECIAL(201, EDP_Direct, "m_pMainEditorBackView", "setDefaultImage", ResetEditorBack),
    LW_SPECIAL(202, EDP_Converted, "m_pMainEditorBackView", "setImage", SetEditorBack),
    LW_PC(203, EDP_Hop, isImageObject),
    LW_PC(204, EDP_Direct, alertInInterfaceProjectNameLP),
    LW_NOTHING(205),
    LW_SELF(206, EDP_Direct, displayAlertProjLoadFail),
    LW_PC(207, EDP_Hop, addFiles),
};

#undef LW_NOTHING
#undef LW_SELF
#undef LW_FIELD
#undef LW_PC
#undef LW_SPECIAL

// Compares each row's written code with its index during the build. If the row for code 59 were
// deleted, index 59 would hold code 60 and the result would be false. A code entered twice fails
// in the same way, because the second copy sits at a different index.
constexpr bool RowsInCodeOrder()
{
    for (std::size_t i = 0; i < sizeof(kEntries) / sizeof(kEntries[0]); ++i)
        if (kEntries[i].iCode != static_cast<int>(i))
            return false;
    return true;
}
// Guarantees that kEntries[code] is the row for that code, so a lookup needs no search. A
// misplaced row stops the build instead of calling the wrong method at run time.
static_assert(RowsInCodeOrder(), "entry i of the project table must handle code i");
// Covers what the order check cannot see: without the last row, codes 0 to 206 would still be in
// order. A new code has to go at the end, and this number must grow with it.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == 208, "the project manager reports codes 0 to 207");

} // namespace

// The one way to the table from outside, as the rows and handlers above are in an unnamed
// namespace. It returns a reference to a single object, so callers neither own nor free it.
const SDispatchTable& ProjectCodesTable()
{
    // Built at the first call and kept until the program ends; the language makes that first call
    // safe from several threads. The table holds a pointer to the rows and not a copy, which stays
    // valid because kEntries has static lifetime too. The count comes from the array itself and so
    // follows it when rows are added.
    static const SDispatchTable table{kEntries, sizeof(kEntries) / sizeof(kEntries[0]), 0};
    return table;
}
