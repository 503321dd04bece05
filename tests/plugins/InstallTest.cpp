// Discovery and installation: which folders become plug-ins, their ids, the
// order of the menu and manager lists, and plug-ins folders that are missing.
#include "PluginsFixture.h"

#include <dirent.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// The folder's sub-folder names in the order the file system lists them.
std::vector<std::string> ListingOrder(const std::string& sFolder)
{
    // Entries stay in the order readdir gives them and are not sorted, because plug-in ids follow
    // that order. Plain files are not filtered out, so the folder must hold nothing but
    // sub-folders and dot names for the result to match the candidates.
    std::vector<std::string> vNames;
    DIR* pDir = opendir(sFolder.c_str());
    // A folder that can't be opened makes the condition null at once, so the result is an empty
    // list and readdir is never called on a null stream.
    while (const dirent* pEntry = pDir != nullptr ? readdir(pDir) : nullptr)
    {
        // The first character is enough to drop ".", ".." and hidden folders together.
        if (pEntry->d_name[0] != '.')
            vNames.push_back(pEntry->d_name);
    }
    if (pDir != nullptr)
        closedir(pDir);
    return vNames;
}

// The record's order is kept, so a comparison with this list checks the order of the menu as well
// as its names.
std::vector<std::string> MenuNames(const SSetPluginsMenuItems& record)
{
    std::vector<std::string> vNames;
    for (const SMainMenuItemsInfo& plugin : record.vPlugins)
        vNames.push_back(plugin.menuItem.sName);
    return vNames;
}

// The name goes between JSON quotes without escaping, so it must not hold a quote or a backslash.
std::string Named(const std::string& sName)
{
    return ManifestText({{"menu_name", "\"" + sName + "\""}});
}

using InstallTest = PluginsTest;
} // namespace

// A folder whose manifest is refused still takes a number. If the listing is alpha, broken, gamma,
// the table holds alpha as 0 and gamma as 2. InstallPlugins still returns true, because one bad
// manifest does not fail the whole run.
TEST_F(InstallTest, ARefusedPluginUsesUpItsIdUntilARefreshWithoutIt)
{
    WritePluginFolder(m_sUser, "alpha", ManifestText());
    const std::string sBroken = WritePluginFolder(m_sUser, "broken", "{}");
    WritePluginFolder(m_sUser, "gamma", ManifestText());

    EXPECT_TRUE(m_manager.InstallPlugins());
    std::map<std::string, int> mExpected;
    // The expected ids are worked out from the real listing, since the file system may give the
    // three folders in any order and fixed numbers would fail on some machines.
    const std::vector<std::string> vOrder = ListingOrder(m_sUser);
    for (size_t i = 0; i < vOrder.size(); ++i)
    {
        if (vOrder[i] != "broken")
            mExpected[vOrder[i]] = static_cast<int>(i);
    }
    EXPECT_EQ(mExpected, IdsByName());

    // With the broken folder gone the refresh numbers from 0 again, which closes the gap, and the
    // errors kept from the first run are dropped.
    ASSERT_TRUE(RemoveTree(sBroken));
    EXPECT_TRUE(m_manager.RefreshPlugins());
    std::vector<int> vIDs;
    for (const auto& entry : m_manager.Plugins())
        vIDs.push_back(entry.first);
    EXPECT_EQ((std::vector<int>{0, 1}), vIDs);
    EXPECT_FALSE(m_manager.ErrorsFound());
}

// Entries that are no candidates differ from refused manifests: they give no error and use up no
// id, so "good" gets 0 wherever it stands in the listing.
TEST_F(InstallTest, OnlyFoldersWithBothFilesAreCandidatesAndTheRestIsSkippedSilently)
{
    const std::string sGood = WritePluginFolder(m_sUser, "good", ManifestText());
    WritePluginFolder(m_sUser, "manifest-only", ManifestText(), false);
    WritePluginFolder(m_sUser, "page-only", std::nullopt);
    WritePluginFolder(m_sUser, ".hidden", ManifestText());
    WritePluginFolder(m_sUser, "Snippets", std::nullopt, false);
    WriteBytes(m_sUser + "Snippets/page.html", "<p>");
    // A manifest lying directly in the plug-ins folder must not turn that folder, or the file
    // itself, into a plug-in.
    WriteBytes(m_sUser + "info.json", ManifestText());
    const std::string sOutside = WritePluginFolder(m_env.Root(), "outside", ManifestText());
    // The link leads to a complete plug-in folder outside the plug-ins folder, so only its being a
    // link can be the reason it is left out.
    ASSERT_EQ(0, symlink(sOutside.c_str(), (m_sUser + "linked").c_str()));

    EXPECT_TRUE(m_manager.InstallPlugins());
    EXPECT_EQ((std::map<std::string, int>{{"good", 0}}), IdsByName());
    EXPECT_FALSE(m_manager.ErrorsFound());
    EXPECT_EQ(sGood, m_manager.Plugins().at(0).sFolder);
}

// The user's plug-in is written first, so the order of creation can't be what puts the bundle's
// plug-in at id 0.
TEST_F(InstallTest, BundlePluginsComeBeforeTheUsersInTheMenuAndTheManagerList)
{
    WritePluginFolder(m_sUser, "u", Named("User"));
    WritePluginFolder(m_sBundle, "b", Named("Bundle"));
    ASSERT_TRUE(m_manager.InstallPlugins());
    const auto* pMenu = m_callback.Last<SSetPluginsMenuItems>(EPLM_SetPluginsMenuItems);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_EQ((std::vector<std::string>{"Bundle", "User"}), MenuNames(*pMenu));
    EXPECT_EQ(0, pMenu->vPlugins[0].iPluginID);
    EXPECT_EQ(1, pMenu->vPlugins[1].iPluginID);

    ASSERT_TRUE(m_manager.ShowPluginsManager());
    const auto* pList = m_callback.Last<SShowPluginsManager>(EPLM_ShowPluginsManager);
    ASSERT_NE(nullptr, pList);
    ASSERT_EQ(2u, pList->vPlugins.size());
    EXPECT_EQ("Bundle", pList->vPlugins[0].menuItem.sName);
    EXPECT_EQ("User", pList->vPlugins[1].menuItem.sName);
    EXPECT_EQ("A plug-in", pList->vPlugins[1].sShortDescription);
    EXPECT_EQ("Help", pList->vPlugins[1].sHelpText);
}

// Each installed plug-in gets its own removal call, and the menu is sent once, after the last of
// them.
TEST_F(InstallTest, ARefreshReleasesEveryWindowInIdOrderBeforeTheTableEmpties)
{
    for (const char* pName : {"a", "b", "c"})
        WritePluginFolder(m_sUser, pName, ManifestText());
    ASSERT_TRUE(m_manager.InstallPlugins());
    // The calls made by the first installation are dropped here, or they would come ahead of the
    // refresh in the list of codes.
    m_callback.Reset();
    ASSERT_TRUE(m_manager.RefreshPlugins());
    ASSERT_EQ((std::vector<int>{EPLM_RemovePlugin, EPLM_RemovePlugin, EPLM_RemovePlugin, EPLM_SetPluginsMenuItems}),
              m_callback.Codes());
    // The removal record is a bare int. The any_cast throws if it holds another type, which fails
    // the test.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(i, std::any_cast<int>(m_callback.m_vCalls[i].record));
    EXPECT_EQ(3u, m_manager.Plugins().size());
}

// The table is keyed by id and not by folder, so a second run adds the same folder again under the
// next id, here 0 and then 1. Callers that want a fresh table must clear it first.
TEST_F(InstallTest, InstallingTwiceWithoutClearInstallsEveryPluginTwice)
{
    WritePluginFolder(m_sUser, "a", ManifestText());
    ASSERT_TRUE(m_manager.InstallPlugins());
    ASSERT_TRUE(m_manager.InstallPlugins());
    ASSERT_EQ(2u, m_manager.Plugins().size());
    EXPECT_EQ(m_manager.Plugins().at(0).sFolder, m_manager.Plugins().at(1).sFolder);
    EXPECT_TRUE(m_manager.Clear());
    EXPECT_TRUE(m_manager.Plugins().empty());
}

TEST_F(InstallTest, AUserFolderThatCannotBeHadLeavesTheBundlePluginsInstalledAndListed)
{
    WritePluginFolder(m_sBundle, "b", Named("Bundle"));
    const struct
    {
        const char* pName;
        std::optional<std::string> sUserFolder;
    } kCases[] = {{"no answer", std::nullopt}, {"no such folder", m_env.Root() + "nowhere/"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pName);
        // Both resets are needed for each case: without Clear the bundle plug-in would be added
        // again under a further id, and without Reset the menu found could be the previous case's.
        m_manager.Clear();
        m_callback.Reset();
        m_pNeighbours->m_sUserFolder = c.sUserFolder;
        // False reports the folder that could not be had, not an empty result: the bundle plug-in
        // is in the table and the menu is still sent.
        EXPECT_FALSE(m_manager.InstallPlugins());
        EXPECT_EQ((std::map<std::string, int>{{"b", 0}}), IdsByName());
        const auto* pMenu = m_callback.Last<SSetPluginsMenuItems>(EPLM_SetPluginsMenuItems);
        ASSERT_NE(nullptr, pMenu);
        EXPECT_EQ((std::vector<std::string>{"Bundle"}), MenuNames(*pMenu));
    }
}

TEST_F(InstallTest, WithNeitherFolderTheMenuHasOnlyItsFixedItemsAndTheTaskBarIsHidden)
{
    m_pNeighbours->m_sBundleFolder.reset();
    m_pNeighbours->m_sUserFolder.reset();
    EXPECT_FALSE(m_manager.InstallPlugins());
    const auto* pMenu = m_callback.Last<SSetPluginsMenuItems>(EPLM_SetPluginsMenuItems);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_TRUE(pMenu->vPlugins.empty());
    EXPECT_EQ("Create New Plugin", pMenu->sCreateTitle);
    // Missing folders are no plug-in errors, so the menu's error flag stays off even though the
    // installation returned false.
    EXPECT_FALSE(pMenu->bErrorsFound);
    EXPECT_EQ((std::vector<std::string>{"HideTaskBarMessage"}), m_pNeighbours->m_vLines);
}

TEST_F(InstallTest, AfterTheUserFolderGoesARefreshSendsAMenuThatMatchesTheTable)
{
    WritePluginFolder(m_sBundle, "b", Named("Bundle"));
    WritePluginFolder(m_sUser, "u", Named("User"));
    ASSERT_TRUE(m_manager.InstallPlugins());
    ASSERT_TRUE(RemoveTree(m_sUser));
    EXPECT_TRUE(m_manager.RefreshPlugins());
    const auto* pMenu = m_callback.Last<SSetPluginsMenuItems>(EPLM_SetPluginsMenuItems);
    ASSERT_NE(nullptr, pMenu);
    // The size is compared with the table and the name with the menu, so a menu still listing the
    // removed plug-in fails either way.
    ASSERT_EQ(m_manager.Plugins().size(), pMenu->vPlugins.size());
    EXPECT_EQ((std::vector<std::string>{"Bundle"}), MenuNames(*pMenu));
}

TEST_F(InstallTest, LifecycleRefusesBeforeInitAndKeepsTheCommandTableAcrossClear)
{
    // This manager is separate from the fixture's and was never started, so every call on it must
    // return false.
    PluginsManager manager;
    EXPECT_FALSE(manager.InstallPlugins());
    EXPECT_FALSE(manager.Clear());
    EXPECT_FALSE(manager.ShowPluginsManager());
    EXPECT_FALSE(manager.ShowPluginsErrors());
    EXPECT_FALSE(manager.ChangeDefaultPluginName("/tmp/x", "Name"));
    EXPECT_FALSE(manager.RegisterCallback(RecordingPluginsCallback::Callback, &m_callback));

    EXPECT_EQ(18u, m_manager.Commands().size());
    EXPECT_EQ("2.0", m_manager.AppVersion());
    EXPECT_EQ(1, m_manager.AppBuildNumber());
    // Clear empties the plug-in table but leaves the commands and the build number, which belong
    // to the start-up and are not read again by an installation.
    ASSERT_TRUE(m_manager.Clear());
    EXPECT_EQ(18u, m_manager.Commands().size());
    EXPECT_EQ(1u, m_manager.Commands().count("GetSnippets"));
    EXPECT_EQ(1, m_manager.AppBuildNumber());
}
