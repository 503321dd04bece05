/*
 * Lists what a window must ask about before it closes, and empties the window once the answers are
 * known. The list builders fill maps keyed by node ID, which the close dialogs show and later hand
 * back with the user's choices. CloseWindowItems does the closing, and its order matters: chosen
 * files are written first, leftover quick items and project files are dealt with on disk next, and
 * the nodes leave the model last. A failure in the disk steps therefore leaves the window's nodes
 * in place.
 */
#include "ProjectManager.h"

#include <set>

bool ProjectManager::GetInterfaceModifiedFiles(int iInterfaceID, bool bSkipQuick, std::map<int, SSaveFile>& mFiles)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    // A file and a reference to it share one content: listed once, under
    // the first node met.
    std::set<int> setContents;
    for (int iProjectID : pWindow->lProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        if (pProject == nullptr || (bSkipQuick && pProject->bQuickProject))
            continue;
        for (int iFileID : pProject->lFileIDs)
        {
            const SFile* pFile = FindFile(iFileID);
            const SFileContent* pContent = pFile != nullptr ? FindFileContent(pFile->iFileContentID) : nullptr;
            // The insert stands last, so a node rejected by the other tests does not claim its
            // content. If quick file 4 and ordinary file 9 share content 7 and quick files are
            // skipped, 4 fails before the insert and 9 is still listed.
            if (pContent == nullptr || (bSkipQuick && pFile->bQuickFile) || !pContent->bModified ||
                !setContents.insert(pContent->iFileContentID).second)
                continue;
            std::string sPath;
            if (!GetNodePath(iFileID, pFile->nodeType, sPath))
                return false;
            mFiles[iFileID] = SaveListEntry(iFileID, sPath, pFile->nodeType, true, false);
        }
    }
    return true;
}

bool ProjectManager::GetInterfaceQuickFiles(int iInterfaceID, std::map<int, SSaveFile>& mFiles)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    for (int iProjectID : pWindow->lProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        if (pProject == nullptr)
            continue;
        // Nodes are not merged by content here, and unmodified quick files are listed too: each
        // node has its own item on disk to save or trash.
        for (int iFileID : pProject->lFileIDs)
        {
            const SFile* pFile = FindFile(iFileID);
            if (pFile == nullptr || !pFile->bQuickFile)
                continue;
            const SFileContent* pContent = FindFileContent(pFile->iFileContentID);
            std::string sName;
            GetNodeName(iFileID, pFile->nodeType, sName);
            mFiles[iFileID] = SaveListEntry(iFileID, sName, pFile->nodeType, pContent != nullptr && pContent->bModified, false);
        }
    }
    return true;
}

bool ProjectManager::GetInterfaceQuickProjects(int iInterfaceID, std::map<int, SSaveProject>& mProjects)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    for (int iProjectID : pWindow->lProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        if (pProject == nullptr || !pProject->bQuickProject)
            continue;
        SSaveProject row;
        row.iProjectID = iProjectID;
        GetNodeName(iProjectID, ENT_Project, row.sProjectName);
        // Starts as not saved. RunCloseChain skips such a row unless the dialog's answer turns it
        // on.
        row.bSaveProject = false;
        mProjects[iProjectID] = row;
    }
    return true;
}

bool ProjectManager::CloseAll(int iInterfaceID, std::map<int, SSaveFile>& mFiles)
{
    if (!CloseWindowItems(iInterfaceID, mFiles))
        return false;
    SendToInterface(EPM_ClearSearchField, nullptr);
    return true;
}

bool ProjectManager::CloseWindowItems(int iInterfaceID, std::map<int, SSaveFile>& mFiles)
{
    // Text typed since the last fetch may exist only in an editor, so it is pulled into the
    // contents before anything is written or deleted.
    TakeEditedTexts();
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    const int iInternalID = pWindow->iInternalProjectID;
    // A copy of the IDs, so that deleting projects below cannot disturb the loop that walks them.
    const std::vector<int> vProjectIDs(pWindow->lProjectIDs.begin(), pWindow->lProjectIDs.end());
    // A chosen file that was not written keeps the window open: closing
    // would drop the only copy of its text. The save has shown its alert.
    if (!SaveFiles(iInterfaceID, mFiles))
        return false;
    // The quick files still here are the ones the user did not save.
    std::map<int, SSaveFile> mQuickFiles;
    GetInterfaceQuickFiles(iInterfaceID, mQuickFiles);
    // Passing false makes both steps stop at their first failure, before any project leaves the
    // model. CloseApplication passes true instead.
    if (!TrashQuickFiles(mQuickFiles, false) || !RetireOrWriteProjects(vProjectIDs, iInternalID, false))
        return false;
    for (int iProjectID : vProjectIDs)
    {
        // The internal project is skipped because it stays with the window; EmptyInternalProject
        // removes what it holds.
        if (iProjectID != iInternalID && !DeleteProjectInCore(iInterfaceID, iProjectID))
            return false;
    }
    return EmptyInternalProject(iInterfaceID, iInternalID);
}

bool ProjectManager::EmptyInternalProject(int iInterfaceID, int iInternalID)
{
    // The children are collected before the first deletion, so the loop does not walk a list that
    // the deletions change.
    std::vector<STreeNode> vChilds;
    if (!GetRootChilds(iInternalID, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        const bool bDone = IsFileType(child.nodeType)
                               ? DeleteFileInCore(iInterfaceID, iInternalID, child.iNodeID, child.nodeType)
                               : DeleteFolderInCore(iInterfaceID, iInternalID, child.iNodeID, child.nodeType);
        if (!bDone)
            return false;
    }
    return true;
}
