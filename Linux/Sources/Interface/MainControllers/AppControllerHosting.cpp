// The dialogs, sheets, panels and alerts the core asks for: each window is
// created on first use, kept for the run, fed its record and shown.
#include "AppController.h"

#include "AddCurrentFileDialog.h"
#include "AddExistingFileDialog.h"
#include "AlertSheet.h"
#include "BookmarksDialog.h"
#include "ChangedFilesAlert.h"
#include "FolderNewFileDialog.h"
#include "GetPictorelDialog.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "LexariumWindow.h"
#include "MenuController.h"
#include "NewFileDialog.h"
#include "NewPluginProjectDialog.h"
#include "NewProjectDialog.h"
#include "NewProjectFFDialog.h"
#include "NewProjectFFSDialog.h"
#include "NewProjectFWDialog.h"
#include "OpenFileDialog.h"
#include "OpenFilesDialog.h"
#include "OpenPanel.h"
#include "OpenProjectDialog.h"
#include "PreferencesDialog.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectServerConfiguration.h"
#include "RepairRefDialog.h"
#include "SaveAsDialog.h"
#include "SaveAsTemplateDialog.h"
#include "SaveFilesAlert.h"
#include "SaveFilesProjectsAlert.h"
#include "SaveProjectAsDialog.h"
#include "ServerSelection.h"
#include "ServerSetts.h"
#include "SettingsRecord.h"
#include "SheetHost.h"
#include "WebController.h"

#include "ExtraSettings.h"

#include <wx/activityindicator.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include <map>

namespace
{

// Gives null while no binder exists, so a caller tests the result before it hands the core an
// answer.
ProjectBinder* Project()
{
    return ProjectBinder::HasInstance() ? ProjectBinder::GetThis() : nullptr;
}

// The answer of a two-way question: yes for the first answer, no for the
// second, nothing for any other.
void AnswerYesNo(int iAnswer, int iYes, int iNo, bool (ProjectBinder::*pfnAnswer)(bool))
{
    ProjectBinder* pBinder = Project();
    // Codes other than the two named ones leave here, so below this point "not iYes" can only mean
    // iNo. With iYes as EAS_Default and iNo as EAS_Other, an EAS_Alternate answer returns without
    // calling the core.
    if (pBinder == nullptr || (iAnswer != iYes && iAnswer != iNo))
        return;
    (pBinder->*pfnAnswer)(iAnswer == iYes);
}

} // namespace

// The field is taken by reference so that windowOnce can fill it at the first request and find it
// again later. The setter is a parameter because one dialog class may take several kinds of
// record, as AddExistingFileDialog does with its three. The field, the setter and the record must
// agree in type, or the call does not compile.
template <class TDialog, class TRecord>
void AppController::showDialog(TDialog*& rField, void (TDialog::*pfnSetter)(const TRecord&), const TRecord& record)
{
    TDialog& dialog = windowOnce(rField);
    // The dialog is reused, so id and record are set again at each request. The id goes in first,
    // so the record's setter already runs with the current one, and both are in place before the
    // window appears.
    dialog.setInterfaceId(m_iInterfaceId);
    (dialog.*pfnSetter)(record);
    dialog.show(m_pMainWindow);
}

// The counterpart of showDialog for sheets that list unsaved files. It differs in three ways: the
// main window is given at creation, the sheet also receives the project controller, and SheetHost
// puts it up instead of the dialog's own show.
template <class TSheet, class TRecord>
void AppController::beginSaveSheet(TSheet*& rField, void (TSheet::*pfnSetter)(const TRecord&), const TRecord& record)
{
    TSheet& sheet = windowOnce(rField, m_pMainWindow);
    sheet.setInterfaceId(m_iInterfaceId);
    // The controller is handed over before the record, so a record setter that needs the project
    // panel finds it there.
    sheet.setProjectController(m_pProjectController);
    (sheet.*pfnSetter)(record);
    // No end callback is given here, so this class hears nothing when the sheet ends.
    SheetHost::begin(sheet.window(), m_pMainWindow);
}

// Accepts a window at any depth: it climbs to the enclosing top-level window and asks whether that
// one is active. Null, or a window with no top-level parent, counts as not active.
bool AppController::isKeyWindow(wxWindow* pWindow)
{
    auto* pTop = pWindow != nullptr ? wxDynamicCast(wxGetTopLevelParent(pWindow), wxTopLevelWindow) : nullptr;
    return pTop != nullptr && pTop->IsActive();
}

// ---------------------------------------------------------------- dialogs

void AppController::showNewProjDialog(const SShowNewProjectFromTemplateDialog& record)
{
    // The opener is installed before showDialog, whose own windowOnce call then finds the window
    // made here. The dialog passes the window it wants covered, so an alert about a page that
    // fails to open appears over that window. The lambda holds this controller, which must
    // therefore outlive any use of the opener.
    windowOnce(m_pNewProjectDialog)
        .setBrowserOpener([this](wxWindow* pOver, const std::string& url) { openInDefaultBrowserOver(pOver, url); });
    showDialog(m_pNewProjectDialog, &NewProjectDialog::setDialogInfo, record);
}

void AppController::showNewProjFFDialog(const SShowNewProjectFromSelectionDialog& record)
{
    showDialog(m_pNewProjectFFDialog, &NewProjectFFDialog::setDialogInfo, record);
}

void AppController::showNewProjFromServerDialog(const SShowNewProjectFromServerDialog& record)
{
    showDialog(m_pNewProjectFFSDialog, &NewProjectFFSDialog::setDialogInfo, record);
}

void AppController::showNewProjFromWebsiteDialog(const SShowNewProjectFromWebsiteDialog& record)
{
    showDialog(m_pNewProjectFWDialog, &NewProjectFWDialog::setDialogInfo, record);
}

// The plug-in project dialog takes no interface id.
void AppController::showNewPluginProjDialog(const SShowNewPluginProjectDialog& record)
{
    NewPluginProjectDialog& dialog = windowOnce(m_pNewPluginProjectDialog);
    dialog.setDialogInfo(record);
    dialog.show(m_pMainWindow);
}

void AppController::showNewFileDialog(const SShowNewFileDialog& record)
{
    showDialog(m_pNewFileDialog, &NewFileDialog::setDialogInfo, record);
}

void AppController::showFolderNewFileDialog(const SShowFolderNewFileDialog& record)
{
    showDialog(m_pFolderNewFileDialog, &FolderNewFileDialog::setDialogInfo, record);
}

// This request and the next two share one field and so one window. A later request of any of the
// three kinds replaces what an earlier one put there, and only the setter tells the dialog which
// kind it is serving.
void AppController::showAddExistingFileDialog(const SShowAddExistingFilesOrFoldersDialog& record)
{
    showDialog(m_pAddExistingFileDialog, &AddExistingFileDialog::setDialogInfo, record);
}

void AppController::showAddExistingFileProjDialog(const SShowProjectAddExistingFilesOrFoldersDialog& record)
{
    showDialog(m_pAddExistingFileDialog, &AddExistingFileDialog::setDialogInfoProj, record);
}

void AppController::showAddExistingFileFoldDialog(const SShowCopyLinkExistingFFDialog& record)
{
    showDialog(m_pAddExistingFileDialog, &AddExistingFileDialog::setDialogInfoFold, record);
}

void AppController::showOpenProjectDialog(const SShowOpenProjectDialog& record)
{
    showDialog(m_pOpenProjectDialog, &OpenProjectDialog::setDialogInfo, record);
}

void AppController::showOpenFileDialog(const SShowOpenFileDialog& record)
{
    showDialog(m_pOpenFileDialog, &OpenFileDialog::setDialogInfo, record);
}

// Shares its window with the quick-file request below; the setter alone separates the two cases.
void AppController::showSaveFileAsDialog(const SShowFileSaveAsDialog& record)
{
    showDialog(m_pSaveAsDialog, &SaveAsDialog::setDialogInfo, record);
}

void AppController::showSaveQuickFileAsDialog(const SShowSaveQuickFileAsDialog& record)
{
    showDialog(m_pSaveAsDialog, &SaveAsDialog::setQuickDialogInfo, record);
}

void AppController::showSaveAsProjectTemplateDialog(const SShowProjectSaveAsTemplateDialog& record)
{
    showDialog(m_pSaveAsTemplateDialog, &SaveAsTemplateDialog::setDialogInfo, record);
}

// Saving a quick project and saving it on close use the same window. The first goes through
// setQuickAllDialogInfo, the second through setQuickCloseDialogInfo.
void AppController::showSaveQuickProjectAsDialog(const SShowSaveQuickProjectAsDialog& record)
{
    showDialog(m_pSaveProjectAsDialog, &SaveProjectAsDialog::setQuickAllDialogInfo, record);
}

void AppController::showSaveCloseQuickProjectDialog(const SShowCloseQuickProjectDialog2& record)
{
    showDialog(m_pSaveProjectAsDialog, &SaveProjectAsDialog::setQuickCloseDialogInfo, record);
}

// Folder and file references are repaired in one shared window, told apart by the setter.
void AppController::showRepairFoldReferenceDialog(const SShowRepairFolderRefDialog& record)
{
    showDialog(m_pRepairRefDialog, &RepairRefDialog::setFoldDialogInfo, record);
}

void AppController::showRepairFileReferenceDialog(const SShowRepairFileRefDialog& record)
{
    showDialog(m_pRepairRefDialog, &RepairRefDialog::setFileDialogInfo, record);
}

// ---------------------------------------------------------------- further windows

void AppController::showAddToProjectDialog(const SShowAddToProjectDialog& record)
{
    // Written out because this window is shown through showWindow without a parent, which
    // showDialog cannot do.
    AddCurrentFileDialog& dialog = windowOnce(m_pAddToProjectDialog);
    dialog.setInterfaceId(m_iInterfaceId);
    dialog.setDialogInfo(record);
    dialog.showWindow();
}

void AppController::showServerSettingsForNewProjFromServerDialog(const SShowNewProjectFromServerServerDialog& record)
{
    ServerSetts& dialog = windowOnce(m_pServerSettsDialog);
    // The sheet is begun before it gets its id and record, so this order relies on begin returning
    // at once and not waiting for the sheet to end. The end arrives later through the callback.
    SheetHost::begin(dialog.window(), m_pMainWindow,
                     [this](wxWindow* pSheet, int iCode) { didEndServerSettingsSheet(pSheet, iCode); });
    dialog.setInterfaceID(m_iInterfaceId);
    dialog.setDialogInfo(record);
}

// The sheet is hidden and not destroyed, so m_pServerSettsDialog stays valid for the next request
// and for listings that arrive after closing. The end code plays no part.
void AppController::didEndServerSettingsSheet(wxWindow* pSheet, int)
{
    if (pSheet != nullptr)
        pSheet->Hide();
}

// Here the window is shown first and filled afterwards. The project controller comes last, so at
// the first request setDialogInfo runs before this method has handed one over; keep that in mind
// when changing either setter.
void AppController::showServerSelectionDialogWithParams(const SShowServerManagementDialog& request)
{
    ServerSelection& dialog = windowOnce(m_pServerSelectionDialog);
    dialog.showWindow(m_pMainWindow);
    dialog.setInterfaceID(m_iInterfaceId);
    dialog.setDialogInfo(request);
    dialog.setProjectController(m_pProjectController);
}

void AppController::showProjectServerConfigurationDialogWithParams(const SShowProjectServersConfDialog& request)
{
    ProjectServerConfiguration& dialog = windowOnce(m_pProjectServerConfigurationDialog);
    // Same order as the server selection window, shown first and then filled, but without a
    // project controller.
    dialog.showWindow(m_pMainWindow);
    dialog.setInterfaceID(m_iInterfaceId);
    dialog.setDialogInfo(request);
}

// Listings and failures for a window that was never opened are dropped.
void AppController::loadFileInfoListInPSC(const SDirectoryListResult& listing)
{
    // A result that carries no list is dropped too. The list is only lent to the dialog through a
    // reference for the length of this call.
    if (m_pProjectServerConfigurationDialog != nullptr && listing.pFileList != nullptr)
        m_pProjectServerConfigurationDialog->loadFileInfoList(*listing.pFileList);
}

void AppController::treatFailInPSC(const SDirectoryListFail&)
{
    if (m_pProjectServerConfigurationDialog != nullptr)
        m_pProjectServerConfigurationDialog->treatFail();
}

// Both windows receive the same record type, so the method the core's code leads to is what
// decides which window gets the listing.
void AppController::loadFileInfoListInSSD(const SDirectoryListResult& listing)
{
    if (m_pServerSettsDialog != nullptr && listing.pFileList != nullptr)
        m_pServerSettsDialog->loadFileInfoList(*listing.pFileList);
}

void AppController::treatFailInSSD(const SDirectoryListFail&)
{
    if (m_pServerSettsDialog != nullptr)
        m_pServerSettsDialog->treatFail();
}

// ---------------------------------------------------------------- save sheets

void AppController::showSaveFilesIntCloseAlert(const SShowCloseInterfaceDialog& record)
{
    // Closing the interface, closing everything and closing the application share one sheet, and
    // each has its own setter so that the sheet knows which operation is waiting for the answer.
    beginSaveSheet(m_pSaveFilesProjectsAlert, &SaveFilesProjectsAlert::setAlertIntCloseInfo, record);
}

void AppController::showSaveFilesCloseAllAlert(const SShowCloseAllDialog& record)
{
    beginSaveSheet(m_pSaveFilesProjectsAlert, &SaveFilesProjectsAlert::setAlertCloseAllInfo, record);
}

void AppController::showSaveFilesAppCloseAlert(const SShowCloseApplicationDialog& record)
{
    beginSaveSheet(m_pSaveFilesProjectsAlert, &SaveFilesProjectsAlert::setAlertAppCloseInfo, record);
}

// Closing a project, deleting a project and deleting a folder reference share this second sheet in
// the same way.
void AppController::showSaveFilesProjCloseAlert(const SShowCloseNormalProjectDialog& record)
{
    beginSaveSheet(m_pSaveFilesAlert, &SaveFilesAlert::setAlertProjCloseInfo, record);
}

void AppController::showSaveFilesProjDelAlert(const SShowDeleteProjectDialog2& record)
{
    beginSaveSheet(m_pSaveFilesAlert, &SaveFilesAlert::setAlertProjDelInfo, record);
}

void AppController::showSaveFilesFoldRefDelAlert(const SShowDeleteFolderReferenceDialog& record)
{
    beginSaveSheet(m_pSaveFilesAlert, &SaveFilesAlert::setAlertFoldRefDelInfo, record);
}

// The changed-files sheet answers the core without the project panel.
void AppController::displayAlertShouldUpdateMultipleFS(const SShouldUpdateFilesFromFileSystem& record)
{
    // Done by hand because beginSaveSheet would also call setProjectController on the sheet.
    ChangedFilesAlert& sheet = windowOnce(m_pChangedFilesAlert, m_pMainWindow);
    sheet.setInterfaceId(m_iInterfaceId);
    sheet.setChangedAlertInfo(record);
    SheetHost::begin(sheet.window(), m_pMainWindow);
}

// ---------------------------------------------------------------- panels

void AppController::showLexarium()
{
    // The separate flag keeps "no name stored" apart from "an empty name stored". Without a stored
    // name, setLangName is not called and the window keeps the language it has. The name is set
    // before the window is shown.
    LexariumWindow& window = windowOnce(m_pLexariumWindow);
    // A name stored since start-up counts, even an empty one.
    if (m_bMainLanguageSet)
        window.setLangName(m_pMainLanguage);
    window.showWindow();
}

void AppController::showGetPictorelDialog()
{
    GetPictorelDialog& dialog = windowOnce(m_pGetPictorelDialog);
    // This opener takes no window, so an alert about a page that fails to open is raised with a
    // null parent, unlike the one for the new project dialog.
    dialog.setBrowserOpener([this](const std::string& url) { openInDefaultBrowser(url); });
    dialog.showWindow();
}

void AppController::showBookmarks()
{
    BookmarksDialog& window = windowOnce(m_pBookmarksDialog);
    // Shown first; the id and the main window follow on each request, as the window is reused.
    window.showWindow();
    window.setInterfaceID(m_iInterfaceId);
    window.setMainWindow(m_pMainWindow);
}

void AppController::showOpenFiles(const SShowOpenFilesDialog& request)
{
    OpenFilesDialog& window = windowOnce(m_pOpenFilesDialog);
    window.showWindow();
    window.splitEditorArea(request.bSplitHorizontal);
    window.setInterfaceID(m_iInterfaceId);
    window.setProjectController(m_pProjectController);
    // The list goes in last, when the split state, the id and the controller are already set, so
    // that its rows are built against current values.
    window.setOpenFilesList(request.vFiles);
}

// Does not create the window. A refresh that comes before the first opening is lost without harm,
// since showOpenFiles brings a full list of its own.
void AppController::refreshOpenFiles(const std::vector<SFileInfoExtForOpenFiles>& files)
{
    if (m_pOpenFilesDialog != nullptr)
        m_pOpenFilesDialog->setOpenFilesList(files);
}

void AppController::closeOpenFiles()
{
    // The field keeps its pointer after closing, so a later refresh still reaches the same window.
    if (m_pOpenFilesDialog != nullptr)
        m_pOpenFilesDialog->close();
}

// The answer goes back through the reference, which is written on each call. A window that was
// never opened gives false, and the null test comes first so that window() is not reached in that
// case.
void AppController::isOpenFilesDialogFocussed(bool& bFocussed)
{
    bFocussed = m_pOpenFilesDialog != nullptr && isKeyWindow(m_pOpenFilesDialog->window());
}

void AppController::invalidateOpenFilesMenuItem(char cValue)
{
    if (m_pMenuController != nullptr)
        m_pMenuController->invalidateOpenFilesMenuItem(cValue);
}

// ---------------------------------------------------------------- bottom bar

void AppController::showAndStartProgIndi()
{
    // The message is hidden before the indicator appears, so the bottom bar shows one or the
    // other. The two controls are tested apart, and either may be missing.
    if (m_pTaskMessage != nullptr)
        m_pTaskMessage->Hide();
    if (m_pProgressIndicator != nullptr)
    {
        m_pProgressIndicator->Show();
        m_pProgressIndicator->Start();
    }
}

void AppController::hideAndStopProgIndi()
{
    if (m_pProgressIndicator == nullptr)
        return;
    // Stopping does not bring the message back; that takes a call to showTaskbarMsg.
    m_pProgressIndicator->Hide();
    m_pProgressIndicator->Stop();
}

// Marks a single item of the project panel as busy. The node type, project id and node id name the
// item, so hideAndStopProgIndiItem has to be given the same three values to end the progress
// started here.
void AppController::showAndStartProgIndiItem(const SProgressForItem& record)
{
    if (m_pProjectController != nullptr)
        m_pProjectController->showProgressIndicator(true, record.nodeType, record.iProjectID, record.iNodeID);
}

void AppController::hideAndStopProgIndiItem(const SProgressForItem& record)
{
    if (m_pProjectController != nullptr)
        m_pProjectController->showProgressIndicator(false, record.nodeType, record.iProjectID, record.iNodeID);
}

// Shows the control empty, so that an old message does not flash up. It must run before
// sendTaskbarMsg: that method fills the control but does not show it, and calling this one
// afterwards would wipe the new text.
void AppController::showTaskbarMsg()
{
    if (m_pTaskMessage == nullptr)
        return;
    m_pTaskMessage->SetLabel(wxEmptyString);
    m_pTaskMessage->SetBitmap(wxBitmapBundle());
    m_pTaskMessage->Show();
}

// A link opens the plug-in installation errors; plain text is only shown.
void AppController::sendTaskbarMsg(const STaskBarMessage& record)
{
    if (m_pTaskMessage == nullptr)
        return;
    // The smaller size is worked out from the system font each time. Starting from the control's
    // own font would shrink the text further with each message.
    m_pTaskMessage->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    m_pTaskMessage->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    // SetLabelText shows the text literally. With SetLabel an ampersand, as in "a&b", would be
    // taken as a shortcut mark and disappear.
    m_pTaskMessage->SetLabelText(AlertSheet::coreText(record.sMessage));
    if (record.bIsLink)
    {
        m_pTaskMessage->SetBitmap(ImageByName("alert_grey_15"));
        m_pTaskMessage->SetBitmapPressed(ImageByName("alert_darkgrey_15"));
    }
    else
    {
        m_pTaskMessage->SetBitmap(ImageByName("separator_20"));
        // The control is reused, so the pressed picture of an earlier link has to be cleared, or
        // it would stay with plain text.
        m_pTaskMessage->SetBitmapPressed(wxBitmapBundle());
    }
    // A disabled control takes no clicks, which is what makes plain text unclickable.
    m_pTaskMessage->Enable(record.bIsLink);
    // The new text and picture change the width the control needs, so the parent lays out its
    // children again.
    if (m_pTaskMessage->GetParent() != nullptr)
        m_pTaskMessage->GetParent()->Layout();
}

void AppController::hideTaskbarMsg()
{
    if (m_pTaskMessage == nullptr)
        return;
    // Text and picture are cleared as well as hidden, so nothing old is left for the next showing.
    m_pTaskMessage->SetLabel(wxEmptyString);
    m_pTaskMessage->SetBitmap(wxBitmapBundle());
    m_pTaskMessage->Hide();
}

void AppController::textTaskClick()
{
    // Without an interface binder the click does nothing.
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->ShowPluginsErrors();
}

// ---------------------------------------------------------------- alerts

void AppController::displayGenericAlert(const SShowGenericAlert& record)
{
    // No callback is passed, so the user's answer to this alert is not reported to the core.
    AlertSheet::begin(m_pMainWindow, AlertSheet::textsOf(record));
}

void AppController::displayAlertProjLoadFail(const SShowProjectLoadFail& record)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(record));
}

void AppController::displayAlertDirtyFile(const SShowCloseFileDialog& record)
{
    // The alert only starts here. The button code arrives later in the lambda, goes to the
    // matching Ended method, and from there through AnswerYesNo to the project binder.
    AlertSheet::begin(m_pMainWindow, AlertSheet::textsOf(record), [this](int iAnswer) { alertDirtyFileEnded(iAnswer); });
}

void AppController::displayAlertCloseQuickProject(const SShowCloseQuickProjectDialog1& record)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::textsOf(record),
                      [this](int iAnswer) { alertCloseQuickProjectEnded(iAnswer); });
}

// The external and internal drop alerts run the same way and differ in the binder method that
// receives the answer.
void AppController::displayAlertReplaceExternalDrop(const SShow_EDD_DragExistsInFS& record)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::textsOf(record),
                      [this](int iAnswer) { alertReplaceExternalDropEnded(iAnswer); });
}

void AppController::displayAlertReplaceInternalDrop(const SShow_IDD_DragExistsInFS& record)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::textsOf(record),
                      [this](int iAnswer) { alertReplaceInternalDropEnded(iAnswer); });
}

// Save is the default button, Don't Save the alternate; Cancel answers nothing.
void AppController::alertDirtyFileEnded(int iAnswer)
{
    // EAS_Default calls OnCloseFileDialogOK(true) and EAS_Alternate calls it with false.
    AnswerYesNo(iAnswer, AlertSheet::EAS_Default, AlertSheet::EAS_Alternate, &ProjectBinder::OnCloseFileDialogOK);
}

void AppController::alertCloseQuickProjectEnded(int iAnswer)
{
    AnswerYesNo(iAnswer, AlertSheet::EAS_Default, AlertSheet::EAS_Alternate,
                &ProjectBinder::OnCloseQuickProjectDialog1OK);
}

// Replace is the default button, No the other; Cancel, the alternate,
// answers nothing.
void AppController::alertReplaceExternalDropEnded(int iAnswer)
{
    // The "no" code here is EAS_Other, not EAS_Alternate as in the two close alerts above. Passing
    // EAS_Alternate would turn a Cancel into a No. EAS_Default sends true, EAS_Other sends false.
    AnswerYesNo(iAnswer, AlertSheet::EAS_Default, AlertSheet::EAS_Other, &ProjectBinder::On_EDD_DragExistsInFS_OK);
}

void AppController::alertReplaceInternalDropEnded(int iAnswer)
{
    AnswerYesNo(iAnswer, AlertSheet::EAS_Default, AlertSheet::EAS_Other, &ProjectBinder::On_IDD_DragExistsInFS_OK);
}

// This alert and the next three have one button and so nothing to answer; they are shown without a
// callback.
void AppController::showRemoteFailedAlert(const SShowRemoteFailedAlert& alert)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(alert));
}

void AppController::showRemoteInvalidRemoteAlert(const SShowRemoteInvalidRemoteAlert& alert)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(alert));
}

void AppController::showUploadProjectFailedAlert(const SShowUploadProjectFailedAlert& alert)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(alert));
}

void AppController::showMultipleVantryOperationsteAlert(const SShowMultipleVantryOperations& alert)
{
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(alert));
}

// On the preferences window while it is up, which is where the user is.
void AppController::showSettingsAlert(SShowSettingsAlert alert)
{
    wxWindow* pParent = m_pMainWindow;
    // Testing the pointer is not enough, because the preferences window is kept after it closes.
    // An alert attached to a hidden window would not be where the user is looking, so the main
    // window serves unless the other is really shown.
    if (m_pPreferencesDialog != nullptr && m_pPreferencesDialog->window() != nullptr &&
        m_pPreferencesDialog->window()->IsShown())
        pParent = m_pPreferencesDialog->window();
    AlertSheet::begin(pParent, {alert.messageText, "OK", std::string(), std::string(), alert.informativeText});
}

void AppController::openUrlInBrowser(const SopenUrlInBrowser& request)
{
    // Goes through the web controller, not through openInDefaultBrowser, and is dropped when there
    // is no web controller.
    if (m_pWebController != nullptr)
        m_pWebController->openUrlInBrowser(request.sAddress);
}

// ---------------------------------------------------------------- open panels

// A sheet that closes itself at OK.
void AppController::showOpenProjectOrFileDialog(const std::string& folder)
{
    // The panel is attached to the main window, so without one it is not put up.
    if (m_pMainWindow == nullptr)
        return;
    SOpenPanelSetup setup;
    setup.sTitle = "Open";
    setup.sStartFolder = folder;
    // The lambda captures nothing and looks the binder up when a path is chosen, not when the
    // panel opens, so a binder that has gone in the meantime is noticed.
    OpenPanel::chooseOne(m_pMainWindow, setup,
                         [](const std::string& path)
                         {
                             if (ProjectBinder* pBinder = Project())
                                 pBinder->OnOpenProjectOrFileDialogOK(path);
                         });
}

// Its panel is never seen on the original platform either.
void AppController::showDummyOpenPanelDialog() {}

// ---------------------------------------------------------------- dormant answers

namespace
{

// The file of the last prompt, as the save calls take it.
std::map<int, SSaveFile> SaveMap(SSaveFile& file, int iAnswer)
{
    // The flag has to be set before the map is built, because the map holds a copy of the record.
    // The caller's record is changed too. For node 12 and EAS_Default the result is one entry, key
    // 12, with bSaveFile true; EAS_Alternate gives the same entry with false.
    file.bSaveFile = iAnswer == AlertSheet::EAS_Default;
    return {{file.iNodeID, file}};
}

// Both of these answers let the waiting operation go on, with or without saving; any other code
// stops it.
bool SavesOrDiscards(int iAnswer)
{
    return iAnswer == AlertSheet::EAS_Default || iAnswer == AlertSheet::EAS_Alternate;
}

} // namespace

// Works from the m_Temp fields, which must still describe the file and item the prompt was about
// when the answer comes.
void AppController::alertDirtyFileRemEnded(int iAnswer)
{
    if (!SavesOrDiscards(iAnswer))
        return;
    std::map<int, SSaveFile> files = SaveMap(m_TempSaveFile, iAnswer);
    // The core gets the removal and the save choice in one call, so a discarded file is still
    // passed on, with bSaveFile false.
    if (ProjectBinder* pBinder = Project())
        pBinder->OnRemoveSave(m_iInterfaceId, m_iTempProjectId, m_iTempItemId, m_eTempNodeType, m_bTempFromDiskToo,
                              files);
}

void AppController::alertDirtyFileProjSaveEnded(int iAnswer)
{
    if (!SavesOrDiscards(iAnswer))
        return;
    // Built in the same way as for a removal, but here the core needs only the project id next to
    // the map.
    std::map<int, SSaveFile> files = SaveMap(m_TempSaveFile, iAnswer);
    if (ProjectBinder* pBinder = Project())
        pBinder->SaveProjectAsk(m_iInterfaceId, m_iTempProjectId, files);
}

void AppController::alertDirtyFileCloseIntEnded(int iAnswer)
{
    if (SavesOrDiscards(iAnswer))
        SaveMap(m_TempSaveFile, iAnswer);
}

void AppController::alertDirtyFileCSSSaveEnded(int iAnswer, bool bSuppress)
{
    // Without the suppress tick the pointer stays null, and the settings are neither looked up nor
    // written.
    ExtraSettings* pSettings = bSuppress ? SettingsRecord<ExtraSettings>(ESM_ExtraSettings) : nullptr;
    if (pSettings != nullptr)
    {
        // The two settings belong together: the first turns the question off, the second keeps the
        // answer to use in its place. Suppressing with EAS_Default stores 0 and 1, suppressing
        // with EAS_Alternate stores 0 and 0.
        pSettings->SetProgramSetting("ShowCssSaveAlert", 0);
        pSettings->SetProgramSetting("SaveAllCss", iAnswer == AlertSheet::EAS_Default ? 1 : 0);
    }
    alertDirtyFileCloseIntEnded(iAnswer);
}
