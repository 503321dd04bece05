/*
 * Runs the external settings-transfer program that imports or exports a color theme, and turns its
 * outcome into messages. RunTransferTool builds the command and fills an SProcessResult; its
 * callers pass that result on to ReportTransferFailure, which words the alert. After an import the
 * colors are reloaded and announced, while an export announces itself only on success. The
 * from-flags must be set before ExportThemeTo runs, since they choose its messages.
 */
#include "SettingsManager.h"

#include "AlertText.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "MySettingsHelper.h"
#include "Process/Process.h"
#include "SettingsNeighbours.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
// The name under which this application is registered in the settings file.
const char* const kRegisteredAppName = "Quenbrook Loomwright";
// The tool reads the password under this name, so both sides must agree on it.
const char* const kPasswordVariable = "SETTINGS_TRANSFER_PASSWORD";
// Enough of the tool's output to see why it failed.
const size_t kKeptOutputBytes = 8192;
} // namespace

bool SettingsManager::PreferencesImportTheme(const std::string& sPath, bool bRefreshEditors, bool bNotify)
{
    if (!m_bInitialized)
        return false;
    SProcessResult result;
    const bool bImported = RunTransferTool(true, sPath, result);
    // A program that never ran has changed nothing, so there is nothing to reload. Once it has
    // started, even a failed import goes on to the reload below, because the tool may have stored
    // part of the colors.
    if (!result.bStarted)
    {
        ReportTransferFailure(true, sPath, result, m_iImportInterfaceId);
        return false;
    }
    // A failed import leaves the theme pop-up on the colours it really holds.
    if (bImported)
        MakeCurrentIfListed(sPath);
    // Comes after the current theme is set, so that the preferences sent below are read with the
    // new choice in place.
    SPreferences prefs;
    ReloadColors(prefs);
    if (bRefreshEditors)
        SettingsNeighbours::RefreshAllEditorSettings();
    if (bNotify)
        Send(ESM_ReloadPreferences, &prefs);
    if (!bImported)
        ReportTransferFailure(true, sPath, result, m_iImportInterfaceId);
    return bImported;
}

// The theme setting is a position in the list, not a path: a file found third is stored as 2.
// Paths must match exactly, and a file that is not listed leaves the setting alone.
void SettingsManager::MakeCurrentIfListed(const std::string& sPath)
{
    std::vector<SColorThemeInfo> vThemes;
    SettingsNeighbours::GetColorThemes(vThemes);
    for (size_t i = 0; i < vThemes.size(); ++i)
    {
        if (vThemes[i].sPath != sPath)
            continue;
        // Without the record the choice is simply not stored; the import still counts as done.
        if (ExtraSettings* pExtra = Record<ExtraSettings>(ESM_ExtraSettings))
            pExtra->SetProgramSetting("CurrentTheme", static_cast<int>(i));
        return;
    }
}

bool SettingsManager::PreferencesExportTheme(const std::string& sPath)
{
    if (!m_bInitialized)
        return false;
    // Uses the id stored by OnExportTheme, whereas SMT_SaveModifications calls ExportThemeTo
    // directly with the id it was given.
    return ExportThemeTo(sPath, m_iExportInterfaceId);
}

// A failed export sends neither 14 nor 15: either would drop the user's
// unsaved colour changes.
bool SettingsManager::ExportThemeTo(const std::string& sPath, int iInterfaceID)
{
    SProcessResult result;
    if (!RunTransferTool(false, sPath, result))
    {
        ReportTransferFailure(false, sPath, result, iInterfaceID);
        return false;
    }
    // Save As sends only this message and a save from the drop-down only the next one. An export
    // from the preferences' OK that is not a Save As sends both, in this order.
    if (m_bIsFromSaveAs || m_bIsFromPreferencesOK)
    {
        std::string sWritten = sPath;
        Send(ESM_SetThemeAfterExport, &sWritten);
    }
    if (!m_bIsFromSaveAs)
    {
        bool bFromDropdown = m_bIsFromModifiedDropdown;
        Send(ESM_ThemeExported, &bFromDropdown);
    }
    return true;
}

// Started with an argument vector, so no byte of a path or name is ever read
// by a shell. The password travels in the environment only, and only when the
// settings file asks for one.
bool SettingsManager::RunTransferTool(bool bImport, const std::string& sThemePath, SProcessResult& result)
{
    // A path set for tests takes precedence over the one the project supplies.
    std::string sTool = m_sToolForTests;
    if (sTool.empty())
        SettingsNeighbours::GetImportExportExec(sTool);
    if (sTool.empty())
    {
        // The result is filled in as for a failed start, so callers treat a missing program and
        // one that will not run alike.
        result.bStarted = false;
        result.sStartError = std::strerror(ENOENT);
        return false;
    }
    std::string sDatabase;
    SettingsNeighbours::GetSharedSettingsFile(sDatabase);
    // An import thus runs as: tool -i colors -n name -c database -f theme. The direction is the
    // one argument that differs for an export.
    Process tool({sTool, bImport ? "-i" : "-e", "colors", "-n", kRegisteredAppName, "-c", sDatabase, "-f", sThemePath});
    // Starts from no value; the password is put in only below, once the database says that it is
    // protected.
    tool.SetVariable(kPasswordVariable, std::nullopt);
    SharedSettsDB* pDB = m_pSettingsHelper->GetDataBase();
    bool bProtected = false;
    // All three must hold. If the flag cannot be read, the tool runs without a password and
    // reports through its exit status.
    if (pDB != nullptr && pDB->ReadUsesPassword(bProtected) && bProtected)
        tool.SetVariable(kPasswordVariable, pDB->GetDbPassword());
    tool.KeepOutput(Process::EPO_KeepTail, kKeptOutputBytes);
    tool.Run(result);
    // Status 0 counts only for a program that started and ended by itself; one stopped by a signal
    // has failed whatever iExitStatus holds.
    return result.bStarted && result.bExited && result.iExitStatus == 0;
}

namespace
{
// The order of the tests matters: a signal number means something only if the program started, and
// an exit status only if it ended by itself.
std::string TransferFailureReason(bool bImport, const SProcessResult& result)
{
    if (!result.bStarted)
        return AlertText::Format(L"The settings-transfer program could not be started: %s.", {result.sStartError});
    if (!result.bExited)
        return AlertText::Format(L"settings-transfer was stopped by signal %d.", {std::to_string(result.iSignal)});
    // These numbers are a contract with the tool. Status 6 covers a failed read or write of the
    // theme, so its wording depends on the direction, and an unlisted status is shown as its
    // number.
    switch (result.iExitStatus)
    {
    case 2:
        return AlertText::Translated(L"The settings database could not be opened.");
    case 3:
        return AlertText::Translated(L"The application is not registered in the settings database.");
    case 4:
        return AlertText::Translated(L"The settings database could not be read.");
    case 5:
        return AlertText::Translated(L"The settings database password was not accepted.");
    case 6:
        return bImport ? AlertText::Translated(L"The file is not a valid color theme, or the colors could not be stored.")
                       : AlertText::Translated(L"The file could not be written.");
    default:
        return AlertText::Format(L"settings-transfer ended with status %d.", {std::to_string(result.iExitStatus)});
    }
}
} // namespace

void SettingsManager::ReportTransferFailure(bool bImport, const std::string& sThemePath, const SProcessResult& result,
                                            int iInterfaceID)
{
    // The tool never prints the password, so its words can go to the log.
    if (!result.sOutput.empty())
        std::fprintf(stderr, "settings-transfer: %s\n", result.sOutput.c_str());
    // The first sentence ends in a space because the reason is appended directly after it.
    const std::string sInformative =
        AlertText::Format(bImport ? L"\"%s\" could not be imported. " : L"\"%s\" could not be written. ", {sThemePath}) +
        TransferFailureReason(bImport, result);
    SendAlert(iInterfaceID, bImport ? L"Theme import failed" : L"Theme export failed", sInformative);
}

// The heading is translated here, but sInformative is shown as it comes, so callers must pass text
// that is already translated and filled in.
void SettingsManager::SendAlert(int iInterfaceID, const wchar_t* pszMessage, const std::string& sInformative)
{
    SShowSettingsAlert alert;
    alert.iInterfaceID = iInterfaceID;
    alert.messageText = AlertText::Translated(pszMessage);
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = sInformative;
    Send(ESM_ShowSettingsAlert, &alert);
}
