/*
 * Stands in for what surrounds the project manager: most calls add one line of text to a shared
 * list, and Calls gives those lines back in order. Several queries leave no line and answer from
 * public maps and flags, which a test fills in or which earlier calls have changed. The remote
 * setters and getters share one map of project records, and the editor calls keep the shown file
 * both per window and per editor id. Settings records are real ones, from a manager started on
 * first need. Nothing is uploaded or downloaded; the transfer calls keep their items for the test
 * to look at.
 */
#include "RecordingNeighbours.h"

#include "Paths/Paths.h"
#include "SettingsManager.h"
#include "TestEnvironment.h"

RecordingNeighbours::RecordingNeighbours() = default;

// Defined here, where SettingsManager is a complete type: the header only declares that class, and
// the unique_ptr member needs its full definition to delete it.
RecordingNeighbours::~RecordingNeighbours() = default;

SettingsManager* RecordingNeighbours::Settings()
{
    // The member is filled only after both start steps succeed. A failed start therefore leaves it
    // null, and the next call tries again from the beginning.
    if (!m_pSettings)
    {
        std::string sDbPath;
        Paths::GetSharedSettingsFile(sDbPath);
        auto pSettings = std::make_unique<SettingsManager>();
        // The || runs InitPostInterface only when InitPreInterface has succeeded; a failure of
        // either drops the half-started manager and gives null.
        if (!pSettings->InitPreInterface("Quenbrook Loomwright", "2.0", sDbPath,
                                         TestEnvironment::ResourcesFolder() + "SharedSettings.qbs") ||
            !pSettings->InitPostInterface())
            return nullptr;
        m_pSettings = std::move(pSettings);
    }
    return m_pSettings.get();
}

bool RecordingNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    m_vCalls.push_back("GetSettingsInfo " + std::to_string(eType));
    // With m_bSettingsAvailable cleared the answer is false and the settings manager is not even
    // started, so a test can play missing settings. The call has been written down by then either
    // way.
    SettingsManager* pSettings = m_bSettingsAvailable ? Settings() : nullptr;
    return pSettings != nullptr && pSettings->GetInfo(eType, pRecord);
}

bool RecordingNeighbours::ChangeInitialPaneArrangement(int iMask)
{
    m_vCalls.push_back("ChangeInitialPaneArrangement " + std::to_string(iMask));
    return true;
}

bool RecordingNeighbours::AddProjectRemoteInfo(int iProjectID)
{
    m_vCalls.push_back("AddProjectRemoteInfo " + std::to_string(iProjectID));
    // Assigning a fresh record also resets a project that already had one: server id -1, and empty
    // remote path and address.
    m_mRemote[iProjectID] = SRemote();
    return true;
}

std::vector<std::string> RecordingNeighbours::Calls(const std::string& sPrefix) const
{
    std::vector<std::string> vCalls;
    for (const std::string& sCall : m_vCalls)
    {
        // Matches the start of a line, and an empty prefix matches every line. Names that begin
        // alike come together: "SetProjectRemoteInfo" also finds the
        // "SetProjectRemoteInfoVantryUrl" lines, while "SetProjectRemoteInfo " with a trailing
        // space does not. A number needs the same care, since "ClearRender 1" also finds
        // "ClearRender 12".
        if (sCall.compare(0, sPrefix.size(), sPrefix) == 0)
            vCalls.push_back(sCall);
    }
    return vCalls;
}

bool RecordingNeighbours::GetSelectedItemInProjectTree(SSelectedTreeNode& node)
{
    m_vCalls.push_back("GetSelectedItemInProjectTree");
    node = m_selection;
    return true;
}

bool RecordingNeighbours::ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName)
{
    m_vCalls.push_back("ChangeDefaultPluginName " + sFolder + " " + sName);
    return true;
}

bool RecordingNeighbours::RefreshPlugins()
{
    m_vCalls.push_back("RefreshPlugins");
    return true;
}

bool RecordingNeighbours::BringInterfaceUp(int iInterfaceID)
{
    m_vCalls.push_back("BringInterfaceUp " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::SendInterfaceToDock(int iInterfaceID)
{
    m_vCalls.push_back("SendInterfaceToDock " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::CloseApplication()
{
    m_vCalls.push_back("CloseApplication");
    return true;
}

// Leaves no line in the call list. For a project without a record it answers false and does not
// touch the two outputs, so the caller keeps whatever it had put there.
bool RecordingNeighbours::GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath)
{
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    iServerID = it->second.iServerID;
    sRemotePath = it->second.sRemotePath;
    return true;
}

bool RecordingNeighbours::GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sAddress)
{
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    sAddress = it->second.sAddress;
    return true;
}

bool RecordingNeighbours::SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath)
{
    // Written down before the record is looked up, so an attempt on an unknown project shows in
    // the list although it returns false and creates no record.
    m_vCalls.push_back("SetProjectRemoteInfo " + std::to_string(iProjectID) + " " + std::to_string(iServerID) + " " +
                       sRemotePath);
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    it->second.iServerID = iServerID;
    it->second.sRemotePath = sRemotePath;
    return true;
}

bool RecordingNeighbours::SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sAddress)
{
    m_vCalls.push_back("SetProjectRemoteInfoVantryUrl " + std::to_string(iProjectID) + " " + sAddress);
    auto it = m_mRemote.find(iProjectID);
    if (it == m_mRemote.end())
        return false;
    it->second.sAddress = sAddress;
    return true;
}

bool RecordingNeighbours::GetDirLisForProjectLoad(int iProjectID, const std::string& sRemotePath, int iServerID,
                                                  long& lTaskID)
{
    m_vCalls.push_back("GetDirLisForProjectLoad " + std::to_string(iProjectID) + " " + sRemotePath + " " +
                       std::to_string(iServerID));
    // Each request gets the same task id, 1, so the id cannot tell two listings apart.
    lTaskID = 1;
    return true;
}

bool RecordingNeighbours::GetEditor1FileID(int iInterfaceID, int& iFileID)
{
    auto it = m_mEditor1File.find(iInterfaceID);
    // A window without an entry is answered with -1 and still true, so the caller sees an editor
    // with no file and not a failed question.
    iFileID = it != m_mEditor1File.end() ? it->second : -1;
    return true;
}

bool RecordingNeighbours::GetEditor2FileID(int iInterfaceID, int& iFileID)
{
    auto it = m_mEditor2File.find(iInterfaceID);
    iFileID = it != m_mEditor2File.end() ? it->second : -1;
    return true;
}

// Unlike the file questions, this fails when the editor has no entry in m_mEditorView and leaves
// lLine as it was. An entry holds the first visible line, then the caret position, so {10, 250}
// answers 10 here and 250 in GetCaretPosition.
bool RecordingNeighbours::GetFirstVisibleLine(int iEditorID, long& lLine)
{
    auto it = m_mEditorView.find(iEditorID);
    if (it == m_mEditorView.end())
        return false;
    lLine = it->second.first;
    return true;
}

bool RecordingNeighbours::GetCaretPosition(int iEditorID, long& lPosition)
{
    auto it = m_mEditorView.find(iEditorID);
    if (it == m_mEditorView.end())
        return false;
    lPosition = it->second.second;
    return true;
}

bool RecordingNeighbours::RevealItem(const std::string& sPath)
{
    m_vCalls.push_back("RevealItem " + sPath);
    return true;
}

bool RecordingNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    iInterfaceID = m_iActiveInterface;
    return true;
}

bool RecordingNeighbours::GetEditorFileID(int iEditorID, int& iFileID)
{
    auto it = m_mEditorFile.find(iEditorID);
    iFileID = it != m_mEditorFile.end() ? it->second : -1;
    return true;
}

bool RecordingNeighbours::EditorHoldsText(int iEditorID)
{
    // Asks only whether there is an entry: an editor whose entry is an empty string does hold
    // text, and GetEditorText then succeeds with that empty string.
    return m_mEditorText.count(iEditorID) != 0;
}

bool RecordingNeighbours::GetEditorText(int iEditorID, std::string& sText)
{
    auto it = m_mEditorText.find(iEditorID);
    if (it == m_mEditorText.end())
        return false;
    // Counted after the lookup, so failed reads do not raise the number. EditorHoldsText does not
    // raise it either, which lets a test check that the whole text was not fetched needlessly.
    ++m_iEditorTextReads;
    sText = it->second;
    return true;
}

bool RecordingNeighbours::RenderDocDelayed(int iInterfaceID, const std::string& sPath, int iDelay, bool bTrackResources)
{
    // The last word stands for bTrackResources, as in "RenderDocDelayed 0 /a/index.html 500
    // track"; with the flag off the line ends in "page".
    m_vCalls.push_back("RenderDocDelayed " + std::to_string(iInterfaceID) + " " + sPath + " " + std::to_string(iDelay) +
                       (bTrackResources ? " track" : " page"));
    return true;
}

bool RecordingNeighbours::SetBookmarkImage(int iFileID)
{
    m_vCalls.push_back("SetBookmarkImage " + std::to_string(iFileID));
    return true;
}

namespace
{
// Gives a flag as one character, so that two flags can stand side by side at the end of a line:
// "10" means the first is set and the second is not.
std::string Flag(bool b)
{
    return b ? "1" : "0";
}
} // namespace

bool RecordingNeighbours::RefreshOpenFilesDialog()
{
    m_vCalls.push_back("RefreshOpenFilesDialog");
    return true;
}

bool RecordingNeighbours::ActionsForShowImages()
{
    m_vCalls.push_back("ActionsForShowImages");
    return true;
}

bool RecordingNeighbours::ActionsForShowPreviewableFiles(bool bShowArea)
{
    m_vCalls.push_back("ActionsForShowPreviewableFiles " + Flag(bShowArea));
    return true;
}

bool RecordingNeighbours::ActionsForShowNonPreviewableFiles(bool bShowArea)
{
    m_vCalls.push_back("ActionsForShowNonPreviewableFiles " + Flag(bShowArea));
    return true;
}

bool RecordingNeighbours::ActionsForCloseLastPreviewableFile(int iInterfaceID)
{
    m_vCalls.push_back("ActionsForCloseLastPreviewableFile " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::ActionsForCloseLastNonPreviewableFile(int iInterfaceID)
{
    m_vCalls.push_back("ActionsForCloseLastNonPreviewableFile " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::ForceShowMainEditorArea()
{
    m_vCalls.push_back("ForceShowMainEditorArea");
    return true;
}

bool RecordingNeighbours::ForceShowEditor2Area()
{
    m_vCalls.push_back("ForceShowEditor2Area");
    return true;
}

bool RecordingNeighbours::SetFocusMainEditorWindow()
{
    m_vCalls.push_back("SetFocusMainEditorWindow");
    return true;
}

bool RecordingNeighbours::SetFocusSecondaryEditor()
{
    m_vCalls.push_back("SetFocusSecondaryEditor");
    return true;
}

// Changes the file of an editor that is not tied to one window. The per-editor entry is set for
// whatever id comes in; the per-window map is picked by comparing the id with m_iMainEditor and
// then m_iEditor2. With their defaults, id 0 updates the first map, id 1 the second, and id 7
// neither.
bool RecordingNeighbours::SetEditorFileID(int iEditorID, int iFileID)
{
    m_vCalls.push_back("SetEditorFileID " + std::to_string(iEditorID) + " " + std::to_string(iFileID));
    m_mEditorFile[iEditorID] = iFileID;
    std::map<int, int>* pWindows = iEditorID == m_iMainEditor ? &m_mEditor1File
                                   : iEditorID == m_iEditor2  ? &m_mEditor2File
                                                              : nullptr;
    if (pWindows != nullptr)
    {
        // Only windows that already have an entry are changed. One that was never given content
        // gets none here, and GetEditor1FileID or GetEditor2FileID goes on answering -1 for it.
        for (auto& entry : *pWindows)
            entry.second = iFileID;
    }
    return true;
}

bool RecordingNeighbours::SetContentInEditor1(int iInterfaceID, int iFileID, int iLangID, const std::string& sText,
                                              bool bFocus, bool bMakeActive)
{
    // The text stands in brackets so that an empty one is still visible, and the two flags close
    // the line: window 0, file 12, language 3, text "abc", focused but not made active gives
    // "SetContentInEditor1 0 12 3 [abc] 10".
    m_vCalls.push_back("SetContentInEditor1 " + std::to_string(iInterfaceID) + " " + std::to_string(iFileID) + " " +
                       std::to_string(iLangID) + " [" + sText + "] " + Flag(bFocus) + Flag(bMakeActive));
    // Both maps must change together, or GetEditor1FileID and GetEditorFileID would disagree about
    // the shown file. The text goes only into the line: m_mEditorText stays as the test set it, so
    // GetEditorText does not return what was put in here.
    m_mEditor1File[iInterfaceID] = iFileID;
    m_mEditorFile[m_iMainEditor] = iFileID;
    return true;
}

bool RecordingNeighbours::SetContentInEditor2(int iInterfaceID, int iFileID, int iLangID, const std::string& sText,
                                              bool bFocus, bool bMakeActive)
{
    m_vCalls.push_back("SetContentInEditor2 " + std::to_string(iInterfaceID) + " " + std::to_string(iFileID) + " " +
                       std::to_string(iLangID) + " [" + sText + "] " + Flag(bFocus) + Flag(bMakeActive));
    m_mEditor2File[iInterfaceID] = iFileID;
    m_mEditorFile[m_iEditor2] = iFileID;
    return true;
}

bool RecordingNeighbours::ClearContentInEditor1(int iInterfaceID)
{
    m_vCalls.push_back("ClearContentInEditor1 " + std::to_string(iInterfaceID));
    // The entry is set to -1 and not erased. The answer would be the same without it, but a later
    // SetEditorFileID for the main editor still finds this window and updates it.
    m_mEditor1File[iInterfaceID] = -1;
    m_mEditorFile[m_iMainEditor] = -1;
    return true;
}

bool RecordingNeighbours::ClearContentInEditor2(int iInterfaceID)
{
    m_vCalls.push_back("ClearContentInEditor2 " + std::to_string(iInterfaceID));
    m_mEditor2File[iInterfaceID] = -1;
    m_mEditorFile[m_iEditor2] = -1;
    return true;
}

// Only written down. The file stays in the editor maps until a clear or a new file replaces it, so
// a question asked between the two still gets the closing file's id.
bool RecordingNeighbours::ClosingFile(int iEditorID, int iFileID)
{
    m_vCalls.push_back("ClosingFile " + std::to_string(iEditorID) + " " + std::to_string(iFileID));
    return true;
}

bool RecordingNeighbours::GoToLineNotFocus(int iEditorID, int iLine)
{
    m_vCalls.push_back("GoToLineNotFocus " + std::to_string(iEditorID) + " " + std::to_string(iLine));
    return true;
}

bool RecordingNeighbours::GoToPosition(int iEditorID, int iPosition)
{
    m_vCalls.push_back("GoToPosition " + std::to_string(iEditorID) + " " + std::to_string(iPosition));
    return true;
}

bool RecordingNeighbours::BookmarksTrackChanges(bool bOn)
{
    m_vCalls.push_back("BookmarksTrackChanges " + Flag(bOn));
    return true;
}

bool RecordingNeighbours::SetBookmarksActiveFile(int iInterfaceID, int iFileID, bool bOnlyIfChanged)
{
    m_vCalls.push_back("SetBookmarksActiveFile " + std::to_string(iInterfaceID) + " " + std::to_string(iFileID) + " " +
                       Flag(bOnlyIfChanged));
    return true;
}

bool RecordingNeighbours::BookmarksCloseFile(int iFileID)
{
    m_vCalls.push_back("BookmarksCloseFile " + std::to_string(iFileID));
    return true;
}

bool RecordingNeighbours::SetEditMode()
{
    m_vCalls.push_back("SetEditMode");
    return true;
}

bool RecordingNeighbours::RenderImage(int iInterfaceID, const std::string& sPath)
{
    m_vCalls.push_back("RenderImage " + std::to_string(iInterfaceID) + " " + sPath);
    return true;
}

bool RecordingNeighbours::OnChangeShowedFile(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    m_vCalls.push_back("OnChangeShowedFile " + std::to_string(iInterfaceID) + " " + sPath + " [" + sText + "]");
    return true;
}

bool RecordingNeighbours::OnHtmlToRender(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    m_vCalls.push_back("OnHtmlToRender " + std::to_string(iInterfaceID) + " " + sPath + " [" + sText + "]");
    return true;
}

bool RecordingNeighbours::OnResourceToRender(int iInterfaceID, const std::string& sPath, const std::string& sText)
{
    m_vCalls.push_back("OnResourceToRender " + std::to_string(iInterfaceID) + " " + sPath + " [" + sText + "]");
    return true;
}

bool RecordingNeighbours::OnNoFileToRender()
{
    m_vCalls.push_back("OnNoFileToRender");
    return true;
}

bool RecordingNeighbours::ClearRender(int iInterfaceID)
{
    m_vCalls.push_back("ClearRender " + std::to_string(iInterfaceID));
    return true;
}

bool RecordingNeighbours::ReloadRelatedFilesControl(bool bOn)
{
    m_vCalls.push_back("ReloadRelatedFilesControl " + Flag(bOn));
    return true;
}

bool RecordingNeighbours::GetActiveEditorFileID(int& iFileID)
{
    // Comes from a field of its own that no editor call changes. A test that needs the active file
    // to follow the shown one has to set m_iActiveEditorFile itself.
    iFileID = m_iActiveEditorFile;
    return true;
}

bool RecordingNeighbours::CheckMultipleVantryOperations(int iServerID)
{
    m_vCalls.push_back("CheckMultipleVantryOperations " + std::to_string(iServerID));
    return m_bVantryFree;
}

bool RecordingNeighbours::GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sAddress)
{
    m_vCalls.push_back("GetVantryUrl " + std::to_string(iServerID) + " " + sRemotePath);
    // Succeeds with an empty address whatever the caller passed in, so old content of sAddress
    // does not survive the call.
    sAddress.clear();
    return true;
}

bool RecordingNeighbours::AddProjectFromServer(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                               const std::string& sRemotePath, const std::string& sLocalPath,
                                               std::vector<SElementInfo>& vItems, int iServerID)
{
    // Of the items only their number goes into the line; unlike in the upload calls, the items
    // themselves are not kept.
    m_vCalls.push_back("AddProjectFromServer " + std::to_string(iInterfaceID) + " " + std::to_string(iProjectID) + " " +
                       sProjectName + " " + sRemotePath + " " + sLocalPath + " " + std::to_string(vItems.size()) + " " +
                       std::to_string(iServerID));
    return true;
}

bool RecordingNeighbours::AddProjectFromWebsite(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                                const std::string& sSiteAddress, const std::string& sLocalFolder,
                                                int iDownloadKind)
{
    m_vCalls.push_back("AddProjectFromWebsite " + std::to_string(iInterfaceID) + " " + std::to_string(iProjectID) + " " +
                       sProjectName + " " + sSiteAddress + " " + sLocalFolder + " " + std::to_string(iDownloadKind));
    return true;
}

bool RecordingNeighbours::CheckRemotePath(int iInterfaceID, int iProjectID, int iNodeID, ENodeType eType, int iServerID,
                                          const std::string& sRemotePath, PFN_RemotePathAnswer pfnAnswer,
                                          void* pAnswerUser)
{
    m_vCalls.push_back("CheckRemotePath " + std::to_string(iInterfaceID) + " " + std::to_string(iProjectID) + " " +
                       std::to_string(iNodeID) + " " + std::to_string(eType) + " " + std::to_string(iServerID) + " " +
                       sRemotePath);
    // The answer function is stored and not called here. The test plays the remote side later by
    // calling m_pfnPathAnswer with m_pPathAnswerUser. Both are stored even when m_bRemoteStarts is
    // false and the check reports that it did not start, and a second check replaces the pair of
    // the first.
    m_pfnPathAnswer = pfnAnswer;
    m_pPathAnswerUser = pAnswerUser;
    return m_bRemoteStarts;
}

bool RecordingNeighbours::UploadProject(int iInterfaceID, int iProjectID, const std::string& sName, int iServerID,
                                        const std::string& sRemotePath, std::vector<SElementInfo>& vItems)
{
    m_vCalls.push_back("UploadProject " + std::to_string(iInterfaceID) + " " + std::to_string(iProjectID) + " " + sName +
                       " " + std::to_string(iServerID) + " " + sRemotePath);
    // The copy lets the test read the items after the caller's vector is gone. Each upload
    // replaces the items of the one before, also when the answer is that the transfer did not
    // start.
    m_vUploaded = vItems;
    return m_bRemoteStarts;
}

bool RecordingNeighbours::UploadFolder(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName,
                                       int iServerID, const std::string& sRemotePath, const SElementInfo& item)
{
    m_vCalls.push_back("UploadFolder " + std::to_string(iInterfaceID) + " " + std::to_string(iNodeID) + " " +
                       std::to_string(eType) + " " + sName + " " + std::to_string(iServerID) + " " + sRemotePath);
    // A single item is kept as a list of one, so tests read m_vUploaded the same way after any of
    // the three uploads.
    m_vUploaded = {item};
    return m_bRemoteStarts;
}

bool RecordingNeighbours::UploadFile(int iInterfaceID, int iNodeID, ENodeType eType, const std::string& sName,
                                     int iServerID, const std::string& sRemotePath, const SElementInfo& item)
{
    m_vCalls.push_back("UploadFile " + std::to_string(iInterfaceID) + " " + std::to_string(iNodeID) + " " +
                       std::to_string(eType) + " " + sName + " " + std::to_string(iServerID) + " " + sRemotePath);
    m_vUploaded = {item};
    return m_bRemoteStarts;
}

bool RecordingNeighbours::GetAmountOfOperations(int& iCount)
{
    // The count is filled in even when m_bOperationsKnown makes the answer false, so the return
    // value has to be checked before the number is used.
    iCount = static_cast<int>(m_vBoundNodes.size());
    return m_bOperationsKnown;
}

bool RecordingNeighbours::GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID)
{
    for (size_t i = 0; i < m_vBoundNodes.size(); ++i)
    {
        // Id and type must both match, since nodes of different types may carry the same number.
        // The task id is the position plus one: with a folder 4 and then a file 9 bound, the file
        // gets task 2. Removing the folder from the list would make that 1, so ids hold only while
        // the list stays unchanged. If a pair is there twice, the first one counts.
        if (m_vBoundNodes[i] == std::make_pair(iNodeID, eType))
        {
            iTaskID = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}
