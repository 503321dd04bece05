#pragma once

#include "ENodeType.h"
#include "EPM_RefreshCode.h"
#include "SElementInfo.h"
#include "SSaveFile.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// What a dialog flow keeps between its steps, one request per kind of
// dialog. An emptied request holds window id -1: the first window is 0.

struct SNewPluginProjectRequest
{
    int iInterfaceID = -1;
    std::string sProjectName;
    std::string sLocation;
};

struct SNewProjectFromTemplateRequest
{
    int iInterfaceID = -1;
    std::string sTemplateName;
    std::string sProjectName;
    std::string sLocation;
};

struct SNewProjectFromSelectionRequest
{
    int iInterfaceID = -1;
    std::vector<std::string> vPaths;
    std::string sProjectName;
    std::string sLocation;
};

struct SOpenFileRequest
{
    int iInterfaceID = -1;
    std::string sPath;
};

struct SNewFolderRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iParentID = -1;
    ENodeType eParentType = ENT_Folder;
    std::string sSuggestedName;
    std::string sFolderName;
};

struct SNewFileRequest
{
    int iInterfaceID = -1;
    std::string sProjectName;
    std::string sFileName;
    std::string sLocation;
    std::string sTemplateName;
    int iReplaceAllowed = 0;
    // The replace question is on screen; only then does its answer act.
    bool bReplaceAsked = false;
};

struct SFolderNewFileRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFolderID = -1;
    ENodeType eFolderType = ENT_Folder;
    std::string sFileName;
    std::string sTemplateName;
    int iReplaceAllowed = 0;
    bool bReplaceAsked = false;
};

// The cases of the name checks of a new project, in the order they run.
enum EPN_Case
{
    EPN_Empty,
    EPN_Invalid,
    EPN_ExistsInFS,
    EPN_InInterface,
};

// A new-project flow's alert codes for the four cases, and whether anything
// standing at location + name (not only the project file) stops the name.
struct SProjectNameCodes
{
    EPM_RefreshCode eEmpty;
    EPM_RefreshCode eInvalid;
    EPM_RefreshCode eExistsInFS;
    EPM_RefreshCode eInInterface;
    bool bAnyEntryExists;
};

// Run once by a save-as flow after its save succeeded, with the stored
// user pointer; the close chain goes on from it.
using PFN_FlowCompletion = bool (*)(void*);

struct SSaveFileAsRequest
{
    int iInterfaceID = -1;
    int iFileID = -1;
    std::string sLocation;
    std::string sFileName;
};

struct SSaveQuickFileAsRequest
{
    int iInterfaceID = -1;
    int iFileID = -1;
    std::string sLocation;
    std::string sFileName;
    PFN_FlowCompletion pfnCompletion = nullptr;
    void* pUserParam = nullptr;
};

struct SSaveQuickProjectAsRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::string sLocation;
    std::string sProjectName;
    PFN_FlowCompletion pfnCompletion = nullptr;
    void* pUserParam = nullptr;
};

// A close of a window, of everything in it, or of the application: the
// user's answers, consumed by the chain entry by entry.
struct SCloseRequest
{
    int iInterfaceID = -1;
    std::map<int, SSaveFile> mModifiedFiles;
    std::map<int, SSaveFile> mQuickFiles;
    std::map<int, SSaveProject> mQuickProjects;
};

// Open Project and the combined open panel.
struct SOpenProjectRequest
{
    int iInterfaceID = -1;
    std::string sPath;
};

struct SCloseNormalProjectRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::map<int, SSaveFile> mFiles;
};

// Deleting a file, a folder or a project from the project panel.
struct SDeleteFileRequest
{
    int iInterfaceID = -1;
    int iFileID = -1;
};

struct SDeleteFolderRequest
{
    int iInterfaceID = -1;
    int iFolderID = -1;
};

struct SDeleteProjectRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    bool bAllFiles = false;
    std::map<int, SSaveFile> mFiles;
};

struct SCloseQuickProjectRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    bool bSave = false;
    std::string sProjectName;
    std::string sLocation;
};

// Renaming in place in the tree: the node named for the rename and the name
// typed last. A refused name stays here for the alert's answer.
struct SRenameRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
    ENodeType eType = ENT_Project;
    std::string sName;
};

// Copy or link of one chosen item into a folder node.
struct SCopyLinkRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iFolderID = -1;
    ENodeType eFolderType = ENT_Folder;
    std::string sSourcePath;
    bool bLink = false;
    bool bFolder = false;
    ENodeType eNewType = ENT_File;
    std::string sItemName;
    std::string sTargetPath;
};

// Duplicating a file or folder node beside itself, and taking a reference
// out of its project: the node, and the files to save first.
struct SNodeRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
    ENodeType eType = ENT_File;
    bool bSave = false;
    std::map<int, SSaveFile> mFiles;
};

// An upload of a project (node id = project id, type ENT_Project), a folder
// or a file: the target, the save answer, the files to save first and what
// the checks found.
struct SUploadRequest : SNodeRequest
{
    int iServerID = -1;
    std::string sRemotePath;
};

// Repairing a reference: the node and the place the user chose for it.
struct SRepairRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iNodeID = -1;
    std::string sPath;
};

// Existing items added as references at a project's root: chosen in a
// dialog with a project list, or for one project.
struct SAddExistingRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    std::string sProjectName;
    std::vector<std::string> vPaths;
};

// One path dropped onto the tree from outside.
struct SExtDragElement
{
    std::string sSourcePath;
    bool bIsFolder = false;
    std::string sTargetPath;
    bool bToDo = false;
    std::string sWarning;
    // 0 not asked, 1 replace, 2 skip.
    int iAnswer = 0;
};

// One node dragged inside the tree.
struct SIntDragElement
{
    int iNodeID = -1;
    ENodeType eNodeType = ENT_File;
    std::string sSourcePath;
    std::string sName;
    bool bIsFolder = false;
    std::string sTargetPath;
    bool bToDo = false;
    std::string sWarning;
    int iAnswer = 0;
};

// A drop: its target and its items, processed one at a time from the
// current index; a question suspends it there.
template <class TItem> struct SDragDropRequest
{
    int iInterfaceID = -1;
    int iProjectID = -1;
    int iTargetID = -1;
    ENodeType eTargetType = ENT_Project;
    std::vector<TItem> vItems;
    size_t uCurrent = 0;
};

// A new project from a server, between its two dialogs.
struct SNewProjectFromServer
{
    int iInterfaceID = 0;
    std::string sProjectName;
    std::string sLocation;
    std::string sRemotePath;
    std::vector<SElementInfo> vItems;
    int iServerID = 0;
};

struct SNewProjectFromWebsiteRequest
{
    int iInterfaceID = 0;
    int iDownloadKind = 0;
    std::string sSiteAddress;
    std::string sProjectName;
    std::string sLocation;
};

// The local folder of a project being downloaded: whether its flow made it,
// and the names it held before, which a cancel leaves alone.
struct SDownloadFolder
{
    bool bCreated = false;
    std::set<std::string> setNamesBefore;
};
