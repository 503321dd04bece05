#pragma once

#include "CoreFixture.h"

#include "AppController.h"
#include "AppDelegate.h"

#include <wx/gdicmn.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    // Opens the project and waits until the core lists its uFiles files;
    // m_mapIds then gives each file's id by its name.
    bool OpenProject(const std::string& sProjectFile, std::size_t uFiles);
    // A real click, or double click, at a point of the screen.
    static void ClickAt(const wxPoint& screenPoint, bool bDouble);
    // Writes each named text into the site folder m_sSite, "Site/" of the
    // test folder, with the project "Site.lwproj" of the given text.
    void WriteSite(const std::vector<std::pair<std::string, std::string>>& vFiles, const std::string& sProjectXml);
    // A file of the site as the disk holds it.
    std::string OnDisk(const std::string& sName) const;

    wxAppConsole* m_pTestApp = wxAppConsole::GetInstance();
    std::unique_ptr<TestDelegate> m_pDelegate;
    AppController* m_pController = nullptr;
    std::map<std::string, int> m_mapIds;
    std::string m_sSite;
};
