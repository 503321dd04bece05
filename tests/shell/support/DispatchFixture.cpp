/*
 * Wires a controller to recorders, feeds it one code at a time and hands back what the recorders
 * heard. Send resets the shared log, marks the record being sent and calls SendTo, which picks the
 * dispatch method; the calls the controller makes then land in the log that Send returns.
 */
#include "DispatchFixture.h"

DispatchTest::DispatchTest()
{
    // The log outlives a single test, so entries of an earlier one may still be in it.
    Log().Clear();
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "dispatch");
    m_pEditor = new RecScintillaQB(m_pFrame, "E1");
    m_pEditor2 = new RecScintillaQB(m_pFrame, "E2");
    m_controller.m_pMainWindow = m_pFrame;
    m_controller.m_pMenuController = &m_menu;
    m_controller.m_pProjectController = &m_project;
    m_controller.m_pEditorController = &m_editorBar;
    m_controller.m_pSearchController = &m_search;
    m_controller.m_pWebController = &m_web;
    m_controller.m_pHiddenWebController = &m_hiddenWeb;
    m_controller.m_pPluginsController = &m_plugins;
    m_controller.m_pBookmarksDialog = &m_bookmarks;
    m_controller.m_pOpenFilesDialog = &m_openFiles;
    m_controller.m_pLexariumWindow = &m_lexarium;
    m_controller.m_pPreferencesDialog = &m_preferences;
    m_controller.m_pEditor = m_pEditor;
    m_controller.m_pEditor2 = m_pEditor2;
    m_controller.m_iMainEditorId = 10;
    m_controller.m_iEditor2Id = 11;
    m_controller.m_iInterfaceId = 1;
}

DispatchTest::~DispatchTest()
{
    // Destroying the frame takes its child editors along, and it happens while the controller and
    // the recorders still exist, since members go after this body.
    DestroyAndWait({m_pFrame});
    Log().Clear();
}

std::vector<std::string> DispatchTest::Send(int iManager, int iCode, void* pRecord)
{
    Log().Clear();
    // Set before the dispatch, because the recorders compare addresses while the call runs.
    Log().m_pSent = pRecord;
    SendTo(m_controller, iManager, iCode, pRecord);
    return Log().Entries();
}

void SendTo(AppController& controller, int iManager, int iCode, void* pRecord)
{
    // A number outside the enum matches no case, so nothing is called and Send returns an empty
    // log.
    switch (iManager)
    {
    case MInterface:
        controller.refreshInterfaceManagerWithIUserParam(iCode, pRecord);
        break;
    case MEditor:
        controller.refreshEditorManagerWithIUserParam(iCode, pRecord);
        break;
    case MSettings:
        controller.refreshSettingsManagerWithIUserParam(iCode, pRecord);
        break;
    case MReference:
        controller.refreshReferenceManagerWithIUserParam(iCode, pRecord);
        break;
    case MHelper:
        controller.refreshHelperManagerWithIUserParam(iCode, pRecord);
        break;
    case MWebRender:
        controller.refreshWebRenderManagerWithIUserParam(iCode, pRecord);
        break;
    case MRemote:
        controller.refreshRemoteManagerWithIUserParam(iCode, pRecord);
        break;
    case MPlugins:
        controller.refreshPluginsManagerWithIUserParam(iCode, pRecord);
        break;
    }
}
