/*
 * Writes a project to its XML file and opens it again. Saving gathers the first tree level and up
 * to two shown files, makes their paths relative to the project file and writes the document last,
 * so a section that fails leaves the file on disk alone. Opening checks the document, adds the
 * project and collects the rest in an SOpening, which is either completed at once or left in
 * m_deqOpenings to fill in by turns. Paths read back go through ReadProjectFilePath, and entries
 * it turns down are skipped.
 */
#include "AlertText.h"
#include "ProjectFileFormat.h"
#include "ProjectManager.h"
#include "ServersInfo.h"
#include "XmlFile.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
const int kHostedServiceProtocol = 7;

// The search needs a slash on both sides of the dots, so the terminator is added to a copy first:
// "/a/.." is then probed as "/a/../" and caught, while a name such as "/a/..b" is not.
bool HoldsDotComponent(const std::string& sPath)
{
    std::string sProbe = sPath;
    ProjectManager::AddPathTerminator(sProbe);
    return sProbe.find("/./") != std::string::npos || sProbe.find("/../") != std::string::npos;
}

SShowPlainAlert PlainAlert(const std::string& sMessage, const std::string& sInformative)
{
    SShowPlainAlert alert;
    alert.messageText = sMessage;
    alert.defaultButton = "OK";
    alert.informativeText = sInformative;
    return alert;
}
}

// The format is translated before it is filled in, and the path goes in ahead of the reason, so a
// translated text has to keep its two placeholders in that order.
bool ProjectManager::SendWriteFailureAlert(const wchar_t* pszFormat, const std::string& sPath, const std::string& sReason)
{
    SShowGenericAlert alert =
        PlainAlert(AlertText::Translated(L"Error"), AlertText::FillIn(AlertText::Translated(pszFormat), {sPath, sReason}));
    alert.defaultButton = AlertText::Translated(L"OK");
    return SendToInterface(EPM_ShowGenericAlert, &alert);
}

// Returns false without an alert when the project is unknown, has no path or a section cannot be
// built; only a failed write is shown to the user.
bool ProjectManager::SaveProjectFile(int iProjectID)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || pProject->sProjectPath.empty())
        return false;
    const std::string sFilePath = pProject->sProjectPath;
    int iServerID = -1;
    std::string sRemotePath;
    std::string sAddress;
    // Without remote info both values are reset, so nothing the call may have left half set
    // reaches the file; -1 stands for no server.
    if (!m_pNeighbours->GetProjectRemoteInfo(iProjectID, iServerID, sRemotePath))
        iServerID = -1, sRemotePath.clear();
    m_pNeighbours->GetProjectRemoteInfoVantryUrl(iProjectID, sAddress);
    TiXmlDocument document;
    TiXmlElement* pTree =
        ProjectFileFormat::StartDocument(document, pProject->sProjectName, iServerID, sRemotePath, sAddress);
    if (!SaveProjectTreeFirstLevel(pTree, iProjectID, sFilePath))
        return false;
    if (!SaveProjectShowedFiles(ProjectFileFormat::AddShowedSection(document), iProjectID, sFilePath))
        return false;
    std::string sError;
    if (!XmlFile::Write(document, sFilePath, sError))
    {
        SendWriteFailureAlert(L"The project file \"%s\" could not be written: %s.", sFilePath, sError);
        return false;
    }
    // Looked up afresh instead of reusing the pointer from the top, since other calls have run in
    // between. A quick project becomes an ordinary one only after a successful write, and only if
    // its location was chosen.
    pProject = FindProject(iProjectID);
    if (pProject != nullptr && pProject->bQuickProject && pProject->bQuickLocationChosen)
        pProject->bQuickProject = false;
    return true;
}

// One child that cannot be resolved to a file or folder record fails the whole save, so a project
// file is not written with part of its tree left out.
bool ProjectManager::SaveProjectTreeFirstLevel(TiXmlElement* pSection, int iProjectID,
                                               const std::string& sProjectFilePath)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (pSection == nullptr || !GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    std::vector<STreeNode> vChilds;
    if (!GetNodeChilds(iProjectID, iRootID, sRootName, eRootType, vChilds))
        return false;
    std::vector<std::string> vPaths;
    std::vector<std::string> vLinks;
    for (const STreeNode& child : vChilds)
    {
        const SFile* pFile = IsFileType(child.nodeType) ? FindFile(child.iNodeID) : nullptr;
        const SFolder* pFolder = IsFolderType(child.nodeType) ? FindFolder(child.iNodeID) : nullptr;
        if (pFile == nullptr && pFolder == nullptr)
            return false;
        // vPaths and vLinks grow together with vChilds, one entry per child. The last loop pairs
        // them by index, so GetRelativePaths must return as many entries as it was given, in the
        // same order.
        vPaths.push_back(pFile != nullptr ? pFile->sPath : pFolder->sPath);
        vLinks.push_back(pFile != nullptr ? pFile->sLinkPath : pFolder->sLinkPath);
    }
    std::vector<std::string> vRelative;
    std::vector<std::string> vRelativeLinks;
    GetRelativePaths(sProjectFilePath, vPaths, vRelative);
    GetRelativePaths(sProjectFilePath, vLinks, vRelativeLinks);
    for (size_t i = 0; i < vChilds.size(); ++i)
        ProjectFileFormat::AppendNode(pSection, vChilds[i].nodeType, vRelative[i], vRelativeLinks[i]);
    return true;
}

// Fails when the project has no window, because the open files and the editor ids come from there.
// Having no file to record is not a failure: the section is then left without entries.
bool ProjectManager::SaveProjectShowedFiles(TiXmlElement* pSection, int iProjectID, const std::string& sProjectFilePath)
{
    const SProject* pProject = FindProject(iProjectID);
    const SInterface* pWindow = pProject != nullptr ? FindInterface(pProject->iInterfaceID) : nullptr;
    if (pSection == nullptr || pWindow == nullptr)
        return false;
    // An open file keeps the editor it was first shown in: the main editor
    // holds the previewable ones.
    int iMainFile = -1;
    int iOtherFile = -1;
    // Later entries overwrite earlier ones, so the last suitable file of each editor is kept. With
    // files 4 and 12 in the main editor and 9 in the other, the result is 12 and 9. Images,
    // invalid files and files of other projects sharing the window are passed over; a file whose
    // content is not found counts as no image.
    for (const SAopenFile& open : pWindow->lOpenFiles)
    {
        const SFile* pFile = FindFile(open.iFileID);
        const SFileContent* pContent = pFile != nullptr ? FindFileContent(pFile->iFileContentID) : nullptr;
        if (pFile == nullptr || !pFile->bValid || (pContent != nullptr && pContent->bImage) ||
            pFile->iProjectID != iProjectID)
            continue;
        (open.iEditorID == pWindow->iMainEditorID ? iMainFile : iOtherFile) = open.iFileID;
    }
    const struct
    {
        int iFileID;
        int iEditorID;
        const char* pszElement;
        bool bMain;
    } showed[] = {{iMainFile, pWindow->iMainEditorID, "ShowedFileEditor1", true},
                  {iOtherFile, pWindow->iEditor2ID, "ShowedFileEditor2", false}};
    for (const auto& entry : showed)
    {
        // An id still at -1 means that editor had no suitable file; the lookup then finds no
        // record and no element is written.
        const SFile* pFile = FindFile(entry.iFileID);
        if (pFile == nullptr)
            continue;
        // The position stored in the file record is the fallback. The editor's live values replace
        // it only if the editor is showing this very file now; otherwise they would belong to some
        // other file.
        long lLine = pFile->iFirstVisibleLine;
        long lPosition = pFile->iCursorPosition;
        int iShown = -1;
        const bool bAsked = entry.bMain ? m_pNeighbours->GetEditor1FileID(pProject->iInterfaceID, iShown)
                                        : m_pNeighbours->GetEditor2FileID(pProject->iInterfaceID, iShown);
        if (bAsked && iShown == entry.iFileID)
        {
            m_pNeighbours->GetFirstVisibleLine(entry.iEditorID, lLine);
            m_pNeighbours->GetCaretPosition(entry.iEditorID, lPosition);
        }
        std::string sRelative;
        GetRelativePaths(sProjectFilePath, pFile->sPath, sRelative);
        ProjectFileFormat::AppendShowedFile(pSection, entry.pszElement, sRelative, static_cast<int>(lLine),
                                            static_cast<int>(lPosition));
    }
    return true;
}

// Turns a path from the project file into an absolute one, or returns an empty string that callers
// take as "skip this entry". The text is checked before it is resolved and the result after, so
// the root itself, a path that is not absolute and one still holding "." or ".." parts are all
// refused.
std::string ProjectManager::ReadProjectFilePath(const std::string& sBase, const std::string& sRelative)
{
    if (!ProjectFileFormat::IsWrittenRelativeForm(sRelative))
        return std::string();
    std::string sPath;
    GetAbsolutePaths(sBase, sRelative, sPath);
    if (sPath.empty() || sPath == "/" || sPath[0] != '/' || HoldsDotComponent(sPath))
        return std::string();
    return sPath;
}

bool ProjectManager::IsHostedServiceServer(int iServerID)
{
    void* pRecord = nullptr;
    if (iServerID < 0 || !m_pNeighbours->GetSettingsInfo(ESM_Servers, pRecord) || pRecord == nullptr)
        return false;
    // The id of the returned record is compared with the one asked for, so a record that belongs
    // to another id is not mistaken for this server.
    const ServerInfo server = static_cast<ServersInfo*>(pRecord)->GetServerById(iServerID);
    return server.IDServer == iServerID && server.Protocol == kHostedServiceProtocol;
}

// True means that the project was opened or that its opening is queued; in the second case the
// tree is still filling in when this returns. The checks on document, name and duplicates come
// before AddProjectInCore, so a refused file adds no project.
bool ProjectManager::LoadProjectFile(int iInterfaceID, const std::string& sPath)
{
    if (FindInterface(iInterfaceID) == nullptr || sPath.empty())
        return false;
    m_pNeighbours->BringInterfaceUp(iInterfaceID);
    std::string sLocation;
    GetFolderLocationFromPath(sPath, sLocation);
    // Built ahead of the checks because two of them send the same alert: an unreadable document or
    // wrong root, and a missing or unusable name.
    SShowProjectLoadFail loadFail = PlainAlert(
        AlertText::Translated(L"Error"), AlertText::FillIn(AlertText::Translated(L"The project \"%s\" failed to load."), {sPath}));
    loadFail.defaultButton = AlertText::Translated(L"OK");
    TiXmlDocument document;
    std::string sError;
    const TiXmlElement* pRoot = XmlFile::Load(sPath, document, sError) ? ProjectFileFormat::ProjectRoot(document) : nullptr;
    if (pRoot == nullptr)
    {
        // Only a file that cannot be read as a project leaves the recent list. The name checks
        // below keep the entry.
        RemoveRecentProject(sPath);
        SendToInterface(EPM_ShowProjectLoadFail, &loadFail);
        return false;
    }
    const TiXmlElement* pInformation = pRoot->FirstChildElement("ProjectInformation");
    const TiXmlElement* pName = pInformation != nullptr ? pInformation->FirstChildElement("ProjectName") : nullptr;
    const std::string sName = ProjectFileFormat::Text(pName);
    if (pName == nullptr || !ProjectFileFormat::IsUsableProjectName(sName))
    {
        SendToInterface(EPM_ShowProjectLoadFail, &loadFail);
        return false;
    }
    // Checked before the start message is sent and the project is added, as a window may hold a
    // project name only once.
    if (IsProjectInInterface(sName, iInterfaceID))
    {
        SShowProjectIsCurrentlyInInterfaceLP inUse = PlainAlert(
            AlertText::Translated(L"Project name currently in use"),
            AlertText::FillIn(AlertText::Translated(L"\"%s\" is already in use. Please select a different project."), {sName}));
        inUse.defaultButton = AlertText::Translated(L"OK");
        SendToInterface(EPM_ShowProjectIsCurrentlyInInterfaceLP, &inUse);
        return false;
    }
    SendToInterface(EPM_ProjectLoadStarting, nullptr);
    // Kept on the heap so that ownership can pass to the queue. The reference stays usable only as
    // long as the object lives, so it is not touched after the move into StartOpening.
    auto pOpening = std::make_unique<SOpening>();
    SOpening& opening = *pOpening;
    opening.iInterfaceID = iInterfaceID;
    opening.sPath = sPath;
    if (!AddProjectInCore(iInterfaceID, sName, sLocation, false, opening.iProjectID))
        return false;
    if (const TiXmlElement* pServer = pInformation->FirstChildElement("ServerInfo"))
    {
        opening.iServerID = ProjectFileFormat::ReadIntAttribute(pServer, "ServerID", -1);
        opening.sRemotePath = ProjectFileFormat::Text(pServer);
        m_pNeighbours->SetProjectRemoteInfo(opening.iProjectID, opening.iServerID, opening.sRemotePath);
    }
    if (const TiXmlElement* pAddress = pInformation->FirstChildElement("VantryURL"))
        m_pNeighbours->SetProjectRemoteInfoVantryUrl(opening.iProjectID, ProjectFileFormat::Text(pAddress));
    const TiXmlElement* pShowed = pRoot->FirstChildElement("ShowedFiles");
    opening.bShowedSection = pShowed != nullptr;
    // Read now and kept in the opening, because the files can be shown only once the tree has its
    // entries and the XML document ends with this call.
    opening.vShowed = ReadShowedFiles(pShowed, sPath);
    const TiXmlElement* pTree = pRoot->FirstChildElement("ProjectTreeFirstLevel");
    // A file without a tree section still opens, as an empty project, and goes straight to the
    // closing steps.
    if (pTree == nullptr)
        return EndProjectFileLoad(opening);
    std::string sRootName;
    if (!GetRootNodeInfo(opening.iProjectID, opening.iRootID, sRootName, opening.eRootType))
        return false;
    std::vector<ProjectLoad::SItem> vFirstLevel = ReadFirstLevelItems(pTree, sPath);
    // Files alone leave nothing to walk: they are read on the spot.
    const bool bFolders = std::any_of(vFirstLevel.begin(), vFirstLevel.end(),
                                      [](const ProjectLoad::SItem& item) { return IsFolderType(item.eType); });
    opening.pLoad = std::make_shared<ProjectLoad>(std::move(vFirstLevel));
    if (m_bLoadInTurns && bFolders)
    {
        // A second owner of the walk, taken before the opening is moved away, so that the wait
        // below does not depend on what becomes of the queued object.
        const std::shared_ptr<ProjectLoad> pLoad = opening.pLoad;
        StartOpening(std::move(pOpening));
        // Only a large project fills in while the window answers: a walk that
        // ends within a few thousand items is added here, as without turns.
        if (m_deqOpenings.size() > 1 || !pLoad->WaitForWalkOrCount(m_uAtOnceItems))
            return true;
        // Taken off the queue before its entries are added, so that the queue no longer holds an
        // opening that is completed here.
        const std::unique_ptr<SOpening> pSmall = std::move(m_deqOpenings.front());
        m_deqOpenings.pop_front();
        return AddOpeningEntries(*pSmall, nullptr) == EOS_Added && EndProjectFileLoad(*pSmall);
    }
    // Reached when turns are off or the first level holds no folder. The walk is finished before
    // the entries are added, and a result other than EOS_Added skips the closing steps.
    opening.pLoad->WalkHere();
    return AddOpeningEntries(opening, nullptr) == EOS_Added && EndProjectFileLoad(opening);
}

// The order matters: the files are shown after the tree is refreshed, and the project enters the
// recent list only when nothing before that failed.
bool ProjectManager::EndProjectFileLoad(const SOpening& opening)
{
    SendToInterface(EPM_RefreshProjectTree, nullptr);
    if (opening.bShowedSection)
    {
        // The opening carries ids, not pointers, so both are looked up again. If the window or the
        // project is gone, the load ends here as a failure, without a recent entry or a listing
        // request.
        if (FindInterface(opening.iInterfaceID) == nullptr || FindProject(opening.iProjectID) == nullptr)
            return false;
        ShowLoadedFiles(opening.iInterfaceID, opening.iProjectID, opening.vShowed);
    }
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    InsertRecentProject(opening.iProjectID);
    // Only the hosted service's listing is wanted on open; no other server
    // is logged in to on a project file's word.
    if (IsHostedServiceServer(opening.iServerID))
    {
        long lTaskID = -1;
        m_pNeighbours->GetDirLisForProjectLoad(opening.iProjectID, opening.sRemotePath, opening.iServerID, lTaskID);
    }
    return true;
}

// Entries that cannot be used are dropped one by one and the rest are kept, so one bad entry does
// not stop the project from opening.
std::vector<ProjectLoad::SItem> ProjectManager::ReadFirstLevelItems(const TiXmlElement* pSection,
                                                                  const std::string& sBase)
{
    std::vector<ProjectLoad::SItem> vItems;
    for (const TiXmlElement* pNode = pSection->FirstChildElement(); pNode != nullptr;
         pNode = pNode->NextSiblingElement())
    {
        const int iType = ProjectFileFormat::ReadIntAttribute(pNode, "Type", -1);
        // The range is checked before the cast, so a number from the file becomes an ENodeType
        // only if it lies between ENT_Folder and ENT_FileLink.
        if (iType < ENT_Folder || iType > ENT_FileLink)
            continue;
        ProjectLoad::SItem item;
        item.eType = static_cast<ENodeType>(iType);
        item.sPath = ReadProjectFilePath(sBase, ProjectFileFormat::Text(pNode));
        const char* pszLink = pNode->Attribute("LinkName");
        const std::string sLinkText = pszLink != nullptr ? pszLink : "";
        if (!sLinkText.empty())
            item.sLinkPath = ReadProjectFilePath(sBase, sLinkText);
        // An empty or absent LinkName is normal and leaves sLinkPath empty. One that is given but
        // refused drops the whole entry, which would otherwise look like an item without a link.
        if (item.sPath.empty() || (!sLinkText.empty() && item.sLinkPath.empty()))
            continue;
        vItems.push_back(std::move(item));
    }
    return vItems;
}

// Does the tree part of a load on its own and in one go: no queue, no alerts and no closing steps.
// The project must already exist, since its root node is needed to hang the entries on.
bool ProjectManager::LoadProjectTreeFirstLevel(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                               const std::string& sProjectFilePath)
{
    SOpening opening;
    opening.iInterfaceID = iInterfaceID;
    opening.iProjectID = iProjectID;
    std::string sRootName;
    if (pSection == nullptr || FindInterface(iInterfaceID) == nullptr ||
        !GetRootNodeInfo(iProjectID, opening.iRootID, sRootName, opening.eRootType))
        return false;
    opening.pLoad = std::make_shared<ProjectLoad>(ReadFirstLevelItems(pSection, sProjectFilePath));
    opening.pLoad->WalkHere();
    return AddOpeningEntries(opening, nullptr) == EOS_Added;
}

std::vector<ProjectManager::SShowedFile> ProjectManager::ReadShowedFiles(const TiXmlElement* pSection,
                                                                         const std::string& sBase)
{
    std::vector<SShowedFile> vShowed;
    // The second editor comes first on purpose: ShowLoadedFiles follows this order, so the main
    // editor's file is shown last.
    for (const char* pszElement : {"ShowedFileEditor2", "ShowedFileEditor1"})
    {
        const TiXmlElement* pShowed = pSection != nullptr ? pSection->FirstChildElement(pszElement) : nullptr;
        if (pShowed == nullptr)
            continue;
        SShowedFile showed;
        showed.sPath = ReadProjectFilePath(sBase, ProjectFileFormat::Text(pShowed));
        // Negative numbers from the file are raised to 0, so -5 becomes 0; there is no upper limit
        // here.
        showed.iFirstVisibleLine = std::max(0, ProjectFileFormat::ReadIntAttribute(pShowed, "FirstVisibleLine", 0));
        showed.iCursorPosition = std::max(0, ProjectFileFormat::ReadIntAttribute(pShowed, "CursorPosition", 0));
        if (!showed.sPath.empty())
            vShowed.push_back(std::move(showed));
    }
    return vShowed;
}

// Paths are matched against the files already in the project, so this must run after the tree
// entries are added. A path the project does not hold is skipped.
void ProjectManager::ShowLoadedFiles(int iInterfaceID, int iProjectID, const std::vector<SShowedFile>& vShowed)
{
    for (const SShowedFile& showed : vShowed)
    {
        int iFileID = -1;
        if (!GetFileID(iProjectID, showed.sPath, iFileID) || iFileID == -1)
            continue;
        SFile* pFile = FindFile(iFileID);
        // Stored in the file record before ShowFile, so that the saved position is in place by the
        // time the file is shown.
        pFile->iFirstVisibleLine = showed.iFirstVisibleLine;
        pFile->iCursorPosition = showed.iCursorPosition;
        // A missing file is simply not shown.
        ShowFile(iInterfaceID, iFileID, true, true);
    }
}

// Returns true even if no file could be shown; false only means that the section, window or
// project is missing.
bool ProjectManager::LoadProjectShowedFiles(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                            const std::string& sProjectFilePath)
{
    if (pSection == nullptr || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    ShowLoadedFiles(iInterfaceID, iProjectID, ReadShowedFiles(pSection, sProjectFilePath));
    return true;
}

bool ProjectManager::SetFileValidField(int iInterfaceID, int iFileID, bool bValid)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    SFile* pFile = FindFile(iFileID);
    if (pWindow == nullptr || pFile == nullptr)
        return false;
    // A file found missing leaves the window; one found again is never
    // closed, so no unsaved text goes with it.
    if (!bValid && IsFileOpenedInInterface(iInterfaceID, iFileID))
        CloseFile(iInterfaceID, iFileID, false);
    // The record is changed after the file has been closed, through the pointer found earlier, so
    // closing a file must leave its record in place.
    pFile->bValid = bValid;
    SChangeItemValidState record;
    record.iInterfaceID = iInterfaceID;
    record.iNodeID = iFileID;
    record.nodeType = pFile->nodeType;
    record.bValid = bValid;
    SendToInterface(EPM_ChangeItemValidState, &record);
    return true;
}

// Works as SetFileValidField does but has nothing to close, as only files are opened in a window.
// The state of the items inside the folder is not changed here.
bool ProjectManager::SetFolderValidField(int iInterfaceID, int iFolderID, bool bValid)
{
    SFolder* pFolder = FindFolder(iFolderID);
    if (FindInterface(iInterfaceID) == nullptr || pFolder == nullptr)
        return false;
    pFolder->bValid = bValid;
    SChangeItemValidState record;
    record.iInterfaceID = iInterfaceID;
    record.iNodeID = iFolderID;
    record.nodeType = pFolder->nodeType;
    record.bValid = bValid;
    SendToInterface(EPM_ChangeItemValidState, &record);
    return true;
}
