#pragma once

#include "CoreFixture.h"

#include "AppController.h"
#include "AppDelegate.h"

#include <memory>

class ProjectManager;

// The program's own main window, built as the program builds it, over the
// real core, in this process; its window is the core's active one.
class MainWindowCoreTest : public CoreTest
{
protected:
    class TestDelegate : public AppDelegate
    {
    public:
        using AppDelegate::buildMainWindow;
        void ExitMainLoop() override {}
    };

    void SetUp() override;
    void TearDown() override;

    static ProjectManager& Manager();
    int Window() const { return m_pDelegate->interfaceId(); }

    wxAppConsole* m_pTestApp = wxAppConsole::GetInstance();
    std::unique_ptr<TestDelegate> m_pDelegate;
    AppController* m_pController = nullptr;
};
