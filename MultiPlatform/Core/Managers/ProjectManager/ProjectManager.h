#pragma once

#include "EPM_RefreshCode.h"
#include "ManagerCallbacks.h"

class CSSParser;
class ExtraSettings;
class HTMLParser;
class TiXmlDocument;
class ServerInfo;
class TiXmlElement;
struct timeval;

#include "ENodeType.h"
#include "FileSystemHelper.h"
#include "ProjectLoad.h"
#include "ProjectManagerRequests.h"
#include "ProjectNeighbours.h"
#include "SColorThemeInfo.h"
#include "SElementInfo.h"
#include "SFile.h"
#include "SFileContent.h"
#include "SFileInfo.h"
#include "SFolder.h"
#include "SInterface.h"
#include "SProject.h"
#include "SProjectCodeRecords.h"
#include "SProjectTemplateInfo.h"
#include "SSaveFile.h"
#include "STemplateInfo.h"
#include "STreeNode.h"
#include "SUpdateFile.h"
#include "RecentFile.h"
#include "RecentProject.h"
#include <chrono>
#include <ctime>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <wx/string.h>

// Identities of the folders from a scan's first level down to the folder
// being scanned; a folder already on it is not scanned again.
using FolderChain = std::vector<FileSystemHelper::FileIdentity>;

// -1, 0 or 1 as a sorts before, equal to or after b, letter case ignored.
int compareUtf8CaseInsensitive(const char* a, const char* b);

// The project model and the flows of the project operations. It takes its
// one callback to the interface in Init.
class ProjectManager
{
public:
    ProjectManager();
    virtual ~ProjectManager();
    ProjectManager(const ProjectManager&) = delete;
    ProjectManager& operator=(const ProjectManager&) = delete;

    bool Init(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam);
    bool Clear();
    void Done();
    // Never null: the empty text until something fails.
    const char* GetLastError() const { return m_sLastError.c_str(); }
    bool RegisterCallback(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam);

    bool CreateFirstInterface();

    // The other managers as this one reaches them; the default goes through
    // their binders.
    void SetNeighbours(std::unique_ptr<ProjectNeighbours> pNeighbours);
    ProjectNeighbours& Neighbours() { return *m_pNeighbours; }

    // Model records and ids. The Find forms give the record in place, or
    // null for an unknown id; the pointer holds until the model changes.
    bool AddInterfaceInfo(int& iInterfaceID);
    bool AddProjectInfo(int& iProjectID);
    bool AddFolderInfo(int& iFolderID);
    bool AddFileInfo(int& iFileID);
    bool AddFileContentInfo(int& iFileContentID);
    bool UpdateNextInterfaceID();
    bool UpdateNextProjectID();
    bool UpdateNextFolderID();
    bool UpdateNextFileID();
    bool UpdateNextFileContentID();
    bool IsInUseInterfaceID(int iInterfaceID) const;
    bool IsInUseProjectID(int iProjectID) const;
    bool IsInUseFolderID(int iFolderID) const;
    bool IsInUseFileID(int iFileID) const;
    bool ManageAddFileContentID(int iFileID, const std::string& sPath, int& iFileContentID, bool& bCreated);
    bool ManageDelFileContentID(int iFileID, const std::string& sPath, int iFileContentID);
    SInterface* FindInterface(int iInterfaceID);
    SProject* FindProject(int iProjectID);
    SFolder* FindFolder(int iFolderID);
    SFile* FindFile(int iFileID);
    SFileContent* FindFileContent(int iFileContentID);
    const SProject* FindProject(int iProjectID) const;
    const SFolder* FindFolder(int iFolderID) const;
    const SFile* FindFile(int iFileID) const;
    bool GetNodePath(int iNodeID, ENodeType eType, std::string& sPath) const;

    // Project trees.
    bool InsertProjectInProject(int iProjectID, const std::string& sName);
    bool InsertFolderInProjectExt(int iProjectID, int iParentID, ENodeType eParentType, int iFolderID, ENodeType eFolderType,
                                  NodeChain& lParents);
    bool InsertFileInProjectExt(int iProjectID, int iParentID, ENodeType eParentType, int iFileID, ENodeType eFileType,
                                NodeChain& lParents);
    bool InsertFolderInProject(int iProjectID, int iParentID, ENodeType eParentType, int iFolderID, ENodeType eFolderType);
    bool InsertFileInProject(int iProjectID, int iParentID, ENodeType eParentType, int iFileID, ENodeType eFileType);
    bool RemoveFolderInProject(int iProjectID, int iFolderID, ENodeType eFolderType);
    bool RemoveFileInProject(int iProjectID, int iFileID, ENodeType eFileType);
    bool GetRootNodeID(int iProjectID, int& iRootID) const;
    bool GetRootNodeInfo(int iProjectID, int& iRootID, std::string& sName, ENodeType& eType) const;
    bool GetProjectRootNodeInfo(int iProjectID, int& iRootID, std::string& sName, ENodeType& eType) const;
    bool GetInternalProjectRootNodeID(int iInterfaceID, int& iRootID) const;
    bool GetParentNodeInfo(int iProjectID, int iNodeID, ENodeType eType, STreeNode& parent) const;
    bool GetNodeChilds(int iProjectID, int iNodeID, const std::string& sName, ENodeType eType,
                       std::vector<STreeNode>& vChilds) const;
    bool GetNodeChildsRecursive(int iProjectID, int iNodeID, const std::string& sName, ENodeType eType,
                                std::vector<STreeNode>& vChilds) const;
    bool GetListOfParents(int iProjectID, int iNodeID, ENodeType eType, NodeChain& lParents) const;
    bool IsElementInParentNode(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sName,
                               ENodeType eType) const;
    bool IsElementInParentNode(int iProjectID, int iParentID, ENodeType eParentType, int iElementID,
                               ENodeType eElementType) const;
    bool IsElementWithPahtInParentNode(int iProjectID, int iParentID, ENodeType eParentType, std::string sPath,
                                       ENodeType eType) const;
    bool IsElementWithPahtInParentNode(int iProjectID, int iParentID, const std::string& sParentName, ENodeType eParentType,
                                       const std::string& sPath) const;
    bool GetFolderIDsMatchingPath(int iInterfaceID, const std::string& sPath, std::vector<int>& vFolderIDs) const;
    bool FindNode(int iProjectID, const std::string& sPath, int& iNodeID, std::string& sName, ENodeType& eType) const;

    // Path helpers: byte strings, "/" as separator, folders end with "/".
    static void AddPathTerminator(std::string& sPath);
    static void DelPathTerminator(std::string& sPath);
    static void SplitPath(const std::string& sPath, std::vector<std::string>& vParts);
    static void GetFilenameFromPath(const std::string& sPath, std::string& sName);
    static void GetFolderNameFromPath(const std::string& sPath, std::string& sName);
    static void GetFolderLocationFromPath(const std::string& sPath, std::string& sLocation);
    static bool GetFileExtensionFromPath(const std::string& sPath, std::string& sExtension);
    static void GetFileNameNoExtensionFromPath(const std::string& sPath, std::string& sName);
    bool GetRelativePaths(std::string sBase, std::vector<std::string> vPaths, std::vector<std::string>& vRelative);
    bool GetAbsolutePaths(std::string sBase, std::vector<std::string> vRelative, std::vector<std::string>& vPaths);
    bool GetAbsolutePaths(std::string sBase, std::string sRelative, std::string& sPath);
    bool GetMainEditorDocument(int iInterfaceId, std::string& sPath, std::string& sText);

    // The disk, through the helper made in Init; null before it.
    FileSystemHelper* GetFileSystemHelper() { return m_pFileSystemHelper.get(); }

    // Adding items to the model; each is reported to the interface.
    bool AddProjectInCore(int iInterfaceID, const std::string& sName, const std::string& sLocation, bool bQuickProject,
                          int& iProjectID);
    bool AddFolderInCore(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                         const std::string& sLinkPath, ENodeType eType, bool bQuick, bool bReload, int& iFolderID);
    bool AddFolderInCoreRecursive(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                  const std::string& sPath, const std::string& sLinkPath, ENodeType eType, bool bQuick,
                                  bool bReload, int& iFolderID);
    // The scan with the chain of the folders above it; the folder itself
    // is pushed for its children and taken off again.
    bool AddFolderInCoreRecursive(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                  const std::string& sPath, const std::string& sLinkPath, ENodeType eType, bool bQuick,
                                  bool bReload, int& iFolderID, FolderChain& vChain);
    // bListed: the file was just found by a folder listing, so it is not
    // looked up on disk again. With pBatch the report joins that batch
    // instead of going out alone.
    bool AddFileInCore(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                       const std::string& sLinkPath, ENodeType eType, bool bQuickFile, bool bReload, int& iFileID,
                       bool bListed = false, SAddFiles* pBatch = nullptr);
    // Reports the batch's files, if any, and empties it.
    void SendAddedFiles(SAddFiles& batch);
    // A folder's files go to the interface in batches of at most this many.
    static constexpr size_t kFilesPerBatch = 2048;
    bool SetQuickProjectLocation(int iProjectID, const std::string& sLocation);
    bool SetQuickFileLocation(int iFileID, const std::string& sLocation);

    // The project file. Saving writes atomically and reports a failed write.
    bool SaveProjectFile(int iProjectID);
    bool LoadProjectFile(int iInterfaceID, const std::string& sPath);
    bool SaveProjectTreeFirstLevel(TiXmlElement* pSection, int iProjectID, const std::string& sProjectFilePath);
    bool SaveProjectShowedFiles(TiXmlElement* pSection, int iProjectID, const std::string& sProjectFilePath);
    bool LoadProjectTreeFirstLevel(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                   const std::string& sProjectFilePath);
    bool LoadProjectShowedFiles(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                const std::string& sProjectFilePath);
    // With turns on, a project file's folders are walked on a worker and
    // their items added in turns of the main loop that find nothing more
    // urgent to do; LoadProjectFile then answers once the first level is
    // read, and the project is whole when no opening is left. Off (the
    // default), everything happens inside LoadProjectFile. Only the program's
    // own loop may turn it on.
    // A project of at most uAtOnceItems items is still opened, and the disk
    // passed over, inside the call, as without turns.
    void SetLoadInTurns(bool bOn, size_t uAtOnceItems = kAtOnceItems)
    {
        m_bLoadInTurns = bOn;
        m_uAtOnceItems = uAtOnceItems;
    }
    static constexpr size_t kAtOnceItems = 2000;
    bool IsOpeningProjects() const { return !m_deqOpenings.empty(); }
    // Adds what is left of every opening at once, as the call that opened it
    // would have: what reads or changes the model as a whole comes after.
    void FinishOpenings();
    bool SetFileValidField(int iInterfaceID, int iFileID, bool bValid);
    bool SetFolderValidField(int iInterfaceID, int iFolderID, bool bValid);

    // File contents: loaded once per path in the form they were read in,
    // followed as the editors change, and their languages.
    bool LoadFileContent(int iFileID);
    bool LoadFileContentByFileContentID(int iFileContentID);
    bool SetFileContent(int iFileID, const std::string& sText);
    bool ClearFileContent(int iFileID);
    bool RefreshModifyState(int iInterfaceID, int iFileID, bool bModified);
    bool SetFileLang(int iFileID);
    bool ParseLangInfo(int iFileContentID, int& iLangID, std::string& sLangName, std::string& sShortName);
    bool IsHtmlFile(int iFileID, bool& bAnswer);
    bool IsPreviewableFile(int iFileID, bool& bAnswer);
    bool IsCssFile(int iFileID, bool& bAnswer);
    // The first file by id whose content has the path, exactly or else
    // without regard to case, loaded and with its language.
    bool GetFileInfo(const std::string& sPath, int& iFileID, int& iLangID, std::string& sText, long& lTime);
    bool GetFileInfo(std::vector<SFileInfoForWM>& vFiles);
    // Shows an open file in its editor and the preview.
    bool ChangeShowedFile(int iInterfaceID, int iFileID, bool bInsert, bool bSelect, bool bShowArea);

    // Open files: the editor that shows a file, the preview beside it, the
    // window's list of open files and closing with the save question.
    bool ShowFile(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea);
    bool InsertOpenFile(int iInterfaceID, int iFileID);
    bool AsociatedActionsForImages(int iInterfaceID, int iFileID);
    bool AsociatedActionsForPreviewableFiles(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea);
    bool AsociatedActionsForNonPreviewableFiles(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea);
    bool CSFileInManagersForPreviewableFiles(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus);
    bool CSFileInManagersForNonPreviewableFiles(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus);
    bool DoCloseFile();
    // With bSave a failed save stops the close: the file stays open.
    bool CloseFile(int iInterfaceID, int iFileID, bool bSave);
    bool HideEditorForPreviewableFiles(int iInterfaceID);
    bool HideEditorForNonPreviewableFiles(int iInterfaceID);
    bool GetNextFileToOpen(int iInterfaceID, int iEditorID, int& iFileID);
    bool IsFileOpenedInInterface(int iInterfaceID, int iFileID);
    bool SelectShowedFile(int iFileID);

    // Lookups. Path lookups that give an id match exactly first and only
    // then without regard to letter case.
    static bool IsFolderType(ENodeType eType);
    static bool IsFileType(ENodeType eType);
    static bool IsReferenceType(ENodeType eType);
    static bool IsLinkType(ENodeType eType);
    bool GetItemName(int iNodeID, ENodeType eType, std::string& sPath);
    // The folder that holds the project file.
    bool GetProjectMainFolderPath(int iProjectID, std::string& sPath);
    bool GetCurrentFilename(std::string& sPath);
    bool GetFileID(int iProjectID, const std::string& sPath, int& iFileID);
    bool GetFolderID(int iProjectID, const std::string& sPath, int& iFolderID);
    bool GetProjectsAmountInInterface(int iInterfaceID, int& iCount);
    bool IsFileInInternalProject(int iFileID, bool& bIn);
    bool IsFileInProject(int iProjectID, int iFileID, bool& bIn);
    bool IsFileInProject(int iFileID, int iProjectID);
    bool IsFileInProject(const std::string& sName, int iProjectID);
    bool IsFilePathInProject(int iProjectID, const std::string& sPath, bool& bIn);
    bool IsProjectInInterface(const std::string& sName, int iInterfaceID);
    bool GetAllReferences(int iProjectID, std::vector<std::string>& vPaths);
    bool GetAllReferences(int iProjectID, std::vector<STreeNode>& vNodes);

    // Removing items. The in-core forms change the model and report each
    // node; the disk forms move items to the Trash and leave the model.
    bool DeleteProjectInCore(int iInterfaceID, int iProjectID);
    bool DeleteFolderInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType);
    bool DeleteFolderContentInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType);
    bool DeleteFileInCore(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType);
    bool DeleteFileAndRelatedInCore(int iInterfaceID, int iFileID);
    bool DeleteProjectFromFS(int iProjectID, bool bAllItems);
    bool DeleteFolderFromFS(int iFolderID);
    bool DeleteFileFromFS(int iFileID);
    bool DeleteFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType);
    bool DeleteFile(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType);

    // Renaming and duplicating, on disk and in the model.
    bool RenameProjectInCore(int iInterfaceID, int iProjectID, const std::string& sNewName);
    bool RenameFolderInFS(int iFolderID, const std::string& sNewPath);
    bool RenameFolderInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType, const std::string& sNewPath,
                            const std::string& sOldPath);
    bool RenameFileInFS(int iFileID, const std::string& sNewPath);
    bool RenameFileInCore(int iInterfaceID, int iFileID, const std::string& sNewPath, const std::string& sOldPath);
    bool RenameProjectInProjectTree(int iProjectID, const std::string& sOldName, const std::string& sNewName);
    bool RenameFolderInProjectTree(int iFolderID, ENodeType eType, const std::string& sOldPath, const std::string& sNewPath);
    bool RenameFileInProjectTree(int iFileID, ENodeType eType, const std::string& sOldPath, const std::string& sNewPath);
    bool SetNodePath(int iNodeID, ENodeType eType, const std::string& sPath);
    bool DuplicateFileInFS(std::string& sPath, std::string& sLinkPath, const std::string& sNewName, ENodeType eType);
    bool DuplicateFolderInFS(std::string& sPath, std::string& sLinkPath, const std::string& sNewName, ENodeType eType);

    // Recent projects and files, the settings records' own lists.
    bool InitRecentProjects();
    bool ManageRecentProjects(std::vector<RecentProject>*& pList);
    bool ManageRecentFiles(std::vector<RecentFile>*& pList);
    bool InsertRecentProject(int iProjectID);
    bool InsertRecentFile(int iFileID);
    bool RemoveRecentProject(const std::string& sProjectPath);
    bool RemoveRecentFile(const std::string& sPath);
    bool RenameRecentProject(const std::string& sOldPath, const std::string& sNewPath, const std::string& sNewName);
    bool RenameRecentFile(const std::string& sOldPath, const std::string& sNewPath, const std::string& sNewName);
    bool LoadLastProject(int iInterfaceID, std::vector<RecentProject>* pList);

    // Saving: a content goes back to disk in the form it was read in. A
    // write that fails or is refused is reported, answers false and leaves
    // the content modified; the list forms try every entry.
    bool SaveFile(int iInterfaceID, int iFileID);
    bool SaveFileInFS(int iFileID);
    bool SaveFileInCore(int iInterfaceID, int iFileID);
    bool SaveFileAsInFS(int iFileID, const std::string& sNewPath);
    bool SaveFiles(int iInterfaceID, const std::map<int, SSaveFile>& mFiles);
    bool SaveProjectAll(int iInterfaceID, int iProjectID);
    bool Public_SaveProjectAll(int iInterfaceID, int iProjectID);
    bool SaveProjectAsk(int iInterfaceID, int iProjectID, const std::map<int, SSaveFile>& mFiles);
    // One entry per shared content, the first node of it in the list.
    bool GetProjectModifiedFiles(int iProjectID, bool bSkipQuickFiles, std::map<int, SSaveFile>& mFiles);
    bool GetFolderModifiedFiles(int iProjectID, int iFolderID, ENodeType eFolderType, bool bSkipQuickFiles,
                                bool bSave, std::map<int, SSaveFile>& mFiles);
    bool TrackChanges(bool bOn);

    // Resource folders: the application's under its resources folder, and
    // the user's library folders. Folder paths end with "/".
    bool GetBundleColorThemesFolder(std::string& sFolder);
    bool GetBundleDailyTipsFolder(std::string& sFolder);
    bool GetBundleShortCutsFolder(std::string& sFolder);
    bool GetBundleProjectThumbnailsFolder(std::string& sFolder);
    bool GetDefaultProjectThumbnailFile(std::string& sPath);
    bool GetBundleFileTemplatesFolder(std::string& sFolder);
    bool GetBundleProjectTemplatesFolder(std::string& sFolder);
    bool GetBundleSampleProjectTemplatesFolder(std::string& sFolder);
    bool GetBundleExampleFilesFolder(std::string& sFolder);
    bool GetUserLoomwrightFolder(std::string& sFolder);
    bool GetUserTemplatesFolder(std::string& sFolder);
    bool GetUserExampleFilesFolder(std::string& sFolder);
    bool GetUserFileTemplatesFolder(std::string& sFolder);
    bool GetUserProjectTemplatesFolder(std::string& sFolder);
    bool GetUserProjectThumbnailsFolder(std::string& sFolder);
    bool GetUserLogFolder(std::string& sFolder);
    bool GetUserCommonFolder(std::string& sFolder);
    bool CheckLibraryLoomwrightStructure();
    // The folder's entries but hidden ones, appended in listing order.
    bool GetFilesInFolder(std::string sFolder, std::vector<std::string>& vNames, bool bFullPaths, bool bKeepExtensions);
    bool StoreColorThemesInfo(const std::string& sFolder, std::vector<SColorThemeInfo>& vThemes, bool bBundleTheme);
    bool GetAppVersion(std::string& sVersion, std::string& sBuild);
    // "X.Y-BUILD": the text before the first "-" and the text after it.
    static void SplitAppVersion(const std::string& sText, std::string& sVersion, std::string& sBuild);
    static int BuildNumber(const std::string& sBuild);

    // File templates, looked up in the user's folder, then the application's.
    bool StoreFileTemplatesInfo(const std::string& sFolder, std::vector<STemplateInfo>& vTemplates, int& iMainIndex);
    bool GetFileTemplateExtension(const std::string& sPath, std::string& sExtension);
    bool GetFileTemplateDfltTemplateExt(const std::string& sPath, bool& bFlag);
    bool GetFileTemplateMainTemplateFlag(const std::string& sPath, bool& bFlag);
    bool FindFileTemplate(const std::string& sName, std::string& sPath);
    // False when the template is missing or not one, or the file could not be written.
    bool CreateFileFromTemplate(int iInterfaceID, int iProjectID, const std::string& sPath,
                                const std::string& sTemplateName);
    void ManageFileTemplatePlaceHolders(int iInterfaceID, int iProjectID, const std::string& sPath, std::string& sText);
    // The clock that the placeholders read once per file; the system's when unset.
    void SetClock(std::function<std::time_t()> fnClock);

    // Project templates, looked up in the user's folder, the application's
    // and its sample folder; example files and thumbnails user first.
    bool StoreProjectTemplatesInfo(const std::string& sFolder, std::vector<SProjectTemplateInfo>& vTemplates);
    bool GetProjectTemplateThumb(const std::string& sTemplatePath, std::string& sPicturePath);
    bool FindProjectThumbnail(const std::string& sName, std::string& sPath);
    bool FindProjectTemplate(const std::string& sName, std::string& sPath);
    bool FindExampleFile(const std::string& sName, std::string& sPath);
    // False also when the project folder is missing afterwards.
    bool CreateFolderFromTemplate(std::string sFolder, const std::string& sTemplateName);
    bool CreateFolderStructure(const TiXmlElement* pElement, std::string sFolder);
    // Sources and destinations stay below their folders; a component that
    // leaves them, or whose source is missing, stops the copying.
    bool CopyComponents(const TiXmlElement* pElement, std::string sFolder);
    void GetPluginProjectName(int iInterfaceID, std::string sLocation, std::string& sName);

    // The solution file: the window's normal projects, saved and reopened
    // together. Opening declines while the window holds unsaved work.
    bool SaveSolution(int iInterfaceID);
    bool LoadSolution(int iInterfaceID);
    bool GetSolutionFilePath(std::string& sPath);
    // Opens the template's secondary file, then its main file; only file
    // nodes are shown.
    bool ShowTemplateMainFile(const std::string& sTemplateName, int iInterfaceID, int iProjectID);

    // Closing everything in a window, and what a close would ask about.
    bool CloseAll(int iInterfaceID, std::map<int, SSaveFile>& mFiles);
    bool GetInterfaceModifiedFiles(int iInterfaceID, bool bSkipQuick, std::map<int, SSaveFile>& mFiles);
    bool GetInterfaceQuickFiles(int iInterfaceID, std::map<int, SSaveFile>& mFiles);
    bool GetInterfaceQuickProjects(int iInterfaceID, std::map<int, SSaveProject>& mProjects);

    // Projects and folders saved as user templates. Names that would leave
    // the template folders are refused before anything is copied.
    bool OnFolderSaveAsTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName);
    bool SaveFolderAsTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName);
    bool SetUserProjectTemplateMainFile(const std::string& sName, const std::string& sPath);
    bool SetUserProjectTemplateSecondaryFile(const std::string& sName, const std::string& sPath);
    bool ProjectSaveAsTemplateShowDialog();
    bool ProjectSaveAsTemplateChecks();
    bool DoProjectSaveAsTemplate();
    bool SaveProjectAsTemplate(int iInterfaceID, int iProjectID, const std::string& sName);
    bool SaveUserExampleFiles(int iProjectID, const std::string& sName);
    bool SaveTemplateInformation(const std::string& sName, TiXmlElement* pRoot);
    bool SaveTemplateStructure(TiXmlElement* pRoot);
    bool SaveTemplateComponents(const std::string& sName, TiXmlElement* pRoot);
    bool SaveTemplateMainFiles(int iInterfaceID, int iProjectID, TiXmlElement* pRoot);

    // Dialog flows. The name checks judge bytes, whatever the locale: blanks
    // are 0x09 to 0x0D and 0x20; nine bytes and the names "." and ".." are
    // not valid names.
    static bool IsEmptyOrSpaces(const std::string& sText);
    static bool IsValidNameForFileSystem(const std::string& sName);
    // The setting "DefProjectLocation" when it is an absolute path, else the
    // documents folder; always ends with "/".
    bool GetDefaultProjectLocation(std::string& sLocation);

    // New projects: quick, sample, plug-in, from a template, from a selection.
    bool DoQuickNewProject(int iInterfaceID);
    bool DoNewSampleProject(int iInterfaceID);
    void GetQuickProjectName(int iInterfaceID, const std::string& sLocation, std::string& sName);
    void GetSampleProjectName(int iInterfaceID, const std::string& sLocation, std::string& sName);
    // A project that fails after it entered the window leaves it again and
    // is reported; the disk is left as it is.
    bool AddProjectFromTemplate(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                                const std::string& sTemplateName, bool bQuick, bool bShowMainFile, int& iProjectID);
    bool NewPluginProjectChecks();
    bool DoNewPluginProject();
    bool Treat_NPP_ProjectNameIsEmpty();
    bool Treat_NPP_NotValidProjectName();
    bool Treat_NPP_ProjectNameExistsInFS();
    bool Treat_NPP_ProjectNameExistsInInterface();
    bool GetProjectTemplates(std::vector<SProjectTemplateInfo>& vTemplates);
    bool NewProjectFromTemplateChecks();
    bool DoNewProjectFromTemplate();
    bool Treat_NPFT_ProjectNameIsEmpty();
    bool Treat_NPFT_NotValidProjectName();
    bool Treat_NPFT_ProjectNameExistsInFS();
    bool Treat_NPFT_ProjectNameExistsInInterface();
    bool NewProjectFromSelectionChecks();
    bool DoNewProjectFromSelection();
    bool AddProjectFromSelection(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                                 const std::vector<std::string>& vPaths, int& iProjectID);
    bool Treat_NPFS_ProjectNameIsEmpty();
    bool Treat_NPFS_NotValidProjectName();
    bool Treat_NPFS_ProjectNameExistsInFS();
    bool Treat_NPFS_ProjectNameExistsInInterface();

    // New projects from a server or a web site, and their completions.
    bool NewProjectFromServerChecks();
    bool NewProjectFromServerDialog2Checks();
    bool NewProjectFromServerRemoteChecks();
    bool DoNewProjectFromServer();
    bool AddProjectFromServer(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                              const std::string& sRemotePath, std::vector<SElementInfo>& vItems, int iServerID);
    bool Treat_NPFFS_ProjectNameIsEmpty();
    bool Treat_NPFFS_NotValidProjectName();
    bool Treat_NPFFS_ProjectNameExistsInFS();
    bool Treat_NPFFS_ProjectNameExistsInInterface();
    bool Treat_NPFFS_NoServerSelected();
    bool Treat_NPFFS_NoSelectedItems();
    bool Treat_NPFFS_LocalPathIsEmpty();
    bool NewProjectFromWebsiteChecks();
    bool DoNewProjectFromWebsite();
    bool AddProjectFromWebsite(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                               const std::string& sSiteAddress, int iDownloadKind);
    bool Treat_NPFW_ProjectNameIsEmpty();
    bool Treat_NPFW_NotValidProjectName();
    bool Treat_NPFW_ProjectNameExistsInFS();
    bool Treat_NPFW_ProjectNameExistsInInterface();
    // The local folder made (or found) and the empty project added; its id.
    bool StartRemoteProject(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                            std::string& sFolder, int& iProjectID);
    bool FinishRemoteProject(int iProjectID);
    bool ThrowAwayRemoteProject(int iInterfaceID, const std::string& sFolder, int iProjectID);

    // Files and folders opened without a project.
    bool OpenFileChecks();
    bool Check_OF_FileNameExistsInInternalProject();
    bool Treat_OF_FileNameExistsInInternalProject();
    bool DoOpenFile();
    bool OpenFile(int iInterfaceID, const std::string& sPath);
    bool OpenFolder(int iInterfaceID, const std::string& sPath);

    // New folders named in the tree.
    void GetNewFolderName(int iInterfaceID, const std::string& sParentPath, std::string& sName);
    bool NewFolderChecks();
    bool DoNewFolder();
    bool AddNewFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                      const std::string& sLinkPath, ENodeType eType, int& iFolderID);
    bool Check_NF_FolderNameExistsInParent();
    bool Treat_NF_FolderNameIsEmpty();
    bool Treat_NF_NotValidFolderName();
    bool Treat_NF_FolderNameExistsInFS();
    bool Treat_NF_FolderNameExistsInParent();

    // Quick files, new files and new files in a folder. Replacing acts on
    // exactly the path given, in every project.
    bool DoQuickFile(int iInterfaceID);
    void GetQuickFileName(int iInterfaceID, const std::string& sLocation, std::string& sName);
    bool AddNewFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                    const std::string& sLinkPath, ENodeType eType, const std::string& sTemplateName, bool bQuick,
                    int& iFileID);
    bool GetProjectsNames(int iInterfaceID, std::vector<std::string>& vNames, int iSelectedProjectID, bool& bFound,
                          int& iSelectedIndex);
    bool GetFileTemplates(std::vector<STemplateInfo>& vTemplates, int& iMainIndex);
    bool GetProjectID(int iInterfaceID, const std::string& sProjectName, int& iProjectID);
    bool NewFileChecks();
    bool DoNewFile();
    bool Treat_NFI_NoSelectedProject();
    bool Treat_NFI_FileNameIsEmpty();
    bool Treat_NFI_NotValidFileName();
    bool Treat_NFI_FileNameExistsInFS();
    bool FolderNewFileChecks();
    bool DoFolderNewFile();
    bool Check_FNFI_FileNameExistsInParent();
    bool Treat_FNFI_FileNameIsEmpty();
    bool Treat_FNFI_NotValidFileName();
    bool Treat_FNFI_FileNameExistsInFS();
    bool Treat_FNFI_FileNameExistsInParent();

    // Theme packages, unpacked by the interface, become user templates.
    bool GetDisplayNameFromMarrowbyTheme(const std::string& sManifest, std::string& sName);

    // Debugging aids: parts of the model on standard output. Nothing calls them.
    bool TestInterface(int iInterfaceID);
    bool TestProject(int iProjectID);
    bool TestFolders();
    bool TestFiles();
    bool TestFilesContent();
    bool TestOpenFiles(int iInterfaceID);
    static double timeval_diff(const timeval* pA, const timeval* pB);

    // Operations its binder forwards.
    bool OnQuickNewProject(int);
    bool OnNewSampleProject(int);
    bool OnNewPluginProject(int);
    bool OnNewPluginProjectDialogOK(const std::string&);
    bool On_NPP_ProjectNameIsEmpty_OK();
    bool On_NPP_NotValidProjectName_OK();
    bool On_NPP_ProjectNameExistsInFS_OK();
    bool On_NPP_ProjectNameExistsInInterface_OK();
    bool OnNewProjectFromTemplate(int);
    bool OnNewProjectFromTemplateDialogOK(const std::string&, const std::string&, const std::string&);
    bool On_NPFT_ProjectNameIsEmpty_OK();
    bool On_NPFT_NotValidProjectName_OK();
    bool On_NPFT_ProjectNameExistsInFS_OK();
    bool On_NPFT_ProjectNameExistsInInterface_OK();
    bool OnNewProjectFromSelection(int);
    bool OnNewProjectFromSelectionDialogOK(const std::string&, const std::string&);
    bool OnNewProjectFromSelectionDialog2OK(const std::vector<std::string>&);
    bool On_NPFS_ProjectNameIsEmpty_OK();
    bool On_NPFS_NotValidProjectName_OK();
    bool On_NPFS_ProjectNameExistsInFS_OK();
    bool On_NPFS_ProjectNameExistsInInterface_OK();
    bool OnNewProjectFromServer(int);
    bool OnNewProjectFromServerDialogOK(const std::string&, const std::string&);
    bool OnNewProjectFromServerDialog2OK(const std::string&, std::vector<SElementInfo>&, int);
    bool On_NPFFS_ProjectNameIsEmpty_OK();
    bool On_NPFFS_NotValidProjectName_OK();
    bool On_NPFFS_ProjectNameExistsInFS_OK();
    bool On_NPFFS_ProjectNameExistsInInterface_OK();
    bool On_NPFFS_NoServerSelected_OK();
    bool On_NPFFS_LocalPathIsEmpty_OK();
    bool On_NPFFS_NoSelectedItems_OK();
    bool AddProjectFromServerRemoteOK(int, const std::string&, std::vector<SElementInfo>&, int);
    bool AddProjectFromServerRemoteCancel(int, const std::string&, int);
    bool OnNewProjectFromWebsite(int);
    bool OnNewProjectFromWebsiteDialogOK(const std::string&, const std::string&, const std::string&, int);
    bool On_NPFW_ProjectNameIsEmpty_OK();
    bool On_NPFW_NotValidProjectName_OK();
    bool On_NPFW_ProjectNameExistsInFS_OK();
    bool On_NPFW_ProjectNameExistsInInterface_OK();
    bool AddProjectFromWebsiteRemoteOK(int, const std::string&, int);
    bool AddProjectFromWebsiteRemoteCancel(int, const std::string&, int);
    bool OnOpenFile(int);
    bool OnOpenFileDialogOK(const std::string&);
    bool On_OF_FileNameExistsInInternalProject_OK();
    bool OnOpenFileFromFinder(int, const std::string&);
    bool OnOpenFileFromDragAndDrop(int, const std::string&);
    bool OnOpenFolderFromFinder(int, const std::string&);
    bool OnOpenProject(int);
    bool OnOpenProjectDialogOK(const std::string&);
    bool OnOpenRecentElement(int, const std::string&);
    bool OnOpenProjectOrFileDialogOK(const std::string&);
    bool DoOpenProject();
    bool DoOpenProjectOrFile();
    bool OnLoadSolution(int);
    bool OnNewFolder(int, int, int, ENodeType);
    bool OnNewFolderDialogOK(const std::string&);
    bool GetNewFolderSuggestedName(std::string&);
    bool On_NF_FolderNameIsEmpty_OK();
    bool On_NF_NotValidFolderName_OK();
    bool On_NF_FolderNameExistsInFS_OK();
    bool On_NF_FolderNameExistsInParent_OK();
    bool OnCopyLinkExistFF(int, int, int, ENodeType);
    bool OnCopyLinkExistFFDialogOK(const std::string&, bool);
    bool On_CLEFF_FFExistsInFS_OK();
    bool On_CLEFF_FFExistsInParent_OK();
    bool OnQuickFile(int);
    bool OnNewFile(int);
    bool OnNewFileDialogOK(const std::string&, const std::string&, const std::string&, const std::string&);
    bool On_NFI_NoSelectedProject_OK();
    bool On_NFI_FileNameIsEmpty_OK();
    bool On_NFI_NotValidFileName_OK();
    bool On_NFI_FileNameExistsInFS_OK(bool);
    bool OnFolderNewFile(int, int, int, ENodeType);
    bool OnFolderNewFileDialogOK(const std::string&, const std::string&);
    bool On_FNFI_FileNameIsEmpty_OK();
    bool On_FNFI_NotValidFileName_OK();
    bool On_FNFI_FileNameExistsInFS_OK(bool);
    bool On_FNFI_FileNameExistsInParent_OK();
    bool OnAddExistingFilesOrFolders(int);
    bool OnAddExistingFilesOrFoldersDialogOK(const std::string&, const std::vector<std::string>&);
    bool On_AEFOF_NoSelectedProject_OK();
    bool On_AEFOF_FFNameExistsInProjectRoot_OK();
    bool OnProjectAddExistingFilesOrFolders(int, int);
    bool OnProjectAddExistingFilesOrFoldersDialogOK(const std::vector<std::string>&);
    bool On_PAEFOF_FFNameExistsInProjectRoot_OK();
    bool OnExternalDragDrop(std::vector<std::string>&, int, ENodeType);
    bool On_EDD_DragExistsInFS_OK(bool);
    bool OnInternalDragDrop(std::vector<std::pair<int, ENodeType>>&, int, ENodeType);
    bool On_IDD_DragExistsInFS_OK(bool);
    bool OnUploadProject(int, int);
    bool OnUploadProjectDialogOK(bool);
    bool UploadProjectRemoteResponse(bool);
    bool OnUploadFolder(int, int, int, ENodeType);
    bool OnUploadFolderDialogOK(bool);
    bool UploadFolderRemoteResponse(bool);
    bool OnUploadFile(int, int, int, ENodeType);
    bool OnUploadFileDialogOK(bool);
    bool UploadFileRemoteResponse(bool);
    bool OnDuplicateFile(int, int, int, ENodeType);
    bool OnDuplicateFileDialogOK(bool);
    bool OnDuplicateFolder(int, int, int, ENodeType);
    bool OnDuplicateFolderDialogOK(bool);
    bool OnDeleteFileReference(int, int, int, ENodeType);
    bool OnDeleteFileReferenceDialogOK(bool);
    bool OnDeleteFolderReference(int, int, int, ENodeType);
    bool OnDeleteFolderReferenceDialogOK(std::map<int, SSaveFile>&);
    bool OnRepairFileRef(int, int, int);
    bool OnRepairFileRefDialogOK(const std::string&);
    bool On_RFR_NotValidReference_OK();
    bool OnRepairFolderRef(int, int, int);
    bool OnRepairFolderRefDialogOK(const std::string&);
    bool On_RFOR_NotValidReference_OK();
    bool OnDeleteFile(int, int);
    bool OnDeleteFileDialogOK(bool);
    bool OnDeleteFolder(int, int);
    bool OnDeleteFolderDialogOK(bool);
    bool OnDeleteProject(int, int);
    bool OnDeleteProjectDialog1OK(bool);
    bool OnDeleteProjectDialog2OK(std::map<int, SSaveFile>&);
    bool DoDeleteFile();
    bool DoDeleteFolder();
    bool DoDeleteProject();
    bool DeleteProject(int iInterfaceID, int iProjectID, bool bAllFiles, std::map<int, SSaveFile>& mFiles);
    bool OnProjectRename(int, int);
    bool OnProjectRenameDialogOK(const std::string&);
    bool On_PR_ProjectNameIsEmpty_OK();
    bool On_PR_NotValidProjectName_OK();
    bool On_PR_ProjectNameExistsInFS_OK();
    bool On_PR_ProjectNameExistsInInterface_OK();
    bool OnFolderRename(int, int, int, ENodeType);
    bool OnFolderRenameDialogOK(const std::string&);
    bool On_FR_FolderNameIsEmpty_OK();
    bool On_FR_NotValidFolderName_OK();
    bool On_FR_FolderNameExistsInFS_OK();
    bool On_FR_FolderNameExistsInParent_OK();
    bool OnFileRename(int, int, int, ENodeType);
    bool OnFileRenameDialogOK(const std::string&);
    bool On_FIR_FileNameIsEmpty_OK();
    bool On_FIR_NotValidFileName_OK();
    bool On_FIR_FileNameExistsInFS_OK();
    bool On_FIR_FileNameExistsInParent_OK();
    bool OnFileSave(int, int);
    bool OnFileSaveAs(int, int);
    bool OnSaveNormalFileAs(int iInterfaceID, int iFileID);
    bool OnSaveQuickFileAs(int iInterfaceID, int iFileID, PFN_FlowCompletion pfnCompletion, void* pUserParam);
    bool SaveNormalFileAsChecks();
    bool SaveQuickFileAsChecks();
    bool DoSaveNormalFileAs();
    bool DoSaveQuickFileAs();
    bool SaveNormalFileAs(int iInterfaceID, int iFileID, const std::string& sLocation, const std::string& sFileName);
    bool SaveQuickFileAs(int iInterfaceID, int iFileID, const std::string& sLocation, const std::string& sFileName);
    bool Treat_SNFA_FileNameIsEmpty();
    bool Treat_SNFA_NotValidFileName();
    bool Treat_SNFA_FileNameExistsInFS();
    bool Treat_SQFA_FileNameIsEmpty();
    bool Treat_SQFA_NotValidFileName();
    bool Treat_SQFA_FileNameExistsInFS();
    bool OnSaveNormalFileAsDialogOK(const std::string&, const std::string&);
    bool On_SNFA_FileNameIsEmpty_OK();
    bool On_SNFA_NotValidFileName_OK();
    bool On_SNFA_FileNameExistsInFS_OK();
    bool OnSaveQuickFileAsDialogOK(const std::string&, const std::string&);
    bool On_SQFA_FileNameIsEmpty_OK();
    bool On_SQFA_NotValidFileName_OK();
    bool On_SQFA_FileNameExistsInFS_OK();
    bool OnSaveAll(int);
    bool SaveAll(int iInterfaceID);
    bool OnProjectSaveAll(int, int);
    bool OnSaveProjectAs(int iInterfaceID, int iProjectID);
    bool OnSaveQuickProjectAs(int iInterfaceID, int iProjectID, PFN_FlowCompletion pfnCompletion, void* pUserParam);
    bool SaveQuickProjectAsChecks();
    bool DoSaveQuickProjectAs();
    bool SaveQuickProjectAs(int iInterfaceID, int iProjectID, const std::string& sLocation, const std::string& sProjectName);
    bool Treat_SQPA_FileNameIsEmpty();
    bool Treat_SQPA_NotValidFileName();
    bool Treat_SQPA_FileNameExistsInFS();
    bool OnSaveQuickProjectAsDialogOK(const std::string&, const std::string&);
    bool On_SQPA_FileNameIsEmpty_OK();
    bool On_SQPA_NotValidFileName_OK();
    bool On_SQPA_FileNameExistsInFS_OK();
    bool OnSaveSolution(int);
    bool OnProjectSaveAsTemplate(int, int);
    bool OnProjectSaveAsTemplateSaveProjectDialogOK(bool);
    bool OnProjectSaveAsTemplateDialogOK(const std::string&);
    bool On_PSAT_TemplateNameIsEmpty_OK();
    bool On_PSAT_NotValidTemplateName_OK();
    bool On_PSAT_TemplateNameExistsInFS_OK();
    bool OnImportMarrowbyTheme(const std::string&);
    bool OnImportMarrowbyThemeOpenError(const std::string&);
    bool OnImportMarrowbyThemeReadError(const std::string&);
    bool OnImportMarrowbyThemeTooLarge(const std::string&);
    bool OnProjectClose(int, int);
    bool OnCloseNormalProject(int iInterfaceID, int iProjectID);
    bool OnCloseNormalProjectDialogOK(std::map<int, SSaveFile>&);
    bool DoCloseNormalProject();
    bool NormalProjectClose(int iInterfaceID, int iProjectID, std::map<int, SSaveFile>& mFiles);
    bool OnCloseQuickProject(int iInterfaceID, int iProjectID);
    bool CloseQuickProjectChecks();
    bool Treat_CQP_ProjectNameIsEmpty();
    bool Treat_CQP_NotValidProjectName();
    bool Treat_CQP_ProjectNameExistsInFS();
    bool DoCloseQuickProject();
    bool QuickProjectClose(int iInterfaceID, int iProjectID, bool bSave, const std::string& sProjectName,
                           const std::string& sLocation);
    bool OnCloseQuickProjectDialog1OK(bool);
    bool OnCloseQuickProjectDialog2OK(const std::string&, const std::string&);
    bool On_CQP_ProjectNameIsEmpty_OK();
    bool On_CQP_NotValidProjectName_OK();
    bool On_CQP_ProjectNameExistsInFS_OK();
    bool OnCloseInterface(int);
    static bool CloseInterfaceSaveQuickFilesAndProjects(void* pUserParam);
    static bool CloseAllSaveQuickFilesAndProjects(void* pUserParam);
    static bool CloseApplicationSaveQuickFilesAndProjects(void* pUserParam);
    bool DoCloseInterface();
    bool DoCloseAll();
    bool DoCloseApplication();
    bool CloseInterface(int iInterfaceID, std::map<int, SSaveFile>& mFiles);
    bool CloseApplication(int iInterfaceID, std::map<int, SSaveFile>& mFiles);
    bool GetApplicationModifiedFiles(bool bSkipQuick, std::map<int, SSaveFile>& mFiles);
    bool GetApplicationQuickFiles(std::map<int, SSaveFile>& mFiles);
    bool GetApplicationQuickProjects(std::map<int, SSaveProject>& mProjects);
    bool OnCloseInterfaceDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseAll(int);
    bool OnCloseAllDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseApplication();
    bool OnCloseApplicationDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseFile(int);
    bool OnCloseFileDialogOK(bool);
    bool OnShowFile(int, int);
    bool OnShowFile(int, int, bool, bool);
    bool OnChangeShowedFile(int, int, bool);
    bool OnShowInFinder(int, ENodeType);
    bool OnEditorActivate(int, int);
    bool ModifyFileContent(int, const std::string&);
    bool SelectShowCurrentFile();
    bool OnCurTextModified(int);
    // The editor shows a long file's whole text now.
    bool OnEditorTextWhole(int iEditorID);
    bool GetProjectName(int, std::string&);
    bool GetProjectID(int, int&);
    bool GetNodeName(int iNodeID, ENodeType eType, std::string& sName) const;
    bool GetNodeName(int iNodeID, ENodeType eType, std::string& sPath, std::string& sName) const;
    bool IsFileLink(int, bool&);
    bool IsFileReference(int, bool&);
    bool IsModifiedFile(int, bool&);
    bool IsFileInFileSystem(const std::string&, bool&);
    bool IsFileOpenedInInterface(int, int, int&);
    bool GetAllManagedFiles(std::map<std::string, std::list<SFileInfoExt>>&);
    // The same map without the disk times, which cost a look at every file;
    // mTimePaths gives, by file id, the path whose disk time a file has when
    // that is not its own path (a link's target).
    bool GetAllManagedFileNames(std::map<std::string, std::list<SFileInfoExt>>&, std::map<int, std::string>& mTimePaths);
    // A part of those files, in the order of their ids: at most uMax whose
    // ids follow iAfterID; fewer when no more follow.
    bool GetManagedFileNamesAfter(int iAfterID, size_t uMax, std::vector<SFileInfoExt>&,
                                  std::map<int, std::string>& mTimePaths);
    bool GetAllEditableFiles(std::vector<SFileInfo>&);
    // The same list without the disk times, which cost a look at every file.
    bool GetAllEditableFileNames(std::vector<SFileInfo>&);
    // A part of that list: at most uMax files whose ids follow iAfterID;
    // iLastFileID is the highest file id now (new files get higher ones).
    bool GetEditableFileNamesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>&, int& iLastFileID);
    bool GetAllOpenEditableFiles(std::vector<SFileInfo>&);
    bool GetAllOpenEditableFiles(std::vector<SFileInfoExtForOpenFiles>&);
    bool GetAllPreviewableFiles(std::vector<SFileInfo>&, bool);
    // A part of the previewable files, as GetEditableFileNamesAfter parts
    // the editable ones.
    bool GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>&, int& iLastFileID);
    bool IsthereElementsInProjectTree(int, bool&);
    bool GetInternalProjectID(int, int&);
    bool GetShowedCssFile(int, int&);
    bool GetPathRelativeToProject(int iProjectID, int iNodeID, ENodeType eType, std::string& sPath) const;
    // The items an upload sends, read from the disk.
    bool GetProjectItemsRemoteInfo(int iProjectID, std::vector<SElementInfo>& vItems);
    bool GetFolderItemRemoteInfo(int iFolderID, ENodeType eType, SElementInfo& item);
    bool GetFileItemRemoteInfo(int iFileID, ENodeType eType, SElementInfo& item);
    bool GetFileID(const std::string&, int&);
    bool GetNodeID(const std::string&, int&);
    bool GetFileLangID(int, int&);
    // The language a file's name gives, without reading the file: its
    // language when that is known already, else the one of its extension,
    // which differs from it only among the HTML and the CSS kinds.
    bool GetFileNameLangID(int iFileID, int& iLangID);
    bool GetLangInfo(int, int&, std::string&, std::string&);
    bool GetFileImageFlag(int, bool&);
    bool GetFileContent(int, std::string&);
    bool GetFileContent(const std::string&, std::string&);
    // The text the model holds for a file (bHeld), or else the path its text
    // is read from; nothing is loaded.
    bool GetFileTextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld);
    // The text of every modified file by its path: what differs from the disk.
    bool GetModifiedTexts(std::map<std::string, std::string>& mTexts);
    bool GetFileSystemLastSave(int, SDate&);
    bool GetFileSystemLastSave(int, long&);
    bool GetFileLastModificationDate(int, long&);
    // Dates of a file: the disk time of a path, and the content's stamps.
    bool GetFileSystemLastSave(std::string sPath, long& lTime);
    bool GetFileSystemLastSave(std::string sPath, SDate& date);
    bool GetFileLastSave(int iFileID, long& lTime);
    bool GetFileLastSave(int iFileID, SDate& date);
    bool GetFileLastModificationDate(int iFileID, SDate& date);
    bool GetFileLastAskForUpdate(int iFileID, long& lTime);
    bool GetAllManagedFiles(std::vector<SFileInfo>& vFiles);
    // The project's valid, editable open files in the window's order,
    // previewable ones apart from the others.
    bool GetAllOpenEditableFilesInProject(int iProjectID, std::vector<int>& vPreviewable, std::vector<int>& vOthers);
    bool GetFileName(int, std::string&);
    bool GetFileNameAlt(int, std::string&);
    bool GetMainEditorID(int, int&);
    bool GetEditor2ID(int, int&);
    bool GetColorThemes(std::vector<SColorThemeInfo>&);
    bool GetBundleColorThemes(std::vector<SColorThemeInfo>&);
    bool GetBundlePluginsFolder(std::string&);
    bool GetBundleSnippetsFolder(std::string&);
    bool GetImportExportExec(std::string&);
    bool GetWgetExec(std::string&);
    bool GetDailyTipsFile(std::string&);
    bool GetShortCutsFile(std::string&);
    bool GetUserColorThemesFolder(std::string&);
    bool GetUserPluginsFolder(std::string&);
    bool GetUserSnippetsFolder(std::string&);
    bool GetSharedSettingsFile(std::string&);
    bool GetCommLogFile(std::string&);
    bool GetRelativePaths(std::string sBase, std::string sPath, std::string& sRelative);
    bool GetDefaultLocation(std::string& sLocation);
    bool GetAppVersion(std::string&, int&);
    bool ShowAndStartProgressBar();
    bool HideAndStopProgressBar();
    bool ShowAndStartProgressForItem(int, int, ENodeType);
    bool HideAndStopProgressForItem(int, int, ENodeType);
    bool ShowTaskBarMessage();
    bool SendTaskBarMessage(const wxString&, bool);
    bool HideTaskBarMessage();
    bool ValidateRemoteMenu(int, ENodeType, bool&);
    bool ValidateUploadContextMenuItems(int, ENodeType, bool&);
    bool ValidateCancelContextMenuItems(int, ENodeType, bool&);
    bool ValidateShowInBroserContextMenuItems(int, ENodeType, bool&);
    bool ValidateConfigurationContextMenuItems(int, ENodeType, bool&);
    bool ValidateUploadMenuItems(int, ENodeType, bool&);
    bool ValidateCancelMenuItems(int, ENodeType, bool&);
    bool ValidateConfigurationMenuItems(int, ENodeType, bool&);
    bool CheckForUpdateFilesFromFileSystem();
    bool UpdateFilesFromFileSystem(std::map<int, SUpdateFile>&);
    bool UpdateNewItemsInProjectArea();
    bool UpdateMissingItemsInProjectArea();
    // The missing-items step for the children of one node (project or folder).
    bool CheckMissingItemsInNode(int iInterfaceID, int iProjectID, int iNodeID, const std::string& sName, ENodeType eType);
    // With turns on, the two passes go on in turns of the loop, after what
    // is already under way, and a project being opened is looked at once it
    // is whole.
    bool IsPassingOverDisk() const { return !m_deqDiskPasses.empty(); }
    // How many items and folders the passes in turns have looked up on disk.
    size_t DiskPassLooks() const { return m_uDiskPassLooks; }

private:
    // A file an editor showed when the project was saved.
    struct SShowedFile
    {
        std::string sPath;
        int iFirstVisibleLine = 0;
        int iCursorPosition = 0;
    };
    // A project whose file was read and whose items are being added.
    struct SOpening
    {
        std::shared_ptr<ProjectLoad> pLoad;
        int iInterfaceID = -1;
        int iProjectID = -1;
        int iRootID = -1;
        ENodeType eRootType = ENT_Project;
        std::string sPath;
        bool bShowedSection = false;
        std::vector<SShowedFile> vShowed;
        int iServerID = -1;
        std::string sRemotePath;
        // Taken from the walk, added up to uNext.
        std::vector<ProjectLoad::SEntry> vTaken;
        size_t uNext = 0;
        // The folder of each slot of the walk.
        std::vector<std::pair<int, ENodeType>> vSlots;
    };
    enum EOpeningStep
    {
        EOS_Added,
        EOS_Failed,
        // The turn's time is up.
        EOS_Paused,
        // The walk has found nothing more yet.
        EOS_Waiting,
    };
    using Clock = std::chrono::steady_clock;
    std::vector<ProjectLoad::SItem> ReadFirstLevelItems(const TiXmlElement* pSection, const std::string& sBase);
    std::vector<SShowedFile> ReadShowedFiles(const TiXmlElement* pSection, const std::string& sBase);
    void ShowLoadedFiles(int iInterfaceID, int iProjectID, const std::vector<SShowedFile>& vShowed);
    // The steps of a load after its items: the tree, the shown files, the
    // recent projects, the hosted listing.
    bool EndProjectFileLoad(const SOpening& opening);
    // Adds the walk's items until it has ended, or until the deadline.
    EOpeningStep AddOpeningEntries(SOpening& opening, const Clock::time_point* pDeadline);
    bool AddOpeningEntry(SOpening& opening, const ProjectLoad::SEntry& entry, SAddFiles& batch);
    void StartOpening(std::unique_ptr<SOpening> pOpening);
    void PostTurn(bool& bPosted, void (ProjectManager::*pfnContinue)());
    void PostOpeningsTurn();
    void ContinueOpenings();
    void EndFirstOpening(bool bAdded);
    // The disk passes that passed over a project being opened run for it now.
    void AfterOpenings();
    bool IsOpening(int iProjectID) const;
    void DropOpening(int iProjectID);

    // The missing-items or the new-items pass, cut into turns.
    // What the walk of an opening found, for a walk again once it is whole.
    struct SWalked
    {
        int iProjectID = -1;
        std::vector<ProjectLoad::SItem> vFirstLevel;
        uint64_t uMark = 0;
        size_t uItems = 0;
    };
    struct SDiskPass
    {
        struct SFrame
        {
            int iInterfaceID = -1;
            int iProjectID = -1;
            // The children of a folder being walked, looked at up to uNext.
            std::vector<STreeNode> vChilds;
            size_t uNext = 0;
        };
        bool bMissing = true;
        bool bBegun = false;
        // Projects being opened when the pass was asked for: their passes
        // come once they are whole.
        std::set<int> setLeftToOpenings;
        // Projects whose folders' contents are left alone: a walk after their
        // opening found on disk what the opening added.
        std::set<int> setFirstLevelOnly;
        // The walks again of projects just opened, before the passes.
        std::vector<std::pair<SWalked, std::shared_ptr<ProjectLoad>>> vRewalks;
        std::vector<std::pair<int, int>> vProjects;
        size_t uProject = 0;
        std::vector<SFrame> vFrames;
        bool bFoldersTaken = false;
        std::vector<int> vFolderIDs;
        size_t uFolder = 0;
    };
    enum EChildLook
    {
        // Not in the model, or handled as missing (or kept for its unsaved text).
        ECL_Gone,
        ECL_FileThere,
        ECL_FolderThere,
    };
    EChildLook LookForMissingChild(int iInterfaceID, int iProjectID, const STreeNode& child, bool& bAllDone);
    bool QueueDiskPass(bool bMissing);
    bool PassesInTurns() const;
    void PostDiskPassTurn();
    void ContinueDiskPasses();
    bool StepMissingPass(SDiskPass& pass);
    bool StepNewItemsPass(SDiskPass& pass);
    bool LeftToOpenings(const SDiskPass& pass, int iProjectID);
    void QueueRewalks(std::vector<SWalked> vWalked);
    // True once the walks again have ended; the passes they stand for then
    // take their place.
    bool StepRewalks();
    bool SameAsOpened(const SWalked& walked, ProjectLoad& rewalk);
    // A call of pfn that does nothing once the manager is gone.
    std::function<void()> IfAlive(void (ProjectManager::*pfn)());
    // A call for any thread that runs pfn on the loop's thread, for a
    // manager still alive when it comes.
    std::function<void()> LaterHere(void (ProjectManager::*pfn)());

    // One row of a save list.
    static SSaveFile SaveListEntry(int iFileID, const std::string& sName, ENodeType eType, bool bModified, bool bSave);
    // The first-level nodes of a project.
    bool GetRootChilds(int iProjectID, std::vector<STreeNode>& vChilds) const;
    // Every window's projects as (window, project) pairs, taken before a pass
    // that may add or remove some of them.
    std::vector<std::pair<int, int>> WindowProjectPairs() const;

    // Every code goes out here; with no callback nothing is sent.
    bool SendToInterface(EPM_RefreshCode eCode, void* pRecord);
    // A file that could not be written: alert 11 with the format's two %s
    // filled with the path and the reason.
    bool SendWriteFailureAlert(const wchar_t* pszFormat, const std::string& sPath, const std::string& sReason);
    bool IsHostedServiceServer(int iServerID);
    // Save as template: the copy and the description; links are left out
    // of the copy when bSkipLinks is set.
    bool WriteFolderTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName, bool bSkipLinks);
    bool CopyTreeWithoutLinks(const std::string& sSource, const std::string& sTarget);
    bool SetUserProjectTemplateFile(const std::string& sName, const char* pszElement, const std::string& sPath);
    bool SendThemeAlert(const std::string& sMessage, const std::string& sText);
    // Saving a content in its text form; a refusal leaves the disk as it was.
    enum EContentWrite
    {
        ECW_Written,
        ECW_Failed,
        ECW_CutAtNul,
        ECW_NotLatin1,
    };
    EContentWrite WriteContent(SFileContent& content, std::string& sReason);
    bool ReportUnsavedContent(EContentWrite eResult, int iFileID, const std::string& sReason);
    // Adds the file to a save list unless skipped or its content is offered.
    bool OfferModifiedFile(int iFileID, ENodeType eType, bool bSkipQuickFiles, bool bSave, std::set<int>& sOffered,
                           std::map<int, SSaveFile>& mFiles);
    // Close all: the internal project's first-level items leave the model.
    bool EmptyInternalProject(int iInterfaceID, int iInternalID);
    // Close All and Close Window: everything of the window leaves it.
    bool CloseWindowItems(int iInterfaceID, std::map<int, SSaveFile>& mFiles);
    // Open Solution: alert 11 while the window holds work a close would ask about.
    bool DeclineSolutionWhileUnsaved(int iInterfaceID);
    bool ReadSolutionFile(TiXmlDocument& document);
    // The markup scanners that language detection uses, made in Init.
    void CreateParsers();
    void DeleteParsers();
    SFileContent* ContentOfFile(int iFileID);
    void StampLastEdit(SFileContent& content);
    void TakeEditedText(SFileContent& content);
    void TakeEditedTexts();
    // The text as it is now, read from its editor when it is left there;
    // null when it cannot be had.
    const std::string* CurrentText(SFileContent& content, std::string& sRead);
    // Whether the editor shows a file of this content.
    bool EditorShows(int iEditorID, const SFileContent& content);
    bool CopyCurrentText(SFileContent& content, std::string& sText);
    void LeaveTextsToEditors();
    void LeaveTextToEditor(int iEditorID);
    // Before an editor shows another text, or none, the text left in it
    // comes back to its content.
    void TakeBackText(SFileContent& content);
    void TakeBackTextsOf(int iEditorID);
    void ForgetTextInEditor(SFileContent& content);
    // Marks the file's content modified, and says so once when it was not.
    void MarkModified(int iInterfaceID, int iFileID, SFileContent& content);
    // Valid and not an image.
    bool IsEditableFile(int iFileID);
    bool MakeFileInfo(int iFileID, SFileInfo& info, bool bDiskTime = true);
    bool ListEditableFiles(std::vector<SFileInfo>& vFiles, bool bDiskTimes);
    bool ListManagedFiles(std::map<std::string, std::list<SFileInfoExt>>& mFiles, std::map<int, std::string>* pTimePaths);
    bool DescribeOpenFile(int iFileID, std::string& sDescription);
    // A path read from a project file, made absolute; empty when it is not
    // in a written form or leaves the disk's folders.
    std::string ReadProjectFilePath(const std::string& sBase, const std::string& sRelative);

    // Removal steps shared by the in-core removals.
    void CloseRemovedFile(int iInterfaceID, int iFileID);
    bool TakeOutFileNode(int iInterfaceID, int iFileID);
    bool TakeOutFolderChildren(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType);
    // Renames one tree node; false when (id, old name, type) is not in it.
    bool RenameTreeNode(int iProjectID, int iNodeID, ENodeType eType, const std::string& sOldName,
                        const std::string& sNewName);
    // Gives every stored path under the old folder path the new prefix;
    // the nodes whose node path changed, as (type, id).
    std::vector<std::pair<ENodeType, int>> MovePathsUnder(const std::string& sOldPath, const std::string& sNewPath);
    void ReportNodePath(ENodeType eType, int iNodeID);
    // The new-items pass at a project's first level: invalid items that
    // exist again.
    bool RestoreFirstLevelItems(int iInterfaceID, int iProjectID);
    bool ReaddFirstLevelFolder(int iInterfaceID, int iProjectID, int iFolderID, int iRootID, ENodeType eRootType);

    // Open files: the steps shared by the two editors' twins.
    void SaveEditorView(int iEditorID);
    void StampDiskDates(int iFileID);
    bool SendLanguage(EPM_RefreshCode eCode, int iInterfaceID, int iFileID);
    bool SendSelectShowedFile(int iInterfaceID, int iFileID);
    bool SendShowAndSelectFile(int iInterfaceID, int iFileID);
    bool AsociatedActions(int iInterfaceID, int iFileID, bool bSelect, bool bShowArea, bool bMainEditor);
    bool CSFileInManagers(int iInterfaceID, int iFileID, bool bEmpty, bool bFocus, bool bMainEditor);
    bool HideEditor(int iInterfaceID, bool bMainEditor);
    bool ShowNextFileOrHideEditor(int iInterfaceID, int iEditorID);
    // Whether a node open in any window still shows this content.
    bool IsContentOpen(const SFileContent* pContent);

    void ResetModel();
    void ResetPendingRequests();

    // Save as: the name checks 1 to 3, the dialog, and the new nodes.
    bool SaveAsNameFails(const std::string& sLocation, const std::string& sName, EPN_Case& eCase);
    bool SendSaveAsExistsAlert(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sPath);
    bool SendSaveAsDialog(EPM_RefreshCode eCode, int iInterfaceID, int iFileID);
    bool IsFileOfWindow(int iInterfaceID, int iFileID) const;
    // Alert 11 for a new file that could not be written; false.
    bool ReportUnwrittenFile(const std::string& sPath);
    bool AddSavedFileAtRoot(int iInterfaceID, int iProjectID, const std::string& sNewPath);
    bool AddSavedFileInFolders(int iInterfaceID, const std::vector<int>& vFolderIDs, const std::string& sPath,
                               const std::string& sLinkPath, ENodeType eType);
    // To the Trash; an item already gone from disk counts as moved. A
    // refusal is reported with alert 11.
    bool TrashItem(const std::string& sPath);
    // Save quick project as: the same folder by device and inode, the guard
    // against merging into a taken folder, and the steps of the move.
    bool IsSameFolderOnDisk(const std::string& sFirst, const std::string& sSecond);
    bool IsOwnedQuickFolder(const STreeNode& node) const;
    bool RefuseTakenQuickFolders(const std::vector<STreeNode>& vChilds, const std::string& sLocation);
    bool CarryFirstLevelNode(int iInterfaceID, int iProjectID, const STreeNode& node, bool bCopyOwned,
                             const std::string& sLocation);
    bool RetireQuickProjectOnDisk(int iProjectID, bool bWithFolders);
    // Delete: the Trash steps of a file, folder or project node, each item
    // through TrashItem so a vanished item counts as gone and a refusal is told.
    bool TrashFileNode(int iFileID);
    bool TrashFolderNode(int iFolderID);
    bool TrashProjectItems(int iProjectID, bool bAllItems);
    // Open Recent of anything but a project: a reference in the internal
    // project, the newest recent file and the shown file.
    bool OpenPathInInternalProject(int iInterfaceID, const std::string& sPath);
    // The closes of windows and of the application share the alert, the
    // chain of save-as dialogs and the disk steps of the close proper.
    bool StartClose(SCloseRequest& request, int iInterfaceID, EPM_RefreshCode eAlert, bool (ProjectManager::*pfnDo)());
    bool AnswerClose(SCloseRequest& request, std::map<int, SSaveFile>& mModified, std::map<int, SSaveFile>& mQuickFiles,
                     std::map<int, SSaveProject>& mQuickProjects, PFN_FlowCompletion pfnStep);
    bool RunCloseChain(SCloseRequest& request, PFN_FlowCompletion pfnStep, bool (ProjectManager::*pfnDo)());
    // Quick items to the Trash, project files written; with bGoOn a failure
    // is reported and passed, as Quit must end.
    bool TrashQuickFiles(const std::map<int, SSaveFile>& mQuickFiles, bool bGoOn);
    bool RetireOrWriteProjects(const std::vector<int>& vProjectIDs, int iInternalID, bool bGoOn);
    // Close of a quick project with Save: moved, renamed and written under
    // the chosen name before it leaves the window.
    bool MoveOwnedQuickFolders(int iProjectID, const std::string& sLocation, bool bSameFolder);
    bool SaveQuickProjectUnder(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                               const std::string& sLocation);

    // Steps every dialog flow shares.
    bool ProjectNameChecks(const SProjectNameCodes& codes, int iInterfaceID, const std::string& sName,
                           const std::string& sLocation);
    bool TreatProjectName(EPN_Case eCase, const SProjectNameCodes& codes, int iInterfaceID, const std::string& sName,
                          const std::string& sLocation);
    // The path that makes a new project's name taken; empty when none.
    std::string ExistingProjectPath(const SProjectNameCodes& codes, const std::string& sName, const std::string& sLocation);
    // Sends the alert with the five texts and answers false.
    bool SendAlert(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sMessage, const std::string& sDefault,
                   const std::string& sAlternate, const std::string& sOther, const std::string& sInformative);
    // An alert was answered: the code with the window id; the callback's answer.
    bool SendAcknowledgement(EPM_RefreshCode eCode, int iInterfaceID);
    bool AbandonNewProject(int iInterfaceID, int iProjectID, const std::string& sName, const std::string& sLocation);
    std::string NextFreeProjectName(int iInterfaceID, std::string sLocation, const char* pszPrefix, int& iCounter);
    // The project file written, then the recent projects.
    bool FinishNewProject(int iProjectID);
    bool NewFolderParentPath(std::string& sPath) const;
    bool SendNewFolderEditAgain();
    bool FolderNewFilePath(std::string& sPath) const;
    // Replacing a file: the file at exactly that path to the Trash, then
    // every node of its content out of the model.
    bool ReplaceFileAtPath(int iInterfaceID, const std::string& sPath);
    bool ShowNewFile(int iInterfaceID, int iProjectID, int iFileID);
    // The alerts of the file-name checks; the in-use case is the name taken in the folder.
    bool SendFileNameAlert(EPM_RefreshCode eCode, int iInterfaceID, EPN_Case eCase, const std::string& sName,
                           const std::string& sPath);
    // Copy or link of an existing item into a folder node; the copy steps
    // serve the drops too.
    bool CopyLinkTargetFolder(std::string& sFolder) const;
    static bool GetFFNameWithoutPath(const std::string& sPath, ENodeType eType, std::string& sName);
    std::string CopyLinkKindWord() const;
    bool CopyLinkExistFFChecks();
    bool DoCopyLinkExistFF();
    bool Treat_CLEFF_FFExistsInFS();
    bool Treat_CLEFF_FFExistsInParent();
    bool AddCopyFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sDestFolder,
                     const std::string& sSourcePath, const std::string& sLinkPath, ENodeType eType, int& iFileID);
    bool AddLinkFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                     const std::string& sLinkPath, ENodeType eType, int& iFileID);
    bool AddCopyFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                       const std::string& sDestFolder, const std::string& sSourcePath, const std::string& sLinkPath,
                       ENodeType eType, int& iFolderID);
    bool AddLinkFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                       const std::string& sLinkPath, ENodeType eType, int& iFolderID);

    // Uploads: checks, the remote-path check and its answers, the transfer.
    bool StartUploadRequest(SUploadRequest& request, int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType);
    bool SaveBeforeUpload(const SUploadRequest& request);
    bool UploadProjectChecks();
    bool UploadFolderChecks();
    bool UploadFileChecks();
    bool UploadNodeChecks(SUploadRequest& request);
    bool UploadProjectCheckRemotePath();
    bool UploadFolderCheckRemotePath();
    bool UploadFileCheckRemotePath();
    bool CheckUploadRemotePath(const SUploadRequest& request, PFN_RemotePathAnswer pfnAnswer);
    static bool UploadProjectChecksResponse(void* pUser, void* pResult);
    static bool UploadFolderChecksResponse(void* pUser, void* pResult);
    static bool UploadFileChecksResponse(void* pUser, void* pResult);
    bool DoUploadProject();
    bool DoUploadFolder();
    bool DoUploadFile();
    bool DoUploadNode(const SUploadRequest& request);
    bool AskSaveBeforeUpload(EPM_RefreshCode eCode, int iInterfaceID, const wchar_t* pszTitle, const wchar_t* pszFormat,
                             const std::string& sName);
    bool SendItemProgress(EPM_RefreshCode eCode, const SUploadRequest& request);
    bool SendNodeProgress(EPM_RefreshCode eCode, int iProjectID, int iNodeID, ENodeType eType);

    // Progress codes and the remote menu rules.
    bool SendProgressCode(EPM_RefreshCode eCode, void* pRecord);
    bool ProjectOfRemoteNode(int iNodeID, ENodeType eType, int& iProjectID) const;
    bool IsNodeTransferring(int iNodeID, ENodeType eType);
    bool GetRemoteServer(int iProjectID, ServerInfo& server, std::string& sRemotePath);
    // Stops the row's indicator of a flow that ends here; false.
    bool StopItemProgress(const SUploadRequest& request);
    bool MakeElementInfo(int iNodeID, ENodeType eType, SElementInfo& item);

    // Duplicates beside the item, and references taken out or repaired.
    bool StartNodeRequest(SNodeRequest& request, int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType);
    bool DoDuplicateFile();
    bool DoDuplicateFolder();
    bool GetDuplicateFileName(int, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                              const std::string& sLinkPath, ENodeType eType, std::string& sName);
    bool GetDuplicateFolderName(int, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                                const std::string& sLinkPath, ENodeType eType, std::string& sName);
    // The first Copy_Of_ name free in the parent node and on disk; false
    // when it would pass the folder's limit on name length.
    bool FreeCopyName(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sBasePath,
                      const std::string& sStem, const std::string& sSuffix, std::string& sName);
    bool AddDuplicateFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                          const std::string& sLinkPath, const std::string& sName, ENodeType eType, int& iNewFileID);
    bool AddDuplicateFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                            const std::string& sPath, const std::string& sLinkPath, const std::string& sName,
                            ENodeType eType, int& iNewFolderID);
    bool DoDeleteFileReference();
    bool DoDeleteFolderReference();
    // A save asked for and failed stops the removal.
    bool RemoveFile(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType, bool bSave);
    bool RemoveFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType, std::map<int, SSaveFile>& mFiles);
    bool StartRepair(SRepairRequest& request, int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType,
                     EPM_RefreshCode eDialog);
    bool RepairOldPath(int iNodeID, ENodeType eType, std::string& sPath) const;
    bool RepairNameDiffers(const SRepairRequest& request, ENodeType eType) const;
    bool TreatRepairName(const SRepairRequest& request, ENodeType eType, EPM_RefreshCode eCode);
    // Alert 11 and true when unsaved text would be closed away by the repair.
    bool RefuseModifiedRepair(const SRepairRequest& request, ENodeType eType);
    bool RepairFileRefChecks();
    bool Check_RFR_NotValidReference();
    bool Treat_RFR_NotValidReference();
    bool DoRepairFileRef();
    bool RepairFolderRefChecks();
    bool Check_RFOR_NotValidReference();
    bool Treat_RFOR_NotValidReference();
    bool DoRepairFolderRef();

    // Existing items added as references at a project's root.
    bool AddExistingFilesOrFoldersChecks();
    int AddExistingTarget();
    bool Check_AEFOF_FFNameExistsInProjectRoot();
    bool IsAnyPathAtRoot(int iProjectID, const std::vector<std::string>& vPaths);
    bool Treat_AEFOF_NoSelectedProject();
    bool SendDuplicatedElementAlert(EPM_RefreshCode eCode, int iInterfaceID);
    bool Treat_AEFOF_FFNameExistsInProjectRoot();
    // The file id is -1 when a folder was added.
    bool AddExistingAtRoot(int iInterfaceID, int iProjectID, const std::string& sPath, int& iFileID);
    bool DoAddExistingFilesOrFolders();
    bool ProjectAddExistingFilesOrFoldersChecks();
    bool Check_PAEFOF_FFNameExistsInProjectRoot();
    bool Treat_PAEFOF_FFNameExistsInProjectRoot();
    bool DoProjectAddExistingFilesOrFolders();
    bool AddExistingFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                           const std::string& sLinkPath, ENodeType eType, int& iFolderID);
    bool AddExistingFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath,
                         const std::string& sLinkPath, ENodeType eType, int& iFileID);

    // Drops onto the tree, from outside and from inside: one item loop,
    // each drop with its own checks and perform step.
    template <class TItem>
    bool ResolveDropTarget(SDragDropRequest<TItem>& request, int iTargetID, ENodeType eTargetType, bool bEmptySpace);
    template <class TItem>
    bool RunDropItems(SDragDropRequest<TItem>& request, bool (ProjectManager::*pfnChecks)(int),
                      bool (ProjectManager::*pfnDo)(int));
    bool DropFolderPath(int iFolderID, std::string& sPath) const;
    bool SendDropWarnings(const std::string& sText);
    bool SendDropQuestion(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sName,
                          const std::string& sTargetPath);
    std::string RootReferenceWarning(int iProjectID, const std::string& sName, const std::string& sPath);
    // Whatever stands at the path goes before a replacing copy; false when
    // it could not.
    bool ReplaceAtDropTarget(int iInterfaceID, int iProjectID, const std::string& sTargetPath);
    bool AddReferenceAtRoot(int iInterfaceID, int iProjectID, int iRootID, const std::string& sPath, bool bFolder,
                            int& iFileID);
    bool OnExternalDragDropIterations();
    bool ExternalDragDropChecks(int iIndex);
    bool DoExternalDragDrop(int iIndex);
    bool Treat_EDD_ReferenceExistsInProjectRoot(int iIndex);
    bool Treat_EDD_DragExistsInFS(int iIndex);
    bool OnInternalDragDropIterations();
    bool InternalDragDropChecks(int iIndex);
    bool DoInternalDragDrop(int iIndex);
    bool Treat_IDD_ReferenceExistsInProjectRoot(int iIndex);
    bool Treat_IDD_DragExistsInFS(int iIndex);
    bool DragNodeHasUnsavedText(const SIntDragElement& item);
    bool MoveDraggedNode(int iOwnWindow, int iOwnProject, const SIntDragElement& item, int& iFileID);
    bool RemoveDraggedNode(int iOwnWindow, int iOwnProject, const SIntDragElement& item, bool bFromDisk);

    // Renaming in place: projects, folders and files.
    bool ProjectRenameChecks();
    bool DoProjectRename();
    bool RenameProject(int iInterfaceID, int iProjectID, const std::string& sName);
    bool Treat_PR_ProjectNameIsEmpty();
    bool Treat_PR_NotValidProjectName();
    bool Treat_PR_ProjectNameExistsInFS();
    bool Treat_PR_ProjectNameExistsInInterface();
    bool SendProjectEditAgain();
    bool StartNodeRename(SRenameRequest& request, int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType);
    bool RenameTarget(const SRenameRequest& request, std::string& sBasePath, std::string& sNewPath) const;
    bool RenameNameFails(const SRenameRequest& request, EPN_Case& eCase, bool& bLost);
    bool SendNodeEditAgain(EPM_RefreshCode eCode, const SRenameRequest& request);
    bool FolderRenameChecks();
    bool DoFolderRename();
    bool RenameFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType, const std::string& sNewPath,
                      const std::string& sOldPath);
    bool Treat_FR_FolderameIsEmpty();
    bool Treat_FR_NotValidFolderName();
    bool Treat_FR_FolderNameExistsInFS();
    bool Treat_FR_FolderNameExistsInParent();
    bool FileRenameChecks();
    bool DoFileRename();
    // A name the model refuses moves the disk item back.
    bool RenameFile(int iInterfaceID, int iFileID, const std::string& sNewPath, const std::string& sOldPath);
    bool Treat_FIR_FileNameIsEmpty();
    bool Treat_FIR_NotValidFileName();
    bool Treat_FIR_FileNameExistsInFS();
    bool Treat_FIR_FileNameExistsInParent();

    ExtraSettings* GetProgramSettings();
    template <class TRecord> TRecord* GetSettingsRecord(ESM_SettingsType eType);

    // The tree node of (id, name, type): the root by equality, else the
    // deep find by key with the name checked.
    const ProjectTree::node* LocateNode(const SProject& project, const TreeNode& value) const;
    bool NodeValue(int iNodeID, ENodeType eType, TreeNode& value) const;
    bool ParentExists(int iProjectID, int iParentID, ENodeType eParentType) const;
    bool InsertNodeInProject(int iProjectID, int iParentID, ENodeType eParentType, int iNodeID, ENodeType eNodeType,
                             NodeChain* pParents);
    bool RemoveNodeInProject(int iProjectID, int iNodeID, ENodeType eNodeType);

    bool PathExists(const std::string& sPath) const;
    // The path a node keeps, or nullptr for an unknown node.
    const std::string* StoredNodePath(int iNodeID, ENodeType eType) const;
    void IndexFoldedPath(const std::string& sPath, int iFileContentID);
    void UnindexFoldedPath(const std::string& sPath, int iFileContentID);
    void BuildFoldedIndex();
    static size_t FoldedPathHash(const std::string& sFolded);
    // Moves a content to a new path with its index entries and its nodes;
    // false when another content has that path.
    bool RenameFileContent(int iFileContentID, const std::string& sNewPath);
    const std::string& ContentPath(const SFile& file) const;
    const SFile* FindReadyFile(int iFileID) const;
    int LowestFileOfContents(const std::vector<int>& vContentIDs) const;

    static std::string RelativePath(const std::string& sBase, const std::string& sPath);
    static std::string AbsolutePath(const std::string& sBase, const std::string& sRelative);

    bool m_bInitialised;
    std::string m_sLastError;
    PFN_RefreshCallback<EPM_RefreshCode> m_pCallback;
    void* m_pUserParam;
    std::unique_ptr<ProjectNeighbours> m_pNeighbours;
    std::unique_ptr<FileSystemHelper> m_pFileSystemHelper;

    std::map<int, SFile> m_mapFiles;
    std::map<int, SFileContent> m_mapFileContents;
    // The contents an editor has typed into since their texts were last
    // taken: a large site's others need not be walked to find them.
    std::set<int> m_setEditedContentIDs;
    // The contents marked modified since the model was made: those not saved
    // or read back since are the modified ones, found without walking all.
    std::set<int> m_setModifiedContentIDs;
    // The contents whose text is left to an editor, and the editors that
    // have shown a long text whole since the last look.
    std::set<int> m_setTextInEditorIDs;
    std::set<int> m_setWholeTextEditorIDs;
    bool m_bLeaveTurnPosted = false;
    // Keyed by each content's own sPath: a path is held once, whatever
    // indexes it. Only looked up, never walked in order: hashed, it costs
    // less per file and per lookup than a tree of long common prefixes.
    std::unordered_map<std::string_view, int> m_mapPathToFileContent;
    // The hashes of the case-folded content paths, for the lookups that
    // ignore case; a hit is checked against the content's path. Made at the
    // first such lookup and kept from then on: opening a site adds a record
    // per file, and most sessions never ask.
    std::unordered_multimap<size_t, int> m_mapFoldedPathToFileContents;
    bool m_bFoldedIndexBuilt = false;
    std::map<int, SFolder> m_mapFolders;
    std::map<int, SProject> m_mapProjects;
    std::map<int, SInterface> m_mapInterfaces;

    int m_iNextFileID;
    int m_iNextFileContentID;
    int m_iNextFolderID;
    int m_iNextProjectID;
    int m_iNextInterfaceID;

    // Numbers of generated names.
    int m_iSampleProjectCounter;
    int m_iPluginProjectCounter;
    int m_iQuickProjectCounter;
    int m_iQuickFileCounter;

    bool m_bTrackChanges;

    bool m_bLoadInTurns = false;
    size_t m_uAtOnceItems = kAtOnceItems;
    std::deque<std::unique_ptr<SOpening>> m_deqOpenings;
    bool m_bOpeningsTurnPosted = false;
    bool m_bAddingOpenings = false;
    bool m_bSyncAfterOpenings = false;
    std::vector<SWalked> m_vWalked;
    size_t m_uDiskPassLooks = 0;
    std::deque<SDiskPass> m_deqDiskPasses;
    bool m_bDiskPassTurnPosted = false;
    // Calls posted to the loop hold it weakly: gone with the manager.
    std::shared_ptr<char> m_pTurnToken = std::make_shared<char>();

    // The application's colour themes, read on first use after Init or Clear.
    std::vector<SColorThemeInfo> m_vBundleColorThemes;
    std::function<std::time_t()> m_fnClock;

    // The pending save-as-template request.
    int m_iPSATInterfaceID = -1;
    int m_iPSATProjectID = -1;
    std::string m_sPSATTemplateName;
    bool m_bPSATSaveFirst = false;

    // The pending close request of the close question.
    int m_iCloseInterfaceID = -1;
    int m_iCloseFileID = -1;
    bool m_bCloseSave = false;

    // The pending requests of the dialog flows.
    SNewPluginProjectRequest m_PendingNewPluginProject;
    SNewProjectFromTemplateRequest m_PendingNewProjectFromTemplate;
    SNewProjectFromSelectionRequest m_PendingNewProjectFromSelection;
    SOpenFileRequest m_PendingOpenFile;
    SNewFolderRequest m_PendingNewFolder;
    SNewFileRequest m_PendingNewFile;
    SFolderNewFileRequest m_PendingFolderNewFile;
    SSaveFileAsRequest m_PendingSaveFileAs;
    SSaveQuickFileAsRequest m_PendingSaveQuickFileAs;
    SSaveQuickProjectAsRequest m_PendingSaveQuickProjectAs;
    SCloseNormalProjectRequest m_PendingCloseNormalProject;
    SOpenProjectRequest m_PendingOpenProject;
    SOpenProjectRequest m_PendingOpenProjectOrFile;
    SCloseRequest m_PendingCloseInterface;
    SCloseRequest m_PendingCloseAll;
    SCloseRequest m_PendingCloseApplication;
    SCloseQuickProjectRequest m_PendingCloseQuickProject;
    SDeleteFileRequest m_PendingDeleteFile;
    SDeleteFolderRequest m_PendingDeleteFolder;
    SDeleteProjectRequest m_PendingDeleteProject;
    SRenameRequest m_PendingProjectRename;
    SRenameRequest m_PendingFolderRename;
    SRenameRequest m_PendingFileRename;
    SCopyLinkRequest m_PendingCopyLink;
    SNodeRequest m_PendingDuplicateFile;
    SNodeRequest m_PendingDuplicateFolder;
    SUploadRequest m_PendingUploadProject;
    SUploadRequest m_PendingUploadFolder;
    SUploadRequest m_PendingUploadFile;
    SNodeRequest m_PendingDeleteFileReference;
    SNodeRequest m_PendingDeleteFolderReference;
    SRepairRequest m_PendingRepairFile;
    SRepairRequest m_PendingRepairFolder;
    SAddExistingRequest m_PendingAddExisting;
    SAddExistingRequest m_PendingProjectAddExisting;
    SDragDropRequest<SExtDragElement> m_PendingExternalDrop;
    SDragDropRequest<SIntDragElement> m_PendingInternalDrop;
    SNewProjectFromServer m_PendingNewProjectFromServer;
    SNewProjectFromWebsiteRequest m_PendingNewProjectFromWebsite;
    // By project id, while its download runs.
    std::map<int, SDownloadFolder> m_mDownloadFolders;
    // The application's project and file templates, read once.
    std::vector<SProjectTemplateInfo> m_vBundleProjectTemplates;
    std::vector<STemplateInfo> m_vBundleFileTemplates;
    int m_iBundleMainFileTemplate = -1;

    HTMLParser* m_pHTMLParser = nullptr;
    CSSParser* m_pCSSParser = nullptr;
};
