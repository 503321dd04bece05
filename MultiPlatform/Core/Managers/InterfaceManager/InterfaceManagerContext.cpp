// The context menus of the project tree and of its empty area. The tree
// supplies the ids and node types; they are passed on unchecked to the
// binder that owns them.
#include "InterfaceManager.h"

#include "InterfaceManagerBinders.h"
#include "ProjectBinder.h"
#include "RemoteBinder.h"

using InterfaceManagerBinders::Answer;
using InterfaceManagerBinders::Tell;

// Neither this method nor any other in this file tests m_bInitialized itself; the flag goes to the
// helper with a lambda. The lambda captures the parameters by reference, so it must have run by
// the time the method returns and may not be stored for later.
bool InterfaceManager::ProjectContextAddExistingFilesOrFolders(int iInterfaceId, int iProjectId)
{
    // All ids are plain ints, so the compiler accepts them in any order; the interface id comes
    // first here, then the project id, and a swap would go unnoticed until run time.
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b)
                                 { return b.OnProjectAddExistingFilesOrFolders(iInterfaceId, iProjectId); });
}

bool InterfaceManager::ProjectContextSaveAll(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnProjectSaveAll(iInterfaceId, iProjectId); });
}

bool InterfaceManager::ProjectContextSaveAsTemplate(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnProjectSaveAsTemplate(iInterfaceId, iProjectId); });
}

// Goes to OnDeleteProject with the project's own id; folders and files have separate delete calls
// in the binder, which take a node id instead.
bool InterfaceManager::ProjectContextDelete(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnDeleteProject(iInterfaceId, iProjectId); });
}

bool InterfaceManager::ProjectContextRename(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnProjectRename(iInterfaceId, iProjectId); });
}

bool InterfaceManager::ProjectContextClose(int iInterfaceId, int iProjectId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnProjectClose(iInterfaceId, iProjectId); });
}

// Uploads go through Tell although ProjectBinder receives them, as the saves do through Answer.
// The helper is therefore picked per operation and not per binder; the folder and file uploads
// follow the same pattern.
bool InterfaceManager::ProjectContextUpload(int iInterfaceId, int iProjectId)
{
    return Tell<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnUploadProject(iInterfaceId, iProjectId); });
}

// The interface id is unnamed because CancelOperation has no use for it: it takes just an id and a
// node type. A project has no separate node id here, so its project id is passed with ENT_Project.
// For project 4 the call is CancelOperation(4, ENT_Project), while a folder or file passes its
// node id and the type given by the tree.
bool InterfaceManager::ProjectContextCancel(int, int iProjectId)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.CancelOperation(iProjectId, ENT_Project); });
}

// ShowInBrowser expects a project id, a node id and a type. The project stands for its own node,
// so its id fills both places: project 7 gives ShowInBrowser(7, 7, ENT_Project). The folder and
// file versions pass a real node id second.
bool InterfaceManager::ProjectContextShowInBrowser(int iProjectId)
{
    return Tell<RemoteBinder>(m_bInitialized,
                              [&](RemoteBinder& b) { return b.ShowInBrowser(iProjectId, iProjectId, ENT_Project); });
}

// The one call to RemoteBinder in this file that hands on the interface id; cancelling and showing
// in the browser do without it.
bool InterfaceManager::ProjectContextConfiguration(int iInterfaceId, int iProjectId)
{
    return Tell<RemoteBinder>(m_bInitialized,
                              [&](RemoteBinder& b) { return b.OnProjectServerConfiguration(iInterfaceId, iProjectId); });
}

// The node type comes from the caller, unlike the project entries that fix ENT_Project, so the
// binder sees which kind of node was clicked along with its id.
bool InterfaceManager::FolderContextNewFile(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnFolderNewFile(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FolderContextNewFolder(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnNewFolder(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Folders and files have the same parameters here but different binder calls, OnDuplicateFolder
// and OnDuplicateFile. The menu entry makes that choice, not eType, so each must stay wired to its
// own call.
bool InterfaceManager::FolderContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnDuplicateFolder(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FolderCopyLinkExistFF(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnCopyLinkExistFF(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Only the interface and node ids are passed. With no project id or type at hand, the binder has
// to work from the node id alone, so that id must be the folder's and not its project's.
bool InterfaceManager::FolderContextDeleteFolder(int iInterfaceId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnDeleteFolder(iInterfaceId, iNodeId); });
}

bool InterfaceManager::FolderContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnFolderRename(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Shares OnShowInFinder with the file menu, where eType is the only argument that can tell a
// folder from a file. A change to that binder call therefore affects both menus.
bool InterfaceManager::FolderContextShowInFinder(int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnShowInFinder(iNodeId, eType); });
}

// Kept apart from FolderContextDeleteFolder: this one reaches OnDeleteFolderReference and also
// passes the project id and type, while the other reaches OnDeleteFolder. Crossing the two would
// run a different operation on the same node.
bool InterfaceManager::FolderContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b)
                                 { return b.OnDeleteFolderReference(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Takes no node type, since folder and file references are repaired by separate binder calls, and
// the choice of call already says which kind is meant.
bool InterfaceManager::FolderContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnRepairFolderRef(iInterfaceId, iProjectId, iNodeId); });
}

bool InterfaceManager::FolderContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Tell<ProjectBinder>(m_bInitialized,
                               [&](ProjectBinder& b) { return b.OnUploadFolder(iInterfaceId, iProjectId, iNodeId, eType); });
}

// Makes the same call as FileContextCancel, so the id and type together must name the node whose
// operation is to stop. The interface id is accepted to match the other menu entries but left
// unused.
bool InterfaceManager::FolderContextCancel(int, int iNodeId, ENodeType eType)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.CancelOperation(iNodeId, eType); });
}

bool InterfaceManager::FolderContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.ShowInBrowser(iProjectId, iNodeId, eType); });
}

// Opening is OnShowFile in the binder, which receives the interface id so that it knows which
// window asked, and the file's node id.
bool InterfaceManager::FileContextOpen(int iInterfaceId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnShowFile(iInterfaceId, iNodeId); });
}

bool InterfaceManager::FileContextSave(int iInterfaceId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnFileSave(iInterfaceId, iNodeId); });
}

// Like opening, saving and deleting, this needs just the window and the node; duplicating,
// renaming and the reference entries also supply the project id.
bool InterfaceManager::FileContextSaveAs(int iInterfaceId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnFileSaveAs(iInterfaceId, iNodeId); });
}

bool InterfaceManager::FileContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnDuplicateFile(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FileContextDelete(int iInterfaceId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnDeleteFile(iInterfaceId, iNodeId); });
}

bool InterfaceManager::FileContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnFileRename(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FileContextShowInFinder(int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnShowInFinder(iNodeId, eType); });
}

// The counterpart of FolderContextDeleteReference, with its own binder call. FileContextDelete
// goes to OnDeleteFile instead, so the two menu entries must not be merged.
bool InterfaceManager::FileContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b)
                                 { return b.OnDeleteFileReference(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FileContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId)
{
    return Answer<ProjectBinder>(m_bInitialized,
                                 [&](ProjectBinder& b) { return b.OnRepairFileRef(iInterfaceId, iProjectId, iNodeId); });
}

// Passes the full set of interface, project, node and type through Tell, as the folder upload
// does; the project upload has no node to name and sends two ids.
bool InterfaceManager::FileContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType)
{
    return Tell<ProjectBinder>(m_bInitialized,
                               [&](ProjectBinder& b) { return b.OnUploadFile(iInterfaceId, iProjectId, iNodeId, eType); });
}

bool InterfaceManager::FileContextCancel(int, int iNodeId, ENodeType eType)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.CancelOperation(iNodeId, eType); });
}

bool InterfaceManager::FileContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType)
{
    return Tell<RemoteBinder>(m_bInitialized, [&](RemoteBinder& b) { return b.ShowInBrowser(iProjectId, iNodeId, eType); });
}

// A click on the empty area has no project or node behind it, so this and the other blank-area
// entries carry the interface id alone.
bool InterfaceManager::BlankContextNewProjectFromTemplate(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewProjectFromTemplate(iInterfaceId); });
}

// The binder's name for this is OnNewProjectFromSelection; the files and folders are not passed,
// so nothing here knows which ones are meant.
bool InterfaceManager::BlankContextNewProjectFromFilesFolders(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewProjectFromSelection(iInterfaceId); });
}

bool InterfaceManager::BlankContextNewProjectFromServer(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewProjectFromServer(iInterfaceId); });
}

bool InterfaceManager::BlankContextOpenProject(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnOpenProject(iInterfaceId); });
}

bool InterfaceManager::BlankContextNewFile(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnNewFile(iInterfaceId); });
}

// Without a project id this cannot use OnProjectAddExistingFilesOrFolders, the call behind the
// project menu's entry of the same name, and goes to a separate binder call.
bool InterfaceManager::BlankContextAddExistingFilesOrFolders(int iInterfaceId)
{
    return Answer<ProjectBinder>(m_bInitialized, [&](ProjectBinder& b) { return b.OnAddExistingFilesOrFolders(iInterfaceId); });
}
