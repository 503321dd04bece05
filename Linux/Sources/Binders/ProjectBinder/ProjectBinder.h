/*
 * Gives every thread one way to call the project manager without touching the model itself. A
 * public call ends in one of the private forwarding templates, which wraps the work in a lambda
 * and hands it to OnMainThread; that runs it through MainThreadHop and brings a single bool back,
 * while other results travel through the caller's references. The templates form two families: one
 * first completes projects that are still being opened, the other answers from whatever has been
 * added so far. The shared state is small: the static instance pointer, and the manager pointer,
 * which is null until Init has run.
 */
#pragma once

#include "BaseBinders.h"
#include "MainThreadHop.h"
#include "ProjectManager.h"

#include <atomic>
#include <string>

// Owns the project manager; it lives until the process ends. Release it
// only after the main-thread hop is closed: a worker may be waiting in it.
class ProjectBinder : public BaseBinders
{
public:
    // These four are static because they must work before an instance exists and after it has
    // gone. The pointer they deal with, m_pThis, is atomic, so a thread sees either the old value
    // or the new one, but a pointer already fetched says nothing about how long the object will
    // last.
    static void CreateInstance();
    static ProjectBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    ProjectBinder();
    // The override compiles only because the destructor of BaseBinders is virtual, so deleting the
    // binder through a base pointer also runs this one.
    ~ProjectBinder() override;

    bool Init() override;
    // Does nothing and answers a constant false, as does the stage after it. Set-up that the
    // forwarders depend on therefore belongs in Init, the point from which the manager pointer may
    // be used.
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;
    // The model itself, for code already on the main thread; null before Init.
    ProjectManager* GetManager() { return m_pManager; }

    // Forwarders to the project manager. Called off the main thread, an
    // operation runs as a whole on the main thread while the caller waits, so
    // that only the main thread touches the model; once the hop is closed
    // such a call answers false and leaves its outputs alone.
    bool CreateFirstInterface();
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
    // The vector is a non-const reference, so a caller must pass a named vector, not a temporary,
    // and must not count on finding it unchanged afterwards.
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
    bool OnLoadSolution(int);
    bool OnNewFolder(int, int, int, ENodeType);
    // Receives only the text and none of the ids given to OnNewFolder, so the place the folder
    // goes to has to be remembered between the two calls. Each call is a main-thread operation of
    // its own, and other operations can run in between. The same split applies to the other pairs
    // whose DialogOK half takes no ids.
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
    // The map is passed by reference and not copied here. While the call is under way it is used
    // from the main thread, so no third thread may touch it; the calling thread cannot, as it is
    // waiting.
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
    bool OnFileSaveAsDialogOK(const std::string&, const std::string&);
    bool On_FSA_FileNameIsEmpty_OK();
    bool On_FSA_NotValidFileName_OK();
    bool On_FSA_FileNameExistsInFS_OK();
    bool OnSaveQuickFileAsDialogOK(const std::string&, const std::string&);
    bool On_SQFA_FileNameIsEmpty_OK();
    bool On_SQFA_NotValidFileName_OK();
    bool On_SQFA_FileNameExistsInFS_OK();
    bool OnSaveAll(int);
    bool OnProjectSaveAll(int, int);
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
    bool OnFolderSaveAsTemplate(const std::string&, bool, const std::string&);
    bool OnImportMarrowbyThemeOpenError(const std::string&);
    bool OnImportMarrowbyThemeReadError(const std::string&);
    bool OnImportMarrowbyThemeTooLarge(const std::string&);
    bool OnProjectClose(int, int);
    bool OnCloseNormalProjectDialogOK(std::map<int, SSaveFile>&);
    bool OnCloseQuickProjectDialog1OK(bool);
    bool OnCloseQuickProjectDialog2OK(const std::string&, const std::string&);
    bool On_CQP_ProjectNameIsEmpty_OK();
    bool On_CQP_NotValidProjectName_OK();
    bool On_CQP_ProjectNameExistsInFS_OK();
    bool OnCloseInterface(int);
    // The three maps go over in one call and so are handled in one operation on the main thread.
    // Splitting them over several calls would let other main-thread work change the model between
    // the parts.
    bool OnCloseInterfaceDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseAll(int);
    bool OnCloseAllDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseApplication();
    bool OnCloseApplicationDialogOK(std::map<int, SSaveFile>&, std::map<int, SSaveFile>&, std::map<int, SSaveProject>&);
    bool OnCloseFile(int);
    bool OnCloseFileDialogOK(bool);
    bool OnShowFile(int, int);
    // There are no default arguments, so a call gives either two arguments or four; one with three
    // does not compile.
    bool OnShowFile(int, int, bool, bool);
    bool OnChangeShowedFile(int, int, bool);
    bool OnShowInFinder(int, ENodeType);
    bool OnEditorActivate(int, int);
    bool ModifyFileContent(int, const std::string&);
    bool SelectShowCurrentFile();
    bool GetMainEditorDocument(int, std::string&, std::string&);
    bool OnCurTextModified(int);
    bool OnEditorTextWhole(int);
    bool GetProjectName(int, std::string&);
    bool GetProjectID(int, int&);
    bool GetNodeName(int, ENodeType, std::string&);
    bool GetNodeName(int, ENodeType, std::string&, std::string&);
    // Two bools with different meanings: the reference receives the answer, the return value tells
    // whether the question was answered. Set the output before the call. With bLink = false, a
    // call from a worker after the hop has closed returns false and bLink is still false; had it
    // been left unset, reading it would be undefined. The other queries with an output follow the
    // same pattern.
    bool IsFileLink(int, bool&);
    bool IsFileReference(int, bool&);
    bool IsModifiedFile(int, bool&);
    bool Public_SaveProjectAll(int, int);
    bool TrackChanges(bool);
    bool IsFileInFileSystem(const std::string&, bool&);
    bool IsFileOpenedInInterface(int, int, int&);
    // Without an output parameter the return value is all the caller gets, so a false caused by a
    // closed hop looks the same as a plain no. Use the overload with the int reference where more
    // than yes or no is needed.
    bool IsFileOpenedInInterface(int, int);
    bool SelectShowedFile(int);
    // A listing of the whole model has to find every project complete, so a call made during an
    // opening can take as long as the rest of that opening. Code that runs often should prefer the
    // queries of single items, which do not wait for it.
    bool GetAllManagedFiles(std::map<std::string, std::list<SFileInfoExt>>&);
    bool GetAllManagedFileNames(std::map<std::string, std::list<SFileInfoExt>>&, std::map<int, std::string>&);
    bool GetManagedFileNamesAfter(int, size_t, std::vector<SFileInfoExt>&, std::map<int, std::string>&);
    bool GetAllEditableFiles(std::vector<SFileInfo>&);
    bool GetAllEditableFileNames(std::vector<SFileInfo>&);
    bool GetEditableFileNamesAfter(int, size_t, std::vector<SFileInfo>&, int&);
    bool GetAllOpenEditableFiles(std::vector<SFileInfo>&);
    // Chosen over the overload above only by the element type of the vector, so changing the type
    // of a caller's variable silently changes which list is fetched.
    bool GetAllOpenEditableFiles(std::vector<SFileInfoExtForOpenFiles>&);
    bool GetAllPreviewableFiles(std::vector<SFileInfo>&, bool);
    bool GetPreviewableFilesAfter(int, size_t, std::vector<SFileInfo>&, int&);
    bool IsthereElementsInProjectTree(int, bool&);
    bool GetInternalProjectID(int, int&);
    bool GetShowedCssFile(int, int&);
    bool GetPathRelativeToProject(int, int, ENodeType, std::string&);
    bool GetFileID(const std::string&, int&);
    bool GetNodeID(const std::string&, int&);
    bool GetFileLangID(int, int&);
    bool GetFileNameLangID(int iFileID, int& iLangID);
    bool GetLangInfo(int, int&, std::string&, std::string&);
    bool GetFileImageFlag(int, bool&);
    bool GetFileContent(int, std::string&);
    bool GetFileContent(const std::string&, std::string&);
    // One operation supplies the text, the path and the flag, so they belong to the same moment.
    // Asking for them in separate calls would allow an edit on the main thread to fall between,
    // and the parts might no longer match.
    bool GetFileTextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld);
    bool GetModifiedTexts(std::map<std::string, std::string>& mTexts);
    bool GetFileSystemLastSave(int, SDate&);
    // The type of the output variable picks the overload. It must be exactly long here: an int
    // variable does not bind to a long reference, and the compiler will not convert it.
    bool GetFileSystemLastSave(int, long&);
    bool GetFileLastModificationDate(int, long&);
    bool GetFileName(int, std::string&);
    bool GetFileNameAlt(int, std::string&);
    bool GetAllReferences(int, std::vector<std::string>&);
    bool GetFileID(int, const std::string&, int&);
    bool IsFileInProject(int, int, bool&);
    bool IsFilePathInProject(int, const std::string&, bool&);
    bool GetCurrentFilename(std::string&);
    bool GetItemName(int, ENodeType, std::string&);
    bool IsFileInInternalProject(int, bool&);
    bool GetProjectsAmountInInterface(int, int&);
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
    // The first two strings are taken by value, so the work uses copies made for this call, and
    // the caller's own strings cannot be changed by it. Only the third is an output.
    bool GetRelativePaths(std::string, std::string, std::string&);
    bool GetDefaultLocation(std::string&);
    bool GetAbsolutePaths(std::string, std::string, std::string&);
    bool GetRootNodeInfo(int, int&, std::string&, ENodeType&);
    // Walking a tree takes one call for each node, and each call is a separate operation. The
    // model may change between them, so an id obtained from an earlier call can be out of date by
    // the time it is used.
    bool GetNodeChilds(int, int, const std::string&, ENodeType, std::vector<STreeNode>&);
    bool GetAppVersion(std::string&, int&);
    bool ShowAndStartProgressBar();
    bool HideAndStopProgressBar();
    bool ShowAndStartProgressForItem(int, int, ENodeType);
    bool HideAndStopProgressForItem(int, int, ENodeType);
    bool ShowTaskBarMessage();
    // The text is passed by reference even when the call comes from a worker. That works because
    // the caller is held until the operation is over, which keeps its string alive and unaltered.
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
    bool OnRemoveSave(int, int, int, ENodeType, bool, std::map<int, SSaveFile>&);
    bool SaveProjectAsk(int, int, std::map<int, SSaveFile>&);
    bool OnLoadProjectProjectInInterface();
    // Projects opened from now on are walked on a worker and added in turns
    // of the program's loop (false: inside the call that opens them).
    bool SetLoadInTurns(bool bOn);
    // Whether a project's items are still being added, and whether the disk
    // passes of a window brought to the front are still under way.
    bool IsOpeningProjects(bool& bOpening);
    // A loop that waits for the passes to end must test the return value too. Once the hop is
    // closed, a worker's call returns false and leaves bPassing as it was, so a loop looking only
    // at a bPassing that was true would never finish.
    bool IsPassingOverDisk(bool& bPassing);

    // Being static it has no this, so the object it works for has to come from pUserParam or from
    // m_pThis. pRecord carries no type either; the sender and this function must agree on what it
    // points to.
    static bool ToInterfaceRefreshProject(void* pUserParam, EPM_RefreshCode eCode, void* pRecord);

private:
    // The forwarding policies, run on the main thread. A call that changes
    // the model, or lists all of it, finds every project being opened whole,
    // as it would have found it had the open taken its whole time at once.
    template <class TCall> bool ForwardTrue(ProjectManager*& pManager, TCall call)
    {
        // FinishOpenings always answers true, so the && is there for the order: openings are
        // completed first, then the call runs. Both happen inside one hop; with two hops, a new
        // opening could begin between them. The BaseBinders qualifier is essential, because this
        // template hides the base one of the same name and an unqualified call would recurse
        // without end.
        return OnMainThread([&] { return FinishOpenings() && BaseBinders::ForwardTrue(pManager, call); });
    }

    template <class TCall> bool ForwardAnswer(ProjectManager*& pManager, TCall call)
    {
        // Same order and same single hop as in ForwardTrue; only the base policy that forms the
        // answer differs. pManager is a reference, so the pointer is read when the body runs on
        // the main thread, not when a worker makes the call.
        return OnMainThread([&] { return FinishOpenings() && BaseBinders::ForwardAnswer(pManager, call); });
    }

    // Queries of single items, reports and the disk passes, which pass over
    // a project being opened, do not wait for it.
    template <class TCall> bool ForwardQueryTrue(ProjectManager*& pManager, TCall call)
    {
        // Leaves out FinishOpenings, so the call sees the model as it stands. If 40 of a project's
        // 100 items have been added, a query here works with those 40, while ForwardTrue would
        // have the remaining 60 added first. Do not route a call that changes the model through
        // here, or it would act on a half-built project.
        return OnMainThread([&] { return BaseBinders::ForwardTrue(pManager, call); });
    }

    template <class TCall> bool ForwardQueryAnswer(ProjectManager*& pManager, TCall call)
    {
        // The counterpart of ForwardAnswer without the wait, under the same restriction as
        // ForwardQueryTrue.
        return OnMainThread([&] { return BaseBinders::ForwardAnswer(pManager, call); });
    }

    // Always true.
    bool FinishOpenings();

    bool ForwardNothing()
    {
        // Takes the hop although no manager is involved, so a worker still waits for the main
        // thread here and gets false once the hop is closed, as with the other policies.
        return OnMainThread([this] { return BaseBinders::ForwardNothing(); });
    }

    // The body may capture by reference, since the caller's stack frame stays in place until the
    // body has run. For the same reason a worker must not hold a lock that the main thread may
    // want: the worker would wait for the main thread and the main thread for the lock.
    template <class TBody> static bool OnMainThread(TBody body)
    {
        // Lives on the caller's stack and is written by the body on the main thread, which is
        // sound only because RunAndWait does not return while the body can still run.
        bool bAnswer = false;
        // The order of the operands matters: RunAndWait must come first, as it is what fills
        // bAnswer. Swapped, the initial false would end the expression and the body would never
        // run. A body that runs and yields true gives true; one that yields false, or is never
        // run, gives false.
        return MainThreadHop::RunAndWait([&] { bAnswer = body(); }) && bAnswer;
    }

    static std::atomic<ProjectBinder*> m_pThis;
    // A plain pointer, not an atomic one, because the forwarders read it inside the hop and so on
    // the main thread. They receive it by reference; any new use from a worker has to go through
    // them and not through GetManager.
    ProjectManager* m_pManager;
};
