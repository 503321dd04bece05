/*
 * Derives a Rec class from each window class the controller talks to and overrides its methods so
 * that a call is only written down. The macros below generate these overrides; HostRecord()
 * appends the line, and the HostArg() overloads render the argument. All recorders share the one
 * log and the one set of names, so the order of calls across different windows can be checked too.
 * A test sets HostNames() before it makes a call, because addresses are turned into names at the
 * moment of the call, and reads the log afterwards.
 */
#pragma once

// Recording stand-ins for the windows the main window controller hosts. Each
// call becomes one line "<Class>.<method>(<argument>)" of HostLog(); the
// record the test sent shows as "record", the main window as "main", the
// project panel as "panel".
#include "AddCurrentFileDialog.h"
#include "CommandLineUtilityDialog.h"
#include "DailyTipsDialog.h"
#include "InitialMenuDialog.h"
#include "KeyboardShortcutsDialog.h"
#include "QBSplashWindow.h"
#include "SearchReplaceDialog.h"
#include "UserAgreementDialog.h"
#include "AddExistingFileDialog.h"
#include "BookmarksDialog.h"
#include "ChangedFilesAlert.h"
#include "FolderNewFileDialog.h"
#include "GetPictorelDialog.h"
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
#include "OpenProjectDialog.h"
#include "PreferencesDialog.h"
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
#include "SheetHost.h"
#include "WebController.h"

#include <string>
#include <vector>

class wxWindow;

// One list for the whole process, handed out by reference. Lines stay until TakeHostLog() or a
// clear() removes them, so a test that does not start by emptying the log would see the lines of
// the one before.
std::vector<std::string>& HostLog();
// The lines joined with "; ", and the log emptied.
std::string TakeHostLog();

// What the arguments are shown as.
struct SHostNames
{
    // Addresses that HostArg(const void*) compares with its argument and never dereferences. They
    // are tested in the order record, main window, panel, and the first match gives the name; an
    // address that fits none of them is shown as "other".
    const void* pRecord = nullptr;
    const void* pMainWindow = nullptr;
    // Compared as a plain address: the fixture stores the address of the whole recorder, while the
    // setters log a ProjectController pointer, so the base part has to lie at the start of the
    // recorder for "panel" to appear.
    const void* pPanel = nullptr;
};
SHostNames& HostNames();
// Takes any object pointer: overload resolution prefers the conversion to const void* over the one
// to bool, so a wxFrame* is logged as "main" and not as "true". The same rule sends a string
// literal here rather than to the std::string overload, so text has to be passed as a std::string.
std::string HostArg(const void* pAddress);
std::string HostArg(int iValue);
std::string HostArg(bool bValue);
// The quotes keep an empty text visible: setLangName("") is logged with a pair of quotes between
// the parentheses, where a call without arguments leaves them empty.
std::string HostArg(const std::string& text);
// Formatted with %g, which gives up to six significant digits and no trailing zeros: 0.5 is logged
// as 0.5, and 2.0 as 2, just like the int 2.
std::string HostArg(double dValue);

// The argument arrives already rendered and is not quoted or split here. A method with several
// arguments joins them itself, and one with none passes an empty string, which gives
// "Class.method()".
void HostRecord(const char* pszClass, const char* pszMethod, const std::string& argument);

// Needs a kName in the class it is used in. The method name in the log is the macro argument
// turned into text, so it always matches the method that was overridden, and override makes the
// build fail when the base class changes its signature.
#define LW_HOST0(method)                                                                                               \
    void method() override                                                                                             \
    {                                                                                                                  \
        HostRecord(kName, #method, "");                                                                                \
    }
// The HostArg() overload follows from the declared parameter type: int gives 7, bool gives true,
// const std::string& gives quoted text, and a pointer gives one of the names.
#define LW_HOST1(method, Type)                                                                                         \
    void method(Type value) override                                                                                   \
    {                                                                                                                  \
        HostRecord(kName, #method, HostArg(value));                                                                    \
    }
// Logs the identity of the record, not its contents: only the very object whose address is in
// HostNames().pRecord shows as "record". If the controller passed on a copy, the line would read
// "other" and the expectation would fail.
#define LW_HOST_REF(method, Type)                                                                                      \
    void method(const Type& record) override                                                                           \
    {                                                                                                                  \
        HostRecord(kName, #method, HostArg(static_cast<const void*>(&record)));                                        \
    }
// A sheet's calls note when they reach it while it is up.
#define LW_SHEET1(method, Type)                                                                                        \
    void method(Type value) override                                                                                   \
    {                                                                                                                  \
        HostRecord(kName, #method, HostArg(value) + (SheetHost::isSheet(m_pWindow) ? " while up" : ""));               \
    }
// The state is asked for during the call, so the suffix tells the order of feeding and showing: a
// sheet that is begun first logs "setDialogInfo(record while up)", one that is fed first logs
// "setDialogInfo(record)". Both sheet macros read m_pWindow and therefore need LW_HOST_WINDOW in
// the same class.
#define LW_SHEET_REF(method, Type)                                                                                     \
    void method(const Type& record) override                                                                           \
    {                                                                                                                  \
        HostRecord(kName, #method,                                                                                     \
                   HostArg(static_cast<const void*>(&record)) + (SheetHost::isSheet(m_pWindow) ? " while up" : ""));   \
    }
// Lets a test choose the window the controller gets from window(); it stays null until the test
// sets it. The pointer is not owned: the test that made the window destroys it. The macro has to
// stand in a public section, because tests assign m_pWindow directly.
#define LW_HOST_WINDOW                                                                                                 \
    wxWindow* window() override                                                                                        \
    {                                                                                                                  \
        return m_pWindow;                                                                                              \
    }                                                                                                                  \
    wxWindow* m_pWindow = nullptr;

// A dialog of the table: interface id, its setters, show on the main window.
#define LW_HOST_DIALOG(Class, ...)                                                                                     \
    class Rec##Class : public Class                                                                                    \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr const char* kName = #Class;                                                                   \
        LW_HOST1(setInterfaceId, int)                                                                                  \
        LW_HOST1(show, wxFrame*)                                                                                       \
        __VA_ARGS__                                                                                                    \
    };

// Expands to a class RecNewProjectDialog that logs under the name NewProjectDialog, with
// setInterfaceId, show and the setters listed here. Several setters are separated by blanks only:
// the list is pasted into the class body as it stands, where a comma between two methods would not
// compile.
LW_HOST_DIALOG(NewProjectDialog, LW_HOST_REF(setDialogInfo, SShowNewProjectFromTemplateDialog))
LW_HOST_DIALOG(NewProjectFFDialog, LW_HOST_REF(setDialogInfo, SShowNewProjectFromSelectionDialog))
LW_HOST_DIALOG(NewProjectFFSDialog, LW_HOST_REF(setDialogInfo, SShowNewProjectFromServerDialog))
LW_HOST_DIALOG(NewProjectFWDialog, LW_HOST_REF(setDialogInfo, SShowNewProjectFromWebsiteDialog))
LW_HOST_DIALOG(NewFileDialog, LW_HOST_REF(setDialogInfo, SShowNewFileDialog))
LW_HOST_DIALOG(FolderNewFileDialog, LW_HOST_REF(setDialogInfo, SShowFolderNewFileDialog))
LW_HOST_DIALOG(AddExistingFileDialog, LW_HOST_REF(setDialogInfo, SShowAddExistingFilesOrFoldersDialog)
                                          LW_HOST_REF(setDialogInfoProj, SShowProjectAddExistingFilesOrFoldersDialog)
                                              LW_HOST_REF(setDialogInfoFold, SShowCopyLinkExistingFFDialog))
LW_HOST_DIALOG(OpenProjectDialog, LW_HOST_REF(setDialogInfo, SShowOpenProjectDialog))
LW_HOST_DIALOG(OpenFileDialog, LW_HOST_REF(setDialogInfo, SShowOpenFileDialog))
LW_HOST_DIALOG(SaveAsDialog, LW_HOST_REF(setDialogInfo, SShowFileSaveAsDialog)
                                 LW_HOST_REF(setQuickDialogInfo, SShowSaveQuickFileAsDialog))
LW_HOST_DIALOG(SaveAsTemplateDialog, LW_HOST_REF(setDialogInfo, SShowProjectSaveAsTemplateDialog))
LW_HOST_DIALOG(SaveProjectAsDialog, LW_HOST_REF(setQuickAllDialogInfo, SShowSaveQuickProjectAsDialog)
                                        LW_HOST_REF(setQuickCloseDialogInfo, SShowCloseQuickProjectDialog2))
LW_HOST_DIALOG(RepairRefDialog, LW_HOST_REF(setFoldDialogInfo, SShowRepairFolderRefDialog)
                                    LW_HOST_REF(setFileDialogInfo, SShowRepairFileRefDialog))

class RecNewPluginProjectDialog : public NewPluginProjectDialog
{
public:
    // Written out instead of using LW_HOST_DIALOG, which would add an override of setInterfaceId
    // as well. The line expected for this dialog, code 26 in the table of the tests, has no
    // interface id in it.
    static constexpr const char* kName = "NewPluginProjectDialog";
    LW_HOST_REF(setDialogInfo, SShowNewPluginProjectDialog)
    LW_HOST1(show, wxFrame*)
};

// The save sheets.
class RecSaveFilesAlert : public SaveFilesAlert
{
public:
    // The setters use the sheet macros so that a test can tell whether the record arrived before
    // the sheet came up. For the save sheets the expected lines carry no "while up".
    static constexpr const char* kName = "SaveFilesAlert";
    LW_HOST_WINDOW
    LW_SHEET1(setInterfaceId, int)
    LW_SHEET1(setProjectController, ProjectController*)
    LW_SHEET_REF(setAlertProjCloseInfo, SShowCloseNormalProjectDialog)
    LW_SHEET_REF(setAlertProjDelInfo, SShowDeleteProjectDialog2)
    LW_SHEET_REF(setAlertFoldRefDelInfo, SShowDeleteFolderReferenceDialog)
};

class RecSaveFilesProjectsAlert : public SaveFilesProjectsAlert
{
public:
    // Three different records reach this one alert, each through a setter of its own, so the
    // method name in the log shows which of the close requests was sent.
    static constexpr const char* kName = "SaveFilesProjectsAlert";
    LW_HOST_WINDOW
    LW_SHEET1(setInterfaceId, int)
    LW_SHEET1(setProjectController, ProjectController*)
    LW_SHEET_REF(setAlertIntCloseInfo, SShowCloseInterfaceDialog)
    LW_SHEET_REF(setAlertCloseAllInfo, SShowCloseAllDialog)
    LW_SHEET_REF(setAlertAppCloseInfo, SShowCloseApplicationDialog)
};

class RecChangedFilesAlert : public ChangedFilesAlert
{
public:
    // Has no setter for the project controller, unlike the two save alerts, so its expected line
    // consists of the id and the record only.
    static constexpr const char* kName = "ChangedFilesAlert";
    LW_HOST_WINDOW
    LW_SHEET1(setInterfaceId, int)
    LW_SHEET_REF(setChangedAlertInfo, SShouldUpdateFilesFromFileSystem)
};

// The further windows and the panels.
class RecAddCurrentFileDialog : public AddCurrentFileDialog
{
public:
    static constexpr const char* kName = "AddCurrentFileDialog";
    LW_HOST1(setInterfaceId, int)
    LW_HOST_REF(setDialogInfo, SShowAddToProjectDialog)
    LW_HOST0(showWindow)
};

class RecServerSetts : public ServerSetts
{
public:
    // Log lines keep the spelling of the base class, which is setInterfaceID here and
    // setInterfaceId in the dialogs above; expected strings have to follow it. The list setter is
    // a sheet call as well, so a listing that arrives while the sheet is up would carry the
    // suffix.
    static constexpr const char* kName = "ServerSetts";
    LW_HOST_WINDOW
    LW_SHEET1(setInterfaceID, int)
    LW_SHEET_REF(setDialogInfo, SShowNewProjectFromServerServerDialog)
    LW_SHEET_REF(loadFileInfoList, std::vector<FtpFileInfo>)
    LW_HOST0(treatFail)
};

class RecServerSelection : public ServerSelection
{
public:
    static constexpr const char* kName = "ServerSelection";
    LW_HOST1(showWindow, wxFrame*)
    LW_HOST1(setInterfaceID, int)
    LW_HOST_REF(setDialogInfo, SShowServerManagementDialog)
    LW_HOST1(setProjectController, ProjectController*)
};

class RecProjectServerConfiguration : public ProjectServerConfiguration
{
public:
    // Uses the plain macros even for the file list, so its lines never carry "while up". This is a
    // difference from ServerSetts, which has a loadFileInfoList of the same type.
    static constexpr const char* kName = "ProjectServerConfiguration";
    LW_HOST1(showWindow, wxFrame*)
    LW_HOST1(setInterfaceID, int)
    LW_HOST_REF(setDialogInfo, SShowProjectServersConfDialog)
    LW_HOST_REF(loadFileInfoList, std::vector<FtpFileInfo>)
    LW_HOST0(treatFail)
};

class RecOpenFilesDialog : public OpenFilesDialog
{
public:
    // The list setter logs the address of the vector, so a test has to put the address of the
    // vector itself into HostNames().pRecord, not that of the request around it.
    static constexpr const char* kName = "OpenFilesDialog";
    LW_HOST_WINDOW
    LW_HOST0(showWindow)
    LW_HOST1(splitEditorArea, bool)
    LW_HOST1(setInterfaceID, int)
    LW_HOST1(setProjectController, ProjectController*)
    LW_HOST_REF(setOpenFilesList, std::vector<SFileInfoExtForOpenFiles>)
    LW_HOST0(close)
};

class RecLexariumWindow : public LexariumWindow
{
public:
    static constexpr const char* kName = "LexariumWindow";
    LW_HOST1(setLangName, const std::string&)
    LW_HOST0(showWindow)
};

class RecBookmarksDialog : public BookmarksDialog
{
public:
    static constexpr const char* kName = "BookmarksDialog";
    LW_HOST0(showWindow)
    LW_HOST1(setInterfaceID, int)
    LW_HOST1(setMainWindow, wxFrame*)
};

class RecGetPictorelDialog : public GetPictorelDialog
{
public:
    static constexpr const char* kName = "GetPictorelDialog";
    LW_HOST0(showWindow)
};

class RecPreferencesWindow : public PreferencesDialog
{
public:
    // The logged name is that of the base class and so differs from the name of the recorder:
    // lines begin with "PreferencesDialog.", not with "PreferencesWindow.".
    static constexpr const char* kName = "PreferencesDialog";
    LW_HOST_WINDOW
    LW_HOST0(showWindow)
    LW_HOST1(setInterfaceid, int)
    LW_HOST1(splitEditorArea, bool)
    LW_HOST_REF(setPreferences, SPreferences)
    LW_HOST1(setCurLangName, const std::string&)
    LW_HOST0(ClosePreferencesDialog)
};

// The program-wide windows.
class RecInitialMenuDialog : public InitialMenuDialog
{
public:
    static constexpr const char* kName = "InitialMenuDialog";
    LW_HOST_WINDOW
    LW_SHEET_REF(setRecentProjects, RecentProjectList)
    LW_SHEET1(setMainWindow, wxFrame*)
    void checkDoNotShowAgainControl() override
    {
        // Written by hand because LW_HOST0 cannot note the state of the sheet. With no argument
        // before it the suffix has no leading blank: the line reads
        // "checkDoNotShowAgainControl(while up)".
        HostRecord(kName, "checkDoNotShowAgainControl", SheetHost::isSheet(m_pWindow) ? "while up" : "");
    }
};

class RecUserAgreementDialog : public UserAgreementDialog
{
public:
    // Only lends a window. No method is recorded, which is why the class has no kName; adding one
    // of the recording macros would need it.
    LW_HOST_WINDOW
};

class RecDailyTipsDialog : public DailyTipsDialog
{
public:
    static constexpr const char* kName = "DailyTipsDialog";
    LW_HOST0(showWindow)
    LW_HOST1(setCheckedStatus, int)
};

class RecQBSplashWindow : public QBSplashWindow
{
public:
    static constexpr const char* kName = "QBSplashWindow";
    RecQBSplashWindow() : QBSplashWindow("about.png", "", "") {}
    LW_HOST_WINDOW
    LW_HOST1(showSplash, double)
};

class RecKeyboardShortcutsDialog : public KeyboardShortcutsDialog
{
public:
    static constexpr const char* kName = "KeyboardShortcutsDialog";
    LW_HOST1(setKeyShortsDialogInfo, int)
    LW_HOST0(showWindow)
};

class RecCommandLineUtilityDialog : public CommandLineUtilityDialog
{
public:
    static constexpr const char* kName = "CommandLineUtilityDialog";
    LW_HOST0(showWindow)
};

class RecSearchReplaceDialog : public SearchReplaceDialog
{
public:
    static constexpr const char* kName = "SearchReplaceDialog";
    LW_HOST1(setTextToFind, const std::string&)
    LW_HOST1(setTextToReplace, const std::string&)
    LW_HOST0(hideNotFoundLabel)
    LW_HOST1(setDocumentSelIndex, int)
    LW_HOST0(showWindow)
    LW_HOST1(setMainWindow, wxFrame*)
    LW_HOST0(performSearchIfAnyText)
    LW_HOST0(close)
};

class RecHostProjectController : public ProjectController
{
public:
    // The override below has four arguments, while HostRecord() takes one string, so they are
    // joined with ", " in the order of the signature: showing the indicator for node type 1,
    // project 2 and item 3 gives "(true, 1, 2, 3)".
    static constexpr const char* kName = "ProjectController";
    void showProgressIndicator(bool bShow, int nodeType, int iProjectId, int iItemId) override
    {
        HostRecord(kName, "showProgressIndicator",
                   HostArg(bShow) + ", " + HostArg(static_cast<int>(nodeType)) + ", " + HostArg(iProjectId) + ", " +
                       HostArg(iItemId));
    }
};

class RecHostWebController : public WebController
{
public:
    static constexpr const char* kName = "WebController";
    LW_HOST1(openUrlInBrowser, const std::string&)
};

class RecHostMenuController : public MenuController
{
public:
    static constexpr const char* kName = "MenuController";
    void invalidateOpenFilesMenuItem(char cValue) override
    {
        // The char holds a number, so it is logged as one: the value 3 appears as "3" and not as
        // the control character with that code.
        HostRecord(kName, "invalidateOpenFilesMenuItem", HostArg(static_cast<int>(cValue)));
    }
};
