// Rows added and removed by the handlers of the project codes, with the
// records naming items of the core's real model.
#include "PanelCoreFixture.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <set>

namespace
{
using Node = ProjectController::ProjectTreeNode;
using TypeNode = ProjectController::FileTypeTreeNode;

// The two record types name their kind through different accessors. These overloads let the one
// DumpRows template serve both trees, and the prefix keeps the two number ranges apart in the
// text.
std::string KindOf(const ProjectNodeData& data) { return "kind " + std::to_string(data.nodeType()); }
std::string KindOf(const FileTypeNodeData& data) { return "type " + std::to_string(data.fileType()); }

// Every row below the node, in the model and in the view: name, path, id,
// kind, image mark; the view's text, whether its icon is the record's (the
// index of a picture in the view's list follows the order rows came in),
// colour and whether it is open.
template <class T>
void DumpRows(const POutlineView& view, const OutlineNode<T>& node, const std::string& indent, std::string& out)
{
    for (const OutlineNode<T>* pChild : node.Snapshot())
    {
        const T& data = *pChild->Record();
        out += indent + data.name().utf8_string() + " | " + data.filename().utf8_string() + " | " +
               std::to_string(data.itemId()) + " | " + KindOf(data) + (data.isImage() ? " | image" : "");
        const wxTreeItemId item = view.itemOfNode(pChild);
        // A node may have no item in the view, as with files in a folder that was never opened.
        // Its line then ends after the model part, and tests can search for "row <name>" to learn
        // whether the view has it.
        if (item.IsOk())
        {
            const wxColour colour = view.GetItemTextColour(item);
            const wxBitmap icon = view.rowIcon(item);
            // Copies of a wxBitmap share their reference-counted data, so equal pointers mean that
            // the row shows the record's own picture and not just one that looks the same.
            const bool bOwnIcon = icon.IsOk() && icon.GetRefData() == data.image().GetRefData();
            out += " | row " + view.GetItemText(item).utf8_string() +
                   (bOwnIcon ? std::string(" its icon") : " icon " + std::to_string(view.GetItemImage(item))) +
                   (view.IsExpanded(item) ? " open" : "") + " colour " +
                   (colour.IsOk() ? colour.GetAsString().utf8_string() : std::string("none"));
        }
        out += "\n";
        // Children follow their parent with two more spaces of indent, so a row under the wrong
        // parent changes the text even when its own line is the same.
        DumpRows(view, *pChild, indent + "  ", out);
    }
}

// The icons asked for, in no particular order.
std::multiset<std::string> Asked(const RecordingIconSource& icons)
{
    // A multiset, so asking twice for the same icon differs from asking once. The marks become six
    // digits after the path: an unmodified valid file ends in 000001, a valid folder in 000011.
    std::multiset<std::string> asked;
    for (const RecordingIconSource::SAsked& a : icons.m_Asked)
        asked.insert(a.path + " " + std::to_string(a.bModified) + std::to_string(a.bTitle) +
                     std::to_string(a.bReference) + std::to_string(a.bLink) + std::to_string(a.bFolder) +
                     std::to_string(a.bValid));
    return asked;
}
} // namespace

// Gives the tests real items to work on. AddFile and AddFolder first create the item in the core's
// model and then send the panel a record with the id the model gave, so an id found in a row can
// be used for later records and parent chains. A chain runs from the project down to the direct
// parent: its front names the project, its back the place of the new item.
class PanelUpdatesTest : public PanelCoreTest
{
protected:
    void SetUp() override
    {
        PanelCoreTest::SetUp();
        m_site = {{m_iSite, ENT_Project}};
        m_loose = {{m_iInternal, ENT_Project}};
    }

    // A file of the model sent to the panel as code 188.
    int AddFile(const NodeChain& parents, const std::string& path, int iLanguage, bool bImage = false)
    {
        const auto& [iParent, eParentType] = parents.back();
        // For an item directly in the project the chain has one element, so the project is also
        // the parent.
        const int iFileId = FileOfLanguage(parents.front().first, iParent, eParentType, path, iLanguage);
        SAddFile record = FileRecord(parents, iFileId, path);
        // The image mark is set on the record only; the model's file is created without being told
        // of it.
        record.bImage = bImage;
        m_pPanel->addFile(record);
        return iFileId;
    }
    int AddFolder(const NodeChain& parents, const std::string& path)
    {
        const auto& [iParent, eParentType] = parents.back();
        const int iFolderId = Build().Folder(parents.front().first, iParent, eParentType, path);
        m_pPanel->addFolder(FolderRecord(parents, iFolderId, path));
        return iFolderId;
    }
    void AddSite() { AddProject(m_iSite, "site"); }

    // Asking for the root also makes the files-by-type rows still outstanding, so a test can look
    // at them without showing the tree.
    TypeNode* TypeRow(size_t index) const { return m_pPanel->fileTypeRootTreeNode()->ChildAt(index); }

    NodeChain m_site;
    NodeChain m_loose;
};

TEST_F(PanelUpdatesTest, FilesByTypeGroupsCategoriesInFirstUseOrderAndKeepsLooseFilesLast)
{
    AddSite();
    const int iCss = AddFolder(m_site, m_sSite + "css");
    // The folder's id exists only after AddFolder, so the longer chain is built here from a copy
    // of the project's.
    NodeChain inCss = m_site;
    inCss.push_back({iCss, ENT_Folder});
    AddFile(m_site, m_sSite + "index.html", 1);
    AddFile(inCss, m_sSite + "css/style.css", 14);
    // Same language number as index.html, but the image mark decides: the file goes under Images
    // and not under HTML.
    AddFile(m_site, m_sSite + "logo.png", 1, true);
    AddFile(m_site, m_sSite + "app.js", 3);
    AddFile(m_site, m_sSite + "about.html", 11);

    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "css,index.html,logo.png,app.js,about.html");
    TypeNode* pSite = TypeRow(0);
    EXPECT_EQ((*pSite)->itemId(), m_iSite);
    EXPECT_EQ((*pSite)->filename(), "/home/u/site/site.lwproj"); // that of the project-tree row
    // index.html opens HTML, style.css CSS, logo.png Images and app.js JavaScript. about.html,
    // sent with 11 instead of 1, joins the HTML row that is already there, so it adds no category.
    EXPECT_EQ(Names(*pSite), "HTML,CSS,Images,JavaScript");
    EXPECT_EQ(Names(*pSite->ChildAt(0)), "index.html,about.html");
    // Folders play no part in this tree: style.css lies in css but hangs directly below its
    // category.
    EXPECT_EQ(Names(*pSite->ChildAt(1)), "style.css");
    EXPECT_EQ(Names(*pSite->ChildAt(2)), "logo.png");
    m_pPanel->showOrderedFilesByTypeTree();
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, pSite), "HTML,CSS,Images,JavaScript");
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, pSite->ChildAt(0)), "index.html,about.html");

    // The first loose file makes both "Non-Project Files" rows; they stay last.
    AddFile(m_loose, m_env.Root() + "loose.html", 1);
    // This project comes after the loose file, so its rows have to be put in before the
    // "Non-Project Files" rows that both trees already have.
    const int iOther = Build().Project(m_iWindow, "other", m_env.Root() + "other/other.lwproj");
    AddProject(iOther, "other");
    AddFile({{iOther, ENT_Project}}, m_env.Root() + "other/o.css", 2);
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "site,other,Non-Project Files");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "site,other,Non-Project Files");
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, m_pPanel->fileTypeRootTreeNode()),
              "site,other,Non-Project Files");
    EXPECT_EQ(Names(*TypeRow(2)), "HTML");
    EXPECT_EQ(Names(*TypeRow(2)->ChildAt(0)), "loose.html");
    // A project's row takes its path from the project-tree row; the row for loose files has none.
    EXPECT_EQ((*TypeRow(2))->filename(), "");
}

TEST_F(PanelUpdatesTest, IconsAreAskedWithTheKindAndTheRecordsMarks)
{
    AddSite();
    struct SCase
    {
        ENodeType eType;
        // bModified is used for the file kinds only; the folder branch below never reads it.
        bool bModified, bValid;
        bool bReference, bLink, bFolder;
    };
    // The last three marks follow from the kind alone, while modified and valid come from the
    // record. That is why the latter two vary among the kinds.
    const SCase cases[] = {
        {ENT_Folder, false, true, false, false, true},      {ENT_FolderReference, false, false, true, false, true},
        {ENT_FolderLink, false, true, false, true, true},   {ENT_File, true, false, false, false, false},
        {ENT_FileReference, false, true, true, false, false}, {ENT_FileLink, true, true, false, true, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.eType);
        // Drops the icons asked for by earlier cases and by the project's row, so the count below
        // belongs to this case alone.
        m_icons.m_Asked.clear();
        const std::string path = m_sSite + "item" + std::to_string(c.eType);
        // Relies on the order of the enumeration: the three folder kinds come before the three
        // file kinds.
        const bool bFolder = c.eType <= ENT_FolderLink;
        if (bFolder)
        {
            SAddFolder record = FolderRecord(m_site, Build().Folder(m_iSite, m_iSite, ENT_Project, path, c.eType), path,
                                             c.eType);
            record.bValid = c.bValid;
            m_pPanel->addFolder(record);
        }
        else
        {
            SAddFile record = FileRecord(m_site, Build().File(m_iSite, m_iSite, ENT_Project, path, c.eType), path, c.eType);
            record.bModified = c.bModified;
            record.bValid = c.bValid;
            m_pPanel->addFile(record);
            // Called only for its effect. The files-by-type row is made when the tree is asked
            // for, and without this call a file would have asked for one icon instead of two.
            m_pPanel->fileTypeRootTreeNode();
        }
        // The project-tree row, then for a file its files-by-type row (made
        // when that tree is asked for), unmodified.
        ASSERT_EQ(m_icons.m_Asked.size(), bFolder ? 1u : 2u);
        for (size_t i = 0; i < m_icons.m_Asked.size(); ++i)
        {
            const RecordingIconSource::SAsked& asked = m_icons.m_Asked[i];
            EXPECT_EQ(asked.path, path);
            // Index 0 is the project-tree row, index 1 the files-by-type row. For the modified
            // file link the first request carries the mark and the second does not.
            EXPECT_EQ(asked.bModified, c.bModified && i == 0);
            EXPECT_FALSE(asked.bTitle);
            EXPECT_EQ(asked.bReference, c.bReference);
            EXPECT_EQ(asked.bLink, c.bLink);
            EXPECT_EQ(asked.bFolder, c.bFolder);
            EXPECT_EQ(asked.bValid, c.bValid);
        }
    }
    const Node* pSite = m_pPanel->projectRootTreeNode()->ChildAt(0);
    // The row at index 3 is item4, sent as modified and not valid, so the defaults checked below
    // are the opposite of what its record said.
    EXPECT_EQ(Names(*pSite), "item1,item2,item3,item4,item5,item6");
    // The row keeps its own marks at their defaults.
    EXPECT_FALSE((*pSite->ChildAt(3))->isModified());
    EXPECT_TRUE((*pSite->ChildAt(3))->isValid());
    EXPECT_TRUE((*pSite->ChildAt(3))->image().IsOk());
}

TEST_F(PanelUpdatesTest, AFolderOfTheSameNameAndPlaceOnlyTakesTheNewIdAndPath)
{
    AddSite();
    const int iFirst = AddFolder(m_site, m_sSite + "css");
    // Node, view item and reload count are noted before the second record. If all three still hold
    // afterwards, the row was changed in place and not rebuilt.
    const Node* pRow = m_pPanel->projectRootTreeNode()->ChildAt(0)->ChildAt(0);
    const wxTreeItemId item = m_pPanel->m_pProjectOutlineView->itemOfNode(pRow);
    const int iReloads = m_pPanel->m_pProjectOutlineView->reloadCount();

    // The paths differ only in the closing slash, so they name the same directory. The id differs,
    // which shows that the folder is matched by its place and not by its id.
    m_pPanel->addFolder(FolderRecord(m_site, iFirst + 100, m_sSite + "css/"));
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "css");
    EXPECT_EQ((*pRow)->itemId(), iFirst + 100);
    EXPECT_EQ((*pRow)->filename(), m_sSite + "css/");
    EXPECT_EQ(m_pPanel->m_pProjectOutlineView->itemOfNode(pRow), item);
    EXPECT_EQ(m_pPanel->m_pProjectOutlineView->reloadCount(), iReloads);

    // Another directory is another folder.
    m_pPanel->addFolder(FolderRecord(m_site, iFirst + 101, m_env.Root() + "elsewhere/css"));
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "css,css");
}

TEST_F(PanelUpdatesTest, PathsGiveTheirLastComponentAsTheName)
{
    AddSite();
    const struct
    {
        std::string path;
        // A closing slash is dropped before the last component is taken, so "/a/b/dir/" gives
        // "dir". A percent sign passes through as it is, and a byte that is not valid UTF-8 comes
        // out as the replacement character. The literals with a non-breaking space are split
        // because the "b" after it would otherwise be read as part of the hex escape.
        std::string name;
    } cases[] = {
        {"", ""},
        {"plain.html", "plain.html"},
        {"/a/b/dir/", "dir"},
        {"/a/100% sure.html", "100% sure.html"},
        {"/a/non\xc2\xa0" "breaking.html", "non\xc2\xa0" "breaking.html"},
        {"/a/bad\xff.html", "bad\xef\xbf\xbd.html"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const int iFileId = Build().File(m_iSite, m_iSite, ENT_Project, c.path);
        m_pPanel->addFile(FileRecord(m_site, iFileId, c.path));
        const Node* pSite = m_pPanel->projectRootTreeNode()->ChildAt(0);
        // New files go to the end of the project's rows, so the last child is the one just sent.
        EXPECT_EQ((*pSite->ChildAt(pSite->ChildCount() - 1))->name().utf8_string(), c.name);
    }
}

TEST_F(PanelUpdatesTest, DeletingTheLastFilesTakesTheirCategoryAndProjectRows)
{
    AddSite();
    const int iPage = AddFile(m_site, m_sSite + "index.html", 1);
    const int iStyle = AddFile(m_site, m_sSite + "style.css", 2);

    // style.css was the only file of its category, so the CSS row goes with it, while HTML and the
    // project's row stay.
    m_pPanel->deleteFile({m_iWindow, m_iSite, iStyle, ENT_File});
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "index.html");
    EXPECT_EQ(Names(*TypeRow(0)), "HTML");
    // The first deletion was made with this tree hidden. From here on it is shown, so the next one
    // has to take rows out of a filled view as well.
    m_pPanel->showOrderedFilesByTypeTree();
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, TypeRow(0)), "HTML");

    m_pPanel->deleteFile({m_iWindow, m_iSite, iPage, ENT_File});
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, m_pPanel->fileTypeRootTreeNode()), "");
    // Only the files-by-type tree drops a project without files; in the project tree it stays as
    // long as it is open.
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "site");
}

TEST_F(PanelUpdatesTest, RemovingTheLastLooseItemTakesTheInternalProjectsRowsAndShowsTheLabel)
{
    const std::string path = m_env.Root() + "loose.html";
    const int iLoose = AddFile(m_loose, path, 1);
    // The file is also open and is never closed by the test: the deletion itself has to clear its
    // row from the open files.
    m_pPanel->addOpenFile(OpenFileRecord(m_iInternal, iLoose, path));
    EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());
    EXPECT_EQ(Names(*m_pPanel->openFilesRootTreeNode()), "Non-Project Files");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "Non-Project Files");

    m_pPanel->deleteFile({m_iWindow, m_iInternal, iLoose, ENT_File});
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "");
    EXPECT_EQ(Names(*m_pPanel->openFilesRootTreeNode()), "");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pOpenFilesOutlineView, m_pPanel->openFilesRootTreeNode()), "");
    EXPECT_TRUE(m_pPanel->m_pLabel->IsShown());
    EXPECT_EQ(m_pPanel->m_pLabel->GetLabel(), "No Files Loaded");
}

TEST_F(PanelUpdatesTest, DeletingAProjectSweepsAllTreesAndUnknownIdsChangeNothing)
{
    AddSite();
    const int iCss = AddFolder(m_site, m_sSite + "css");
    const int iPage = AddFile(m_site, m_sSite + "index.html", 1);
    m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iPage, m_sSite + "index.html"));
    // A second top-level row of the same project right after the first.
    auto pTwin = ProjectNodeData::nodeDataWithName("site again");
    pTwin->setNodeType(ENT_Project);
    pTwin->setItemId(m_iSite);
    // Two neighbouring rows of one project catch a sweep that moves on after a removal and so
    // skips the row that slid into the gap.
    m_pPanel->openFilesRootTreeNode()->Append(Node::Make(pTwin));
    // The row was put into the model directly, so the view has to be told.
    m_pPanel->m_pOpenFilesOutlineView->reloadData();

    const std::string before = Names(*m_pPanel->projectRootTreeNode()->ChildAt(0));
    m_pPanel->deleteFile({m_iWindow, m_iSite, 999, ENT_File});
    m_pPanel->deleteFolder({m_iWindow, m_iSite, 999, ENT_Folder});
    // The folder's id is real here and only the project's is not: an item is found only when both
    // fit.
    m_pPanel->deleteFolder({m_iWindow, -1, iCss, ENT_Folder});
    m_pPanel->deleteProject({m_iWindow, 999});
    m_pPanel->closeFileWithId(999);
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), before);
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "site");
    EXPECT_EQ(Names(*m_pPanel->openFilesRootTreeNode()), "site,site again");

    // Shows the tree before the deletion, so that its view has rows to lose.
    m_pPanel->showOrderedFilesByTypeTree();
    m_pPanel->deleteProject({m_iWindow, m_iSite});
    // The files-by-type root is a different node type, so it cannot share this list and is checked
    // on its own below.
    for (const Node* pRoot : {m_pPanel->projectRootTreeNode(), m_pPanel->openFilesRootTreeNode()})
        EXPECT_EQ(Names(*pRoot), "");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, m_pPanel->projectRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pOpenFilesOutlineView, m_pPanel->openFilesRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pFileTypeOutlineView, m_pPanel->fileTypeRootTreeNode()), "");
    EXPECT_EQ(m_pPanel->m_pLabel->GetLabel(), "No Files Loaded");
    EXPECT_TRUE(m_pPanel->m_pLabel->IsShown());
}

TEST_F(PanelUpdatesTest, DeletingAFolderTakesItsRowAndAnEmptiedProjectsFilesByTypeRow)
{
    AddSite();
    const int iCss = AddFolder(m_site, m_sSite + "css");
    NodeChain inCss = m_site;
    inCss.push_back({iCss, ENT_Folder});
    const int iStyle = AddFile(inCss, m_sSite + "css/style.css", 2);
    // The file goes first, so css is empty when its own record comes. style.css was the project's
    // only file, which leaves nothing for a files-by-type row.
    m_pPanel->deleteFile({m_iWindow, m_iSite, iStyle, ENT_File});
    m_pPanel->deleteFolder({m_iWindow, m_iSite, iCss, ENT_Folder});
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, m_pPanel->projectRootTreeNode()->ChildAt(0)), "");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "");
}

TEST_F(PanelUpdatesTest, OpenFilesKeepOneItemPerFileAndClosingTheShownOneResetsTheTitle)
{
    AddSite();
    const int iFirst = AddFile(m_site, m_sSite + "index.html", 1);
    const int iCss = AddFolder(m_site, m_sSite + "sub");
    // Same file name in another folder: the two open files can be told apart only by id and path.
    const int iSecond = AddFile({{m_iSite, ENT_Project}, {iCss, ENT_Folder}}, m_sSite + "sub/index.html", 1);
    m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iFirst, m_sSite + "index.html"));
    m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iSecond, m_sSite + "sub/index.html"));
    // The first file is sent again while it is open. Its id is known already, so there are still
    // two items and their order is unchanged.
    m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iFirst, m_sSite + "index.html"));

    ASSERT_EQ(m_pPanel->openFileItems().size(), 2u);
    EXPECT_EQ(m_pPanel->openFileItems()[0].iFileId, iFirst);
    EXPECT_EQ(m_pPanel->openFileItems()[1].iFileId, iSecond);
    ASSERT_EQ(m_pPanel->openFilesMenu()->GetMenuItemCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(m_pPanel->openFilesMenu()->FindItemByPosition(i)->GetItemLabelText(), "index.html");
    // Both menu items read "index.html"; the help text carries the full path that tells them
    // apart.
    EXPECT_EQ(m_pPanel->openFilesMenu()->FindItemByPosition(1)->GetHelp(), m_sSite + "sub/index.html");
    const Node* pRow = m_pPanel->openFilesRootTreeNode()->ChildAt(0);
    EXPECT_EQ(Names(*pRow), "index.html,index.html");
    // The pop-up item and the row share one record.
    EXPECT_EQ(m_pPanel->openFileItems()[1].pRecord, pRow->ChildAt(1)->Record());
    EXPECT_EQ(m_pPanel->openItemWithId(iSecond), 1);

    // The title is kept twice, in the frame and in the panel, and closing a file has to leave both
    // alone or reset both.
    m_pFrame->SetTitle("index.html - site");
    m_pPanel->setAppTitle("index.html - site");
    // This id decides what closing does to the title: iSecond is not the shown file, so its
    // closing changes nothing there, while closing iFirst resets the title and puts the id back to
    // -1.
    m_pPanel->setCurOpenFileId(iFirst);
    m_pPanel->closeFileWithId(iSecond);
    EXPECT_EQ(m_pPanel->appTitle(), "index.html - site");
    EXPECT_EQ(m_pFrame->GetTitle(), "index.html - site");
    EXPECT_EQ(m_pPanel->openFilesMenu()->GetMenuItemCount(), 1u);

    m_pPanel->closeFileWithId(iFirst);
    EXPECT_EQ(m_pPanel->appTitle(), "Loomwright");
    EXPECT_EQ(m_pPanel->currentTitle(), "Loomwright");
    EXPECT_EQ(m_pFrame->GetTitle(), "Loomwright");
    EXPECT_EQ(m_pPanel->curOpenFileId(), -1);
    EXPECT_TRUE(m_pPanel->openFileItems().empty());
    EXPECT_EQ(Names(*m_pPanel->openFilesRootTreeNode()), "");
}

TEST_F(PanelUpdatesTest, ProgressMarksTheRowOfTheNodeTypeAndType7DoesNothing)
{
    AddSite();
    const int iPage = AddFile(m_site, m_sSite + "index.html", 1);
    const Node* pPage = m_pPanel->projectRootTreeNode()->ChildAt(0)->ChildAt(0);
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;

    int iReloads = view.reloadCount();
    // The ids are those of an existing row, so only the type can be what stops the call.
    m_pPanel->showProgressIndicator(true, 7, m_iSite, iPage);
    EXPECT_FALSE((*pPage)->showProgress());
    EXPECT_EQ(view.reloadCount(), iReloads);

    m_pPanel->showProgressIndicator(true, ENT_File, m_iSite, iPage);
    EXPECT_TRUE((*pPage)->showProgress());
    // How many reloads the mark takes is left open; there only has to be at least one.
    EXPECT_GT(view.reloadCount(), iReloads);
    // A project is looked up by the last argument, its own id; the project id before it may be -1.
    m_pPanel->showProgressIndicator(true, ENT_Project, -1, m_iSite);
    EXPECT_TRUE((*m_pPanel->projectRootTreeNode()->ChildAt(0))->showProgress());
    m_pPanel->showProgressIndicator(false, ENT_File, m_iSite, iPage);
    EXPECT_FALSE((*pPage)->showProgress());
}

TEST_F(PanelUpdatesTest, ImageQuestionIsAnsweredInTheRecord)
{
    const struct
    {
        const char* pPath;
        bool bImage;
    } cases[] = {
        {"/a/logo.PNG", true}, {"/a/photo.jpeg", true}, {"/a/icon.gif", true}, {"/a/page.html", false},
        {"/a/png", false},     {"/a.png/readme", false}, {"", false},
        {"/a/.png", false},    {"/a/..png", true},       {"/a/logo.", false}, {"/a/logo.png/", false},
        {"logo.png", true},
    };
    for (const auto& c : cases)
    {
        SImageQuestion record;
        record.sPath = c.pPath;
        // Starts as the opposite of the expected answer, so a handler that left the record
        // untouched would fail in each case.
        record.bImage = !c.bImage;
        m_pPanel->isImageObject(record);
        // The ending counts in either case, and only in the last component with at least one
        // character before its dot: "/a/..png" is an image, "/a/.png" is not. A dot in a folder
        // name does not help, and a path closed by a slash has no file name to judge.
        EXPECT_EQ(record.bImage, c.bImage) << c.pPath;
        EXPECT_EQ(ProjectController::isImageFilename(wxString::FromUTF8(c.pPath)), c.bImage) << c.pPath;
    }
}

TEST_F(PanelUpdatesTest, NewFolderRowComesFirstSelectedAloneWithItsNameInEditing)
{
    AddSite();
    AddFile(m_site, m_sSite + "index.html", 1);
    // Another row is selected first, so the check further down shows that the new folder replaces
    // the selection and does not join it.
    m_pPanel->m_pProjectOutlineView->SelectItem(
        m_pPanel->m_pProjectOutlineView->itemOfNode(m_pPanel->projectRootTreeNode()->ChildAt(0)->ChildAt(0)));
    SShowNewFolder record;
    record.iProjectID = m_iSite;
    // The folder goes directly into the project, so the container is the project itself and both
    // ids are the same.
    record.iContainerID = m_iSite;
    record.containerType = ENT_Project;
    record.sContainerPath = m_sSite;
    record.sFolderName = "untitled folder";
    m_pPanel->addNewTempFolder(record);

    const Node* pSite = m_pPanel->projectRootTreeNode()->ChildAt(0);
    const Node* pTemp = pSite->ChildAt(0);
    // The row stands for a folder that the core does not hold yet, hence -1 in place of an id.
    EXPECT_EQ((*pTemp)->itemId(), -1);
    EXPECT_TRUE((*pTemp)->isFolder());
    EXPECT_EQ((*pTemp)->filename(), m_sSite + "untitled folder");
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, pSite), "untitled folder,index.html");
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    // Editing starts only once events are handled, so the test pumps them until the edit control
    // exists. The ASSERT keeps the lines below from using a null control.
    ASSERT_TRUE(PumpUntil([&view] { return view.GetEditControl() != nullptr; }));
    EXPECT_EQ(m_pPanel->projectSelectedNodes(), std::vector<Node*>{const_cast<Node*>(pTemp)});
    // The whole name has to be selected, from 0 to 15 for "untitled folder", so that typing
    // replaces it.
    long from = -1;
    long to = -1;
    view.GetEditControl()->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, static_cast<long>(wxString("untitled folder").length()));
    EXPECT_EQ(view.GetEditControl()->GetValue(), "untitled folder");
}

// A path list that leads to no row drops the project-tree row only.
TEST_F(PanelUpdatesTest, AFileWhoseParentHasNoRowStillReachesFilesByType)
{
    AddSite();
    const int iFile = FileOfLanguage(m_iSite, m_iSite, ENT_Project, m_sSite + "lost.css", 2);
    // The chain starts with a known project and breaks at folder 999. Files by type needs only the
    // project, so the file still gets its category there.
    m_pPanel->addFile(FileRecord({{m_iSite, ENT_Project}, {999, ENT_Folder}}, iFile, m_sSite + "lost.css"));
    // A folder has no place among the files by type, so with its parent missing it leaves no row
    // in either tree.
    m_pPanel->addFolder(FolderRecord({{m_iSite, ENT_Project}, {999, ENT_Folder}}, 5, m_sSite + "lost/"));
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()->ChildAt(0)), "");
    EXPECT_EQ(Names(*TypeRow(0)), "CSS");
    EXPECT_EQ(Names(*TypeRow(0)->ChildAt(0)), "lost.css");
    EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());
}

// A folder scan's batch gives the rows, order, icons and marks of the same
// files sent one at a time, in both trees, and in a closed folder once it
// opens.
// The files-by-type tree, hidden at first, gets its rows when first shown:
// the same as when it is shown before the files come, one by one or in one
// batch, with a mark and a deletion made meanwhile.
TEST_F(PanelUpdatesTest, ABatchOfFilesGivesTheRowsOfTheSameFilesSentOneByOne)
{
    // Created in the model directly, since AddFolder would also send it to the fixture's panel.
    // All the panels below have to get the same records, this folder's included, from fill.
    const int iCss = Build().Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
    NodeChain inCss = m_site;
    inCss.push_back({iCss, ENT_Folder});
    SAddFiles batch;
    // Creates the file in the model and queues its record without sending it. The pointer returned
    // reaches into the vector and holds only until the next add, so marks are set on it in the
    // same statement.
    auto add = [&](const NodeChain& parents, const std::string& path, int iLanguage, ENodeType eType = ENT_File)
    {
        const auto& [iParent, eParentType] = parents.back();
        const int iOwner = parents.front().first;
        SAddFile record = FileRecord(parents, FileOfLanguage(iOwner, iParent, eParentType, path, iLanguage), path, eType);
        record.bReload = false;
        batch.vFiles.push_back(record);
        return &batch.vFiles.back();
    };
    add(m_site, m_sSite + "index.html", 1);
    add(m_site, m_sSite + "logo.png", 0)->bImage = true;
    add(m_site, m_sSite + "app.js", 3)->bModified = true;
    add(inCss, m_sSite + "css/style.css", 14);
    add(inCss, m_sSite + "css/more.css", 2)->bValid = false;
    add(inCss, m_sSite + "css/shared.css", 2, ENT_FileLink);
    add(m_site, m_sSite + "about.html", 11, ENT_FileReference);
    add(m_loose, m_env.Root() + "loose.html", 1);
    // Its parent folder has no row, so this file may appear in the files-by-type tree only.
    add({{m_iSite, ENT_Project}, {999, ENT_Folder}}, m_sSite + "lost.css", 2);
    add(m_site, m_sSite + "gone.php", 5);
    SDelFile gone;
    gone.iProjectID = m_iSite;
    // Has to be read while gone.php is still the last file of the batch.
    gone.iFileID = batch.vFiles.back().iFileID;

    // Takes one panel through the same project, folder, files, mark and deletion and returns both
    // trees as text. Only the way the files are sent and the moment the files-by-type tree is
    // first shown differ between calls.
    auto fill = [&](ProjectController& panel, bool bBatch, bool bTypesShownFirst)
    {
        if (bTypesShownFirst)
            panel.showOrderedFilesByTypeTree();
        SAddProject project;
        project.iProjectID = m_iSite;
        project.sProjectName = "site";
        project.sProjectPath = m_sSite + "site.lwproj";
        panel.addProject(project);
        panel.addFolder(FolderRecord(m_site, iCss, m_sSite + "css/"));
        if (bBatch)
            panel.addFiles(batch);
        else
            for (const SAddFile& file : batch.vFiles)
                panel.addFile(file);
        // Mark and deletion come before the files-by-type tree is surely shown. A panel that fills
        // it late must still end up with both changes in its rows.
        SChangeModifyState modified;
        modified.iFileID = batch.vFiles[0].iFileID;
        modified.bModified = true;
        panel.changeModifyState(modified);
        panel.deleteFile(gone);
        if (!bTypesShownFirst)
            EXPECT_EQ(panel.m_pFileTypeOutlineView->GetCount(), 0u);
        panel.showOrderedFilesByTypeTree();
        std::string rows;
        // This dump is taken with css closed and before the files-by-type rows are added to the
        // text. Those do contain "row style.css", so the search below would fail if it came later.
        DumpRows(*panel.m_pProjectOutlineView, *panel.projectRootTreeNode(), "", rows);
        // A closed folder's files get their rows when it first opens.
        EXPECT_EQ(rows.find("row style.css"), std::string::npos);
        // Opening everything gives the files in css their view rows, and the second dump then
        // compares these too.
        panel.m_pProjectOutlineView->ExpandAll();
        DumpRows(*panel.m_pProjectOutlineView, *panel.projectRootTreeNode(), "", rows);
        DumpRows(*panel.m_pFileTypeOutlineView, *panel.fileTypeRootTreeNode(), "", rows);
        return rows + (panel.m_pLabel->IsShown() ? "label shown" : "");
    };
    // The reference run: files sent singly with the files-by-type tree already shown. The loop
    // covers the three other combinations.
    const std::string oneByOne = fill(*m_pPanel, false, true);
    struct SCase
    {
        bool bBatch;
        bool bTypesShownFirst;
    };
    for (const SCase c : {SCase{true, true}, SCase{true, false}, SCase{false, false}})
    {
        SCOPED_TRACE(std::to_string(c.bBatch) + std::to_string(c.bTypesShownFirst));
        // A panel keeps its rows, so each run needs a window of its own. It gets the fixture's
        // window and internal project ids, because the records name those.
        SPanelWindow other;
        RecordingIconSource otherIcons;
        other.m_pPanel->setInterfaceId(m_iWindow);
        other.m_pPanel->setInternalProjectId(m_iInternal);
        other.m_pPanel->setIconSource(&otherIcons);
        EXPECT_EQ(oneByOne, fill(*other.m_pPanel, c.bBatch, c.bTypesShownFirst));
        // A tree filled late asks for its icons at another moment, so the requests are compared
        // without their order but with their number.
        EXPECT_EQ(Asked(m_icons), Asked(otherIcons));
    }
    // Equal texts could both lack the same row, so the reference itself is checked: the loose
    // file, the file without a parent row, the opened folder's file and the category are there,
    // and the deleted file is not.
    EXPECT_NE(oneByOne.find("loose.html"), std::string::npos);
    EXPECT_NE(oneByOne.find("lost.css"), std::string::npos);
    EXPECT_NE(oneByOne.find("row style.css"), std::string::npos);
    EXPECT_NE(oneByOne.find("row CSS"), std::string::npos);
    EXPECT_EQ(oneByOne.find("gone.php"), std::string::npos);
}
