// The save-files sheet of closing a project, deleting a project and removing
// a folder reference: which files the core writes for each answer, the rows
// and the Save button's title.
#include "SaveSheetsFixture.h"

#include "AlertSheet.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SaveFilesAlert.h"
#include "SiteFixture.h"
#include "InterfaceBinder.h"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

namespace
{
// Puts the unsaved-files sheet through its three triggers: closing a project, deleting its
// definition and removing a folder reference. A test edits files in the core, starts the action
// through ProjectBinder, may narrow the selected rows, and answers with Press or the Return key.
// The outcome is then read from the disk and from the project manager, after Settle has run. The
// row order test instead hands the app a record built by hand, so its rows belong to no open
// project.
enum EAnswer
{
    EA_Save,
    EA_DontSave,
    EA_Cancel,
    EA_Escape,
    EA_CloseBox,
};
} // namespace

class SaveFilesSheetTest : public SaveSheetsTest
{
protected:
    // Dereferences the app's pointer unchecked, so each test first asserts that it is set. It is
    // also called after an answer, to see that the sheet has gone down, so the sheet object has to
    // outlive its closing.
    SaveFilesAlert& Sheet() { return *m_app.m_pSaveFilesAlert; }

    // Finds a row by file id, so that a test need not assume which of its files got the lower id
    // and therefore the upper row.
    int RowOf(int iFileId) { return RowOfFile(Sheet().filesArray(), iFileId); }

    // Gives one answer and settles before returning, so callers can check the disk and the project
    // straight away.
    void Press(EAnswer eAnswer)
    {
        switch (eAnswer)
        {
        case EA_Save:
            Click(Sheet().saveAllButton());
            break;
        case EA_DontSave:
            Click(Sheet().dontSaveButton());
            break;
        case EA_Cancel:
            Click(Sheet().cancelButton());
            break;
        case EA_Escape:
            Key(Sheet(), WXK_ESCAPE);
            break;
        case EA_CloseBox:
            CloseBox(Sheet());
            break;
        }
        Settle();
    }
};

// Closing a project with two modified files: each answer writes exactly the
// files picked, and only Save and Don't Save let the project close.
TEST_F(SaveFilesSheetTest, ClosingAProjectWritesThePickedFiles)
{
    // The pick flags set which rows are selected before the answer; the last three fields are what
    // must hold afterwards.
    struct SCase
    {
        const char* name;
        bool bPickHtml, bPickCss;
        EAnswer eAnswer;
        bool bHtmlWritten, bCssWritten, bClosed;
    };
    // In "save one" only the css row is picked: the css file holds "typed css", the html file
    // keeps its old text, and the project still closes. The picks make no difference to Don't
    // Save, and the close box counts as Cancel.
    const SCase aCases[] = {
        {"save both", true, true, EA_Save, true, true, true},
        {"save one", false, true, EA_Save, false, true, true},
        {"don't save", true, true, EA_DontSave, false, false, true},
        {"don't save with one picked", true, false, EA_DontSave, false, false, true},
        {"cancel", true, true, EA_Cancel, false, false, false},
        {"escape", true, true, EA_Escape, false, false, false},
        {"close box", false, true, EA_CloseBox, false, false, false},
    };
    int iCase = 0;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.name);
        // Each case opens a project under its own name, "close0" to "close6", because the last
        // three cases leave theirs open with unsaved text.
        const SOpenedProject p = OpenProject("close" + std::to_string(iCase++));
        ASSERT_GE(p.iCss, 0);
        Edit(p.iHtml, "typed html");
        Edit(p.iCss, "typed css");
        // Read after the edits and before the close, so a later difference can only come from the
        // answer.
        const std::string sHtmlBefore = ReadFileText(p.sHtml);
        const std::string sCssBefore = ReadFileText(p.sCss);

        // Without the reset, the requests of earlier cases would count towards the single 159
        // expected below.
        ResetCodes();
        ASSERT_TRUE(ProjectBinder::GetThis()->OnProjectClose(Window(), p.iProject));
        ASSERT_EQ(Sent(159), 1u);
        ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);
        ASSERT_TRUE(IsUp(Sheet()));
        EXPECT_EQ(Selected(Sheet()), (std::vector<int>{0, 1})) << "every row is selected at first";
        std::vector<int> vPick;
        if (c.bPickHtml)
            vPick.push_back(RowOf(p.iHtml));
        if (c.bPickCss)
            vPick.push_back(RowOf(p.iCss));
        // Replaces the initial selection of both rows with the case's own.
        Pick(Sheet(), vPick);
        Press(c.eAnswer);

        EXPECT_FALSE(IsUp(Sheet()));
        EXPECT_EQ(ReadFileText(p.sHtml), c.bHtmlWritten ? "typed html" : sHtmlBefore);
        EXPECT_EQ(ReadFileText(p.sCss), c.bCssWritten ? "typed css" : sCssBefore);
        // A closed project can no longer be found, so a null result has to match bClosed exactly,
        // in both directions.
        EXPECT_EQ(Manager().FindProject(p.iProject) == nullptr, c.bClosed);
        if (!c.bClosed)
        {
            EXPECT_EQ(ContentOf(p.iHtml).sText, "typed html") << "the text stays";
            EXPECT_TRUE(ContentOf(p.iHtml).bModified);
        }
        EXPECT_TRUE(m_pFrame->IsEnabled()) << "the main window takes input again";
    }
}

// Save with nothing picked would throw every change away: it is disabled and
// Return does nothing; one row picked saves exactly that file.
TEST_F(SaveFilesSheetTest, SaveNeedsAPickedRow)
{
    const SOpenedProject p = OpenProject("empty");
    Edit(p.iHtml, "typed html");
    Edit(p.iCss, "typed css");
    const std::string sCssBefore = ReadFileText(p.sCss);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnProjectClose(Window(), p.iProject));
    ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);

    Pick(Sheet(), {});
    EXPECT_FALSE(Sheet().saveAllButton()->IsEnabled());
    Key(Sheet(), WXK_RETURN);
    Settle();
    EXPECT_TRUE(IsUp(Sheet()));
    EXPECT_NE(Manager().FindProject(p.iProject), nullptr) << "the project is still open";
    EXPECT_EQ(ContentOf(p.iHtml).sText, "typed html");

    // Picking a row enables Save again on the same sheet, and Return now answers it.
    Pick(Sheet(), {RowOf(p.iHtml)});
    EXPECT_TRUE(Sheet().saveAllButton()->IsEnabled());
    Key(Sheet(), WXK_RETURN);
    Settle();
    EXPECT_FALSE(IsUp(Sheet()));
    EXPECT_EQ(ReadFileText(p.sHtml), "typed html");
    // The file left unpicked is not written, yet the project closes and its typed text is dropped.
    EXPECT_EQ(ReadFileText(p.sCss), sCssBefore);
    EXPECT_EQ(Manager().FindProject(p.iProject), nullptr);
}

// The title counts the selected rows against all rows.
TEST_F(SaveFilesSheetTest, SaveTitleFollowsTheSelection)
{
    const SOpenedProject p = OpenProject("title");
    Edit(p.iHtml, "typed html");
    Edit(p.iCss, "typed css");
    ASSERT_TRUE(ProjectBinder::GetThis()->OnProjectClose(Window(), p.iProject));
    ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);
    EXPECT_EQ(SaveTitle(Sheet()), "Save All");
    // One of two rows is "Save Selected"; two of two is "Save All" again.
    Pick(Sheet(), {1});
    EXPECT_EQ(SaveTitle(Sheet()), "Save Selected");
    Pick(Sheet(), {0, 1});
    EXPECT_EQ(SaveTitle(Sheet()), "Save All");
    Press(EA_Cancel);
}

// Deleting a project's definition only asks first; Save writes the file,
// then the project goes.
TEST_F(SaveFilesSheetTest, DeletingAProjectDefinitionSavesFirst)
{
    const SOpenedProject p = OpenProject("doomed");
    Edit(p.iCss, "typed css");
    ResetCodes();
    // The deletion is confirmed first, here with the alert's default button. An ASSERT inside the
    // lambda leaves only the lambda, so the checks after Settle are what stop the test if the call
    // fails.
    Answer(AlertSheet::EAS_DefaultId, [&] { ASSERT_TRUE(ProjectBinder::GetThis()->OnDeleteProject(Window(), p.iProject)); });
    Settle();
    ASSERT_EQ(Sent(174), 1u);
    ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);
    EXPECT_EQ(Sheet().saveType(), SaveFilesAlert::ESF_DeleteProject);
    // Only the css file was edited, so the untouched html file gets no row.
    ASSERT_EQ(Sheet().filesArray().size(), 1u);
    Press(EA_Save);
    EXPECT_EQ(ReadFileText(p.sCss), "typed css");
    EXPECT_EQ(Manager().FindProject(p.iProject), nullptr);
    EXPECT_TRUE(Exists(p.sHtml)) << "only the definition goes";
}

// The rows come in file id order whatever their names, and a long path is
// cut in its middle to the sheet's width less 40 points.
TEST_F(SaveFilesSheetTest, RowsInIdOrderAndLongPathsShortened)
{
    // 11 + 300 + 10 = 321 characters, meant to be far wider than the sheet.
    const std::string sLong = "/home/user/" + std::string(300, 'x') + "/tail.html";
    SShowCloseNormalProjectDialog record;
    record.iInterfaceID = Window();
    // Inserted as 9, 3, 5, while sorting by name would give 9, 5, 3; only sorting by id gives the
    // 3, 5, 9 expected below.
    for (const auto& [iId, sName] : std::vector<std::pair<int, std::string>>{{9, "/a/a.html"}, {3, "/z/z.css"}, {5, sLong}})
    {
        SSaveFile& file = record.Files[iId];
        file.iNodeID = iId;
        file.sNodeName = sName;
        file.bIsModified = true;
    }
    m_app.showSaveFilesProjCloseAlert(record);
    ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);
    const auto& vRows = Sheet().filesArray();
    ASSERT_EQ(vRows.size(), 3u);
    EXPECT_EQ(vRows[0].fileId(), 3);
    EXPECT_EQ(vRows[1].fileId(), 5);
    EXPECT_EQ(vRows[2].fileId(), 9);
    EXPECT_EQ(vRows[0].label(), "/z/z.css");
    EXPECT_TRUE(vRows[0].image().IsOk());

    // Row 1 is id 5, the long path; both its ends must survive around the dots.
    const wxString cut = vRows[1].label();
    EXPECT_TRUE(cut.StartsWith("/home/")) << cut;
    EXPECT_TRUE(cut.EndsWith("tail.html")) << cut;
    EXPECT_NE(cut.Find("..."), wxNOT_FOUND);
    // The label is measured in the default interface font at 12 points; another size would give a
    // width that says nothing about the limit.
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(12);
    wxScreenDC dc;
    dc.SetFont(font);
    // The comparison is strict: in a sheet 600 wide the label would have to stay under 560.
    EXPECT_LT(dc.GetTextExtent(cut).GetWidth(), Sheet().window()->GetSize().GetWidth() - 40);
    // The table must show the shortened label, not the full path.
    EXPECT_EQ(Sheet().filesTableView()->GetTextValue(1, 1), cut);
    Press(EA_Cancel);
}

// Removing a folder reference whose file has unsaved changes asks first;
// Save writes the file, then the reference goes and the folder stays.
TEST_F(SaveFilesSheetTest, RemovingAFolderReferenceSavesItsModifiedFile)
{
    ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(Window()));
    const std::string sProjectPath = SiteFixture::WriteSite(m_env);
    ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenRecentElement(Window(), sProjectPath));
    const int iProject = m_iLastProjectId;
    const std::string sScript = m_env.Root() + "shared/s.js";
    int iScript = -1;
    ASSERT_TRUE(Manager().GetFileID(iProject, sScript, iScript));
    Edit(iScript, "var typed;");
    Node* pShared = nullptr;
    // Looks two levels down, at the children of the root's rows. The loops don't stop at a match,
    // so with several references the last one would be used.
    for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        for (Node* pChild : pRow->Snapshot())
            if ((*pChild)->nodeType() == ENT_FolderReference)
                pShared = pChild;
    ASSERT_NE(pShared, nullptr);
    ResetCodes();
    ASSERT_TRUE(ProjectBinder::GetThis()->OnDeleteFolderReference(Window(), iProject, (*pShared)->itemId(),
                                                                  ENT_FolderReference));
    ASSERT_EQ(Sent(105), 1u);
    ASSERT_NE(m_app.m_pSaveFilesAlert, nullptr);
    EXPECT_EQ(Sheet().saveType(), SaveFilesAlert::ESF_RemoveFolderReference);
    ASSERT_EQ(Sheet().filesArray().size(), 1u);
    EXPECT_EQ(Sheet().filesArray()[0].fileId(), iScript);
    Press(EA_Save);
    EXPECT_EQ(ReadFileText(sScript), "var typed;");
    // The file was known to the project only through the reference, so its id must no longer be
    // found.
    EXPECT_EQ(Manager().FindFile(iScript), nullptr) << "the reference is gone";
    EXPECT_TRUE(Exists(sScript)) << "the folder stays on disk";
}
