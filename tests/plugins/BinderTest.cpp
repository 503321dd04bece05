// The plug-ins binder on a started core: the second start-up phase sends the
// Plug-ins menu, and the binder hands on the manager's answers.
#include "CoreFixture.h"
#include "PluginsBinder.h"
#include "PluginsRecords.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>

#include <string>
#include <vector>

namespace
{
using PluginsBinderTest = CoreTest;
} // namespace

// The hook goes into the recorder before StartCore, because the menu message arrives while the
// core is starting; a hook set afterwards would miss it.
TEST_F(PluginsBinderTest, StartUpSendsTheMenuWithTheShippedPluginAndTheBinderAnswersTrue)
{
    std::vector<std::string> vMenuNames;
    // Kept apart from the names so that a start-up that sends no menu at all can be told from one
    // that sends an empty menu.
    bool bMenuSent = false;
    m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        // What pRecord points to depends on both the manager and the code, so both are checked
        // before the cast; other refreshes are passed over.
        if (eManager != RecordingAppController::Plugins || iCode != EPLM_SetPluginsMenuItems)
            return;
        bMenuSent = true;
        // Clearing first means a repeated message replaces the names instead of doubling them.
        vMenuNames.clear();
        for (const SMainMenuItemsInfo& plugin : static_cast<SSetPluginsMenuItems*>(pRecord)->vPlugins)
            vMenuNames.push_back(plugin.menuItem.sName);
    };
    ASSERT_TRUE(StartCore(m_recorder));
    EXPECT_TRUE(bMenuSent);
    EXPECT_EQ((std::vector<std::string>{"Installed Plugins"}), vMenuNames);

    PluginsBinder& binder = *PluginsBinder::GetThis();
    EXPECT_TRUE(binder.InstallPlugins());
    EXPECT_TRUE(binder.RefreshPlugins());
    EXPECT_TRUE(binder.ShowPluginsManager());
    EXPECT_FALSE(binder.ShowPluginsErrors());
    EXPECT_EQ(1u, m_recorder.Count(RecordingAppController::Plugins, EPLM_ShowPluginsManager));
}

TEST_F(PluginsBinderTest, TheShippedPluginReadsItsOwnManifestThroughTheBinder)
{
    // Stays -1 when no menu arrives or the menu is empty, so the single ASSERT_GE below covers
    // both cases.
    int iPluginID = -1;
    m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager == RecordingAppController::Plugins && iCode == EPLM_SetPluginsMenuItems)
        {
            const auto* pMenu = static_cast<SSetPluginsMenuItems*>(pRecord);
            // front() on an empty vector is undefined, hence the check.
            if (!pMenu->vPlugins.empty())
                iPluginID = pMenu->vPlugins.front().iPluginID;
        }
    };
    ASSERT_TRUE(StartCore(m_recorder));
    ASSERT_GE(iPluginID, 0);
    std::string sAnswer;
    ASSERT_TRUE(PluginsBinder::GetThis()->GetMessageFromPlugin(
        iPluginID, "{\"api_version\": 1, \"command\": \"GetPluginInfo\", \"synchronous\": true}", sAnswer));
    Json::Value response;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(Json::Reader().parse(sAnswer, response));
    Json::Value manifest;
    // plugin_info is a string that itself holds JSON text, so it takes a second parse: the first
    // opens the answer, this one the manifest inside it.
    ASSERT_TRUE(Json::Reader().parse(response["result"]["plugin_info"].asString(), manifest));
#pragma GCC diagnostic pop
    EXPECT_EQ(0, response["result_code"].asInt());
    EXPECT_EQ("Installed Plugins", manifest["menu_name"].asString());
}
