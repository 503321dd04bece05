/*
 * Checks the name of a project, proposes where projects go, and sends alerts and acknowledgements
 * to an interface. ProjectNameChecks runs its tests in turn; the first that fails goes to
 * TreatProjectName, which picks the text and the refresh code from the caller's SProjectNameCodes
 * and sends one alert. Locations are joined to names without a separator, so they must already end
 * with one, as GetDefaultProjectLocation makes sure of.
 */
#include "AlertText.h"
#include "ExtraSettings.h"
#include "ProjectManager.h"

#include "Paths/Paths.h"

namespace
{
const char* const kProjectExtension = ".lwproj";
const mode_t kDocumentsFolderMode = 0755;

// The range from tab to carriage return also covers newline, vertical tab and form feed. Bytes of
// multi-byte UTF-8 characters do not count as blank.
bool IsBlankByte(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
} // namespace

bool ProjectManager::IsEmptyOrSpaces(const std::string& sText)
{
    for (const char c : sText)
    {
        if (!IsBlankByte(c))
            return false;
    }
    return true;
}

// An empty name passes here, so callers test for that first.
bool ProjectManager::IsValidNameForFileSystem(const std::string& sName)
{
    // "." and ".." would name the folder itself or its parent.
    return sName.find_first_of("\"*/:<>?\\|") == std::string::npos && sName != "." && sName != "..";
}

bool ProjectManager::GetDefaultProjectLocation(std::string& sLocation)
{
    ExtraSettings* pSettings = GetProgramSettings();
    sLocation = pSettings != nullptr ? pSettings->GetProgramSettingAsString("DefProjectLocation") : "";
    // Anything but an absolute path would be taken from the working folder.
    if (sLocation.empty() || sLocation[0] != '/')
    {
        GetDefaultLocation(sLocation);
        // The documents folder is proposed as it stands: made when missing,
        // as the desktop makes its user folders.
        Paths::MakeFolder(sLocation, kDocumentsFolderMode);
    }
    AddPathTerminator(sLocation);
    return true;
}

// The result is false even when the alert is sent, so a check can return this call directly to
// report its own failure.
bool ProjectManager::SendAlert(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sMessage,
                               const std::string& sDefault, const std::string& sAlternate, const std::string& sOther,
                               const std::string& sInformative)
{
    SShowAlert alert;
    alert.iInterfaceID = iInterfaceID;
    alert.messageText = sMessage;
    alert.defaultButton = sDefault;
    alert.alternateButton = sAlternate;
    alert.otherButton = sOther;
    alert.informativeText = sInformative;
    // The alert lives in this call's frame, so a receiver must not keep the pointer after
    // SendToInterface returns.
    SendToInterface(eCode, &alert);
    return false;
}

bool ProjectManager::SendAcknowledgement(EPM_RefreshCode eCode, int iInterfaceID)
{
    SInterfaceRequest request;
    request.iInterfaceID = iInterfaceID;
    return SendToInterface(eCode, &request);
}

// For "Site" the file "Site.lwproj" is looked for first; a plain entry "Site" counts only when the
// codes ask for it. An empty result means the name is free.
std::string ProjectManager::ExistingProjectPath(const SProjectNameCodes& codes, const std::string& sName,
                                                const std::string& sLocation)
{
    const std::string sProjectFile = sLocation + sName + kProjectExtension;
    if (m_pFileSystemHelper->FileExists(sProjectFile))
        return sProjectFile;
    if (codes.bAnyEntryExists && m_pFileSystemHelper->FileExists(sLocation + sName))
        return sLocation + sName;
    return std::string();
}

bool ProjectManager::ProjectNameChecks(const SProjectNameCodes& codes, int iInterfaceID, const std::string& sName,
                                       const std::string& sLocation)
{
    // The order matters: the name is joined into a path and looked up on disk only once it is
    // known to be neither blank nor invalid.
    if (IsEmptyOrSpaces(sName))
        return TreatProjectName(EPN_Empty, codes, iInterfaceID, sName, sLocation);
    if (!IsValidNameForFileSystem(sName))
        return TreatProjectName(EPN_Invalid, codes, iInterfaceID, sName, sLocation);
    if (!ExistingProjectPath(codes, sName, sLocation).empty())
        return TreatProjectName(EPN_ExistsInFS, codes, iInterfaceID, sName, sLocation);
    if (IsProjectInInterface(sName, iInterfaceID))
        return TreatProjectName(EPN_InInterface, codes, iInterfaceID, sName, sLocation);
    return true;
}

bool ProjectManager::TreatProjectName(EPN_Case eCase, const SProjectNameCodes& codes, int iInterfaceID,
                                      const std::string& sName, const std::string& sLocation)
{
    const std::string sOK = AlertText::Translated(L"OK");
    switch (eCase)
    {
    case EPN_Empty:
        return SendAlert(codes.eEmpty, iInterfaceID,
                         AlertText::Translated(L"Project name field is empty or contains only blanks"), sOK, "", "",
                         AlertText::Translated(L"Please write a project name."));
    case EPN_Invalid:
        return SendAlert(codes.eInvalid, iInterfaceID, AlertText::Translated(L"Invalid project name"), sOK, "", "",
                         sName + AlertText::Translated(L" is not valid. Please write a valid project name."));
    case EPN_ExistsInFS:
    {
        std::string sPath = ExistingProjectPath(codes, sName, sLocation);
        // The disk is asked again here, and the entry may have gone since the check. The project
        // file's path then stands in, so that the alert still names one.
        if (sPath.empty())
            sPath = sLocation + sName + kProjectExtension;
        return SendAlert(
            codes.eExistsInFS, iInterfaceID, AlertText::Translated(L"Error"), sOK, "", "",
            sPath + AlertText::Translated(L" already exists in your file system. Please write a different project name."));
    }
    case EPN_InInterface:
        return SendAlert(codes.eInInterface, iInterfaceID, AlertText::Translated(L"Project name currently in use"), sOK,
                         "", "", sName + AlertText::Translated(L" is already in use. Please write a different project name."));
    }
    return false;
}
