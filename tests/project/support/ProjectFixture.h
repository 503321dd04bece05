#pragma once

#include "ModelBuilder.h"
#include "ProjectManager.h"
#include "RecordingNeighbours.h"
#include "RecordingProjectCallback.h"
#include "RecentFile.h"
#include "RecentProject.h"
#include "TestEnvironment.h"

// The window the tests open their projects in.
constexpr int kWindow = 0;

// A project manager started with a recording callback and recording
// neighbours, in the test's own user environment.
class ProjectTest : public IsolatedTest
{
protected:
    ProjectTest();

    // The recent lists the neighbours hand the manager.
    RecentProjectList& RecentProjectEntries();
    RecentFileList& RecentFileEntries();

    // The shared content of a file node, and what the editor does to it:
    // the text loaded, replaced and marked modified.
    SFileContent& ContentOf(int iFileID);
    void TypeText(int iFileID, const std::string& sText);
    // A file reference at the project's root, modified, whose save fails:
    // its folder outside/css has become a regular file. Gives the file id.
    int ReferenceThatCannotBeSaved(int iProjectID, const std::string& sTyped);

    // The first window (id 0) with its internal project, and the project
    // "Site" of <root>/Site/ with an empty project file. Gives the project id.
    int FirstWindowWithSite(int& iInternal, std::string& sSite);
    // Where a symbolic link points; empty when it is none.
    static std::string LinkTarget(const std::string& sLink);

    RecordingProjectCallback m_callback;
    RecordingNeighbours* m_pNeighbours; // owned by the manager
    ProjectManager m_manager;
    ModelBuilder m_build;
};
