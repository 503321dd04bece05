/*
 * Declares the model of the main window that menu commands and other managers drive, with the
 * private helpers that alter it. An area command checks that the manager is initialised, then
 * calls a helper that changes the fields and sends refresh codes. News travels the other way
 * through the On...AreaCollapsed calls, by which the interface reports the state of an area. The
 * collapsed flags, the split directions and the place of the preview are shared by these helpers,
 * which refuse combinations that do not fit together.
 */
#pragma once

#include "EIM_Layouts.h"
#include "EIM_RefreshCode.h"
#include "EIM_TypeInfo.h"
#include "ENodeType.h"
#include "EPM_pane_arrangement.h"
#include "InterfaceRecords.h"
#include "ManagerCallbacks.h"

#include <string>
#include <vector>

class EditorCommon;
class ExtraSettings;
class wxLocale;
struct SPreferences;

// The platform-neutral model of the main window: which areas are collapsed,
// how they are split, the focus and the small windows. Every change reaches
// the interface through one refresh callback; commands that other managers
// own are handed to their binders. Main thread only.
class InterfaceManager
{
public:
    InterfaceManager();
    virtual ~InterfaceManager();
    // The object owns m_pLocale through a plain pointer, so a copy would delete the same locale
    // twice.
    InterfaceManager(const InterfaceManager&) = delete;
    InterfaceManager& operator=(const InterfaceManager&) = delete;

    // Fixes the interface language and the locale. Changes the process
    // environment: run it before any other thread starts.
    bool InitPreInterface();
    bool InitPostInterface();
    bool RegisterCallback(PFN_RefreshCallback<EIM_RefreshCode> pfnCallback, void* pUserParam);
    // Does nothing unless initialised, so calling it before the destructor, which calls it too,
    // frees the locale once. Deleting the locale puts back the one that was active before, and
    // InitPreInterface may then run again.
    void Done();
    // Clears nothing: it only tells whether the manager is initialised.
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_szLastError; }

    // Works before the start as well. Adds its folder name straight onto the resources path, which
    // therefore has to end in a slash; on failure sFolder is left as it was.
    bool GetBundleLocationsFolder(std::string& sFolder);
    // Sends a message about the editor only; the collapsed flag of its area stays as it is.
    bool ShowMainEditor();
    bool ShowEditor2();
    bool HideMainEditor(int iEditorId);
    bool HideEditor2(int iEditorId);

    bool GetInfo(EIM_TypeInfo eCode, int& iValue);
    // Answers "en" even before InitPreInterface, unlike the window-state queries.
    bool GetAppLanguage(std::string& sLanguage);
    bool CloseInterface(int iInterfaceId);
    bool SendInterfaceToDock(int iInterfaceId);
    bool BringInterfaceUp(int iInterfaceId);
    bool CloseApplication();
    bool AcceptEULA();
    bool RejectEULA();
    bool QuitLoomwright();
    bool ResetDoNotShowAgainValues();
    bool GetPictorel();
    bool InitMenuNewProjectFromTemplate();
    bool InitMenuNewBlankProject();
    bool InitMenuGo(const std::string& sPath);
    bool InitMenuOpenSampleProject();
    bool InitMenuOpenMyFilesInProject();
    bool ShowInitialMenuClick();
    bool ShowPreferencesClick();
    bool ShowCommandLineUtilityClick();
    bool ShowAboutBoxClick();
    bool ShowHelpDialogClick(int iInterfaceId);
    bool OpenOurSampleProjectClick();
    bool GetOnlineHelpClick(int iInterfaceId);
    bool GetSupportClick(int iInterfaceId);
    bool GetFreeHostingClick(int iInterfaceId);
    bool KeyboardShortcutsClick(int iInterfaceId);
    bool DailyTipsClick(int iInterfaceId);
    bool StartSpeakingClick();
    bool StopSpeakingClick();
    bool ShowLexariumClick();
    bool ShowBookmarksClick();
    bool ViewBookmarkListClick();
    bool ServerManagement();
    bool FileMenuNewFile();
    bool FileMenuQuickFile();
    bool FileMenuNewProjectFromFilesFolders();
    bool FileMenuQuickNewProject();
    bool FileMenuNewProjectFromTemplate();
    bool FileMenuNewProjectFromServer();
    bool FileMenuNewProjectFromWebsite();
    bool FileMenuAddFileToProject();
    bool FileMenuOpenFile();
    bool FileMenuOpenProject();
    bool FileMenuOpenRecent(const std::string& sPath);
    bool FileMenuSaveFile();
    bool FileMenuSaveFileAs();
    bool FileMenuSaveProject(int iInterfaceId, int iProjectId);
    bool FileMenuSaveAll();
    bool FileMenuCloseFile();
    bool FileMenuCloseProject(int iInterfaceId, int iProjectId);
    bool FileMenuCloseAll(int iInterfaceId);
    bool FileMenuPageSetup();
    bool FileMenuPrint();
    bool FileMenuOpenSolution(int iInterfaceId);
    bool FileMenuSaveSolution(int iInterfaceId);
    bool UndoClick();
    bool RedoClick();
    bool CutClick();
    bool CopyClick();
    bool PasteClick();
    bool EditDeleteClick();
    bool SelectAllClick();
    bool GoToLineClick(int iLine);
    bool ToggleBookmarkClick();
    bool NextBookmarkClick();
    bool PrevBookmarkClick();
    bool NextDocBookmarkClick();
    bool PrevDocBookmarkClick();
    bool AddFoldClick();
    bool MoveBlockRightClick();
    bool MoveBlockLeftClick();
    bool MoveBlockUpClick();
    bool MoveBlockDownClick();
    bool FindClick();
    bool FindNextClick();
    bool FindPreviousClick();
    bool CloseFindClick();
    bool UseSelectionForFindClick();
    bool JumpToSelectionClick();
    bool FindFileClick();
    bool FindInOpenFilesClick();
    bool FindInAllFilesClick();
    bool ExecutePlugin(int iIndex, const std::string& sName);
    bool PluginRefresh();
    bool ShowPluginsErrors();
    bool ShowPluginsManager();
    bool CreateNewPlugin();
    bool ShowLineNumbers(bool bShow);
    bool ShowWhiteSpace(bool bShow);
    bool EnableSyntaxHighlighting(bool bEnable);
    bool EnableAutoCompletion(bool bEnable);
    bool UploadClick(int iProjectId, int iNodeId, ENodeType eType);
    bool CancelClick(int iNodeId, ENodeType eType);
    bool ConfigurationClick(int iProjectId);
    bool UpdateClick();
    bool CommitClick();
    bool AddClick();
    bool DeleteClick();
    bool RenameClick();
    bool ShowLogClick();
    bool DiffClick();
    bool ProjectContextAddExistingFilesOrFolders(int iInterfaceId, int iProjectId);
    bool ProjectContextSaveAll(int iInterfaceId, int iProjectId);
    bool ProjectContextSaveAsTemplate(int iInterfaceId, int iProjectId);
    bool ProjectContextDelete(int iInterfaceId, int iProjectId);
    bool ProjectContextRename(int iInterfaceId, int iProjectId);
    bool ProjectContextClose(int iInterfaceId, int iProjectId);
    bool ProjectContextUpload(int iInterfaceId, int iProjectId);
    bool ProjectContextCancel(int iInterfaceId, int iProjectId);
    bool ProjectContextShowInBrowser(int iProjectId);
    bool ProjectContextConfiguration(int iInterfaceId, int iProjectId);
    bool FolderContextNewFile(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextNewFolder(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderCopyLinkExistFF(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextDeleteFolder(int iInterfaceId, int iNodeId);
    bool FolderContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextShowInFinder(int iNodeId, ENodeType eType);
    bool FolderContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId);
    bool FolderContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FolderContextCancel(int iInterfaceId, int iNodeId, ENodeType eType);
    bool FolderContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType);
    bool FileContextOpen(int iInterfaceId, int iNodeId);
    bool FileContextSave(int iInterfaceId, int iNodeId);
    bool FileContextSaveAs(int iInterfaceId, int iNodeId);
    bool FileContextDuplicate(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FileContextDelete(int iInterfaceId, int iNodeId);
    bool FileContextRename(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FileContextShowInFinder(int iNodeId, ENodeType eType);
    bool FileContextDeleteReference(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FileContextRepairReference(int iInterfaceId, int iProjectId, int iNodeId);
    bool FileContextUpload(int iInterfaceId, int iProjectId, int iNodeId, ENodeType eType);
    bool FileContextCancel(int iInterfaceId, int iNodeId, ENodeType eType);
    bool FileContextShowInBrowser(int iProjectId, int iNodeId, ENodeType eType);
    bool BlankContextNewProjectFromTemplate(int iInterfaceId);
    bool BlankContextNewProjectFromFilesFolders(int iInterfaceId);
    bool BlankContextNewProjectFromServer(int iInterfaceId);
    bool BlankContextOpenProject(int iInterfaceId);
    bool BlankContextNewFile(int iInterfaceId);
    bool BlankContextAddExistingFilesOrFolders(int iInterfaceId);
    bool ShowPreferencesDialog();
    bool ClosePreferencesDialog();
    bool IsPreferencesDialogShowedAndFocussed(bool& bAnswer);
    bool PreferencesOk(SPreferences* pPreferences);
    bool PreferencesCancel(SPreferences* pPreferences);
    bool PreferencesColorChanged(SPreferences* pPreferences);
    bool PreferencesPreviewChanged(SPreferences* pPreferences, bool bRefresh);
    bool PreferencesImportTheme(int iInterfaceId);
    bool PreferencesExportTheme(int iInterfaceId);
    bool ShowCommandLineUtilityDialog();
    bool CreateLwSymbolicLink();
    bool IsLwSymbolicLinkCreated(bool& bCreated);
    bool ShowOpenFilesDialog();
    bool CloseOpenFilesDialog();
    bool RefreshOpenFilesDialog();
    bool SetOpenFilesDialogIsShowed(bool bShowed);
    bool IsOpenFilesDialogShowedAndFocussed(bool& bAnswer);
    bool ShowOpenFilesClick();
    bool ChangeLayout(EIM_Layouts eLayout);
    bool SetCaseSensitiveSearch(bool bFlag);
    bool SetOrderSearch(bool bFlag);
    bool IsCaseSensitiveSearch(bool& bFlag);
    bool IsAlphabeticalOrderSearch(bool& bFlag);
    // The four Show...AreaClick commands are toggles: they bring the active interface forward,
    // then flip the area. True means the command was accepted, even when an editor area could not
    // be collapsed.
    bool ShowProjectAreaClick();
    bool ShowPreviewAreaClick();
    bool ShowMainEditorAreaClick();
    bool ShowEditor2AreaClick();
    // Toggles between the editor alone and the arrangement before it, rebuilt from the m_bPrev...
    // flags.
    bool ShowOnlyEditorClick();
    bool SplitEditorAreaModeClick();
    bool SplitPreviewAreaModeClick();
    bool ProjectAreaButtonClick(const char* szTab);
    // With bShowArea false a collapsed project area stays collapsed while its tab changes.
    bool ChangeProjectAreaTab(const char* szTab, bool bShowArea);
    // bReinsert matters only when bShow is true: it first docks a preview that is in its own
    // window. Without it such a preview stays where it is, and the call still returns true.
    bool PreviewClick(bool bShow, bool bReinsert);
    bool InOutPreviewClick();
    bool OutsidePreviewCloseClick();
    bool MainEditorClick(bool bShow);
    bool Editor2Click(bool bShow);
    // Returns false when both flags are equal, since exactly one of the two editor areas is to be
    // shown.
    bool SwitchClick(bool bShowMain, bool bShowEditor2);
    bool SetModeClick(bool bEditMode, bool bRender);
    bool CanCopy(bool& bCan);
    bool CanUndo(bool& bCan);
    bool CanRedo(bool& bCan);
    bool CanPaste(bool& bCan);
    bool CanGoBookmark(bool& bCan);
    bool CanGoFileBookmark(bool& bCan);
    bool CanFindNext(bool& bCan);
    bool GetActiveInterfaceID(int& iInterfaceId);
    bool GetInterfaceMainEditor(int iInterfaceId, int& iEditorId);
    bool GetInterfaceEditor2(int iInterfaceId, int& iEditorId);
    bool GetActiveInterfaceMainEditor(int& iEditorId);
    bool GetActiveInterfaceEditor2(int& iEditorId);
    bool GetSelectedItemInProjectTree(SSelectedTreeNode& node);
    bool GetSelectedItemsInProjectTree(std::vector<SSelectedTreeNode>& vNodes);
    bool IsProjectAreaCollapsed(bool& bCollapsed);
    bool IsPreviewAreaCollapsed(bool& bCollapsed);
    // The preview is in its own window.
    bool IsPreviewOutside(bool& bOutside);
    bool IsMainEditorAreaCollapsed(bool& bCollapsed);
    bool IsEditor2AreaCollapsed(bool& bCollapsed);
    bool ActionsForShowImages();
    bool ActionsForShowPreviewableFiles(bool bShowMainEditor);
    bool ActionsForShowNonPreviewableFiles(bool bShowEditor2);
    bool ActionsForCloseLastPreviewableFile(int iEditorId);
    bool ActionsForCloseLastNonPreviewableFile(int iEditorId);
    // The ForceShow methods return true when the area is already shown, where the private Show
    // methods return false for no change.
    bool ForceShowPreviewArea();
    bool ForceShowMainEditorArea();
    bool ForceShowEditor2Area();
    bool ForceHidePreviewAndMainEditorAreas();
    bool OnInterfaceActivate(int iInterfaceId);
    bool OnEditorActivate(int iInterfaceId, int iEditorId);
    bool OnEditorDeActivate(int iInterfaceId, int iEditorId);
    // The four On...AreaCollapsed calls run from the interface to the model. They store the new
    // state without sending the matching show command back, so the interface is not asked to
    // repeat what it has just done.
    bool OnProjectAreaCollapsed(bool bCollapsed);
    bool OnPreviewAreaCollapsed(bool bCollapsed);
    bool OnMainEditorAreaCollapsed(bool bCollapsed);
    bool OnEditor2AreaCollapsed(bool bCollapsed);
    bool SetFocusProjectArea();
    bool SetFocusPreviewWindow();
    bool SetFocusMainEditorWindow();
    bool SetFocusSecondaryEditor();
    bool SetFocusEditor(int iEditorId);
    bool ViewProjectFilesTree();
    bool ViewFilesByTypeTree();
    bool ViewOpenFilesTree();
    bool ViewBookmarksTree();
    // Expects a model fresh from InitPreInterface: it flips the splits relative to the defaults
    // and collapses areas but never expands one, so a mask of 0 changes nothing.
    bool ChangeInitialPaneArrangement(EPM_pane_arrangement eMask);

private:
    // This and the next three return true only when the collapsed flag changed, and they keep the
    // earlier state in the matching m_bPrev... flag. They do not test whether the manager is
    // initialised; the public callers do that first.
    bool ShowProjectArea(bool bShow);
    bool ShowPreviewArea(bool bShow);
    bool ShowMainEditorArea(bool bShow);
    bool ShowEditor2Area(bool bShow);
    void ShowOnlyEditorArea(bool bOn);
    void InsertPreview(bool bInsert);
    void SplitEditorArea(bool bHorizontal);
    void SplitPreviewArea(bool bVertical);
    void SetMode(bool bEditMode, bool bRender);

    void SetEnglishLanguage();
    void ResetState();
    // The main editor area is left out of the test: with the second editor collapsed, it is the
    // one that has to remain.
    bool IsOnlyEditor() const;
    int PaneArrangement() const;
    void SendOnlyEditorState();
    void SendAreaSplitState(EIM_RefreshCode eCode, bool bState);
    void RenderActiveDocument();
    // What pRecord points to depends on the code, and nothing checks it: sender and receiver have
    // to agree on the type.
    bool Send(EIM_RefreshCode eCode, void* pRecord = nullptr);
    bool SendValue(EIM_RefreshCode eCode, int iValue);
    bool BringUp();
    bool BringUp(int iInterfaceId);
    // A command's report: false while not initialised, else sent and true.
    bool SendRecord(EIM_RefreshCode eCode, void* pRecord);
    bool SendText(EIM_RefreshCode eCode, const char* szText);
    int ActiveEditorFileId() const;

    EditorCommon* EditorOptions() const;
    ExtraSettings* ProgramSettings() const;
    int ReadProgramInt(const char* szName) const;
    void WriteProgramInt(const char* szName, int iValue) const;

    // Set as the last step of InitPreInterface, and cleared as the last step of Done.
    bool m_bInitialized;
    const char* m_szLastError;
    PFN_RefreshCallback<EIM_RefreshCode> m_pCallback;
    void* m_pUserParam;
    // Owned: created by InitPreInterface, deleted by Done and null in between.
    wxLocale* m_pLocale;
    int m_iActiveInterfaceId;
    // The collapsed flags change before the matching message goes out, so code called back during
    // Send reads the new state.
    bool m_bProjectAreaCollapsed;
    bool m_bPreviewAreaCollapsed;
    bool m_bEditor2AreaCollapsed;
    bool m_bMainEditorAreaCollapsed;
    // The state before the last accepted request for that area, written even when the request
    // changes nothing. ShowOnlyEditorArea reads the preview, second editor and project flags to
    // leave the editor-only view.
    bool m_bPrevPreviewAreaCollapsed;
    bool m_bPrevEditor2AreaCollapsed;
    bool m_bPrevMainEditorAreaCollapsed;
    bool m_bPrevProjectAreaCollapsed;
    bool m_bPreviewEditMode;
    // True when the preview was hidden for a non-previewable file and is to return with the next
    // previewable one. A click on the preview command clears it.
    bool m_bPreviewAutoHidden = false;
    bool m_bCaseSensitiveSearch;
    bool m_bAlphabeticalOrderSearch;
    bool m_bOpenFilesDialogShowed;
    bool m_bPreferencesDialogShowed;
    // Kept so that a request for the current tab sends nothing. The callback gets a pointer into
    // this string, which holds good only until the next change.
    std::string m_sProjectAreaTab;
    EIM_Layouts m_eLayout;
    // SplitPreviewArea sets this to the negation of the preview's vertical flag;
    // SplitEditorAreaModeClick flips it alone.
    bool m_bEditorSplitHorizontal;
    bool m_bPreviewSplitVertical;
    // Goes with a collapsed preview area: ShowPreviewArea refuses to open the area while this is
    // set, and InsertPreview refuses to set it while the area is shown.
    bool m_bPreviewOutside;
};
