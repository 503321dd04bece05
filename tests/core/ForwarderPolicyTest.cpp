// Every forwarder of every binder against its answer policy: false and no
// outputs touched while the binder is not initialised or done; once it is
// initialised, true for the operations that answer true or call nothing, and
// the manager's refusal for those that answer with the manager's bool. Every
// row passes arguments a manager must refuse: ids that name nothing (-5),
// empty names and lists.
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "HTMLParserLib/HTMLParser.h"
#include "HelperBinder.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RelatedPageNames.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Says what a forwarder must answer in the middle pass of RunTable, when the core is started. That
// pass reduces the four values to one question, ePolicy != kManager: a kManager row has to answer
// false, the other three have to answer true. The finer split tells the reader where the true
// comes from. In the passes before initialisation and after Done the policy is not read, because
// every row must then answer false.
enum EPolicy
{
    // GetProjectName(-5) is such a row: the id names no project, yet the binder has to answer true
    // once it is initialised. The result of such a forwarder therefore does not tell its caller
    // whether the manager found anything.
    kTrue,        // true whatever the manager answered
    // OnQuickNewProject(-5) is an example: ePolicy != kManager gives false, so the row passes if
    // the call gives false too. Rows of this kind answer false in all three passes of RunTable. If
    // a manager began to accept the preset arguments, the middle pass would fail for that row.
    kManager,     // the manager's own answer, false for the preset arguments
    // Tested just as kTrue is, but here the true belongs to the manager and depends on the
    // arguments. ReplaceSelectedText shows the difference: with the text alone the row expects
    // true, while the overload that takes the view id -5 is a kManager row and expects false.
    kManagerTrue, // the manager's own answer, true for the preset arguments
    // Used by the last three rows of the ProjectBinder table: OnRemoveSave, SaveProjectAsk and
    // OnLoadProjectProjectInInterface. Their result is the state of the binder and nothing else,
    // so over the three passes of RunTable they answer false, true, false. A forwarder that starts
    // to call a manager needs another policy here.
    kNoOp,        // calls nothing; answers whether the binder is initialised
};

// A pointer that is not null and stands for no object. It may be compared but must not be
// dereferenced. Being non-null is what matters: with a null preset, a forwarder that set its
// output to null before refusing would look as if it had left the output alone.
void* const kPresetRecord = reinterpret_cast<void*>(0x5A5A);

// The output arguments of the calls, preset by the caller.
struct Outputs
{
    // Shared by the rows that hand out text. Some pass it for two outputs of one call, such as
    // GetMainEditorDocument and GetLangInfo, so a write through either parameter shows up here.
    // The preset is not empty, which also exposes a forwarder that clears its output before it
    // refuses.
    std::string sText = "preset";
    // Starts at 77 because 0 or -1 could be mistaken for a written answer: GetActiveEditorID, for
    // one, gives -1 when no view is active. With 77 such a write during a refusal is seen.
    // FindTextInLine receives this field twice, for its last two arguments.
    int iNumber = 77;
    // Starts as true, so a forwarder that resets its answer to false before it refuses is noticed.
    // Rows that ask a yes or no question take it, among them CanUndo, IsModifiedFile and
    // ValidateRemoteMenu.
    bool bFlag = true;
    // The long counterpart of iNumber, needed because a non-const reference to long cannot bind to
    // an int variable. GetCaretPosition, FindText and the three GetDirLis rows take it. Its type
    // also picks the overload of GetFileSystemLastSave that answers with a number instead of a
    // date.
    long lNumber = 77;
    // Taken by GetEditorType and GetActiveEditorType. The comparison in Untouched can show a write
    // of another editor type, so a change of this preset has to be made there as well.
    EEM_EditorType eEditorType = EEM_SecondEditor;
    // Handed to the GetInfo rows of ReferenceBinder and SettingsBinder, which take a pointer
    // output. The GetInfo row of EditorBinder passes null pointers instead, so iNumber is the one
    // output watched there.
    void* pRecord = kPresetRecord;
    // Points at no vector, just as pRecord points at no record, and nothing may read through it.
    // It has a field of its own because GetBrowsers needs a pointer to exactly this vector type.
    // Untouched repeats the same cast, so a new preset value must be changed in both places.
    std::vector<SBrowserData>* pBrowsers = reinterpret_cast<std::vector<SBrowserData>*>(0x5A5A);
    // Has no preset of its own. Untouched looks at iYear alone and expects 0, so the check rests
    // on a new SDate starting with year 0. Passing this field selects the date overload of
    // GetFileSystemLastSave.
    SDate date;
    // Goes into AddSnippet and EditSnippet with the values of a new SnippetInfo. It is not part of
    // the comparison in Untouched.
    SnippetInfo snippet;
    // The containers from here on start empty, and for them empty means untouched: an element
    // added by a refusing forwarder makes the matching empty() check fail. They need no preset
    // value for that. A new container field needs its own empty() term in Untouched, or a write to
    // it goes unseen.
    std::list<SBookmarkLocation> lBookmarks;
    // Filled by ElementClickedSelectors, whose row is kTrue. The list has to stay empty while the
    // binder refuses, but may hold anything after the call on the started core.
    std::list<SClickedSelector> lSelectors;
    // Serves the three language list rows of HelperBinder as well as CssToParse and
    // RelatedResourcesToRefreshList of WebRenderBinder. One list is enough for all of them because
    // each call gets a new Outputs object.
    std::list<std::string> lTexts;
    // Output of GetHelpers, which is asked with an empty language name. The row expects true on a
    // started core whether or not a helper was found, so the map is judged in the refusing passes
    // alone.
    std::map<int, HelperInfo> mHelpers;
    // OnCloseInterfaceDialogOK, OnCloseAllDialogOK and OnCloseApplicationDialogOK receive this one
    // map for both of their file arguments. It is empty at that point, so these rows answer their
    // dialogs without naming a file to save.
    std::map<int, SSaveFile> mSaveFiles;
    // The last argument of the same three close dialogs. Left empty, it names no project to save,
    // and the rows still expect true from the initialised binder.
    std::map<int, SSaveProject> mSaveProjects;
    // Given to UpdateFilesFromFileSystem without an entry, so the call runs with no file to update
    // and must still answer true once the binder is initialised.
    std::map<int, SUpdateFile> mUpdateFiles;
    // Output of GetTags, the single kManager row of the HelperBinder table. The language passed
    // with it is the empty text.
    std::map<std::string, STagNode> mTags;
    // Filled by GetAllManagedFiles and GetAllManagedFileNames. Files are grouped in lists under a
    // text key here, while GetManagedFileNamesAfter returns a flat vector and so needs
    // vManagedFiles.
    std::map<std::string, std::list<SFileInfoExt>> mManagedFiles;
    // The second output of GetAllManagedFileNames and GetManagedFileNamesAfter. It is checked
    // apart from the file containers, so a forwarder that refuses but still fills this map is
    // caught even when the files themselves stay empty.
    std::map<int, std::string> mTimePaths;
    // Output of GetModifiedTexts. It maps text to text, unlike mTimePaths, which has an int key,
    // so the two cannot share one field.
    std::map<std::string, std::string> mTexts;
    // Argument of SendRelatedPages. Like snippet, it takes no part in the comparison of Untouched;
    // the row is judged by its answer.
    RelatedPageNames names;
    // Shared by GetColorThemes and GetBundleColorThemes. On a started core either may fill it,
    // which is why the middle pass of RunTable does not ask whether it is empty.
    std::vector<SColorThemeInfo> vThemes;
    // Used by two tables: ProjectBinder passes it to OnNewProjectFromServerDialog2OK and
    // AddProjectFromServerRemoteOK, RemoteBinder to AddProjectFromServer and UploadProject. In
    // each case the call sees an empty list of elements.
    std::vector<SElementInfo> vElements;
    // Output of the rows that list files as SFileInfo, such as GetAllEditableFiles and
    // GetPreviewableFilesAfter. Its element type also decides which overload of
    // GetAllOpenEditableFiles the first of the two rows with that name reaches.
    std::vector<SFileInfo> vFiles;
    // Output of GetManagedFileNamesAfter, which is asked with the start value -5 and the second
    // argument 5. The vector is separate from vFiles because its elements are SFileInfoExt.
    std::vector<SFileInfoExt> vManagedFiles;
    // Selects the second overload of GetAllOpenEditableFiles. With vFiles in its place, that row
    // would compile as well but test the first overload twice and leave this one out.
    std::vector<SFileInfoExtForOpenFiles> vOpenFiles;
    // Output of GetSnippets for the empty language name. It is a separate field from snippet,
    // which is a single record handed to the add and edit calls.
    std::vector<SnippetInfo> vSnippets;
    // The dragged nodes of OnInternalDragDrop, as pairs of id and node type. The list is empty and
    // the target id is -5, and the row expects the manager to refuse that drop.
    std::vector<std::pair<int, ENodeType>> vNodes;
    // Passed to OnExternalDragDrop as the list of dragged texts and to GetAllReferences as its
    // output. Both find it empty, and it must still be so after a refusal.
    std::vector<std::string> vTexts;
    // Starts null, and null is its untouched state, unlike the raw pointers above.
    // GetCurrentHtmlSource shares a text through it, so any non-null pointer left after a refusal
    // means that the forwarder went further than it may.
    std::shared_ptr<const std::string> pShared;

    // Compares the fields with the values they were created with. It is meaningful right after a
    // call that had to refuse, when no output may have changed. On a started core it would fail
    // for getters that do their job, so the middle pass of RunTable does not call it. The fields
    // snippet and names are not compared.
    bool Untouched() const
    {
        // One chain of comparisons with a single bool as its result: a failure names the row but
        // not the field that changed. The literals repeat the presets above, so the two must be
        // changed together. For instance, a forwarder that writes -1 to iNumber before it returns
        // false fails at iNumber == 77.
        return sText == "preset" && iNumber == 77 && bFlag && lNumber == 77 && eEditorType == EEM_SecondEditor &&
               pRecord == kPresetRecord && pBrowsers == reinterpret_cast<std::vector<SBrowserData>*>(0x5A5A) && date.iYear == 0 &&
               lBookmarks.empty() && lSelectors.empty() && lTexts.empty() && mHelpers.empty() && mSaveFiles.empty() &&
               mSaveProjects.empty() && mUpdateFiles.empty() && mTags.empty() && mManagedFiles.empty() && mTimePaths.empty() &&
               mTexts.empty() && vThemes.empty() && vElements.empty() && vFiles.empty() && vManagedFiles.empty() && vOpenFiles.empty() &&
               vSnippets.empty() && vNodes.empty() && vTexts.empty() && pShared == nullptr;
    }
};

// One forwarder call with the policy it is held to. The struct is a template on the binder type,
// so a table cannot mix binders, and RunTable deduces from the table which binder to create. Rows
// are written in braces in the order of the members: label, policy, call.
template <class TBinder> struct SRow
{
    // A label for the failure message and nothing more; no lookup uses it. Overloads often share
    // one label, as the two OnShowFile rows do, while others add a hint such as "(two)" or
    // "(project)". With a shared label, the position in the table or the answer tells which
    // overload failed.
    const char* pName;
    // Read in the middle pass of RunTable only. A wrong policy therefore shows up on the started
    // core, not in the two refusing passes.
    EPolicy ePolicy;
    // A plain function pointer, which a lambda converts to only if it captures nothing. Whatever a
    // row needs must therefore come from its two parameters or be created in its body. Outputs is
    // passed by reference so that the caller can inspect it after the call.
    bool (*pfnCall)(TBinder&, Outputs&);
};

// Calls that start an operation, calls that confirm a dialog and plain getters are listed side by
// side. The middle pass runs them all in this order on one started core, so a row meets the state
// its predecessors left: OnCloseApplication comes well before the getters, which must still answer
// true. Most confirmations follow the call that opens their dialog. An added row belongs where it
// does not upset those after it, and it raises the count in the ProjectBinder test by one.
const std::vector<SRow<ProjectBinder>> kProjectBinderRows = {
    {"CreateFirstInterface", kTrue, [](ProjectBinder& b, Outputs&) { return b.CreateFirstInterface(); }},
    {"OnQuickNewProject", kManager, [](ProjectBinder& b, Outputs&) { return b.OnQuickNewProject(-5); }},
    {"OnNewSampleProject", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewSampleProject(-5); }},
    {"OnNewPluginProject", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewPluginProject(-5); }},
    {"OnNewPluginProjectDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnNewPluginProjectDialogOK(std::string()); }},
    {"On_NPP_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPP_ProjectNameIsEmpty_OK(); }},
    {"On_NPP_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPP_NotValidProjectName_OK(); }},
    {"On_NPP_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPP_ProjectNameExistsInFS_OK(); }},
    {"On_NPP_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPP_ProjectNameExistsInInterface_OK(); }},
    {"OnNewProjectFromTemplate", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromTemplate(-5); }},
    {"OnNewProjectFromTemplateDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromTemplateDialogOK(std::string(), std::string(), std::string()); }},
    {"On_NPFT_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFT_ProjectNameIsEmpty_OK(); }},
    {"On_NPFT_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFT_NotValidProjectName_OK(); }},
    {"On_NPFT_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFT_ProjectNameExistsInFS_OK(); }},
    {"On_NPFT_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPFT_ProjectNameExistsInInterface_OK(); }},
    {"OnNewProjectFromSelection", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromSelection(-5); }},
    {"OnNewProjectFromSelectionDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromSelectionDialogOK(std::string(), std::string()); }},
    {"OnNewProjectFromSelectionDialog2OK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromSelectionDialog2OK(std::vector<std::string>()); }},
    {"On_NPFS_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFS_ProjectNameIsEmpty_OK(); }},
    {"On_NPFS_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFS_NotValidProjectName_OK(); }},
    {"On_NPFS_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFS_ProjectNameExistsInFS_OK(); }},
    {"On_NPFS_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPFS_ProjectNameExistsInInterface_OK(); }},
    {"OnNewProjectFromServer", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromServer(-5); }},
    {"OnNewProjectFromServerDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromServerDialogOK(std::string(), std::string()); }},
    {"OnNewProjectFromServerDialog2OK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnNewProjectFromServerDialog2OK(std::string(), o.vElements, -5); }},
    {"On_NPFFS_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_ProjectNameIsEmpty_OK(); }},
    {"On_NPFFS_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_NotValidProjectName_OK(); }},
    {"On_NPFFS_ProjectNameExistsInFS_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_ProjectNameExistsInFS_OK(); }},
    {"On_NPFFS_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_ProjectNameExistsInInterface_OK(); }},
    {"On_NPFFS_NoServerSelected_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_NoServerSelected_OK(); }},
    {"On_NPFFS_LocalPathIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_LocalPathIsEmpty_OK(); }},
    {"On_NPFFS_NoSelectedItems_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFFS_NoSelectedItems_OK(); }},
    {"AddProjectFromServerRemoteOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.AddProjectFromServerRemoteOK(-5, std::string(), o.vElements, -5); }},
    {"AddProjectFromServerRemoteCancel", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.AddProjectFromServerRemoteCancel(-5, std::string(), -5); }},
    {"OnNewProjectFromWebsite", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewProjectFromWebsite(-5); }},
    {"OnNewProjectFromWebsiteDialogOK", kManager,
     [](ProjectBinder& b, Outputs&)
     { return b.OnNewProjectFromWebsiteDialogOK(std::string(), std::string(), std::string(), -5); }},
    {"On_NPFW_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFW_ProjectNameIsEmpty_OK(); }},
    {"On_NPFW_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFW_NotValidProjectName_OK(); }},
    {"On_NPFW_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NPFW_ProjectNameExistsInFS_OK(); }},
    {"On_NPFW_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NPFW_ProjectNameExistsInInterface_OK(); }},
    {"AddProjectFromWebsiteRemoteOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.AddProjectFromWebsiteRemoteOK(-5, std::string(), -5); }},
    {"AddProjectFromWebsiteRemoteCancel", kManager,
     [](ProjectBinder& b, Outputs&) { return b.AddProjectFromWebsiteRemoteCancel(-5, std::string(), -5); }},
    {"OnOpenFile", kManager, [](ProjectBinder& b, Outputs&) { return b.OnOpenFile(-5); }},
    {"OnOpenFileDialogOK", kManager, [](ProjectBinder& b, Outputs&) { return b.OnOpenFileDialogOK(std::string()); }},
    {"On_OF_FileNameExistsInInternalProject_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_OF_FileNameExistsInInternalProject_OK(); }},
    {"OnOpenFileFromFinder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnOpenFileFromFinder(-5, std::string()); }},
    {"OnOpenFileFromDragAndDrop", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnOpenFileFromDragAndDrop(-5, std::string()); }},
    {"OnOpenFolderFromFinder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnOpenFolderFromFinder(-5, std::string()); }},
    {"OnOpenProject", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnOpenProject(-5); }},
    {"OnOpenProjectDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnOpenProjectDialogOK(std::string()); }},
    {"OnOpenRecentElement", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnOpenRecentElement(-5, std::string()); }},
    {"OnOpenProjectOrFileDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnOpenProjectOrFileDialogOK(std::string()); }},
    {"OnLoadSolution", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnLoadSolution(-5); }},
    {"OnNewFolder", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewFolder(-5, -5, -5, ENodeType(-5)); }},
    {"OnNewFolderDialogOK", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewFolderDialogOK(std::string()); }},
    {"GetNewFolderSuggestedName", kManager, [](ProjectBinder& b, Outputs& o) { return b.GetNewFolderSuggestedName(o.sText); }},
    {"On_NF_FolderNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NF_FolderNameIsEmpty_OK(); }},
    {"On_NF_NotValidFolderName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NF_NotValidFolderName_OK(); }},
    {"On_NF_FolderNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NF_FolderNameExistsInFS_OK(); }},
    {"On_NF_FolderNameExistsInParent_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_NF_FolderNameExistsInParent_OK(); }},
    {"OnCopyLinkExistFF", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCopyLinkExistFF(-5, -5, -5, ENodeType(-5)); }},
    {"OnCopyLinkExistFFDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnCopyLinkExistFFDialogOK(std::string(), false); }},
    {"On_CLEFF_FFExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_CLEFF_FFExistsInFS_OK(); }},
    {"On_CLEFF_FFExistsInParent_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_CLEFF_FFExistsInParent_OK(); }},
    {"OnQuickFile", kManager, [](ProjectBinder& b, Outputs&) { return b.OnQuickFile(-5); }},
    {"OnNewFile", kManager, [](ProjectBinder& b, Outputs&) { return b.OnNewFile(-5); }},
    {"OnNewFileDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnNewFileDialogOK(std::string(), std::string(), std::string(), std::string()); }},
    {"On_NFI_NoSelectedProject_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NFI_NoSelectedProject_OK(); }},
    {"On_NFI_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NFI_FileNameIsEmpty_OK(); }},
    {"On_NFI_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NFI_NotValidFileName_OK(); }},
    {"On_NFI_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_NFI_FileNameExistsInFS_OK(false); }},
    {"OnFolderNewFile", kManager, [](ProjectBinder& b, Outputs&) { return b.OnFolderNewFile(-5, -5, -5, ENodeType(-5)); }},
    {"OnFolderNewFileDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnFolderNewFileDialogOK(std::string(), std::string()); }},
    {"On_FNFI_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FNFI_FileNameIsEmpty_OK(); }},
    {"On_FNFI_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FNFI_NotValidFileName_OK(); }},
    {"On_FNFI_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FNFI_FileNameExistsInFS_OK(false); }},
    {"On_FNFI_FileNameExistsInParent_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_FNFI_FileNameExistsInParent_OK(); }},
    {"OnAddExistingFilesOrFolders", kManager, [](ProjectBinder& b, Outputs&) { return b.OnAddExistingFilesOrFolders(-5); }},
    {"OnAddExistingFilesOrFoldersDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnAddExistingFilesOrFoldersDialogOK(std::string(), std::vector<std::string>()); }},
    {"On_AEFOF_NoSelectedProject_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_AEFOF_NoSelectedProject_OK(); }},
    {"On_AEFOF_FFNameExistsInProjectRoot_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_AEFOF_FFNameExistsInProjectRoot_OK(); }},
    {"OnProjectAddExistingFilesOrFolders", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnProjectAddExistingFilesOrFolders(-5, -5); }},
    {"OnProjectAddExistingFilesOrFoldersDialogOK", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnProjectAddExistingFilesOrFoldersDialogOK(std::vector<std::string>()); }},
    {"On_PAEFOF_FFNameExistsInProjectRoot_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_PAEFOF_FFNameExistsInProjectRoot_OK(); }},
    {"OnExternalDragDrop", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.OnExternalDragDrop(o.vTexts, -5, ENodeType(-5)); }},
    {"On_EDD_DragExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_EDD_DragExistsInFS_OK(false); }},
    {"OnInternalDragDrop", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.OnInternalDragDrop(o.vNodes, -5, ENodeType(-5)); }},
    {"On_IDD_DragExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_IDD_DragExistsInFS_OK(false); }},
    {"OnUploadProject", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadProject(-5, -5); }},
    {"OnUploadProjectDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadProjectDialogOK(false); }},
    {"UploadProjectRemoteResponse", kTrue, [](ProjectBinder& b, Outputs&) { return b.UploadProjectRemoteResponse(false); }},
    {"OnUploadFolder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadFolder(-5, -5, -5, ENodeType(-5)); }},
    {"OnUploadFolderDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadFolderDialogOK(false); }},
    {"UploadFolderRemoteResponse", kTrue, [](ProjectBinder& b, Outputs&) { return b.UploadFolderRemoteResponse(false); }},
    {"OnUploadFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadFile(-5, -5, -5, ENodeType(-5)); }},
    {"OnUploadFileDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnUploadFileDialogOK(false); }},
    {"UploadFileRemoteResponse", kTrue, [](ProjectBinder& b, Outputs&) { return b.UploadFileRemoteResponse(false); }},
    {"OnDuplicateFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDuplicateFile(-5, -5, -5, ENodeType(-5)); }},
    {"OnDuplicateFileDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDuplicateFileDialogOK(false); }},
    {"OnDuplicateFolder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDuplicateFolder(-5, -5, -5, ENodeType(-5)); }},
    {"OnDuplicateFolderDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDuplicateFolderDialogOK(false); }},
    {"OnDeleteFileReference", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnDeleteFileReference(-5, -5, -5, ENodeType(-5)); }},
    {"OnDeleteFileReferenceDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteFileReferenceDialogOK(false); }},
    {"OnDeleteFolderReference", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnDeleteFolderReference(-5, -5, -5, ENodeType(-5)); }},
    {"OnDeleteFolderReferenceDialogOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnDeleteFolderReferenceDialogOK(o.mSaveFiles); }},
    {"OnRepairFileRef", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnRepairFileRef(-5, -5, -5); }},
    {"OnRepairFileRefDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnRepairFileRefDialogOK(std::string()); }},
    {"On_RFR_NotValidReference_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_RFR_NotValidReference_OK(); }},
    {"OnRepairFolderRef", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnRepairFolderRef(-5, -5, -5); }},
    {"OnRepairFolderRefDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnRepairFolderRefDialogOK(std::string()); }},
    {"On_RFOR_NotValidReference_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_RFOR_NotValidReference_OK(); }},
    {"OnDeleteFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteFile(-5, -5); }},
    {"OnDeleteFileDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteFileDialogOK(false); }},
    {"OnDeleteFolder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteFolder(-5, -5); }},
    {"OnDeleteFolderDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteFolderDialogOK(false); }},
    {"OnDeleteProject", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteProject(-5, -5); }},
    {"OnDeleteProjectDialog1OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnDeleteProjectDialog1OK(false); }},
    {"OnDeleteProjectDialog2OK", kTrue, [](ProjectBinder& b, Outputs& o) { return b.OnDeleteProjectDialog2OK(o.mSaveFiles); }},
    {"OnProjectRename", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnProjectRename(-5, -5); }},
    {"OnProjectRenameDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnProjectRenameDialogOK(std::string()); }},
    {"On_PR_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_PR_ProjectNameIsEmpty_OK(); }},
    {"On_PR_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_PR_NotValidProjectName_OK(); }},
    {"On_PR_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_PR_ProjectNameExistsInFS_OK(); }},
    {"On_PR_ProjectNameExistsInInterface_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_PR_ProjectNameExistsInInterface_OK(); }},
    {"OnFolderRename", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFolderRename(-5, -5, -5, ENodeType(-5)); }},
    {"OnFolderRenameDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFolderRenameDialogOK(std::string()); }},
    {"On_FR_FolderNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FR_FolderNameIsEmpty_OK(); }},
    {"On_FR_NotValidFolderName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FR_NotValidFolderName_OK(); }},
    {"On_FR_FolderNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FR_FolderNameExistsInFS_OK(); }},
    {"On_FR_FolderNameExistsInParent_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_FR_FolderNameExistsInParent_OK(); }},
    {"OnFileRename", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFileRename(-5, -5, -5, ENodeType(-5)); }},
    {"OnFileRenameDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFileRenameDialogOK(std::string()); }},
    {"On_FIR_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FIR_FileNameIsEmpty_OK(); }},
    {"On_FIR_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FIR_NotValidFileName_OK(); }},
    {"On_FIR_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FIR_FileNameExistsInFS_OK(); }},
    {"On_FIR_FileNameExistsInParent_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FIR_FileNameExistsInParent_OK(); }},
    {"OnFileSave", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFileSave(-5, -5); }},
    {"OnFileSaveAs", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnFileSaveAs(-5, -5); }},
    {"OnFileSaveAsDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnFileSaveAsDialogOK(std::string(), std::string()); }},
    {"On_FSA_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FSA_FileNameIsEmpty_OK(); }},
    {"On_FSA_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FSA_NotValidFileName_OK(); }},
    {"On_FSA_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_FSA_FileNameExistsInFS_OK(); }},
    {"OnSaveQuickFileAsDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnSaveQuickFileAsDialogOK(std::string(), std::string()); }},
    {"On_SQFA_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQFA_FileNameIsEmpty_OK(); }},
    {"On_SQFA_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQFA_NotValidFileName_OK(); }},
    {"On_SQFA_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQFA_FileNameExistsInFS_OK(); }},
    {"OnSaveAll", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnSaveAll(-5); }},
    {"OnProjectSaveAll", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnProjectSaveAll(-5, -5); }},
    {"OnSaveQuickProjectAsDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnSaveQuickProjectAsDialogOK(std::string(), std::string()); }},
    {"On_SQPA_FileNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQPA_FileNameIsEmpty_OK(); }},
    {"On_SQPA_NotValidFileName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQPA_NotValidFileName_OK(); }},
    {"On_SQPA_FileNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_SQPA_FileNameExistsInFS_OK(); }},
    {"OnSaveSolution", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnSaveSolution(-5); }},
    {"OnProjectSaveAsTemplate", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnProjectSaveAsTemplate(-5, -5); }},
    {"OnProjectSaveAsTemplateSaveProjectDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnProjectSaveAsTemplateSaveProjectDialogOK(false); }},
    {"OnProjectSaveAsTemplateDialogOK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnProjectSaveAsTemplateDialogOK(std::string()); }},
    {"On_PSAT_TemplateNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_PSAT_TemplateNameIsEmpty_OK(); }},
    {"On_PSAT_NotValidTemplateName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_PSAT_NotValidTemplateName_OK(); }},
    {"On_PSAT_TemplateNameExistsInFS_OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.On_PSAT_TemplateNameExistsInFS_OK(); }},
    {"OnImportMarrowbyTheme", kManager, [](ProjectBinder& b, Outputs&) { return b.OnImportMarrowbyTheme(std::string()); }},
    {"OnFolderSaveAsTemplate", kManager,
     [](ProjectBinder& b, Outputs&) { return b.OnFolderSaveAsTemplate(std::string(), false, "T"); }},
    // The manager's answer, which is true in every case.
    {"OnImportMarrowbyThemeOpenError", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnImportMarrowbyThemeOpenError(std::string()); }},
    {"OnImportMarrowbyThemeReadError", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnImportMarrowbyThemeReadError(std::string()); }},
    {"OnImportMarrowbyThemeTooLarge", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnImportMarrowbyThemeTooLarge(std::string()); }},
    {"OnProjectClose", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnProjectClose(-5, -5); }},
    {"OnCloseNormalProjectDialogOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnCloseNormalProjectDialogOK(o.mSaveFiles); }},
    {"OnCloseQuickProjectDialog1OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseQuickProjectDialog1OK(false); }},
    {"OnCloseQuickProjectDialog2OK", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.OnCloseQuickProjectDialog2OK(std::string(), std::string()); }},
    {"On_CQP_ProjectNameIsEmpty_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_CQP_ProjectNameIsEmpty_OK(); }},
    {"On_CQP_NotValidProjectName_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_CQP_NotValidProjectName_OK(); }},
    {"On_CQP_ProjectNameExistsInFS_OK", kTrue, [](ProjectBinder& b, Outputs&) { return b.On_CQP_ProjectNameExistsInFS_OK(); }},
    {"OnCloseInterface", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseInterface(-5); }},
    {"OnCloseInterfaceDialogOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnCloseInterfaceDialogOK(o.mSaveFiles, o.mSaveFiles, o.mSaveProjects); }},
    {"OnCloseAll", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseAll(-5); }},
    {"OnCloseAllDialogOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnCloseAllDialogOK(o.mSaveFiles, o.mSaveFiles, o.mSaveProjects); }},
    {"OnCloseApplication", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseApplication(); }},
    {"OnCloseApplicationDialogOK", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.OnCloseApplicationDialogOK(o.mSaveFiles, o.mSaveFiles, o.mSaveProjects); }},
    {"OnCloseFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseFile(-5); }},
    {"OnCloseFileDialogOK", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCloseFileDialogOK(false); }},
    {"OnShowFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnShowFile(-5, -5); }},
    {"OnShowFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnShowFile(-5, -5, false, false); }},
    {"OnChangeShowedFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnChangeShowedFile(-5, -5, false); }},
    {"OnShowInFinder", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnShowInFinder(-5, ENodeType(-5)); }},
    {"OnEditorActivate", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnEditorActivate(-5, -5); }},
    {"ModifyFileContent", kTrue, [](ProjectBinder& b, Outputs&) { return b.ModifyFileContent(-5, std::string()); }},
    {"SelectShowCurrentFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.SelectShowCurrentFile(); }},
    {"GetMainEditorDocument", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetMainEditorDocument(-5, o.sText, o.sText); }},
    {"OnCurTextModified", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnCurTextModified(-5); }},
    {"OnEditorTextWhole", kTrue, [](ProjectBinder& b, Outputs&) { return b.OnEditorTextWhole(-5); }},
    {"GetProjectName", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetProjectName(-5, o.sText); }},
    {"GetProjectID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetProjectID(-5, o.iNumber); }},
    {"GetNodeName", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetNodeName(-5, ENodeType(-5), o.sText); }},
    {"GetNodeName", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetNodeName(-5, ENodeType(-5), o.sText, o.sText); }},
    {"IsFileLink", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsFileLink(-5, o.bFlag); }},
    {"IsFileReference", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsFileReference(-5, o.bFlag); }},
    {"IsModifiedFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsModifiedFile(-5, o.bFlag); }},
    {"Public_SaveProjectAll", kTrue, [](ProjectBinder& b, Outputs&) { return b.Public_SaveProjectAll(-5, -5); }},
    {"TrackChanges", kTrue, [](ProjectBinder& b, Outputs&) { return b.TrackChanges(true); }},
    {"IsFileInFileSystem", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsFileInFileSystem(std::string(), o.bFlag); }},
    {"IsFileOpenedInInterface", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.IsFileOpenedInInterface(-5, -5, o.iNumber); }},
    {"IsFileOpenedInInterface (two)", kManager, [](ProjectBinder& b, Outputs&) { return b.IsFileOpenedInInterface(-5, -5); }},
    {"SelectShowedFile", kTrue, [](ProjectBinder& b, Outputs&) { return b.SelectShowedFile(-5); }},
    {"GetAllManagedFiles", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllManagedFiles(o.mManagedFiles); }},
    {"GetAllEditableFiles", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllEditableFiles(o.vFiles); }},
    {"GetAllEditableFileNames", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllEditableFileNames(o.vFiles); }},
    {"GetAllManagedFileNames", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetAllManagedFileNames(o.mManagedFiles, o.mTimePaths); }},
    {"GetEditableFileNamesAfter", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetEditableFileNamesAfter(-5, 5, o.vFiles, o.iNumber); }},
    {"GetManagedFileNamesAfter", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetManagedFileNamesAfter(-5, 5, o.vManagedFiles, o.mTimePaths); }},
    {"GetAllOpenEditableFiles", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllOpenEditableFiles(o.vFiles); }},
    {"GetAllOpenEditableFiles", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllOpenEditableFiles(o.vOpenFiles); }},
    {"GetAllPreviewableFiles", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllPreviewableFiles(o.vFiles, false); }},
    {"GetPreviewableFilesAfter", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetPreviewableFilesAfter(-5, 5, o.vFiles, o.iNumber); }},
    {"IsthereElementsInProjectTree", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.IsthereElementsInProjectTree(-5, o.bFlag); }},
    {"GetInternalProjectID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetInternalProjectID(-5, o.iNumber); }},
    {"GetShowedCssFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetShowedCssFile(-5, o.iNumber); }},
    {"GetPathRelativeToProject", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetPathRelativeToProject(-5, -5, ENodeType(-5), o.sText); }},
    {"GetFileID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileID(std::string(), o.iNumber); }},
    {"GetNodeID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetNodeID(std::string(), o.iNumber); }},
    {"GetFileLangID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileLangID(-5, o.iNumber); }},
    {"GetFileNameLangID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileNameLangID(-5, o.iNumber); }},
    {"GetLangInfo", kManager, [](ProjectBinder& b, Outputs& o) { return b.GetLangInfo(-5, o.iNumber, o.sText, o.sText); }},
    {"GetFileImageFlag", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileImageFlag(-5, o.bFlag); }},
    {"GetFileContent", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileContent(-5, o.sText); }},
    {"GetFileContent", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileContent(std::string(), o.sText); }},
    {"GetFileTextOrPath", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileTextOrPath(-5, o.sText, o.sText, o.bFlag); }},
    {"GetModifiedTexts", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetModifiedTexts(o.mTexts); }},
    {"GetFileSystemLastSave", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileSystemLastSave(-5, o.date); }},
    {"GetFileSystemLastSave", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileSystemLastSave(-5, o.lNumber); }},
    {"GetFileLastModificationDate", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetFileLastModificationDate(-5, o.lNumber); }},
    {"GetFileName", kManager, [](ProjectBinder& b, Outputs& o) { return b.GetFileName(-5, o.sText); }},
    {"GetFileNameAlt", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileNameAlt(-5, o.sText); }},
    {"GetAllReferences", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAllReferences(-5, o.vTexts); }},
    {"GetFileID (project)", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetFileID(-5, std::string(), o.iNumber); }},
    {"IsFileInProject", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsFileInProject(-5, -5, o.bFlag); }},
    {"IsFilePathInProject", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.IsFilePathInProject(-5, std::string(), o.bFlag); }},
    {"GetCurrentFilename", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetCurrentFilename(o.sText); }},
    {"GetItemName", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetItemName(-5, ENT_File, o.sText); }},
    {"IsFileInInternalProject", kTrue, [](ProjectBinder& b, Outputs& o) { return b.IsFileInInternalProject(-5, o.bFlag); }},
    {"GetProjectsAmountInInterface", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetProjectsAmountInInterface(-5, o.iNumber); }},
    {"GetMainEditorID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetMainEditorID(-5, o.iNumber); }},
    {"GetEditor2ID", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetEditor2ID(-5, o.iNumber); }},
    {"GetColorThemes", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetColorThemes(o.vThemes); }},
    {"GetBundleColorThemes", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetBundleColorThemes(o.vThemes); }},
    {"GetBundlePluginsFolder", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetBundlePluginsFolder(o.sText); }},
    {"GetBundleSnippetsFolder", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetBundleSnippetsFolder(o.sText); }},
    {"GetImportExportExec", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetImportExportExec(o.sText); }},
    {"GetWgetExec", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetWgetExec(o.sText); }},
    {"GetDailyTipsFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetDailyTipsFile(o.sText); }},
    {"GetShortCutsFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetShortCutsFile(o.sText); }},
    {"GetUserColorThemesFolder", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetUserColorThemesFolder(o.sText); }},
    {"GetUserPluginsFolder", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetUserPluginsFolder(o.sText); }},
    {"GetUserSnippetsFolder", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetUserSnippetsFolder(o.sText); }},
    {"GetSharedSettingsFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetSharedSettingsFile(o.sText); }},
    {"GetCommLogFile", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetCommLogFile(o.sText); }},
    {"GetRelativePaths", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetRelativePaths(std::string(), std::string(), o.sText); }},
    {"GetDefaultLocation", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetDefaultLocation(o.sText); }},
    {"GetAbsolutePaths", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.GetAbsolutePaths(std::string(), std::string(), o.sText); }},
    {"GetRootNodeInfo", kTrue,
     [](ProjectBinder& b, Outputs& o)
     {
         // The fourth output of GetRootNodeInfo has a type that Outputs does not offer, so the row
         // keeps its own variable. ENT_File is its preset, in the role that 77 plays for iNumber.
         ENodeType eType = ENT_File;
         // Folds two checks into the one bool a row may return. On the started core the row needs
         // true, so the call must answer true and must also leave the type alone for the unknown
         // id -5. In the refusing passes the false of the call settles the result before the type
         // is looked at.
         return b.GetRootNodeInfo(-5, o.iNumber, o.sText, eType) && eType == ENT_File;
     }},
    {"GetNodeChilds", kTrue,
     [](ProjectBinder& b, Outputs&)
     {
         // One element is the preset. With an empty vector, a call that cleared the list could not
         // be told from a call that left it alone.
         std::vector<STreeNode> vChilds(1);
         // Size 1 stands for unchanged. If the call emptied the list for the unknown node the size
         // would be 0, and if it appended a child it would be 2; either makes the row false where
         // kTrue demands true. As above, a refusal is decided by the first operand alone.
         return b.GetNodeChilds(-5, -5, std::string(), ENT_Folder, vChilds) && vChilds.size() == 1;
     }},
    {"GetAppVersion", kTrue, [](ProjectBinder& b, Outputs& o) { return b.GetAppVersion(o.sText, o.iNumber); }},
    {"ShowAndStartProgressBar", kTrue, [](ProjectBinder& b, Outputs&) { return b.ShowAndStartProgressBar(); }},
    {"HideAndStopProgressBar", kTrue, [](ProjectBinder& b, Outputs&) { return b.HideAndStopProgressBar(); }},
    {"ShowAndStartProgressForItem", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.ShowAndStartProgressForItem(-5, -5, ENodeType(-5)); }},
    {"HideAndStopProgressForItem", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.HideAndStopProgressForItem(-5, -5, ENodeType(-5)); }},
    {"ShowTaskBarMessage", kTrue, [](ProjectBinder& b, Outputs&) { return b.ShowTaskBarMessage(); }},
    {"SendTaskBarMessage", kTrue, [](ProjectBinder& b, Outputs&) { return b.SendTaskBarMessage(wxString(), false); }},
    {"HideTaskBarMessage", kTrue, [](ProjectBinder& b, Outputs&) { return b.HideTaskBarMessage(); }},
    {"ValidateRemoteMenu", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateRemoteMenu(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateUploadContextMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateUploadContextMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateCancelContextMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateCancelContextMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateShowInBroserContextMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateShowInBroserContextMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateConfigurationContextMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateConfigurationContextMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateUploadMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateUploadMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateCancelMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateCancelMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"ValidateConfigurationMenuItems", kManager,
     [](ProjectBinder& b, Outputs& o) { return b.ValidateConfigurationMenuItems(-5, ENodeType(-5), o.bFlag); }},
    {"CheckForUpdateFilesFromFileSystem", kTrue,
     [](ProjectBinder& b, Outputs&) { return b.CheckForUpdateFilesFromFileSystem(); }},
    {"UpdateFilesFromFileSystem", kTrue,
     [](ProjectBinder& b, Outputs& o) { return b.UpdateFilesFromFileSystem(o.mUpdateFiles); }},
    {"UpdateNewItemsInProjectArea", kTrue, [](ProjectBinder& b, Outputs&) { return b.UpdateNewItemsInProjectArea(); }},
    {"UpdateMissingItemsInProjectArea", kTrue, [](ProjectBinder& b, Outputs&) { return b.UpdateMissingItemsInProjectArea(); }},
    {"OnRemoveSave", kNoOp,
     [](ProjectBinder& b, Outputs& o) { return b.OnRemoveSave(-5, -5, -5, ENodeType(-5), false, o.mSaveFiles); }},
    {"SaveProjectAsk", kNoOp, [](ProjectBinder& b, Outputs& o) { return b.SaveProjectAsk(-5, -5, o.mSaveFiles); }},
    {"OnLoadProjectProjectInInterface", kNoOp, [](ProjectBinder& b, Outputs&) { return b.OnLoadProjectProjectInInterface(); }},
};

// Many editor calls exist twice, once for the active view and once with a view id in front, and
// the answer can differ. ReplaceSelectedText and ShowTooltip must answer true without an id and
// false for view -5, whereas GetSelectedText is refused both ways. Similar names may also differ
// in policy: InsertText is kTrue, InsertTextAndSetPos is kManager. Check the policy of the very
// overload you change, not that of its neighbour. The rows pass null buffers to GetInfo and
// SetInfo, so those calls must cope with null.
const std::vector<SRow<EditorBinder>> kEditorBinderRows = {
    {"GetInfo", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetInfo(EEM_TypeInfo(-5), nullptr, nullptr, o.iNumber); }},
    {"SetInfo", kTrue, [](EditorBinder& b, Outputs&) { return b.SetInfo(EEM_TypeInfo(-5), nullptr, -5); }},
    {"OnChar", kTrue, [](EditorBinder& b, Outputs&) { return b.OnChar('a'); }},
    {"OnDelete", kTrue, [](EditorBinder& b, Outputs&) { return b.OnDelete(); }},
    {"OnAutoSelection", kTrue, [](EditorBinder& b, Outputs&) { return b.OnAutoSelection(std::string()); }},
    {"OnMultipleAutoSelection", kTrue,
     [](EditorBinder& b, Outputs&) { return b.OnMultipleAutoSelection(std::string(), false, false); }},
    {"OnUIUpdated", kTrue, [](EditorBinder& b, Outputs&) { return b.OnUIUpdated(-5); }},
    {"ProcessTextModified", kTrue, [](EditorBinder& b, Outputs&) { return b.ProcessTextModified(false); }},
    {"EnableAutocompBox", kTrue, [](EditorBinder& b, Outputs&) { return b.EnableAutocompBox(false, -5); }},
    {"SetLangId", kTrue, [](EditorBinder& b, Outputs&) { return b.SetLangId(-5, -5); }},
    {"LoadCssClassIdKeywords", kTrue,
     [](EditorBinder& b, Outputs&) { return b.LoadCssClassIdKeywords(-5, std::string(), std::string()); }},
    {"LoadHTMLClassIdAndTagsKeywords", kTrue,
     [](EditorBinder& b, Outputs&) { return b.LoadHTMLClassIdAndTagsKeywords(-5, std::string(), std::string(), std::string()); }},
    {"RefreshAllEditorSettings", kTrue, [](EditorBinder& b, Outputs&) { return b.RefreshAllEditorSettings(); }},
    {"ChangeTabWidth", kTrue, [](EditorBinder& b, Outputs&) { return b.ChangeTabWidth(-5, -5); }},
    {"ShowLineNumbersAll", kTrue, [](EditorBinder& b, Outputs&) { return b.ShowLineNumbersAll(false); }},
    {"ShowWhiteSpaceAll", kTrue, [](EditorBinder& b, Outputs&) { return b.ShowWhiteSpaceAll(false); }},
    {"EnableSyntaxHighlightingAll", kTrue, [](EditorBinder& b, Outputs&) { return b.EnableSyntaxHighlightingAll(false); }},
    {"EnableAutoCompletionAll", kTrue, [](EditorBinder& b, Outputs&) { return b.EnableAutoCompletionAll(false); }},
    {"Undo", kTrue, [](EditorBinder& b, Outputs&) { return b.Undo(); }},
    {"Redo", kTrue, [](EditorBinder& b, Outputs&) { return b.Redo(); }},
    {"Cut", kTrue, [](EditorBinder& b, Outputs&) { return b.Cut(); }},
    {"Copy", kTrue, [](EditorBinder& b, Outputs&) { return b.Copy(); }},
    {"Paste", kTrue, [](EditorBinder& b, Outputs&) { return b.Paste(); }},
    {"Delete", kTrue, [](EditorBinder& b, Outputs&) { return b.Delete(); }},
    {"SelectAll", kTrue, [](EditorBinder& b, Outputs&) { return b.SelectAll(); }},
    {"GoToPosition", kTrue, [](EditorBinder& b, Outputs&) { return b.GoToPosition(-5, -5); }},
    {"GoToLineNotFocus", kTrue, [](EditorBinder& b, Outputs&) { return b.GoToLineNotFocus(-5, -5); }},
    {"HighlightLineNotFocus", kTrue, [](EditorBinder& b, Outputs&) { return b.HighlightLineNotFocus(-5, -5); }},
    {"ScrollCaret", kTrue, [](EditorBinder& b, Outputs&) { return b.ScrollCaret(); }},
    {"GoToLine", kManager, [](EditorBinder& b, Outputs&) { return b.GoToLine(-5, -5); }},
    {"InsertText", kTrue, [](EditorBinder& b, Outputs&) { return b.InsertText(std::string(), -5); }},
    {"InsertTextAtPos", kTrue, [](EditorBinder& b, Outputs&) { return b.InsertTextAtPos(-5, std::string(), -5); }},
    {"ToggleBookmark", kTrue, [](EditorBinder& b, Outputs& o) { return b.ToggleBookmark(false, -5, o.lNumber, -5); }},
    {"InsertTextAndSetPos", kManager, [](EditorBinder& b, Outputs&) { return b.InsertTextAndSetPos(std::string(), -5); }},
    {"InsertTextAndSetPos", kManager, [](EditorBinder& b, Outputs&) { return b.InsertTextAndSetPos(-5, std::string(), -5); }},
    {"GetCaretPosition", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetCaretPosition(-5, o.lNumber); }},
    {"GetFirstVisibleLine", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetFirstVisibleLine(-5, o.lNumber); }},
    {"PrepareForSearch", kTrue, [](EditorBinder& b, Outputs&) { return b.PrepareForSearch(false); }},
    {"FindText", kTrue,
     [](EditorBinder& b, Outputs& o) { return b.FindText(false, false, false, false, std::string(), o.lNumber, false); }},
    {"FindTextInLine", kTrue,
     [](EditorBinder& b, Outputs& o)
     { return b.FindTextInLine(false, false, false, false, std::string(), o.lNumber, o.iNumber, o.iNumber); }},
    {"FindLastText", kTrue, [](EditorBinder& b, Outputs&) { return b.FindLastText(false); }},
    {"ReplaceAndFind", kTrue,
     [](EditorBinder& b, Outputs& o) { return b.ReplaceAndFind(std::string(), false, false, false, std::string(), o.lNumber); }},
    {"ReplaceAll", kTrue,
     [](EditorBinder& b, Outputs& o) { return b.ReplaceAll(std::string(), false, false, false, std::string(), o.iNumber); }},
    {"IsRectangularSelection", kTrue, [](EditorBinder& b, Outputs& o) { return b.IsRectangularSelection(o.bFlag); }},
    {"GetSelectedText", kManager, [](EditorBinder& b, Outputs& o) { return b.GetSelectedText(o.sText); }},
    {"GetSelectedText", kManager, [](EditorBinder& b, Outputs& o) { return b.GetSelectedText(-5, o.sText); }},
    {"ReplaceSelectedText", kManagerTrue, [](EditorBinder& b, Outputs&) { return b.ReplaceSelectedText(std::string()); }},
    {"ReplaceSelectedText", kManager, [](EditorBinder& b, Outputs&) { return b.ReplaceSelectedText(-5, std::string()); }},
    {"MoveBlockRight", kTrue, [](EditorBinder& b, Outputs&) { return b.MoveBlockRight(); }},
    {"MoveBlockLeft", kTrue, [](EditorBinder& b, Outputs&) { return b.MoveBlockLeft(); }},
    {"MoveBlockUp", kTrue, [](EditorBinder& b, Outputs&) { return b.MoveBlockUp(); }},
    {"MoveBlockDown", kTrue, [](EditorBinder& b, Outputs&) { return b.MoveBlockDown(); }},
    {"RapidSelectionUp", kTrue, [](EditorBinder& b, Outputs&) { return b.RapidSelectionUp(); }},
    {"RapidSelectionDown", kTrue, [](EditorBinder& b, Outputs&) { return b.RapidSelectionDown(); }},
    {"CanCopy", kTrue, [](EditorBinder& b, Outputs& o) { return b.CanCopy(o.bFlag); }},
    {"CanUndo", kTrue, [](EditorBinder& b, Outputs& o) { return b.CanUndo(o.bFlag); }},
    {"CanRedo", kTrue, [](EditorBinder& b, Outputs& o) { return b.CanRedo(o.bFlag); }},
    {"CanPaste", kTrue, [](EditorBinder& b, Outputs& o) { return b.CanPaste(o.bFlag); }},
    {"CanFindNext", kTrue, [](EditorBinder& b, Outputs& o) { return b.CanFindNext(o.bFlag); }},
    {"HoldsWholeText", kManager, [](EditorBinder& b, Outputs&) { return b.HoldsWholeText(-5); }},
    {"ShowsWholeText", kManager, [](EditorBinder& b, Outputs& o) { return b.ShowsWholeText(-5, o.sText); }},
    {"GetCurStrContent", kManager, [](EditorBinder& b, Outputs& o) { return b.GetCurStrContent(-5, o.sText); }},
    {"ModifyCurStrContent", kManager,
     [](EditorBinder& b, Outputs&) { return b.ModifyCurStrContent(-5, std::string(), false, false); }},
    {"SetContentInEditor1", kManager,
     [](EditorBinder& b, Outputs&) { return b.SetContentInEditor1(-5, -5, -5, std::string(), false, false); }},
    {"SetContentInEditor2", kManager,
     [](EditorBinder& b, Outputs&) { return b.SetContentInEditor2(-5, -5, -5, std::string(), false, false); }},
    {"SetCurStrContent", kTrue,
     [](EditorBinder& b, Outputs&) { return b.SetCurStrContent(-5, -5, -5, std::string(), false, false); }},
    {"ClosingFile", kTrue, [](EditorBinder& b, Outputs&) { return b.ClosingFile(-5, -5); }},
    {"PrintCurContent", kTrue, [](EditorBinder& b, Outputs&) { return b.PrintCurContent(); }},
    {"SetActiveEditorID", kTrue, [](EditorBinder& b, Outputs&) { return b.SetActiveEditorID(-5); }},
    {"SetFocus", kTrue, [](EditorBinder& b, Outputs&) { return b.SetFocus(-5, false); }},
    {"SetFocusEditor1", kTrue, [](EditorBinder& b, Outputs&) { return b.SetFocusEditor1(-5, false); }},
    {"SetFocusEditor2", kTrue, [](EditorBinder& b, Outputs&) { return b.SetFocusEditor2(-5, false); }},
    {"SetActiveEditor1", kTrue, [](EditorBinder& b, Outputs&) { return b.SetActiveEditor1(-5); }},
    {"SetActiveEditor2", kTrue, [](EditorBinder& b, Outputs&) { return b.SetActiveEditor2(-5); }},
    {"OnEditorActivate", kTrue, [](EditorBinder& b, Outputs&) { return b.OnEditorActivate(-5); }},
    {"OnEditorDeActivate", kTrue, [](EditorBinder& b, Outputs&) { return b.OnEditorDeActivate(-5); }},
    {"ClearContent", kTrue, [](EditorBinder& b, Outputs&) { return b.ClearContent(-5); }},
    {"ClearContentInEditor1", kTrue, [](EditorBinder& b, Outputs&) { return b.ClearContentInEditor1(-5); }},
    {"ClearContentInEditor2", kTrue, [](EditorBinder& b, Outputs&) { return b.ClearContentInEditor2(-5); }},
    {"ClearSelection", kTrue, [](EditorBinder& b, Outputs&) { return b.ClearSelection(); }},
    // The manager answers these itself: true, with -1 for no active view and
    // for a view it does not know.
    {"GetActiveEditorID", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetActiveEditorID(o.iNumber); }},
    {"GetFileID", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetFileID(-5, o.iNumber); }},
    {"GetEditor1FileID", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetEditor1FileID(-5, o.iNumber); }},
    {"GetEditor2FileID", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetEditor2FileID(-5, o.iNumber); }},
    {"SetFileID", kTrue, [](EditorBinder& b, Outputs&) { return b.SetFileID(-5, -5); }},
    {"GetEditorType", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetEditorType(-5, o.eEditorType); }},
    {"GetActiveEditorFileID", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetActiveEditorFileID(o.iNumber); }},
    {"GetActiveEditorType", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetActiveEditorType(o.eEditorType); }},
    {"GetLineCount", kTrue, [](EditorBinder& b, Outputs& o) { return b.GetLineCount(o.iNumber); }},
    {"IsActiveMain", kTrue, [](EditorBinder& b, Outputs& o) { return b.IsActiveMain(o.bFlag); }},
    {"HighlightTag", kTrue, [](EditorBinder& b, Outputs&) { return b.HighlightTag(std::string(), -5, std::string()); }},
    {"GetClickedTagText", kTrue,
     [](EditorBinder& b, Outputs& o) { return b.GetClickedTagText(std::string(), -5, std::string(), o.sText); }},
    {"ReplaceCurrentNodeWithEditedNode", kTrue,
     [](EditorBinder& b, Outputs& o) { return b.ReplaceCurrentNodeWithEditedNode(o.sText, std::string()); }},
    {"RemoveAllRulesMarkers", kTrue, [](EditorBinder& b, Outputs&) { return b.RemoveAllRulesMarkers(-5); }},
    {"MarkRule", kTrue, [](EditorBinder& b, Outputs&) { return b.MarkRule(-5, -5, -5); }},
    {"FoldAll", kTrue, [](EditorBinder& b, Outputs&) { return b.FoldAll(-5); }},
    {"UnfoldAll", kTrue, [](EditorBinder& b, Outputs&) { return b.UnfoldAll(-5); }},
    {"ExpandLine", kTrue, [](EditorBinder& b, Outputs&) { return b.ExpandLine(-5, -5); }},
    {"CheckBraceHighligthing", kTrue, [](EditorBinder& b, Outputs&) { return b.CheckBraceHighligthing(-5); }},
    {"ActivateHotspots", kTrue, [](EditorBinder& b, Outputs&) { return b.ActivateHotspots(false, -5); }},
    {"AddQuotes", kTrue, [](EditorBinder& b, Outputs& o) { return b.AddQuotes(-5, 'x', o.bFlag); }},
    {"CheckEditSimul", kTrue, [](EditorBinder& b, Outputs&) { return b.CheckEditSimul(-5, -5); }},
    {"StartEditSimul", kTrue, [](EditorBinder& b, Outputs&) { return b.StartEditSimul(-5, 'x'); }},
    {"StepOverInsertedBrace", kTrue, [](EditorBinder& b, Outputs& o) { return b.StepOverInsertedBrace(-5, o.bFlag); }},
    {"RemoveEditSimul", kTrue, [](EditorBinder& b, Outputs&) { return b.RemoveEditSimul(-5); }},
    {"CheckIdClassTooltip", kTrue, [](EditorBinder& b, Outputs&) { return b.CheckIdClassTooltip(-5); }},
    {"CallTipClicked", kTrue, [](EditorBinder& b, Outputs&) { return b.CallTipClicked(); }},
    {"ShowTooltip", kManagerTrue, [](EditorBinder& b, Outputs&) { return b.ShowTooltip(std::string()); }},
    {"ShowTooltip", kManager, [](EditorBinder& b, Outputs&) { return b.ShowTooltip(-5, std::string()); }},
};

// Every row here is kTrue, so no answer of a manager is visible through this binder: even
// GoToBookmark(-5) and DeleteBookmark(-5) must give true on a started core. If a forwarder here is
// changed to pass on a refusal, its row fails in the middle pass until its policy becomes
// kManager. GetInfo is the row that hands over pRecord.
const std::vector<SRow<ReferenceBinder>> kReferenceBinderRows = {
    {"GetInfo", kTrue, [](ReferenceBinder& b, Outputs& o) { return b.GetInfo(ERM_TypeInfo(-5), nullptr, o.pRecord, o.iNumber); }},
    {"SetInfo", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SetInfo(ERM_TypeInfo(-5), nullptr, -5); }},
    {"NewFile", kTrue, [](ReferenceBinder& b, Outputs&) { return b.NewFile(-5); }},
    {"CloseFile", kTrue, [](ReferenceBinder& b, Outputs&) { return b.CloseFile(-5); }},
    {"TrackChanges", kTrue, [](ReferenceBinder& b, Outputs&) { return b.TrackChanges(false); }},
    {"SetActiveFile", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SetActiveFile(-5, -5, false); }},
    {"OnLinesAdded", kTrue, [](ReferenceBinder& b, Outputs&) { return b.OnLinesAdded(); }},
    {"OnUIUpdated", kTrue, [](ReferenceBinder& b, Outputs&) { return b.OnUIUpdated(-5); }},
    {"ToggleBookmarkClick", kTrue, [](ReferenceBinder& b, Outputs&) { return b.ToggleBookmarkClick(); }},
    {"DeleteBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.DeleteBookmark(-5); }},
    {"NextGenBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.NextGenBookmark(); }},
    {"PrevGenBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.PrevGenBookmark(); }},
    {"NextCurBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.NextCurBookmark(); }},
    {"PrevCurBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.PrevCurBookmark(); }},
    {"GoToBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.GoToBookmark(-5); }},
    {"SelectBookmark", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SelectBookmark(-5); }},
    {"GetBookmarkList", kTrue, [](ReferenceBinder& b, Outputs& o) { return b.GetBookmarkList(o.lBookmarks); }},
    {"SetBookmarkComment", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SetBookmarkComment(-5, std::string()); }},
    {"SetBookmarkFilename", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SetBookmarkFilename(-5, std::string()); }},
    {"SetBookmarkImage", kTrue, [](ReferenceBinder& b, Outputs&) { return b.SetBookmarkImage(-5); }},
    {"RemoveFileBookmarks", kTrue, [](ReferenceBinder& b, Outputs&) { return b.RemoveFileBookmarks(-5); }},
    {"OnMouseDwell", kTrue, [](ReferenceBinder& b, Outputs&) { return b.OnMouseDwell(-5, -5, -5); }},
    {"CanGoBookmark", kTrue, [](ReferenceBinder& b, Outputs& o) { return b.CanGoBookmark(o.bFlag); }},
    {"CanGoFileBookmark", kTrue, [](ReferenceBinder& b, Outputs& o) { return b.CanGoFileBookmark(o.bFlag); }},
    {"AddFoldClick", kTrue, [](ReferenceBinder& b, Outputs&) { return b.AddFoldClick(); }},
};

// GetTags is the one row that must give false on a started core, because it passes on the
// manager's answer for the empty language name. GetSnippets and GetHelpers get the same empty name
// but are kTrue, so a caller cannot conclude from one of these getters how another reports an
// unknown language. InsertHelper is called with a null pointer as its second argument and has to
// survive that.
const std::vector<SRow<HelperBinder>> kHelperBinderRows = {
    {"GetTags", kManager, [](HelperBinder& b, Outputs& o) { return b.GetTags(std::string(), o.mTags); }},
    {"GetTagsLangsList", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetTagsLangsList(o.lTexts); }},
    {"GetSnippetsLangsList", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetSnippetsLangsList(o.lTexts); }},
    {"GetHelpersLangsList", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetHelpersLangsList(o.lTexts); }},
    {"InsertTag", kTrue, [](HelperBinder& b, Outputs&) { return b.InsertTag(std::string(), EHM_TagType(-5), -5); }},
    {"GetSnippets", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetSnippets(std::string(), o.vSnippets); }},
    {"AddSnippet", kTrue, [](HelperBinder& b, Outputs& o) { return b.AddSnippet(std::string(), o.snippet); }},
    {"DeleteSnippet", kTrue, [](HelperBinder& b, Outputs&) { return b.DeleteSnippet(std::string(), -5); }},
    {"EditSnippet", kTrue, [](HelperBinder& b, Outputs& o) { return b.EditSnippet(std::string(), o.snippet); }},
    {"InsertSnippet", kTrue, [](HelperBinder& b, Outputs&) { return b.InsertSnippet(std::string(), -5); }},
    {"GetHelpers", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetHelpers(std::string(), o.mHelpers); }},
    {"InsertHelper", kTrue, [](HelperBinder& b, Outputs&) { return b.InsertHelper(EHM_HelperIdentifiers(-5), nullptr); }},
    {"CreateDropTextFromPTNodes", kTrue, [](HelperBinder& b, Outputs& o) { return b.CreateDropTextFromPTNodes(-5, o.sText); }},
    // These three pass the manager's own answer, which is true on a started
    // core: the shipped tips file is there, and an unknown key is the empty text.
    {"GetRandomDailyTip", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetRandomDailyTip(o.sText); }},
    {"GetNextDailyTip", kTrue, [](HelperBinder& b, Outputs& o) { return b.GetNextDailyTip(o.sText); }},
    {"TranslateText", kTrue, [](HelperBinder& b, Outputs& o) { return b.TranslateText(-5, o.sText); }},
};

// OnImportTheme and OnExportTheme pass on an answer that is true for interface id -5, while the
// calls that confirm these dialogs, OnImportThemeDialogOK and OnExportThemeDialogOK, are refused
// for their empty names. OnParseColorScheme is refused too. The remaining rows are kTrue. Among
// them SetPreferences, SetPlaceholders and SetColorPreferences are called with null on a started
// core, so the code behind them has to accept null without reading through it.
const std::vector<SRow<SettingsBinder>> kSettingsBinderRows = {
    {"GetInfo", kTrue, [](SettingsBinder& b, Outputs& o) { return b.GetInfo(ESM_SettingsType(-5), o.pRecord); }},
    {"OnPreferences", kTrue, [](SettingsBinder& b, Outputs&) { return b.OnPreferences(false); }},
    {"SetPreferences", kTrue, [](SettingsBinder& b, Outputs&) { return b.SetPreferences(nullptr); }},
    {"SetPlaceholders", kTrue, [](SettingsBinder& b, Outputs&) { return b.SetPlaceholders(nullptr); }},
    {"SetColorPreferences", kTrue, [](SettingsBinder& b, Outputs&) { return b.SetColorPreferences(nullptr, false); }},
    {"OnImportTheme", kManagerTrue, [](SettingsBinder& b, Outputs&) { return b.OnImportTheme(-5); }},
    {"OnImportThemeDialogOK", kManager, [](SettingsBinder& b, Outputs&) { return b.OnImportThemeDialogOK(std::string()); }},
    {"OnParseColorScheme", kManager, [](SettingsBinder& b, Outputs&) { return b.OnParseColorScheme(std::string()); }},
    {"On_IT_WrongThemeFile_OK", kTrue, [](SettingsBinder& b, Outputs&) { return b.On_IT_WrongThemeFile_OK(); }},
    {"OnExportTheme", kManagerTrue, [](SettingsBinder& b, Outputs&) { return b.OnExportTheme(-5, false); }},
    {"OnExportThemeDialogOK", kManager,
     [](SettingsBinder& b, Outputs&) { return b.OnExportThemeDialogOK(std::string(), std::string(), false, false, false); }},
    {"On_ET_FileNameIsEmpty_OK", kTrue, [](SettingsBinder& b, Outputs&) { return b.On_ET_FileNameIsEmpty_OK(); }},
    {"On_ET_NotValidFileName_OK", kTrue, [](SettingsBinder& b, Outputs&) { return b.On_ET_NotValidFileName_OK(); }},
    {"On_ET_NameMatchAppTheme_OK", kTrue, [](SettingsBinder& b, Outputs&) { return b.On_ET_NameMatchAppTheme_OK(); }},
    {"On_ET_FileNameExistsInFS_OK", kTrue,
     [](SettingsBinder& b, Outputs&) { return b.On_ET_FileNameExistsInFS_OK(false, false, false, false); }},
    {"SMT_DiscardModifications", kTrue, [](SettingsBinder& b, Outputs&) { return b.SMT_DiscardModifications(false); }},
    {"SMT_ResetToOriginal", kTrue, [](SettingsBinder& b, Outputs&) { return b.SMT_ResetToOriginal(); }},
    {"SMT_SaveModifications", kTrue,
     [](SettingsBinder& b, Outputs&) { return b.SMT_SaveModifications(-5, std::string(), false, false, false); }},
    {"SMT_CancelModifications", kTrue, [](SettingsBinder& b, Outputs&) { return b.SMT_CancelModifications(false); }},
    {"PreferencesImportTheme", kTrue,
     [](SettingsBinder& b, Outputs&) { return b.PreferencesImportTheme(std::string(), false, false); }},
};

// The order matters for the history rows. The four URL getters run first and must be refused, then
// InsertURL hands in an empty address, ResetHistorial must answer true, and only after that are
// CanGoBack and CanGoForward expected to say false. These two return the answer itself and have no
// output argument, so false means both "not initialised" and "cannot go".
// RenderWebsiteInHiddenWebview is called with null.
const std::vector<SRow<WebRenderBinder>> kWebRenderBinderRows = {
    {"OnChangeShowedFile", kTrue,
     [](WebRenderBinder& b, Outputs&) { return b.OnChangeShowedFile(-5, std::string(), std::string()); }},
    {"OnHtmlToRender", kTrue, [](WebRenderBinder& b, Outputs&) { return b.OnHtmlToRender(-5, std::string(), std::string()); }},
    {"OnResourceToRender", kTrue,
     [](WebRenderBinder& b, Outputs&) { return b.OnResourceToRender(-5, std::string(), std::string()); }},
    {"OnNoFileToRender", kTrue, [](WebRenderBinder& b, Outputs&) { return b.OnNoFileToRender(); }},
    {"RenderDocDelayed", kTrue, [](WebRenderBinder& b, Outputs&) { return b.RenderDocDelayed(-5, std::string(), -5, false); }},
    {"RenderWebsiteInHiddenWebview", kTrue, [](WebRenderBinder& b, Outputs&) { return b.RenderWebsiteInHiddenWebview(nullptr); }},
    {"RenderImage", kTrue, [](WebRenderBinder& b, Outputs&) { return b.RenderImage(-5, std::string()); }},
    {"RenderActiveDocument", kTrue, [](WebRenderBinder& b, Outputs&) { return b.RenderActiveDocument(-5, false); }},
    {"ClearRender", kTrue, [](WebRenderBinder& b, Outputs&) { return b.ClearRender(-5); }},
    {"RenderHeldPage", kTrue, [](WebRenderBinder& b, Outputs&) { return b.RenderHeldPage(); }},
    {"CheckPageToRender", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.CheckPageToRender(o.bFlag); }},
    {"SetMode", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SetMode(false, false); }},
    {"SetEditMode", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SetEditMode(); }},
    {"SetEditable", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SetEditable(false); }},
    {"IsEditable", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.IsEditable(o.bFlag); }},
    {"CssToParse", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.CssToParse(o.lTexts); }},
    {"RelatedResourcesToRefreshList", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.RelatedResourcesToRefreshList(o.lTexts); }},
    {"LoadRelatedHtmlStructure", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.LoadRelatedHtmlStructure(o.sText, -5); }},
    {"SendRelatedHtmlStructure", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SendRelatedHtmlStructure(); }},
    {"SendRelatedPages", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.SendRelatedPages(o.names); }},
    {"ReloadRelatedFilesControl", kTrue, [](WebRenderBinder& b, Outputs&) { return b.ReloadRelatedFilesControl(false); }},
    {"SetTrackResourcesFlag", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SetTrackResourcesFlag(false); }},
    {"GetTrackResourcesFlag", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.GetTrackResourcesFlag(o.bFlag); }},
    {"ElementClickedSelectors", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.ElementClickedSelectors(o.lSelectors, false); }},
    {"OpenCssFile", kTrue, [](WebRenderBinder& b, Outputs&) { return b.OpenCssFile(-5, false); }},
    {"HtmlTagCLicked", kTrue, [](WebRenderBinder& b, Outputs&) { return b.HtmlTagCLicked(-5, -5, -5); }},
    {"CallTipWithIdClass", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.CallTipWithIdClass(-5, -5, -5, o.sText, o.bFlag); }},
    {"FindSelectorInLoadedCssFilesList", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.FindSelectorInLoadedCssFilesList(std::string(), o.iNumber); }},
    {"GetTextOfSelectorInFile", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.GetTextOfSelectorInFile(std::string(), -5, o.sText, o.iNumber); }},
    {"CSSSelectorCLicked", kTrue, [](WebRenderBinder& b, Outputs&) { return b.CSSSelectorCLicked(-5, -5, -5); }},
    {"HtmlTagEdited", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.HtmlTagEdited(std::string(), o.sText); }},
    {"GetLineFromCustomId", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.GetLineFromCustomId(-5, o.iNumber); }},
    {"GetCurrentHtmlContent", kTrue,
     [](WebRenderBinder& b, Outputs& o) { return b.GetCurrentHtmlContent(std::string(), o.sText); }},
    {"GetCurrentHtmlSource", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.GetCurrentHtmlSource(o.pShared); }},
    {"AdoptCustomIds", kTrue,
     [](WebRenderBinder& b, Outputs&)
     {
         // The list is local to the lambda, so each of the three passes hands over a new and empty
         // one. Untouched does not see it, because it isn't a member of Outputs.
         std::vector<int32_t> vLines;
         // With no line in the list there is no id to adopt, yet the row is kTrue: the initialised
         // binder has to answer true for the empty list as well.
         return b.AdoptCustomIds(vLines);
     }},
    {"PreParseNodeHTML", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.PreParseNodeHTML(o.sText); }},
    {"SetFavoriteBrowser", kTrue, [](WebRenderBinder& b, Outputs&) { return b.SetFavoriteBrowser(-5); }},
    {"GetBrowsers", kTrue, [](WebRenderBinder& b, Outputs& o) { return b.GetBrowsers(o.pBrowsers); }},
    {"GetNextURL", kManager, [](WebRenderBinder& b, Outputs& o) { return b.GetNextURL(o.sText); }},
    {"GetPreviousURL", kManager, [](WebRenderBinder& b, Outputs& o) { return b.GetPreviousURL(o.sText); }},
    {"GetNextURLString", kManager, [](WebRenderBinder& b, Outputs& o) { return b.GetNextURLString(o.sText); }},
    {"GetPreviousURLString", kManager, [](WebRenderBinder& b, Outputs& o) { return b.GetPreviousURLString(o.sText); }},
    {"InsertURL", kTrue, [](WebRenderBinder& b, Outputs&) { return b.InsertURL(std::string()); }},
    {"ResetHistorial", kManagerTrue, [](WebRenderBinder& b, Outputs&) { return b.ResetHistorial(); }},
    {"CanGoBack", kManager, [](WebRenderBinder& b, Outputs&) { return b.CanGoBack(); }},
    {"CanGoForward", kManager, [](WebRenderBinder& b, Outputs&) { return b.CanGoForward(); }},
    {"StartSpeaking", kTrue, [](WebRenderBinder& b, Outputs&) { return b.StartSpeaking(); }},
    {"StopSpeaking", kTrue, [](WebRenderBinder& b, Outputs&) { return b.StopSpeaking(); }},
    {"Cut", kTrue, [](WebRenderBinder& b, Outputs&) { return b.Cut(); }},
    {"Copy", kTrue, [](WebRenderBinder& b, Outputs&) { return b.Copy(); }},
    {"Paste", kTrue, [](WebRenderBinder& b, Outputs&) { return b.Paste(); }},
    {"Undo", kTrue, [](WebRenderBinder& b, Outputs&) { return b.Undo(); }},
    {"Redo", kTrue, [](WebRenderBinder& b, Outputs&) { return b.Redo(); }},
};

// No row here is kTrue: this binder passes on the manager's answer throughout, so the policies
// record how the manager treats ids and names that mean nothing. Six calls answer true for them,
// for example GetAmountOfOperations and GetVantryUrl; the others are refused. SetProjectRemoteInfo
// and CancelOperation appear twice, since each has two overloads that differ in their parameters.
// The uploads get a default SElementInfo, and AddProjectFromWebsiteOk and CheckRemotePath get null
// pointers.
const std::vector<SRow<RemoteBinder>> kRemoteBinderRows = {
    {"AddProjectRemoteInfo", kManager, [](RemoteBinder& b, Outputs&) { return b.AddProjectRemoteInfo(-5); }},
    {"SetProjectRemoteInfo", kManager,
     [](RemoteBinder& b, Outputs&) { return b.SetProjectRemoteInfo(-5, -5, std::string(), std::string()); }},
    {"SetProjectRemoteInfo", kManager, [](RemoteBinder& b, Outputs&) { return b.SetProjectRemoteInfo(-5, -5, std::string()); }},
    {"SetProjectRemoteInfoVantryUrl", kManager,
     [](RemoteBinder& b, Outputs&) { return b.SetProjectRemoteInfoVantryUrl(-5, std::string()); }},
    {"GetProjectRemoteInfo", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetProjectRemoteInfo(-5, o.iNumber, o.sText); }},
    {"GetProjectRemoteInfoServerID", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetProjectRemoteInfoServerID(-5, o.iNumber); }},
    {"GetProjectRemoteInfoVantryUrl", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetProjectRemoteInfoVantryUrl(-5, o.sText); }},
    {"ShowServerManagementDialog", kManagerTrue, [](RemoteBinder& b, Outputs&) { return b.ShowServerManagementDialog(-5); }},
    {"GetTaskInfo", kManager, [](RemoteBinder& b, Outputs& o) { return b.GetTaskInfo(-5, ENodeType(-5), o.iNumber); }},
    {"ShowInBrowser", kManager, [](RemoteBinder& b, Outputs&) { return b.ShowInBrowser(-5, -5, ENodeType(-5)); }},
    {"CheckMultipleVantryOperations", kManagerTrue, [](RemoteBinder& b, Outputs&) { return b.CheckMultipleVantryOperations(-5); }},
    {"GetVantryUrl", kManagerTrue, [](RemoteBinder& b, Outputs& o) { return b.GetVantryUrl(-5, std::string(), o.sText); }},
    {"GetAmountOfOperations", kManagerTrue, [](RemoteBinder& b, Outputs& o) { return b.GetAmountOfOperations(o.iNumber); }},
    {"OnProjectServerConfiguration", kManagerTrue, [](RemoteBinder& b, Outputs&) { return b.OnProjectServerConfiguration(-5, -5); }},
    {"OnProjectServerConfigurationDialogOK", kManagerTrue,
     [](RemoteBinder& b, Outputs&) { return b.OnProjectServerConfigurationDialogOK(-5, std::string()); }},
    {"CancelOperation", kManager, [](RemoteBinder& b, Outputs&) { return b.CancelOperation(-5L); }},
    {"CancelOperation", kManager, [](RemoteBinder& b, Outputs&) { return b.CancelOperation(-5, ENodeType(-5)); }},
    {"GetDirLisForPSC", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetDirLisForPSC(-5, std::string(), -5, o.lNumber); }},
    {"GetDirLisForANPFFS", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetDirLisForANPFFS(-5, std::string(), -5, o.lNumber); }},
    {"GetDirLisForProjectLoad", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.GetDirLisForProjectLoad(-5, std::string(), -5, o.lNumber); }},
    {"AddProjectFromServer", kManager,
     [](RemoteBinder& b, Outputs& o)
     { return b.AddProjectFromServer(-5, -5, std::string(), std::string(), std::string(), o.vElements, -5); }},
    {"AddProjectFromWebsite", kManager,
     [](RemoteBinder& b, Outputs&) { return b.AddProjectFromWebsite(-5, -5, std::string(), std::string(), std::string(), -5); }},
    {"AddProjectFromWebsiteOk", kManager, [](RemoteBinder& b, Outputs&) { return b.AddProjectFromWebsiteOk(nullptr); }},
    {"UploadProject", kManager,
     [](RemoteBinder& b, Outputs& o) { return b.UploadProject(-5, -5, std::string(), -5, std::string(), o.vElements); }},
    {"UploadFolder", kManager,
     [](RemoteBinder& b, Outputs&)
     { return b.UploadFolder(-5, -5, ENodeType(-5), std::string(), -5, std::string(), SElementInfo()); }},
    {"UploadFile", kManager,
     [](RemoteBinder& b, Outputs&)
     { return b.UploadFile(-5, -5, ENodeType(-5), std::string(), -5, std::string(), SElementInfo()); }},
    {"CheckRemotePath", kManager,
     [](RemoteBinder& b, Outputs&) { return b.CheckRemotePath(-5, -5, -5, ENodeType(-5), -5, std::string(), nullptr, nullptr); }},
};

// These rows also pass on the manager's answer. InstallPlugins and RefreshPlugins come first, so
// the later rows run on a core that has already gone through both. ShowPluginsErrors has no
// argument that could be refused; its false depends on the state of the started core alone.
// ExecutePlugin and ChangeDefaultPluginName are refused for names that are empty.
const std::vector<SRow<PluginsBinder>> kPluginsBinderRows = {
    {"InstallPlugins", kManagerTrue, [](PluginsBinder& b, Outputs&) { return b.InstallPlugins(); }},
    {"RefreshPlugins", kManagerTrue, [](PluginsBinder& b, Outputs&) { return b.RefreshPlugins(); }},
    {"ShowPluginsErrors", kManager, [](PluginsBinder& b, Outputs&) { return b.ShowPluginsErrors(); }},
    {"ShowPluginsManager", kManagerTrue, [](PluginsBinder& b, Outputs&) { return b.ShowPluginsManager(); }},
    {"ExecutePlugin", kManager, [](PluginsBinder& b, Outputs&) { return b.ExecutePlugin(-5, std::string()); }},
    {"GetMessageFromPlugin", kManagerTrue,
     [](PluginsBinder& b, Outputs& o) { return b.GetMessageFromPlugin(-5, std::string(), o.sText); }},
    {"OpenPanelResponseForPathDialog", kManagerTrue,
     [](PluginsBinder& b, Outputs&) { return b.OpenPanelResponseForPathDialog(-5, -5, std::string()); }},
    {"ChangeDefaultPluginName", kManager,
     [](PluginsBinder& b, Outputs&) { return b.ChangeDefaultPluginName(std::string(), std::string()); }},
};

// Drives one table through the three states of a binder: created but not initialised, initialised,
// and done. The base fixture supplies StartCore and the recorder, and its TearDown releases the
// binders, so each test starts with none left over from the one before. The helpers are member
// templates, so one body serves all the binders; a binder type has to offer CreateInstance,
// GetThis and Done.
class ForwarderPolicyTest : public CoreTest
{
protected:
    // Runs the whole table against a binder that must refuse, and holds each row to two things:
    // the answer is false and the outputs keep their presets. RunTable calls it before the core is
    // started and again after Done. The policies play no part, so the same expectation covers all
    // rows. pState only ends up in the failure message, where it tells the two passes apart.
    template <class TBinder> void ExpectRefusedWithoutEffect(const std::vector<SRow<TBinder>>& vRows, const char* pState)
    {
        // The pointer is dereferenced without a check, so an instance must exist. RunTable sees to
        // that: it creates one before the first pass, and none is released until TearDown.
        TBinder& binder = *TBinder::GetThis();
        // The expectations in the loop do not stop it, so a single run reports every forwarder
        // that misbehaves, not just the first one.
        for (const auto& row : vRows)
        {
            // Created anew for each row. With one object for the whole loop, a single forwarder
            // that writes to sText would make all the rows after it fail as well, and the message
            // would point at the wrong ones.
            Outputs outputs;
            // The call itself happens here, so this line must stay ahead of the check on the
            // outputs. The label and the state are added to the message because the failed
            // expression reads the same for every row.
            EXPECT_FALSE(row.pfnCall(binder, outputs)) << row.pName << " " << pState;
            // A check of its own, since the two faults are independent. A forwarder may correctly
            // answer false and still have cleared sText on the way; this line reports that, and a
            // wrong answer above does not hide it.
            EXPECT_TRUE(outputs.Untouched()) << row.pName << " " << pState;
        }
    }

    // The full test of one binder; the order of its steps is the point. The refusing pass needs an
    // instance without initialisation, so it must come before StartCore, and the last pass needs
    // Done on a binder that was initialised before. uForwarders is given by the caller as a plain
    // number and not derived from the table, so a row that is lost or added is noticed.
    template <class TBinder> void RunTable(const std::vector<SRow<TBinder>>& vRows, size_t uForwarders)
    {
        // Compares the table with the count written in the test. For example, dropping one row of
        // the PluginsBinder table leaves 7 against 8 and fails. It is an EXPECT, so the rows that
        // are there still run and report their own results.
        EXPECT_EQ(uForwarders, vRows.size());
        // Has to come first, because the pass below dereferences GetThis. Creating the binder
        // without starting the core gives the state that this pass needs: the object exists, but
        // it hasn't been initialised.
        TBinder::CreateInstance();
        // Shows that a forwarder called too early gives false and leaves its arguments alone.
        // After StartCore this state can't be tested any more, so the line must not move below it.
        ExpectRefusedWithoutEffect(vRows, "before initialisation");
        // An ASSERT, because the expectations below hold for a started core only; without one,
        // each kTrue row would add a failure of its own. A failed ASSERT returns from this
        // function, which gtest permits because it returns void, and TearDown still runs. The
        // recorder is a member of the fixture, so it is still alive when TearDown releases the
        // binders that may refer to it.
        ASSERT_TRUE(StartCore(m_recorder));
        // Taken after the core has started, so it refers to the instance that is current at this
        // point. The refusing pass before it used a reference of its own, which ended with that
        // call.
        TBinder& binder = *TBinder::GetThis();
        // All rows share this one core, unlike their outputs. What a row changes in a manager
        // stays changed for the rows after it, so moving rows around in a table can alter the
        // answers of a kManager or kManagerTrue row.
        for (const auto& row : vRows)
        {
            // A new object here too, although it isn't checked afterwards. Some fields serve as
            // input in some rows and output in others, such as vTexts, so leftovers would give a
            // later call arguments that its row does not show.
            Outputs outputs;
            // The left side turns the policy into the expected answer. For kTrue, kManagerTrue and
            // kNoOp it is true; for kManager it is false. So GoToLine(-5, -5), a kManager row, has
            // to return false, and ScrollCaret(), a kTrue row, has to return true. The outputs are
            // not compared, because a getter on a started core is allowed to fill them.
            EXPECT_EQ(row.ePolicy != kManager, row.pfnCall(binder, outputs)) << row.pName << " initialised";
        }
        // Called on this binder directly and not through the master binder. The object itself
        // remains, which the next pass relies on when it asks GetThis for it again.
        binder.Done();
        // The same demands as before initialisation, now on a binder that was in use. It catches a
        // forwarder that still passes calls on after Done, when the answer must again be false for
        // every row, including those that were true a moment ago.
        ExpectRefusedWithoutEffect(vRows, "after Done");
    }
};

// The test has the same name as the binder class. That does not hide the class, because gtest
// joins fixture and test name into one class name, here ForwarderPolicyTest_ProjectBinder_Test.
TEST_F(ForwarderPolicyTest, ProjectBinder)
{
    // The binder type is deduced from the table, so the table is the only place that names it. The
    // number has to be raised or lowered together with the rows, and an overload counts as a
    // forwarder of its own.
    RunTable(kProjectBinderRows, 282);
}

// Runs in a fixture object of its own, as each gtest test does, so what the ProjectBinder rows did
// to their core is gone and the recorder is a new one.
TEST_F(ForwarderPolicyTest, EditorBinder)
{
    // The 109 counts overloads one by one: InsertTextAndSetPos, GetSelectedText,
    // ReplaceSelectedText and ShowTooltip add two each. Adding an overload to the binder therefore
    // calls for a row and a higher number here.
    RunTable(kEditorBinderRows, 109);
}

// The middle pass of this test expects true for every row, so a false there always means that a
// forwarder has turned into one that passes on a refusal, or that the binder was not initialised.
TEST_F(ForwarderPolicyTest, ReferenceBinder)
{
    // A mismatch between 25 and the table is reported before any forwarder is called, and the rows
    // are run regardless.
    RunTable(kReferenceBinderRows, 25);
}

// Relies on the real data of a started core more than the others do: the daily tip rows need the
// shipped tips file, so a missing file makes them fail although the forwarders are unchanged.
TEST_F(ForwarderPolicyTest, HelperBinder)
{
    // Of these 16 rows, 15 have to answer true on the started core and GetTags has to answer
    // false.
    RunTable(kHelperBinderRows, 16);
}

// Several rows of this test change settings on the started core, and they do so within the user
// environment that the fixture sets up for the single test.
TEST_F(ForwarderPolicyTest, SettingsBinder)
{
    // The 20 rows split into 15 that are kTrue, two that are kManagerTrue and three that are
    // kManager. All of them have to answer false in the passes around the started core.
    RunTable(kSettingsBinderRows, 20);
}

// Covers the rendering calls without naming a document: ids are -5 and texts are empty, so what is
// tested is the answer of the binder and not the result of a rendering.
TEST_F(ForwarderPolicyTest, WebRenderBinder)
{
    // Six of the 53 rows must answer false on the started core: the four URL getters, CanGoBack
    // and CanGoForward.
    RunTable(kWebRenderBinderRows, 53);
}

// Every answer in the middle pass comes from the manager here, so a change in how it treats
// unknown ids can fail this test even if no forwarder was touched.
TEST_F(ForwarderPolicyTest, RemoteBinder)
{
    // In the middle pass 21 of the 27 rows have to be refused and six accepted. When the manager's
    // treatment of a preset argument is changed on purpose, the policy of the row changes and this
    // number stays.
    RunTable(kRemoteBinderRows, 27);
}

// The smallest of the tables, with the same three passes as the others. Its result on the started
// core also depends on the plugin state there, since four of its calls take no argument at all.
TEST_F(ForwarderPolicyTest, PluginsBinder)
{
    // Five of the 8 rows expect true from the manager and three expect false, so swapping the
    // policies of two rows would not change the count but would fail in the middle pass.
    RunTable(kPluginsBinderRows, 8);
}
} // namespace
