/*
 * Turns an unpacked theme package into one of the user's project templates and reports the outcome
 * in generic alerts. The import takes the display name from the package's manifest and uses it as
 * the template name, clears away what already bears that name, writes the template from the
 * package's html folder and then records its main and secondary files. Each step runs only if the
 * ones before it succeeded. A recursive folder copy that refuses links is defined here too.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include "XmlFile.h"

#include <sys/stat.h>
#include <tinyxml.h>

namespace
{
const int kThemeFolderMode = 0777;

// Uses lstat because stat would follow the link and describe its target, so the link test could
// not succeed. A path that cannot be examined counts as no link.
bool IsLink(const std::string& sPath)
{
    struct stat st;
    return lstat(sPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
} // namespace

// A package is not trusted: a link in it could pull files from anywhere
// on the disk into the template.
bool ProjectManager::CopyTreeWithoutLinks(const std::string& sSource, const std::string& sTarget)
{
    std::string sFrom = sSource;
    // With a slash at the end, lstat would resolve the link and describe the folder behind it, so
    // the terminator has to go first.
    DelPathTerminator(sFrom);
    if (IsLink(sFrom))
        return false;
    std::vector<SFolderEntry> vEntries;
    if (!m_pFileSystemHelper->ListFolder(sFrom, vEntries))
        return false;
    m_pFileSystemHelper->CreateFolder(sTarget, kThemeFolderMode);
    // The copy stands to the left of && so that it runs even after an earlier failure. If the
    // second of three files fails, the third is still copied and the result is false. Entries that
    // are neither folder nor file are passed over without making it false.
    bool bAllCopied = true;
    for (const SFolderEntry& entry : vEntries)
    {
        std::string sNewPath;
        if (entry.eKind == SFolderEntry::EFE_Folder)
            bAllCopied = CopyTreeWithoutLinks(sFrom + "/" + entry.sName, sTarget + "/" + entry.sName) && bAllCopied;
        else if (entry.eKind == SFolderEntry::EFE_File)
            bAllCopied = m_pFileSystemHelper->CopyFile(sFrom + "/" + entry.sName, sTarget, sNewPath) && bAllCopied;
    }
    return bAllCopied;
}

bool ProjectManager::GetDisplayNameFromMarrowbyTheme(const std::string& sManifest, std::string& sName)
{
    TiXmlDocument document;
    std::string sError;
    if (!XmlFile::Load(sManifest, document, sError))
        return false;
    const TiXmlElement* pRoot = document.FirstChildElement("quenbrook_theme_manifest");
    const TiXmlElement* pDescription = pRoot ? pRoot->FirstChildElement("description") : nullptr;
    const TiXmlElement* pDisplayName = pDescription ? pDescription->FirstChildElement("display_name") : nullptr;
    if (pDisplayName == nullptr)
        return false;
    // GetText gives null for an element without text, and a std::string cannot be built from null.
    // An empty name is still returned with true; the import refuses it later.
    const char* pszText = pDisplayName->GetText();
    sName = pszText ? pszText : "";
    return true;
}

bool ProjectManager::SendThemeAlert(const std::string& sMessage, const std::string& sText)
{
    SShowGenericAlert alert;
    alert.messageText = sMessage;
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = sText;
    return SendToInterface(EPM_ShowGenericAlert, &alert);
}

bool ProjectManager::OnImportMarrowbyTheme(const std::string& sTopFolder)
{
    if (!m_bInitialised || sTopFolder.empty())
        return false;
    std::string sName;
    if (!GetDisplayNameFromMarrowbyTheme(sTopFolder + "/manifest.xml", sName))
    {
        SendThemeAlert(AlertText::Translated(L"HTML Theme Error."), AlertText::Translated(L"Problem reading the manifest file."));
        return false;
    }
    std::string sTemplates, sExamples;
    GetUserProjectTemplatesFolder(sTemplates);
    GetUserExampleFilesFolder(sExamples);
    // The name becomes part of a path. With an empty name, the second path below would be the
    // whole examples folder, and a slash or ".." would lead outside it.
    bool bDone = !sName.empty() && sName != "." && sName != ".." && sName.find('/') == std::string::npos &&
                 m_pFileSystemHelper->FileExists(sTopFolder + "/html");
    // A same-named template of the user's goes to the Trash, where the
    // user can still find it, instead of being merged into.
    for (const std::string& sOld : {sTemplates + sName + ".xml", sExamples + sName})
    {
        // The paths are joined without a separator, so both folder strings must end in one.
        // Testing bDone first keeps a refused name from reaching the deletion.
        if (bDone && m_pFileSystemHelper->FileExists(sOld) && !m_pFileSystemHelper->DeleteFile(sOld, true))
            bDone = false;
    }
    // The template has to be written before its two files can be set, so the order of this chain
    // matters.
    bDone = bDone && WriteFolderTemplate(sTopFolder + "/html", false, sName, true) &&
            SetUserProjectTemplateMainFile(sName, "/index.html") &&
            SetUserProjectTemplateSecondaryFile(sName, "/stylesheets/default.css");
    if (!bDone)
    {
        SendThemeAlert(AlertText::Translated(L"HTML Theme Error."), AlertText::Translated(L"Problem importing theme."));
        return false;
    }
    SendThemeAlert(AlertText::Translated(L"HTML Theme Unpacked."),
                   AlertText::FillIn(AlertText::Translated(L"Marrowby theme \"%s\" unpacked successfully."), {sName}));
    return true;
}

bool ProjectManager::OnImportMarrowbyThemeOpenError(const std::string& sPath)
{
    // True means that the error was handled, whatever became of the alert.
    SendThemeAlert(AlertText::Translated(L"Theme Alert."), AlertText::FillIn(AlertText::Translated(L"Can't open \"%s\" theme file."), {sPath}));
    return true;
}

bool ProjectManager::OnImportMarrowbyThemeReadError(const std::string& sPath)
{
    SendThemeAlert(AlertText::Translated(L"Theme Alert."), AlertText::FillIn(AlertText::Translated(L"Can't read \"%s\" theme file."), {sPath}));
    return true;
}

bool ProjectManager::OnImportMarrowbyThemeTooLarge(const std::string& sPath)
{
    SendThemeAlert(AlertText::Translated(L"Theme Alert."),
                   AlertText::FillIn(AlertText::Translated(L"The theme package \"%s\" was not unpacked: it would unpack to "
                                                           L"more than 512 MB, or holds files other than it states."),
                                     {sPath}));
    return true;
}
