#pragma once

#include <string>

class SharedSettsDB;

// This application's row of TApplications.
class ApplicationInfo
{
public:
    ApplicationInfo();
    ~ApplicationInfo();
    ApplicationInfo(const ApplicationInfo&) = delete;
    ApplicationInfo& operator=(const ApplicationInfo&) = delete;

    // Borrows the database.
    bool Init(const std::string& appName, SharedSettsDB* db);
    // Opens a database of its own at dbPath.
    bool Init(const std::string& appName, const std::string& dbPath);

    // Loads the row once; further rows of the same name are deleted.
    void ReadAppInfo();
    // Creates the row, or updates AppVersion and each sharing column whose
    // argument is not 1.
    void UpdateAppInfo(const std::string& appVersion, int usesCommonEditor, int usesCommonServers, int usesCommonProxies,
                       int usesCommonTemplates);

    SharedSettsDB* m_pDB;
    bool m_bOwnsDB;
    bool m_bLoaded;
    int m_nIDApp;
    std::string m_sAppName;
    bool m_bUsesCommonEditor;
    bool m_bUsesCommonServers;
    bool m_bUsesCommonProxies;
    bool m_bUsesCommonTemplates;
    std::string m_sAppVersion;
};
