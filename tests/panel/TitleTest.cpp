// The shown file, its marks and renames, and the window title they write.
#include "ExtraSettings.h"
#include "PanelCoreFixture.h"
#include "SettingsRecord.h"

#include <wx/frame.h>
#include <wx/menu.h>

namespace
{
using Node = ProjectController::ProjectTreeNode;
}

// Feeds the panel the records that report shown, modified and renamed files, and reads back the
// titles, rows and icons. Each test starts with two open files: index.html in the site project,
// and notes.txt under the internal project, whose title has no project part.
class TitleTest : public PanelCoreTest
{
protected:
    void SetUp() override
    {
        PanelCoreTest::SetUp();
        // Wide enough for titles with full paths. The title may take the client width less 250,
        // here well over a thousand characters at one unit each.
        m_pFrame->SetSize(1600, 600);
        // One unit per character, so widths read as lengths.
        m_pPanel->setTitleMeasure([](const wxString& text) { return static_cast<int>(text.length()); });
        AddProject(m_iSite, "Site");
        m_iIndex = SiteFile(m_sSite + "index.html", true);
        m_sLoose = m_env.Root() + "loose/notes.txt";
        m_iLoose = Build().File(m_iInternal, m_iInternal, ENT_Project, m_sLoose);
        m_pPanel->addFile(FileRecord({{m_iInternal, ENT_Project}}, m_iLoose, m_sLoose));
        m_pPanel->addOpenFile(OpenFileRecord(m_iInternal, m_iLoose, m_sLoose));
    }

    // The file goes into the built tree first, since the id it gets there is what the panel's
    // records carry. Without bOpen the panel gets a row in the project but no open-files item.
    int SiteFile(const std::string& path, bool bOpen, bool bImage = false)
    {
        const int iFile = Build().File(m_iSite, m_iSite, ENT_Project, path);
        SAddFile record = FileRecord({{m_iSite, ENT_Project}}, iFile, path);
        record.bImage = bImage;
        m_pPanel->addFile(record);
        if (bOpen)
            m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iFile, path));
        return iFile;
    }

    // Returns nothing because the ASSERT macros leave through a plain return. The tests set the
    // value before the Show that writes the title.
    static void SetShowFullPath(int iValue)
    {
        ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
        ASSERT_NE(pSettings, nullptr);
        ASSERT_TRUE(pSettings->SetProgramSetting("ShowFullPath", iValue));
    }

    // An id of -1 means that no file is shown, and the title falls back to the program's name.
    void Show(int iFileId, bool bModified = false)
    {
        SSelectShowedFile record;
        record.iFileID = iFileId;
        record.bModified = bModified;
        m_pPanel->selectShowedFile(record);
    }
    void Modify(int iFileId, bool bModified)
    {
        SChangeModifyState record;
        record.iFileID = iFileId;
        record.bModified = bModified;
        m_pPanel->changeModifyState(record);
    }
    // The window is resized; the main window tells the panel on each of its
    // size events.
    void Resize(int iWidth)
    {
        m_pFrame->SetSize(iWidth, 600);
        m_pPanel->mainWindowResized();
    }
    // The title everywhere it is kept: full, shown and the window's own.
    void ExpectTitle(const std::string& title)
    {
        // Fits only titles that are not shortened: a shortened one differs between currentTitle,
        // which stays whole, and appTitle.
        EXPECT_EQ(m_pPanel->currentTitle().utf8_string(), title);
        EXPECT_EQ(m_pPanel->appTitle().utf8_string(), title);
        EXPECT_EQ(m_pFrame->GetTitle().utf8_string(), title);
    }
    // Looks the row up anew on each call, so the tests hold no node across a change.
    Node* SiteRow(int iFileId) const { return m_pPanel->fileNodeInProject(m_iSite, iFileId); }

    int m_iIndex = -1;
    int m_iLoose = -1;
    std::string m_sLoose;
};

TEST_F(TitleTest, TitleIsTheProjectAndTheFilePartAsShowFullPathSays)
{
    struct SCase
    {
        int iFullPath;
        bool bLoose;
        std::string title;
    };
    const SCase cases[] = {
        {0, false, "Site - index.html"},
        {1, false, "Site - " + m_sSite + "index.html"},
        {0, true, "notes.txt"},
        {1, true, m_sLoose},
    };
    // The cases run on one panel, so each Show also has to replace the title left by the case
    // before it.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.title);
        SetShowFullPath(c.iFullPath);
        Show(c.bLoose ? m_iLoose : m_iIndex);
        ExpectTitle(c.title);
        EXPECT_EQ(m_pPanel->curOpenFileId(), c.bLoose ? m_iLoose : m_iIndex);
    }
    Show(-1);
    ExpectTitle("Loomwright");
}

// A file shown before its open-files item arrives is named from its row in
// the project tree.
TEST_F(TitleTest, AFileWithoutAPopUpItemIsNamedFromItsProjectRowAndBecomesTheShownFile)
{
    const int iClosed = SiteFile(m_sSite + "closed.html", false);
    Show(m_iIndex);
    Show(iClosed);
    ExpectTitle("Site - closed.html");
    EXPECT_EQ(m_pPanel->curOpenFileId(), iClosed);
}

TEST_F(TitleTest, LongTitlesAreShortenedInTheMiddleAndRefitOnResize)
{
    SetShowFullPath(1);
    // Leaves at most 280 - 250 = 30 characters. "Site - " and "index.html" take 17 of them, so the
    // folder's path does not fit in the rest.
    Resize(280);
    Show(m_iIndex);
    const std::string full = "Site - " + m_sSite + "index.html";
    const std::string shown = m_pPanel->appTitle().utf8_string();
    // The whole title is kept beside the shortened one. Without it the resize to 1600 below could
    // not bring the lost middle back.
    EXPECT_EQ(m_pPanel->currentTitle().utf8_string(), full);
    EXPECT_LE(static_cast<int>(m_pPanel->appTitle().length()), m_pFrame->GetClientSize().GetWidth() - 250);
    EXPECT_NE(shown.find("..."), std::string::npos);
    EXPECT_EQ(shown.substr(0, 4), "Site");
    EXPECT_EQ(m_pFrame->GetTitle().utf8_string(), shown);
    Resize(1600);
    ExpectTitle(full);
}

TEST_F(TitleTest, ModifiedMarksChangeIconsAndOnlyTheShownFilesTitle)
{
    // Listed in the project but not open, and flagged as an image, for the last of the three cases
    // below.
    const int iImage = SiteFile(m_sSite + "logo.png", false, true);
    Show(m_iLoose);
    // Adding and showing files may ask for icons too. The list is emptied so that it holds just
    // what the next mark asks for.
    m_icons.m_Asked.clear();

    // Not the shown file: its pop-up item and rows get modified icons, the title stays.
    Modify(m_iIndex, true);
    EXPECT_TRUE((*SiteRow(m_iIndex))->isModified());
    ASSERT_FALSE(m_icons.m_Asked.empty());
    for (const auto& asked : m_icons.m_Asked)
    {
        EXPECT_EQ(asked.path, m_sSite + "index.html");
        EXPECT_TRUE(asked.bModified);
    }
    const wxTreeItemId item = m_pPanel->m_pProjectOutlineView->itemOfNode(SiteRow(m_iIndex));
    // Compares the shared data pointers, not the pixels: the tree has to paint the very image that
    // the node holds, so an old icon left in the row is caught.
    EXPECT_EQ(m_pPanel->m_pProjectOutlineView->rowIcon(item).GetRefData(), (*SiteRow(m_iIndex))->image().GetRefData());
    ExpectTitle("notes.txt");

    // An image changes its row's flag and no icon.
    m_icons.m_Asked.clear();
    Modify(iImage, true);
    EXPECT_TRUE((*SiteRow(iImage))->isModified());
    EXPECT_TRUE(m_icons.m_Asked.empty());

    // The shown file writes its title again.
    Show(m_iIndex);
    Modify(m_iIndex, false);
    ExpectTitle("Site - index.html");
    EXPECT_FALSE((*SiteRow(m_iIndex))->isModified());
}

TEST_F(TitleTest, RenamingTheShownFileShowsItsNewNameEvenWithFullPaths)
{
    SetShowFullPath(1);
    Show(m_iIndex);
    SRenameFile record;
    record.iProjectID = m_iSite;
    record.iFileID = m_iIndex;
    // Of the names, just the new path is given, so the panel has to take "home.html" for the row
    // and the title from its last part.
    record.sPath = m_sSite + "home.html";
    m_pPanel->renameFile(record);
    ExpectTitle("Site - " + m_sSite + "home.html");
    EXPECT_EQ((*SiteRow(m_iIndex))->filename().utf8_string(), m_sSite + "home.html");
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, m_pPanel->projectNodeWithId(m_iSite)), "home.html");
    // This is the item's position in the menu, not a menu id, hence the lookup by position. The
    // item's help text holds the full path and has to follow the rename.
    const int iItem = m_pPanel->openItemWithId(m_iIndex);
    EXPECT_EQ(m_pPanel->openFilesMenu()->FindItemByPosition(static_cast<size_t>(iItem))->GetHelp(),
              m_sSite + "home.html");
    // Showing it again keeps the full path.
    Show(m_iIndex);
    ExpectTitle("Site - " + m_sSite + "home.html");
}

// The new project name goes through the current title, so a resize keeps it.
TEST_F(TitleTest, RenamingTheProjectOfTheShownFileSurvivesAResize)
{
    Show(m_iIndex);
    SRenameProject record;
    record.iProjectID = m_iSite;
    record.sProjectName = "Shop";
    record.sProjectPath = m_sSite + "Shop.lwproj";
    m_pPanel->renameProject(record);
    // At 1400 the title still fits, so it must come out whole. A resize writes the title anew, and
    // an old name left behind would show up here as "Site - index.html".
    Resize(1400);
    ExpectTitle("Shop - index.html");
    EXPECT_EQ((*m_pPanel->projectNodeWithId(m_iSite))->name(), "Shop");
}

// Without a shown file, a later mark of the last one must not name it.
TEST_F(TitleTest, NoShownFileForgetsTheLastOne)
{
    Show(m_iIndex);
    Show(-1);
    // With the id back at -1, the mark below matches no shown file and the title stays as it is.
    EXPECT_EQ(m_pPanel->curOpenFileId(), -1);
    Modify(m_iIndex, true);
    ExpectTitle("Loomwright");
}

TEST_F(TitleTest, ValidMarksPaintMissingRowsRedAndReturningFilesGetFreshIcons)
{
    const int iFolder = Build().Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css");
    m_pPanel->addFolder(FolderRecord({{m_iSite, ENT_Project}}, iFolder, m_sSite + "css"));
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    // Finds the tree item anew and reads its text colour from the tree itself, so a test sees what
    // is painted and not only the node's flag.
    const auto colourOf = [&view](const Node* pRow) { return view.GetItemTextColour(view.itemOfNode(pRow)); };
    const auto mark = [this](int iItem, ENodeType eType, bool bValid) {
        SChangeItemValidState record;
        record.iNodeID = iItem;
        record.nodeType = eType;
        record.bValid = bValid;
        m_pPanel->changeItemValidState(record);
    };
    // Held over all the marks below, which change the row in place.
    Node* pFolder = m_pPanel->folderNodeInProject(m_iSite, iFolder);

    mark(m_iIndex, ENT_File, false);
    mark(iFolder, ENT_Folder, false);
    EXPECT_FALSE((*SiteRow(m_iIndex))->isValid());
    EXPECT_EQ(colourOf(SiteRow(m_iIndex)), *wxRED);
    EXPECT_EQ(colourOf(pFolder), *wxRED);

    // Drops what the two marks above may have asked for, so that the counts below belong to the
    // returning items alone.
    m_icons.m_Asked.clear();
    // A folder that returns loses its red but asks for no icon; a file that returns asks for
    // exactly one, as a valid file.
    mark(iFolder, ENT_Folder, true);
    EXPECT_TRUE(m_icons.m_Asked.empty());
    mark(m_iIndex, ENT_File, true);
    ASSERT_EQ(m_icons.m_Asked.size(), 1u);
    EXPECT_TRUE(m_icons.m_Asked[0].bValid);
    EXPECT_NE(colourOf(SiteRow(m_iIndex)), *wxRED);
    EXPECT_NE(colourOf(pFolder), *wxRED);
    // Other node types change nothing.
    mark(m_iIndex, ENT_Project, false);
    // The id was right and only the type was wrong, so a mark must match on both before it touches
    // a row.
    EXPECT_TRUE((*SiteRow(m_iIndex))->isValid());
}

TEST_F(TitleTest, ShowAndSelectOpensCollapsedFoldersOuterFirstAndSelectsTheFileAlone)
{
    const int iOuter = Build().Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "a");
    m_pPanel->addFolder(FolderRecord({{m_iSite, ENT_Project}}, iOuter, m_sSite + "a"));
    const int iInner = Build().Folder(m_iSite, iOuter, ENT_Folder, m_sSite + "a/b");
    m_pPanel->addFolder(FolderRecord({{m_iSite, ENT_Project}, {iOuter, ENT_Folder}}, iInner, m_sSite + "a/b"));
    // The parent given here is the inner folder alone, while the panel's record below names the
    // whole chain from the project inwards: site, a, a/b.
    const int iDeep = Build().File(m_iSite, iInner, ENT_Folder, m_sSite + "a/b/deep.html");
    m_pPanel->addFile(FileRecord({{m_iSite, ENT_Project}, {iOuter, ENT_Folder}, {iInner, ENT_Folder}}, iDeep,
                                 m_sSite + "a/b/deep.html"));
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    wxArrayTreeItemIds selected;
    // Folders never opened yet, whose rows inside are not made, then the
    // same folders opened and closed again.
    for (const bool bOpenedBefore : {false, true})
    {
        SCOPED_TRACE(bOpenedBefore);
        // The fresh pass has to come first, because showing the file makes the rows for good. For
        // the second pass the inner folder is closed before the outer one; closing just the outer
        // would leave the inner open beneath it, and nothing would test that it is opened again.
        if (bOpenedBefore)
            for (int iFolder : {iInner, iOuter})
                view.Collapse(view.itemOfNode(m_pPanel->folderNodeInProject(m_iSite, iFolder)));
        else
            EXPECT_FALSE(view.itemOfNode(m_pPanel->fileNodeInProject(m_iSite, iDeep)).IsOk());
        // Another row is selected beforehand, so the count of 1 below proves that the old
        // selection was dropped and not added to.
        view.SelectItem(view.itemOfNode(SiteRow(m_iIndex)));

        m_pPanel->showAndSelectFile(iDeep, m_iSite);
        // Checked from the outside in, as the panel must open them: the inner folder has no tree
        // item until the outer one has been opened.
        for (int iFolder : {iOuter, iInner})
            EXPECT_TRUE(view.IsExpanded(view.itemOfNode(m_pPanel->folderNodeInProject(m_iSite, iFolder))));
        ASSERT_EQ(view.GetSelections(selected), 1u);
        // Compares nodes, not texts, so a row of the same name elsewhere would not pass.
        EXPECT_EQ(view.nodeOfItem<ProjectNodeData>(selected[0]), m_pPanel->fileNodeInProject(m_iSite, iDeep));
    }

    m_pPanel->deselectAll();
    EXPECT_EQ(view.GetSelections(selected), 0u);
    // Starts from an empty selection, so the one row found selected can only come from this call.
    m_pPanel->selectFirstProject();
    ASSERT_EQ(view.GetSelections(selected), 1u);
    EXPECT_EQ(view.nodeOfItem<ProjectNodeData>(selected[0]), m_pPanel->projectNodeWithId(m_iSite));
}
