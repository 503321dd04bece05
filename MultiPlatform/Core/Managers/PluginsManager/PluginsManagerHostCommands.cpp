/*
 * Answers plug-in requests that do not concern an open editor: shell commands, alerts, reports on
 * installed plug-ins, path questions, stored plug-in data and snippets. The handlers get the
 * manager back from pManager, do the work through its members and hand a code, the data and any
 * error text to the matching Generate function. A failure returns false, and -5 marks a request
 * that could not be used. Requests tied to one plug-in go by the iPluginID argument, not by an id
 * read from the request. The path question is the exception in flow: its success leaves sResponse
 * empty.
 */
#include "AlertText.h"
#include "PluginsManager.h"

#include "Process/Process.h"

#include <cstdio>

namespace
{
// The pointer must have been made from a PluginsManager; the cast cannot check it.
PluginsManager& HostSelf(void* pManager)
{
    return *static_cast<PluginsManager*>(pManager);
}

// Puts the path between two separately translated pieces, so the path itself is not part of any
// translation key.
std::string LoadFailure(const std::string& sPath)
{
    return AlertText::Translated(L"Can't load the file ") + "\"" + sPath + "\"." + AlertText::Translated(L"\n");
}

// The file name without its folder and without its last extension.
std::string SnippetName(const std::string& sPath)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
    // "/a/for.loop.txt" gives "for.loop.txt" here and "for.loop" below; a name whose only dot
    // comes first, such as ".x", ends up empty.
    std::string sName = sPath.substr(sPath.rfind('/') + 1);
    const size_t uDot = sName.rfind('.');
    return uDot == std::string::npos ? sName : sName.substr(0, uDot);
}
} // namespace

// Blocks until the command ends or a limit stops it. sOutput is set only on success; on failure
// the reason is added to sErrors and any partial output is dropped.
bool PluginsManager::RunShellCommand(const std::string& sCommand, std::string& sOutput, std::string& sErrors) const
{
    // The plug-in's command line keeps its shell meaning; it is bounded in
    // time and output so that the waiting interface comes back.
    Process process({"/bin/sh", "-c", sCommand});
    // The limits have to be in place before Run, which does the work and fills the result.
    process.KeepOutput(Process::EPO_KeepAll, kShellOutputCap);
    process.SetTimeLimit(m_iShellTimeLimitMs);
    process.SetWaitForOutputEnd(true);
    SProcessResult result;
    process.Run(result);
    // Only these four flags decide: a command that ran to its end counts as a success here,
    // without a look at its exit status.
    if (result.bStarted && !result.bTimedOut && !result.bCapped && !result.bCancelled)
    {
        sOutput = std::move(result.sOutput);
        return true;
    }
    sErrors += AlertText::Translated(L"Shell Command fails.");
    // The time limit is rounded up to whole seconds, so 1500 ms is reported as 2 and 1000 ms as 1.
    // The 16 MB in the other message is fixed text and does not follow kShellOutputCap. A command
    // that did not start or was cancelled gets just the general line.
    if (result.bTimedOut)
        sErrors += "\n" + AlertText::Format(L"The command was stopped after %s seconds.",
                                            {std::to_string((m_iShellTimeLimitMs + 999) / 1000)});
    else if (result.bCapped)
        sErrors += "\n" + AlertText::Translated(L"The command wrote more than 16 MB.");
    return false;
}

// An empty command is refused with -5, like one that does not parse. Both an unknown plug-in and a
// failed run answer -90, so only the error text tells them apart.
bool PluginsManager::TreatShellExecuteMessage(void* pManager, int iPluginID, SMessageHeader&, const std::string& sRequest,
                                              std::string& sResponse)
{
    std::string sErrors, sCommand, sOutput;
    if (!ParseShellExecuteParameters(sRequest, sCommand, sErrors) || sCommand.empty())
        return GenerateShellExecuteResponse(false, -5, sOutput, sErrors, sResponse), false;
    const PluginsManager& self = HostSelf(pManager);
    // Only installed plug-ins may run commands.
    if (!self.IsInUsePluginID(iPluginID))
    {
        sErrors += AlertText::Translated(L"Shell Command fails.");
        return GenerateShellExecuteResponse(false, -90, sOutput, sErrors, sResponse), false;
    }
    if (!self.RunShellCommand(sCommand, sOutput, sErrors))
        return GenerateShellExecuteResponse(false, -90, sOutput, sErrors, sResponse), false;
    return GenerateShellExecuteResponse(true, 0, sOutput, sErrors, sResponse);
}

// Reports whether the alert could be shown; a refusal by ShowPluginAlert becomes -100.
bool PluginsManager::TreatShowAlertMessage(void* pManager, int, SMessageHeader&, const std::string& sRequest,
                                           std::string& sResponse)
{
    std::string sErrors, sText;
    if (!ParseShowAlertParameters(sRequest, sText, sErrors))
        return GenerateShowAlertResponse(false, -5, sErrors, sResponse), false;
    if (!HostSelf(pManager).ShowPluginAlert(sText))
    {
        sErrors += ErrorLine(L"Can't show the alert.");
        return GenerateShowAlertResponse(false, -100, sErrors, sResponse), false;
    }
    return GenerateShowAlertResponse(true, 0, sErrors, sResponse);
}

// Builds the rows of one plug-in's report, in display order, for both the text answer and the
// console listing. bGap asks for an empty line after the row, which separates the groups.
std::vector<PluginsManager::SReportField> PluginsManager::ReportFields(const SPluginInfo& info)
{
    const auto Names = [](const std::vector<std::string>& vNames)
    {
        // Each name is followed by a space, the last one too; an empty list gives an empty value.
        std::string sText;
        for (const std::string& sName : vNames)
            sText += sName + " ";
        return sText;
    };
    const std::string sStars(86, '*');
    std::vector<SReportField> vFields = {
        {"", sStars, false},
        {"Plugin ID: ", std::to_string(info.iID), false},
        {"Plugin path: ", info.sFolder, true},
        {"Run Method: ", info.sRunMethod, false},
        {"Listen Event: ", Names(info.vListenEvents), true},
        {"Is Visible: ", info.bVisible ? "1" : "0", false},
        {"Is Modal: ", info.bModal ? "1" : "0", false},
        {"Position X: ", std::to_string(info.iPositionX), false},
        {"Position Y: ", std::to_string(info.iPositionY), false},
        {"Width: ", std::to_string(info.iWidth), false},
        {"Height: ", std::to_string(info.iHeight), true},
        {"Menu Item Name: ", info.menuItem.sName, false},
        {"Menu Item Tooltip: ", info.menuItem.sTooltip, false},
        {"Menu Item Key binding, key: ", info.menuItem.sKey, false},
        {"Menu Item Key binding, modifiers: ", std::to_string(info.menuItem.iModifierMask), false},
        {"Menu Item Key binding, modifiers: ", Names(info.menuItem.vModifierNames), true},
    };
    // The number of submenu items varies, so their rows are added here, between the fixed rows
    // above and the closing ones below. The modifiers appear twice under one label, first as the
    // numeric mask and then as names.
    for (const SMenuItemInfo& item : info.vMenuItems)
    {
        vFields.push_back({"Submenu Item Name: ", item.sName, false});
        vFields.push_back({"Submenu Item Tooltip: ", item.sTooltip, false});
        vFields.push_back({"Submenu Item Key binding, key: ", item.sKey, false});
        vFields.push_back({"Submenu Item Key binding, modifiers: ", std::to_string(item.iModifierMask), false});
        vFields.push_back({"Submenu Item Key binding, modifiers: ", Names(item.vModifierNames), true});
    }
    vFields.insert(vFields.end(), {
                                      {"Short Description: ", info.sShortDescription, false},
                                      {"Help Text: ", info.sHelpText, true},
                                      {"Version: ", info.sVersion, false},
                                      {"Author: ", info.sAuthor, false},
                                      {"Requierd Build: ", std::to_string(info.iRequiredBuild), false},
                                      {"", sStars, false},
                                  });
    return vFields;
}

// Joins the rows of every installed plug-in with a break after each, and a second one where bGap
// is set. With no plug-ins the result is just the opening and closing breaks.
std::string PluginsManager::InstalledPluginsString() const
{
    const std::string sBreak = "</br>";
    std::string sText = sBreak;
    for (const auto& entry : m_mPlugins)
    {
        for (const SReportField& field : ReportFields(entry.second))
            sText += field.sLabel + field.sValue + sBreak + (field.bGap ? sBreak : "");
    }
    return sText + sBreak;
}

// Prints the same rows to standard output, ignoring bGap.
void PluginsManager::TestInstalledPlugins() const
{
    std::printf("Installed plug-ins: start\n");
    for (const auto& entry : m_mPlugins)
    {
        for (const SReportField& field : ReportFields(entry.second))
            std::printf("%s%s\n", field.sLabel.c_str(), field.sValue.c_str());
    }
    std::printf("Installed plug-ins: end\n");
    // Standard output may be buffered, for instance when redirected, so the listing is flushed at
    // once.
    std::fflush(stdout);
}

bool PluginsManager::TreatGetInstalledPluginsStringMessage(void* pManager, int, SMessageHeader&, const std::string&,
                                                           std::string& sResponse)
{
    return GenerateGetInstalledPluginsStringResponse(true, 0, HostSelf(pManager).InstalledPluginsString(), std::string(),
                                                     sResponse);
}

bool PluginsManager::TreatGetInstalledPluginsMessage(void* pManager, int, SMessageHeader&, const std::string&,
                                                     std::string& sResponse)
{
    return HostSelf(pManager).GenerateGetInstalledPluginsResponse(true, 0, std::string(), sResponse);
}

// Returns the text of the calling plug-in's own "info.json" as loaded, without interpreting it
// here.
bool PluginsManager::TreatGetPluginInfoMessage(void* pManager, int iPluginID, SMessageHeader&, const std::string&,
                                               std::string& sResponse)
{
    PluginsManager& self = HostSelf(pManager);
    // An id that is not installed reads nothing, least of all an
    // "info.json" in the working folder.
    auto it = self.m_mPlugins.find(iPluginID);
    // For an unknown id this is the bare file name, used only in the error message: the test below
    // stops at its first half and does not load it.
    const std::string sPath = (it == self.m_mPlugins.end() ? std::string() : it->second.sFolder) + "info.json";
    std::string sText;
    if (it == self.m_mPlugins.end() || !self.m_pFileSystemHelper->LoadFile(sPath, sText))
        return GenerateGetPluginInfoResponse(false, -130, sText, LoadFailure(sPath), sResponse), false;
    return GenerateGetPluginInfoResponse(true, 0, sText, std::string(), sResponse);
}

// Passes the question on to the interface and returns without the path. Success therefore means
// only that the question was handed over, and the cleared sResponse holds no answer.
bool PluginsManager::TreatAskForPathMessage(void* pManager, int iPluginID, SMessageHeader& header,
                                            const std::string& sRequest, std::string& sResponse)
{
    PluginsManager& self = HostSelf(pManager);
    std::string sErrors;
    int iRequestID = -1;
    int iCode = 0;
    if (header.bSynchronous)
    {
        sErrors = "\"AskForPath\"" + AlertText::Translated(L" must be a non synchronous message.");
        iCode = -170;
    }
    else if (!ParseAskForPathParameters(sRequest, iRequestID, sErrors))
        iCode = -5;
    if (iCode != 0)
    {
        // Failures always carry -1 as the request id. The answer is sent to the plug-in here and
        // also stays in sResponse.
        GenerateAskForPathResponse(false, iCode, -1, std::string(), sErrors, sResponse);
        self.SendMessageToPlugin(iPluginID, sResponse);
        return false;
    }
    // The record lives on the stack, so the pointer handed over is good only until this function
    // returns.
    SAskForPathRequest record{iPluginID, iRequestID};
    self.SendToInterface(EPLM_AskForPathRequest, &record);
    sResponse.clear();
    return true;
}

// Any refusal by ReadDataFile answers -180, and that includes a "data.json" that does not exist
// yet, so a plug-in that has stored nothing gets a failure, not empty data.
bool PluginsManager::TreatReadPluginDataMessage(void* pManager, int iPluginID, SMessageHeader&, const std::string&,
                                                std::string& sResponse)
{
    std::string sData;
    if (!HostSelf(pManager).ReadDataFile(iPluginID, sData))
        return GenerateReadPluginDataResponse(false, -180, sData, ErrorLine(L"Can't read the plugin data."), sResponse),
               false;
    return GenerateReadPluginDataResponse(true, 0, sData, std::string(), sResponse);
}

// Replaces the stored text as a whole. WriteDataFile's refusals, such as text with a zero byte or
// a link in the file's place, all answer -190.
bool PluginsManager::TreatWritePluginDataMessage(void* pManager, int iPluginID, SMessageHeader&,
                                                 const std::string& sRequest, std::string& sResponse)
{
    std::string sErrors, sData;
    if (!ParseWritePluginDataParameters(sRequest, sData, sErrors))
        return GenerateWritePluginDataResponse(false, -5, sErrors, sResponse), false;
    if (!HostSelf(pManager).WriteDataFile(iPluginID, sData))
    {
        sErrors += ErrorLine(L"Can't write the plugin data.");
        return GenerateWritePluginDataResponse(false, -190, sErrors, sResponse), false;
    }
    return GenerateWritePluginDataResponse(true, 0, sErrors, sResponse);
}

// Lists the files of the bundle or the user snippets folder. The result keeps apart a folder that
// could not be named (ESF_NoFolder) and one that could not be listed, because the caller answers
// them differently.
PluginsManager::ESF_Snippets PluginsManager::CollectSnippetFiles(bool bBundle, std::vector<std::string>& vPaths)
{
    std::string sFolder;
    const bool bHave = bBundle ? m_pNeighbours->GetBundleSnippetsFolder(sFolder)
                               : m_pNeighbours->GetUserSnippetsFolder(sFolder);
    if (!bHave)
        return ESF_NoFolder;
    return m_pFileSystemHelper->GetFiles(sFolder, vPaths, true, true) ? ESF_Listed : ESF_NotListed;
}

bool PluginsManager::TreatGetSnippetsMessage(void* pManager, int, SMessageHeader&, const std::string&,
                                             std::string& sResponse)
{
    PluginsManager& self = HostSelf(pManager);
    std::vector<std::pair<std::string, std::string>> vSnippets;
    std::vector<std::string> vPaths;
    // The bundle folder comes first, so when both would fail, the bundle's failure is the one
    // reported.
    for (const bool bBundle : {true, false})
    {
        const ESF_Snippets eListed = self.CollectSnippetFiles(bBundle, vPaths);
        // This way out writes no answer: sResponse stays as the caller passed it, and only the
        // false result shows the failure.
        if (eListed == ESF_NoFolder)
            return false;
        if (eListed == ESF_NotListed)
        {
            const std::string sErrors = AlertText::Translated(bBundle ? L"Can't find the bundle snippets folder."
                                                                      : L"Can't find the user snippets folder.");
            return GenerateGetSnippetsDataResponse(false, bBundle ? -200 : -201, vSnippets, sErrors, sResponse), false;
        }
    }
    for (const std::string& sPath : vPaths)
    {
        std::string sText;
        // One unreadable file fails the whole request with -202. An empty list is passed instead
        // of the snippets gathered so far, so a partial set is not handed out.
        if (!self.m_pFileSystemHelper->LoadFile(sPath, sText))
            return GenerateGetSnippetsDataResponse(false, -202, {}, LoadFailure(sPath), sResponse), false;
        // Pairs in a vector allow equal names, so two files that differ only in folder or
        // extension both stay in the answer.
        vSnippets.emplace_back(SnippetName(sPath), sText);
    }
    return GenerateGetSnippetsDataResponse(true, 0, vSnippets, std::string(), sResponse);
}
