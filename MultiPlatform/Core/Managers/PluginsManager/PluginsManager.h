#pragma once

#include "EPLM_RefreshCode.h"
#include "FileSystemHelper.h"
#include "ManagerCallbacks.h"
#include "PluginsNeighbours.h"
#include "PluginsRecords.h"

#include <json/value.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SMessageHeader;

// The installed plug-ins, their menu and their error reports. It lives until
// the process ends. Error texts are UTF-8 lines, each ending in a newline;
// names and paths go into them as the bytes they are.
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

    // Operations its binder forwards.
    bool ExecutePlugin(int, const std::string&);
    bool GetMessageFromPlugin(int, const std::string&, std::string&);
    bool OpenPanelResponseForPathDialog(int, int, const std::string&);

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
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();
    static bool NotAvailableYet(void* pManager);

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
};
