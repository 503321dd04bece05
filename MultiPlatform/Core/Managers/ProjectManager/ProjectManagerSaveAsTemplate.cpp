/*
 * Turns a project or a folder into a user template: a folder of example files plus an XML
 * description with the same name. For a project, the flow asks about unsaved work if there is any,
 * shows a name dialog, checks the name, copies the items and writes the description last. The
 * m_iPSAT and m_sPSAT members carry window, project and name between these steps, so
 * OnProjectSaveAsTemplate has to run first. The folder route has no dialogs and shares the XML
 * builders. The setters at the end fill in the main and secondary file of a saved description.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include "XmlFile.h"

#include <cstring>
#include <tinyxml.h>

namespace
{
// SetUserProjectTemplateFile looks for this root element when it loads a description, so a changed
// name would stop it from finding templates saved earlier.
const char* const kSavedTemplateRoot = "loomwrightproject";
const int kSavedTemplateFolderMode = 0777;

// A name that stays one entry inside the template folders.
bool IsSafeTemplateName(const std::string& sName)
{
    // The name is joined to folder paths that are written to and deleted from. "a/b" or ".." would
    // lead out of the template's own entry, and a NUL would cut the path short in a system call.
    return !sName.empty() && sName != "." && sName != ".." && sName.find('/') == std::string::npos &&
           sName.find('\0') == std::string::npos;
}

void AppendComment(TiXmlElement* pRoot)
{
    TiXmlComment comment("");
    // TinyXML stores a clone of the node, so the local comment may go out of scope.
    pRoot->InsertEndChild(comment);
}

// An empty text gives an empty element.
TiXmlElement* AppendElement(TiXmlElement* pParent, const char* pszName, const std::string& sText)
{
    return sText.empty() ? XmlFile::AppendElement(pParent, pszName) : XmlFile::AppendTextElement(pParent, pszName, sText);
}

// Sets the texts and the window only. The callers add the button labels, which differ between the
// alerts and the question.
SShowAlert NameAlert(int iInterfaceID, const std::string& sMessage, const std::string& sText)
{
    SShowAlert alert;
    alert.iInterfaceID = iInterfaceID;
    alert.messageText = sMessage;
    alert.informativeText = sText;
    return alert;
}
} // namespace

bool ProjectManager::OnProjectSaveAsTemplate(int iInterfaceID, int iProjectID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    // Overwrites what an earlier run left behind, since the later steps read these members and not
    // their own parameters.
    m_iPSATInterfaceID = iInterfaceID;
    m_iPSATProjectID = iProjectID;
    m_sPSATTemplateName.clear();
    m_bPSATSaveFirst = false;
    // A list that could not be made whole asks, rather than skip unsaved work.
    std::map<int, SSaveFile> mModified;
    // The name dialog opens at once only when the list is both complete and empty. Quick files are
    // counted too, as bSkipQuickFiles is false.
    if (GetProjectModifiedFiles(iProjectID, false, mModified) && mModified.empty())
        return ProjectSaveAsTemplateShowDialog();
    std::string sProjectName;
    GetProjectName(iProjectID, sProjectName);
    SShowSaveAsTemplateSaveProjectDialog question = NameAlert(
        iInterfaceID, AlertText::Translated(L"Saving Project as Template"),
        AlertText::FillIn(AlertText::Translated(L"Save the project \"%s\" before creating a template with it?"), {sProjectName}));
    question.defaultButton = AlertText::Translated(L"Yes");
    question.alternateButton = AlertText::Translated(L"Cancel");
    question.otherButton = AlertText::Translated(L"No");
    SendToInterface(EPM_ShowSaveAsTemplateSaveProjectDialog, &question);
    return true;
}

// Reached directly when nothing is modified, or from the answer to the save question.
bool ProjectManager::ProjectSaveAsTemplateShowDialog()
{
    if (!m_bInitialised)
        return false;
    SShowProjectSaveAsTemplateDialog dialog;
    dialog.iInterfaceID = m_iPSATInterfaceID;
    dialog.sName = AlertText::Translated(L"Untitled");
    GetUserProjectTemplatesFolder(dialog.sLocation);
    SendToInterface(EPM_ShowProjectSaveAsTemplateDialog, &dialog);
    return true;
}

// The name goes into the member before the checks because both they and DoProjectSaveAsTemplate
// read it from there. The close message is sent only for a name that passed.
bool ProjectManager::OnProjectSaveAsTemplateDialogOK(const std::string& sName)
{
    if (!m_bInitialised || sName.empty())
        return false;
    m_sPSATTemplateName = sName;
    if (!ProjectSaveAsTemplateChecks())
        return false;
    SendToInterface(EPM_ClosePSATDialog, nullptr);
    return DoProjectSaveAsTemplate();
}

// Each failed check sends its own alert and returns false, which keeps
// OnProjectSaveAsTemplateDialogOK from closing the dialog. The cheap tests on the name come before
// the one that asks the disk.
bool ProjectManager::ProjectSaveAsTemplateChecks()
{
    if (!m_bInitialised)
        return false;
    const std::string& sName = m_sPSATTemplateName;
    if (IsEmptyOrSpaces(sName))
    {
        SShow_PSAT_ProjectNameIsEmpty alert = NameAlert(m_iPSATInterfaceID,
                                                        AlertText::Translated(L"Template name field is empty or contains only blanks"),
                                                        AlertText::Translated(L"Please write a template name."));
        alert.defaultButton = AlertText::Translated(L"OK");
        SendToInterface(EPM_Show_PSAT_ProjectNameIsEmpty, &alert);
        return false;
    }
    if (!IsValidNameForFileSystem(sName))
    {
        SShow_PSAT_NotValidProjectName alert =
            NameAlert(m_iPSATInterfaceID, AlertText::Translated(L"Invalid template name"),
                      sName + AlertText::Translated(L" is not valid. Please write a valid template name."));
        alert.defaultButton = AlertText::Translated(L"OK");
        SendToInterface(EPM_Show_PSAT_NotValidProjectName, &alert);
        return false;
    }
    std::string sFolder;
    GetUserProjectTemplatesFolder(sFolder);
    // This must build the same path as SaveProjectAsTemplate, or an existing template would go
    // unnoticed. Only the description is looked for, not the example folder.
    if (m_pFileSystemHelper->FileExists(sFolder + sName + ".xml"))
    {
        SShow_PSAT_ProjectNameExistsInFS alert = NameAlert(
            m_iPSATInterfaceID, AlertText::Translated(L"Error"),
            sName + AlertText::Translated(L" already exists as a template in your system. Please write a different template name."));
        alert.defaultButton = AlertText::Translated(L"OK");
        SendToInterface(EPM_Show_PSAT_ProjectNameExistsInFS, &alert);
        return false;
    }
    return true;
}

// The other two acknowledgements forward to this one, as the reply is the same whichever check
// failed.
bool ProjectManager::On_PSAT_TemplateNameIsEmpty_OK()
{
    SInterfaceRequest request;
    request.iInterfaceID = m_iPSATInterfaceID;
    return SendToInterface(EPM_PSAT_AlertDone, &request);
}

bool ProjectManager::On_PSAT_NotValidTemplateName_OK()
{
    return On_PSAT_TemplateNameIsEmpty_OK();
}

bool ProjectManager::On_PSAT_TemplateNameExistsInFS_OK()
{
    return On_PSAT_TemplateNameIsEmpty_OK();
}

bool ProjectManager::DoProjectSaveAsTemplate()
{
    if (!m_bInitialised)
        return false;
    return SaveProjectAsTemplate(m_iPSATInterfaceID, m_iPSATProjectID, m_sPSATTemplateName);
}

// Once a step fails, bDone keeps the following ones from running, and control falls through to the
// cleanup and the alert at the end.
bool ProjectManager::SaveProjectAsTemplate(int iInterfaceID, int iProjectID, const std::string& sName)
{
    std::string sTemplates, sExamples;
    GetUserProjectTemplatesFolder(sTemplates);
    GetUserExampleFilesFolder(sExamples);
    const std::string sDescription = sTemplates + sName + ".xml";
    // This has to be asked before SaveUserExampleFiles creates the folder. Asked later, it would
    // be true for a folder made here and the cleanup would leave it behind.
    const bool bExampleExisted = IsSafeTemplateName(sName) && m_pFileSystemHelper->FileExists(sExamples + sName);
    m_sLastError.clear();
    bool bDone = IsSafeTemplateName(sName) && SaveUserExampleFiles(iProjectID, sName);
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "", ""));
    // InsertEndChild returns the copy held by the document, so pRoot is owned by the document and
    // is valid only as long as it lives.
    TiXmlElement* pRoot = document.InsertEndChild(TiXmlElement(kSavedTemplateRoot))->ToElement();
    // The order of the calls is the order of the elements in the file.
    bDone = bDone && SaveTemplateInformation(sName, pRoot) && SaveTemplateStructure(pRoot) &&
            SaveTemplateComponents(sName, pRoot) && SaveTemplateMainFiles(iInterfaceID, iProjectID, pRoot);
    std::string sError;
    // The description is written only when everything before it succeeded, so a failed copy does
    // not leave a description without its files.
    if (bDone && XmlFile::Write(document, sDescription, sError))
        return true;
    // The most specific reason wins: first the XML writer's, then one stored in m_sLastError by a
    // step, then the last system error. This is why m_sLastError is cleared before the first step.
    if (sError.empty())
        sError = m_sLastError.empty() ? m_pFileSystemHelper->GetLastSystemError() : m_sLastError;
    // Only what this attempt made is taken away; an older folder stays.
    if (IsSafeTemplateName(sName) && !bExampleExisted && m_pFileSystemHelper->FileExists(sExamples + sName))
        m_pFileSystemHelper->DeleteFile(sExamples + sName, true);
    SendWriteFailureAlert(L"The template \"%s\" could not be saved: %s.", sName, sError);
    return false;
}

// Copies each item returned by GetAllReferences into the template's folder under its node name,
// whole folders included. It stops at the first failure and leaves what was copied;
// SaveProjectAsTemplate does the cleanup.
bool ProjectManager::SaveUserExampleFiles(int iProjectID, const std::string& sName)
{
    if (FindProject(iProjectID) == nullptr || !IsSafeTemplateName(sName))
        return false;
    std::string sFolder;
    GetUserExampleFilesFolder(sFolder);
    sFolder += sName;
    m_pFileSystemHelper->CreateFolder(sFolder, kSavedTemplateFolderMode);
    std::vector<STreeNode> vItems;
    if (!GetAllReferences(iProjectID, vItems))
        return false;
    for (const STreeNode& item : vItems)
    {
        std::string sPath, sNewPath;
        if (!GetNodePath(item.iNodeID, item.nodeType, sPath))
        {
            m_sLastError = "The item \"" + item.sNodeName + "\" has no path.";
            return false;
        }
        const bool bCopied = IsFolderType(item.nodeType)
                                 ? m_pFileSystemHelper->CopyFolder(sPath, sFolder, item.sNodeName, sNewPath)
                                 : m_pFileSystemHelper->CopyFile(sPath, sFolder, item.sNodeName, sNewPath);
        // m_sLastError is not set here, so the caller can fall back to the system error of the
        // failed copy.
        if (!bCopied)
            return false;
    }
    return true;
}

bool ProjectManager::SaveTemplateInformation(const std::string& sName, TiXmlElement* pRoot)
{
    if (sName.empty() || pRoot == nullptr)
        return false;
    AppendComment(pRoot);
    AppendElement(pRoot, "name", sName);
    AppendElement(pRoot, "version", "2.0");
    // No separate description is asked for, so the template's name serves as its text as well.
    AppendElement(pRoot, "description", sName);
    return true;
}

bool ProjectManager::SaveTemplateStructure(TiXmlElement* pRoot)
{
    if (pRoot == nullptr)
        return false;
    AppendComment(pRoot);
    AppendElement(pRoot, "structure", "");
    return true;
}

bool ProjectManager::SaveTemplateComponents(const std::string& sName, TiXmlElement* pRoot)
{
    if (sName.empty() || pRoot == nullptr)
        return false;
    AppendComment(pRoot);
    TiXmlElement* pComponent = AppendElement(AppendElement(pRoot, "components", ""), "component", "");
    // The source is the bare name that SaveUserExampleFiles and WriteFolderTemplate give to the
    // example folder. The two have to stay the same for the description to match its files.
    TiXmlElement* pSource = AppendElement(pComponent, "source", sName);
    pSource->SetAttribute("type", "folder");
    AppendElement(pComponent, "destination", "");
    return true;
}

// Records the files shown in the two editors of the window as the template's main and secondary
// file.
bool ProjectManager::SaveTemplateMainFiles(int iInterfaceID, int iProjectID, TiXmlElement* pRoot)
{
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || pRoot == nullptr)
        return false;
    AppendComment(pRoot);
    // -1 stands for an editor without a file and leaves its path empty.
    int vShown[2] = {-1, -1};
    if (!m_pNeighbours->GetEditor1FileID(iInterfaceID, vShown[0]) ||
        !m_pNeighbours->GetEditor2FileID(iInterfaceID, vShown[1]))
    {
        m_sLastError = "The editors could not say which files they show.";
        return false;
    }
    std::string vPaths[2];
    for (int i = 0; i < 2; ++i)
    {
        bool bIn = false;
        if (vShown[i] == -1)
            continue;
        // A failed lookup gives up the template, whereas a file that is simply not in this project
        // is passed over and its path stays empty.
        if (!IsFileInProject(iProjectID, vShown[i], bIn))
            return false;
        const SFile* pFile = FindFile(vShown[i]);
        std::string sName, sRelative;
        if (!bIn || pFile == nullptr)
            continue;
        if (!GetNodeName(vShown[i], pFile->nodeType, sName) ||
            !GetPathRelativeToProject(iProjectID, vShown[i], pFile->nodeType, sRelative))
            return false;
        // sRelative is joined to the name without a separator, so it has to be empty or end with
        // "/". With "src/" and "main.cpp" the result is "/src/main.cpp".
        vPaths[i] = "/" + sRelative + sName;
    }
    // Both elements are written even when their path is empty, because SetUserProjectTemplateFile
    // fills only an element that is already there.
    AppendElement(pRoot, "mainfile", vPaths[0]);
    AppendElement(pRoot, "secondaryfile", vPaths[1]);
    AppendComment(pRoot);
    return true;
}

bool ProjectManager::OnFolderSaveAsTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName)
{
    if (!m_bInitialised || sFolder.empty())
        return false;
    SaveFolderAsTemplate(sFolder, bKeepFolder, sName);
    return true;
}

bool ProjectManager::SaveFolderAsTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName)
{
    return WriteFolderTemplate(sFolder, bKeepFolder, sName, false);
}

// Copies the folder first and writes the description last, so a failed copy returns before any XML
// is made. Unlike SaveProjectAsTemplate it sends no alert and does not remove files already
// copied.
bool ProjectManager::WriteFolderTemplate(const std::string& sFolder, bool bKeepFolder, const std::string& sName,
                                         bool bSkipLinks)
{
    if (!IsSafeTemplateName(sName) || !m_pFileSystemHelper)
    {
        m_sLastError = "The template name \"" + sName + "\" is not valid.";
        return false;
    }
    std::string sTemplates, sExample;
    GetUserProjectTemplatesFolder(sTemplates);
    GetUserExampleFilesFolder(sExample);
    sExample += sName;
    std::string sNewPath, sFolderName;
    GetFolderNameFromPath(sFolder, sFolderName);
    bool bCopied = false;
    // With bKeepFolder the folder itself becomes a level in the template: "/x/demo" saved as "T"
    // goes to "T/demo" under the examples folder. Without it, the contents go straight into "T".
    if (bSkipLinks)
        bCopied = CopyTreeWithoutLinks(sFolder, bKeepFolder ? sExample + "/" + sFolderName : sExample);
    else if (bKeepFolder)
        bCopied = m_pFileSystemHelper->CopyFolder(sFolder, sExample, sNewPath);
    else
        bCopied = m_pFileSystemHelper->CopyFolderContent(sFolder, sExample);
    if (!bCopied)
        return false;
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* pRoot = document.InsertEndChild(TiXmlElement(kSavedTemplateRoot))->ToElement();
    if (!SaveTemplateInformation(sName, pRoot) || !SaveTemplateStructure(pRoot) || !SaveTemplateComponents(sName, pRoot))
        return false;
    // There are no editors to ask on this route, so the elements are laid out as in
    // SaveTemplateMainFiles but without paths. The setters below can fill them in later.
    AppendComment(pRoot);
    AppendElement(pRoot, "mainfile", "");
    AppendElement(pRoot, "secondaryfile", "");
    AppendComment(pRoot);
    return XmlFile::Write(document, sTemplates + sName + ".xml", m_sLastError);
}

bool ProjectManager::SetUserProjectTemplateMainFile(const std::string& sName, const std::string& sPath)
{
    return SetUserProjectTemplateFile(sName, "mainfile", sPath);
}

bool ProjectManager::SetUserProjectTemplateSecondaryFile(const std::string& sName, const std::string& sPath)
{
    return SetUserProjectTemplateFile(sName, "secondaryfile", sPath);
}

// Loads the saved description, adds the path to the named element and writes the whole document
// back, so the template must have been saved before. A failed load returns false without touching
// m_sLastError; only the final write reports its reason there.
bool ProjectManager::SetUserProjectTemplateFile(const std::string& sName, const char* pszElement,
                                                const std::string& sPath)
{
    if (!IsSafeTemplateName(sName) || sPath.empty())
        return false;
    std::string sTemplates;
    GetUserProjectTemplatesFolder(sTemplates);
    const std::string sDescription = sTemplates + sName + ".xml";
    TiXmlDocument document;
    std::string sError;
    if (!XmlFile::Load(sDescription, document, sError))
        return false;
    TiXmlElement* pRoot = document.FirstChildElement(kSavedTemplateRoot);
    if (pRoot == nullptr)
        return false;
    TiXmlElement* pElement = pRoot->FirstChildElement(pszElement);
    if (pElement != nullptr)
        XmlFile::AppendText(pElement, sPath);
    return XmlFile::Write(document, sDescription, m_sLastError);
}
