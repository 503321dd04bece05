/*
 * Writes edited documents back to disk and then brings the in-memory state in line with what was
 * written. SaveFile is the central path: WriteContent puts the text on disk, and only after
 * ECW_Written does SaveFileInCore clear the modified flag, so a failed write leaves the document
 * marked as modified. The project-wide saves loop over SaveFile, carry on past a failure and
 * return false at the end. A second group builds maps of modified files, keyed by file ID, in the
 * form that SaveFiles accepts with bSaveFile set for the wanted ones.
 */
#include "ProjectManager.h"

#include <set>

namespace
{
// U+0100 and above start with a lead byte of 0xC4 or more; the text is
// valid UTF-8 by the time this is asked.
bool HoldsNonLatin1(const std::string& sText)
{
    for (const char c : sText)
    {
        // In UTF-8, U+00E9 is C3 A9 and passes, while U+0100 is C4 80 and is caught. Continuation
        // bytes end at 0xBF, so they cannot trigger the test.
        if (static_cast<unsigned char>(c) >= 0xC4)
            return true;
    }
    return false;
}
} // namespace

SSaveFile ProjectManager::SaveListEntry(int iFileID, const std::string& sName, ENodeType eType, bool bModified, bool bSave)
{
    SSaveFile entry;
    entry.iNodeID = iFileID;
    entry.sNodeName = sName;
    entry.bIsLink = eType == ENT_FileLink;
    entry.bIsReference = eType == ENT_FileReference;
    entry.bIsModified = bModified;
    entry.bSaveFile = bSave;
    return entry;
}

// The refusals come before the helper's SaveFile, so a document that cannot be stored whole leaves
// its file on disk as it was. sReason is set on read and write failures only; the NUL and Latin-1
// cases get their wording from ReportUnsavedContent.
ProjectManager::EContentWrite ProjectManager::WriteContent(SFileContent& content, std::string& sReason)
{
    if (m_pFileSystemHelper == nullptr)
        return ECW_Failed;
    // Writing the empty text of a file that cannot be read would wipe it.
    if (!LoadFileContentByFileContentID(content.iFileContentID))
    {
        sReason = m_pFileSystemHelper->GetLastSystemError();
        return ECW_Failed;
    }
    if (content.textForm.bCutAtNul)
        return ECW_CutAtNul;
    // sRead has to live as long as pText, which may point into it.
    std::string sRead;
    const std::string* pText = CurrentText(content, sRead);
    if (pText == nullptr)
    {
        sReason = "its text could not be read";
        return ECW_Failed;
    }
    if (content.textForm.eEncoding == ETF_Latin1 && HoldsNonLatin1(*pText))
        return ECW_NotLatin1;
    if (!m_pFileSystemHelper->SaveFile(content.sPath, *pText, content.textForm))
    {
        sReason = m_pFileSystemHelper->GetLastSystemError();
        return ECW_Failed;
    }
    return ECW_Written;
}

// The alert names the path of the tree node. If the node or its path is not found, the path of the
// content is used, and an empty one if that is missing too.
bool ProjectManager::ReportUnsavedContent(EContentWrite eResult, int iFileID, const std::string& sReason)
{
    const SFile* pFile = FindFile(iFileID);
    std::string sPath;
    if (pFile == nullptr || !GetNodePath(iFileID, pFile->nodeType, sPath))
        sPath = ContentOfFile(iFileID) ? ContentOfFile(iFileID)->sPath : std::string();
    switch (eResult)
    {
    case ECW_CutAtNul:
        return SendWriteFailureAlert(L"The document \"%s\" holds NUL bytes; only the text before the first one could be "
                                     L"shown, so it was not saved.",
                                     sPath, std::string());
    case ECW_NotLatin1:
        return SendWriteFailureAlert(L"The document \"%s\" was read as ISO-8859-1 and now holds characters that "
                                     L"encoding cannot store, so it was not saved. Save As writes a UTF-8 copy.",
                                     sPath, std::string());
    default:
        return SendWriteFailureAlert(L"The document \"%s\" could not be saved: %s.", sPath, sReason);
    }
}

// An unmodified document counts as saved and the disk is not touched. The window is checked before
// the write because SaveFileInCore would refuse an unknown one only after the text had reached the
// disk.
bool ProjectManager::SaveFile(int iInterfaceID, int iFileID)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr || FindInterface(iInterfaceID) == nullptr)
        return false;
    if (!pContent->bModified)
        return true;
    // The result is not looked at here, because WriteContent loads the content itself and reports
    // a failure.
    LoadFileContent(iFileID);
    std::string sReason;
    const EContentWrite eResult = WriteContent(*pContent, sReason);
    if (eResult != ECW_Written)
    {
        m_sLastError = sReason;
        ReportUnsavedContent(eResult, iFileID, sReason);
        return false;
    }
    return SaveFileInCore(iInterfaceID, iFileID);
}

// Writes whatever the modified flag says, and leaves that flag and the save time alone. No alert
// is sent; the reason is left in m_sLastError for the caller.
bool ProjectManager::SaveFileInFS(int iFileID)
{
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    std::string sReason;
    if (WriteContent(*pContent, sReason) == ECW_Written)
        return true;
    m_sLastError = sReason;
    return false;
}

// The bookkeeping half of a save. Call it only once the text is on disk, since it clears the
// modified flag without checking.
bool ProjectManager::SaveFileInCore(int iInterfaceID, int iFileID)
{
    SFile* pFile = FindFile(iFileID);
    SFileContent* pContent = ContentOfFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pFile == nullptr || pContent == nullptr)
        return false;
    long lTime = 0;
    // A time that cannot be read keeps the one from before.
    if (GetFileSystemLastSave(iFileID, lTime))
        pContent->tLastSave = static_cast<time_t>(lTime);
    pContent->bModified = false;
    // A quick file becomes an ordinary one only after a location was chosen for it. Until then the
    // flag stays, and OnFileSave keeps sending it to Save As.
    if (pFile->bQuickFile && pFile->bQuickLocationChosen)
        pFile->bQuickFile = false;
    RefreshModifyState(iInterfaceID, iFileID, false);
    return true;
}

// For a link this makes a second symbolic link to the same content path and copies no text. The
// tree is not changed; adding a node for the new path is up to the caller.
bool ProjectManager::SaveFileAsInFS(int iFileID, const std::string& sNewPath)
{
    const SFile* pFile = FindFile(iFileID);
    SFileContent* pContent = ContentOfFile(iFileID);
    if (pFile == nullptr || pContent == nullptr || sNewPath.empty() || m_pFileSystemHelper == nullptr)
        return false;
    if (pFile->nodeType == ENT_FileLink)
        return m_pFileSystemHelper->CreateSymbolicLink(pContent->sPath, sNewPath);
    std::string sRead;
    const std::string* pText = LoadFileContentByFileContentID(pContent->iFileContentID) ? CurrentText(*pContent, sRead) : nullptr;
    // A new file: plain UTF-8, whatever form the original has.
    return pText != nullptr && m_pFileSystemHelper->SaveFile(sNewPath, *pText);
}

bool ProjectManager::SaveFiles(int iInterfaceID, const std::map<int, SSaveFile>& mFiles)
{
    bool bAllSaved = true;
    for (const auto& entry : mFiles)
    {
        if (entry.second.bSaveFile && !SaveFile(iInterfaceID, entry.first))
            bAllSaved = false;
    }
    return bAllSaved;
}

bool ProjectManager::SaveProjectAll(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    // The IDs and the path test are copied first, so the loop does not depend on the project's
    // list or pointer staying the same while files are saved.
    const std::vector<int> vFileIDs(pProject->lFileIDs.begin(), pProject->lFileIDs.end());
    const bool bHasProjectFile = !pProject->sProjectPath.empty();
    bool bAllSaved = true;
    for (const int iFileID : vFileIDs)
    {
        if (!SaveFile(iInterfaceID, iFileID))
            bAllSaved = false;
    }
    // SaveProjectFile stands first so that it runs in either case. Its failure counts only for a
    // project that had a path of its own.
    if (!SaveProjectFile(iProjectID) && bHasProjectFile)
        bAllSaved = false;
    return bAllSaved;
}

bool ProjectManager::Public_SaveProjectAll(int iInterfaceID, int iProjectID)
{
    if (!m_bInitialised)
        return false;
    return SaveProjectAll(iInterfaceID, iProjectID);
}

bool ProjectManager::SaveProjectAsk(int iInterfaceID, int iProjectID, const std::map<int, SSaveFile>& mFiles)
{
    const bool bFilesSaved = SaveFiles(iInterfaceID, mFiles);
    // SaveProjectFile is on the left of the && so that the project file is written even when one
    // of the documents failed.
    return SaveProjectFile(iProjectID) && bFilesSaved;
}

// bModified is written only when the result is true, so a caller must not read it after false.
bool ProjectManager::IsModifiedFile(int iFileID, bool& bModified)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (!m_bInitialised || pContent == nullptr)
        return false;
    bModified = pContent->bModified;
    return true;
}

// True also covers files with nothing to offer: unmodified, without content, or quick ones that
// are to be skipped. False means that the file or its path could not be found, and the callers
// then give up on the whole list.
bool ProjectManager::OfferModifiedFile(int iFileID, ENodeType eType, bool bSkipQuickFiles, bool bSave, std::set<int>& sOffered,
                                       std::map<int, SSaveFile>& mFiles)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    const SFileContent* pContent = FindFileContent(pFile->iFileContentID);
    if ((bSkipQuickFiles && pFile->bQuickFile) || pContent == nullptr || !pContent->bModified)
        return true;
    // Nodes can share one content, and saving one of them saves the text for the others. If files
    // 7 and 9 both use content 3, file 7 is listed and file 9 is passed over.
    if (!sOffered.insert(pFile->iFileContentID).second)
        return true;
    std::string sPath;
    if (!GetNodePath(iFileID, eType, sPath))
        return false;
    mFiles[iFileID] = SaveListEntry(iFileID, sPath, eType, true, bSave);
    return true;
}

// Entries start with bSaveFile false, so SaveFiles would skip them until the caller sets it. After
// a false result the map may hold a part of the files.
bool ProjectManager::GetProjectModifiedFiles(int iProjectID, bool bSkipQuickFiles, std::map<int, SSaveFile>& mFiles)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    std::set<int> sOffered;
    for (const int iFileID : pProject->lFileIDs)
    {
        const SFile* pFile = FindFile(iFileID);
        if (pFile == nullptr || !OfferModifiedFile(iFileID, pFile->nodeType, bSkipQuickFiles, false, sOffered, mFiles))
            return false;
    }
    return true;
}

bool ProjectManager::GetFolderModifiedFiles(int iProjectID, int iFolderID, ENodeType eFolderType, bool bSkipQuickFiles,
                                            bool bSave, std::map<int, SSaveFile>& mFiles)
{
    if (FindProject(iProjectID) == nullptr || FindFolder(iFolderID) == nullptr)
        return false;
    std::string sName;
    std::vector<STreeNode> vDescendants;
    if (!GetNodeName(iFolderID, eFolderType, sName) ||
        !GetNodeChildsRecursive(iProjectID, iFolderID, sName, eFolderType, vDescendants))
        return false;
    // One set serves the whole walk, so a content that appears in several subfolders is listed
    // once.
    std::set<int> sOffered;
    for (const STreeNode& node : vDescendants)
    {
        if (!IsFileType(node.nodeType))
            continue;
        if (!OfferModifiedFile(node.iNodeID, node.nodeType, bSkipQuickFiles, bSave, sOffered, mFiles))
            return false;
    }
    return true;
}

bool ProjectManager::TrackChanges(bool bOn)
{
    // Off before editors are given other texts: what was typed is kept first.
    if (!bOn)
        TakeEditedTexts();
    m_bTrackChanges = bOn;
    m_pNeighbours->BookmarksTrackChanges(bOn);
    return true;
}

// Works on the window and project that OnProjectSaveAsTemplate stored, so it must follow that
// call.
bool ProjectManager::OnProjectSaveAsTemplateSaveProjectDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_bPSATSaveFirst = bSave;
    // A template made after a failed save would miss the edits the user
    // meant to keep; the alert has told why.
    if (bSave && !SaveProjectAll(m_iPSATInterfaceID, m_iPSATProjectID))
        return false;
    return ProjectSaveAsTemplateShowDialog();
}
