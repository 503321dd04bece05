#pragma once

#include "GuiTest.h"
#include "ProjectCodesRecorders.h"

#include <memory>
#include <string>

class AppDelegate;
class wxFrame;
class wxSearchCtrl;

// An application object that is not the running one: the test program's own
// application stays wx's instance while this one lives.
class DetachedDelegate
{
public:
    DetachedDelegate();
    ~DetachedDelegate();
    DetachedDelegate(const DetachedDelegate&) = delete;
    DetachedDelegate& operator=(const DetachedDelegate&) = delete;

    AppDelegate& Get() { return *m_pDelegate; }

private:
    AppDelegate* m_pDelegate;
};

// A main window controller whose every receiver of the project codes is a
// recorder, with a real frame and search field in the outlets.
class ProjectCodesTest : public GuiTest
{
public:
    // Sends one code with its record and answers the calls it made.
    static std::string Dispatch(AppController& controller, int iCode, void* pRecord);

protected:
    ProjectCodesTest();
    ~ProjectCodesTest() override;

    // Every outlet the project table reaches, set to its stand-in.
    void ConnectReceivers(AppController& controller);

    RecordingMainController m_controller;
    RecordingProjectController m_projectController;
    RecordingMenuController m_menuController;
    RecordingSearchController m_searchController;
    RecordingEditorController m_editorController;
    RecordingWebController m_webController;
    RecordingBackgroundView m_backView;
    RecordingNewProjectDialog m_newProjectDialog;
    RecordingNewProjectFWDialog m_newProjectFWDialog;
    RecordingNewPluginProjectDialog m_newPluginProjectDialog;
    RecordingNewProjectFFDialog m_newProjectFFDialog;
    RecordingNewProjectFFSDialog m_newProjectFFSDialog;
    RecordingServerSetts m_serverSetts;
    RecordingOpenFileDialog m_openFileDialog;
    RecordingAddExistingFileDialog m_addExistingFileDialog;
    RecordingNewFileDialog m_newFileDialog;
    RecordingFolderNewFileDialog m_folderNewFileDialog;
    RecordingRepairRefDialog m_repairRefDialog;
    RecordingSaveAsDialog m_saveAsDialog;
    RecordingSaveAsTemplateDialog m_saveAsTemplateDialog;
    RecordingSaveProjectAsDialog m_saveProjectAsDialog;
    RecordingOpenProjectDialog m_openProjectDialog;
    DetachedDelegate m_delegate;
    wxFrame* m_pFrame = nullptr;
    wxSearchCtrl* m_pSearchField = nullptr;
};
