/*
 * Defines the plain data shapes that carry project requests to the window code: alerts and dialogs
 * first, then save lists, tree changes, open files, status and small requests. The records have no
 * methods; a sender fills the fields and the receiver reads them. Integers start at -1 and strings
 * and containers start empty, so a field the sender skips is recognisable. Many names are aliases
 * of one shared struct, which makes them the same type to the compiler: overloads or templates
 * cannot tell them apart, and a field added for one alias appears in its siblings too.
 */
#pragma once

#include "ENodeType.h"
#include "EPM_RefreshCode.h"
#include "RecentFile.h"
#include "RecentProject.h"
#include "SProjectTemplateInfo.h"
#include "SSaveFile.h"
#include "STemplateInfo.h"
#include "STreeNode.h"
#include "SUpdateFile.h"
#include "ServerInfo.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// The records that travel with the project codes. The sender builds each on
// its stack; the interface copies what it keeps before the call returns.

// An alert sheet of a window; the answer comes back through the flow's
// On_<CODE>_<Case>_OK. Every alert of the name checks shares this layout.
struct SShowAlert
{
    int iInterfaceID = -1;
    // The five texts share one type, so the compiler accepts them in any order. Reordering these
    // members would silently change the meaning of a record that is filled by a positional brace
    // list.
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};

using SShow_AEFOF_FFExistsInProjectRoot = SShowAlert;
using SShow_AEFOF_NoSelectedProject = SShowAlert;
using SShow_CLEFF_FFExistsInFS = SShowAlert;
using SShow_CLEFF_FFExistsInParent = SShowAlert;
using SShow_CQP_NotValidProjectName = SShowAlert;
using SShow_CQP_ProjectNameExistsInFS = SShowAlert;
using SShow_CQP_ProjectNameIsEmpty = SShowAlert;
using SShow_EDD_DragExistsInFS = SShowAlert;
using SShow_FIR_FileExistsInParent = SShowAlert;
using SShow_FIR_FileNameExistsInFS = SShowAlert;
using SShow_FIR_FileNameIsEmpty = SShowAlert;
using SShow_FIR_NotValidFileName = SShowAlert;
using SShow_FNFI_FileExistsInParent = SShowAlert;
using SShow_FNFI_FileNameExistsInFS = SShowAlert;
using SShow_FNFI_FileNameIsEmpty = SShowAlert;
using SShow_FNFI_NotValidFileName = SShowAlert;
using SShow_FR_FolderExistsInParent = SShowAlert;
using SShow_FR_FolderNameExistsInFS = SShowAlert;
using SShow_FR_FolderNameIsEmpty = SShowAlert;
using SShow_FR_NotValidFolderName = SShowAlert;
using SShow_FSA_FileNameExistsInFS = SShowAlert;
using SShow_FSA_FileNameIsEmpty = SShowAlert;
using SShow_FSA_NotValidFileName = SShowAlert;
using SShow_IDD_DragExistsInFS = SShowAlert;
using SShow_NFI_FileNameExistsInFS = SShowAlert;
using SShow_NFI_FileNameIsEmpty = SShowAlert;
using SShow_NFI_NoSelectedProject = SShowAlert;
using SShow_NFI_NotValidFileName = SShowAlert;
using SShow_NF_FolderExistsInParent = SShowAlert;
using SShow_NF_FolderNameExistsInFS = SShowAlert;
using SShow_NF_FolderNameIsEmpty = SShowAlert;
using SShow_NF_NotValidFolderName = SShowAlert;
using SShow_NPFFS_LocalPathIsEmpty = SShowAlert;
using SShow_NPFFS_NoSelectedItems = SShowAlert;
using SShow_NPFFS_NoServerSelected = SShowAlert;
using SShow_NPFFS_NotValidProjectName = SShowAlert;
using SShow_NPFFS_ProjectExistsInInterface = SShowAlert;
using SShow_NPFFS_ProjectNameExistsInFS = SShowAlert;
using SShow_NPFFS_ProjectNameIsEmpty = SShowAlert;
using SShow_NPFS_NotValidProjectName = SShowAlert;
using SShow_NPFS_ProjectExistsInInterface = SShowAlert;
using SShow_NPFS_ProjectNameExistsInFS = SShowAlert;
using SShow_NPFS_ProjectNameIsEmpty = SShowAlert;
using SShow_NPFT_NotValidProjectName = SShowAlert;
using SShow_NPFT_ProjectExistsInInterface = SShowAlert;
using SShow_NPFT_ProjectNameExistsInFS = SShowAlert;
using SShow_NPFT_ProjectNameIsEmpty = SShowAlert;
using SShow_NPP_NotValidProjectName = SShowAlert;
using SShow_NPP_ProjectExistsInInterface = SShowAlert;
using SShow_NPP_ProjectNameExistsInFS = SShowAlert;
using SShow_NPP_ProjectNameIsEmpty = SShowAlert;
using SShow_OF_FileNameExistsInInternalProject = SShowAlert;
using SShow_PR_NotValidProjectName = SShowAlert;
using SShow_PR_ProjectExistsInInterface = SShowAlert;
using SShow_PR_ProjectNameExistsInFS = SShowAlert;
using SShow_PR_ProjectNameIsEmpty = SShowAlert;
using SShow_PSAT_NotValidProjectName = SShowAlert;
using SShow_PSAT_ProjectNameExistsInFS = SShowAlert;
using SShow_PSAT_ProjectNameIsEmpty = SShowAlert;
using SShow_RFOR_NotValidReference = SShowAlert;
using SShow_RFR_NotValidReference = SShowAlert;
using SShow_SQFA_FileNameExistsInFS = SShowAlert;
using SShow_SQFA_FileNameIsEmpty = SShowAlert;
using SShow_SQFA_NotValidFileName = SShowAlert;
using SShow_SQPA_FileNameExistsInFS = SShowAlert;
using SShow_SQPA_FileNameIsEmpty = SShowAlert;
using SShow_SQPA_NotValidFileName = SShowAlert;

// Questions with three buttons, answered through the flow's binder call.
using SShowCloseFileDialog = SShowAlert;
using SShowUploadProjectDialog = SShowAlert;
using SShowUploadFolderDialog = SShowAlert;
using SShowUploadFileDialog = SShowAlert;
using SShowDuplicateFileDialog = SShowAlert;
using SShowDuplicateFolderDialog = SShowAlert;
using SShowDeleteFileReferenceDialog = SShowAlert;
using SShowSaveAsTemplateSaveProjectDialog = SShowAlert;
using SShowCloseQuickProjectDialog1 = SShowAlert;
using SShowDeleteFileDialog = SShowAlert;
using SShowDeleteFolderDialog = SShowAlert;
using SShowDeleteProjectDialog1 = SShowAlert;

// An alert on the main window that expects no answer.
struct SShowPlainAlert
{
    // The same five texts in the same order as in SShowAlert, but without a window id. The two
    // structs stay unrelated types, so a function taking one does not accept the other.
    std::string messageText;
    std::string defaultButton;
    std::string alternateButton;
    std::string otherButton;
    std::string informativeText;
};
using SShowGenericAlert = SShowPlainAlert;
using SShowProjectIsCurrentlyInInterfaceLP = SShowPlainAlert;
using SShowProjectLoadFail = SShowPlainAlert;

// Dialogs.
struct SShowNewProjectFromTemplateDialog
{
    int iInterfaceID = -1;
    std::string sProjectName;
    std::string sLocation;
    // Held by value: the dialog's list is a copy, and later changes to the sender's own list do
    // not reach it.
    std::vector<SProjectTemplateInfo> vTemplates;
};

// A struct of its own instead of an alias of SShowNameLocationDialog, because it also carries the
// web address.
struct SShowNewProjectFromWebsiteDialog
{
    int iInterfaceID = -1;
    std::string sProjectName;
    std::string sLocation;
    std::string sWebAddress;
};

// Carries a name but no location, so a receiver cannot treat it like the name-and-location
// dialogs.
struct SShowNewPluginProjectDialog
{
    int iInterfaceID = -1;
    std::string sProjectName;
};

// A dialog that offers a name and a location.
struct SShowNameLocationDialog
{
    int iInterfaceID = -1;
    // Named neutrally because the aliases below use it for files as well as for projects.
    std::string sName;
    std::string sLocation;
};
using SShowNewProjectFromSelectionDialog = SShowNameLocationDialog;
using SShowNewProjectFromServerDialog = SShowNameLocationDialog;
using SShowFileSaveAsDialog = SShowNameLocationDialog;
using SShowSaveQuickFileAsDialog = SShowNameLocationDialog;
using SShowProjectSaveAsTemplateDialog = SShowNameLocationDialog;
using SShowSaveQuickProjectAsDialog = SShowNameLocationDialog;
using SShowCloseQuickProjectDialog2 = SShowNameLocationDialog;

// A dialog that starts in a folder.
struct SShowLocationDialog
{
    int iInterfaceID = -1;
    std::string sLocation;
};
using SShowNewProjectFromSelectionSelectionDialog = SShowLocationDialog;
using SShowOpenFileDialog = SShowLocationDialog;
using SShowCopyLinkExistingFFDialog = SShowLocationDialog;
using SShowProjectAddExistingFilesOrFoldersDialog = SShowLocationDialog;
using SShowRepairFileRefDialog = SShowLocationDialog;
using SShowRepairFolderRefDialog = SShowLocationDialog;
using SShowOpenProjectDialog = SShowLocationDialog;

struct SShowNewProjectFromServerServerDialog
{
    int iInterfaceID = -1;
    // Copying the record copies the whole list, entry by entry.
    std::list<ServerInfo> lServers;
};

struct SShowNewFileDialog
{
    int iInterfaceID = -1;
    std::string sFileName;
    std::string sLocation;
    std::vector<std::string> vProjectNames;
    // The starting value -1 is no position in vProjectNames. Converted to size_t it becomes the
    // largest value there is, so test it before using it as a subscript.
    int iProjectIndex = -1;
    std::vector<STemplateInfo> vTemplates;
    // The same rule holds here for vTemplates: -1 is no valid position, and an empty vector has
    // none at all.
    int iTemplateIndex = -1;
    bool bMustChangeProject = false;
};

// A smaller form of SShowNewFileDialog: name and templates remain, while the location and the
// project list are left out.
struct SShowFolderNewFileDialog
{
    int iInterfaceID = -1;
    std::string sFileName;
    std::vector<STemplateInfo> vTemplates;
    int iTemplateIndex = -1;
};

struct SShowAddExistingFilesOrFoldersDialog
{
    int iInterfaceID = -1;
    std::string sLocation;
    std::vector<std::string> vProjectNames;
    // As in SShowNewFileDialog, check for -1 and for an empty vProjectNames before subscripting.
    int iProjectIndex = -1;
    bool bFlag = false;
};

struct SShowAddToProjectDialog
{
    int iInterfaceID = -1;
    std::vector<std::string> vTexts;
    std::string sText;
    int iNumber = -1;
};

// Save lists.
struct SShowSaveFilesDialog
{
    int iInterfaceID = -1;
    // Keyed by file id, so a file appears once and iteration runs by ascending id, not in tree
    // order. Look entries up with find: operator[] on an absent id, say 7, would add an entry
    // under 7 whose iNodeID is -1.
    std::map<int, SSaveFile> Files;
};
using SShowDeleteFolderReferenceDialog = SShowSaveFilesDialog;
using SShowCloseNormalProjectDialog = SShowSaveFilesDialog;
using SShowDeleteProjectDialog2 = SShowSaveFilesDialog;

// Keeps three separate maps because their keys differ in meaning: the first two use file ids, the
// last uses project ids. The number 3 in quickFiles and 3 in quickProjects are therefore unrelated
// entries and must not be merged into one map.
struct SShowSaveAllDialog
{
    int iInterfaceID = -1;
    std::map<int, SSaveFile> modifiedFiles;
    std::map<int, SSaveFile> quickFiles;
    std::map<int, SSaveProject> quickProjects;
};
using SShowCloseInterfaceDialog = SShowSaveAllDialog;
using SShowCloseAllDialog = SShowSaveAllDialog;
using SShowCloseApplicationDialog = SShowSaveAllDialog;

// The project panel's tree.
struct SAddProject
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::string sProjectName;
    std::string sProjectPath;
};

// Removal needs the ids alone; name and path travel only when a project is added or renamed.
struct SDelProject
{
    int iInterfaceID = -1;
    int iProjectID = -1;
};

struct SAddFolder
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iParentID = -1;
    ENodeType parentType = ENT_Project;
    // Gives the id and type of each ancestor. Both are needed to find a node among its siblings,
    // because TreeNode::OrderKey combines them.
    NodeChain lParents;
    int iFolderID = -1;
    ENodeType nodeType = ENT_Folder;
    std::string sPath;
    // Starts true, unlike the other flag here, so a sender has to clear it for a node that is not
    // valid.
    bool bValid = true;
    bool bReload = false;
};

struct SDelFolder
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFolderID = -1;
    // Sent along with the id because a folder node can also be a reference or a link, and the type
    // is part of the tree's order key.
    ENodeType nodeType = ENT_Folder;
};

// Follows SAddFolder's layout and adds the image and modified flags, which have no meaning for a
// folder.
struct SAddFile
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iParentID = -1;
    ENodeType parentType = ENT_Project;
    NodeChain lParents;
    int iFileID = -1;
    ENodeType nodeType = ENT_File;
    std::string sPath;
    bool bImage = false;
    bool bValid = true;
    bool bModified = false;
    bool bReload = false;
};

// The files a folder scan found in one folder, in the folder's order; the
// interface takes them in one go.
struct SAddFiles
{
    // Each entry repeats its window, project and parent, so it can be handled exactly like a
    // single SAddFile. Keep the vector's order when inserting.
    std::vector<SAddFile> vFiles;
};

struct SDelFile
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFileID = -1;
    ENodeType nodeType = ENT_File;
};

struct SRenameProject
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::string sProjectPath;
    std::string sProjectName;
};

// The node is identified by its id, and sPath is the only path given. A receiver that needs the
// previous path has to have kept it itself.
struct SRenameFolder
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFolderID = -1;
    std::string sPath;
};

struct SRenameFile
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFileID = -1;
    std::string sPath;
};

struct SShowNewFolder
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    // The id, path and type together describe the container; the type defaults to a project, so
    // set it when the container is a folder.
    int iContainerID = -1;
    std::string sContainerPath;
    ENodeType containerType = ENT_Project;
    std::string sFolderName;
};

struct SSetNewFolderInEditionMode
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iContainerID = -1;
    ENodeType containerType = ENT_Project;
    int iNumber = -1;
};

// The tree item whose name the user edits again.
struct SSetItemInEditionMode
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
};
using SSetFolderInEditionMode = SSetItemInEditionMode;
using SSetFileInEditionMode = SSetItemInEditionMode;

struct SSetItemLocation
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
    // A plain int, unlike the ENodeType fields above: an enum value converts to it implicitly, but
    // going back takes a cast. Rule out the starting value -1 before casting.
    int iNodeType = -1;
    std::string sPath;
};

struct SSetItemState
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
    int iNodeType = -1;
    bool bState = false;
};

// Names no project, so the receiver has to find the node from the window and the node id.
struct SChangeItemValidState
{
    int iInterfaceID = -1;
    int iNodeID = -1;
    ENodeType nodeType = ENT_File;
    bool bValid = true;
};

// Open files and editors.
struct SAddOpenFile
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::string sProjectName;
    std::string sProjectPath;
    int iFileID = -1;
    // Ties the file to the editor showing it, the same pairing that SAopenFile keeps for a window.
    int iEditorID = -1;
    std::string sFilePath;
    ENodeType nodeType = ENT_File;
    bool bImage = false;
    bool bValid = true;
};

struct SCloseFile
{
    int iInterfaceID = -1;
    std::string sFilePath;
    int iFileID = -1;
};

struct SSelectShowedFile
{
    int iInterfaceID = -1;
    int iFileID = -1;
    bool bModified = false;
};

struct SShowAndSelectFile
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFileID = -1;
};

// Has the same fields as SSelectShowedFile but is a distinct type, so reporting a changed flag
// cannot be mistaken for a request to select the file.
struct SChangeModifyState
{
    int iInterfaceID = -1;
    int iFileID = -1;
    bool bModified = false;
};

struct SSetLanguage
{
    int iInterfaceID = -1;
    std::string sLangName;
    std::string sLangShortName;
};

// The picture to show behind the main editor in place of a document.
struct SEditorBackImage
{
    int iInterfaceID = -1;
    std::string sImagePath;
};

// The one question: the interface writes bImage before the call returns.
struct SImageQuestion
{
    std::string sPath;
    // Starts false, so a question nobody answers reads as "not an image". The answer lands in the
    // sender's own record, which therefore has to be passed by pointer or reference; written to a
    // copy, it would be lost.
    bool bImage = false;
};

struct SShouldUpdateFilesFromFileSystem
{
    int iInterfaceID = -1;
    // Keyed by file id. An entry's bReload starts false, so a file is not marked for reloading
    // until something sets it.
    std::map<int, SUpdateFile> Files;
};

// Status.
struct SFirstInterfaceInfo
{
    int iInterfaceID = -1;
    int iMainEditorID = -1;
    int iEditor2ID = -1;
    int iInternalProjectID = -1;
    bool bShowUserAgreement = true;
    bool bShowDailyTips = true;
    int iInitialSituation = -1;
    // The recent-projects record's own list, as code 2 passed it.
    RecentProjectList* pRecentProjects = nullptr;
    // Copying the record copies this pointer and pRecentProjects as bare addresses, and the record
    // frees neither. A receiver that keeps a copy must not use them longer than the objects they
    // point to exist.
    void* pReserved = nullptr;
};

// Identifies the item by project and node without a window id, so the receiver has to work out
// which window shows it.
struct SProgressForItem
{
    int iProjectID = -1;
    int iNodeID = -1;
    ENodeType nodeType = ENT_File;
};

struct STaskBarMessage
{
    std::string sMessage;
    bool bIsLink = false;
};

// Small requests.
struct SInterfaceRequest
{
    int iInterfaceID = -1;
};

struct SProjectRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
};

struct SNewProjectFromWebsiteName
{
    int iInterfaceID = -1;
    std::string sProjectName;
};
