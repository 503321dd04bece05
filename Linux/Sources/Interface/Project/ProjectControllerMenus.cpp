// The project tree's context menus, the enabling of their items, and the
// panel's buttons and edit actions.
#include "ProjectController.h"

#include "CoreText.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "RemoteBinder.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"

#include <wx/anybutton.h>
#include <wx/control.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>

namespace
{
using Action = void (ProjectController::*)();

// Appends an item and routes its click to a member function of the controller. The menu owns the
// returned item, so callers keep the pointer only to recognise or change the item while that menu
// lives. The handler captures the raw controller pointer, so the controller must outlive the menu.
wxMenuItem* AddItem(ProjectController* pController, wxMenu* pMenu, const wxString& title, Action pfnAction)
{
    // wxID_ANY makes wxWidgets generate an id, so the Upload items of three menus get different
    // ids although they share a title.
    wxMenuItem* pItem = pMenu->Append(wxID_ANY, title);
    // The id is read back only after Append, when it exists. Binding with it keeps this handler
    // from answering for the menu's other items.
    pMenu->Bind(
        wxEVT_MENU, [pController, pfnAction](wxCommandEvent&) { (pController->*pfnAction)(); }, pItem->GetId());
    return pItem;
}

// A null item matches nothing, even if the list itself holds null pointers, as the item members do
// until they are filled in.
bool IsOneOf(const wxMenuItem* pItem, std::initializer_list<const wxMenuItem*> items)
{
    return pItem && std::find(items.begin(), items.end(), pItem) != items.end();
}

// The result is dereferenced without a test, so the InterfaceBinder singleton must exist before
// the first menu action runs.
InterfaceBinder& Interface() { return *InterfaceBinder::GetThis(); }
} // namespace

// Builds the empty-space menu and the three row menus, then attaches the enabling checks. It must
// run once per controller, with the project tree already set: BindMenuChecks leaves handlers on
// the tree that hold the raw menu pointers, and a second build would free those menus under them.
void ProjectController::BuildMenus()
{
    // None of this menu's items is kept in a member and BindMenuChecks is not called for it, so
    // validateMenuItem never disables them.
    m_pProjectTreeMenu = std::make_unique<wxMenu>();
    wxMenu* pMenu = m_pProjectTreeMenu.get();
    AddItem(this, pMenu, "New Project from Template...", &ProjectController::newProjectClick);
    AddItem(this, pMenu, "New Project from Files and Folders...", &ProjectController::newProjectFFClick);
    AddItem(this, pMenu, "New Project from Server...", &ProjectController::newProjectFromServerClick);
    AddItem(this, pMenu, "Open Project...", &ProjectController::openProjectClick);
    pMenu->AppendSeparator();
    AddItem(this, pMenu, "New File...", &ProjectController::newFileClick);
    AddItem(this, pMenu, "Add Existing Files or Folders...", &ProjectController::addExistingFileClick);

    // From here on the item pointers go into members, because validateMenuItem identifies an item
    // by comparing pointers, not titles or ids.
    m_pProjectLocalMenu = std::make_unique<wxMenu>();
    pMenu = m_pProjectLocalMenu.get();
    m_pAddFileProjMenuItem =
        AddItem(this, pMenu, "Add Existing Files or Folders...", &ProjectController::addExistingFileProjClick);
    m_pSaveAllProjMenuItem = AddItem(this, pMenu, "Save All", &ProjectController::saveAllProjClick);
    m_pSaveAsThemeProjMenuItem = AddItem(this, pMenu, "Save as Template...", &ProjectController::saveAsTemplateProjClick);
    pMenu->AppendSeparator();
    m_pRenameProjMenuItem = AddItem(this, pMenu, "Rename", &ProjectController::renameProjClick);
    m_pCloseProjMenuItem = AddItem(this, pMenu, "Close", &ProjectController::closeProjClick);
    m_pDelProjMenuItem = AddItem(this, pMenu, "Delete...", &ProjectController::deleteProjClick);
    pMenu->AppendSeparator();
    // AppendSubMenu below passes ownership of this menu to its parent, so it is created with a
    // plain new and never deleted here.
    auto* pRemote = new wxMenu;
    m_pUploadProjMenuItem = AddItem(this, pRemote, "Upload", &ProjectController::uploadProjClick);
    m_pCancelProjMenuItem = AddItem(this, pRemote, "Cancel", &ProjectController::cancelProjClick);
    m_pConfigProjMenuItem = AddItem(this, pRemote, "Configuration...", &ProjectController::configurationClick);
    // The submenu's own entry is kept as well, since it is enabled by a different core query than
    // the Upload and Cancel items inside it.
    m_pRemoteProjMenuItem = pMenu->AppendSubMenu(pRemote, "Remote");
    m_pShowInBroserProjMenuItem = AddItem(this, pMenu, "Show in Browser", &ProjectController::showInBrowserProjClick);

    m_pFolderLocalMenu = std::make_unique<wxMenu>();
    pMenu = m_pFolderLocalMenu.get();
    m_pNewFileFoldMenuItem = AddItem(this, pMenu, "New File...", &ProjectController::newFileFoldClick);
    m_pNewFolderFoldMenuItem = AddItem(this, pMenu, "New Folder", &ProjectController::newFolderFoldClick);
    m_pDuplicateFoldMenuItem = AddItem(this, pMenu, "Duplicate", &ProjectController::duplicateFoldClick);
    m_pCpyLnkFoldMenuItem =
        AddItem(this, pMenu, "Copy or Link Existing Files or Folders...", &ProjectController::copyLinkFoldClick);
    pMenu->AppendSeparator();
    m_pRenameFoldMenuItem = AddItem(this, pMenu, "Rename", &ProjectController::renameFoldClick);
    m_pDelFoldMenuItem = AddItem(this, pMenu, "Delete...", &ProjectController::deleteFoldClick);
    m_pShowInFinderFoldMenuItem = AddItem(this, pMenu, "Show in File Manager", &ProjectController::showInFinderFoldClick);
    m_pDelRefFoldMenuItem = AddItem(this, pMenu, "Delete Reference", &ProjectController::deleteRefFoldClick);
    m_pRepRefFoldMenuItem = AddItem(this, pMenu, "Repair Reference...", &ProjectController::repairRefFoldClick);
    pMenu->AppendSeparator();
    // A new submenu is needed for every row menu, because a wxMenu can hang under only one parent.
    pRemote = new wxMenu;
    m_pUploadFolderMenuItem = AddItem(this, pRemote, "Upload", &ProjectController::uploadFolderClick);
    m_pCancelFolderMenuItem = AddItem(this, pRemote, "Cancel", &ProjectController::cancelFolderClick);
    m_pRemoteFolMenuItem = pMenu->AppendSubMenu(pRemote, "Remote");
    m_pShowInBrowserFolderMenuItem =
        AddItem(this, pMenu, "Show in Browser", &ProjectController::showInBrowserFolderClick);

    m_pFileLocalMenu = std::make_unique<wxMenu>();
    pMenu = m_pFileLocalMenu.get();
    m_pOpenFileMenuItem = AddItem(this, pMenu, "Open", &ProjectController::openFileClick);
    m_pSaveFileMenuItem = AddItem(this, pMenu, "Save", &ProjectController::saveFileClick);
    m_pSaveAsFileMenuItem = AddItem(this, pMenu, "Save As...", &ProjectController::saveAsFileClick);
    m_pDuplicateFileMenuItem = AddItem(this, pMenu, "Duplicate", &ProjectController::duplicateFileClick);
    pMenu->AppendSeparator();
    m_pRenameFileMenuItem = AddItem(this, pMenu, "Rename", &ProjectController::renameFileClick);
    m_pDelFileMenuItem = AddItem(this, pMenu, "Delete...", &ProjectController::deleteFileClick);
    m_pShowInFinderFileMenuItem = AddItem(this, pMenu, "Show in File Manager", &ProjectController::showInFinderFileClick);
    m_pDelRefFileMenuItem = AddItem(this, pMenu, "Delete Reference", &ProjectController::deleteRefFileClick);
    m_pRepRefFileMenuItem = AddItem(this, pMenu, "Repair Reference...", &ProjectController::repairRefFileClick);
    pMenu->AppendSeparator();
    pRemote = new wxMenu;
    m_pUploadFileMenuItem = AddItem(this, pRemote, "Upload", &ProjectController::uploadFileClick);
    m_pCancelFileMenuItem = AddItem(this, pRemote, "Cancel", &ProjectController::cancelFileClick);
    m_pRemoteFileMenuItem = pMenu->AppendSubMenu(pRemote, "Remote");
    m_pShowInBrowserFileMenuItem = AddItem(this, pMenu, "Show in Browser", &ProjectController::showInBrowserFileClick);

    // The checks come last because they read the submenus from the finished parent items. The
    // submenus are bound separately from the row menus, so an update event sent to either menu
    // object finds a handler.
    for (wxMenuItem* pRemoteItem : {m_pRemoteProjMenuItem, m_pRemoteFolMenuItem, m_pRemoteFileMenuItem})
        BindMenuChecks(pRemoteItem->GetSubMenu());
    for (wxMenu* pRowMenu : {m_pProjectLocalMenu.get(), m_pFolderLocalMenu.get(), m_pFileLocalMenu.get()})
        BindMenuChecks(pRowMenu);
    // This menu is not created here. If it does not exist yet at this point, no click handler is
    // bound to it.
    if (m_pOpenFilesMenu)
        m_pOpenFilesMenu->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            // The item's position in the menu is the key into m_OpenFileItems, so both must keep
            // the same order: a click on the third item has index 2 and opens m_OpenFileItems[2].
            // An id that the menu does not know gives a null item and the index -1.
            const int iIndex = m_pOpenFilesMenu->GetMenuItems().IndexOf(m_pOpenFilesMenu->FindItem(event.GetId()));
            // Rejects -1 as well as a position past the end of the list, before the index is used
            // as unsigned.
            if (iIndex >= 0 && static_cast<size_t>(iIndex) < m_OpenFileItems.size())
                openFilePopupClick(m_OpenFileItems[static_cast<size_t>(iIndex)].iFileId);
        });
}

namespace
{
// Before a menu shows, each item asks whether it is enabled, and the Upload
// items take the server's name.
void CheckMenuItem(const ProjectController& c, wxUpdateUIEvent& event, const wxMenuItem* pItem)
{
    // The answer is worked out anew for each update event, so it follows the current selection and
    // nothing is cached between two showings.
    event.Enable(c.validateMenuItem(pItem));
    // The title depends on the selected row's project, so it too is set at each update instead of
    // once in BuildMenus.
    if (IsOneOf(pItem, {c.m_pUploadProjMenuItem, c.m_pUploadFolderMenuItem, c.m_pUploadFileMenuItem}))
        event.SetText(c.uploadTitle());
}
} // namespace

// Installs the same check in two places, on the menu itself and on the project tree, since either
// can be the one that receives the update event.
void ProjectController::BindMenuChecks(wxMenu* pMenu)
{
    pMenu->Bind(wxEVT_UPDATE_UI,
                [this, pMenu](wxUpdateUIEvent& event) { CheckMenuItem(*this, event, pMenu->FindItem(event.GetId())); });
    // A shown pop-up asks the window it pops up over, the project tree.
    if (m_pProjectOutlineView)
        m_pProjectOutlineView->Bind(wxEVT_UPDATE_UI, [this, pMenu](wxUpdateUIEvent& event) {
            // The tree carries one such handler per bound menu, and each sees the events for all
            // of them. An id from another menu finds no item here, and Skip passes the event on;
            // without it the first handler would swallow the event and the item would never be
            // checked.
            if (const wxMenuItem* pItem = pMenu->FindItem(event.GetId()))
                CheckMenuItem(*this, event, pItem);
            else
                event.Skip();
        });
}

// A project, folder or file row of the project tree has its menu; other rows
// and the other views have none.
wxMenu* ProjectController::outlineViewMenuForItem(POutlineView& view, const wxTreeItemId& item)
{
    // The view is compared by address first, so nodeOfItem is asked for a ProjectNodeData node
    // only in the project tree. Any other view gives null and so no menu.
    const ProjectTreeNode* pRow = &view == m_pProjectOutlineView ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    if (!pRow)
        return nullptr;
    if ((*pRow)->isProject())
        return m_pProjectLocalMenu.get();
    if ((*pRow)->isFolder())
        return m_pFolderLocalMenu.get();
    if ((*pRow)->isFile())
        return m_pFileLocalMenu.get();
    return nullptr;
}

wxMenu* ProjectController::outlineViewMenuForEmptySpace(POutlineView& view)
{
    // The menu stays owned by the controller; the caller gets a borrowed pointer and must not
    // delete it.
    return &view == m_pProjectOutlineView ? m_pProjectTreeMenu.get() : nullptr;
}

// ---- enabling ----------------------------------------------------------------------------

bool ProjectController::NeedsValidNode(const wxMenuItem* pItem) const
{
    // The Delete Reference and Repair Reference items are left out on purpose of this list, as
    // they must stay usable on a node that is not valid. The remote and browser items are absent
    // too, because CoreAnswer leaves them to the core.
    return IsOneOf(pItem, {m_pNewFileFoldMenuItem, m_pNewFolderFoldMenuItem, m_pDuplicateFoldMenuItem,
                           m_pCpyLnkFoldMenuItem, m_pDelFoldMenuItem, m_pRenameFoldMenuItem,
                           m_pShowInFinderFoldMenuItem, m_pOpenFileMenuItem, m_pSaveFileMenuItem,
                           m_pSaveAsFileMenuItem, m_pDuplicateFileMenuItem, m_pDelFileMenuItem,
                           m_pRenameFileMenuItem, m_pShowInFinderFileMenuItem});
}

// Names the items that act on a single row. Delete for a project and Save for a file appear
// neither here nor in CoreAnswer, so they stay enabled for a multiple selection.
bool ProjectController::NeedsOneRow(const wxMenuItem* pItem) const
{
    return IsOneOf(pItem, {m_pAddFileProjMenuItem, m_pSaveAllProjMenuItem, m_pSaveAsThemeProjMenuItem,
                           m_pRenameProjMenuItem, m_pCloseProjMenuItem, m_pNewFileFoldMenuItem,
                           m_pNewFolderFoldMenuItem, m_pDuplicateFoldMenuItem, m_pCpyLnkFoldMenuItem,
                           m_pRenameFoldMenuItem, m_pShowInFinderFoldMenuItem, m_pOpenFileMenuItem,
                           m_pSaveAsFileMenuItem, m_pDuplicateFileMenuItem, m_pRenameFileMenuItem,
                           m_pShowInFinderFileMenuItem});
}

// The rules that decide an item by the node and the core's answers: 1 or 0,
// and -1 for an item none of them names.
int ProjectController::CoreAnswer(const wxMenuItem* pItem, const ProjectNodeData& node) const
{
    // The bool results become 1 or 0 here, so they can never be mistaken for the -1 that means no
    // rule applied.
    if (IsOneOf(pItem, {m_pDelRefFoldMenuItem, m_pDelRefFileMenuItem}))
        return node.isReference();
    // Repair is offered only for a reference whose node is not valid; a working reference gives 0.
    if (IsOneOf(pItem, {m_pRepRefFoldMenuItem, m_pRepRefFileMenuItem}))
        return node.isReference() && !node.isValid();
    // This is the opposite of the Delete Reference rule, so of the two items exactly one gets a 1:
    // a reference row offers Delete Reference, a plain row offers Delete.
    if (IsOneOf(pItem, {m_pDelFoldMenuItem, m_pDelFileMenuItem}))
        return !node.isReference();
    using Check = bool (ProjectBinder::*)(int, ENodeType, bool&);
    // The core's queries share one signature, so the chain below only picks which one to ask and a
    // single call at the end asks it.
    Check pfnCheck = nullptr;
    if (IsOneOf(pItem, {m_pRemoteProjMenuItem, m_pRemoteFolMenuItem, m_pRemoteFileMenuItem}))
        pfnCheck = &ProjectBinder::ValidateRemoteMenu;
    else if (IsOneOf(pItem, {m_pUploadProjMenuItem, m_pUploadFolderMenuItem, m_pUploadFileMenuItem}))
        pfnCheck = &ProjectBinder::ValidateUploadContextMenuItems;
    else if (IsOneOf(pItem, {m_pCancelProjMenuItem, m_pCancelFolderMenuItem, m_pCancelFileMenuItem}))
        pfnCheck = &ProjectBinder::ValidateCancelContextMenuItems;
    else if (IsOneOf(pItem, {m_pShowInBroserProjMenuItem, m_pShowInBrowserFolderMenuItem,
                             m_pShowInBrowserFileMenuItem}))
        pfnCheck = &ProjectBinder::ValidateShowInBroserContextMenuItems;
    else if (pItem && pItem == m_pConfigProjMenuItem)
        pfnCheck = &ProjectBinder::ValidateConfigurationContextMenuItems;
    // Without a query the item is not the core's to decide, and validateMenuItem falls back on the
    // number of selected rows.
    if (!pfnCheck)
        return -1;
    // Starts as false, so a query that fails or leaves the flag alone disables the item.
    bool bEnabled = false;
    // Both the call's own result and the flag it fills must be true. The call stands left of the
    // && so that the flag is read only after it has been set.
    return (ProjectBinder::GetThis()->*pfnCheck)(node.itemId(), node.nodeType(), bEnabled) && bEnabled;
}

// Decides in three steps whose order matters: a node that is not valid rules out the items that
// need one, then CoreAnswer decides the items it knows, and only what is left goes by the row
// count.
bool ProjectController::validateMenuItem(const wxMenuItem* pItem) const
{
    // Without a selected row, the node is one that is nothing and not valid.
    static const ProjectNodeData kNoNode = [] {
        // Built once at the first call and shared by all later ones, which is fine because it is
        // const.
        ProjectNodeData node;
        node.setIsValid(false);
        return node;
    }();
    const ProjectTreeNode* pRow =
        m_pProjectOutlineView ? m_pProjectOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    // Binding to one record or the other spares the code below any null test on the row.
    const ProjectNodeData& node = pRow ? *pRow->Record() : kNoNode;
    wxArrayTreeItemIds selected;
    // Both an empty and a multiple selection give false here.
    const bool bOneRow = m_pProjectOutlineView && m_pProjectOutlineView->GetSelections(selected) == 1;
    // For a broken file reference Open ends here as false, while Repair Reference passes on and
    // gets 1 from CoreAnswer.
    if (!node.isValid() && NeedsValidNode(pItem))
        return false;
    const int iAnswer = CoreAnswer(pItem, node);
    if (iAnswer >= 0)
    {
        // The Remote submenus need one selected row on top of the core's consent. With two rows
        // and a core answer of 1, Remote gives false but Show in Browser gives true.
        const bool bRemote = IsOneOf(pItem, {m_pRemoteProjMenuItem, m_pRemoteFolMenuItem, m_pRemoteFileMenuItem});
        return iAnswer == 1 && (!bRemote || bOneRow);
    }
    // With three valid files selected, Save is enabled because NeedsOneRow does not list it, and
    // Rename is disabled because it does.
    return bOneRow || !NeedsOneRow(pItem);
}

// "Upload to " and the server of the selected row's project, or "Upload".
wxString ProjectController::uploadTitle() const
{
    const ProjectTreeNode* pRow =
        m_pProjectOutlineView ? m_pProjectOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    // The value -1 stands for no server. It survives when no row is selected or when the lookup
    // does not write an id, and both cases end in the plain title.
    int iServerId = -1;
    if (pRow)
        RemoteBinder::GetThis()->GetProjectRemoteInfoServerID(projectContainingNode(pRow), iServerId);
    void* pRecord = nullptr;
    // The tests run left to right: the settings are asked only when there is a server id, and the
    // record is tested before the cast below uses it.
    if (iServerId == -1 || !SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord) || !pRecord)
        return CoreText(TranslatedText(16, "Upload"));
    // Kept as a local object, so the name stays available while the title is put together.
    const ServerInfo server = static_cast<ServersInfo*>(pRecord)->GetServerById(iServerId);
    // Menu text treats an ampersand as a shortcut mark. Escaping doubles it, so a server called
    // "R&D" is shown that way instead of with an underlined D.
    return CoreText(TranslatedText(17, "Upload to ")) + wxControl::EscapeMnemonics(CoreText(ShownName(server.ServerName)));
}

// ---- actions ---------------------------------------------------------------------------

void ProjectController::newProjectClick() { Interface().BlankContextNewProjectFromTemplate(m_iInterfaceId); }
// The empty-space actions pass just the panel's interface id. They need no selected row, so unlike
// the row actions below they have no guard.
void ProjectController::newProjectFFClick() { Interface().BlankContextNewProjectFromFilesFolders(m_iInterfaceId); }
void ProjectController::newProjectFromServerClick() { Interface().BlankContextNewProjectFromServer(m_iInterfaceId); }
void ProjectController::openProjectClick() { Interface().BlankContextOpenProject(m_iInterfaceId); }
void ProjectController::newFileClick() { Interface().BlankContextNewFile(m_iInterfaceId); }
void ProjectController::addExistingFileClick() { Interface().BlankContextAddExistingFilesOrFolders(m_iInterfaceId); }

// Generates a method that looks up the selected project and does nothing when there is none, shown
// by -1. The call argument is pasted into the method body, so it may use iProject and the
// controller's members by name.
#define LW_PROJECT_ACTION(action, call)                                                                           \
    void ProjectController::action()                                                                              \
    {                                                                                                             \
        const int iProject = projectSelected();                                                                   \
        if (iProject != -1)                                                                                       \
            Interface().call;                                                                                     \
    }
LW_PROJECT_ACTION(addExistingFileProjClick, ProjectContextAddExistingFilesOrFolders(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(saveAllProjClick, ProjectContextSaveAll(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(saveAsTemplateProjClick, ProjectContextSaveAsTemplate(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(deleteProjClick, ProjectContextDelete(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(closeProjClick, ProjectContextClose(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(uploadProjClick, ProjectContextUpload(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(cancelProjClick, ProjectContextCancel(m_iInterfaceId, iProject))
LW_PROJECT_ACTION(showInBrowserProjClick, ProjectContextShowInBrowser(iProject))
LW_PROJECT_ACTION(configurationClick, ProjectContextConfiguration(m_iInterfaceId, iProject))
#undef LW_PROJECT_ACTION

#define LW_INFO_ACTION(action, info, call)                                                                        \
    void ProjectController::action()                                                                              \
    {                                                                                                             \
        const sItemInfo i = info();                                                                               \
        if (i.iItemId != -1)                                                                                      \
            Interface().call;                                                                                     \
    }
LW_INFO_ACTION(newFileFoldClick, folderSelectedInfo, FolderContextNewFile(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(newFolderFoldClick, folderSelectedInfo, FolderContextNewFolder(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(duplicateFoldClick, folderSelectedInfo, FolderContextDuplicate(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(copyLinkFoldClick, folderSelectedInfo, FolderCopyLinkExistFF(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(showInFinderFoldClick, folderSelectedInfo, FolderContextShowInFinder(i.iItemId, i.eNodeType))
LW_INFO_ACTION(deleteRefFoldClick, folderSelectedInfo, FolderContextDeleteReference(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(repairRefFoldClick, folderSelectedInfo, FolderContextRepairReference(m_iInterfaceId, i.iProjectId, i.iItemId))
LW_INFO_ACTION(uploadFolderClick, folderSelectedInfo, FolderContextUpload(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(cancelFolderClick, folderSelectedInfo, FolderContextCancel(m_iInterfaceId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(showInBrowserFolderClick, folderSelectedInfo, FolderContextShowInBrowser(i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(duplicateFileClick, fileSelectedInfo, FileContextDuplicate(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(showInFinderFileClick, fileSelectedInfo, FileContextShowInFinder(i.iItemId, i.eNodeType))
LW_INFO_ACTION(deleteRefFileClick, fileSelectedInfo, FileContextDeleteReference(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(repairRefFileClick, fileSelectedInfo, FileContextRepairReference(m_iInterfaceId, i.iProjectId, i.iItemId))
LW_INFO_ACTION(uploadFileClick, fileSelectedInfo, FileContextUpload(m_iInterfaceId, i.iProjectId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(cancelFileClick, fileSelectedInfo, FileContextCancel(m_iInterfaceId, i.iItemId, i.eNodeType))
LW_INFO_ACTION(showInBrowserFileClick, fileSelectedInfo, FileContextShowInBrowser(i.iProjectId, i.iItemId, i.eNodeType))
#undef LW_INFO_ACTION

void ProjectController::deleteFoldClick()
{
    // The core's delete call takes just the folder's id, so the plain lookup is enough here and
    // the project id and node type of folderSelectedInfo are not needed.
    const int iFolder = folderSelected();
    if (iFolder != -1)
        Interface().FolderContextDeleteFolder(m_iInterfaceId, iFolder);
}

// Here the argument is just the name of the core's method, as every file action in this group
// passes the same two values. fileSelected takes the view as a parameter because the other outline
// views use it too.
#define LW_FILE_ACTION(action, call)                                                                              \
    void ProjectController::action()                                                                              \
    {                                                                                                             \
        const int iFile = fileSelected(m_pProjectOutlineView);                                                    \
        if (iFile != -1)                                                                                          \
            Interface().call(m_iInterfaceId, iFile);                                                              \
    }
LW_FILE_ACTION(openFileClick, FileContextOpen)
LW_FILE_ACTION(saveFileClick, FileContextSave)
LW_FILE_ACTION(saveAsFileClick, FileContextSaveAs)
LW_FILE_ACTION(deleteFileClick, FileContextDelete)
#undef LW_FILE_ACTION

// ---- the bottom bar and the edit actions -----------------------------------------------------

void ProjectController::collapseClick()
{
    // The state is read back after the click, not before, so that the button is given the state
    // the click left behind. If the query writes nothing, the button is told false.
    Interface().ShowProjectAreaClick();
    bool bCollapsed = false;
    Interface().IsProjectAreaCollapsed(bCollapsed);
    setProjectAreaButtonState(bCollapsed);
}

// The bottom bar's buttons: the project area's toggle and the pop-up of the
// open files.
void ProjectController::ConnectBottomBar()
{
    if (m_pProjectAreaButton)
        m_pProjectAreaButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { collapseClick(); });
    if (m_pOpenFilesButton)
        m_pOpenFilesButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Tested again because the click comes much later than the binding, and the menu was
            // not required to exist then. The y offset equals the button's height, so a button 24
            // pixels high opens the menu at (0, 24), along its lower edge.
            if (m_pOpenFilesButton && m_pOpenFilesMenu)
                m_pOpenFilesButton->PopupMenu(m_pOpenFilesMenu.get(), 0, m_pOpenFilesButton->GetSize().y);
        });
}

// Takes a file id, not a menu position; the handler in BuildMenus has already translated one into
// the other.
void ProjectController::openFilePopupClick(int iFileId)
{
    ProjectBinder::GetThis()->OnChangeShowedFile(m_iInterfaceId, iFileId, true);
}

namespace
{
// Returns the text control that has the keyboard focus, provided it lies somewhere under the main
// window, and null otherwise.
wxTextCtrl* FocusedTextIn(wxWindow* pMainWindow)
{
    wxWindow* pFocus = wxWindow::FindFocus();
    // A dynamic_cast of null gives null, so having no focused window at all needs no test of its
    // own.
    auto* pText = dynamic_cast<wxTextCtrl*>(pFocus);
    if (!pText || !pMainWindow)
        return nullptr;
    // Climbs the parent chain from the control itself, so the depth at which it is nested does not
    // matter.
    for (wxWindow* pWindow = pText; pWindow; pWindow = pWindow->GetParent())
        if (pWindow == pMainWindow)
            return pText;
    return nullptr;
}
} // namespace

// True while a text control under the main window has the focus, such as a row's name editor. The
// focus on a tree row alone gives false.
bool ProjectController::projectOutlineViewHasFocus() const { return FocusedTextIn(m_pMainWindow) != nullptr; }

// The three edit actions look up the focused control at the time of the call and do nothing when
// there is none, so they can be called without asking projectOutlineViewHasFocus first.
void ProjectController::copyActionInOutlineView()
{
    if (wxTextCtrl* pText = FocusedTextIn(m_pMainWindow))
        pText->Copy();
}

void ProjectController::cutActionInOutlineView()
{
    if (wxTextCtrl* pText = FocusedTextIn(m_pMainWindow))
        pText->Cut();
}

void ProjectController::pasteActionInOutlineView()
{
    if (wxTextCtrl* pText = FocusedTextIn(m_pMainWindow))
        pText->Paste();
}
