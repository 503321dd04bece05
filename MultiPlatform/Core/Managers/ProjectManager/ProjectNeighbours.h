#pragma once

#include "ENodeType.h"
#include "ESM_SettingsType.h"
#include "RemoteJobRecords.h"
#include "SElementInfo.h"

#include <string>
#include <vector>

struct SSelectedTreeNode;

// Every call the project manager makes to another manager. This default
// forwards each to that manager's binder singleton; tests put a recorder in
// its place.
class ProjectNeighbours
{
public:
    virtual ~ProjectNeighbours() = default;

    // Settings: the settings manager's record of that type, null when none.
    virtual bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord);

    // Interface manager.
    virtual bool ChangeInitialPaneArrangement(int iMask);

    // Remote manager.
    virtual bool AddProjectRemoteInfo(int iProjectID);

    // Editor manager: the file of the active editor.
    virtual bool GetActiveEditorFileID(int& iFileID);

    // Project files: the window brought up, publishing records, editor views.
    virtual bool BringInterfaceUp(int iInterfaceID);
    // The end of Close Window (the window is hidden) and of Quit.
    virtual bool SendInterfaceToDock(int iInterfaceID);
    virtual bool CloseApplication();
    // The selected node of the project tree; project id -1 when none is usable.
    virtual bool GetSelectedItemInProjectTree(SSelectedTreeNode& node);

    // Plug-ins manager: a new plug-in project's plug-in named, all reloaded.
    virtual bool ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName);
    virtual bool RefreshPlugins();
    virtual bool GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath);
    virtual bool GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sAddress);
    virtual bool SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath);
    virtual bool SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sAddress);
    virtual bool GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID, long& lTaskID);
    // New projects downloaded from a server or a web site.
    virtual bool CheckMultipleVantryOperations(int iServerID);
    virtual bool GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sAddress);
    virtual bool AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                      const std::string& sRemotePath, const std::string& sLocalPath,
                                      std::vector<SElementInfo>& vItems, int iServerID);
    virtual bool AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                       const std::string& sSiteAddress, const std::string& sLocalFolder, int iDownloadKind);
    // Uploads: the check of the remote folder, the transfers, and what runs.
    virtual bool CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                                 const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer, void* pAnswerUser);
    virtual bool UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                               const std::string& sRemotePath, std::vector<SElementInfo>& vItems);
    virtual bool UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                              const std::string& sRemotePath, const SElementInfo& item);
    virtual bool UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                            const std::string& sRemotePath, const SElementInfo& item);
    virtual bool GetAmountOfOperations(int& iCount);
    virtual bool GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID);
    virtual bool GetEditor1FileID(int iInterfaceID, int& iFileID);
    virtual bool GetEditor2FileID(int iInterfaceID, int& iFileID);
    virtual bool GetFirstVisibleLine(int iEditorID, long& lLine);
    virtual bool GetCaretPosition(int iEditorID, long& lPosition);
    // The desktop's file manager.
    virtual bool RevealItem(const std::string& sPath);

    // Bookmarks of a file node, and the open-files window.
    virtual bool RemoveFileBookmarks(int iFileID);
    virtual bool SetBookmarkFilename(int iFileID, const std::string& sPath);
    virtual bool RefreshOpenFilesDialog();

    // Edits: the active window, editors' files and texts, the preview.
    virtual bool GetActiveInterfaceID(int& iInterfaceID);
    virtual bool GetEditorFileID(int iEditorID, int& iFileID);
    virtual bool EditorHoldsText(int iEditorID);
    // True when the editor's whole text, loaded, is these bytes.
    virtual bool EditorShowsText(int iEditorID, const std::string& sText);
    // False, with the text left as it was, when the editor's text cannot be read.
    virtual bool GetEditorText(int iEditorID, std::string& sText);
    virtual bool RenderDocDelayed(int iInterfaceID, const std::string& sPath, int iDelay, bool bTrackResources);
    virtual bool SetBookmarkImage(int iFileID);

    // Open files: window areas, the editors' documents and views, the
    // bookmarks' current file and the preview.
    virtual bool ActionsForShowImages();
    virtual bool ActionsForShowPreviewableFiles(bool bShowArea);
    virtual bool ActionsForShowNonPreviewableFiles(bool bShowArea);
    virtual bool ActionsForCloseLastPreviewableFile(int iInterfaceID);
    virtual bool ActionsForCloseLastNonPreviewableFile(int iInterfaceID);
    virtual bool ForceShowMainEditorArea();
    virtual bool ForceShowEditor2Area();
    virtual bool SetFocusMainEditorWindow();
    virtual bool SetFocusSecondaryEditor();
    virtual bool SetEditorFileID(int iEditorID, int iFileID);
    virtual bool SetContentInEditor1(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                                     bool bMakeActive);
    virtual bool SetContentInEditor2(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                                     bool bMakeActive);
    // Puts a changed text into the editor that shows its file, as one step
    // the user can undo.
    virtual bool ModifyEditorText(int iEditorID, const std::string& sText);
    virtual bool ClearContentInEditor1(int iInterfaceID);
    virtual bool ClearContentInEditor2(int iInterfaceID);
    virtual bool ClosingFile(int iEditorID, int iFileID);
    virtual bool GoToLineNotFocus(int iEditorID, int iLine);
    virtual bool GoToPosition(int iEditorID, int iPosition);
    virtual bool BookmarksTrackChanges(bool bOn);
    virtual bool SetBookmarksActiveFile(int iInterfaceID, int iFileID, bool bOnlyIfChanged);
    virtual bool BookmarksCloseFile(int iFileID);
    virtual bool SetEditMode();
    virtual bool RenderImage(int iInterfaceID, const std::string& sPath);
    virtual bool OnChangeShowedFile(int iInterfaceID, const std::string& sPath, const std::string& sText);
    virtual bool OnHtmlToRender(int iInterfaceID, const std::string& sPath, const std::string& sText);
    virtual bool OnResourceToRender(int iInterfaceID, const std::string& sPath, const std::string& sText);
    virtual bool OnNoFileToRender();
    virtual bool ClearRender(int iInterfaceID);
    virtual bool ReloadRelatedFilesControl(bool bOn);
};
