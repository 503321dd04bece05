/*
 * Starts a project manager whose neighbours and callback are recorders, then helps tests fill its
 * model and prepare hard cases. The recorder of neighbours is handed over before Init, and a plain
 * pointer to it is kept so that tests can steer and read it. Text typed into a file goes through
 * the manager's shared content, and the recent lists come as live references into the settings
 * records.
 */
#include "ProjectFixture.h"

#include "RecentFiles.h"
#include "RecentProjects.h"

#include <gtest/gtest.h>

#include <unistd.h>

ProjectTest::ProjectTest() : m_pNeighbours(new RecordingNeighbours()), m_build(m_manager)
{
    m_manager.SetNeighbours(std::unique_ptr<ProjectNeighbours>(m_pNeighbours));
    m_manager.Init(RecordingProjectCallback::Callback, &m_callback);
}

RecentProjectList& ProjectTest::RecentProjectEntries()
{
    void* pRecord = nullptr;
    m_pNeighbours->GetSettingsInfo(ESM_RecentProjects, pRecord);
    return *static_cast<RecentProjects*>(pRecord)->GetRecentProjects();
}

int ProjectTest::FirstWindowWithSite(int& iInternal, std::string& sSite)
{
    m_manager.CreateFirstInterface();
    EXPECT_TRUE(m_manager.GetInternalProjectID(0, iInternal));
    sSite = m_env.Root() + "Site/";
    m_env.WriteFile("Site/Site.lwproj", "");
    return m_build.Project(0, "Site", sSite + "Site.lwproj");
}

SFileContent& ProjectTest::ContentOf(int iFileID)
{
    return *m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID);
}

void ProjectTest::TypeText(int iFileID, const std::string& sText)
{
    m_manager.LoadFileContent(iFileID);
    m_manager.SetFileContent(iFileID, sText);
    ContentOf(iFileID).bModified = true;
}

int ProjectTest::ReferenceThatCannotBeSaved(int iProjectID, const std::string& sTyped)
{
    const std::string sPath = m_env.WriteFile("outside/css/a.css", "disk");
    const int iRef = m_build.File(iProjectID, iProjectID, ENT_Project, sPath, ENT_FileReference);
    TypeText(iRef, sTyped);
    // The text was loaded while the file still existed; rmdir then needs the folder empty, and its
    // name must be free before a regular file can take it.
    EXPECT_EQ(0, ::unlink(sPath.c_str()));
    EXPECT_EQ(0, ::rmdir((m_env.Root() + "outside/css").c_str()));
    m_env.WriteFile("outside/css", "now a regular file");
    return iRef;
}

RecentFileList& ProjectTest::RecentFileEntries()
{
    void* pRecord = nullptr;
    m_pNeighbours->GetSettingsInfo(ESM_RecentFiles, pRecord);
    return *static_cast<RecentFiles*>(pRecord)->GetRecentFiles();
}

std::string ProjectTest::LinkTarget(const std::string& sLink)
{
    char buffer[4096];
    const ssize_t n = readlink(sLink.c_str(), buffer, sizeof buffer);
    // readlink writes no terminating zero, so the string is built from the returned length.
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}
