// The project binder's start on a fresh settings file, seen from the main
// window controller.
#include "CoreFixture.h"
#include "ProjectBinder.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

namespace
{
using ProjectBinderStartTest = CoreTest;

// The recording hook must be in place before StartCore, because the codes and the first-interface
// record arrive during the start itself. The record is copied by value, so the later checks don't
// depend on how long pRecord stays valid.
TEST_F(ProjectBinderStartTest, FirstInterfaceReachesTheController)
{
    std::vector<int> vCodes;
    SFirstInterfaceInfo first;
    m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Project)
            return;
        vCodes.push_back(iCode);
        if (iCode == EPM_FirstInterface && pRecord != nullptr)
            first = *static_cast<SFirstInterfaceInfo*>(pRecord);
    };
    ASSERT_TRUE(StartCore(m_recorder));
    // The plug-ins load without a failure to report: the task-bar message hides.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0, EPM_HideTaskBarMessage}), vCodes);
    EXPECT_EQ(0, first.iInterfaceID);
    EXPECT_EQ(0, first.iMainEditorID);
    EXPECT_EQ(1, first.iEditor2ID);
    EXPECT_EQ(0, first.iInternalProjectID);
    ASSERT_NE(nullptr, first.pRecentProjects);

    ProjectBinder* pBinder = ProjectBinder::GetThis();
    // Starting from -1 lets the expected 0 prove that the call wrote the ID.
    int iRoot = -1;
    std::string sName;
    ENodeType eType = ENT_File;
    EXPECT_TRUE(pBinder->GetRootNodeInfo(0, iRoot, sName, eType));
    EXPECT_EQ(0, iRoot);
    EXPECT_EQ("InternalProject", sName);
    EXPECT_EQ(ENT_Project, eType);
    // One dummy element goes in, so an empty vector afterwards shows that old contents are
    // dropped, not appended to.
    std::vector<STreeNode> vChilds(1);
    EXPECT_TRUE(pBinder->GetNodeChilds(0, 0, "InternalProject", ENT_Project, vChilds));
    EXPECT_TRUE(vChilds.empty());

    std::string sPath;
    // Both calls work from the folder of the project file, /w/s/. From there "../t/b.js" climbs to
    // /w/ and gives /w/t/b.js.
    EXPECT_TRUE(pBinder->GetRelativePaths("/w/s/s.lwproj", "/w/s/css/a.css", sPath));
    EXPECT_EQ("./css/a.css", sPath);
    EXPECT_TRUE(pBinder->GetAbsolutePaths("/w/s/s.lwproj", "../t/b.js", sPath));
    EXPECT_EQ("/w/t/b.js", sPath);
    EXPECT_TRUE(pBinder->GetDefaultLocation(sPath));
    EXPECT_EQ(m_env.Home() + "Documents/", sPath);

    // Clear empties the model without a word to the interface.
    vCodes.clear();
    EXPECT_TRUE(pBinder->Clear());
    EXPECT_TRUE(vCodes.empty());
    // 77 is a marker: with no root left the call still returns true but leaves iRoot untouched, so
    // callers can't take the return value as proof of a root.
    iRoot = 77;
    EXPECT_TRUE(pBinder->GetRootNodeInfo(0, iRoot, sName, eType));
    EXPECT_EQ(77, iRoot);
}
} // namespace
