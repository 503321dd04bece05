// Project operations walked through the project binder the way the
// interface drives them: a drop from outside suspended by its question and
// resumed by the answer, and a refused file name put back into editing.
#include "CoreFixture.h"
#include "FlowScript.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"
#include "SProjectCodeRecords.h"

#include <gtest/gtest.h>

namespace
{
// Plays two multi-step operations through the project binder: a drop suspended by a replace
// question, and a rename that is refused and tried again. The core has to be started before nodes
// can be built, because the manager is reached through the binder. Each script step gives a name,
// a call, the expected result and the expected callbacks, and may add a check of the records sent.
// The steps share the manager's pending state, so their order matters.
class DropFlowTest : public CoreTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartCore(m_recorder));
        ModelBuilder build(Manager());
        m_sSite = m_env.Root() + "Site/";
        m_env.WriteFile("Site/Site.lwproj", "");
        m_iSite = build.Project(0, "Site", m_sSite + "Site.lwproj");
        m_env.WriteFile("Site/css/b.css", "old b");
        m_iCss = build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_iOldB = build.File(m_iSite, m_iCss, ENT_Folder, m_sSite + "css/b.css");
    }

    ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    // The recorder belongs to the base class and is built first, so the script can refer to it
    // here.
    FlowScript m_script{m_recorder};
    std::string m_sSite;
    int m_iSite = -1;
    int m_iCss = -1;
    int m_iOldB = -1;
};

TEST_F(DropFlowTest, ThreeFilesFromOutsideWithYesForTheClashingSecond)
{
    std::vector<std::string> vPaths = {m_env.WriteFile("drop/a.css", "new a"), m_env.WriteFile("drop/b.css", "new b"),
                                       m_env.WriteFile("drop/c.css", "new c")};
    const int iCss = m_iCss;
    m_script.Run({
        {"drop", [&](ProjectBinder& b) { return b.OnExternalDragDrop(vPaths, iCss, ENT_Folder); }, false,
         {EPM_AddFile, EPM_Show_EDD_DragExistsInFS}, nullptr, true},
        {"yes", [](ProjectBinder& b) { return b.On_EDD_DragExistsInFS_OK(true); }, true, {EPM_AddFile, EPM_AddFile},
         [](const RecordingProjectCallback& sent) { EXPECT_EQ(0u, sent.Count(EPM_ShowGenericAlert)); }, true},
    });
    for (const char* pszName : {"a.css", "b.css", "c.css"})
        EXPECT_EQ(std::string("new ") + pszName[0], ReadFileText(m_sSite + "css/" + pszName));
    EXPECT_EQ("old b", ReadFileText(m_env.Home() + ".local/share/Trash/files/b.css"));
    EXPECT_EQ(nullptr, Manager().FindFile(m_iOldB));
    std::vector<STreeNode> vChilds;
    ASSERT_TRUE(Manager().GetNodeChilds(m_iSite, m_iCss, "css", ENT_Folder, vChilds));
    // Three children and not four: the node of the old b.css was replaced and does not remain
    // beside the new one.
    ASSERT_EQ(3u, vChilds.size());
    for (const STreeNode& child : vChilds)
        EXPECT_TRUE(Manager().IsFileOpenedInInterface(0, child.iNodeID)) << child.sNodeName;
}

TEST_F(DropFlowTest, ARefusedFileNamePutsTheRowBackIntoEditing)
{
    const int iSite = m_iSite;
    const int iOldB = m_iOldB;
    // The first step only notes which row is being renamed. The blank name is refused without
    // ending the rename, so the last step can pass main.css without naming the node again.
    m_script.Run({
        {"rename", [&](ProjectBinder& b) { return b.OnFileRename(0, iSite, iOldB, ENT_File); }, true, {}},
        {"blank", [](ProjectBinder& b) { return b.OnFileRenameDialogOK("   "); }, true,
         {EPM_Show_FIR_FileNameIsEmpty}},
        {"ok", [](ProjectBinder& b) { return b.On_FIR_FileNameIsEmpty_OK(); }, true, {EPM_SetFileInEditionMode},
         [&](const RecordingProjectCallback& sent)
         {
             const auto* pAgain = sent.First<SSetItemInEditionMode>(EPM_SetFileInEditionMode);
             ASSERT_NE(nullptr, pAgain);
             // The row put back into editing has to be the one whose name was refused, found from
             // what the first step noted.
             EXPECT_EQ(iOldB, pAgain->iNodeID);
             EXPECT_EQ(iSite, pAgain->iProjectID);
         }},
        {"renamed", [](ProjectBinder& b) { return b.OnFileRenameDialogOK("main.css"); }, true, {EPM_RenameFile}},
    });
    EXPECT_EQ("old b", ReadFileText(m_sSite + "css/main.css"));
}
} // namespace
