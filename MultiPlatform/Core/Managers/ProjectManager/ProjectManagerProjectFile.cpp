#include "AlertText.h"
#include "ProjectFileFormat.h"
#include "ProjectManager.h"
#include "ServersInfo.h"
#include "XmlFile.h"

#include <tinyxml.h>

namespace
{
const int kHostedServiceProtocol = 7;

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

bool ProjectManager::SendWriteFailureAlert(const wchar_t* pszFormat, const std::string& sPath, const std::string& sReason)
{
    SShowGenericAlert alert =
        PlainAlert(AlertText::Translated(L"Error"), AlertText::FillIn(AlertText::Translated(pszFormat), {sPath, sReason}));
    alert.defaultButton = AlertText::Translated(L"OK");
    return SendToInterface(EPM_ShowGenericAlert, &alert);
}

bool ProjectManager::SaveProjectFile(int iProjectID)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || pProject->sProjectPath.empty())
        return false;
    const std::string sFilePath = pProject->sProjectPath;
    int iServerID = -1;
    std::string sRemotePath;
    std::string sAddress;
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
    pProject = FindProject(iProjectID);
    if (pProject != nullptr && pProject->bQuickProject && pProject->bQuickLocationChosen)
        pProject->bQuickProject = false;
    return true;
}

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
        const SFile* pFile = FindFile(entry.iFileID);
        if (pFile == nullptr)
            continue;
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
    const ServerInfo server = static_cast<ServersInfo*>(pRecord)->GetServerById(iServerID);
    return server.IDServer == iServerID && server.Protocol == kHostedServiceProtocol;
}

bool ProjectManager::LoadProjectFile(int iInterfaceID, const std::string& sPath)
{
    if (FindInterface(iInterfaceID) == nullptr || sPath.empty())
        return false;
    m_pNeighbours->BringInterfaceUp(iInterfaceID);
    std::string sLocation;
    GetFolderLocationFromPath(sPath, sLocation);
    SShowProjectLoadFail loadFail = PlainAlert(
        AlertText::Translated(L"Error"), AlertText::FillIn(AlertText::Translated(L"The project \"%s\" failed to load."), {sPath}));
    loadFail.defaultButton = AlertText::Translated(L"OK");
    TiXmlDocument document;
    std::string sError;
    const TiXmlElement* pRoot = XmlFile::Load(sPath, document, sError) ? ProjectFileFormat::ProjectRoot(document) : nullptr;
    if (pRoot == nullptr)
    {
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
    int iProjectID = -1;
    if (!AddProjectInCore(iInterfaceID, sName, sLocation, false, iProjectID))
        return false;
    int iServerID = -1;
    std::string sRemotePath;
    if (const TiXmlElement* pServer = pInformation->FirstChildElement("ServerInfo"))
    {
        iServerID = ProjectFileFormat::ReadIntAttribute(pServer, "ServerID", -1);
        sRemotePath = ProjectFileFormat::Text(pServer);
        m_pNeighbours->SetProjectRemoteInfo(iProjectID, iServerID, sRemotePath);
    }
    if (const TiXmlElement* pAddress = pInformation->FirstChildElement("VantryURL"))
        m_pNeighbours->SetProjectRemoteInfoVantryUrl(iProjectID, ProjectFileFormat::Text(pAddress));
    const TiXmlElement* pTree = pRoot->FirstChildElement("ProjectTreeFirstLevel");
    if (pTree != nullptr && !LoadProjectTreeFirstLevel(pTree, iInterfaceID, iProjectID, sPath))
        return false;
    SendToInterface(EPM_RefreshProjectTree, nullptr);
    const TiXmlElement* pShowed = pRoot->FirstChildElement("ShowedFiles");
    if (pShowed != nullptr && !LoadProjectShowedFiles(pShowed, iInterfaceID, iProjectID, sPath))
        return false;
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    InsertRecentProject(iProjectID);
    // Only the hosted service's listing is wanted on open; no other server
    // is logged in to on a project file's word.
    if (IsHostedServiceServer(iServerID))
    {
        long lTaskID = -1;
        m_pNeighbours->GetDirLisForProjectLoad(iProjectID, sRemotePath, iServerID, lTaskID);
    }
    return true;
}

bool ProjectManager::LoadProjectTreeFirstLevel(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                               const std::string& sProjectFilePath)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (pSection == nullptr || FindInterface(iInterfaceID) == nullptr ||
        !GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    for (const TiXmlElement* pNode = pSection->FirstChildElement(); pNode != nullptr;
         pNode = pNode->NextSiblingElement())
    {
        const int iType = ProjectFileFormat::ReadIntAttribute(pNode, "Type", -1);
        if (iType < ENT_Folder || iType > ENT_FileLink)
            continue;
        const std::string sPath = ReadProjectFilePath(sProjectFilePath, ProjectFileFormat::Text(pNode));
        const char* pszLink = pNode->Attribute("LinkName");
        const std::string sLinkText = pszLink != nullptr ? pszLink : "";
        const std::string sLinkPath = sLinkText.empty() ? std::string() : ReadProjectFilePath(sProjectFilePath, sLinkText);
        if (sPath.empty() || (!sLinkText.empty() && sLinkPath.empty()))
            continue;
        const ENodeType eType = static_cast<ENodeType>(iType);
        const bool bExists = m_pFileSystemHelper->FileExists(sPath);
        int iNodeID = -1;
        bool bDone = false;
        if (IsFileType(eType))
            bDone = AddFileInCore(iInterfaceID, iProjectID, iRootID, eRootType, sPath, sLinkPath, eType, false, false,
                                  iNodeID) &&
                    (bExists || SetFileValidField(iInterfaceID, iNodeID, false));
        else if (bExists)
            bDone = AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, sPath, sLinkPath, eType,
                                             false, false, iNodeID);
        else
            bDone = AddFolderInCore(iInterfaceID, iProjectID, iRootID, eRootType, sPath, sLinkPath, eType, false,
                                    false, iNodeID) &&
                    SetFolderValidField(iInterfaceID, iNodeID, false);
        if (!bDone)
            return false;
    }
    return true;
}

bool ProjectManager::LoadProjectShowedFiles(const TiXmlElement* pSection, int iInterfaceID, int iProjectID,
                                            const std::string& sProjectFilePath)
{
    if (pSection == nullptr || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    for (const char* pszElement : {"ShowedFileEditor2", "ShowedFileEditor1"})
    {
        const TiXmlElement* pShowed = pSection->FirstChildElement(pszElement);
        const std::string sPath =
            pShowed != nullptr ? ReadProjectFilePath(sProjectFilePath, ProjectFileFormat::Text(pShowed)) : "";
        int iFileID = -1;
        if (sPath.empty() || !GetFileID(iProjectID, sPath, iFileID) || iFileID == -1)
            continue;
        SFile* pFile = FindFile(iFileID);
        pFile->iFirstVisibleLine = std::max(0, ProjectFileFormat::ReadIntAttribute(pShowed, "FirstVisibleLine", 0));
        pFile->iCursorPosition = std::max(0, ProjectFileFormat::ReadIntAttribute(pShowed, "CursorPosition", 0));
        // A missing file is simply not shown.
        ShowFile(iInterfaceID, iFileID, true, true);
    }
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
    pFile->bValid = bValid;
    SChangeItemValidState record;
    record.iInterfaceID = iInterfaceID;
    record.iNodeID = iFileID;
    record.nodeType = pFile->nodeType;
    record.bValid = bValid;
    SendToInterface(EPM_ChangeItemValidState, &record);
    return true;
}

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
