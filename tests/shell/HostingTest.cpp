/*
 * Drives an AppController through its refresh methods, with a numeric code and a record as the
 * rest of the program would send them, and checks what reaches the windows. Most tests put
 * recorders into the controller's window pointers and compare the log, which fixes both the calls
 * and their order. Others leave the pointers null, to see which windows are created and which
 * codes are ignored, or use real wx controls and alerts and read their state. The fixture renews
 * the names and empties the log for each test, and a send helper names its record just before
 * dispatching it.
 */
#include "ExpectAlert.h"
#include "GuiTest.h"
#include "HostingRecorders.h"

#include "AppController.h"
#include "SheetHost.h"

#include "EIM_RefreshCode.h"
#include "EREM_RefreshCode.h"
#include "ESM_RefreshCode.h"

#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <functional>
#include <string>

namespace
{

// The expected strings below spell this value out, as in "setInterfaceId(7)", so changing it means
// changing them too.
constexpr int kInterfaceId = 7;

// Sends a code with a fresh record of its type; the recorders show that
// record as "record".
template <class TRecord> void SendProject(AppController& controller, int iCode)
{
    // Lives only for the duration of this call. The recorders compare its address while the
    // dispatch runs, so the name has to be set before the controller is called.
    TRecord record;
    HostNames().pRecord = &record;
    controller.refreshProjectManagerWithIUserParam(iCode, &record);
}

// Does the same as SendProject() through the remote manager's entry point. The two take separate
// sets of codes, so a code has to go through the helper that belongs to it.
template <class TRecord> void SendRemote(AppController& controller, int iCode)
{
    TRecord record;
    HostNames().pRecord = &record;
    controller.refreshRemoteManagerWithIUserParam(iCode, &record);
}

// A dialog of the table fed in its order.
std::string Fed(const std::string& window, const std::string& setter)
{
    // Fed("NewFileDialog", "setDialogInfo") gives "NewFileDialog.setInterfaceId(7);
    // NewFileDialog.setDialogInfo(record); NewFileDialog.show(main)", with the same separator that
    // TakeHostLog() puts between lines. Showing comes last, so a dialog that was shown before it
    // had its record would not match.
    return window + ".setInterfaceId(7); " + window + "." + setter + "(record); " + window + ".show(main)";
}

// A main window controller with a shown main window, the project panel, the
// preview and the menu as recorders, and the interface id 7.
class HostingTest : public GuiTest
{
protected:
    // The frame is a real window on the heap, because wx deletes top-level windows itself after
    // Destroy(). The recorders are plain members; the controller only gets their addresses.
    HostingTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(900, 600)))
    {
        m_pFrame->Show();
        m_controller.m_pMainWindow = m_pFrame;
        m_controller.m_iInterfaceId = kInterfaceId;
        m_controller.m_pProjectController = &m_panel;
        m_controller.m_pWebController = &m_web;
        m_controller.m_pMenuController = &m_menu;
        // The values follow the order of the fields: record, main window, panel. The record starts
        // as null, so no address is shown as "record" until a test names one.
        HostNames() = SHostNames{nullptr, m_pFrame, &m_panel};
        HostLog().clear();
    }

    ~HostingTest() override
    {
        // Clears the names along with the objects behind them, so that an address used again later
        // is not taken for the window or panel of this test.
        HostNames() = SHostNames{};
        m_pFrame->Destroy();
    }

    // Every hosted window of the controller is a recorder.
    void ConnectRecorders()
    {
        // Not part of the constructor, because a pointer that is set makes the controller use that
        // window instead of creating one. Tests about creation, or about codes that come before
        // their window exists, need these pointers to be null and so do not call this.
        AppController& c = m_controller;
        c.m_pNewProjectDialog = &m_newProject;
        c.m_pNewProjectFFDialog = &m_newProjectFF;
        c.m_pNewProjectFFSDialog = &m_newProjectFFS;
        c.m_pNewProjectFWDialog = &m_newProjectFW;
        c.m_pNewPluginProjectDialog = &m_newPluginProject;
        c.m_pNewFileDialog = &m_newFile;
        c.m_pFolderNewFileDialog = &m_folderNewFile;
        // One recorder stands behind the codes 86, 92 and 65, which differ only in the setter they
        // call. The save-as, save-project and repair recorders are shared between two codes each
        // in the same way.
        c.m_pAddExistingFileDialog = &m_addExisting;
        c.m_pOpenProjectDialog = &m_openProject;
        c.m_pOpenFileDialog = &m_openFile;
        c.m_pSaveAsDialog = &m_saveAs;
        c.m_pSaveAsTemplateDialog = &m_saveAsTemplate;
        c.m_pSaveProjectAsDialog = &m_saveProjectAs;
        c.m_pRepairRefDialog = &m_repairRef;
        c.m_pSaveFilesAlert = &m_saveFiles;
        c.m_pSaveFilesProjectsAlert = &m_saveFilesProjects;
        c.m_pChangedFilesAlert = &m_changedFiles;
        c.m_pAddToProjectDialog = &m_addToProject;
        c.m_pServerSettsDialog = &m_serverSetts;
        c.m_pServerSelectionDialog = &m_serverSelection;
        c.m_pProjectServerConfigurationDialog = &m_projectServers;
        c.m_pOpenFilesDialog = &m_openFiles;
        c.m_pLexariumWindow = &m_lexarium;
        c.m_pBookmarksDialog = &m_bookmarks;
        c.m_pGetPictorelDialog = &m_pictorel;
    }

    // A child of the main window that stays hidden until it is shown as a sheet. Nothing is
    // recorded about it: tests hand it to a recorder as m_pWindow, look at its state directly and
    // destroy it at their end.
    wxDialog* NewSheetWindow() { return new wxDialog(m_pFrame, wxID_ANY, "sheet", wxDefaultPosition, wxSize(300, 200)); }

    // Declared before the recorders, so it is built first and still exists while they are
    // destroyed.
    AppController m_controller;
    wxFrame* m_pFrame;
    RecHostProjectController m_panel;
    RecHostWebController m_web;
    RecHostMenuController m_menu;
    RecNewProjectDialog m_newProject;
    RecNewProjectFFDialog m_newProjectFF;
    RecNewProjectFFSDialog m_newProjectFFS;
    RecNewProjectFWDialog m_newProjectFW;
    RecNewPluginProjectDialog m_newPluginProject;
    RecNewFileDialog m_newFile;
    RecFolderNewFileDialog m_folderNewFile;
    RecAddExistingFileDialog m_addExisting;
    RecOpenProjectDialog m_openProject;
    RecOpenFileDialog m_openFile;
    RecSaveAsDialog m_saveAs;
    RecSaveAsTemplateDialog m_saveAsTemplate;
    RecSaveProjectAsDialog m_saveProjectAs;
    RecRepairRefDialog m_repairRef;
    RecSaveFilesAlert m_saveFiles;
    RecSaveFilesProjectsAlert m_saveFilesProjects;
    RecChangedFilesAlert m_changedFiles;
    RecAddCurrentFileDialog m_addToProject;
    RecServerSetts m_serverSetts;
    RecServerSelection m_serverSelection;
    RecProjectServerConfiguration m_projectServers;
    RecOpenFilesDialog m_openFiles;
    RecLexariumWindow m_lexarium;
    RecBookmarksDialog m_bookmarks;
    RecGetPictorelDialog m_pictorel;
};

// Makes a lambda without captures, which converts to the plain function pointer in SShowRequest.
// Returning const void* lets pointers to different dialog classes share one table column, and the
// field is read anew on each call, so its value before and after a request can be compared.
#define LW_FIELD_OF(field) [](const AppController& c) -> const void* { return c.field; }

struct SShowRequest
{
    int iCode;
    // An instance of SendProject, which ties the code to the record type that belongs to it. The
    // record is passed on as an untyped pointer, so a wrong pairing here would not be noticed by
    // the compiler.
    void (*fnSend)(AppController&, int);
    // Used only by the test on creating dialogs, while the expected line is used only by the one
    // on feeding them.
    const void* (*fnField)(const AppController&);
    std::string expected;
};

// Rows that name the same field stand for requests that share a dialog: 86, 92 and 65 share one,
// and so do 134 with 140, 153 with 161, and 130 with 124. Row 26 spells out its line because Fed()
// would put an interface id in front that this dialog is not given.
const SShowRequest kShowRequests[] = {
    {12, SendProject<SShowNewProjectFromTemplateDialog>, LW_FIELD_OF(m_pNewProjectDialog),
     Fed("NewProjectDialog", "setDialogInfo")},
    {33, SendProject<SShowNewProjectFromSelectionDialog>, LW_FIELD_OF(m_pNewProjectFFDialog),
     Fed("NewProjectFFDialog", "setDialogInfo")},
    {42, SendProject<SShowNewProjectFromServerDialog>, LW_FIELD_OF(m_pNewProjectFFSDialog),
     Fed("NewProjectFFSDialog", "setDialogInfo")},
    {19, SendProject<SShowNewProjectFromWebsiteDialog>, LW_FIELD_OF(m_pNewProjectFWDialog),
     Fed("NewProjectFWDialog", "setDialogInfo")},
    {26, SendProject<SShowNewPluginProjectDialog>, LW_FIELD_OF(m_pNewPluginProjectDialog),
     "NewPluginProjectDialog.setDialogInfo(record); NewPluginProjectDialog.show(main)"},
    {70, SendProject<SShowNewFileDialog>, LW_FIELD_OF(m_pNewFileDialog), Fed("NewFileDialog", "setDialogInfo")},
    {79, SendProject<SShowFolderNewFileDialog>, LW_FIELD_OF(m_pFolderNewFileDialog),
     Fed("FolderNewFileDialog", "setDialogInfo")},
    {86, SendProject<SShowAddExistingFilesOrFoldersDialog>, LW_FIELD_OF(m_pAddExistingFileDialog),
     Fed("AddExistingFileDialog", "setDialogInfo")},
    {92, SendProject<SShowProjectAddExistingFilesOrFoldersDialog>, LW_FIELD_OF(m_pAddExistingFileDialog),
     Fed("AddExistingFileDialog", "setDialogInfoProj")},
    {65, SendProject<SShowCopyLinkExistingFFDialog>, LW_FIELD_OF(m_pAddExistingFileDialog),
     Fed("AddExistingFileDialog", "setDialogInfoFold")},
    {167, SendProject<SShowOpenProjectDialog>, LW_FIELD_OF(m_pOpenProjectDialog),
     Fed("OpenProjectDialog", "setDialogInfo")},
    {55, SendProject<SShowOpenFileDialog>, LW_FIELD_OF(m_pOpenFileDialog), Fed("OpenFileDialog", "setDialogInfo")},
    {134, SendProject<SShowFileSaveAsDialog>, LW_FIELD_OF(m_pSaveAsDialog), Fed("SaveAsDialog", "setDialogInfo")},
    {140, SendProject<SShowSaveQuickFileAsDialog>, LW_FIELD_OF(m_pSaveAsDialog), Fed("SaveAsDialog", "setQuickDialogInfo")},
    {147, SendProject<SShowProjectSaveAsTemplateDialog>, LW_FIELD_OF(m_pSaveAsTemplateDialog),
     Fed("SaveAsTemplateDialog", "setDialogInfo")},
    {153, SendProject<SShowSaveQuickProjectAsDialog>, LW_FIELD_OF(m_pSaveProjectAsDialog),
     Fed("SaveProjectAsDialog", "setQuickAllDialogInfo")},
    {161, SendProject<SShowCloseQuickProjectDialog2>, LW_FIELD_OF(m_pSaveProjectAsDialog),
     Fed("SaveProjectAsDialog", "setQuickCloseDialogInfo")},
    {130, SendProject<SShowRepairFolderRefDialog>, LW_FIELD_OF(m_pRepairRefDialog),
     Fed("RepairRefDialog", "setFoldDialogInfo")},
    {124, SendProject<SShowRepairFileRefDialog>, LW_FIELD_OF(m_pRepairRefDialog),
     Fed("RepairRefDialog", "setFileDialogInfo")},
};

TEST_F(HostingTest, EachShowRequestFeedsItsDialogInOrderAndShowsItOnTheMainWindow)
{
    ConnectRecorders();
    for (const SShowRequest& request : kShowRequests)
    {
        // Names the code in a failure message, as the assertions are the same for all rows.
        // TakeHostLog() empties the log in each round, so a row is compared with its own calls
        // only.
        SCOPED_TRACE(request.iCode);
        request.fnSend(m_controller, request.iCode);
        EXPECT_EQ(TakeHostLog(), request.expected);
    }
}

// The real dialogs: each is made on its first request and kept; the shared
// ones are made once for all their requests.
TEST_F(HostingTest, EachDialogIsCreatedOnceAndSharedWhereTheRequestsShareIt)
{
    // ConnectRecorders() is left out on purpose: the pointers start as null and the controller has
    // to build the dialogs itself.
    for (const SShowRequest& request : kShowRequests)
    {
        SCOPED_TRACE(request.iCode);
        // Null for the first row that uses a field, and the dialog made earlier for a later one.
        // When row 92 is sent, for example, this is the dialog that row 86 created, and the
        // request has to keep it.
        const void* pBefore = request.fnField(m_controller);
        request.fnSend(m_controller, request.iCode);
        const void* pCreated = request.fnField(m_controller);
        ASSERT_NE(pCreated, nullptr);
        if (pBefore != nullptr)
        {
            EXPECT_EQ(pCreated, pBefore);
        }
        // Sending the same code again has to find the dialog that is already there; a second one
        // would change the pointer.
        request.fnSend(m_controller, request.iCode);
        EXPECT_EQ(request.fnField(m_controller), pCreated);
    }
}

TEST_F(HostingTest, TheSaveSheetsBeginOnTheMainWindowAfterTheirRecordAndGiveItBackWhenTheyEnd)
{
    ConnectRecorders();
    wxDialog* pSheet = NewSheetWindow();
    // One window can serve all three recorders because only one sheet is up at a time: each round
    // ends its sheet before the next one begins.
    m_saveFiles.m_pWindow = pSheet;
    m_saveFilesProjects.m_pWindow = pSheet;
    m_changedFiles.m_pWindow = pSheet;
    const struct
    {
        int iCode;
        void (*fnSend)(AppController&, int);
        std::string expected;
    } cases[] = {
        {175, SendProject<SShowCloseInterfaceDialog>,
         "SaveFilesProjectsAlert.setInterfaceId(7); SaveFilesProjectsAlert.setProjectController(panel); "
         "SaveFilesProjectsAlert.setAlertIntCloseInfo(record)"},
        {176, SendProject<SShowCloseAllDialog>,
         "SaveFilesProjectsAlert.setInterfaceId(7); SaveFilesProjectsAlert.setProjectController(panel); "
         "SaveFilesProjectsAlert.setAlertCloseAllInfo(record)"},
        {177, SendProject<SShowCloseApplicationDialog>,
         "SaveFilesProjectsAlert.setInterfaceId(7); SaveFilesProjectsAlert.setProjectController(panel); "
         "SaveFilesProjectsAlert.setAlertAppCloseInfo(record)"},
        {159, SendProject<SShowCloseNormalProjectDialog>,
         "SaveFilesAlert.setInterfaceId(7); SaveFilesAlert.setProjectController(panel); "
         "SaveFilesAlert.setAlertProjCloseInfo(record)"},
        {174, SendProject<SShowDeleteProjectDialog2>,
         "SaveFilesAlert.setInterfaceId(7); SaveFilesAlert.setProjectController(panel); "
         "SaveFilesAlert.setAlertProjDelInfo(record)"},
        {105, SendProject<SShowDeleteFolderReferenceDialog>,
         "SaveFilesAlert.setInterfaceId(7); SaveFilesAlert.setProjectController(panel); "
         "SaveFilesAlert.setAlertFoldRefDelInfo(record)"},
        {194, SendProject<SShouldUpdateFilesFromFileSystem>,
         "ChangedFilesAlert.setInterfaceId(7); ChangedFilesAlert.setChangedAlertInfo(record)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iCode);
        // Drops what the second request of the previous round may have logged. Those lines are not
        // checked, but they would otherwise stand in front of the ones expected here.
        HostLog().clear();
        c.fnSend(m_controller, c.iCode);
        // Fed before it came up.
        EXPECT_EQ(TakeHostLog(), c.expected);
        // A sheet that is up means three things at once: the host knows it, it is visible, and the
        // main window takes no input.
        EXPECT_TRUE(SheetHost::isSheet(pSheet));
        EXPECT_TRUE(pSheet->IsShown());
        EXPECT_FALSE(m_pFrame->IsEnabled());
        // A second request while the sheet is up leaves it up once.
        c.fnSend(m_controller, c.iCode);
        // Ended once after two requests. If the second request had begun the sheet again, a single
        // end might not be enough to enable the main window and hide the sheet, which the next two
        // lines check.
        SheetHost::end(pSheet, 1);
        EXPECT_TRUE(m_pFrame->IsEnabled());
        EXPECT_FALSE(pSheet->IsShown());
    }
    // Destroyed after the loop only, since ending a sheet just hides it and the following round
    // shows the same window again.
    pSheet->Destroy();
}

TEST_F(HostingTest, TheServerWindowsAndTheAddToProjectWindowFollowTheirOrder)
{
    ConnectRecorders();
    wxDialog* pSheet = NewSheetWindow();
    // Serves two purposes: the controller shows this window as the sheet, and the recorder asks
    // about it to decide on "while up".
    m_serverSetts.m_pWindow = pSheet;

    SendProject<SShowAddToProjectDialog>(m_controller, 199);
    EXPECT_EQ(TakeHostLog(),
              "AddCurrentFileDialog.setInterfaceId(7); AddCurrentFileDialog.setDialogInfo(record); "
              "AddCurrentFileDialog.showWindow()");

    // The server sheet is up before it is fed, and its end orders it out.
    SendProject<SShowNewProjectFromServerServerDialog>(m_controller, 44);
    // The reverse of the save sheets: the suffix on both calls shows that the sheet was begun
    // before the first setter ran.
    EXPECT_EQ(TakeHostLog(), "ServerSetts.setInterfaceID(7 while up); ServerSetts.setDialogInfo(record while up)");
    EXPECT_FALSE(m_pFrame->IsEnabled());
    SheetHost::end(pSheet, 0);
    EXPECT_FALSE(pSheet->IsShown());
    EXPECT_TRUE(m_pFrame->IsEnabled());

    // These two windows are shown first and fed afterwards, while the dialogs in the table are
    // shown last. They are shown on the main window but not as sheets, so nothing has to be ended
    // here.
    SendRemote<SShowServerManagementDialog>(m_controller, EREM_ShowServerManagementDialog);
    EXPECT_EQ(TakeHostLog(),
              "ServerSelection.showWindow(main); ServerSelection.setInterfaceID(7); "
              "ServerSelection.setDialogInfo(record); ServerSelection.setProjectController(panel)");
    SendRemote<SShowProjectServersConfDialog>(m_controller, EREM_ShowProjectServersConfDialog);
    EXPECT_EQ(TakeHostLog(),
              "ProjectServerConfiguration.showWindow(main); ProjectServerConfiguration.setInterfaceID(7); "
              "ProjectServerConfiguration.setDialogInfo(record)");

    // The controller takes the address out of the record and hands on the text alone. The blank in
    // it has to arrive as it is, without being escaped on the way.
    SopenUrlInBrowser address;
    address.sAddress = "https://example.test/a b";
    m_controller.refreshRemoteManagerWithIUserParam(EREM_OpenUrlInBrowser, &address);
    EXPECT_EQ(TakeHostLog(), "WebController.openUrlInBrowser(\"https://example.test/a b\")");
    pSheet->Destroy();
}

TEST_F(HostingTest, RemoteListingsAndFailuresReachOnlyWindowsThatExist)
{
    std::vector<FtpFileInfo> vFiles(2);
    SDirectoryListResult listing;
    // The listing only points to the list. The windows are to receive the list itself, which is
    // why its address, and not that of the listing, is named as the record below.
    listing.pFileList = &vFiles;
    SDirectoryListFail failure;
    // Sent twice, before and after the windows exist, with the same data. The listings go out
    // before the failures, and the expected line has that order.
    const auto sendAll = [&]
    {
        HostNames().pRecord = &vFiles;
        for (int iCode : {EREM_LoadFileInfoListInPSC, EREM_LoadFileInfoListInSSD})
            m_controller.refreshRemoteManagerWithIUserParam(iCode, &listing);
        for (int iCode : {EREM_TreatFailInPSC, EREM_TreatFailInSSD})
            m_controller.refreshRemoteManagerWithIUserParam(iCode, &failure);
    };
    // No window exists yet, and the null pointers checked next show that a listing or failure does
    // not create one. The log is not emptied afterwards, so the comparison further down also
    // proves that this first run recorded nothing.
    sendAll();
    EXPECT_EQ(m_controller.m_pProjectServerConfigurationDialog, nullptr);
    EXPECT_EQ(m_controller.m_pServerSettsDialog, nullptr);

    ConnectRecorders();
    sendAll();
    EXPECT_EQ(TakeHostLog(),
              "ProjectServerConfiguration.loadFileInfoList(record); ServerSetts.loadFileInfoList(record); "
              "ProjectServerConfiguration.treatFail(); ServerSetts.treatFail()");
    // A listing without its list is not passed on.
    listing.pFileList = nullptr;
    // The windows are connected by now, so an empty log can only come from the missing list.
    m_controller.refreshRemoteManagerWithIUserParam(EREM_LoadFileInfoListInPSC, &listing);
    EXPECT_EQ(TakeHostLog(), "");
}

TEST_F(HostingTest, ThePanelsOfTheMainWindow)
{
    ConnectRecorders();
    // No language has been set at this point, so the window is shown without a setLangName line
    // before it.
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowLexarium, nullptr);
    EXPECT_EQ(TakeHostLog(), "LexariumWindow.showWindow()");
    // A language set while the window exists reaches it at once, and the
    // stored one is handed over again when it is shown, even an empty one.
    m_controller.setMainLanguage("");
    EXPECT_EQ(TakeHostLog(), "LexariumWindow.setLangName(\"\")");
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowLexarium, nullptr);
    EXPECT_EQ(TakeHostLog(), "LexariumWindow.setLangName(\"\"); LexariumWindow.showWindow()");

    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowGetPictorelDialog, nullptr);
    EXPECT_EQ(TakeHostLog(), "GetPictorelDialog.showWindow()");
    // Shown first and fed afterwards, as the open files window is below; the expected strings fix
    // this order.
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowBookmarks, nullptr);
    EXPECT_EQ(TakeHostLog(),
              "BookmarksDialog.showWindow(); BookmarksDialog.setInterfaceID(7); BookmarksDialog.setMainWindow(main)");

    SShowOpenFilesDialog request;
    request.bSplitHorizontal = true;
    // The vector inside the request is named, not the request. "setOpenFilesList(record)"
    // therefore proves that the window gets this very list and not a copy.
    HostNames().pRecord = &request.vFiles;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_ShowOpenFilesDialog, &request);
    EXPECT_EQ(TakeHostLog(),
              "OpenFilesDialog.showWindow(); OpenFilesDialog.splitEditorArea(true); OpenFilesDialog.setInterfaceID(7); "
              "OpenFilesDialog.setProjectController(panel); OpenFilesDialog.setOpenFilesList(record)");
    // Refreshing takes the bare list as its parameter, while showing takes a request with the list
    // inside. The window is not shown again: only the setter is called.
    std::vector<SFileInfoExtForOpenFiles> vFiles;
    HostNames().pRecord = &vFiles;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_RefreshOpenFilesDialog, &vFiles);
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_CloseOpenFilesDialog, nullptr);
    EXPECT_EQ(TakeHostLog(), "OpenFilesDialog.setOpenFilesList(record); OpenFilesDialog.close()");

    m_controller.invalidateOpenFilesMenuItem(3);
    EXPECT_EQ(TakeHostLog(), "MenuController.invalidateOpenFilesMenuItem(3)");
}

TEST_F(HostingTest, PanelCodesBeforeTheirWindowExistsDoNothing)
{
    // The recorders are not connected, so the controller has no open files window. Refreshing and
    // closing have to leave it that way instead of making one.
    std::vector<SFileInfoExtForOpenFiles> vFiles;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_RefreshOpenFilesDialog, &vFiles);
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_CloseOpenFilesDialog, nullptr);
    EXPECT_EQ(m_controller.m_pOpenFilesDialog, nullptr);
    // The parameter of this code is an output. It starts as true so that the false checked
    // afterwards must have been written by the controller; had it started as false, an ignored
    // code would pass as well.
    bool bFocussed = true;
    m_controller.refreshInterfaceManagerWithIUserParam(EIM_IsOpenFilesDialogFocussed, &bFocussed);
    EXPECT_FALSE(bFocussed);
}

TEST_F(HostingTest, TheBottomBarFollowsTheProgressAndTaskBarCodes)
{
    // Real controls this time, because the test reads their visible state. They are children of
    // the main window and are destroyed with it.
    auto* pIndicator = new wxActivityIndicator(m_pFrame);
    // The label "old" is there to be removed: without a text to begin with, the check that code 8
    // empties the label would prove nothing. The indicator is hidden for the same reason, so that
    // code 4 has something to change.
    auto* pTask = new wxButton(m_pFrame, wxID_ANY, "old", wxPoint(0, 40), wxDefaultSize, wxBU_EXACTFIT);
    pIndicator->Hide();
    m_controller.m_pProgressIndicator = pIndicator;
    m_controller.m_pTaskMessage = pTask;

    m_controller.refreshProjectManagerWithIUserParam(8, nullptr);
    EXPECT_TRUE(pTask->IsShown());
    EXPECT_EQ(pTask->GetLabel(), "");
    EXPECT_FALSE(pTask->GetBitmap().IsOk());

    STaskBarMessage message;
    // The percent sign and the brackets have to come through unchanged, so the text must not be
    // used as a format.
    message.sMessage = "2 plug-ins could not be installed (100%)";
    message.bIsLink = true;
    m_controller.refreshProjectManagerWithIUserParam(9, &message);
    EXPECT_EQ(pTask->GetLabelText(), "2 plug-ins could not be installed (100%)");
    // A link message leaves the button enabled, so it can be clicked, and gives it a picture for
    // the pressed state too. The plain message below disables the button but keeps its normal
    // picture.
    EXPECT_TRUE(pTask->IsEnabled());
    EXPECT_TRUE(pTask->GetBitmap().IsOk());
    EXPECT_TRUE(pTask->GetBitmapPressed().IsOk());
    message.bIsLink = false;
    // wx takes a single ampersand in a label as the mark of a shortcut key, and GetLabelText()
    // removes such marks. The text reads back whole only if the controller doubled it: "Uploading
    // && checking" comes back with one ampersand, whereas the undoubled text would lose it.
    message.sMessage = "Uploading & checking";
    m_controller.refreshProjectManagerWithIUserParam(9, &message);
    EXPECT_EQ(pTask->GetLabelText(), "Uploading & checking");
    EXPECT_FALSE(pTask->IsEnabled());
    EXPECT_TRUE(pTask->GetBitmap().IsOk());

    // The progress indicator and the task button take turns: starting the progress hides the
    // button that the message has just used.
    m_controller.refreshProjectManagerWithIUserParam(4, nullptr);
    EXPECT_FALSE(pTask->IsShown());
    EXPECT_TRUE(pIndicator->IsShown());
    EXPECT_TRUE(pIndicator->IsRunning());
    m_controller.refreshProjectManagerWithIUserParam(5, nullptr);
    EXPECT_FALSE(pIndicator->IsShown());
    EXPECT_FALSE(pIndicator->IsRunning());

    // The button was hidden by code 4, so it is brought back first; otherwise code 10 would have
    // nothing to hide.
    m_controller.refreshProjectManagerWithIUserParam(8, nullptr);
    m_controller.refreshProjectManagerWithIUserParam(10, nullptr);
    EXPECT_FALSE(pTask->IsShown());
    EXPECT_EQ(pTask->GetLabel(), "");

    // Distinct numbers make a mix-up of arguments visible. The expected "(true, 1, 2, 3)" reads as
    // shown, folder, project 2, node 3; code 6 switches the indicator on and code 7 switches it
    // off.
    SProgressForItem item;
    item.iProjectID = 2;
    item.iNodeID = 3;
    item.nodeType = ENT_Folder;
    m_controller.refreshProjectManagerWithIUserParam(6, &item);
    m_controller.refreshProjectManagerWithIUserParam(7, &item);
    EXPECT_EQ(TakeHostLog(), "ProjectController.showProgressIndicator(true, 1, 2, 3); "
                             "ProjectController.showProgressIndicator(false, 1, 2, 3)");
}

// The fixture does not set the indicator and the button, so both are null here. The test passes if
// the codes return without touching them and nothing is recorded.
TEST_F(HostingTest, TheBottomBarCodesWithoutItsControlsDoNothing)
{
    STaskBarMessage message;
    for (int iCode : {4, 5, 8, 10})
        m_controller.refreshProjectManagerWithIUserParam(iCode, nullptr);
    m_controller.refreshProjectManagerWithIUserParam(9, &message);
    EXPECT_EQ(TakeHostLog(), "");
}

// ---------------------------------------------------------------- alerts without the core

TEST_F(HostingTest, TheDirtyFilePromptComesUpOnlyAfterTheDispatchHasReturned)
{
    SShowCloseFileDialog record;
    record.messageText = "Do you want to save the changes you made in the document \"100% a.html\"?";
    record.defaultButton = "Save";
    record.alternateButton = "Don't Save";
    record.otherButton = "Cancel";
    record.informativeText = "Your changes will be lost if you don't save them.";
    // Filled in when the alert comes up, so bShown is still false directly after the dispatch.
    // That is how the test tells a delayed prompt from one shown inside the call.
    SShownAlert shown;
    // The record's text is cleared between the dispatch and the prompt. The full message is still
    // expected afterwards, so the controller must have taken its own copy of the texts before it
    // returned.
    wxTEST_DIALOG(
        {
            m_controller.refreshProjectManagerWithIUserParam(98, &record);
            EXPECT_FALSE(shown.bShown);
            record.messageText.clear();
            EXPECT_TRUE(PumpUntil([&] { return shown.bShown; }, 30000));
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_OtherId, &shown));
    EXPECT_EQ(shown.messageText, "Do you want to save the changes you made in the document \"100% a.html\"?");
    // The buttons are compared in the order default, alternate, other, which is the order in which
    // the record names them.
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Save", "Don't Save", "Cancel"}));
}

TEST_F(HostingTest, AlertsThatExpectNoAnswerShowTheirTextsOnTheirWindow)
{
    // The informative texts hold sequences such as "%s", "%@" and "%d". They have to appear
    // literally, which shows that no text is used as a format string.
    SShowGenericAlert generic{"Saving failed", "OK", "", "", "100% of %s done"};
    SShowProjectLoadFail loadFail{"The project could not be opened", "OK", "Ignored", "Ignored too", "x.lwproj"};
    // Brings a second button, "Retry", that must not appear: nobody waits for an answer to these
    // alerts, so one "OK" is expected in each case.
    SShowRemoteFailedAlert remote{3, "Upload failed", "OK", "Retry", "", "%@ refused"};
    SShowMultipleVantryOperations several{"Busy", "", "No", "", "One transfer at a time"};
    SShowSettingsAlert settings{1, "Theme not imported", "Fine", "", "", "bad %d file"};
    const struct
    {
        // A std::function and not a plain pointer, because these lambdas capture the records above
        // and the fixture. The captures are references, so the records have to outlive the table.
        std::function<void()> fnSend;
        SShownAlert expected;
    } cases[] = {
        {[&] { m_controller.refreshProjectManagerWithIUserParam(11, &generic); },
         {true, "Saving failed", "100% of %s done", {"OK", "", ""}}},
        {[&] { m_controller.refreshProjectManagerWithIUserParam(206, &loadFail); },
         {true, "The project could not be opened", "x.lwproj", {"OK", "", ""}}},
        {[&] { m_controller.refreshRemoteManagerWithIUserParam(EREM_ShowRemoteFailedAlert, &remote); },
         {true, "Upload failed", "%@ refused", {"OK", "", ""}}},
        {[&] { m_controller.refreshRemoteManagerWithIUserParam(EREM_ShowMultipleVantryOperations, &several); },
         {true, "Busy", "One transfer at a time", {"OK", "", ""}}},
        // No preferences window: on the main window, with "OK".
        {[&] { m_controller.refreshSettingsManagerWithIUserParam(ESM_ShowSettingsAlert, &settings); },
         {true, "Theme not imported", "bad %d file", {"OK", "", ""}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected.messageText);
        // Made anew in each round: a bShown left over from the alert before would end the pumping
        // at once.
        SShownAlert shown;
        wxWindow* pParent = nullptr;
        // The alert does not come up inside the dispatch, so the block has to keep the event loop
        // running until the hook has seen it.
        wxTEST_DIALOG(
            {
                c.fnSend();
                PumpUntil([&] { return shown.bShown; }, 30000);
            },
            wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown, &pParent));
        EXPECT_EQ(shown.messageText, c.expected.messageText);
        EXPECT_EQ(shown.informativeText, c.expected.informativeText);
        EXPECT_EQ(shown.buttons, c.expected.buttons);
        // The settings alert ends up here as well, since the controller has no preferences window
        // in this test.
        EXPECT_EQ(pParent, m_pFrame);
    }
    EXPECT_EQ(TakeHostLog(), "");
}

TEST_F(HostingTest, ASettingsAlertComesUpOnThePreferencesWindowWhileItIsShown)
{
    RecPreferencesWindow preferences;
    // The recorder only passes this frame on through window(). Whether it is visible decides where
    // the alert goes; that the pointer is set is not enough.
    wxFrame* pWindow = new wxFrame(m_pFrame, wxID_ANY, "Preferences");
    preferences.m_pWindow = pWindow;
    m_controller.m_pPreferencesDialog = &preferences;
    SShowSettingsAlert settings{1, "Theme not imported", "", "", "", ""};
    // The same window is tried shown and then hidden. In the second round it still exists, yet the
    // alert has to fall back to the main window.
    for (bool bShown : {true, false})
    {
        SCOPED_TRACE(bShown);
        pWindow->Show(bShown);
        SShownAlert shown;
        wxWindow* pParent = nullptr;
        wxTEST_DIALOG(
            {
                m_controller.refreshSettingsManagerWithIUserParam(ESM_ShowSettingsAlert, &settings);
                PumpUntil([&] { return shown.bShown; }, 30000);
            },
            wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown, &pParent));
        EXPECT_EQ(pParent, bShown ? static_cast<wxWindow*>(pWindow) : m_pFrame);
    }
    pWindow->Destroy();
}

} // namespace
