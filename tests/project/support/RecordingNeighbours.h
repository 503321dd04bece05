#pragma once

#include "InterfaceRecords.h"
#include "ProjectNeighbours.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class SettingsManager;

// The project manager's neighbours for tests: every call is written down
// as a line of text, and settings records are the real ones of a settings
// manager over the test's own database, made from the shipped seed.
class RecordingNeighbours : public ProjectNeighbours
{
public:
    RecordingNeighbours();
    ~RecordingNeighbours() override;

    bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord) override;
    bool ChangeInitialPaneArrangement(int iMask) override;
    bool AddProjectRemoteInfo(int iProjectID) override;
    bool BringInterfaceUp(int iInterfaceID) override;
    bool SendInterfaceToDock(int iInterfaceID) override;
    bool CloseApplication() override;
    // Answers m_selection, as the project tree would.
    bool GetSelectedItemInProjectTree(SSelectedTreeNode& node) override;
    bool ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName) override;
    bool RefreshPlugins() override;
    SSelectedTreeNode m_selection;
    bool GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath) override;
    bool GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sAddress) override;
    bool SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath) override;
    bool SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sAddress) override;
    bool GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID, long& lTaskID) override;
    bool CheckMultipleVantryOperations(int iServerID) override;
    bool GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sAddress) override;
    bool AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                              const std::string& sRemotePath, const std::string& sLocalPath,
                              std::vector<SElementInfo>& vItems, int iServerID) override;
    bool AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                               const std::string& sSiteAddress, const std::string& sLocalFolder, int iDownloadKind) override;
    // What CheckMultipleVantryOperations answers.
    bool m_bVantryFree = true;
    // Uploads: the check keeps its answer for the test to give; the check and
    // the transfers start when m_bRemoteStarts is set.
    bool CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                         const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer, void* pAnswerUser) override;
    bool UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                       const std::string& sRemotePath, std::vector<SElementInfo>& vItems) override;
    bool UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                      const std::string& sRemotePath, const SElementInfo& item) override;
    bool UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName, int iServerID,
                    const std::string& sRemotePath, const SElementInfo& item) override;
    // Running transfers: their count, and the nodes bound to them.
    bool GetAmountOfOperations(int& iCount) override;
    bool GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID) override;
    bool m_bRemoteStarts = true;
    PFN_RemotePathAnswer m_pfnPathAnswer = nullptr;
    void* m_pPathAnswerUser = nullptr;
    std::vector<SElementInfo> m_vUploaded;
    bool m_bOperationsKnown = true;
    std::vector<std::pair<int, ENodeType>> m_vBoundNodes;
    bool GetEditor1FileID(int iInterfaceID, int& iFileID) override;
    bool GetEditor2FileID(int iInterfaceID, int& iFileID) override;
    bool GetFirstVisibleLine(int iEditorID, long& lLine) override;
    bool GetCaretPosition(int iEditorID, long& lPosition) override;
    bool RevealItem(const std::string& sPath) override;
    bool GetActiveInterfaceID(int& iInterfaceID) override;
    bool GetEditorFileID(int iEditorID, int& iFileID) override;
    bool EditorHoldsText(int iEditorID) override;
    bool GetEditorText(int iEditorID, std::string& sText) override;
    bool RenderDocDelayed(int iInterfaceID, const std::string& sPath, int iDelay,
                          bool bTrackResources) override;
    bool SetBookmarkImage(int iFileID) override;

    // Open files. The editors keep the file they were given, per window and
    // per editor id, so that later questions see it.
    bool RefreshOpenFilesDialog() override;
    bool ActionsForShowImages() override;
    bool ActionsForShowPreviewableFiles(bool bShowArea) override;
    bool ActionsForShowNonPreviewableFiles(bool bShowArea) override;
    bool ActionsForCloseLastPreviewableFile(int iInterfaceID) override;
    bool ActionsForCloseLastNonPreviewableFile(int iInterfaceID) override;
    bool ForceShowMainEditorArea() override;
    bool ForceShowEditor2Area() override;
    bool SetFocusMainEditorWindow() override;
    bool SetFocusSecondaryEditor() override;
    bool SetEditorFileID(int iEditorID, int iFileID) override;
    bool SetContentInEditor1(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                             bool bMakeActive) override;
    bool SetContentInEditor2(int iInterfaceID, int iFileID, int iLangID, const std::string& sText, bool bFocus,
                             bool bMakeActive) override;
    bool ClearContentInEditor1(int iInterfaceID) override;
    bool ClearContentInEditor2(int iInterfaceID) override;
    bool ClosingFile(int iEditorID, int iFileID) override;
    bool GoToLineNotFocus(int iEditorID, int iLine) override;
    bool GoToPosition(int iEditorID, int iPosition) override;
    bool BookmarksTrackChanges(bool bOn) override;
    bool SetBookmarksActiveFile(int iInterfaceID, int iFileID, bool bOnlyIfChanged) override;
    bool BookmarksCloseFile(int iFileID) override;
    bool SetEditMode() override;
    bool RenderImage(int iInterfaceID, const std::string& sPath) override;
    bool OnChangeShowedFile(int iInterfaceID, const std::string& sPath, const std::string& sText) override;
    bool OnHtmlToRender(int iInterfaceID, const std::string& sPath, const std::string& sText) override;
    bool OnResourceToRender(int iInterfaceID, const std::string& sPath, const std::string& sText) override;
    bool OnNoFileToRender() override;
    bool ClearRender(int iInterfaceID) override;
    bool ReloadRelatedFilesControl(bool bOn) override;
    // The editor ids of every window, as the manager gives them.
    int m_iMainEditor = 0;
    int m_iEditor2 = 1;
    // The file of the active editor (-1: none).
    int m_iActiveEditorFile = -1;
    bool GetActiveEditorFileID(int& iFileID) override;
    // Writes a line of the test's own between the calls.
    void Note(const std::string& sLine) { m_vCalls.push_back(sLine); }

    // The remote manager's per-project record, as AddProjectRemoteInfo makes it.
    struct SRemote
    {
        int iServerID = -1;
        std::string sRemotePath;
        std::string sAddress;
    };
    std::map<int, SRemote> m_mRemote;
    // What the editors show: file per window, and line and caret per editor.
    std::map<int, int> m_mEditor1File;
    std::map<int, int> m_mEditor2File;
    std::map<int, std::pair<long, long>> m_mEditorView;
    // The active window, and each editor's file and text (no entry: the
    // text cannot be read).
    int m_iActiveInterface = -1;
    std::map<int, int> m_mEditorFile;
    std::map<int, std::string> m_mEditorText;
    // How many times an editor's whole text was read.
    int m_iEditorTextReads = 0;

    // The settings manager, started on first use; null when it fails.
    SettingsManager* Settings();
    // Lines such as "ChangeInitialPaneArrangement 5", in call order.
    std::vector<std::string> Calls(const std::string& sPrefix = std::string()) const;

    bool m_bSettingsAvailable = true;

private:
    std::unique_ptr<SettingsManager> m_pSettings;
    std::vector<std::string> m_vCalls;
};
