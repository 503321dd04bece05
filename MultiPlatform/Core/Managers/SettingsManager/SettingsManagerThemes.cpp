/*
 * Moves color themes in and out of the settings and answers the dialogs and alerts around that.
 * Import and export run as conversations: a message opens a dialog, its OK handler stores the
 * chosen path or name in members, and checks run before the close message is sent. A failing check
 * sends an alert and ends the call; otherwise PreferencesImportTheme or PreferencesExportTheme
 * does the work. The stored interface ids tie later alerts to the window that began the exchange,
 * and the from-flags decide which messages follow an export. Foreign schemes take a separate path
 * through two parsers.
 */
#include "SettingsManager.h"

#include "AlertText.h"
#include "FileSystemHelper.h"
#include "SettingsNeighbours.h"
#include "TextmateHelper.h"
#include "Vim2Sci.h"

#include <cstring>

namespace
{
// Held without its dot, because IsValidExtension compares it with the text after the last dot.
const char* const kThemeExtension = "lwct";
// The nine characters no export name may hold.
const char* const kForbiddenNameCharacters = "\"*/:<>?\\|";
} // namespace

// ---------------------------------------------------------------- import

bool SettingsManager::OnImportTheme(int iInterfaceID)
{
    if (!m_bInitialized)
        return false;
    // Kept for the whole exchange: the wrong-file alert, its answer and a failed transfer are all
    // addressed with this id.
    m_iImportInterfaceId = iInterfaceID;
    m_sImportFile.clear();
    SShowImportThemeDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    SettingsNeighbours::GetUserColorThemesFolder(dialog.sFolder);
    dialog.sExtension = kThemeExtension;
    Send(ESM_ShowImportThemeDialog, &dialog);
    return true;
}

// Returns the result of the import itself, not just of the checks. The path is stored first
// because both the checks and DoImportTheme read it from the member.
bool SettingsManager::OnImportThemeDialogOK(const std::string& sPath)
{
    if (!m_bInitialized || sPath.empty())
        return false;
    m_sImportFile = sPath;
    // On a wrong extension the alert has already been sent, and returning here holds back the
    // close message, so the user can pick another file.
    if (!ImportThemeChecks())
        return false;
    Send(ESM_CloseImportThemeDialog, nullptr);
    return DoImportTheme();
}

bool SettingsManager::ImportThemeChecks()
{
    if (!m_bInitialized)
        return false;
    if (!IsValidExtension(m_sImportFile, kThemeExtension))
        return Treat_IT_WrongThemeFile();
    return true;
}

bool SettingsManager::DoImportTheme()
{
    if (!m_bInitialized)
        return false;
    return PreferencesImportTheme(m_sImportFile, true, true);
}

// The comparison is exact, including case: "Dark.old.lwct" yields "lwct" and passes, while
// "Dark.LWCT" or a path without a dot (which yields an empty string) does not.
bool SettingsManager::IsValidExtension(const std::string& sPath, const std::string& sExtension)
{
    const size_t iDot = sPath.rfind('.');
    const std::string sFound = iDot == std::string::npos ? std::string() : sPath.substr(iDot + 1);
    return sFound == sExtension;
}

// Returns false, as the other Treat_ methods do, so that a check can show its alert and fail in a
// single return statement.
bool SettingsManager::Treat_IT_WrongThemeFile()
{
    SShow_IT_WrongThemeFile alert;
    alert.iInterfaceID = m_iImportInterfaceId;
    alert.messageText = AlertText::Translated(L"Wrong theme file");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = AlertText::Format(
        L"\"%s\" is not a valid import file. Please select a valid file to import.", {m_sImportFile});
    Send(ESM_IT_WrongThemeFile, &alert);
    return false;
}

bool SettingsManager::On_IT_WrongThemeFile_OK()
{
    // A local copy is sent because Send gets a pointer; a receiver writing through it cannot
    // change the stored id.
    int iInterfaceID = m_iImportInterfaceId;
    Send(ESM_IT_WrongThemeFileAnswered, &iInterfaceID);
    return true;
}

// ---------------------------------------------------------------- export

bool SettingsManager::OnExportTheme(int iInterfaceID, bool bFromModifiedAlert)
{
    if (!m_bInitialized)
        return false;
    // Starts a fresh exchange. A name, folder or overwrite consent left from an earlier export
    // must not carry over into this one.
    m_iExportInterfaceId = iInterfaceID;
    m_sExportFileName.clear();
    m_sExportFolder.clear();
    m_iOverwriteAccepted = 0;
    SShowExportThemeDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sFileName = AlertText::Translated(L"ColorScheme");
    dialog.sExtension = kThemeExtension;
    SettingsNeighbours::GetUserColorThemesFolder(dialog.sFolder);
    // The two members count only when the export grew out of the modified-theme alert, where
    // SMT_SaveModifications has just set them. In a plain Save As they may still hold values from
    // an earlier export, so they are masked to false.
    dialog.bIsFromModifiedDropdown = bFromModifiedAlert && m_bIsFromModifiedDropdown;
    dialog.bIsFromPreferencesOK = bFromModifiedAlert && m_bIsFromPreferencesOK;
    dialog.bIsFromSaveAs = !bFromModifiedAlert;
    Send(ESM_ShowExportThemeDialog, &dialog);
    return true;
}

// Entered from the dialog and again from On_ET_FileNameExistsInFS_OK once the user agrees to
// replace a file. The checks run in full both times; only the stored consent makes the second pass
// get beyond the existing file.
bool SettingsManager::OnExportThemeDialogOK(const std::string& sFileName, const std::string& sFolder,
                                            bool bFromPreferencesOK, bool bFromModifiedDropdown, bool bFromSaveAs)
{
    if (!m_bInitialized || sFileName.empty() || sFolder.empty())
        return false;
    // Consent to overwrite belongs to one file name. After agreeing to replace "A.lwct", typing
    // "B.lwct" brings the question back if that file exists too.
    if (sFileName != m_sExportFileName)
        m_iOverwriteAccepted = 0;
    m_sExportFileName = std::string(sFileName);
    m_sExportFolder = std::string(sFolder);
    if (!ExportThemeChecks())
        return false;
    // Set only after the checks pass, and before DoExportTheme, because ExportThemeTo reads them
    // to choose its messages.
    m_bIsFromPreferencesOK = bFromPreferencesOK;
    m_bIsFromModifiedDropdown = bFromModifiedDropdown;
    m_bIsFromSaveAs = bFromSaveAs;
    Send(ESM_CloseExportThemeDialog, nullptr);
    return DoExportTheme();
}

// The checks run in a fixed order; the first that fails shows its alert.
bool SettingsManager::ExportThemeChecks()
{
    if (!m_bInitialized)
        return false;
    // Blankness is judged without the extension, so ".lwct" and "  .lwct" count as empty. The
    // character check below looks at the full name.
    std::string sBaseName = m_sExportFileName;
    RemoveExtension(sBaseName);
    if (IsEmptyOrSpaces(sBaseName))
        return Treat_ET_FileNameIsEmpty();
    if (!IsValidNameForFileSystem(m_sExportFileName))
        return Treat_ET_NotValidFileName();
    // Skipped once the user has agreed to replace the file; otherwise the same question would
    // return after each "Replace".
    if (m_iOverwriteAccepted == 0 && m_pFileSystemHelper->FileExists(m_sExportFolder + "/" + m_sExportFileName))
        return Treat_ET_FileNameExistsInFS();
    // Comes last and ignores the overwrite consent, so agreeing to replace a file does not allow
    // an application theme's name to be used.
    if (Check_ET_NameMatchAppTheme())
        return Treat_ET_NameMatchAppTheme();
    return true;
}

bool SettingsManager::DoExportTheme()
{
    if (!m_bInitialized)
        return false;
    return PreferencesExportTheme(m_sExportFolder + "/" + m_sExportFileName);
}

// Cuts at the last dot only: "My.Theme.lwct" becomes "My.Theme". A name without a dot stays whole
// and gives false, which the callers here ignore.
bool SettingsManager::RemoveExtension(std::string& sName)
{
    const size_t iDot = sName.rfind('.');
    if (iDot == std::string::npos)
        return false;
    sName.erase(iDot);
    return true;
}

bool SettingsManager::IsEmptyOrSpaces(const std::string& sText)
{
    // An empty text has no character outside the set either, so it also gives true.
    return sText.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

bool SettingsManager::IsValidNameForFileSystem(const std::string& sName)
{
    // The set includes both slashes, so a name that passes adds no further folder level when it is
    // joined to the export folder.
    return sName.find_first_of(kForbiddenNameCharacters) == std::string::npos;
}

// Compares the name without its extension, case included, with the themes shipped in the bundle.
// If that list cannot be had, the answer is "no match" and the export goes on.
bool SettingsManager::Check_ET_NameMatchAppTheme()
{
    std::vector<SColorThemeInfo> vThemes;
    if (!SettingsNeighbours::GetBundleColorThemes(vThemes))
        return false;
    std::string sBaseName = m_sExportFileName;
    RemoveExtension(sBaseName);
    for (const SColorThemeInfo& theme : vThemes)
    {
        if (theme.sThemeName == sBaseName)
            return true;
    }
    return false;
}

bool SettingsManager::Treat_ET_FileNameIsEmpty()
{
    SShow_ET_FileNameIsEmpty alert;
    alert.iInterfaceID = m_iExportInterfaceId;
    alert.messageText = AlertText::Translated(L"File name field is empty or contains only blanks");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = AlertText::Translated(L"Please write a file name.");
    Send(ESM_ET_FileNameIsEmpty, &alert);
    return false;
}

bool SettingsManager::Treat_ET_NotValidFileName()
{
    SShow_ET_NotValidFileName alert;
    alert.iInterfaceID = m_iExportInterfaceId;
    alert.messageText = AlertText::Translated(L"Invalid file name");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText =
        AlertText::Format(L"\"%s\" is not valid. Please write a valid scheme name.", {m_sExportFileName});
    Send(ESM_ET_NotValidFileName, &alert);
    return false;
}

// Asks rather than refuses: the export stops here with false, and On_ET_FileNameExistsInFS_OK
// takes it up again from the stored name and folder.
bool SettingsManager::Treat_ET_FileNameExistsInFS()
{
    SShow_ET_FileNameExistsInFS alert;
    alert.iInterfaceID = m_iExportInterfaceId;
    alert.messageText = AlertText::Format(
        L"\"%s\" already exists in your file system. Do you want to replace it?", {m_sExportFileName});
    alert.defaultButton = AlertText::Translated(L"Replace");
    alert.alternateButton = AlertText::Translated(L"Cancel");
    alert.informativeText =
        AlertText::Format(L"\"%s\" already exists. Replacing it will overwrite its current contents.",
                          {m_sExportFolder + "/" + m_sExportFileName});
    Send(ESM_ET_FileNameExistsInFS, &alert);
    return false;
}

bool SettingsManager::Treat_ET_NameMatchAppTheme()
{
    // Carries only the id and the name, with no texts or buttons, so whoever receives this message
    // has to supply the wording.
    SExportThemeName name;
    name.iInterfaceID = m_iExportInterfaceId;
    name.sFileName = m_sExportFileName;
    Send(ESM_ET_NameMatchAppTheme, &name);
    return false;
}

// Shared by the export alerts that end without an export. It reports only that the alert was
// answered; the stored name and folder stay as they were.
bool SettingsManager::SendExportAnswered()
{
    int iInterfaceID = m_iExportInterfaceId;
    Send(ESM_ET_AlertAnswered, &iInterfaceID);
    return true;
}

bool SettingsManager::On_ET_FileNameIsEmpty_OK()
{
    return SendExportAnswered();
}

bool SettingsManager::On_ET_NotValidFileName_OK()
{
    return SendExportAnswered();
}

bool SettingsManager::On_ET_NameMatchAppTheme_OK()
{
    return SendExportAnswered();
}

bool SettingsManager::On_ET_FileNameExistsInFS_OK(bool bReplace, bool bFromPreferencesOK, bool bFromModifiedDropdown,
                                                  bool bFromSaveAs)
{
    if (!bReplace)
    {
        // Withdraws any consent, so a later OK with the same name asks again.
        m_iOverwriteAccepted = 0;
        return SendExportAnswered();
    }
    // Must be set before the call below, whose checks read it. The name is unchanged there, so the
    // consent is not reset.
    m_iOverwriteAccepted = 1;
    // Copies, because the method takes references and assigns to these very members while it still
    // uses its arguments.
    const std::string sFileName = m_sExportFileName;
    const std::string sFolder = m_sExportFolder;
    return OnExportThemeDialogOK(sFileName, sFolder, bFromPreferencesOK, bFromModifiedDropdown, bFromSaveAs);
}

// ---------------------------------------------------------------- modified theme

bool SettingsManager::SMT_SaveModifications(int iInterfaceID, const std::string& sThemePath, bool bAppTheme,
                                            bool bFromPreferencesOK, bool bFromModifiedDropdown)
{
    // True means that the request was taken up, not that a file was written. ExportThemeTo shows
    // its own alert on failure, and an application theme only opens the export dialog here.
    if (!m_bInitialized)
        return false;
    // Set before either branch, since OnExportTheme copies two of them into the dialog and
    // ExportThemeTo picks its messages by them. With m_bIsFromSaveAs false, a direct save that
    // succeeds sends ESM_ThemeExported.
    m_bIsFromPreferencesOK = bFromPreferencesOK;
    m_bIsFromModifiedDropdown = bFromModifiedDropdown;
    m_bIsFromSaveAs = false;
    // An application theme is never overwritten: it is saved under a new name.
    if (bAppTheme)
        OnExportTheme(iInterfaceID, true);
    else
        ExportThemeTo(sThemePath, iInterfaceID);
    return true;
}

bool SettingsManager::SMT_DiscardModifications(bool bFromPreferencesOK)
{
    if (!m_bInitialized)
        return false;
    // The flag travels by address, so the pointer is good only while this call runs.
    Send(ESM_DiscardThemeModifications, &bFromPreferencesOK);
    return true;
}

bool SettingsManager::SMT_ResetToOriginal()
{
    if (!m_bInitialized)
        return false;
    Send(ESM_ResetThemeToOriginal, nullptr);
    return true;
}

bool SettingsManager::SMT_CancelModifications(bool bFromPreferencesOK)
{
    if (!m_bInitialized)
        return false;
    Send(ESM_CancelThemeModifications, &bFromPreferencesOK);
    return true;
}

// ---------------------------------------------------------------- foreign schemes

bool SettingsManager::OnParseColorScheme(std::string sPath)
{
    if (!m_bInitialized)
        return false;
    bool bRead = false;
    // The path alone selects the parser, case included; anything without ".tmTheme" in it is read
    // as a Vim scheme.
    if (sPath.find(".tmTheme") != std::string::npos)
    {
        bRead = m_pTextmateHelper->ParseTextMateScheme(sPath);
        if (bRead)
        {
            std::map<std::string, STMColor> mScheme;
            m_pTextmateHelper->GetParsedScheme(mScheme);
            // The map is a local, so a receiver must copy whatever it wants to keep.
            Send(ESM_LoadTMColorScheme, &mScheme);
        }
    }
    else
    {
        bRead = m_pVim2Sci->Parse(sPath);
        if (bRead)
        {
            std::map<int, std::vector<std::string>> mScheme;
            m_pVim2Sci->GetColorScheme(mScheme);
            Send(ESM_LoadVimColorScheme, &mScheme);
        }
    }
    // No interface id reaches this method, so the alert goes out with 0.
    if (!bRead)
        SendAlert(0, L"Color scheme import failed", AlertText::Format(L"\"%s\" could not be read.", {sPath}));
    return bRead;
}
