/*
 * Sets up the project panel and keeps its four trees, their views and the empty-view label in
 * step. The constructor makes the root nodes, the main window then fills in the container
 * pointers, and awakeFromNib builds a view over each root. The controller owns the nodes while wx
 * parents own the widgets, so the views get raw node pointers. Methods that change a tree alter
 * the nodes first and then reload the view if there is one. Once the main window is gone the
 * widget pointers are null, and the same methods work on the nodes alone.
 */
#include "ProjectController.h"

#include "CoreText.h"
#include "ImageByName.h"
#include "POutlineView.h"

#include <wx/anybutton.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/tracker.h>

#include <functional>

ProjectController::ProjectController()
{
    // The roots exist from here on, which is why the look-ups below dereference them without a
    // check, even before there are views.
    initOutlineViewData();
    useOwnIconCache();
}

namespace
{
// Tells of the main window's end however the window is deleted (a deleted
// frame sends no destroy event of its own).
class WindowGoneNode : public wxTrackerNode
{
public:
    WindowGoneNode(wxWindow* pWindow, std::function<void()> fnGone) : m_pWindow(pWindow), m_fnGone(std::move(fnGone))
    {
        // From here the window calls OnObjectDestroy when it is destroyed.
        m_pWindow->AddNode(this);
    }
    ~WindowGoneNode() override
    {
        // Still set only if this node goes before the window. It must then leave the window's
        // list, or the window would later call a deleted node.
        if (m_pWindow)
            m_pWindow->RemoveNode(this);
    }
    // The window has already taken the node off its list.
    void OnObjectDestroy() override
    {
        // Cleared before the callback, so that the destructor, which runs later, does not reach
        // into the destroyed window.
        m_pWindow = nullptr;
        m_fnGone();
    }

private:
    wxWindow* m_pWindow;
    std::function<void()> m_fnGone;
};
} // namespace

// Defined here because the header only declares wxMenu and wxTrackerNode, and unique_ptr needs the
// full types to delete them. The window watch is the last member declared, so it is destroyed
// first and unhooks itself while the rest of the controller is intact.
ProjectController::~ProjectController() = default;

// Codes that come once the main window is gone touch none of its widgets:
// the panel forgets them all as the window goes.
void ProjectController::WatchMainWindow()
{
    if (m_pMainWindow)
        m_pWindowWatch = std::make_unique<WindowGoneNode>(m_pMainWindow, [this] { ForgetWindows(); });
}

// Clears pointers only: wx deletes the widgets with their parents. The root nodes and their
// records stay, so codes that arrive later can still change the trees.
void ProjectController::ForgetWindows()
{
    m_pMainWindow = nullptr;
    for (wxWindow** ppWindow : {&m_pOutlineviewScrollview, &m_pFileTypeOutlineviewScrollview,
                                &m_pOpenFilesOutlineviewScrollview, &m_pBookmarksOutlineviewScrollview, &m_pProjectTreeView})
        *ppWindow = nullptr;
    for (POutlineView** ppView :
         {&m_pProjectOutlineView, &m_pFileTypeOutlineView, &m_pOpenFilesOutlineView, &m_pBookmarksOutlineView})
        *ppView = nullptr;
    for (wxAnyButton** ppButton : {&m_pProjectAreaButton, &m_pOpenFilesButton, &m_pShowProjectTreeButton,
                                   &m_pShowFilesByTypeTreeButton, &m_pShowOpenFilesTreeButton, &m_pShowBookmarksTreeButton})
        *ppButton = nullptr;
    m_pLabel = nullptr;
}

// Belongs before awakeFromNib: the views are given these roots as raw pointers, and a second call
// would free the roots under them.
void ProjectController::initOutlineViewData()
{
    m_pProjectRootTreeNode = ProjectTreeNode::Make(ProjectNodeData::nodeDataWithName("Root"));
    m_pFileTypeRootTreeNode = FileTypeTreeNode::Make(FileTypeNodeData::fileTypeDataWithName("Root for FileType"));
    m_pOpenFilesRootTreeNode = ProjectTreeNode::Make(ProjectNodeData::nodeDataWithName("Root for OpenFiles"));
    m_pBookmarksRootTreeNode = ProjectTreeNode::Make(ProjectNodeData::nodeDataWithName("Root for Bookmarks"));
}

// A missing container gives a null view, which callers must check for. Otherwise the container
// owns both the view and the sizer that stretches it to fill the space.
POutlineView* ProjectController::CreateOutlineView(wxWindow* pContainer, bool bEditLabels)
{
    if (!pContainer)
        return nullptr;
    auto* pView = new POutlineView(pContainer, bEditLabels);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pView, 1, wxEXPAND);
    pContainer->SetSizer(pSizer);
    return pView;
}

// Needs the container and main window pointers set beforehand. A tree whose container is missing
// simply has no view, and the steps for that view are skipped.
void ProjectController::awakeFromNib()
{
    m_pProjectOutlineView = CreateOutlineView(m_pOutlineviewScrollview, true);
    m_pFileTypeOutlineView = CreateOutlineView(m_pFileTypeOutlineviewScrollview, false);
    m_pOpenFilesOutlineView = CreateOutlineView(m_pOpenFilesOutlineviewScrollview, false);
    m_pBookmarksOutlineView = CreateOutlineView(m_pBookmarksOutlineviewScrollview, false);
    if (m_pProjectOutlineView)
    {
        m_pProjectOutlineView->setRootNode(m_pProjectRootTreeNode.get());
        // A site's folders are mostly closed.
        m_pProjectOutlineView->makeRowsWhenOpened();
        POutlineView* pView = m_pProjectOutlineView;
        // The look-up captures the view, not the controller, and answers null for a row that has
        // no node.
        m_pProgressCell = std::make_unique<ImageTextAndProgressCell>(
            pView, [pView](const wxTreeItemId& row) -> ProjectNodeData*
            {
                ProjectTreeNode* pNode = pView->nodeOfItem<ProjectNodeData>(row);
                return pNode ? pNode->Record().get() : nullptr;
            });
    }
    if (m_pFileTypeOutlineView)
        m_pFileTypeOutlineView->setRootNode(m_pFileTypeRootTreeNode.get());
    if (m_pOpenFilesOutlineView)
        m_pOpenFilesOutlineView->setRootNode(m_pOpenFilesRootTreeNode.get());
    if (m_pBookmarksOutlineView)
        m_pBookmarksOutlineView->setRootNode(m_pBookmarksRootTreeNode.get());
    // The project view alone stays visible, in agreement with the visible area set to EVA_Project
    // below.
    for (POutlineView* pView : {m_pFileTypeOutlineView, m_pOpenFilesOutlineView, m_pBookmarksOutlineView})
        if (pView)
            pView->Hide();
    // A row per file of every project: most never look at it.
    if (m_pFileTypeOutlineView)
        m_pFileTypeOutlineView->fillWhenFirstShown();
    m_pOpenFilesMenu = std::make_unique<wxMenu>();
    // setTreeView creates the label from this text, so a label made before this point starts with
    // the untranslated default.
    m_sNoFilesLoadedText = TranslatedText(13, "No Files Loaded");
    m_sNoFilesOpenedText = TranslatedText(14, "No Files Opened");
    m_sNoBookmarksAddedText = TranslatedText(15, "No Bookmarks Added");
    m_eCurVisibleArea = EVA_Project;
    connectViewButtons();
    connectRowLooksAndTitle();
    initOutlineViews();
    WatchMainWindow();
}

void ProjectController::setTreeView(wxWindow* pTreeView)
{
    m_pProjectTreeView = pTreeView;
    // The label is made once, in the first host given. With a null host, or when a label already
    // exists, only the pointer above is stored.
    if (!pTreeView || m_pLabel)
        return;
    // Without wxST_NO_AUTORESIZE a new text would shrink the label to its own width, and the
    // centring, which relies on the label spanning the host, would be lost until the next resize.
    m_pLabel = new wxStaticText(pTreeView, wxID_ANY, CoreText(m_sNoFilesLoadedText), wxDefaultPosition,
                                wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_NONE);
    m_pLabel->SetForegroundColour(wxColour(151, 151, 151));
    m_pLabel->SetBackgroundColour(wxColour(255, 255, 255, 0));
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(13);
    m_pLabel->SetFont(font);
    // Bound to the label's own lifetime, not the controller's.
    wxStaticText* pLabel = m_pLabel;
    pTreeView->Bind(wxEVT_SIZE, [pLabel, pTreeView](wxSizeEvent& event) {
        // Skipping lets the host's other size handling, such as its layout, run as well.
        event.Skip();
        CentreLabel(pLabel, pTreeView);
    });
    // Places the label at once, as the host may already have its final size and send no further
    // event.
    CentreLabel(pLabel, pTreeView);
}

// The label spans the host's width at its middle height, above the trees.
void ProjectController::CentreLabel(wxStaticText* pLabel, wxWindow* pTreeView)
{
    const wxSize host = pTreeView->GetClientSize();
    const int iHeight = pLabel->GetBestSize().GetHeight();
    // In a host of 300 by 400 with a text 20 high, the label starts at y = (400 - 20) / 2 = 190
    // and is 300 wide.
    pLabel->SetSize(0, (host.GetHeight() - iHeight) / 2, host.GetWidth(), iHeight);
    pLabel->Raise();
}

void ProjectController::ShowLabel(const std::string& text)
{
    // There is no label before setTreeView has made one, nor after the window has gone.
    if (!m_pLabel)
        return;
    m_pLabel->SetLabel(CoreText(text));
    m_pLabel->Show();
    m_pLabel->Raise();
}

void ProjectController::HideLabel()
{
    if (m_pLabel)
        m_pLabel->Hide();
}

void ProjectController::ApplyLabelRuleAfterAddition()
{
    // A project added while the empty bookmarks tree is on view leaves its "No Bookmarks Added"
    // text in place.
    if (m_eCurVisibleArea == EVA_Bookmarks && !m_pBookmarksRootTreeNode->HasChildren())
        return;
    HideLabel();
}

void ProjectController::setInternalProjectId(int iProjectId) { m_iInternalProjectId = iProjectId; }

void ProjectController::setInterfaceId(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }

// Looks at direct children only. A header is matched by its type number, not its name, since the
// names are translated.
ProjectController::ProjectTreeNode* ProjectController::HeaderIn(const ProjectTreeNode& root, int iHeaderType)
{
    for (ProjectTreeNode* pChild : root.Snapshot())
        if ((*pChild)->isHeaderNode() && (*pChild)->headerType() == iHeaderType)
            return pChild;
    return nullptr;
}

ProjectController::ProjectTreeNode* ProjectController::headerNodeOfType(int iHeaderType,
                                                                        const POutlineView* pOutlineView) const
{
    // The bookmarks header is found whatever view is passed, even null.
    if (iHeaderType == kBookmarksHeader)
        return HeaderIn(*m_pBookmarksRootTreeNode, iHeaderType);
    // This check must come before the comparisons: with the views forgotten, a null argument would
    // equal the null m_pProjectOutlineView and match the wrong tree.
    if (!pOutlineView)
        return nullptr;
    if (pOutlineView == m_pProjectOutlineView)
        return HeaderIn(*m_pProjectRootTreeNode, iHeaderType);
    if (pOutlineView == m_pOpenFilesOutlineView)
        return HeaderIn(*m_pOpenFilesRootTreeNode, iHeaderType);
    return nullptr;
}

// Also serves as the insertion index for new top-level rows, which holds as long as the projects
// stand ahead of the header.
int ProjectController::projectsCount() const
{
    int iCount = 0;
    for (const ProjectTreeNode* pChild : m_pProjectRootTreeNode->Snapshot())
        if ((*pChild)->isProject())
            ++iCount;
    return iCount;
}

ProjectController::ProjectTreeNode* ProjectController::addNonProjectsNode()
{
    // Callers can ask for the header freely: an existing one is returned and no second one is
    // made.
    if (ProjectTreeNode* pHeader = HeaderIn(*m_pProjectRootTreeNode, kNonProjectFilesHeader))
        return pHeader;
    auto pData = ProjectNodeData::headerDataWithName(CoreText(TranslatedText(55, "Non-Project Files")),
                                                     kNonProjectFilesHeader);
    pData->setImage(ImageByName("page_white_stack_16.png"));
    pData->setItemId(0);
    // With two projects the header goes in at index 2, behind both. A third project is later
    // inserted at 2 as well and pushes the header to 3.
    ProjectTreeNode* pHeader =
        m_pProjectRootTreeNode->Insert(static_cast<size_t>(projectsCount()), ProjectTreeNode::Make(pData));
    if (m_pProjectOutlineView)
    {
        // The reload tells the view about the new row, so it has to come before the expansion.
        m_pProjectOutlineView->reloadItem(m_pProjectRootTreeNode.get());
        m_pProjectOutlineView->expandNode(pHeader);
    }
    return pHeader;
}

void ProjectController::removeNonProjectsNodeIfEmpty()
{
    ProjectTreeNode* pHeader = HeaderIn(*m_pProjectRootTreeNode, kNonProjectFilesHeader);
    // The project tree alone decides. If its header is absent or still has files, the other trees
    // are left as they are; otherwise their matching rows go too.
    if (!pHeader || pHeader->HasChildren())
        return;
    m_pProjectRootTreeNode->Remove(pHeader);
    if (m_pProjectOutlineView)
        m_pProjectOutlineView->reloadItem(m_pProjectRootTreeNode.get());
    if (ProjectTreeNode* pOpenHeader = HeaderIn(*m_pOpenFilesRootTreeNode, kNonProjectFilesHeader))
        m_pOpenFilesRootTreeNode->Remove(pOpenHeader);
    if (m_pOpenFilesOutlineView)
        m_pOpenFilesOutlineView->reloadItem(m_pOpenFilesRootTreeNode.get());
    // FileTypeRoot also makes the rows that were still waiting, so none is missed. Rows are
    // removed inside the loop, which relies on Snapshot being a list separate from the live
    // children.
    for (FileTypeTreeNode* pRow : FileTypeRoot().Snapshot())
        if ((*pRow)->itemId() == m_iInternalProjectId)
            m_pFileTypeRootTreeNode->Remove(pRow);
    if (m_pFileTypeOutlineView)
        m_pFileTypeOutlineView->reloadItem(m_pFileTypeRootTreeNode.get());
    if (!m_pProjectRootTreeNode->HasChildren())
        ShowLabel(m_sNoFilesLoadedText);
}

ProjectController::ProjectTreeNode* ProjectController::addBookmarksNode()
{
    // As with the non-project header, a repeated call returns the row already there.
    if (ProjectTreeNode* pHeader = HeaderIn(*m_pBookmarksRootTreeNode, kBookmarksHeader))
        return pHeader;
    auto pData = ProjectNodeData::headerDataWithName(CoreText(TranslatedText(56, "Bookmarks")), kBookmarksHeader);
    pData->setImage(ImageByName("bookmark_16.png"));
    ProjectTreeNode* pHeader = m_pBookmarksRootTreeNode->Append(ProjectTreeNode::Make(pData));
    if (m_pBookmarksOutlineView)
    {
        m_pBookmarksOutlineView->reloadItem(m_pBookmarksRootTreeNode.get());
        m_pBookmarksOutlineView->expandNode(pHeader);
    }
    HideLabel();
    return pHeader;
}

void ProjectController::removeBookmarksNodeIfEmpty()
{
    ProjectTreeNode* pHeader = HeaderIn(*m_pBookmarksRootTreeNode, kBookmarksHeader);
    if (!pHeader || pHeader->HasChildren())
        return;
    m_pBookmarksRootTreeNode->Remove(pHeader);
    if (m_pBookmarksOutlineView)
        m_pBookmarksOutlineView->reloadItem(m_pBookmarksRootTreeNode.get());
    // The label lies over whichever tree is shown, so this text appears only when that tree is the
    // bookmarks.
    if (m_eCurVisibleArea == EVA_Bookmarks)
        ShowLabel(m_sNoBookmarksAddedText);
}

void ProjectController::addProject(const SAddProject& record)
{
    // Widgets may be touched only on the main thread; the assertion catches other callers in
    // builds that have assertions enabled.
    wxASSERT(wxIsMainThread());
    // Counted before the insertion, so the new project lands after the existing ones and before
    // the "Non-Project Files" header.
    const size_t count = static_cast<size_t>(projectsCount());
    auto pData = ProjectNodeData::nodeDataWithName(CoreText(record.sProjectName));
    pData->setFilename(CoreText(record.sProjectPath));
    pData->setImage(ImageByName("box_16.png"));
    pData->setNodeType(ENT_Project);
    pData->setItemId(record.iProjectID);
    ProjectTreeNode* pRow = m_pProjectRootTreeNode->Insert(count, ProjectTreeNode::Make(pData));
    if (m_pProjectOutlineView)
    {
        m_pProjectOutlineView->reloadItem(m_pProjectRootTreeNode.get());
        m_pProjectOutlineView->expandNode(pRow);
    }
    ApplyLabelRuleAfterAddition();
}

// ---- editing a row's name again ----------------------------------------------------

void ProjectController::EditRow(ProjectTreeNode* pRow, bool bExpandParent)
{
    // Accepting null lets callers pass the result of a look-up straight in.
    if (!pRow || !m_pProjectOutlineView)
        return;
    // The project view makes rows only as their parents are opened, so a row under a closed folder
    // may not exist in the view yet.
    if (bExpandParent)
        m_pProjectOutlineView->expandNode(pRow->Parent());
    m_pProjectOutlineView->editNodeLater(pRow);
}

void ProjectController::startEditingNewFolder(const SSetNewFolderInEditionMode& record)
{
    wxASSERT(wxIsMainThread());
    // The container id can name a project or a folder, and the last argument tells the look-up
    // which.
    ProjectTreeNode* pParent =
        containerNodeInProject(record.iProjectID, record.iContainerID, record.containerType == ENT_Project);
    if (!pParent)
        return;
    // The folder to be named is recognised by its item id of -1. Among folders with ids 12, -1 and
    // 15 the second is edited, and the search stops there.
    for (ProjectTreeNode* pChild : pParent->Snapshot())
        if ((*pChild)->isFolder() && (*pChild)->itemId() == -1)
        {
            EditRow(pChild, true);
            return;
        }
}

void ProjectController::startEditingProject(int iProjectId)
{
    wxASSERT(wxIsMainThread());
    // A project row sits at the top level, so there is no parent row to open.
    EditRow(projectNodeWithId(iProjectId), false);
}

// The look-up falls back on the project's row; only a folder is edited.
void ProjectController::startEditingFolder(const SSetFolderInEditionMode& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = folderNodeInProject(record.iProjectID, record.iNodeID);
    if (pRow && (*pRow)->isFolder())
        EditRow(pRow, true);
}

void ProjectController::startEditingFile(const SSetFileInEditionMode& record)
{
    wxASSERT(wxIsMainThread());
    // If the look-up yields null, EditRow returns without doing anything.
    EditRow(fileNodeInProject(record.iProjectID, record.iNodeID), true);
}
