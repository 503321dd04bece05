/*
 * Sets up what the project code tests share: a main window controller wired to recording
 * receivers, a real frame and search field, and a second application object that never stays wx's
 * current one. The constructor wires the outlets and gives objects names in the call log, Dispatch
 * sends one code and returns the logged calls as text, and the destructor removes the names again.
 * The cleanup matters because the log is shared and outlives each test.
 */
#include "ProjectCodesFixture.h"

#include "AppDelegate.h"

#include <wx/frame.h>
#include <wx/srchctrl.h>

DetachedDelegate::DetachedDelegate()
{
    // Constructing a wx application object makes it the current instance, so the running one is
    // remembered first and put back afterwards.
    wxAppConsole* pRunning = wxAppConsole::GetInstance();
    m_pDelegate = new AppDelegate();
    wxAppConsole::SetInstance(pRunning);
}

DetachedDelegate::~DetachedDelegate()
{
    // The base destructor of a wx application clears the current instance, even when another
    // object holds that place, so it is restored here too.
    wxAppConsole* pRunning = wxAppConsole::GetInstance();
    delete m_pDelegate;
    wxAppConsole::SetInstance(pRunning);
}

ProjectCodesTest::ProjectCodesTest()
{
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "Loomwright");
    // The frame is the parent and deletes this field with itself, so the destructor deletes only
    // the frame.
    m_pSearchField = new wxSearchCtrl(m_pFrame, wxID_ANY);
    ConnectReceivers(m_controller);
    // Cleared after the wiring, so a test starts with an empty log.
    Calls().Clear();
    Calls().Name(m_pFrame, "frame");
    Calls().Name(m_pSearchField, "searchField");
    Calls().Name(&m_editorController, "EC");
}

ProjectCodesTest::~ProjectCodesTest()
{
    // The hook goes first, as it may refer to local variables of a test that has ended.
    Calls().m_fnOnCall = nullptr;
    Calls().Clear();
    Calls().Forget(m_pFrame);
    Calls().Forget(m_pSearchField);
    Calls().Forget(&m_editorController);
    delete m_pFrame;
}

void ProjectCodesTest::ConnectReceivers(AppController& controller)
{
    // These point into the fixture, so the controller must not use them after the fixture is gone.
    controller.m_pMainWindow = m_pFrame;
    controller.m_pToolBarSearchField = m_pSearchField;
    controller.m_pAppDelegate = &m_delegate.Get();
    controller.m_pProjectController = &m_projectController;
    controller.m_pMenuController = &m_menuController;
    controller.m_pSearchController = &m_searchController;
    controller.m_pEditorController = &m_editorController;
    controller.m_pWebController = &m_webController;
    controller.m_pMainEditorBackView = &m_backView;
    controller.m_pNewProjectDialog = &m_newProjectDialog;
    controller.m_pNewProjectFWDialog = &m_newProjectFWDialog;
    controller.m_pNewPluginProjectDialog = &m_newPluginProjectDialog;
    controller.m_pNewProjectFFDialog = &m_newProjectFFDialog;
    controller.m_pNewProjectFFSDialog = &m_newProjectFFSDialog;
    controller.m_pServerSettsDialog = &m_serverSetts;
    controller.m_pOpenFileDialog = &m_openFileDialog;
    controller.m_pAddExistingFileDialog = &m_addExistingFileDialog;
    controller.m_pNewFileDialog = &m_newFileDialog;
    controller.m_pFolderNewFileDialog = &m_folderNewFileDialog;
    controller.m_pRepairRefDialog = &m_repairRefDialog;
    controller.m_pSaveAsDialog = &m_saveAsDialog;
    controller.m_pSaveAsTemplateDialog = &m_saveAsTemplateDialog;
    controller.m_pSaveProjectAsDialog = &m_saveProjectAsDialog;
    controller.m_pOpenProjectDialog = &m_openProjectDialog;
}

std::string ProjectCodesTest::Dispatch(AppController& controller, int iCode, void* pRecord)
{
    // Cleared before and after, so the result holds the calls of this code alone.
    Calls().Clear();
    controller.refreshProjectManagerWithIUserParam(iCode, pRecord);
    std::string calls = Calls().Joined();
    Calls().Clear();
    return calls;
}
