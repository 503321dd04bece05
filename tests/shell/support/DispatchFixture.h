#pragma once

#include "DispatchRecorders.h"
#include "GuiTest.h"

#include <wx/frame.h>

#include <string>
#include <vector>

// A main window controller whose every outlet is a recording stand-in, with
// a hidden frame as its main window and the editor ids 10 (main) and 11.
class DispatchTest : public GuiTest
{
protected:
    DispatchTest();
    ~DispatchTest() override;

    // Sends one code through the manager's dispatch method and answers the log.
    std::vector<std::string> Send(int iManager, int iCode, void* pRecord);

    RecAppController m_controller;
    wxFrame* m_pFrame;
    RecMenuController m_menu;
    RecProjectController m_project;
    RecEditorController m_editorBar;
    RecSearchController m_search;
    RecWebController m_web;
    RecHiddenWebController m_hiddenWeb;
    RecPluginsController m_plugins;
    RecBookmarksDialog m_bookmarks;
    RecOpenFilesDialog m_openFiles;
    RecLexariumWindow m_lexarium;
    RecPreferencesDialog m_preferences;
    RecScintillaQB* m_pEditor;
    RecScintillaQB* m_pEditor2;
};

// Which dispatch method Send uses.
enum EManagerUnderTest
{
    MInterface,
    MEditor,
    MSettings,
    MReference,
    MHelper,
    MWebRender,
    MRemote,
    MPlugins,
};

// Every manager's dispatch method with no receiver at all.
void SendTo(AppController& controller, int iManager, int iCode, void* pRecord);
