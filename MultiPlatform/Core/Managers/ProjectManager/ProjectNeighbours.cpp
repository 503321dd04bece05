/*
 * Passes requests to the interface, editor, remote, plug-ins, bookmark, settings and web render
 * binders, so that a caller needs only this one class and a derived class can replace any call.
 * Apart from RevealItem, a method first asks the binder whether its instance exists and only then
 * fetches it. The result is false both when the instance is missing and when the manager itself
 * returns false, and a caller cannot tell these apart. Output arguments are handed on by reference
 * and not written here, so without an instance they keep the caller's values. The class has no
 * fields, so objects of it share nothing but the binders.
 */
#include "ProjectNeighbours.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "PluginsBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"
#include "Reveal/Reveal.h"

// The record comes back as an untyped pointer, so the caller must cast it to the type that belongs
// to eType. With no settings binder pRecord is not even set to null, so start it at null or test
// the result before using it.
bool ProjectNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    // The order of the two operands matters: && stops at a false left side, so GetThis() is not
    // reached when there is no instance.
    return SettingsBinder::HasInstance() && SettingsBinder::GetThis()->GetInfo(eType, pRecord);
}

// The mask is a plain int up to this point, which keeps the enum type out of the class's header.
bool ProjectNeighbours::ChangeInitialPaneArrangement(int iMask)
{
    // The cast does no range check and keeps the number as it is: a mask of 3 arrives as the enum
    // value 3, whether or not an enumerator has that name. The caller must pass a value the enum
    // can hold.
    return InterfaceBinder::HasInstance() &&
           InterfaceBinder::GetThis()->ChangeInitialPaneArrangement(static_cast<EPM_pane_arrangement>(iMask));
}

bool ProjectNeighbours::AddProjectRemoteInfo(int iProjectID)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->AddProjectRemoteInfo(iProjectID);
}

bool ProjectNeighbours::GetActiveEditorFileID(int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorFileID(iFileID);
}

bool ProjectNeighbours::BringInterfaceUp(int iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->BringInterfaceUp(iInterfaceID);
}

// The node type is only forward-declared in the header, which is enough to pass a reference.
// Without an interface binder the node is left untouched, so the project id of -1 is not filled in
// here; check the result before reading the node.
bool ProjectNeighbours::GetSelectedItemInProjectTree(SSelectedTreeNode& node)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->GetSelectedItemInProjectTree(node);
}

// The reload is a separate call, RefreshPlugins, and the result here speaks only for the naming.
bool ProjectNeighbours::ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName)
{
    return PluginsBinder::HasInstance() && PluginsBinder::GetThis()->ChangeDefaultPluginName(sFolder, sName);
}

bool ProjectNeighbours::RefreshPlugins()
{
    return PluginsBinder::HasInstance() && PluginsBinder::GetThis()->RefreshPlugins();
}

// The server id and the path come from one call, the address from GetProjectRemoteInfoVantryUrl.
// The two results are independent, so a caller that needs all three values must check both.
bool ProjectNeighbours::GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->GetProjectRemoteInfo(iProjectID, iServerID, sRemotePath);
}

bool ProjectNeighbours::GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sAddress)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->GetProjectRemoteInfoVantryUrl(iProjectID, sAddress);
}

bool ProjectNeighbours::SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->SetProjectRemoteInfo(iProjectID, iServerID, sRemotePath);
}

bool ProjectNeighbours::SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sAddress)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->SetProjectRemoteInfoVantryUrl(iProjectID, sAddress);
}

// The task id is meaningful only after a true result. It is a long here, while GetTaskInfo gives
// its id as an int.
bool ProjectNeighbours::GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID,
                                                long& lTaskID)
{
    return RemoteBinder::HasInstance() &&
           RemoteBinder::GetThis()->GetDirLisForProjectLoad(iProjectID, sRemotePath, iServerID, lTaskID);
}

// False also covers the case of no remote binder, so it is not by itself an answer about the
// server.
bool ProjectNeighbours::CheckMultipleVantryOperations(int iServerID)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->CheckMultipleVantryOperations(iServerID);
}

bool ProjectNeighbours::GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sAddress)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->GetVantryUrl(iServerID, sRemotePath, sAddress);
}

// The remote path comes before the local one, and both are strings, so swapping them still
// compiles. The items go by non-const reference: the remote manager works on the caller's own
// vector and is free to change it.
bool ProjectNeighbours::AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                             const std::string& sRemotePath, const std::string& sLocalPath,
                                             std::vector<SElementInfo>& vItems, int iServerID)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->AddProjectFromServer(
                                              iInterfaceID, iProjectID, sProjectName, sRemotePath, sLocalPath, vItems, iServerID);
}

bool ProjectNeighbours::AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                              const std::string& sSiteAddress, const std::string& sLocalFolder,
                                              int iDownloadKind)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->AddProjectFromWebsite(
                                              iInterfaceID, iProjectID, sProjectName, sSiteAddress, sLocalFolder, iDownloadKind);
}

// The callback and its user pointer are passed on unread. Without a remote binder they are handed
// to nobody, so a false result for that reason means pfnAnswer will not be called, and a caller
// must not go on waiting for it.
bool ProjectNeighbours::CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                                        const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer, void* pAnswerUser)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->CheckRemotePath(
                                              iInterfaceID, iProjectID, iNodeID, eType, iServerID, sRemotePath, pfnAnswer,
                                              pAnswerUser);
}

// Takes the items by non-const reference, as AddProjectFromServer does, whereas UploadFolder and
// UploadFile take one const item.
bool ProjectNeighbours::UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                                      const std::string& sRemotePath, std::vector<SElementInfo>& vItems)
{
    return RemoteBinder::HasInstance() &&
           RemoteBinder::GetThis()->UploadProject(iInterfaceID, iProjectID, sName, iServerID, sRemotePath, vItems);
}

bool ProjectNeighbours::UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName,
                                     int iServerID, const std::string& sRemotePath, const SElementInfo& item)
{
    return RemoteBinder::HasInstance() &&
           RemoteBinder::GetThis()->UploadFolder(iInterfaceID, iNodeID, eType, sName, iServerID, sRemotePath, item);
}

bool ProjectNeighbours::UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName,
                                   int iServerID, const std::string& sRemotePath, const SElementInfo& item)
{
    return RemoteBinder::HasInstance() &&
           RemoteBinder::GetThis()->UploadFile(iInterfaceID, iNodeID, eType, sName, iServerID, sRemotePath, item);
}

// A missing remote binder does not read as zero operations: an iCount of 5 stays 5 and the result
// is false. Callers that want zero in that case must set it beforehand.
bool ProjectNeighbours::GetAmountOfOperations(int& iCount)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->GetAmountOfOperations(iCount);
}

bool ProjectNeighbours::GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->GetTaskInfo(iNodeID, eType, iTaskID);
}

// Looks the file up by window, not by editor. GetEditorFileID takes an editor id instead; both ids
// are ints, so the compiler will not catch one used for the other.
bool ProjectNeighbours::GetEditor1FileID(int iInterfaceID, int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetEditor1FileID(iInterfaceID, iFileID);
}

bool ProjectNeighbours::GetEditor2FileID(int iInterfaceID, int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetEditor2FileID(iInterfaceID, iFileID);
}

bool ProjectNeighbours::GetFirstVisibleLine(int iEditorID, long& lLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetFirstVisibleLine(iEditorID, lLine);
}

bool ProjectNeighbours::GetCaretPosition(int iEditorID, long& lPosition)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetCaretPosition(iEditorID, lPosition);
}

// The one method that needs no binder: it calls the Reveal helper directly, so it does not depend
// on which managers exist.
bool ProjectNeighbours::RevealItem(const std::string& sPath)
{
    // Needed only because ShowItem takes a second argument. The string is dropped on return, so
    // callers learn success or failure but no error text.
    std::string sError;
    return Reveal::ShowItem(sPath, sError);
}

bool ProjectNeighbours::RemoveFileBookmarks(int iFileID)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->RemoveFileBookmarks(iFileID);
}

bool ProjectNeighbours::SetBookmarkFilename(int iFileID, const std::string& sPath)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->SetBookmarkFilename(iFileID, sPath);
}

bool ProjectNeighbours::RefreshOpenFilesDialog()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->RefreshOpenFilesDialog();
}

bool ProjectNeighbours::SendInterfaceToDock(int iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->SendInterfaceToDock(iInterfaceID);
}

bool ProjectNeighbours::CloseApplication()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->CloseApplication();
}

bool ProjectNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->GetActiveInterfaceID(iInterfaceID);
}

bool ProjectNeighbours::GetEditorFileID(int iEditorID, int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetFileID(iEditorID, iFileID);
}

// False can mean that there is no editor binder as well as that the text is not wholly there, so
// treat it as "not known to be complete".
bool ProjectNeighbours::EditorHoldsText(int iEditorID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->HoldsWholeText(iEditorID);
}

// As no editor binder also gives false, a false result does not prove that the editor's text
// differs from sText.
bool ProjectNeighbours::EditorShowsText(int iEditorID, const std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ShowsWholeText(iEditorID, sText);
}

// Test the result, not the string: after a failure sText may still hold text from an earlier read.
bool ProjectNeighbours::GetEditorText(int iEditorID, std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetCurStrContent(iEditorID, sText);
}

// The delay is passed on unchanged, so its unit is whatever the web render binder expects.
bool ProjectNeighbours::RenderDocDelayed(int iInterfaceID, const std::string& sPath, int iDelay, bool bTrackResources)
{
    return WebRenderBinder::HasInstance() &&
           WebRenderBinder::GetThis()->RenderDocDelayed(iInterfaceID, sPath, iDelay, bTrackResources);
}

bool ProjectNeighbours::SetBookmarkImage(int iFileID)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->SetBookmarkImage(iFileID);
}

bool ProjectNeighbours::ActionsForShowImages()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ActionsForShowImages();
}

bool ProjectNeighbours::ActionsForShowPreviewableFiles(bool bShowArea)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ActionsForShowPreviewableFiles(bShowArea);
}

bool ProjectNeighbours::ActionsForShowNonPreviewableFiles(bool bShowArea)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ActionsForShowNonPreviewableFiles(bShowArea);
}

bool ProjectNeighbours::ActionsForCloseLastPreviewableFile(int iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ActionsForCloseLastPreviewableFile(iInterfaceID);
}

bool ProjectNeighbours::ActionsForCloseLastNonPreviewableFile(int iInterfaceID)
{
    return InterfaceBinder::HasInstance() &&
           InterfaceBinder::GetThis()->ActionsForCloseLastNonPreviewableFile(iInterfaceID);
}

bool ProjectNeighbours::ForceShowMainEditorArea()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ForceShowMainEditorArea();
}

bool ProjectNeighbours::ForceShowEditor2Area()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->ForceShowEditor2Area();
}

bool ProjectNeighbours::SetFocusMainEditorWindow()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->SetFocusMainEditorWindow();
}

bool ProjectNeighbours::SetFocusSecondaryEditor()
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->SetFocusSecondaryEditor();
}

bool ProjectNeighbours::SetEditorFileID(int iEditorID, int iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->SetFileID(iEditorID, iFileID);
}

// Three ints in a row and two bools at the end make argument order easy to get wrong unnoticed:
// window, file, language, then focus before make-active. SetContentInEditor2 uses the same order.
bool ProjectNeighbours::SetContentInEditor1(int iInterfaceID, int iFileID, int iLangID, const std::string& sText,
                                            bool bFocus, bool bMakeActive)
{
    return EditorBinder::HasInstance() &&
           EditorBinder::GetThis()->SetContentInEditor1(iInterfaceID, iFileID, iLangID, sText, bFocus, bMakeActive);
}

bool ProjectNeighbours::SetContentInEditor2(int iInterfaceID, int iFileID, int iLangID, const std::string& sText,
                                            bool bFocus, bool bMakeActive)
{
    return EditorBinder::HasInstance() &&
           EditorBinder::GetThis()->SetContentInEditor2(iInterfaceID, iFileID, iLangID, sText, bFocus, bMakeActive);
}

// Takes the window's id, whereas ClosingFile takes the editor's id together with the file's.
bool ProjectNeighbours::ClearContentInEditor1(int iInterfaceID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ClearContentInEditor1(iInterfaceID);
}

bool ProjectNeighbours::ClearContentInEditor2(int iInterfaceID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ClearContentInEditor2(iInterfaceID);
}

bool ProjectNeighbours::ClosingFile(int iEditorID, int iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ClosingFile(iEditorID, iFileID);
}

bool ProjectNeighbours::GoToLineNotFocus(int iEditorID, int iLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GoToLineNotFocus(iEditorID, iLine);
}

// The two closing flags are fixed at false here, so callers cannot choose them, and a derived
// class that overrides this method does not see them.
bool ProjectNeighbours::ModifyEditorText(int iEditorID, const std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ModifyCurStrContent(iEditorID, sText, false, false);
}

// The position is an int, while GetCaretPosition delivers a long, so a saved position must fit an
// int before it is passed back.
bool ProjectNeighbours::GoToPosition(int iEditorID, int iPosition)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GoToPosition(iEditorID, iPosition);
}

// A plain switch: nothing here restores the earlier setting, so a caller that turns tracking off
// for a while must turn it on again on every way out.
bool ProjectNeighbours::BookmarksTrackChanges(bool bOn)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->TrackChanges(bOn);
}

bool ProjectNeighbours::SetBookmarksActiveFile(int iInterfaceID, int iFileID, bool bOnlyIfChanged)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->SetActiveFile(iInterfaceID, iFileID, bOnlyIfChanged);
}

bool ProjectNeighbours::BookmarksCloseFile(int iFileID)
{
    return ReferenceBinder::HasInstance() && ReferenceBinder::GetThis()->CloseFile(iFileID);
}

bool ProjectNeighbours::SetEditMode()
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->SetEditMode();
}

bool ProjectNeighbours::RenderImage(int iInterfaceID, const std::string& sPath)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->RenderImage(iInterfaceID, sPath);
}

bool ProjectNeighbours::OnChangeShowedFile(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->OnChangeShowedFile(iInterfaceID, sPath, sText);
}

bool ProjectNeighbours::OnHtmlToRender(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->OnHtmlToRender(iInterfaceID, sPath, sText);
}

bool ProjectNeighbours::OnResourceToRender(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->OnResourceToRender(iInterfaceID, sPath, sText);
}

// Names no window, unlike ClearRender, which acts on the window it is given.
bool ProjectNeighbours::OnNoFileToRender()
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->OnNoFileToRender();
}

bool ProjectNeighbours::ClearRender(int iInterfaceID)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->ClearRender(iInterfaceID);
}

// Like BookmarksTrackChanges, this sets a state and leaves it set until another call changes it.
bool ProjectNeighbours::ReloadRelatedFilesControl(bool bOn)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->ReloadRelatedFilesControl(bOn);
}
