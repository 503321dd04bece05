// The save files and projects sheet of closing a window, closing all and
// quitting: its rows under the two headings, the selection that never keeps
// a heading, and what the core does with each answer.
#include "SaveSheetsFixture.h"

#include "EIM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SaveAsDialog.h"
#include "SaveFilesProjectsAlert.h"
#include "ChooserDriver.h"
#include "SavePanel.h"
#include "SaveProjectAsDialog.h"

#include <wx/button.h>
#include <wx/dataview.h>

namespace
{
using EType = FileProjItem::EFP_ItemType;

SSaveFile File(int iId, const std::string& sName)
{
    SSaveFile file;
    file.iNodeID = iId;
    file.sNodeName = sName;
    file.bIsModified = true;
    return file;
}

SSaveProject Project(int iId, const std::string& sName)
{
    SSaveProject project;
    project.iProjectID = iId;
    project.sProjectName = sName;
    return project;
}
} // namespace

class SaveFilesProjectsSheetTest : public SaveSheetsTest
{
protected:
    SaveFilesProjectsAlert& Sheet() { return *m_app.m_pSaveFilesProjectsAlert; }

    std::vector<int> Types()
    {
        std::vector<int> vTypes;
        for (const FileProjItem& item : Sheet().filesArray())
            vTypes.push_back(item.itemType());
        return vTypes;
    }

    // A request of three lists as the core would send it for closing the window.
    SShowSaveAllDialog Request(bool bFiles, bool bQuickFiles, bool bProjects)
    {
        SShowSaveAllDialog record;
        record.iInterfaceID = Window();
        if (bFiles)
            record.modifiedFiles = {{12, File(12, "/w/b.css")}, {4, File(4, "/w/a.html")}};
        if (bQuickFiles)
            record.quickFiles = {{7, File(7, "Untitled 1.html")}};
        if (bProjects)
            record.quickProjects = {{30, Project(30, "QuickProject1")}, {21, Project(21, "")}};
        return record;
    }
};

// The rows of each mix of lists: headings only over what is listed, the
// separator only between files and projects, each list in id order.
TEST_F(SaveFilesProjectsSheetTest, RowsUnderTheirHeadings)
{
    struct SCase
    {
        const char* name;
        bool bFiles, bQuick, bProjects;
        std::vector<int> vTypes;
        std::vector<int> vIds;
    };
    const SCase aCases[] = {
        {"files only", true, true, false, {0, 1, 1, 2}, {-1, 4, 12, 7}},
        {"projects only", false, false, true, {4, 5, 5}, {-1, 21, 30}},
        {"both", true, true, true, {0, 1, 1, 2, 3, 4, 5, 5}, {-1, 4, 12, 7, -1, -1, 21, 30}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.name);
        m_app.showSaveFilesIntCloseAlert(Request(c.bFiles, c.bQuick, c.bProjects));
        ASSERT_NE(m_app.m_pSaveFilesProjectsAlert, nullptr);
        EXPECT_EQ(Types(), c.vTypes);
        std::vector<int> vIds;
        std::vector<int> vSelectable;
        for (size_t i = 0; i < Sheet().filesArray().size(); ++i)
        {
            const FileProjItem& item = Sheet().filesArray()[i];
            vIds.push_back(item.itemId());
            if (item.isSelectable())
                vSelectable.push_back(static_cast<int>(i));
            EXPECT_EQ(Sheet().filesTableView()->GetTextValue(static_cast<unsigned>(i), 0), item.label());
            EXPECT_EQ(item.image().IsOk(), item.isSelectable()) << "row " << i;
        }
        EXPECT_EQ(vIds, c.vIds);
        EXPECT_EQ(Selected(Sheet()), vSelectable) << "every file and project, no heading";
        EXPECT_EQ(SaveTitle(Sheet()), "Save All");
        Key(Sheet(), WXK_ESCAPE);
    }
    EXPECT_EQ(Sheet().filesArray()[0].label(), "Files");
    EXPECT_EQ(Sheet().filesArray()[5].label(), "Projects");
    EXPECT_EQ(Sheet().filesArray()[3].label(), "Untitled 1.html") << "a quick file shows its name";
    EXPECT_EQ(Sheet().filesArray()[4].label(), "");
}

// Clicks on a heading or the separator never leave it selected; a heading
// adds its group to what was selected before.
TEST_F(SaveFilesProjectsSheetTest, HeadingsAndTheSeparatorNeverStaySelected)
{
    m_app.showSaveFilesCloseAllAlert(Request(true, true, true));
    ASSERT_NE(m_app.m_pSaveFilesProjectsAlert, nullptr);
    // Rows: 0 Files, 1-2 modified, 3 quick file, 4 separator, 5 Projects, 6-7 projects.
    struct SCase
    {
        const char* name;
        std::vector<int> vBefore;
        std::vector<int> vClick;
        std::vector<int> vAfter;
        const char* title;
    };
    const SCase aCases[] = {
        {"plain click on Files", {6}, {0}, {1, 2, 3, 6}, "Save Selected"},
        {"plain click on Projects", {1}, {5}, {1, 6, 7}, "Save Selected"},
        {"click on the separator", {2, 7}, {4}, {2, 7}, "Save Selected"},
        {"ctrl-click adding a heading", {1, 2, 3, 6, 7}, {1, 2, 3, 5, 6, 7}, {1, 2, 3, 6, 7}, "Save All"},
        {"click below the rows", {1, 2}, {}, {}, "Save Selected"},
        {"one file", {}, {3}, {3}, "Save Selected"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.name);
        Pick(Sheet(), c.vBefore);
        Pick(Sheet(), c.vClick);
        EXPECT_EQ(Selected(Sheet()), c.vAfter);
        EXPECT_EQ(SaveTitle(Sheet()), c.title);
    }
    Pick(Sheet(), {});
    EXPECT_FALSE(Sheet().saveAllButton()->IsEnabled());
    Key(Sheet(), WXK_RETURN);
    EXPECT_TRUE(IsUp(Sheet())) << "Return with nothing picked answers nothing";
    Key(Sheet(), WXK_ESCAPE);
}

// Quitting: Save sends the rows' flags and the core quits (interface code
// 63) after writing the picked file; Don't Save writes nothing and quits;
// Cancel, and Return with nothing picked, keep the program running with its
// text.
struct SQuitCase
{
    const char* name;
    bool bPickFile;
    int iButton; // 0 Save, 1 Don't Save, 2 Cancel, 3 Return with nothing picked
    bool bWritten, bQuit;
};

class QuitAnswerTest : public SaveFilesProjectsSheetTest, public ::testing::WithParamInterface<SQuitCase>
{
};

TEST_P(QuitAnswerTest, WritesAndQuitsAsAnswered)
{
    const SQuitCase& c = GetParam();
    const SOpenedProject p = OpenProject("quit");
    Edit(p.iHtml, "typed html");
    const std::string sBefore = ReadFileText(p.sHtml);
    ResetCodes();
    ASSERT_TRUE(InterfaceBinder::GetThis()->QuitLoomwright());
    ASSERT_EQ(Sent(177), 1u);
    ASSERT_NE(m_app.m_pSaveFilesProjectsAlert, nullptr);
    ASSERT_TRUE(IsUp(Sheet()));
    EXPECT_EQ(Sheet().dialogType(), SaveFilesProjectsAlert::ESP_Quit);
    ASSERT_EQ(Types(), (std::vector<int>{0, 1}));
    Pick(Sheet(), c.bPickFile ? std::vector<int>{1} : std::vector<int>{});
    if (c.iButton == 0)
        Click(Sheet().saveAllButton());
    else if (c.iButton == 1)
        Click(Sheet().dontSaveButton());
    else if (c.iButton == 2)
        Click(Sheet().cancelButton());
    else
        Key(Sheet(), WXK_RETURN);
    Settle();
    EXPECT_EQ(ReadFileText(p.sHtml), c.bWritten ? "typed html" : sBefore);
    EXPECT_EQ(InterfaceSent(EIM_CloseApplication), c.bQuit ? 1u : 0u);
    EXPECT_EQ(IsUp(Sheet()), c.iButton == 3);
    if (!c.bQuit)
        EXPECT_EQ(ContentOf(p.iHtml).sText, "typed html");
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswerTest,
                         ::testing::Values(SQuitCase{"Save", true, 0, true, true},
                                           SQuitCase{"DontSave", true, 1, false, true},
                                           SQuitCase{"Cancel", true, 2, false, false},
                                           SQuitCase{"NothingPicked", false, 3, false, false}),
                         [](const ::testing::TestParamInfo<SQuitCase>& info) { return info.param.name; });

// Quitting with a modified file, a quick file and a quick project, every row
// picked: the core's save panels follow for the quick items, and once they
// are answered the disk holds all three and the core quits.
TEST_F(SaveFilesProjectsSheetTest, QuitSavesEverythingPickedThroughTheSavePanels)
{
    const SOpenedProject p = OpenProject("full");
    Edit(p.iHtml, "typed html");
    const int iQuick = NewQuickFile();
    ASSERT_GE(iQuick, 0);
    Edit(iQuick, "quick text");
    ASSERT_TRUE(ProjectBinder::GetThis()->OnQuickNewProject(Window()));
    ResetCodes();
    ASSERT_TRUE(InterfaceBinder::GetThis()->QuitLoomwright());
    ASSERT_NE(m_app.m_pSaveFilesProjectsAlert, nullptr);
    ASSERT_EQ(Types(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SaveTitle(Sheet()), "Save All");
    Click(Sheet().saveAllButton());
    Settle();

    ASSERT_NE(m_app.m_pSaveAsDialog, nullptr);
    SavePanel* pFilePanel = m_app.m_pSaveAsDialog->savePanel();
    ASSERT_NE(pFilePanel, nullptr) << "the quick file's save panel";
    const std::string sFolder = pFilePanel->locationUtf8();
    ChooserDriver::TypeName(*pFilePanel, "note.txt");
    Click(pFilePanel->okButton());
    Settle();
    EXPECT_EQ(ReadFileText(sFolder + "/note.txt"), "quick text");

    ASSERT_NE(m_app.m_pSaveProjectAsDialog, nullptr);
    SavePanel* pProjectPanel = m_app.m_pSaveProjectAsDialog->savePanel();
    ASSERT_NE(pProjectPanel, nullptr) << "the quick project's save panel";
    const std::string sProjectFolder = pProjectPanel->locationUtf8();
    ChooserDriver::TypeName(*pProjectPanel, "Shop");
    Click(pProjectPanel->okButton());
    Settle();
    const std::vector<std::string> vTree = FolderTree(sProjectFolder);
    EXPECT_TRUE(std::any_of(vTree.begin(), vTree.end(),
                            [](const std::string& entry) { return entry.find("Shop") != std::string::npos; }));
    EXPECT_EQ(ReadFileText(p.sHtml), "typed html");
    EXPECT_EQ(InterfaceSent(EIM_CloseApplication), 1u);
}
