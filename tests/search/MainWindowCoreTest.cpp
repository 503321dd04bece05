#include "MainWindowCoreTest.h"

#include "GuiTest.h"

#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"

#include <gtest/gtest.h>
#include <wx/app.h>

void MainWindowCoreTest::SetUp()
{
    m_pDelegate = std::make_unique<TestDelegate>();
    wxAppConsole::SetInstance(m_pTestApp);
    ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
    m_pController = new AppController();
    m_pDelegate->buildMainWindow(m_pController);
    ASSERT_NE(-1, m_pDelegate->interfaceId());
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(m_pDelegate->interfaceId()));
    PumpUntil([] { return false; }, 100);
}

void MainWindowCoreTest::TearDown()
{
    m_pDelegate->applicationWillTerminate();
    m_pDelegate.reset();
    wxAppConsole::SetInstance(m_pTestApp);
    CoreTest::TearDown();
}

ProjectManager& MainWindowCoreTest::Manager()
{
    return *ProjectBinder::GetThis()->GetManager();
}
