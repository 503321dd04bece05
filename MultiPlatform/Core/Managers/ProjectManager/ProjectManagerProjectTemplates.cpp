/*
 * Finds project templates, their thumbnails and example files, and builds a new project folder
 * from a template's XML. Lookups try the user's folder before the bundled ones, so a user's file
 * hides a bundled one of the same name. CreateFolderFromTemplate first makes the folder tree and
 * then copies the components into it; ShowTemplateMainFile comes later, once the project is in a
 * window and its files are in the tree. Names taken from a template are checked by IsPlainName or
 * StaysBelow before they are joined to a folder.
 */
#include "ProjectManager.h"

#include "XmlFile.h"

#include <tinyxml.h>

namespace
{
const char* const kProjectTemplateRoot = "loomwrightproject";
const char* const kDefaultThumbnail = "DefaultProjectThumbnail.png";
const int kTemplateFolderMode = 0777;

// The returned element belongs to the document passed in, so the caller must keep that document
// alive while using it. Null means either a failed load or another root element.
const TiXmlElement* LoadProjectTemplateRoot(const std::string& sPath, TiXmlDocument& document)
{
    std::string sError;
    if (!XmlFile::Load(sPath, document, sError))
        return nullptr;
    return document.FirstChildElement(kProjectTemplateRoot);
}

// A null parent, a missing child and a child without text all give an empty string, so callers can
// pass on a failed root lookup unchecked.
std::string ElementText(const TiXmlElement* pParent, const char* pszName)
{
    const TiXmlElement* pElement = pParent ? pParent->FirstChildElement(pszName) : nullptr;
    const char* pszText = pElement ? pElement->GetText() : nullptr;
    return pszText ? pszText : "";
}

bool IsDotName(const std::string& sName)
{
    return sName == "." || sName == "..";
}

// A path below a folder: relative, without "." or ".." parts.
bool StaysBelow(const std::string& sPath)
{
    if (!sPath.empty() && sPath[0] == '/')
        return false;
    size_t iStart = 0;
    // Checks the parts between slashes one at a time. "a/../b" fails at its second part, whereas
    // "a/..b" passes because only whole parts count. An empty path passes too, which
    // CopyComponents needs for a component without a destination.
    while (iStart <= sPath.size())
    {
        size_t iEnd = sPath.find('/', iStart);
        if (iEnd == std::string::npos)
            iEnd = sPath.size();
        if (IsDotName(sPath.substr(iStart, iEnd - iStart)))
            return false;
        iStart = iEnd + 1;
    }
    return true;
}

// A single file name: no folder part, not "." or "..".
bool IsPlainName(const std::string& sName)
{
    return !sName.empty() && sName.find('/') == std::string::npos && !IsDotName(sName);
}
} // namespace

// The path is filled in either way: true means the named picture was found, false that sPath holds
// the default one.
bool ProjectManager::FindProjectThumbnail(const std::string& sName, std::string& sPath)
{
    std::string sUser, sBundle;
    GetUserProjectThumbnailsFolder(sUser);
    GetBundleProjectThumbnailsFolder(sBundle);
    if (IsPlainName(sName) && m_pFileSystemHelper)
    {
        for (const std::string& sFolder : {sUser, sBundle})
        {
            if (!sFolder.empty() && m_pFileSystemHelper->FileExists(sFolder + sName))
            {
                sPath = sFolder + sName;
                return true;
            }
        }
    }
    GetDefaultProjectThumbnailFile(sPath);
    return false;
}

bool ProjectManager::GetProjectTemplateThumb(const std::string& sTemplatePath, std::string& sPicturePath)
{
    // The default name stands when the template cannot be read or names no thumbnail. The lookup
    // result is not needed, as a path is set in both cases.
    std::string sName = kDefaultThumbnail;
    TiXmlDocument document;
    const std::string sThumbnail = ElementText(LoadProjectTemplateRoot(sTemplatePath, document), "thumbnail");
    if (!sThumbnail.empty())
        sName = sThumbnail;
    FindProjectThumbnail(sName, sPicturePath);
    return true;
}

// Adds to vTemplates without clearing it, so lists from several folders can be gathered by
// repeated calls.
bool ProjectManager::StoreProjectTemplatesInfo(const std::string& sFolder, std::vector<SProjectTemplateInfo>& vTemplates)
{
    std::vector<std::string> vNames;
    if (!GetFilesInFolder(sFolder, vNames, false, true))
        return false;
    std::string sBase = sFolder;
    AddPathTerminator(sBase);
    for (const std::string& sName : vNames)
    {
        SProjectTemplateInfo info;
        GetProjectTemplateThumb(sBase + sName, info.sThumbnailPath);
        // Cuts at the last dot only, so "Basic.v2.xml" is listed as "Basic.v2".
        // FindProjectTemplate puts ".xml" back on, so the listed name can be handed to it as it
        // is.
        info.sTemplateName = sName.substr(0, sName.rfind('.'));
        vTemplates.push_back(info);
    }
    return true;
}

bool ProjectManager::FindProjectTemplate(const std::string& sName, std::string& sPath)
{
    std::string sUser, sBundle, sSample;
    GetUserProjectTemplatesFolder(sUser);
    GetBundleProjectTemplatesFolder(sBundle);
    GetBundleSampleProjectTemplatesFolder(sSample);
    if (!IsPlainName(sName + ".xml") || !m_pFileSystemHelper)
        return false;
    for (const std::string& sFolder : {sUser, sBundle, sSample})
    {
        if (!sFolder.empty() && m_pFileSystemHelper->FileExists(sFolder + sName + ".xml"))
        {
            sPath = sFolder + sName + ".xml";
            return true;
        }
    }
    return false;
}

bool ProjectManager::FindExampleFile(const std::string& sName, std::string& sPath)
{
    std::string sUser, sBundle;
    GetUserExampleFilesFolder(sUser);
    GetBundleExampleFilesFolder(sBundle);
    // StaysBelow accepts an empty path, so emptiness is tested separately; otherwise the examples
    // folder itself could be taken for a match. Unlike a thumbnail name, this one may contain
    // subfolders.
    if (sName.empty() || !StaysBelow(sName) || !m_pFileSystemHelper)
        return false;
    for (const std::string& sFolder : {sUser, sBundle})
    {
        if (!sFolder.empty() && m_pFileSystemHelper->FileExists(sFolder + sName))
        {
            sPath = sFolder + sName;
            return true;
        }
    }
    return false;
}

// Failures put a text in m_sLastError. The template is found and loaded before anything is made,
// so an unknown or unreadable one leaves the disk untouched.
bool ProjectManager::CreateFolderFromTemplate(std::string sFolder, const std::string& sTemplateName)
{
    AddPathTerminator(sFolder);
    std::string sTemplatePath;
    if (!FindProjectTemplate(sTemplateName, sTemplatePath))
    {
        m_sLastError = "The project template \"" + sTemplateName + "\" was not found.";
        return false;
    }
    TiXmlDocument document;
    std::string sError;
    if (!XmlFile::Load(sTemplatePath, document, sError))
    {
        m_sLastError = sError;
        return false;
    }
    // Without the root nothing is made, and the missing folder says so below.
    if (const TiXmlElement* pRoot = document.FirstChildElement(kProjectTemplateRoot))
    {
        if (const TiXmlElement* pStructure = pRoot->FirstChildElement("structure"))
            CreateFolderStructure(pStructure, sFolder);
        if (const TiXmlElement* pComponents = pRoot->FirstChildElement("components"))
            CopyComponents(pComponents, sFolder);
    }
    bool bIsFolder = false;
    // The helper can be used without a test here, because FindProjectTemplate succeeds only when
    // there is one.
    if (!m_pFileSystemHelper->IsFolder(sFolder, bIsFolder) || !bIsFolder)
    {
        m_sLastError = "The project folder \"" + sFolder + "\" was not made.";
        return false;
    }
    return true;
}

// Element names serve as folder names. For a structure holding src, which in turn holds gen, and
// the folder "/p/", it makes "/p/", "/p/src/" and "/p/src/gen/", parents first. The outermost call
// thus makes the project folder itself, and a child whose name is not plain is skipped with all
// below it.
bool ProjectManager::CreateFolderStructure(const TiXmlElement* pElement, std::string sFolder)
{
    if (pElement == nullptr || sFolder.empty() || !m_pFileSystemHelper)
        return false;
    AddPathTerminator(sFolder);
    m_pFileSystemHelper->CreateFolder(sFolder, kTemplateFolderMode);
    for (const TiXmlElement* pChild = pElement->FirstChildElement(); pChild; pChild = pChild->NextSiblingElement())
    {
        if (IsPlainName(pChild->ValueStr()))
            CreateFolderStructure(pChild, sFolder + pChild->ValueStr() + "/");
    }
    return true;
}

// Stops at the first component that is refused; those copied before it stay in place. A missing
// components element counts as nothing to do.
bool ProjectManager::CopyComponents(const TiXmlElement* pElement, std::string sFolder)
{
    AddPathTerminator(sFolder);
    if (pElement == nullptr)
        return true;
    if (!m_pFileSystemHelper)
        return false;
    for (const TiXmlElement* pComponent = pElement->FirstChildElement("component"); pComponent;
         pComponent = pComponent->NextSiblingElement("component"))
    {
        const TiXmlElement* pSource = pComponent->FirstChildElement("source");
        const char* pszType = pSource ? pSource->Attribute("type") : nullptr;
        const std::string sSource = ElementText(pComponent, "source");
        const std::string sDestination = ElementText(pComponent, "destination");
        std::string sSourcePath;
        if (!StaysBelow(sDestination) || !FindExampleFile(sSource, sSourcePath))
        {
            m_sLastError = "The component \"" + sSource + "\" cannot be copied.";
            return false;
        }
        // With "/p/" as the folder, the destination "lib" gives "/p/lib/", and an empty one gives
        // "/p/" without a doubled slash.
        const std::string sTarget = sDestination.empty() ? sFolder : sFolder + sDestination + "/";
        std::string sNewPath;
        // Only the type "file" copies a single file. Any other type, or none, is taken as a folder
        // whose content is copied.
        if (pszType != nullptr && std::string(pszType) == "file")
            m_pFileSystemHelper->CopyFile(sSourcePath, sTarget, sNewPath);
        else
            m_pFileSystemHelper->CopyFolderContent(sSourcePath, sTarget);
    }
    return true;
}

bool ProjectManager::ShowTemplateMainFile(const std::string& sTemplateName, int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    std::string sTemplatePath;
    if (!m_bInitialised || sTemplateName.empty() || FindInterface(iInterfaceID) == nullptr || pProject == nullptr ||
        !FindProjectTemplate(sTemplateName, sTemplatePath))
        return false;
    TiXmlDocument document;
    const TiXmlElement* pRoot = LoadProjectTemplateRoot(sTemplatePath, document);
    if (pRoot == nullptr)
        return false;
    // The project folder bears the project's name below the project's root.
    const std::string sBase = "/" + pProject->sProjectName + "/" + pProject->sProjectName;
    // The main file comes second so that it is shown last. An element that is absent or names no
    // file in the tree is skipped, and the result is still true.
    for (const char* pszElement : {"secondaryfile", "mainfile"})
    {
        const std::string sText = ElementText(pRoot, pszElement);
        int iNodeID = -1;
        std::string sName;
        ENodeType eType = ENT_Project;
        if (sText.empty() || !FindNode(iProjectID, sBase + sText, iNodeID, sName, eType) || !IsFileType(eType))
            continue;
        ShowFile(iInterfaceID, iNodeID, true, true);
    }
    return true;
}

// Counts up until a name is free both in the window and on disk. With the counter at 4 and
// PluginProject5 taken, the result is PluginProject6. The counter is a member, so the next call
// goes on from there and does not offer the same name again.
void ProjectManager::GetPluginProjectName(int iInterfaceID, std::string sLocation, std::string& sName)
{
    AddPathTerminator(sLocation);
    do
    {
        ++m_iPluginProjectCounter;
        sName = "PluginProject" + std::to_string(m_iPluginProjectCounter);
    } while (IsProjectInInterface(sName, iInterfaceID) ||
             (m_pFileSystemHelper && m_pFileSystemHelper->FileExists(sLocation + sName)));
}
