// Every forwarder of the interface binder against its answer policy: false
// and no outputs touched while the binder is not initialised; on a started
// core whose targets refuse (operations not built yet, ids that name no
// window), the commands that create a file, folder, link or project answer
// what their project-binder operation answered, and every other one true.
#include "CoreFixture.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// Holds the variables that rows hand to forwarders with an output parameter. A row passes at most
// one of the fields, and the rest ride along so that one function signature fits the whole table.
// The loops build a new object for each call, so what one forwarder writes cannot be mistaken for
// the work of the next. The starting values matter as much as the types: Untouched compares
// against them to tell whether a refused call wrote anything.
struct Outputs
{
    // Not empty, so a forwarder that clears its text before checking whether it may run is caught.
    // GetAppLanguage is the row that receives it.
    std::string sText = "preset";
    // Neither zero nor the -5 that rows pass as an id, so an output that was reset, or filled with
    // the id just given, differs from it. The window and editor id queries share this field with
    // GetInfo.
    int iNumber = 77;
    // Starts true because a query's cautious early answer would be false. If CanCopy, say, set its
    // flag to false and then refused, the change would be visible here; with a false start it
    // would go unnoticed.
    bool bFlag = true;
    // Keeps the defaults of its own type, unlike the fields above. Untouched relies on those
    // defaults being an iItemId of -1 and an empty name, so changing them there means changing the
    // comparison too.
    SSelectedTreeNode node;
    // Starts empty, so a single node appended by a refused call is enough to be noticed.
    std::vector<SSelectedTreeNode> vNodes;

    // Answers true while all fields still hold what a new object holds. It repeats the starting
    // values by hand: a changed initialiser or an added field has to be carried over here, or the
    // refusal tests either fail for every row or miss a write.
    bool Untouched() const
    {
        // One difference is enough for false: an iNumber turned from 77 into 0 fails although the
        // other fields still match. Of the node, the id and the name are what is compared.
        return sText == "preset" && iNumber == 77 && bFlag && node.iItemId == -1 && node.sName.empty() && vNodes.empty();
    }
};

// One line of the table: a name, a way to call the forwarder, and where needed a way to learn the
// expected answer. Both calls are plain function pointers, which lambdas without captures convert
// to. A row can therefore hold no state of its own; the binder and the outputs have to come in as
// arguments, and the target fetches the project binder through GetThis when it runs.
struct SRow
{
    // Identifies the row in failure messages and in the check for duplicates. Nothing ties it to
    // the method that the lambda calls, so a copied row needs both changed: a stale name would
    // blame the wrong forwarder. The pointer refers to a string literal, which lives as long as
    // the program.
    const char* pName;
    // Hides the differing parameter lists behind one signature, with the fixed arguments written
    // inside the lambda. It returns the forwarder's own answer unchanged. Rows for forwarders
    // without an output leave the second parameter unnamed.
    bool (*pfnCall)(InterfaceBinder&, Outputs&);
    // For the forwarders that pass the manager's answer: the project-binder
    // operation the manager answers with, called the same way.
    bool (*pfnTarget)();
};

// Rows run from top to bottom on one binder, so state left by one is what the next meets. A null
// last entry means true is expected on a started core. The name does not decide this:
// FolderContextNewFile has no target, while FolderContextNewFolder has one. A target must get the
// arguments that the forwarder passes on: FileMenuNewProjectFromServer takes none and is matched
// with OnNewProjectFromServer(-1), whereas BlankContextNewProjectFromServer(-5) is matched with
// the same operation called with -5. Elsewhere -5 serves as an id, and as a node type by cast.
const std::vector<SRow> kRows = {
    {"GetInfo", [](InterfaceBinder& b, Outputs& o) { return b.GetInfo(EIM_TypeInfo(4), o.iNumber); }, nullptr},
    {"GetAppLanguage", [](InterfaceBinder& b, Outputs& o) { return b.GetAppLanguage(o.sText); }, nullptr},
    {"CloseInterface", [](InterfaceBinder& b, Outputs&) { return b.CloseInterface(-5); }, nullptr},
    {"SendInterfaceToDock", [](InterfaceBinder& b, Outputs&) { return b.SendInterfaceToDock(-5); }, nullptr},
    {"BringInterfaceUp", [](InterfaceBinder& b, Outputs&) { return b.BringInterfaceUp(-5); }, nullptr},
    {"CloseApplication", [](InterfaceBinder& b, Outputs&) { return b.CloseApplication(); }, nullptr},
    {"AcceptEULA", [](InterfaceBinder& b, Outputs&) { return b.AcceptEULA(); }, nullptr},
    {"RejectEULA", [](InterfaceBinder& b, Outputs&) { return b.RejectEULA(); }, nullptr},
    {"QuitLoomwright", [](InterfaceBinder& b, Outputs&) { return b.QuitLoomwright(); }, nullptr},
    {"ResetDoNotShowAgainValues", [](InterfaceBinder& b, Outputs&) { return b.ResetDoNotShowAgainValues(); }, nullptr},
    {"GetPictorel", [](InterfaceBinder& b, Outputs&) { return b.GetPictorel(); }, nullptr},
    {"InitMenuNewProjectFromTemplate", [](InterfaceBinder& b, Outputs&) { return b.InitMenuNewProjectFromTemplate(); }, nullptr},
    {"InitMenuNewBlankProject", [](InterfaceBinder& b, Outputs&) { return b.InitMenuNewBlankProject(); }, nullptr},
    {"InitMenuGo", [](InterfaceBinder& b, Outputs&) { return b.InitMenuGo(std::string()); }, nullptr},
    {"InitMenuOpenSampleProject", [](InterfaceBinder& b, Outputs&) { return b.InitMenuOpenSampleProject(); }, nullptr},
    {"InitMenuOpenMyFilesInProject", [](InterfaceBinder& b, Outputs&) { return b.InitMenuOpenMyFilesInProject(); }, nullptr},
    {"ShowInitialMenuClick", [](InterfaceBinder& b, Outputs&) { return b.ShowInitialMenuClick(); }, nullptr},
    {"ShowPreferencesClick", [](InterfaceBinder& b, Outputs&) { return b.ShowPreferencesClick(); }, nullptr},
    {"ShowCommandLineUtilityClick", [](InterfaceBinder& b, Outputs&) { return b.ShowCommandLineUtilityClick(); }, nullptr},
    {"ShowAboutBoxClick", [](InterfaceBinder& b, Outputs&) { return b.ShowAboutBoxClick(); }, nullptr},
    {"ShowHelpDialogClick", [](InterfaceBinder& b, Outputs&) { return b.ShowHelpDialogClick(-5); }, nullptr},
    {"OpenOurSampleProjectClick", [](InterfaceBinder& b, Outputs&) { return b.OpenOurSampleProjectClick(); }, nullptr},
    {"GetOnlineHelpClick", [](InterfaceBinder& b, Outputs&) { return b.GetOnlineHelpClick(-5); }, nullptr},
    {"GetSupportClick", [](InterfaceBinder& b, Outputs&) { return b.GetSupportClick(-5); }, nullptr},
    {"GetFreeHostingClick", [](InterfaceBinder& b, Outputs&) { return b.GetFreeHostingClick(-5); }, nullptr},
    {"KeyboardShortcutsClick", [](InterfaceBinder& b, Outputs&) { return b.KeyboardShortcutsClick(-5); }, nullptr},
    {"DailyTipsClick", [](InterfaceBinder& b, Outputs&) { return b.DailyTipsClick(-5); }, nullptr},
    {"StartSpeakingClick", [](InterfaceBinder& b, Outputs&) { return b.StartSpeakingClick(); }, nullptr},
    {"StopSpeakingClick", [](InterfaceBinder& b, Outputs&) { return b.StopSpeakingClick(); }, nullptr},
    {"ShowLexariumClick", [](InterfaceBinder& b, Outputs&) { return b.ShowLexariumClick(); }, nullptr},
    {"ShowBookmarksClick", [](InterfaceBinder& b, Outputs&) { return b.ShowBookmarksClick(); }, nullptr},
    {"ViewBookmarkListClick", [](InterfaceBinder& b, Outputs&) { return b.ViewBookmarkListClick(); }, nullptr},
    {"ServerManagement", [](InterfaceBinder& b, Outputs&) { return b.ServerManagement(); }, nullptr},
    {"FileMenuNewFile", [](InterfaceBinder& b, Outputs&) { return b.FileMenuNewFile(); },
     [] { return ProjectBinder::GetThis()->OnNewFile(-1); }},
    {"FileMenuQuickFile", [](InterfaceBinder& b, Outputs&) { return b.FileMenuQuickFile(); },
     [] { return ProjectBinder::GetThis()->OnQuickFile(-1); }},
    {"FileMenuNewProjectFromFilesFolders", [](InterfaceBinder& b, Outputs&) { return b.FileMenuNewProjectFromFilesFolders(); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromSelection(-1); }},
    {"FileMenuQuickNewProject", [](InterfaceBinder& b, Outputs&) { return b.FileMenuQuickNewProject(); },
     [] { return ProjectBinder::GetThis()->OnQuickNewProject(-1); }},
    {"FileMenuNewProjectFromTemplate", [](InterfaceBinder& b, Outputs&) { return b.FileMenuNewProjectFromTemplate(); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromTemplate(-1); }},
    {"FileMenuNewProjectFromServer", [](InterfaceBinder& b, Outputs&) { return b.FileMenuNewProjectFromServer(); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromServer(-1); }},
    {"FileMenuNewProjectFromWebsite", [](InterfaceBinder& b, Outputs&) { return b.FileMenuNewProjectFromWebsite(); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromWebsite(-1); }},
    {"FileMenuAddFileToProject", [](InterfaceBinder& b, Outputs&) { return b.FileMenuAddFileToProject(); }, nullptr},
    {"FileMenuOpenFile", [](InterfaceBinder& b, Outputs&) { return b.FileMenuOpenFile(); }, nullptr},
    {"FileMenuOpenProject", [](InterfaceBinder& b, Outputs&) { return b.FileMenuOpenProject(); }, nullptr},
    {"FileMenuOpenRecent", [](InterfaceBinder& b, Outputs&) { return b.FileMenuOpenRecent(std::string()); }, nullptr},
    {"FileMenuSaveFile", [](InterfaceBinder& b, Outputs&) { return b.FileMenuSaveFile(); }, nullptr},
    {"FileMenuSaveFileAs", [](InterfaceBinder& b, Outputs&) { return b.FileMenuSaveFileAs(); }, nullptr},
    {"FileMenuSaveProject", [](InterfaceBinder& b, Outputs&) { return b.FileMenuSaveProject(-5, -5); }, nullptr},
    {"FileMenuSaveAll", [](InterfaceBinder& b, Outputs&) { return b.FileMenuSaveAll(); }, nullptr},
    {"FileMenuCloseFile", [](InterfaceBinder& b, Outputs&) { return b.FileMenuCloseFile(); }, nullptr},
    {"FileMenuCloseProject", [](InterfaceBinder& b, Outputs&) { return b.FileMenuCloseProject(-5, -5); }, nullptr},
    {"FileMenuCloseAll", [](InterfaceBinder& b, Outputs&) { return b.FileMenuCloseAll(-5); }, nullptr},
    {"FileMenuPageSetup", [](InterfaceBinder& b, Outputs&) { return b.FileMenuPageSetup(); }, nullptr},
    {"FileMenuPrint", [](InterfaceBinder& b, Outputs&) { return b.FileMenuPrint(); }, nullptr},
    {"FileMenuOpenSolution", [](InterfaceBinder& b, Outputs&) { return b.FileMenuOpenSolution(-5); }, nullptr},
    {"FileMenuSaveSolution", [](InterfaceBinder& b, Outputs&) { return b.FileMenuSaveSolution(-5); }, nullptr},
    {"UndoClick", [](InterfaceBinder& b, Outputs&) { return b.UndoClick(); }, nullptr},
    {"RedoClick", [](InterfaceBinder& b, Outputs&) { return b.RedoClick(); }, nullptr},
    {"CutClick", [](InterfaceBinder& b, Outputs&) { return b.CutClick(); }, nullptr},
    {"CopyClick", [](InterfaceBinder& b, Outputs&) { return b.CopyClick(); }, nullptr},
    {"PasteClick", [](InterfaceBinder& b, Outputs&) { return b.PasteClick(); }, nullptr},
    {"EditDeleteClick", [](InterfaceBinder& b, Outputs&) { return b.EditDeleteClick(); }, nullptr},
    {"SelectAllClick", [](InterfaceBinder& b, Outputs&) { return b.SelectAllClick(); }, nullptr},
    {"GoToLineClick", [](InterfaceBinder& b, Outputs&) { return b.GoToLineClick(-5); }, nullptr},
    {"ToggleBookmarkClick", [](InterfaceBinder& b, Outputs&) { return b.ToggleBookmarkClick(); }, nullptr},
    {"NextBookmarkClick", [](InterfaceBinder& b, Outputs&) { return b.NextBookmarkClick(); }, nullptr},
    {"PrevBookmarkClick", [](InterfaceBinder& b, Outputs&) { return b.PrevBookmarkClick(); }, nullptr},
    {"NextDocBookmarkClick", [](InterfaceBinder& b, Outputs&) { return b.NextDocBookmarkClick(); }, nullptr},
    {"PrevDocBookmarkClick", [](InterfaceBinder& b, Outputs&) { return b.PrevDocBookmarkClick(); }, nullptr},
    {"AddFoldClick", [](InterfaceBinder& b, Outputs&) { return b.AddFoldClick(); }, nullptr},
    {"MoveBlockRightClick", [](InterfaceBinder& b, Outputs&) { return b.MoveBlockRightClick(); }, nullptr},
    {"MoveBlockLeftClick", [](InterfaceBinder& b, Outputs&) { return b.MoveBlockLeftClick(); }, nullptr},
    {"MoveBlockUpClick", [](InterfaceBinder& b, Outputs&) { return b.MoveBlockUpClick(); }, nullptr},
    {"MoveBlockDownClick", [](InterfaceBinder& b, Outputs&) { return b.MoveBlockDownClick(); }, nullptr},
    {"FindClick", [](InterfaceBinder& b, Outputs&) { return b.FindClick(); }, nullptr},
    {"FindNextClick", [](InterfaceBinder& b, Outputs&) { return b.FindNextClick(); }, nullptr},
    {"FindPreviousClick", [](InterfaceBinder& b, Outputs&) { return b.FindPreviousClick(); }, nullptr},
    {"CloseFindClick", [](InterfaceBinder& b, Outputs&) { return b.CloseFindClick(); }, nullptr},
    {"UseSelectionForFindClick", [](InterfaceBinder& b, Outputs&) { return b.UseSelectionForFindClick(); }, nullptr},
    {"JumpToSelectionClick", [](InterfaceBinder& b, Outputs&) { return b.JumpToSelectionClick(); }, nullptr},
    {"FindFileClick", [](InterfaceBinder& b, Outputs&) { return b.FindFileClick(); }, nullptr},
    {"FindInOpenFilesClick", [](InterfaceBinder& b, Outputs&) { return b.FindInOpenFilesClick(); }, nullptr},
    {"FindInAllFilesClick", [](InterfaceBinder& b, Outputs&) { return b.FindInAllFilesClick(); }, nullptr},
    {"ExecutePlugin", [](InterfaceBinder& b, Outputs&) { return b.ExecutePlugin(-5, std::string()); }, nullptr},
    {"PluginRefresh", [](InterfaceBinder& b, Outputs&) { return b.PluginRefresh(); }, nullptr},
    {"ShowPluginsErrors", [](InterfaceBinder& b, Outputs&) { return b.ShowPluginsErrors(); }, nullptr},
    {"ShowPluginsManager", [](InterfaceBinder& b, Outputs&) { return b.ShowPluginsManager(); }, nullptr},
    {"CreateNewPlugin", [](InterfaceBinder& b, Outputs&) { return b.CreateNewPlugin(); }, nullptr},
    {"ShowLineNumbers", [](InterfaceBinder& b, Outputs&) { return b.ShowLineNumbers(false); }, nullptr},
    {"ShowWhiteSpace", [](InterfaceBinder& b, Outputs&) { return b.ShowWhiteSpace(false); }, nullptr},
    {"EnableSyntaxHighlighting", [](InterfaceBinder& b, Outputs&) { return b.EnableSyntaxHighlighting(false); }, nullptr},
    {"EnableAutoCompletion", [](InterfaceBinder& b, Outputs&) { return b.EnableAutoCompletion(false); }, nullptr},
    {"UploadClick", [](InterfaceBinder& b, Outputs&) { return b.UploadClick(-5, -5, ENodeType(-5)); }, nullptr},
    {"CancelClick", [](InterfaceBinder& b, Outputs&) { return b.CancelClick(-5, ENodeType(-5)); }, nullptr},
    {"ConfigurationClick", [](InterfaceBinder& b, Outputs&) { return b.ConfigurationClick(-5); }, nullptr},
    {"UpdateClick", [](InterfaceBinder& b, Outputs&) { return b.UpdateClick(); }, nullptr},
    {"CommitClick", [](InterfaceBinder& b, Outputs&) { return b.CommitClick(); }, nullptr},
    {"AddClick", [](InterfaceBinder& b, Outputs&) { return b.AddClick(); }, nullptr},
    {"DeleteClick", [](InterfaceBinder& b, Outputs&) { return b.DeleteClick(); }, nullptr},
    {"RenameClick", [](InterfaceBinder& b, Outputs&) { return b.RenameClick(); }, nullptr},
    {"ShowLogClick", [](InterfaceBinder& b, Outputs&) { return b.ShowLogClick(); }, nullptr},
    {"DiffClick", [](InterfaceBinder& b, Outputs&) { return b.DiffClick(); }, nullptr},
    {"ProjectContextAddExistingFilesOrFolders",
     [](InterfaceBinder& b, Outputs&) { return b.ProjectContextAddExistingFilesOrFolders(-5, -5); }, nullptr},
    {"ProjectContextSaveAll", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextSaveAll(-5, -5); }, nullptr},
    {"ProjectContextSaveAsTemplate", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextSaveAsTemplate(-5, -5); },
     nullptr},
    {"ProjectContextDelete", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextDelete(-5, -5); }, nullptr},
    {"ProjectContextRename", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextRename(-5, -5); }, nullptr},
    {"ProjectContextClose", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextClose(-5, -5); }, nullptr},
    {"ProjectContextUpload", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextUpload(-5, -5); }, nullptr},
    {"ProjectContextCancel", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextCancel(-5, -5); }, nullptr},
    {"ProjectContextShowInBrowser", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextShowInBrowser(-5); }, nullptr},
    {"ProjectContextConfiguration", [](InterfaceBinder& b, Outputs&) { return b.ProjectContextConfiguration(-5, -5); }, nullptr},
    {"FolderContextNewFile", [](InterfaceBinder& b, Outputs&) { return b.FolderContextNewFile(-5, -5, -5, ENodeType(-5)); },
     nullptr},
    {"FolderContextNewFolder", [](InterfaceBinder& b, Outputs&) { return b.FolderContextNewFolder(-5, -5, -5, ENodeType(-5)); },
     [] { return ProjectBinder::GetThis()->OnNewFolder(-5, -5, -5, ENodeType(-5)); }},
    {"FolderContextDuplicate", [](InterfaceBinder& b, Outputs&) { return b.FolderContextDuplicate(-5, -5, -5, ENodeType(-5)); },
     nullptr},
    {"FolderCopyLinkExistFF", [](InterfaceBinder& b, Outputs&) { return b.FolderCopyLinkExistFF(-5, -5, -5, ENodeType(-5)); },
     [] { return ProjectBinder::GetThis()->OnCopyLinkExistFF(-5, -5, -5, ENodeType(-5)); }},
    {"FolderContextDeleteFolder", [](InterfaceBinder& b, Outputs&) { return b.FolderContextDeleteFolder(-5, -5); }, nullptr},
    {"FolderContextRename", [](InterfaceBinder& b, Outputs&) { return b.FolderContextRename(-5, -5, -5, ENodeType(-5)); },
     nullptr},
    {"FolderContextShowInFinder", [](InterfaceBinder& b, Outputs&) { return b.FolderContextShowInFinder(-5, ENodeType(-5)); },
     nullptr},
    {"FolderContextDeleteReference",
     [](InterfaceBinder& b, Outputs&) { return b.FolderContextDeleteReference(-5, -5, -5, ENodeType(-5)); }, nullptr},
    {"FolderContextRepairReference", [](InterfaceBinder& b, Outputs&) { return b.FolderContextRepairReference(-5, -5, -5); },
     nullptr},
    {"FolderContextUpload", [](InterfaceBinder& b, Outputs&) { return b.FolderContextUpload(-5, -5, -5, ENodeType(-5)); },
     nullptr},
    {"FolderContextCancel", [](InterfaceBinder& b, Outputs&) { return b.FolderContextCancel(-5, -5, ENodeType(-5)); }, nullptr},
    {"FolderContextShowInBrowser",
     [](InterfaceBinder& b, Outputs&) { return b.FolderContextShowInBrowser(-5, -5, ENodeType(-5)); }, nullptr},
    {"FileContextOpen", [](InterfaceBinder& b, Outputs&) { return b.FileContextOpen(-5, -5); }, nullptr},
    {"FileContextSave", [](InterfaceBinder& b, Outputs&) { return b.FileContextSave(-5, -5); }, nullptr},
    {"FileContextSaveAs", [](InterfaceBinder& b, Outputs&) { return b.FileContextSaveAs(-5, -5); }, nullptr},
    {"FileContextDuplicate", [](InterfaceBinder& b, Outputs&) { return b.FileContextDuplicate(-5, -5, -5, ENodeType(-5)); },
     nullptr},
    {"FileContextDelete", [](InterfaceBinder& b, Outputs&) { return b.FileContextDelete(-5, -5); }, nullptr},
    {"FileContextRename", [](InterfaceBinder& b, Outputs&) { return b.FileContextRename(-5, -5, -5, ENodeType(-5)); }, nullptr},
    {"FileContextShowInFinder", [](InterfaceBinder& b, Outputs&) { return b.FileContextShowInFinder(-5, ENodeType(-5)); },
     nullptr},
    {"FileContextDeleteReference",
     [](InterfaceBinder& b, Outputs&) { return b.FileContextDeleteReference(-5, -5, -5, ENodeType(-5)); }, nullptr},
    {"FileContextRepairReference", [](InterfaceBinder& b, Outputs&) { return b.FileContextRepairReference(-5, -5, -5); },
     nullptr},
    {"FileContextUpload", [](InterfaceBinder& b, Outputs&) { return b.FileContextUpload(-5, -5, -5, ENodeType(-5)); }, nullptr},
    {"FileContextCancel", [](InterfaceBinder& b, Outputs&) { return b.FileContextCancel(-5, -5, ENodeType(-5)); }, nullptr},
    {"FileContextShowInBrowser", [](InterfaceBinder& b, Outputs&) { return b.FileContextShowInBrowser(-5, -5, ENodeType(-5)); },
     nullptr},
    {"BlankContextNewProjectFromTemplate", [](InterfaceBinder& b, Outputs&) { return b.BlankContextNewProjectFromTemplate(-5); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromTemplate(-5); }},
    {"BlankContextNewProjectFromFilesFolders",
     [](InterfaceBinder& b, Outputs&) { return b.BlankContextNewProjectFromFilesFolders(-5); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromSelection(-5); }},
    {"BlankContextNewProjectFromServer", [](InterfaceBinder& b, Outputs&) { return b.BlankContextNewProjectFromServer(-5); },
     [] { return ProjectBinder::GetThis()->OnNewProjectFromServer(-5); }},
    {"BlankContextOpenProject", [](InterfaceBinder& b, Outputs&) { return b.BlankContextOpenProject(-5); }, nullptr},
    {"BlankContextNewFile", [](InterfaceBinder& b, Outputs&) { return b.BlankContextNewFile(-5); }, nullptr},
    {"BlankContextAddExistingFilesOrFolders",
     [](InterfaceBinder& b, Outputs&) { return b.BlankContextAddExistingFilesOrFolders(-5); }, nullptr},
    {"ShowPreferencesDialog", [](InterfaceBinder& b, Outputs&) { return b.ShowPreferencesDialog(); }, nullptr},
    {"ClosePreferencesDialog", [](InterfaceBinder& b, Outputs&) { return b.ClosePreferencesDialog(); }, nullptr},
    {"IsPreferencesDialogShowedAndFocussed",
     [](InterfaceBinder& b, Outputs& o) { return b.IsPreferencesDialogShowedAndFocussed(o.bFlag); }, nullptr},
    {"PreferencesOk", [](InterfaceBinder& b, Outputs&) { return b.PreferencesOk(nullptr); }, nullptr},
    {"PreferencesCancel", [](InterfaceBinder& b, Outputs&) { return b.PreferencesCancel(nullptr); }, nullptr},
    {"PreferencesColorChanged", [](InterfaceBinder& b, Outputs&) { return b.PreferencesColorChanged(nullptr); }, nullptr},
    {"PreferencesPreviewChanged", [](InterfaceBinder& b, Outputs&) { return b.PreferencesPreviewChanged(nullptr, false); },
     nullptr},
    {"PreferencesImportTheme", [](InterfaceBinder& b, Outputs&) { return b.PreferencesImportTheme(-5); }, nullptr},
    {"PreferencesExportTheme", [](InterfaceBinder& b, Outputs&) { return b.PreferencesExportTheme(-5); }, nullptr},
    {"ShowCommandLineUtilityDialog", [](InterfaceBinder& b, Outputs&) { return b.ShowCommandLineUtilityDialog(); }, nullptr},
    {"CreateLwSymbolicLink", [](InterfaceBinder& b, Outputs&) { return b.CreateLwSymbolicLink(); }, nullptr},
    {"IsLwSymbolicLinkCreated", [](InterfaceBinder& b, Outputs& o) { return b.IsLwSymbolicLinkCreated(o.bFlag); }, nullptr},
    {"ShowOpenFilesDialog", [](InterfaceBinder& b, Outputs&) { return b.ShowOpenFilesDialog(); }, nullptr},
    {"CloseOpenFilesDialog", [](InterfaceBinder& b, Outputs&) { return b.CloseOpenFilesDialog(); }, nullptr},
    {"RefreshOpenFilesDialog", [](InterfaceBinder& b, Outputs&) { return b.RefreshOpenFilesDialog(); }, nullptr},
    {"SetOpenFilesDialogIsShowed", [](InterfaceBinder& b, Outputs&) { return b.SetOpenFilesDialogIsShowed(false); }, nullptr},
    {"IsOpenFilesDialogShowedAndFocussed",
     [](InterfaceBinder& b, Outputs& o) { return b.IsOpenFilesDialogShowedAndFocussed(o.bFlag); }, nullptr},
    {"ShowOpenFilesClick", [](InterfaceBinder& b, Outputs&) { return b.ShowOpenFilesClick(); }, nullptr},
    {"ChangeLayout", [](InterfaceBinder& b, Outputs&) { return b.ChangeLayout(EIM_SideBySide); }, nullptr},
    {"SetCaseSensitiveSearch", [](InterfaceBinder& b, Outputs&) { return b.SetCaseSensitiveSearch(false); }, nullptr},
    {"SetOrderSearch", [](InterfaceBinder& b, Outputs&) { return b.SetOrderSearch(false); }, nullptr},
    {"IsCaseSensitiveSearch", [](InterfaceBinder& b, Outputs& o) { return b.IsCaseSensitiveSearch(o.bFlag); }, nullptr},
    {"IsAlphabeticalOrderSearch", [](InterfaceBinder& b, Outputs& o) { return b.IsAlphabeticalOrderSearch(o.bFlag); }, nullptr},
    {"ShowProjectAreaClick", [](InterfaceBinder& b, Outputs&) { return b.ShowProjectAreaClick(); }, nullptr},
    {"ShowPreviewAreaClick", [](InterfaceBinder& b, Outputs&) { return b.ShowPreviewAreaClick(); }, nullptr},
    {"ShowMainEditorAreaClick", [](InterfaceBinder& b, Outputs&) { return b.ShowMainEditorAreaClick(); }, nullptr},
    {"ShowEditor2AreaClick", [](InterfaceBinder& b, Outputs&) { return b.ShowEditor2AreaClick(); }, nullptr},
    {"ShowOnlyEditorClick", [](InterfaceBinder& b, Outputs&) { return b.ShowOnlyEditorClick(); }, nullptr},
    {"SplitEditorAreaModeClick", [](InterfaceBinder& b, Outputs&) { return b.SplitEditorAreaModeClick(); }, nullptr},
    {"SplitPreviewAreaModeClick", [](InterfaceBinder& b, Outputs&) { return b.SplitPreviewAreaModeClick(); }, nullptr},
    {"ProjectAreaButtonClick", [](InterfaceBinder& b, Outputs&) { return b.ProjectAreaButtonClick(""); }, nullptr},
    {"ChangeProjectAreaTab", [](InterfaceBinder& b, Outputs&) { return b.ChangeProjectAreaTab("", false); }, nullptr},
    {"PreviewClick", [](InterfaceBinder& b, Outputs&) { return b.PreviewClick(false, false); }, nullptr},
    {"InOutPreviewClick", [](InterfaceBinder& b, Outputs&) { return b.InOutPreviewClick(); }, nullptr},
    {"OutsidePreviewCloseClick", [](InterfaceBinder& b, Outputs&) { return b.OutsidePreviewCloseClick(); }, nullptr},
    {"MainEditorClick", [](InterfaceBinder& b, Outputs&) { return b.MainEditorClick(false); }, nullptr},
    {"Editor2Click", [](InterfaceBinder& b, Outputs&) { return b.Editor2Click(false); }, nullptr},
    {"SwitchClick", [](InterfaceBinder& b, Outputs&) { return b.SwitchClick(false, false); }, nullptr},
    {"SetModeClick", [](InterfaceBinder& b, Outputs&) { return b.SetModeClick(false, false); }, nullptr},
    {"CanCopy", [](InterfaceBinder& b, Outputs& o) { return b.CanCopy(o.bFlag); }, nullptr},
    {"CanUndo", [](InterfaceBinder& b, Outputs& o) { return b.CanUndo(o.bFlag); }, nullptr},
    {"CanRedo", [](InterfaceBinder& b, Outputs& o) { return b.CanRedo(o.bFlag); }, nullptr},
    {"CanPaste", [](InterfaceBinder& b, Outputs& o) { return b.CanPaste(o.bFlag); }, nullptr},
    {"CanGoBookmark", [](InterfaceBinder& b, Outputs& o) { return b.CanGoBookmark(o.bFlag); }, nullptr},
    {"CanGoFileBookmark", [](InterfaceBinder& b, Outputs& o) { return b.CanGoFileBookmark(o.bFlag); }, nullptr},
    {"CanFindNext", [](InterfaceBinder& b, Outputs& o) { return b.CanFindNext(o.bFlag); }, nullptr},
    {"GetActiveInterfaceID", [](InterfaceBinder& b, Outputs& o) { return b.GetActiveInterfaceID(o.iNumber); }, nullptr},
    {"GetInterfaceMainEditor", [](InterfaceBinder& b, Outputs& o) { return b.GetInterfaceMainEditor(-5, o.iNumber); }, nullptr},
    {"GetInterfaceEditor2", [](InterfaceBinder& b, Outputs& o) { return b.GetInterfaceEditor2(-5, o.iNumber); }, nullptr},
    {"GetActiveInterfaceMainEditor", [](InterfaceBinder& b, Outputs& o) { return b.GetActiveInterfaceMainEditor(o.iNumber); },
     nullptr},
    {"GetActiveInterfaceEditor2", [](InterfaceBinder& b, Outputs& o) { return b.GetActiveInterfaceEditor2(o.iNumber); }, nullptr},
    {"GetSelectedItemInProjectTree", [](InterfaceBinder& b, Outputs& o) { return b.GetSelectedItemInProjectTree(o.node); },
     nullptr},
    {"GetSelectedItemsInProjectTree", [](InterfaceBinder& b, Outputs& o) { return b.GetSelectedItemsInProjectTree(o.vNodes); },
     nullptr},
    {"IsProjectAreaCollapsed", [](InterfaceBinder& b, Outputs& o) { return b.IsProjectAreaCollapsed(o.bFlag); }, nullptr},
    {"IsPreviewAreaCollapsed", [](InterfaceBinder& b, Outputs& o) { return b.IsPreviewAreaCollapsed(o.bFlag); }, nullptr},
    {"IsPreviewOutside", [](InterfaceBinder& b, Outputs& o) { return b.IsPreviewOutside(o.bFlag); }, nullptr},
    {"IsMainEditorAreaCollapsed", [](InterfaceBinder& b, Outputs& o) { return b.IsMainEditorAreaCollapsed(o.bFlag); }, nullptr},
    {"IsEditor2AreaCollapsed", [](InterfaceBinder& b, Outputs& o) { return b.IsEditor2AreaCollapsed(o.bFlag); }, nullptr},
    {"ActionsForShowImages", [](InterfaceBinder& b, Outputs&) { return b.ActionsForShowImages(); }, nullptr},
    {"ActionsForShowPreviewableFiles", [](InterfaceBinder& b, Outputs&) { return b.ActionsForShowPreviewableFiles(false); },
     nullptr},
    {"ActionsForShowNonPreviewableFiles", [](InterfaceBinder& b, Outputs&) { return b.ActionsForShowNonPreviewableFiles(false); },
     nullptr},
    {"ActionsForCloseLastPreviewableFile", [](InterfaceBinder& b, Outputs&) { return b.ActionsForCloseLastPreviewableFile(-5); },
     nullptr},
    {"ActionsForCloseLastNonPreviewableFile",
     [](InterfaceBinder& b, Outputs&) { return b.ActionsForCloseLastNonPreviewableFile(-5); }, nullptr},
    {"ForceShowPreviewArea", [](InterfaceBinder& b, Outputs&) { return b.ForceShowPreviewArea(); }, nullptr},
    {"ForceShowMainEditorArea", [](InterfaceBinder& b, Outputs&) { return b.ForceShowMainEditorArea(); }, nullptr},
    {"ForceShowEditor2Area", [](InterfaceBinder& b, Outputs&) { return b.ForceShowEditor2Area(); }, nullptr},
    {"ForceHidePreviewAndMainEditorAreas", [](InterfaceBinder& b, Outputs&) { return b.ForceHidePreviewAndMainEditorAreas(); },
     nullptr},
    {"OnInterfaceActivate", [](InterfaceBinder& b, Outputs&) { return b.OnInterfaceActivate(-5); }, nullptr},
    {"OnEditorActivate", [](InterfaceBinder& b, Outputs&) { return b.OnEditorActivate(-5, -5); }, nullptr},
    {"OnEditorDeActivate", [](InterfaceBinder& b, Outputs&) { return b.OnEditorDeActivate(-5, -5); }, nullptr},
    {"OnProjectAreaCollapsed", [](InterfaceBinder& b, Outputs&) { return b.OnProjectAreaCollapsed(false); }, nullptr},
    {"OnPreviewAreaCollapsed", [](InterfaceBinder& b, Outputs&) { return b.OnPreviewAreaCollapsed(false); }, nullptr},
    {"OnMainEditorAreaCollapsed", [](InterfaceBinder& b, Outputs&) { return b.OnMainEditorAreaCollapsed(false); }, nullptr},
    {"OnEditor2AreaCollapsed", [](InterfaceBinder& b, Outputs&) { return b.OnEditor2AreaCollapsed(false); }, nullptr},
    {"SetFocusProjectArea", [](InterfaceBinder& b, Outputs&) { return b.SetFocusProjectArea(); }, nullptr},
    {"SetFocusPreviewWindow", [](InterfaceBinder& b, Outputs&) { return b.SetFocusPreviewWindow(); }, nullptr},
    {"SetFocusMainEditorWindow", [](InterfaceBinder& b, Outputs&) { return b.SetFocusMainEditorWindow(); }, nullptr},
    {"SetFocusSecondaryEditor", [](InterfaceBinder& b, Outputs&) { return b.SetFocusSecondaryEditor(); }, nullptr},
    {"SetFocusEditor", [](InterfaceBinder& b, Outputs&) { return b.SetFocusEditor(-5); }, nullptr},
    {"ViewProjectFilesTree", [](InterfaceBinder& b, Outputs&) { return b.ViewProjectFilesTree(); }, nullptr},
    {"ViewFilesByTypeTree", [](InterfaceBinder& b, Outputs&) { return b.ViewFilesByTypeTree(); }, nullptr},
    {"ViewOpenFilesTree", [](InterfaceBinder& b, Outputs&) { return b.ViewOpenFilesTree(); }, nullptr},
    {"ViewBookmarksTree", [](InterfaceBinder& b, Outputs&) { return b.ViewBookmarksTree(); }, nullptr},
    {"ChangeInitialPaneArrangement",
     [](InterfaceBinder& b, Outputs&) { return b.ChangeInitialPaneArrangement(EPM_pane_arrangement(0)); }, nullptr},
};

// Adds nothing to CoreTest, but gives these tests a suite name of their own. StartCore and
// m_recorder come from the base; a test that needs a running core has to call StartCore itself,
// which is how the tests below can examine the binder in different states.
class InterfaceForwarderTest : public CoreTest
{
};

// Checks the table rather than the binder, so it needs neither a core nor an instance. The other
// tests are only as complete as the rows they loop over, and this one notices when rows are lost
// or copied without being renamed.
TEST_F(InterfaceForwarderTest, EveryForwarderOnce)
{
    // A set keeps one copy of equal names, so its size falls behind the number of rows as soon as
    // two rows share a name. It holds std::string objects, which compare by content; comparing the
    // raw pointers would compare addresses instead.
    std::set<std::string> names;
    for (const auto& row : kRows)
        names.insert(row.pName);
    // The number is kept by hand: adding or removing a row means changing it too, which makes an
    // accidental loss of a row stand out. The unsigned literal avoids a signed comparison with
    // size().
    EXPECT_EQ(225u, kRows.size());
    // Covers what the count alone misses. If one row were overwritten by a copy of another, there
    // would still be 225 rows, but the set would hold 224 names.
    EXPECT_EQ(kRows.size(), names.size());
}

// Covers the first stage of the binder's life, where the object exists but has not been
// initialised. No controller is attached and StartCore is not called, so the forwarders have to
// refuse by themselves.
TEST_F(InterfaceForwarderTest, RefusedWithoutEffectBeforeInitialisation)
{
    // Makes the instance without starting the core. It has to come before GetThis, whose result is
    // dereferenced on the next line. Calling StartCore here would take the binder past the state
    // being examined.
    InterfaceBinder::CreateInstance();
    InterfaceBinder& binder = *InterfaceBinder::GetThis();
    // The rows share one binder, so this also shows that a refused call does not switch the binder
    // into a state where later calls are accepted. A forwarder that initialised it on demand would
    // make itself or the rows after it fail.
    for (const auto& row : kRows)
    {
        // Built inside the loop on purpose. With one object shared by the rows, a single stray
        // write would make Untouched false for all the rows that follow and hide which forwarder
        // caused it.
        Outputs outputs;
        // An expectation, not an assertion: the loop goes on after a failure, so one run lists all
        // the forwarders that answer wrongly. The streamed name is the only hint at which row
        // failed, since the line is the same for all.
        EXPECT_FALSE(row.pfnCall(binder, outputs)) << row.pName;
        // The answer alone would not reveal a forwarder that writes first and refuses afterwards.
        // For GetInterfaceMainEditor, for example, iNumber has to be 77 still once the call has
        // returned false. Rows that ignore their outputs pass this check trivially.
        EXPECT_TRUE(outputs.Untouched()) << row.pName;
    }
}

// Covers the running stage, in which a forwarder either reports true whatever its target says or
// passes on the answer of a project operation. The expected value is computed per row instead of
// being stored in the table, so a row with a target follows that operation when its answer
// changes.
TEST_F(InterfaceForwarderTest, AnswersByPolicyOnAStartedCore)
{
    // Asserts because the rest depends on it: with a failed start there would be no sense in
    // reading answers, and the binder pointer below is dereferenced without a check.
    ASSERT_TRUE(StartCore(m_recorder));
    InterfaceBinder& binder = *InterfaceBinder::GetThis();
    // Commands such as CloseApplication and QuitLoomwright stand near the top of the table, and
    // the rows after them are still called on the same binder. The expected answers therefore have
    // to hold after those requests as well.
    for (const auto& row : kRows)
    {
        // The test for null comes first and ends the evaluation with true, so a missing target is
        // not called. Otherwise the operation's own answer becomes the expectation: for
        // FileMenuNewFile, OnNewFile(-1) is refused, giving false. The operation runs here and
        // again through the forwarder below, so the comparison counts on it answering the same
        // twice in a row. That holds for a refusal that changes nothing; a target that succeeded
        // and altered state could answer differently the second time.
        bool bExpected = row.pfnTarget == nullptr || row.pfnTarget();
        // Serves just as a place to write to. Untouched is not asked here, since an accepted query
        // may fill its output, and what it fills in is not part of the answer policy.
        Outputs outputs;
        // For a row without a target this demands true even though the id names no window:
        // CloseInterface(-5) has nothing to close and still answers true. Callers cannot read
        // success from such an answer, merely that the binder accepted the request.
        EXPECT_EQ(bExpected, row.pfnCall(binder, outputs)) << row.pName;
    }
    // A project binder operation that answers true whatever its manager says
    // keeps the forwarder true; a refused new file shows through.
    EXPECT_FALSE(binder.FileMenuNewFile());
    // A forwarder without a target, fixed at true. Together with the line above it shows both
    // policies side by side: two file commands on the same core, one reporting the refusal and the
    // other not.
    EXPECT_TRUE(binder.FileMenuOpenFile());
    // This one does have a target, so its true is the operation's own answer passed on. The
    // literal values in these three checks add something the loop cannot give: there, forwarder
    // and operation are compared with each other, and a change that turned both around together
    // would go unnoticed.
    EXPECT_TRUE(binder.FileMenuNewProjectFromServer());
}

// Covers the last stage: after Done the binder has to behave as it did before initialisation. The
// loop matches the one in the earlier test, and what differs is the way the binder got there,
// having been fully set up and connected first.
TEST_F(InterfaceForwarderTest, RefusedAgainAfterDone)
{
    // The start is what gives this test its meaning. Without it the binder would not have been
    // initialised, Done would have nothing to undo, and the refusals below would repeat the
    // earlier test.
    ASSERT_TRUE(StartCore(m_recorder));
    // Taken before Done and used after it, so the test relies on Done ending the binder's service
    // without destroying the object. Releasing the instance instead would leave this reference
    // dangling.
    InterfaceBinder& binder = *InterfaceBinder::GetThis();
    // Called on this binder alone, not on the whole core. The test does not shut down the project
    // binder and the other targets itself, so the refusals below are expected from the interface
    // binder's own state and not from a missing target.
    binder.Done();
    // Rows with a target are included without looking at pfnTarget: after Done both kinds must
    // refuse, so the policy that separates them on a running core plays no part.
    for (const auto& row : kRows)
    {
        // Begins again from the preset values, which keeps anything written while the core was
        // running out of the comparison.
        Outputs outputs;
        // Here a true would mean that a forwarder skips the check for initialisation. The
        // fixed-true rows show this most clearly: FileMenuOpenFile answers true on the started
        // core, so its false has to come from the binder being down.
        EXPECT_FALSE(row.pfnCall(binder, outputs)) << row.pName;
        // Guards against leftovers of the running stage: a query that still copied a remembered
        // value, such as the active window id, into its output would be caught even if it then
        // answered false.
        EXPECT_TRUE(outputs.Untouched()) << row.pName;
    }
}
} // namespace
