/*
 * Maps numbered refresh codes for the editor, settings, reference, helper, web and remote areas to
 * calls on the controller and the objects it holds. Each area has a static table whose rows join a
 * code, a handling mode, two descriptive strings and a function that takes the controller and an
 * untyped pointer; the functions at the end hand the tables out. Plain rows use shared templates
 * to cast the pointer and call one method, while the others unpack the record, choose a receiver
 * or work on files here. Sender and row must agree on the type behind the pointer.
 */
#include "AppController.h"
#include "BookmarksDialog.h"
#include "DispatchHelpers.h"
#include "DispatchTable.h"
#include "EditorController.h"
#include "HiddenWebController.h"
#include "LexariumWindow.h"
#include "PreferencesDialog.h"
#include "ProjectController.h"
#include "ScintillaQB.h"
#include "WebController.h"

#include "EEM_RefreshCode.h"
#include "EHM_RefreshCode.h"
#include "EREM_RefreshCode.h"
#include "ERM_RefreshCode.h"
#include "ESM_RefreshCode.h"
#include "EWM_RefreshCode.h"
#include "STempResources.h"
#include "TextFile/AtomicFile.h"

#include <wx/frame.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using C = AppController;

// The cast is unchecked: T must be exactly what the sender of the code passed, and the compiler
// cannot notice a mismatch. Null stays null, so callers test before or after it.
template <typename T> T* Rec(void* p)
{
    return static_cast<T*>(p);
}

// ---------------------------------------------------------------- editor

// The view of an editor id: the main editor first, then editor 2.
ScintillaQB* EditorById(C& c, int iId)
{
    // Answers null for an unknown id, and also for a known one whose view has not been made, so
    // callers test the result and not the id. If both ids are equal the main editor wins, which is
    // why SetUpEditor does not use this function.
    if (iId == c.m_iMainEditorId)
        return c.m_pEditor;
    if (iId == c.m_iEditor2Id)
        return c.m_pEditor2;
    return nullptr;
}

void FocusEditor(C& c, void* p)
{
    if (p == nullptr)
        return;
    // Here the pointer leads to the id and is dereferenced, unlike in HideAutoComp, where the
    // pointer itself carries the number.
    ScintillaQB* pView = EditorById(c, *Rec<int>(p));
    if (pView == nullptr || c.m_pMainWindow == nullptr)
        return;
    // Raising comes first, since setting the focus picks a control within the frame but does not
    // bring the frame to the front. An active frame is not raised again.
    if (!c.m_pMainWindow->IsActive())
        c.m_pMainWindow->Raise();
    pView->SetFocus();
}

// The id travels in the pointer itself, so there is no null test: a null pointer is just the id 0,
// and an id that matches neither editor does nothing.
void SetUpEditor(C& c, void* p)
{
    // Editor 2 is tested first: before the ids are known both are -1, and
    // the first editor the manager creates is editor 2's.
    const int iId = PointerValue(p);
    if (iId == c.m_iEditor2Id)
        c.initScintillaEditor2();
    else if (iId == c.m_iMainEditorId)
        c.initScintillaMainEditor();
}

void ShowAutoComp(C& c, void* p)
{
    const SShowAutoComp* pRecord = Rec<SShowAutoComp>(p);
    // A null record gives a null view, so the single test of pView also covers the later uses of
    // pRecord. A record without a list is shown as an empty text instead of being dropped.
    ScintillaQB* pView = pRecord != nullptr ? EditorById(c, pRecord->iEditorID) : nullptr;
    if (pView != nullptr)
        pView->showAutoComp(pRecord->iTypedLength, pRecord->pList != nullptr ? *pRecord->pList : std::string());
}

void HideAutoComp(C& c, void* p)
{
    // PointerValue takes the number out of the pointer without following it; dereferencing p here
    // would read from an address that is really an id.
    if (ScintillaQB* pView = EditorById(c, PointerValue(p)))
        pView->hideAutoComp();
}

void ShowTooltip(C& c, void* p)
{
    const SShowTooltip* pRecord = Rec<SShowTooltip>(p);
    ScintillaQB* pView = pRecord != nullptr ? EditorById(c, pRecord->iEditorID) : nullptr;
    if (pView != nullptr)
        pView->showToopTip(pRecord->sText);
}

void PrintEditor(C& c, void* p)
{
    if (p == nullptr)
        return;
    const int iId = *Rec<int>(p);
    // Tests editor 2 before the main editor, as SetUpEditor does, so equal ids choose editor 2
    // where EditorById would choose the main one.
    ScintillaQB* pView = iId == c.m_iEditor2Id ? c.m_pEditor2 : iId == c.m_iMainEditorId ? c.m_pEditor : nullptr;
    if (pView != nullptr)
        c.printEditor(*pView);
}

// The mode and the function of a row belong together: HideAutoComp and SetUpEditor are EDP_Value
// and read the pointer as a number, while the other rows follow it to a record or an id. Changing
// one without the other would misread what the sender passed.
const SDispatchEntry kEditor[] = {
    {EEM_ShowAutoComp, EDP_Converted, "editor by id", "showAutoComp", ShowAutoComp},
    {EEM_HideAutoComp, EDP_Value, "editor by id", "hideAutoComp", HideAutoComp},
    {EEM_FocusEditor, EDP_Converted, "editor by id", "SetFocus", FocusEditor},
    {EEM_SetUpEditor, EDP_Value, "self", "initScintillaEditor2/initScintillaMainEditor", SetUpEditor},
    {EEM_PrintEditor, EDP_Converted, "self", "printEditor", PrintEditor},
    {EEM_ShowCaretPos, EDP_Direct, "m_pEditorController", "showCaretPos",
     PassTo<SCaretPos, &C::m_pEditorController, &EditorController::showCaretPos>},
    {EEM_SetFocusIndicator, EDP_Direct, "self", "setFocusIndicator", PassToSelf<SSetFocusIndicator, &C::setFocusIndicator>},
    {EEM_ShowTooltip, EDP_Converted, "editor by id", "showToopTip", ShowTooltip},
};

// ---------------------------------------------------------------- settings

void ThemeExported(C& c, void* p)
{
    if (p == nullptr || c.m_pPreferencesDialog == nullptr)
        return;
    // True resets the theme parameters and stops there; false makes another attempt at OK with
    // nothing reset.
    if (*Rec<bool>(p))
        c.m_pPreferencesDialog->resetColorThemesParams();
    else
        c.m_pPreferencesDialog->attemptOkAgain();
}

void DiscardThemeModifications(C& c, void* p)
{
    if (p == nullptr || c.m_pPreferencesDialog == nullptr)
        return;
    // The reset happens for either answer and has to come first, so that the new attempt at OK
    // starts from the reset parameters. The flag only decides whether that attempt is made.
    c.m_pPreferencesDialog->resetColorThemesParams();
    if (*Rec<bool>(p))
        c.m_pPreferencesDialog->attemptOkAgain();
}

using PD = PreferencesDialog;
// Names the member and not its present value, so the rows can be set up before the dialog exists;
// the pointer is read from the controller when a code arrives.
constexpr auto kPD = &C::m_pPreferencesDialog;

// Rows marked EDP_Nothing list codes that need no action. Their function is null, so the mode must
// be looked at before the function is called. The rows that go to the preferences dialog can
// arrive while it does not exist; ESM_ShowPreferences goes to the controller itself, which makes
// the dialog.
const SDispatchEntry kSettings[] = {
    {ESM_ShowPreferences, EDP_Direct, "self", "showPreferences", PassToSelf<SPreferences, &C::showPreferences>},
    {ESM_ShowImportThemeDialog, EDP_Guarded, "m_pPreferencesDialog", "showImportDialog",
     PassTo<SShowImportThemeDialog, kPD, &PD::showImportDialog>},
    {ESM_CloseImportThemeDialog, EDP_Guarded, "m_pPreferencesDialog", "closeImportDialog", CallOn<kPD, &PD::closeImportDialog>},
    {ESM_IT_WrongThemeFile, EDP_Guarded, "m_pPreferencesDialog", "showWrongThemeFileImportAlert",
     PassTo<SShow_IT_WrongThemeFile, kPD, &PD::showWrongThemeFileImportAlert>},
    {ESM_IT_WrongThemeFileAnswered, EDP_Nothing, "", "", nullptr},
    {ESM_ReloadPreferences, EDP_Guarded, "m_pPreferencesDialog", "reloadPreferences",
     PassTo<SPreferences, kPD, &PD::reloadPreferences>},
    {ESM_ShowExportThemeDialog, EDP_Guarded, "m_pPreferencesDialog", "showExportDialog",
     PassTo<SShowExportThemeDialog, kPD, &PD::showExportDialog>},
    {ESM_CloseExportThemeDialog, EDP_Guarded, "m_pPreferencesDialog", "closeExportDialog", CallOn<kPD, &PD::closeExportDialog>},
    {ESM_ET_FileNameIsEmpty, EDP_Guarded, "m_pPreferencesDialog", "showEmptyFilenameExportAlert",
     PassTo<SShow_ET_FileNameIsEmpty, kPD, &PD::showEmptyFilenameExportAlert>},
    {ESM_ET_NotValidFileName, EDP_Guarded, "m_pPreferencesDialog", "showInvalidFilenameExportAlert",
     PassTo<SShow_ET_NotValidFileName, kPD, &PD::showInvalidFilenameExportAlert>},
    {ESM_ET_FileNameExistsInFS, EDP_Guarded, "m_pPreferencesDialog", "showFilenameExistsExportAlert",
     PassTo<SShow_ET_FileNameExistsInFS, kPD, &PD::showFilenameExistsExportAlert>},
    {ESM_ET_NameMatchAppTheme, EDP_Guarded, "m_pPreferencesDialog", "showNameMatchAppThemeAlert",
     PassTo<SExportThemeName, kPD, &PD::showNameMatchAppThemeAlert>},
    {ESM_ET_AlertAnswered, EDP_Nothing, "", "", nullptr},
    {ESM_SetThemeAfterExport, EDP_Guarded, "m_pPreferencesDialog", "setThemeAfterExport",
     PassTo<std::string, kPD, &PD::setThemeAfterExport>},
    {ESM_ThemeExported, EDP_Guarded, "m_pPreferencesDialog", "resetColorThemesParams/attemptOkAgain", ThemeExported},
    {ESM_DiscardThemeModifications, EDP_Guarded, "m_pPreferencesDialog", "resetColorThemesParams+attemptOkAgain",
     DiscardThemeModifications},
    {ESM_ResetThemeToOriginal, EDP_Nothing, "", "", nullptr},
    {ESM_CancelThemeModifications, EDP_Guarded, "m_pPreferencesDialog", "cancelModificationThemesControl",
     CallOn<kPD, &PD::cancelModificationThemesControl>},
    // The receivers take these by value: each gets a copy for the call.
    {ESM_LoadVimColorScheme, EDP_Copied, "m_pPreferencesDialog", "loadVimColorScheme",
     PassTo<std::map<int, std::vector<std::string>>, kPD, &PD::loadVimColorScheme>},
    {ESM_LoadTMColorScheme, EDP_Copied, "m_pPreferencesDialog", "loadTMColorScheme",
     PassTo<std::map<std::string, STMColor>, kPD, &PD::loadTMColorScheme>},
    {ESM_ShowSettingsAlert, EDP_Copied, "self", "showSettingsAlert", PassToSelf<SShowSettingsAlert, &C::showSettingsAlert>},
};

// ---------------------------------------------------------------- reference

// Bookmark reports go to the bookmarks window when it is open, and always
// to the project panel's bookmarks view.
template <typename... A>
void ToBoth(C& c, void (BookmarksDialog::*pfnDialog)(A...), void (ProjectController::*pfnPanel)(A...), A... args)
{
    // The arguments are passed on as they are and not moved, because the second receiver needs
    // them just as the first does. Either receiver may be absent without stopping the other.
    if (c.m_pBookmarksDialog != nullptr)
        (c.m_pBookmarksDialog->*pfnDialog)(args...);
    if (c.m_pProjectController != nullptr)
        (c.m_pProjectController->*pfnPanel)(args...);
}

// Casts the record once and gives both receivers a reference to it. Naming const T& explicitly
// matters: a plain T would not fit the signatures of the two methods and would ask for a copy. A
// null pointer drops the code for both.
template <typename T>
void RecordToBoth(C& c, void* p, void (BookmarksDialog::*pfnDialog)(const T&), void (ProjectController::*pfnPanel)(const T&))
{
    if (p != nullptr)
        ToBoth<const T&>(c, pfnDialog, pfnPanel, *Rec<T>(p));
}

// The counterpart for a bare number, which the sender passes by pointer. The same number goes to
// the window and to the panel, so it must stand for the same bookmark in each.
void RowToBoth(C& c, void* p, void (BookmarksDialog::*pfnDialog)(int), void (ProjectController::*pfnPanel)(int))
{
    if (p != nullptr)
        ToBoth<int>(c, pfnDialog, pfnPanel, *Rec<int>(p));
}

// The lambdas capture nothing, which lets them be stored as plain function pointers. Reloading
// ignores the pointer and so works with null, while the other lambdas drop a null. The image
// update goes to the panel alone and the tool tip to the main editor.
const SDispatchEntry kReference[] = {
    {ERM_ReloadBookmarks, EDP_Direct, "both", "updateBookmarksList",
     [](C& c, void*) { ToBoth<>(c, &BookmarksDialog::updateBookmarksList, &ProjectController::updateBookmarksList); }},
    {ERM_ShowToolTip, EDP_Direct, "m_pEditor", "showToolTip", PassTo<SToolTipInfo, &C::m_pEditor, &ScintillaQB::showToolTip>},
    {ERM_AddBookmark, EDP_Direct, "both", "addBookmark",
     [](C& c, void* p) { RecordToBoth(c, p, &BookmarksDialog::addBookmark, &ProjectController::addBookmark); }},
    {ERM_DeleteBookmark, EDP_Converted, "both", "deleteBookmark",
     [](C& c, void* p) { RowToBoth(c, p, &BookmarksDialog::deleteBookmark, &ProjectController::deleteBookmark); }},
    {ERM_UpdateBookmark, EDP_Direct, "both", "updateBookmark",
     [](C& c, void* p) { RecordToBoth(c, p, &BookmarksDialog::updateBookmark, &ProjectController::updateBookmark); }},
    {ERM_UpdateBookmarkFileName, EDP_Direct, "both", "updateBookmarkFileName",
     [](C& c, void* p)
     { RecordToBoth(c, p, &BookmarksDialog::updateBookmarkFileName, &ProjectController::updateBookmarkFileName); }},
    {ERM_UpdateBookmarkImage, EDP_Direct, "m_pProjectController", "updateBookmarkImage",
     PassTo<SUpdateBookmarkImage, &C::m_pProjectController, &ProjectController::updateBookmarkImage>},
    {ERM_SelectBookmark, EDP_Converted, "both", "selectBookmark",
     [](C& c, void* p) { RowToBoth(c, p, &BookmarksDialog::selectBookmark, &ProjectController::selectBookmark); }},
};

// ---------------------------------------------------------------- helper

// The sender passes a pointer to the row, not the row itself.
const SDispatchEntry kHelper[] = {
    {EHM_SnippetsChanged, EDP_Guarded, "m_pLexariumWindow", "updateCurSnippetsForRow",
     PassTo<int, &C::m_pLexariumWindow, &LexariumWindow::updateCurSnippetsForRow>},
};

// ---------------------------------------------------------------- web render

// The hidden copy of a document lives next to it: "<folder>/.<number>".
void TempResourcePath(C&, void* p)
{
    // The record is input and output at once: the path and the number are read from it and the
    // result is written back into sTempPath. Without a record there is nowhere to answer.
    STempResourcePath* pRecord = Rec<STempResourcePath>(p);
    if (pRecord == nullptr)
        return;
    // For "/a/site/main.css" and number 12 the last slash is at 7, the folder becomes "/a/site",
    // gets its slash back and yields "/a/site/.12". Trailing slashes go first, since otherwise the
    // part after the last slash would be empty and the copy would land inside the folder instead
    // of beside it.
    std::string folder = pRecord->sResourcePath;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string::size_type slash = folder.rfind('/');
    // A slash at 0 keeps one character, so "/main.css" gives "/" and then "/.12". A path without
    // any slash gives an empty folder and the relative name ".12"; adding a slash there would move
    // the copy to the root.
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash == 0 ? 1 : slash);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    pRecord->sTempPath = folder + "." + std::to_string(pRecord->iFileID);
}

void WriteTempResource(C&, void* p)
{
    const STempResourceWrite* pRecord = Rec<STempResourceWrite>(p);
    // An empty path has no file to write to, so the request is dropped. An empty text is still
    // written, because an empty document needs its copy too.
    if (pRecord == nullptr || pRecord->sTempPath.empty())
        return;
    // Nothing reads the outcome: a failed write leaves the old copy whole.
    std::string sError;
    AtomicFile::WriteAll(pRecord->sTempPath, pRecord->sText, sError);
}

void DeleteTempResource(C&, void* p)
{
    const std::string* pPath = Rec<std::string>(p);
    struct stat info;
    // The order of the tests matters: info holds nothing until lstat has succeeded. As lstat looks
    // at a link and not at its target, a link to a directory is removed as a link and its target
    // stays. Real directories are left alone, and a file that is already gone is no error.
    if (pPath == nullptr || pPath->empty() || lstat(pPath->c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return;
    unlink(pPath->c_str());
}

void RenderPreviewableFiles(C& c, void* p)
{
    const SRelatedCSSInfo* pRecord = Rec<SRelatedCSSInfo>(p);
    if (pRecord == nullptr || c.m_pHiddenWebController == nullptr)
        return;
    // The style path is set before the rendering starts, so the controller has it in hand when
    // renderPreviewableFiles runs.
    c.m_pHiddenWebController->setCssToRender(pRecord->sCssPath);
    c.m_pHiddenWebController->renderPreviewableFiles(*pRecord);
}

using WC = WebController;
constexpr auto kWebC = &C::m_pWebController;

// Most rows go to the web controller through kWebC. The three for temporary copies use no part of
// the controller and do their work on the file system, and the two for editor 2 call the
// controller itself, whose visibility flag makes a repeated show or hide harmless to the layout.
const SDispatchEntry kWebRender[] = {
    {EWM_RenderFile, EDP_Direct, "m_pWebController", "renderFile", PassTo<SRenderFile, kWebC, &WC::renderFile>},
    {EWM_RenderPreviewableFiles, EDP_Direct, "m_pHiddenWebController", "setCssToRender+renderPreviewableFiles",
     RenderPreviewableFiles},
    {EWM_DisableRelatedFiles, EDP_Direct, "m_pWebController", "disableRelatedFilesControl",
     CallOn<kWebC, &WC::disableRelatedFilesControl>},
    {EWM_RenderFileDelayed, EDP_Direct, "m_pWebController", "renderFileDelayed",
     PassTo<SRenderFileDelayed, kWebC, &WC::renderFileDelayed>},
    {EWM_RenderWebsite, EDP_Direct, "m_pHiddenWebController", "renderWebsite",
     PassTo<CAddPFWebsite, &C::m_pHiddenWebController, &HiddenWebController::renderWebsite>},
    {EWM_RenderImage, EDP_Direct, "m_pWebController", "renderImage", PassTo<SRenderImage, kWebC, &WC::renderImage>},
    {EWM_ReloadAfterImageEdit, EDP_Direct, "m_pWebController", "reloadWebviewAfterImageEditedWithPictorel",
     CallOn<kWebC, &WC::reloadWebviewAfterImageEditedWithPictorel>},
    {EWM_RefreshRelatedFilesList, EDP_Direct, "m_pWebController", "refreshRelatedFilesList",
     PassTo<std::list<int>, kWebC, &WC::refreshRelatedFilesList>},
    {EWM_LoadCssRelatedFilesList, EDP_Direct, "m_pWebController", "loadCssRelatedFilesList",
     PassTo<std::list<int>, kWebC, &WC::loadCssRelatedFilesList>},
    {EWM_ReloadRelatedFilesList, EDP_Converted, "m_pWebController", "reloadRelatedFilesList",
     PassTo<bool, kWebC, &WC::reloadRelatedFilesList>},
    {EWM_HideEditor2, EDP_Direct, "self", "hideEditor2", CallSelf<&C::hideEditor2>},
    {EWM_ShowEditor2, EDP_Direct, "self", "showEditor2", CallSelf<&C::showEditor2>},
    {EWM_SetEditMode, EDP_Direct, "m_pWebController", "setEditMode", CallOn<kWebC, &WC::setEditMode>},
    {EWM_SetBrowseMode, EDP_Direct, "m_pWebController", "setBrowseMode", CallOn<kWebC, &WC::setBrowseMode>},
    {EWM_SelectRelatedFileId, EDP_Converted, "m_pWebController", "selectRelatedFileId",
     PassTo<int, kWebC, &WC::selectRelatedFileId>},
    {EWM_HighlightDOM, EDP_Copied, "m_pWebController", "highlightDOM", PassTo<SDOMRangeInfo, kWebC, &WC::highlightDOM>},
    {EWM_HighlightSelectorInDOM, EDP_Converted, "m_pWebController", "highlightSelectorInDOM",
     PassTo<std::string, kWebC, &WC::highlightSelectorInDOM>},
    {EWM_GetAndUpdateBrowsers, EDP_Direct, "m_pWebController", "getAndUpdateBrowsers",
     PassTo<std::vector<SBrowserData>, kWebC, &WC::getAndUpdateBrowsers>},
    {EWM_SetFavoriteBrowser, EDP_Converted, "m_pWebController", "setFavoriteBrowser", PassTo<int, kWebC, &WC::setFavoriteBrowser>},
    {EWM_GetTempResourcePath, EDP_Direct, "file system", "temporary copy name", TempResourcePath},
    {EWM_WriteTempResource, EDP_Direct, "file system", "write atomically", WriteTempResource},
    {EWM_DeleteTempResource, EDP_Direct, "file system", "remove a file", DeleteTempResource},
    {EWM_StartSpeaking, EDP_Direct, "m_pWebController", "startSpeaking", CallOn<kWebC, &WC::startSpeaking>},
    {EWM_StopSpeaking, EDP_Direct, "m_pWebController", "stopSpeaking", CallOn<kWebC, &WC::stopSpeaking>},
    {EWM_Cut, EDP_Direct, "m_pWebController", "cut", CallOn<kWebC, &WC::cut>},
    {EWM_Copy, EDP_Direct, "m_pWebController", "copy", CallOn<kWebC, &WC::copy>},
    {EWM_Paste, EDP_Direct, "m_pWebController", "paste", CallOn<kWebC, &WC::paste>},
    {EWM_Undo, EDP_Direct, "m_pWebController", "undo", CallOn<kWebC, &WC::undo>},
    {EWM_Redo, EDP_Direct, "m_pWebController", "redo", CallOn<kWebC, &WC::redo>},
    {EWM_PageHeldBack, EDP_Direct, "m_pWebController", "showPageTooLarge",
     PassTo<SHeldPage, kWebC, &WC::showPageTooLarge>},
};

// ---------------------------------------------------------------- remote

const SDispatchEntry kRemote[] = {
    {EREM_ShowServerManagementDialog, EDP_Direct, "self", "showServerSelectionDialogWithParams",
     PassToSelf<SShowServerManagementDialog, &C::showServerSelectionDialogWithParams>},
    {EREM_ShowProjectServersConfDialog, EDP_Direct, "self", "showProjectServerConfigurationDialogWithParams",
     PassToSelf<SShowProjectServersConfDialog, &C::showProjectServerConfigurationDialogWithParams>},
    {EREM_LoadFileInfoListInPSC, EDP_Hop, "self", "loadFileInfoListInPSC",
     PassToSelf<SDirectoryListResult, &C::loadFileInfoListInPSC>},
    {EREM_TreatFailInPSC, EDP_Hop, "self", "treatFailInPSC", PassToSelf<SDirectoryListFail, &C::treatFailInPSC>},
    {EREM_LoadFileInfoListInSSD, EDP_Hop, "self", "loadFileInfoListInSSD",
     PassToSelf<SDirectoryListResult, &C::loadFileInfoListInSSD>},
    {EREM_TreatFailInSSD, EDP_Hop, "self", "treatFailInSSD", PassToSelf<SDirectoryListFail, &C::treatFailInSSD>},
    {EREM_ShowRemoteFailedAlert, EDP_Hop, "self", "showRemoteFailedAlert",
     PassToSelf<SShowRemoteFailedAlert, &C::showRemoteFailedAlert>},
    {EREM_ShowMultipleVantryOperations, EDP_Hop, "self", "showMultipleVantryOperationsteAlert",
     PassToSelf<SShowMultipleVantryOperations, &C::showMultipleVantryOperationsteAlert>},
    {EREM_ShowRemoteInvalidRemoteAlert, EDP_Hop, "self", "showRemoteInvalidRemoteAlert",
     PassToSelf<SShowRemoteInvalidRemoteAlert, &C::showRemoteInvalidRemoteAlert>},
    {EREM_ShowUploadProjectFailedAlert, EDP_Hop, "self", "showUploadProjectFailedAlert",
     PassToSelf<SShowUploadProjectFailedAlert, &C::showUploadProjectFailedAlert>},
    {EREM_OpenUrlInBrowser, EDP_Direct, "self", "openUrlInBrowser", PassToSelf<SopenUrlInBrowser, &C::openUrlInBrowser>},
};

// Takes the array by reference so that the compiler supplies its length. A row added to a table is
// counted without further edits, and a mere pointer, which has lost its length, does not compile
// here.
template <std::size_t N> constexpr std::size_t Count(const SDispatchEntry (&)[N])
{
    return N;
}

} // namespace

// The table object is built on the first call and lives until the program ends, so callers may
// keep the reference. The same holds for the five functions below.
const SDispatchTable& EditorCodesTable()
{
    static const SDispatchTable table{kEditor, Count(kEditor), 0};
    return table;
}

const SDispatchTable& SettingsCodesTable()
{
    // The third value is 1 here and 0 in the other tables of this file, so this line cannot simply
    // be copied from or to one of them.
    static const SDispatchTable table{kSettings, Count(kSettings), 1};
    return table;
}

const SDispatchTable& ReferenceCodesTable()
{
    static const SDispatchTable table{kReference, Count(kReference), 0};
    return table;
}

const SDispatchTable& HelperCodesTable()
{
    // A table of one row goes through the same steps as the long ones, so another helper code
    // needs only its row in kHelper.
    static const SDispatchTable table{kHelper, Count(kHelper), 0};
    return table;
}

const SDispatchTable& WebRenderCodesTable()
{
    static const SDispatchTable table{kWebRender, Count(kWebRender), 0};
    return table;
}

const SDispatchTable& RemoteCodesTable()
{
    // Rows in kRemote that bring directory lists, failures or alerts are marked EDP_Hop; the two
    // dialogs and the browser request are EDP_Direct. All of them use PassToSelf, so the function
    // does not reveal the mode, and a new row has to state it deliberately.
    static const SDispatchTable table{kRemote, Count(kRemote), 0};
    return table;
}
