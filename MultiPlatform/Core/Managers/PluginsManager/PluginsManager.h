#pragma once

#include "EPLM_RefreshCode.h"
#include "FileSystemHelper.h"
#include "ManagerCallbacks.h"
#include "PluginsNeighbours.h"
#include "PluginsRecords.h"

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct STagNode;

// The installed plug-ins, their menu and their error reports. It lives until
// the process ends. Error texts are UTF-8 lines, each ending in a newline;
// names and paths go into them as the bytes they are.
//
// The host side of a plug-in request, the contract that the page bridge of
// a plug-in window keeps:
// 1. GetMessageFromPlugin(id, request, answer) is the whole host side of one
//    request. It maps the request text (UTF-8, exactly as the page passed
//    it) to the answer text; the transport adds nothing to either and keeps
//    nothing between calls. The answer is "" for an asynchronous request,
//    for an empty request and before the manager is started. Its side
//    effects (editor changes, alerts, panels, pushed messages) all happen
//    inside the call, through the managers and the plug-ins callback.
// 2. Every call of nativeApp.messageFromPlugin_(text) is one synchronous call
//    of that function, whatever the request's "synchronous" says. A call
//    without a string argument is an empty request. The core sets no size
//    limit; the bridge carries requests and answers of several megabytes.
// 3. It runs on the main thread and is never re-entered: the bridge never
//    calls it from inside a plug-ins callback that it is handling.
// 4. Pushed messages (code 4) reach the page after the current call has
//    returned, in the order sent; SendMessageToPlugin returns once the
//    interface has queued the text. The page's messageFromCore gets the text
//    as an escaped script string literal, never spliced in raw. So for a
//    synchronous AskForPath the page sees the returned -170 response first,
//    then the pushed copy.
// 5. Only the plug-in's own page gets the bridge: the main frame of the
//    plug-in's window, and only while its document is a file URL inside the
//    plug-in's folder. Sub-frames, other addresses and other web views get
//    none; a request from them is answered "" without calling the core.
class PluginsManager
{
public:
    // A command of the plug-in message protocol, called by its name.
    using PFN_CommandHandler = bool (*)(void* pManager, int iPluginID, SMessageHeader& header, const std::string& sRequest,
                                        std::string& sResponse);

    PluginsManager();
    virtual ~PluginsManager();
    PluginsManager(const PluginsManager&) = delete;
    PluginsManager& operator=(const PluginsManager&) = delete;

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<EPLM_RefreshCode> pfnRefresh, void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    // The other managers as this one reaches them; the default goes through
    // their binders.
    void SetNeighbours(std::unique_ptr<PluginsNeighbours> pNeighbours);

    // Installation, the menu and the reports.
    bool InstallPlugins();
    bool RefreshPlugins();
    bool RemoveAllPlugins();
    bool GetComputerPlugins(std::vector<std::string>& vFolders);
    bool AddPluginInCore(const std::string& sFolder, int& iPluginID);
    bool AddPluginInfo(const std::string& sFolder, int& iPluginID);
    bool DelPluginInCore(int iPluginID);
    void UpdateNextPluginID();
    bool SetPluginsMenuItems();
    bool ShowPluginsErrors();
    bool ShowPluginsManager();
    bool ChangeDefaultPluginName(const std::string& sFolder, const std::string& sName);

    // The manifest: read into the entry of the id, checked, masks computed.
    bool ParsePlugin(const std::string& sPath, int iPluginID, std::string& sErrors);
    bool CheckPluginValues(int iPluginID, std::string& sErrors);
    bool ProcessPluginsValues(int iPluginID);
    static bool CalculateKeyBindingModifiersMask(const std::vector<std::string>& vNames, int& iMask);

    // Typed members of a JSON object. On failure the destination keeps its
    // value (the string array keeps what it appended), ok is cleared and one
    // line is appended. A container that is not an object has no members.
    static bool ReadStringField(const Json::Value& object, const std::string& sKey, std::string& sValue, bool& bOk,
                                std::string& sErrors);
    static bool ReadStringArrayField(const Json::Value& object, const std::string& sKey, std::vector<std::string>& vValues,
                                     bool& bOk, std::string& sErrors);
    static bool ReadBoolField(const Json::Value& object, const std::string& sKey, bool& bValue, bool& bOk,
                              std::string& sErrors);
    static bool ReadIntField(const Json::Value& object, const std::string& sKey, int& iValue, bool& bOk,
                             std::string& sErrors);
    static bool ReadObjectArrayField(const Json::Value& object, const std::string& sKey, Json::Value& value, bool& bOk,
                                     std::string& sErrors);

    // What tests and the next steps read.
    const std::map<int, SPluginInfo>& Plugins() const { return m_mPlugins; }
    const std::map<std::string, PFN_CommandHandler>& Commands() const { return m_mCommands; }
    int AppBuildNumber() const { return m_iAppBuildNumber; }
    const std::string& AppVersion() const { return m_sAppVersion; }
    bool ErrorsFound() const { return m_bErrorsFound; }
    const SShowPluginsErrors& InstallationErrors() const { return m_InstallationErrors; }

    // Running plug-ins and the message exchange.
    bool ExecutePlugin(int iPluginID, const std::string& sTitle);
    bool GetMessageFromPlugin(int iPluginID, const std::string& sRequest, std::string& sAnswer);
    bool OpenPanelResponseForPathDialog(int iPluginID, int iRequestID, const std::string& sPath);
    bool SendMessageToPlugin(int iPluginID, const std::string& sMessage);
    bool AskForPathDialogOk(int iPluginID, int iRequestID, const std::string& sPath);
    bool IsInUsePluginID(int iPluginID) const;
    bool TreaMessageHeader(const std::string& sRequest, SMessageHeader& header, std::string& sResponse);
    static bool ParseMessageHeader(const std::string& sRequest, SMessageHeader& header, int& iCode, std::string& sErrors);
    bool CheckMessageHeaderValues(SMessageHeader header, int& iCode, std::string& sErrors) const;
    static bool GenerateWrongMessageHeaderResponse(const std::string& sCommand, int iCode, const std::string& sErrors,
                                                   std::string& sResponse);
    static bool ReadObjectField(const Json::Value& object, const std::string& sKey, Json::Value& value, bool& bOk,
                                std::string& sErrors);
    bool ShowPluginAlert(const std::string& sText);
    // Parses with the reader's default features; false for text that is no
    // JSON or nests too deep.
    static bool ParseJson(const std::string& sText, Json::Value& root);

    // The plug-in's private "data.json", only ever a regular file in its
    // own folder.
    bool ReadDataFile(int iPluginID, std::string& sData);
    bool WriteDataFile(int iPluginID, const std::string& sData);

    // ShellExecute's bounds.
    static const int kShellTimeLimitMs = 10000;
    static const size_t kShellOutputCap = 16u * 1024u * 1024u;
    void SetShellTimeLimit(int iMilliseconds) { m_iShellTimeLimitMs = iMilliseconds; }

    // Writes the plug-in table to standard output; nothing calls it.
    void TestInstalledPlugins() const;

    // The parameter readers: outputs keep their values where a read fails.
    static bool ParseGetEditorTextParameters(const std::string& sRequest, int& iEditorID, bool& bSelectionOnly,
                                             std::string& sErrors);
    static bool ParsePutEditorTextParameters(const std::string& sRequest, int& iEditorID, bool& bSelectionOnly,
                                             std::string& sText, std::string& sErrors);
    static bool ParseInsertTextParameters(const std::string& sRequest, int& iEditorID, std::string& sText,
                                          std::string& sErrors);
    static bool ParseGetFileLangParameters(const std::string& sRequest, int& iFileID, std::string& sErrors);
    static bool ParseGetFilePathParameters(const std::string& sRequest, int& iFileID, std::string& sErrors);
    static bool ParseGetTagsParameters(const std::string& sRequest, std::string& sLanguage, std::string& sErrors);
    static bool ParseShellExecuteParameters(const std::string& sRequest, std::string& sCommand, std::string& sErrors);
    static bool ParseShowAlertParameters(const std::string& sRequest, std::string& sText, std::string& sErrors);
    static bool ParseShowTooltipParameters(const std::string& sRequest, int& iEditorID, std::string& sText,
                                           std::string& sErrors);
    static bool ParseGotoLineParameters(const std::string& sRequest, int& iEditorID, int& iLine, std::string& sErrors);
    static bool ParseGetFileInfoParameters(const std::string& sRequest, int& iFileID, std::string& sErrors);
    static bool ParseAskForPathParameters(const std::string& sRequest, int& iRequestID, std::string& sErrors);
    static bool ParseWritePluginDataParameters(const std::string& sRequest, std::string& sData, std::string& sErrors);
    static bool ParseGetInstalledPluginsStringParameters(const std::string& sRequest, std::string& sErrors);
    static bool ParseGetInstalledPluginsParameters(const std::string& sRequest, std::string& sErrors);
    static bool ParseGetPluginInfoParameters(const std::string& sRequest, std::string& sErrors);
    static bool ParseReadPluginDataParameters(const std::string& sRequest, std::string& sErrors);
    static bool ParseGetSnippetsParameters(const std::string& sRequest, std::string& sErrors);

    // The response writers: on failure "result" holds only "errors".
    static bool GenerateGetEditorTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sText,
                                              const std::string& sErrors, std::string& sResponse);
    static bool GeneratePutEditorTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                              std::string& sResponse);
    static bool GenerateInsertTextResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                           std::string& sResponse);
    static bool GenerateGetFileLangResponse(bool bSuccess, int iCode, int iFileID, int iLangID, const std::string& sLangName,
                                            const std::string& sLangShortName, const std::string& sErrors,
                                            std::string& sResponse);
    static bool GenerateGetFilePathResponse(bool bSuccess, int iCode, int iFileID, const std::string& sPath,
                                            const std::string& sErrors, std::string& sResponse);
    static bool GenerateGetTagsResponse(bool bSuccess, int iCode, const std::map<std::string, STagNode>& mTags,
                                        const std::string& sErrors, std::string& sResponse);
    static bool GenerateShellExecuteResponse(bool bSuccess, int iCode, const std::string& sOutput,
                                             const std::string& sErrors, std::string& sResponse);
    static bool GenerateShowAlertResponse(bool bSuccess, int iCode, const std::string& sErrors, std::string& sResponse);
    static bool GenerateGetInstalledPluginsStringResponse(bool bSuccess, int iCode, const std::string& sText,
                                                          const std::string& sErrors, std::string& sResponse);
    bool GenerateGetInstalledPluginsResponse(bool bSuccess, int iCode, const std::string& sErrors,
                                             std::string& sResponse) const;
    static bool GenerateGetPluginInfoResponse(bool bSuccess, int iCode, const std::string& sInfo,
                                              const std::string& sErrors, std::string& sResponse);
    static bool GenerateShowTooltipResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                            std::string& sResponse);
    static bool GenerateGotoLineResponse(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors,
                                         std::string& sResponse);
    static bool GenerateGetFileInfoResponse(bool bSuccess, int iCode, int iFileID, const std::string& sPath, int iLangID,
                                            const std::string& sLangName, const std::string& sLangShortName,
                                            const std::string& sErrors, std::string& sResponse);
    static bool GenerateAskForPathResponse(bool bSuccess, int iCode, int iRequestID, const std::string& sPath,
                                           const std::string& sErrors, std::string& sResponse);
    static bool GenerateReadPluginDataResponse(bool bSuccess, int iCode, const std::string& sData,
                                               const std::string& sErrors, std::string& sResponse);
    static bool GenerateWritePluginDataResponse(bool bSuccess, int iCode, const std::string& sErrors,
                                                std::string& sResponse);
    static bool GenerateGetSnippetsDataResponse(bool bSuccess, int iCode,
                                                const std::vector<std::pair<std::string, std::string>>& vSnippets,
                                                const std::string& sErrors, std::string& sResponse);

    // The commands of the plug-in message protocol.
    static bool TreatGetEditorTextMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatPutEditorTextMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatInsertTextMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetFileLangMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetFilePathMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetTagsMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatShellExecuteMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatShowAlertMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetInstalledPluginsStringMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetInstalledPluginsMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetPluginInfoMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatShowTooltipMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGotoLineMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetFileInfoMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatAskForPathMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatReadPluginDataMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatWritePluginDataMessage(void*, int, SMessageHeader&, const std::string&, std::string&);
    static bool TreatGetSnippetsMessage(void*, int, SMessageHeader&, const std::string&, std::string&);

private:
    // What an id of -1 resolves to.
    enum EPA_Active
    {
        EPA_Refused,
        EPA_None,
        EPA_Found,
    };
    // One labelled field of the installed plug-ins report; a gap is one
    // more line break after it.
    struct SReportField
    {
        std::string sLabel;
        std::string sValue;
        bool bGap;
    };

    // The envelope every response shares: on success the filler sets
    // "result", on failure "result" holds only the error text.
    static bool WriteEnvelope(const std::string& sCommand, bool bSuccess, int iCode, const std::string& sErrors,
                              const std::function<void(Json::Value&)>& fnResult, std::string& sResponse);
    // The steps every parameter reader shares; the reader gets the
    // "parameters" object, null when it could not be read.
    static bool ReadParameters(const std::string& sRequest, std::string& sErrors,
                               const std::function<void(const Json::Value&, bool&)>& fnRead);
    static bool ReadIntParameter(const std::string& sRequest, const char* pszKey, int& iValue, std::string& sErrors);
    static bool ReadStringParameter(const std::string& sRequest, const char* pszKey, std::string& sValue,
                                    std::string& sErrors);
    // A fixed error text, translated, with its translated newline.
    static std::string ErrorLine(const wchar_t* pszText);
    // An editor command of one call: its active code (the call's code is one
    // lower), the call's failure text, its reader, its call and its writer.
    struct SEditorCommand
    {
        int iActiveCode;
        const wchar_t* pszFailure;
        bool (*fnParse)(const std::string& sRequest, int& iEditorID, int& iArgument, std::string& sText,
                        std::string& sErrors);
        bool (*fnRun)(PluginsNeighbours& neighbours, int iEditorID, int iArgument, const std::string& sText);
        bool (*fnWrite)(bool bSuccess, int iCode, int iEditorID, const std::string& sErrors, std::string& sResponse);
    };
    static bool EditorOperation(void* pManager, const std::string& sRequest, std::string& sResponse,
                                const SEditorCommand& command);
    bool FilePath(int iFileID, std::string& sPath);
    bool FileLanguage(int iFileID, int& iLangID, std::string& sName, std::string& sShortName);
    EPA_Active ActiveEditor(int& iEditorID);
    EPA_Active ActiveFile(int& iFileID);
    static std::vector<SReportField> ReportFields(const SPluginInfo& info);
    std::string InstalledPluginsString() const;
    bool RunShellCommand(const std::string& sCommand, std::string& sOutput, std::string& sErrors) const;
    enum ESF_Snippets
    {
        ESF_NoFolder,
        ESF_NotListed,
        ESF_Listed,
    };
    // Appends the files of the application's or the user's snippets folder.
    ESF_Snippets CollectSnippetFiles(bool bBundle, std::vector<std::string>& vPaths);
    // What stands at the path, links not followed: 0 nothing, 1 a regular
    // file, 2 anything else.
    static int StandingKind(const std::string& sPath);

    void FillCommandTable();
    bool SendToInterface(EPLM_RefreshCode eCode, void* pRecord);
    // Appends the folders of one plug-ins folder; false when it cannot be had.
    bool AddPluginsFolder(bool bBundle, std::vector<std::string>& vFolders);
    void ReportRefusal(const std::string& sErrorFile, const std::string& sManifest, const std::string& sErrors);
    bool ReadMenuItems(const Json::Value& items, std::vector<SMenuItemInfo>& vItems, std::string& sErrors);
    bool CheckMenuItem(const SMenuItemInfo& item, const std::string& sKeyField, const std::string& sModifiersField,
                       std::string& sErrors) const;

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EPLM_RefreshCode> m_pfnRefresh;
    void* m_pUserParam;
    std::unique_ptr<FileSystemHelper> m_pFileSystemHelper;
    std::map<int, SPluginInfo> m_mPlugins;
    int m_iNextPluginID;
    std::string m_sAppVersion;
    int m_iAppBuildNumber;
    std::map<std::string, PFN_CommandHandler> m_mCommands;
    bool m_bErrorsFound;
    SShowPluginsErrors m_InstallationErrors;
    std::unique_ptr<PluginsNeighbours> m_pNeighbours;
    int m_iShellTimeLimitMs;
};
