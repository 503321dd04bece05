// The plug-ins the build lays out, and the plug-in project template, install
// without errors.
#include "PluginsFixture.h"

#include "FileSystemHelper.h"

#include <string>
#include <vector>

namespace
{
class ShippedPluginsTest : public PluginsTest
{
protected:
    // Has to be called before InstallPlugins, which then finds the plug-ins of the build's
    // resources folder as the bundled ones.
    void UseShippedBundle() { m_pNeighbours->m_sBundleFolder = TestEnvironment::ResourcesFolder() + "Plugins/"; }
};
} // namespace

TEST_F(ShippedPluginsTest, TheSamplePluginInstallsAndTheSnippetsFolderHoldsFiles)
{
    UseShippedBundle();
    EXPECT_TRUE(m_manager.InstallPlugins());
    EXPECT_FALSE(m_manager.ErrorsFound());
    const auto mIDs = IdsByName();
    // Checked with an assertion because the lookups on the next line would throw for a missing
    // name.
    ASSERT_EQ(1u, mIDs.count("Installed Plugins"));
    EXPECT_EQ(0, m_manager.Plugins().at(mIDs.at("Installed Plugins")).iRequiredBuild);

    FileSystemHelper helper;
    ASSERT_TRUE(helper.Init());
    std::vector<std::string> vSnippets;
    ASSERT_TRUE(helper.GetFiles(TestEnvironment::ResourcesFolder() + "Plugins/Snippets/", vSnippets, true, true));
    EXPECT_FALSE(vSnippets.empty());
}

TEST_F(ShippedPluginsTest, ACopyOfThePluginTemplateInstallsBeforeAndAfterItIsRenamed)
{
    FileSystemHelper helper;
    ASSERT_TRUE(helper.Init());
    std::string sCopy;
    // The copy goes into the user's plug-ins folder, where the installation picks it up like any
    // other plug-in.
    ASSERT_TRUE(helper.CopyFolder(TestEnvironment::ResourcesFolder() + "templates/examplefiles/Loomwright Plugin", m_sUser,
                                  "New Plugin", sCopy));
    ASSERT_TRUE(m_manager.InstallPlugins());
    EXPECT_FALSE(m_manager.ErrorsFound());
    EXPECT_EQ((std::map<std::string, int>{{"New Plugin", 0}}), IdsByName());

    // The tab and the quotes only survive if they are escaped when the manifest is rewritten;
    // otherwise the refresh would fail to parse it and report an error.
    ASSERT_TRUE(m_manager.ChangeDefaultPluginName(m_sUser + "New Plugin", "Tab\tand \"quote\""));
    ASSERT_TRUE(m_manager.RefreshPlugins());
    EXPECT_FALSE(m_manager.ErrorsFound());
    ASSERT_EQ(1u, m_manager.Plugins().size());
    // The renamed plug-in is still the only one and is found under id 0, as before the renaming.
    EXPECT_EQ("Tab\tand \"quote\"", m_manager.Plugins().at(0).menuItem.sName);
}
