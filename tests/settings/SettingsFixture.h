#pragma once

#include "SettingsHelper.h"
#include "SharedSettsDB.h"
#include "SqlFile.h"
#include "TestEnvironment.h"

#include <string>

// A store whose log lines are kept for the test instead of printed.
class QuietSettsDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string& text) override { m_sLog += text; }
    std::string m_sLog;
};

// Records the application's migration and opens stores with a short busy
// timeout so a locked file fails fast.
class RecordingHelper : public SettingsHelper
{
public:
    bool UpdateApplicationData() override
    {
        ++m_iMigrations;
        m_sSeenDataBaseVersion = m_sDataBaseVersion;
        m_sSeenAppVersion = m_sAppVersion;
        return m_bMigrationResult;
    }
    SharedSettsDB* CreateDataBase() override
    {
        QuietSettsDB* db = new QuietSettsDB();
        db->SetBusyTimeout(200);
        return db;
    }
    SharedSettsDB* Db() const { return m_pSettingsDB; }
    int IDApp() const { return m_nIDApp; }

    int m_iMigrations = 0;
    bool m_bMigrationResult = true;
    std::string m_sSeenDataBaseVersion;
    std::string m_sSeenAppVersion;
};

class SettingsTest : public IsolatedTest
{
protected:
    static constexpr const char* kApp = "Quenbrook Loomwright";

    std::string DbPath() const { return m_env.Home() + ".local/share/Quenbrook Software/Common/SharedSettings.qbs"; }
    static std::string ShippedSeed() { return TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"; }
    // A copy of the shipped seed with more SQL run on it.
    std::string SeedWith(const std::string& sql, const std::string& name = "seed.qbs");
    std::string CommonFolder() const { return m_env.Home() + ".local/share/Quenbrook Software/Common"; }
    // The user's file made from the shipped seed, then changed by SQL.
    void MakeUserDb(const std::string& sql);
    static std::string Mode(const std::string& path);
};
