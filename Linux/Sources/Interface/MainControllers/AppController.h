#pragma once

#include "IAppController.h"
#include "ENodeType.h"
#include "PackageUnpack.h"
#include "RecentProject.h"
#include "SProjectCodeRecords.h"
#include "SSaveFile.h"

#include "EditorRecords.h"
#include "InterfaceRecords.h"
#include "SPreferences.h"
#include "SRemoteCodeRecords.h"
#include "SSettingsCodeRecords.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxFrame;
class wxWindowDestroyEvent;
class wxWindow;
class wxPanel;
class wxSimplebook;
class wxSearchCtrl;
class wxMenu;
class wxMenuItem;
class wxStaticText;
class wxStaticBitmap;
class wxActivityIndicator;
class wxSize;
class wxButton;
class OpenPanel;

class AppDelegate;
class MenuController;
class ProjectController;
class EditorController;
class WebController;
class HiddenWebController;
class SearchController;
class PluginsController;
class ScintillaQB;
class EditorFocusIndicator;
class PSplitView;
class PView;
class BackgroundView;
class PWebView;
class PTextView;
class SepEditorController;
class InitialMenuDialog;
class DailyTipsDialog;
class UserAgreementDialog;
class QBSplashWindow;
class HelpDialog;
class KeyboardShortcutsDialog;
class FloatingTextDialog;
class SearchReplaceDialog;
class PreferencesDialog;
class CommandLineUtilityDialog;
class NewProjectDialog;
class NewProjectFFDialog;
class NewProjectFFSDialog;
class NewProjectFWDialog;
class NewPluginProjectDialog;
class ServerSetts;
class ProjectServerConfiguration;
class NewFileDialog;
class AddExistingFileDialog;
class AddCurrentFileDialog;
class SaveFilesAlert;
class ChangedFilesAlert;
class SaveFilesProjectsAlert;
class OpenProjectDialog;
class OpenFileDialog;
class SaveAsDialog;
class SaveProjectAsDialog;
class SaveAsTemplateDialog;
class LexariumWindow;
class GetPictorelDialog;
class BookmarksDialog;
class OpenFilesDialog;
class FolderNewFileDialog;
class RepairRefDialog;
class ServerSelection;

// The main window controller: it owns the main window's dialogs and editor
// views, receives every report of the core and relays the core's messages
// to the editing components. One per application, main thread only.
class AppController : public IAppController
{
public:
    AppController();
    ~AppController() override;

    // ---- life cycle --------------------------------------------------------
    virtual void awakeFromNib();
    virtual void setMainLanguage(const std::string& name);
    // The main window's close button: the core closes the window's projects
    // first (save prompts) and takes the window away itself, so the answer
    // is always no.
    virtual bool windowShouldClose();
    // Sets the field to null when its window is destroyed, so that a report
    // arriving later finds no window rather than a dangling one. T must be a
    // window class, complete where this is called.
    template <class T> void clearOnDestroy(T*& rField)
    {
        watchWindow(rField, [&rField] { rField = nullptr; });
    }

    // One-time set-up of the main window's views, before the core's second phase.
    virtual void initAllInitializations();
    virtual void initProjectTreeArea();

    // Life-cycle steps that later issues build; they do nothing until then.
    virtual void showUserAgreementDialog();
    virtual void showInitialMenu();
    virtual void showDailyTips(int iChecked);
    virtual void closePreferencesDialog();
    virtual void closeOpenFiles();
    // Exit path: the controllers of the windows made on first use are
    // deleted, the newest first, each taking its own window down while that
    // window still exists; their fields are null afterwards.
    void releaseWindows();
    // Exit path: every package being unpacked is stopped, its thread joined
    // and its folder removed; no result of theirs arrives afterwards.
    void stopUnpacking();
    virtual void unzipMarrowbyTheme(const std::string& path);
    virtual void unzipLwPlugin(const std::string& path);
    // The "Plugin Alert." sheet with the text as it stands.
    virtual void showPluginAlert(const std::string& text);

    // ---- core reports (one table per manager) ------------------------------
    void refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    // How many project codes that may change the managed files have come,
    // whatever the thread.
    unsigned long projectCodeCount() const { return m_ulProjectCodeCount.load(); }

    long sendScintilla(int editorId, int message, long wParam, long lParam) override;

    // ---- receivers the tables call -----------------------------------------

    // Interface codes: program-wide windows, layout and focus.
    virtual void showAboutBoxWithText();
    virtual void showCommandLineUtilityDialog();
    virtual void showHelpDialogWithParams();
    virtual void showKeyboardShortcutsDialogWithParams(const SShowKeyboardShortcutsDialog& request);
    virtual void showFloatingTextDialogWithParams(const SShowFloatingTextDialog& request);
    virtual void changeLayout(int iLayout);
    virtual void showFindDlgWithText(const std::optional<std::string>& text, int mode);
    virtual void closeFindDlg();
    virtual void showBookmarks();
    virtual void showOpenFiles(const SShowOpenFilesDialog& request);
    virtual void refreshOpenFiles(const std::vector<SFileInfoExtForOpenFiles>& files);
    virtual void uncollapseProjectView();
    virtual void collapseProjectView();
    virtual void uncollapsePreviewView();
    virtual void collapsePreviewView();
    virtual void uncollapseMainEditorView();
    virtual void collapseMainEditorView();
    virtual void uncollapseEditor2View();
    virtual void collapseEditor2View();
    virtual void showMainEditor();
    virtual void hideMainEditor();
    virtual void showEditor2();
    virtual void hideEditor2();
    virtual void showVerticalProjectView();
    virtual void hideVerticalProjectView();
    virtual void splitEditorArea(const SChangeSplitEditorMode& mode);
    virtual void showLexarium();
    virtual void showGetPictorelDialog();
    virtual void manageInitialMenuAfterUserAgreement();
    virtual void isPreferencesDialogFocussed(bool& bFocussed);
    virtual void isOpenFilesDialogFocussed(bool& bFocussed);
    virtual void createLwSymbolicLink();
    virtual void isTheLwSymbolicLinkCreated(bool& bCreated);
    // Hands an address to the desktop's default browser.
    virtual void openInDefaultBrowser(const std::string& url);
    // The same from a window of its own, whose alert goes over that window
    // (the main window when it is null).
    void openInDefaultBrowserOver(wxWindow* pOver, const std::string& url);
    // An alert on the main window, or over pOver: what could not be opened, and why.
    void alertCannotOpen(const std::string& sMessage, const std::string& sWhy, wxWindow* pOver = nullptr);

    // Editor codes.
    virtual void initScintillaMainEditor();
    virtual void initScintillaEditor2();
    virtual void printEditor(ScintillaQB& editor);
    // A separate editor window for the id: the one at that index, else a new one.
    virtual void openExternalWindow(int editorId);
    virtual void setFocusIndicator(const SSetFocusIndicator& indicator);

    // Settings codes.
    virtual void showPreferences(const SPreferences& preferences);
    virtual void showSettingsAlert(SShowSettingsAlert alert);

    // Remote codes.
    virtual void showServerSelectionDialogWithParams(const SShowServerManagementDialog& request);
    virtual void showProjectServerConfigurationDialogWithParams(const SShowProjectServersConfDialog& request);
    virtual void loadFileInfoListInPSC(const SDirectoryListResult& listing);
    virtual void treatFailInPSC(const SDirectoryListFail& failure);
    virtual void loadFileInfoListInSSD(const SDirectoryListResult& listing);
    virtual void treatFailInSSD(const SDirectoryListFail& failure);
    virtual void showRemoteFailedAlert(const SShowRemoteFailedAlert& alert);
    virtual void showMultipleVantryOperationsteAlert(const SShowMultipleVantryOperations& alert);
    virtual void showRemoteInvalidRemoteAlert(const SShowRemoteInvalidRemoteAlert& alert);
    virtual void showUploadProjectFailedAlert(const SShowUploadProjectFailedAlert& alert);
    virtual void openUrlInBrowser(const SopenUrlInBrowser& request);
    // Project codes: progress and the task bar.
    virtual void showAndStartProgIndi();
    virtual void hideAndStopProgIndi();
    virtual void showAndStartProgIndiItem(const SProgressForItem& record);
    virtual void hideAndStopProgIndiItem(const SProgressForItem& record);
    virtual void showTaskbarMsg();
    virtual void sendTaskbarMsg(const STaskBarMessage& record);
    virtual void hideTaskbarMsg();
    // Project codes: what launch end shows.
    virtual void showUserAgreementParams();
    virtual void showInitialMenuWithRecentProjects(const RecentProjectList& recentProjects);
    // Project codes: alerts and sheets.
    virtual void displayGenericAlert(const SShowGenericAlert& record);
    virtual void displayAlertReplaceExternalDrop(const SShow_EDD_DragExistsInFS& record);
    virtual void displayAlertReplaceInternalDrop(const SShow_IDD_DragExistsInFS& record);
    virtual void displayAlertDirtyFile(const SShowCloseFileDialog& record);
    virtual void displayAlertCloseQuickProject(const SShowCloseQuickProjectDialog1& record);
    virtual void displayAlertShouldUpdateMultipleFS(const SShouldUpdateFilesFromFileSystem& record);
    virtual void displayAlertProjLoadFail(const SShowProjectLoadFail& record);
    virtual void showSaveFilesFoldRefDelAlert(const SShowDeleteFolderReferenceDialog& record);
    virtual void showSaveFilesProjCloseAlert(const SShowCloseNormalProjectDialog& record);
    virtual void showSaveFilesProjDelAlert(const SShowDeleteProjectDialog2& record);
    virtual void showSaveFilesIntCloseAlert(const SShowCloseInterfaceDialog& record);
    virtual void showSaveFilesCloseAllAlert(const SShowCloseAllDialog& record);
    virtual void showSaveFilesAppCloseAlert(const SShowCloseApplicationDialog& record);
    // Project codes: project and file dialogs.
    virtual void showNewProjDialog(const SShowNewProjectFromTemplateDialog& record);
    virtual void showNewProjFromWebsiteDialog(const SShowNewProjectFromWebsiteDialog& record);
    virtual void showNewPluginProjDialog(const SShowNewPluginProjectDialog& record);
    virtual void showNewProjFFDialog(const SShowNewProjectFromSelectionDialog& record);
    virtual void showNewProjFromServerDialog(const SShowNewProjectFromServerDialog& record);
    virtual void showServerSettingsForNewProjFromServerDialog(const SShowNewProjectFromServerServerDialog& record);
    virtual void showOpenFileDialog(const SShowOpenFileDialog& record);
    virtual void showAddExistingFileFoldDialog(const SShowCopyLinkExistingFFDialog& record);
    virtual void showNewFileDialog(const SShowNewFileDialog& record);
    virtual void showFolderNewFileDialog(const SShowFolderNewFileDialog& record);
    virtual void showAddExistingFileDialog(const SShowAddExistingFilesOrFoldersDialog& record);
    virtual void showAddExistingFileProjDialog(const SShowProjectAddExistingFilesOrFoldersDialog& record);
    virtual void showRepairFileReferenceDialog(const SShowRepairFileRefDialog& record);
    virtual void showRepairFoldReferenceDialog(const SShowRepairFolderRefDialog& record);
    virtual void showSaveFileAsDialog(const SShowFileSaveAsDialog& record);
    virtual void showSaveQuickFileAsDialog(const SShowSaveQuickFileAsDialog& record);
    virtual void showSaveAsProjectTemplateDialog(const SShowProjectSaveAsTemplateDialog& record);
    virtual void showSaveQuickProjectAsDialog(const SShowSaveQuickProjectAsDialog& record);
    virtual void showSaveCloseQuickProjectDialog(const SShowCloseQuickProjectDialog2& record);
    virtual void showOpenProjectDialog(const SShowOpenProjectDialog& record);
    virtual void showOpenProjectOrFileDialog(const std::string& folder);
    virtual void showDummyOpenPanelDialog();
    virtual void showAddToProjectDialog(const SShowAddToProjectDialog& record);
    // Project codes: the project column.
    virtual void scrollToBottomProjectTree();

    // ---- the main window's layout -------------------------------------------
    // Fits the toolbar's search field to the project column.
    virtual void checkToolBarSearchField();
    // The split views' delegate: limits of a dragged divider (0 is the divider
    // of the first pane), the panes that may collapse, the user's changes and
    // the tiling after a resize.
    virtual int splitViewConstrainMinCoordinate(PSplitView* pSplitView, int iProposedMin, int iDividerIndex);
    virtual int splitViewConstrainMaxCoordinate(PSplitView* pSplitView, int iProposedMax, int iDividerIndex);
    virtual bool splitViewCanCollapseSubview(PSplitView* pSplitView, wxWindow* pSubview);
    virtual bool splitViewShouldCollapseSubview(PSplitView* pSplitView, wxWindow* pSubview, int iDividerIndex);
    virtual void splitViewDidResizeSubviews(PSplitView* pSplitView);
    virtual void splitViewResizeSubviewsWithOldSize(PSplitView* pSplitView, const wxSize& oldSize);
    // The main window's delegate.
    virtual void windowDidBecomeKey();
    virtual void windowDidResignKey();
    virtual void windowDidMove();
    virtual void windowDidMiniaturize();
    virtual void windowDidResize();
    virtual void windowWillStartLiveResize();
    virtual void windowDidEndLiveResize();
    // ---- answers of the alerts and sheets, by button position --------------
    virtual void alertDirtyFileEnded(int iAnswer);
    virtual void alertCloseQuickProjectEnded(int iAnswer);
    virtual void alertReplaceExternalDropEnded(int iAnswer);
    virtual void alertReplaceInternalDropEnded(int iAnswer);
    // Answers of save prompts that nothing presents; kept for the prompts
    // that may come back. bSuppress: the prompt's do-not-ask-again box.
    virtual void alertDirtyFileRemEnded(int iAnswer);
    virtual void alertDirtyFileProjSaveEnded(int iAnswer);
    virtual void alertDirtyFileCloseIntEnded(int iAnswer);
    virtual void alertDirtyFileCSSSaveEnded(int iAnswer, bool bSuppress);
    virtual void didEndServerSettingsSheet(wxWindow* pSheet, int iCode);
    // A click on the task message of the bottom bar.
    virtual void textTaskClick();
    virtual void invalidateOpenFilesMenuItem(char cValue);
    // The main editor's language, as the code reference window gets it.
    std::string mainLanguage() const { return m_pMainLanguage; }

    // Windows created on first use and owned.
    InitialMenuDialog* m_pInitialMenuDialog = nullptr;
    DailyTipsDialog* m_pDailyTipsDialog = nullptr;
    UserAgreementDialog* m_pUserAgreementDialog = nullptr;
    QBSplashWindow* m_pAbout = nullptr;
    HelpDialog* m_pHelpDialog = nullptr;
    KeyboardShortcutsDialog* m_pKeyboardShortcutsDialog = nullptr;
    FloatingTextDialog* m_pFloatingTextDialog = nullptr;

    // The two editor views and their focus indicators.
    ScintillaQB* m_pEditor = nullptr;
    ScintillaQB* m_pEditor2 = nullptr;
    EditorFocusIndicator* m_pMainEditorFocusIndicator = nullptr;
    EditorFocusIndicator* m_pEditor2FocusIndicator = nullptr;

    // Further owned dialog controllers.
    SearchReplaceDialog* m_pSearchReplaceDialog = nullptr;
    PreferencesDialog* m_pPreferencesDialog = nullptr;
    CommandLineUtilityDialog* m_pCommandLineUtilityDialog = nullptr;
    NewProjectDialog* m_pNewProjectDialog = nullptr;
    NewProjectFFDialog* m_pNewProjectFFDialog = nullptr;
    NewProjectFFSDialog* m_pNewProjectFFSDialog = nullptr;
    NewProjectFWDialog* m_pNewProjectFWDialog = nullptr;
    NewPluginProjectDialog* m_pNewPluginProjectDialog = nullptr;
    ServerSetts* m_pServerSettsDialog = nullptr;
    ProjectServerConfiguration* m_pProjectServerConfigurationDialog = nullptr;
    NewFileDialog* m_pNewFileDialog = nullptr;
    AddExistingFileDialog* m_pAddExistingFileDialog = nullptr;
    AddCurrentFileDialog* m_pAddToProjectDialog = nullptr;
    SaveFilesAlert* m_pSaveFilesAlert = nullptr;
    ChangedFilesAlert* m_pChangedFilesAlert = nullptr;
    SaveFilesProjectsAlert* m_pSaveFilesProjectsAlert = nullptr;
    OpenProjectDialog* m_pOpenProjectDialog = nullptr;
    OpenFileDialog* m_pOpenFileDialog = nullptr;
    SaveAsDialog* m_pSaveAsDialog = nullptr;
    SaveProjectAsDialog* m_pSaveProjectAsDialog = nullptr;
    SaveAsTemplateDialog* m_pSaveAsTemplateDialog = nullptr;
    LexariumWindow* m_pLexariumWindow = nullptr;
    GetPictorelDialog* m_pGetPictorelDialog = nullptr;
    BookmarksDialog* m_pBookmarksDialog = nullptr;
    OpenFilesDialog* m_pOpenFilesDialog = nullptr;
    FolderNewFileDialog* m_pFolderNewFileDialog = nullptr;
    RepairRefDialog* m_pRepairRefDialog = nullptr;
    PTextView* m_pSearchTextView = nullptr;
    ServerSelection* m_pServerSelectionDialog = nullptr;
    std::vector<SepEditorController*> m_pSepEditors;

    // Ids, and the state an alert keeps until its answer.
    int m_iInterfaceId = -1;
    int m_iMainEditorId = -1;
    int m_iEditor2Id = -1;
    int m_iInternalProjectId = -1;
    int m_iTempItemId = -1;
    int m_iTempEditorId = -1;
    int m_iTempProjectId = 0;
    ENodeType m_eTempNodeType = ENT_File;
    bool m_bTempFromDiskToo = false;
    SSaveFile m_TempSaveFile;

    bool m_bMainEditorVisible = false;
    bool m_bEditor2Visible = false;
    // Editor 2's share in percent while the window is being resized, else -1.
    int m_iRatio = -1;
    bool m_bCaseSensitiveSearch = false;
    std::string m_pMainLanguage;
    bool m_bMainLanguageSet = false;
    OpenPanel* m_pDummyOpenPanel = nullptr;

    // Outlets of the main window, not owned.
    wxFrame* m_pMainWindow = nullptr;
    wxFrame* m_pHiddenWindow = nullptr;
    wxWindow* m_pMainEditorBox = nullptr;
    wxWindow* m_pEditor2Box = nullptr;
    wxWindow* m_pProjectHorizontalLine = nullptr;
    PWebView* m_pHiddenWebView = nullptr;
    wxWindow* m_pPreviewView = nullptr;
    wxWindow* m_pEditor2View = nullptr;
    wxWindow* m_pProjectView = nullptr;
    wxWindow* m_pProjectViewCollapsed = nullptr;
    wxWindow* m_pMainEditorView = nullptr;
    wxWindow* m_pGlobalRightView = nullptr;
    wxWindow* m_pProjectTreeView = nullptr;
    wxWindow* m_pOutlineviewScrollview = nullptr;
    wxWindow* m_pFileTypeOutlineviewScrollview = nullptr;
    wxWindow* m_pOpenFilesOutlineviewScrollview = nullptr;
    wxWindow* m_pBookmarksOutlineviewScrollview = nullptr;
    wxWindow* m_pEditorsView = nullptr;
    PView* m_pProjTopButtonsView = nullptr;
    PSplitView* m_pGlobalSplitView = nullptr;
    PSplitView* m_pPreviewEditorSplitView = nullptr;
    PSplitView* m_pEditorSplitView = nullptr;
    wxSimplebook* m_pProjectTabView = nullptr;
    BackgroundView* m_pMainEditorBackView = nullptr;
    BackgroundView* m_pEditor2BackView = nullptr;
    wxMenuItem* m_pMode1LayoutMenuItem = nullptr;
    wxMenuItem* m_pMode2LayoutMenuItem = nullptr;
    MenuController* m_pMenuController = nullptr;
    ProjectController* m_pProjectController = nullptr;
    EditorController* m_pEditorController = nullptr;
    WebController* m_pWebController = nullptr;
    HiddenWebController* m_pHiddenWebController = nullptr;
    SearchController* m_pSearchController = nullptr;
    PluginsController* m_pPluginsController = nullptr;
    AppDelegate* m_pAppDelegate = nullptr;
    wxSearchCtrl* m_pToolBarSearchField = nullptr;
    wxMenu* m_pSearchFieldMenu = nullptr;
    wxMenuItem* m_pSearchFieldMenuSen = nullptr;
    wxMenuItem* m_pSearchFieldMenuInsen = nullptr;
    wxPanel* m_pToolBar = nullptr;
    wxWindow* m_pCursorPosBox = nullptr;
    wxStaticText* m_pCursorPosTextField = nullptr;
    wxActivityIndicator* m_pProgressIndicator = nullptr;
    wxButton* m_pTaskMessage = nullptr;
    wxButton* m_pCollapseProjectButton = nullptr;
    wxButton* m_pMoreRightPopupButton = nullptr;
    wxButton* m_pOpenFilesRightPopupButton = nullptr;
    wxStaticBitmap* m_pMoreRightImage = nullptr;
    wxStaticBitmap* m_pOpenRightImage = nullptr;
    wxStaticBitmap* m_pVerticalSeparatorImage = nullptr;
    wxMenu* m_pOpenFilesMenu = nullptr;
    std::atomic<unsigned long> m_ulProjectCodeCount{0};

protected:
    // The window in the field, created on first use (from the arguments) and
    // owned from then on. A window put in the field from outside is used and
    // never owned.
    template <class T, class... TArgs> T& windowOnce(T*& rField, TArgs&&... args)
    {
        if (rField == nullptr)
        {
            auto pWindow = std::make_shared<T>(std::forward<TArgs>(args)...);
            rField = pWindow.get();
            m_vOwnedWindows.push_back(SOwnedWindow{std::move(pWindow), [&rField] { rField = nullptr; }});
        }
        return *rField;
    }
    // Creates the dialog once, then gives it the interface id, the record
    // and the main window to show itself on, in that order.
    template <class TDialog, class TRecord>
    void showDialog(TDialog*& rField, void (TDialog::*pfnSetter)(const TRecord&), const TRecord& record);
    // The same for a save sheet, which also gets the project panel and is
    // begun as a sheet of the main window.
    template <class TSheet, class TRecord>
    void beginSaveSheet(TSheet*& rField, void (TSheet::*pfnSetter)(const TRecord&), const TRecord& record);

    // Whether the window is the one the user works in.
    static bool isKeyWindow(wxWindow* pWindow);

private:
    // Copies an unpacked plug-in into the user's plug-ins folder; the
    // alert's text when it cannot, else empty.
    std::string installPlugin(const std::string& unpacked, const std::string& top, const std::string& path);
    // Unpacks the package aside; fnUse gets the outcome on the main thread,
    // and the folder goes once it returns.
    void unpackAside(const std::string& path, PackageUnpack::Done fnUse);

    // An owned window's controller, and how its field is emptied.
    struct SOwnedWindow
    {
        std::shared_ptr<void> pController;
        std::function<void()> fnForget;
    };
    std::vector<SOwnedWindow> m_vOwnedWindows;
    std::vector<std::unique_ptr<PackageUnpack>> m_vUnpacks;

    struct SWatchedWindow
    {
        wxWindow* pWindow;
        std::function<void()> fnClear;
    };

    void watchWindow(wxWindow* pWindow, std::function<void()> fnClear);
    void watchOutlets();
    // Builds an editor view with its strip in its area (or the area's
    // background view) unless it exists or the area is missing.
    bool buildEditorView(ScintillaQB*& rEditor, wxWindow* pAreaView, wxWindow* pBackView, int iEditorId, wxWindow*& rBox,
                         EditorFocusIndicator*& rStrip);
    void OnWindowDestroyed(wxWindowDestroyEvent& event);

    std::vector<SWatchedWindow> m_vWatchedWindows;
};
