/*
 * Runs the real main window on top of the core for tests that open projects and click on screen.
 * SetUp builds the window and activates its interface; a test then writes a site, opens it and
 * looks up file ids by name. TearDown ends the application before the core goes.
 */
#include "MainWindowCoreTest.h"
#include "ProjectOpenings.h"

#include "GuiTest.h"

#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/uiaction.h>

#include <vector>

void MainWindowCoreTest::SetUp()
{
    m_pDelegate = std::make_unique<TestDelegate>();
    wxAppConsole::SetInstance(m_pTestApp);
    ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
    m_pController = new AppController();
    m_pDelegate->buildMainWindow(m_pController);
    ASSERT_NE(-1, m_pDelegate->interfaceId());
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_pDelegate->interfaceId()));
    // The condition is never true, so this just handles pending events until the time limit.
    PumpUntil([] { return false; }, 100);
}

void MainWindowCoreTest::TearDown()
{
    // The delegate must still be alive to shut down, so it is released afterwards.
    m_pDelegate->applicationWillTerminate();
    m_pDelegate.reset();
    wxAppConsole::SetInstance(m_pTestApp);
    CoreTest::TearDown();
}

ProjectManager& MainWindowCoreTest::Manager()
{
    return *ProjectBinder::GetThis()->GetManager();
}

// Ids are keyed by the part after the last slash, so files of the same name share one entry and
// uFiles must count distinct names. The map is not cleared here, so names from an earlier call
// count too.
bool MainWindowCoreTest::OpenProject(const std::string& sProjectFile, std::size_t uFiles)
{
    if (!m_pDelegate->application(sProjectFile) || !WaitUntilProjectsOpened())
        return false;
    return PumpUntil(
        [&]
        {
            std::vector<SFileInfo> vFiles;
            Manager().GetAllEditableFiles(vFiles);
            for (const SFileInfo& file : vFiles)
                m_mapIds[file.sFileName.substr(file.sFileName.rfind('/') + 1)] = file.iFileID;
            return m_mapIds.size() == uFiles;
        },
        30000);
}

void MainWindowCoreTest::WriteSite(const std::vector<std::pair<std::string, std::string>>& vFiles,
                                   const std::string& sProjectXml)
{
    m_sSite = m_env.Root() + "Site/";
    for (const auto& [sName, sText] : vFiles)
        m_env.WriteFile("Site/" + sName, sText);
    m_env.WriteFile("Site/Site.lwproj", sProjectXml);
}

// Needs WriteSite first, which sets the folder.
std::string MainWindowCoreTest::OnDisk(const std::string& sName) const
{
    return ReadFileText(m_sSite + sName);
}

void MainWindowCoreTest::ClickAt(const wxPoint& screenPoint, bool bDouble)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(screenPoint);
    // Lets the window handle the move before the click arrives at that point.
    wxYield();
    if (bDouble)
        mouse.MouseDblClick();
    else
        mouse.MouseClick();
    wxYield();
}
