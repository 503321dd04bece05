// The new project from existing files and folders, in its two steps, behind
// the real hosting and the real core.
#include "DialogFixture.h"

#include "ChooserDriver.h"
#include "NewProjectFFDialog.h"
#include "OpenPanel.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>

class NewProjectFromItemsTest : public DialogTest
{
protected:
    // Step 1 answered with a name in the sites folder; step 2 is then up.
    NewProjectFFDialog& ThroughStepOne(const std::string& sites)
    {
        EXPECT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromSelection(Window()));
        NewProjectFFDialog& dialog = *m_app.m_pNewProjectFFDialog;
        SavePanel* pStep1 = dialog.savePanel();
        EXPECT_NE(pStep1, nullptr);
        if (pStep1 == nullptr)
            return dialog;
        EXPECT_EQ(pStep1->okButton()->GetLabelText(), "Next");
        pStep1->setFolder(wxString::FromUTF8(sites));
        ChooserDriver::TypeName(*pStep1, "Items");
        ResetCodes();
        Click(pStep1->okButton());
        return dialog;
    }

    Node* ProjectRow(const wxString& name) const
    {
        for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
            if (!(*pRow)->isHeaderNode() && (*pRow)->name() == name)
                return pRow;
        return nullptr;
    }
};

// 34 ends the first step and 35 opens the second in the folder of the
// first; the items chosen there go in one answer, in the chooser's order.
TEST_F(NewProjectFromItemsTest, SecondStepStartsInTheFirstStepsFolderAndSendsEveryItem)
{
    const std::string sites = Folder("sites");
    const std::vector<std::string> items = {m_env.WriteFile("stuff/one.html", "1"), m_env.WriteFile("stuff/two.css", "2"),
                                            Folder("stuff/img")};
    NewProjectFFDialog& dialog = ThroughStepOne(sites);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{34, 35}));
    EXPECT_EQ(dialog.savePanel(), nullptr);
    OpenPanel* pStep2 = dialog.openPanel();
    ASSERT_NE(pStep2, nullptr);
    EXPECT_EQ(SavePanel::withoutTrailingSlash(pStep2->setup().sStartFolder), sites);
    EXPECT_TRUE(ChooserDriver::ShowsFolder(*pStep2, sites));
    EXPECT_TRUE(pStep2->setup().bMultiple && pStep2->setup().bFiles && pStep2->setup().bFolders);

    ASSERT_TRUE(ChooserDriver::ChooseItems(*pStep2, items));
    std::string order;
    for (const std::string& path : ChooserDriver::Chosen(*pStep2))
        order += (order.empty() ? "" : ",") + path.substr(path.rfind('/') + 1);
    Click(pStep2->okButton());
    Settle();
    EXPECT_EQ(dialog.openPanel(), nullptr) << "the second step closes itself";
    EXPECT_EQ(Sent(36), 1u);
    Node* pRow = ProjectRow("Items");
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(Names(*pRow), order);
    EXPECT_TRUE(m_pFrame->IsThisEnabled());
}

TEST_F(NewProjectFromItemsTest, CancelOfTheSecondStepCreatesNothing)
{
    const std::string sites = Folder("sites");
    NewProjectFFDialog& dialog = ThroughStepOne(sites);
    ASSERT_NE(dialog.openPanel(), nullptr);
    ASSERT_TRUE(ChooserDriver::ChooseItems(*dialog.openPanel(), {m_env.WriteFile("stuff/one.html", "1")}));
    ResetCodes();
    Click(dialog.openPanel()->cancelButton());
    Settle();
    EXPECT_EQ(dialog.openPanel(), nullptr);
    EXPECT_TRUE(ProjectCodes().empty());
    EXPECT_EQ(ProjectRow("Items"), nullptr);
    EXPECT_TRUE(FolderTree(sites).empty());
}

// A refused name in the first step: the alert on the panel, which stays up
// with the entry.
TEST_F(NewProjectFromItemsTest, FirstStepKeepsTheEntryUnderTheCoresAlert)
{
    ASSERT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromSelection(Window()));
    SavePanel* pStep1 = m_app.m_pNewProjectFFDialog->savePanel();
    ASSERT_NE(pStep1, nullptr);
    pStep1->setFolder(wxString::FromUTF8(Folder("sites")));
    ChooserDriver::TypeName(*pStep1, "  ");
    ResetCodes();
    EXPECT_TRUE(Answer(AlertSheet::EAS_DefaultId, [&] { Click(pStep1->okButton()); }).bShown);
    EXPECT_EQ(ProjectCodes(), (std::vector<int>{37, 41}));
    EXPECT_EQ(m_app.m_pNewProjectFFDialog->savePanel(), pStep1);
    EXPECT_EQ(pStep1->name(), "  ");
}

// On a profile without its documents folder the first step proposes that
// folder, made by then, and the project is kept there; when the folder is
// gone by the second step's OK the write fails with an alert and no project
// is left that looks saved.
TEST_F(NewProjectFromItemsTest, TheProposedFolderExistsAndAProjectWhoseFileFailsIsNotKept)
{
    const std::string documents = m_env.Home() + "Documents";
    struct SCase
    {
        const char* pName;
        bool bFolderGoes;
    };
    for (const SCase& c : {SCase{"Kept", false}, SCase{"Gone", true}})
    {
        SCOPED_TRACE(c.pName);
        wxFileName::Rmdir(wxString::FromUTF8(documents), wxPATH_RMDIR_RECURSIVE);
        ASSERT_FALSE(Exists(documents));
        ASSERT_TRUE(ProjectBinder::GetThis()->OnNewProjectFromSelection(Window()));
        NewProjectFFDialog& dialog = *m_app.m_pNewProjectFFDialog;
        SavePanel* pStep1 = dialog.savePanel();
        ASSERT_NE(pStep1, nullptr);
        EXPECT_TRUE(wxDirExists(wxString::FromUTF8(documents))) << "the proposed folder";
        EXPECT_EQ(pStep1->locationUtf8(), documents);
        ChooserDriver::TypeName(*pStep1, c.pName);
        Click(pStep1->okButton());
        ASSERT_NE(dialog.openPanel(), nullptr);
        ASSERT_TRUE(ChooserDriver::ChooseItems(*dialog.openPanel(), {m_env.WriteFile("stuff/one.html", "1")}));
        if (c.bFolderGoes)
        {
            wxFileName::Rmdir(wxString::FromUTF8(documents), wxPATH_RMDIR_RECURSIVE);
            const SShownAlert alert = Answer(AlertSheet::EAS_DefaultId, [&] { Click(dialog.openPanel()->okButton()); });
            EXPECT_NE(std::string::npos, alert.informativeText.find("could not be written")) << alert.informativeText;
        }
        else
        {
            Click(dialog.openPanel()->okButton());
            Settle();
        }
        EXPECT_EQ(!c.bFolderGoes, ProjectRow(c.pName) != nullptr);
        EXPECT_EQ(!c.bFolderGoes, Exists(documents + "/" + c.pName + ".lwproj"));
    }
}
