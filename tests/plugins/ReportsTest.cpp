// How a refused plug-in is reported: its error.txt, the errors list, the
// task bar and the menu record; and an error.txt that is a link.
#include "PluginsFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// Compared whole with what the fixture's neighbours noted down, where " (link)" follows the text.
const std::string kTaskBarText = "Errors were found during plugin installation. Click here to review them.";

// The home folder must end in a slash. A trashed file has two parts, the file itself and a
// ".trashinfo" of the same name, and both must exist. lstat looks at the entry itself, so a
// trashed link counts even when its target is gone.
bool IsInTrash(const std::string& sHome, const std::string& sName)
{
    struct stat st;
    const std::string sTrash = sHome + ".local/share/Trash/";
    return lstat((sTrash + "files/" + sName).c_str(), &st) == 0 &&
           stat((sTrash + "info/" + sName + ".trashinfo").c_str(), &st) == 0;
}

using ReportsTest = PluginsTest;
} // namespace

TEST_F(ReportsTest, ARefusedPluginIsReportedInItsErrorFileTheListTheTaskBarAndTheMenu)
{
    WritePluginFolder(m_sUser, "good", ManifestText());
    // The values are raw JSON, so 1 and 2 are numbers where a boolean and a string are wanted. A
    // refused plug-in does not make InstallPlugins fail.
    const std::string sBad = WritePluginFolder(m_sUser, "bad", ManifestText({{"is_modal", "1"}, {"author", "2"}}));
    ASSERT_TRUE(m_manager.InstallPlugins());

    // Checking goes on after the first bad field, and both lines land in one text, which the file
    // and the list share.
    const std::string sLines = "Value of \"is_modal\" is not a boolean.\nValue of \"author\" is not a string.\n";
    EXPECT_EQ(sLines, ReadFileText(sBad + "error.txt"));
    // The list has one entry for each refused plug-in, not for each error.
    ASSERT_EQ(1u, m_manager.InstallationErrors().vErrors.size());
    EXPECT_EQ(sBad + "info.json", m_manager.InstallationErrors().vErrors[0].sPath);
    EXPECT_EQ(sLines, m_manager.InstallationErrors().vErrors[0].sErrors);
    EXPECT_EQ((std::vector<std::string>{"ShowTaskBarMessage", "SendTaskBarMessage " + kTaskBarText + " (link)"}),
              m_pNeighbours->m_vLines);

    const auto* pMenu = m_callback.Last<SSetPluginsMenuItems>(EPLM_SetPluginsMenuItems);
    ASSERT_NE(nullptr, pMenu);
    const std::vector<std::string> vTexts = {pMenu->sCreateTitle,  pMenu->sCreateTooltip, pMenu->sRefreshTitle,
                                             pMenu->sRefreshTooltip, pMenu->sErrorsTitle,  pMenu->sErrorsTooltip,
                                             pMenu->sSpare1,       pMenu->sSpare2};
    EXPECT_EQ((std::vector<std::string>{"Create New Plugin", "Create a new plugin using the default plugin template",
                                        "Refresh Plugin List", "Refresh the current list of plugins",
                                        "Show Plugins Errors", "Show plugins errors", "", ""}),
              vTexts);
    // Only the good plug-in reaches the menu, under the "menu_name" of its manifest and not under
    // its folder's name "good".
    ASSERT_EQ(1u, pMenu->vPlugins.size());
    EXPECT_EQ("Plugin", pMenu->vPlugins[0].menuItem.sName);
    EXPECT_EQ("Runs the plug-in", pMenu->vPlugins[0].menuItem.sTooltip);
    EXPECT_TRUE(pMenu->bErrorsFound);
}

TEST_F(ReportsTest, ShowPluginsErrorsHidesTheTaskBarAndSendsTheListOnlyAfterErrors)
{
    WritePluginFolder(m_sUser, "good", ManifestText());
    ASSERT_TRUE(m_manager.InstallPlugins());
    // Forgets what the installation itself sent, so that whatever is recorded next comes from
    // ShowPluginsErrors alone.
    m_callback.Reset();
    m_pNeighbours->m_vLines.clear();
    EXPECT_FALSE(m_manager.ShowPluginsErrors());
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    EXPECT_TRUE(m_pNeighbours->m_vLines.empty());

    // "[]" is well-formed JSON but not an object, so it passes the parser and is refused by the
    // next check.
    const std::string sBad = WritePluginFolder(m_sUser, "bad", "[]");
    ASSERT_TRUE(m_manager.RefreshPlugins());
    m_callback.Reset();
    m_pNeighbours->m_vLines.clear();
    EXPECT_TRUE(m_manager.ShowPluginsErrors());
    EXPECT_EQ((std::vector<std::string>{"HideTaskBarMessage"}), m_pNeighbours->m_vLines);
    ASSERT_EQ((std::vector<int>{EPLM_ShowPluginsErrors}), m_callback.Codes());
    const auto* pErrors = m_callback.Last<SShowPluginsErrors>(EPLM_ShowPluginsErrors);
    ASSERT_NE(nullptr, pErrors);
    ASSERT_EQ(1u, pErrors->vErrors.size());
    EXPECT_EQ(sBad + "info.json", pErrors->vErrors[0].sPath);
    EXPECT_EQ("The file \"" + sBad + "info.json\" does not hold a JSON object.\n", pErrors->vErrors[0].sErrors);
}

TEST_F(ReportsTest, AFixedPluginsOldErrorFileGoesToTheTrash)
{
    // "{}" is an object without any of the fields, enough for an error.txt to be written; the next
    // step repairs the manifest in the same folder.
    const std::string sFolder = WritePluginFolder(m_sUser, "fixable", "{}");
    ASSERT_TRUE(m_manager.InstallPlugins());
    ASSERT_TRUE(Exists(sFolder + "error.txt"));

    WriteBytes(sFolder + "info.json", ManifestText());
    ASSERT_TRUE(m_manager.RefreshPlugins());
    EXPECT_FALSE(Exists(sFolder + "error.txt"));
    EXPECT_TRUE(IsInTrash(m_env.Home(), "error.txt"));
    // The key is the folder's name, since the manifest's own menu name is "Plugin".
    EXPECT_EQ((std::map<std::string, int>{{"fixable", 0}}), IdsByName());
    // The lines were not cleared after the installation, so its two messages come first and the
    // refresh adds only the hiding.
    EXPECT_EQ((std::vector<std::string>{"ShowTaskBarMessage", "SendTaskBarMessage " + kTaskBarText + " (link)",
                                        "HideTaskBarMessage"}),
              m_pNeighbours->m_vLines);
}

TEST_F(ReportsTest, AnErrorFileThatIsALinkNeverChangesWhatItPointsTo)
{
    const std::string sOutside = m_env.WriteFile("outside/start.sh", "#!/bin/sh\necho keep\n");
    const std::string sFolder = WritePluginFolder(m_sUser, "copied", "{\"run_method\": 3}");
    // Writing through this link would overwrite the script outside the plug-in's folder, so its
    // content must be the same afterwards, while the errors still reach the list.
    ASSERT_EQ(0, symlink(sOutside.c_str(), (sFolder + "error.txt").c_str()));
    ASSERT_TRUE(m_manager.InstallPlugins());
    EXPECT_EQ("#!/bin/sh\necho keep\n", ReadFileText(sOutside));
    EXPECT_FALSE(ErrorsOf(sFolder).empty());
}

TEST_F(ReportsTest, AFolderNameThatIsNotUtf8KeepsItsBytesInTheErrorFile)
{
    // E9 on its own is not valid UTF-8. The empty manifest still creates the file, which then
    // fails to parse. Both texts must hold the raw byte, because a replacement character would
    // name a folder that does not exist.
    const std::string sFolder = WritePluginFolder(m_sUser, "caf\xE9", "");
    ASSERT_TRUE(m_manager.InstallPlugins());
    const std::string sLines = "Can't parse the file \"" + sFolder + "info.json\".\n";
    EXPECT_EQ(sLines, ErrorsOf(sFolder));
    EXPECT_EQ(sLines, ReadFileText(sFolder + "error.txt"));
}
