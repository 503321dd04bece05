/*
 * Saves the list of a window's projects to one XML solution file in the default project location,
 * and opens that list again in place of the window's current projects. Saving writes each listed
 * project before the solution itself. Loading reads and checks the file, declines while the window
 * holds unsaved work, closes what is open and then loads the projects in file order. Failures to
 * read or write the solution leave their text in m_sLastError and raise an alert.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include "ExtraSettings.h"
#include "XmlFile.h"

#include <tinyxml.h>

namespace
{
// The name is fixed, so each save overwrites the previous solution in that folder.
const char* const kSolutionName = "Solution1";
const char* const kSolutionExtension = ".lwsln";
// Writer and reader share this name and the next. With a changed root name, existing solution
// files are refused; with a changed list name, they open with no projects.
const char* const kSolutionRoot = "LoomwrightSolution";
const char* const kSolutionProjects = "SolutionProjects";

// LinkEndChild hands each new node to the tree, which frees it with the document, so nothing here
// is deleted by hand.
void BuildSolutionDocument(TiXmlDocument& document, const std::vector<std::string>& vProjectPaths)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* pRoot = new TiXmlElement(kSolutionRoot);
    document.LinkEndChild(pRoot);
    pRoot->LinkEndChild(new TiXmlComment(""));
    TiXmlElement* pInformation = XmlFile::AppendElement(pRoot, "SolutionInformation");
    XmlFile::AppendTextElement(pInformation, "SolutionName", kSolutionName);
    XmlFile::AppendTextElement(pInformation, "SolutionVersion", "2.0");
    pRoot->LinkEndChild(new TiXmlComment(""));
    TiXmlElement* pProjects = XmlFile::AppendElement(pRoot, kSolutionProjects);
    for (const std::string& sPath : vProjectPaths)
        XmlFile::AppendTextElement(pProjects, "Node", sPath);
    pRoot->LinkEndChild(new TiXmlComment(""));
}
} // namespace

// True means the request was accepted; the result of SaveSolution is not passed on, and a failed
// write shows up through its alert.
bool ProjectManager::OnSaveSolution(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    SaveSolution(iInterfaceID);
    return true;
}

bool ProjectManager::OnLoadSolution(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    LoadSolution(iInterfaceID);
    return true;
}

bool ProjectManager::GetSolutionFilePath(std::string& sPath)
{
    std::string sFolder;
    GetDefaultProjectLocation(sFolder);
    // No separator is added here, so the default location has to end with one.
    sPath = sFolder + kSolutionName + kSolutionExtension;
    return true;
}

bool ProjectManager::SaveSolution(int iInterfaceID)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    // Walks a copy of the ids, so the loop does not depend on the window's list staying unchanged
    // while projects are saved.
    const std::vector<int> vProjectIDs(pWindow->lProjectIDs.begin(), pWindow->lProjectIDs.end());
    std::vector<std::string> vProjectPaths;
    for (int iProjectID : vProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        // Internal and quick projects are left out of the solution.
        if (pProject == nullptr || pProject->bInternalProject || pProject->bQuickProject)
            continue;
        // Copied before the save so that pProject is not needed afterwards. The path is listed
        // even if that save fails.
        const std::string sProjectPath = pProject->sProjectPath;
        // A project file that cannot be written has shown its own alert.
        SaveProjectFile(iProjectID);
        vProjectPaths.push_back(sProjectPath);
    }
    TiXmlDocument document;
    BuildSolutionDocument(document, vProjectPaths);
    std::string sPath;
    GetSolutionFilePath(sPath);
    std::string sError;
    if (!XmlFile::Write(document, sPath, sError))
    {
        m_sLastError = sError;
        SendWriteFailureAlert(L"The solution file \"%s\" could not be written: %s.", sPath, sError);
        return false;
    }
    return true;
}

// True means declined, with the alert already sent. One modified file, quick file or quick project
// is enough.
bool ProjectManager::DeclineSolutionWhileUnsaved(int iInterfaceID)
{
    std::map<int, SSaveFile> mModified;
    std::map<int, SSaveFile> mQuickFiles;
    std::map<int, SSaveProject> mQuickProjects;
    // A window that cannot be looked through counts as holding unsaved work.
    const bool bKnown = GetInterfaceModifiedFiles(iInterfaceID, true, mModified) &&
                        GetInterfaceQuickFiles(iInterfaceID, mQuickFiles) &&
                        GetInterfaceQuickProjects(iInterfaceID, mQuickProjects);
    if (bKnown && mModified.empty() && mQuickFiles.empty() && mQuickProjects.empty())
        return false;
    SShowGenericAlert alert;
    alert.messageText = AlertText::Translated(L"Open Solution");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = AlertText::Translated(L"Save or close the modified documents, new files and new projects of this "
                                                  L"window before opening a solution.");
    SendToInterface(EPM_ShowGenericAlert, &alert);
    return true;
}

// The solution is read before anything is closed, so that a file that cannot
// serve leaves the window's projects open.
bool ProjectManager::ReadSolutionFile(TiXmlDocument& document)
{
    std::string sPath;
    GetSolutionFilePath(sPath);
    std::string sError;
    // The root is looked for only after a successful load, so a load error keeps its own text.
    if (XmlFile::Load(sPath, document, sError) && document.FirstChildElement(kSolutionRoot) == nullptr)
        sError = std::string("its root element is not ") + kSolutionRoot + ".";
    if (sError.empty())
        return true;
    m_sLastError = sError;
    SShowGenericAlert alert;
    alert.messageText = AlertText::Format(L"The solution file \"%s\" could not be read.", {sPath});
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = sError;
    SendToInterface(EPM_ShowGenericAlert, &alert);
    return false;
}

bool ProjectManager::LoadSolution(int iInterfaceID)
{
    if (FindInterface(iInterfaceID) == nullptr)
        return false;
    TiXmlDocument document;
    if (!ReadSolutionFile(document))
        return false;
    if (DeclineSolutionWhileUnsaved(iInterfaceID))
    {
        m_sLastError = "The window holds unsaved work.";
        return false;
    }
    // Nothing unsaved is left, so closing loses nothing. A close that fails
    // has shown its alert; nothing is loaded then.
    std::map<int, SSaveFile> mNoFiles;
    if (!CloseAll(iInterfaceID, mNoFiles))
        return false;
    // ReadSolutionFile has already looked for the root, so only the list is tested for null. A
    // solution without a list loads nothing and still succeeds.
    const TiXmlElement* pProjects = document.FirstChildElement(kSolutionRoot)->FirstChildElement(kSolutionProjects);
    for (const TiXmlElement* pNode = pProjects ? pProjects->FirstChildElement() : nullptr; pNode != nullptr;
         pNode = pNode->NextSiblingElement())
    {
        const char* pszPath = pNode->GetText();
        // The result is ignored, so one project that fails to load does not keep the following
        // ones from being tried.
        LoadProjectFile(iInterfaceID, pszPath != nullptr ? pszPath : "");
    }
    SendToInterface(EPM_RefreshProjectTree, nullptr);
    return true;
}
