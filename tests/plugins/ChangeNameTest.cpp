// Renaming the default plug-in of a new plug-in project: any name leaves a
// manifest that installs with that name; what cannot be done answers false.
#include "PluginsFixture.h"

#include <string>
#include <vector>

namespace
{
// The marker text stands in two fields, so a rename that replaced more than the first occurrence
// would also change the tooltip.
const std::string kTemplate = "{\"menu_name\": \"User Plugin\", \"menu_tooltip\": \"User Plugin\"}";

class ChangeNameTest : public PluginsTest
{
protected:
    std::string Project(const std::string& sManifest)
    {
        // Cuts the trailing slash, so ".../project/" becomes ".../project". The tests add the
        // slash again where a path needs it.
        const std::string sFolder = WritePluginFolder(m_sUser, "project", sManifest);
        return sFolder.substr(0, sFolder.size() - 1);
    }
};
} // namespace

TEST_F(ChangeNameTest, AnyNameLeavesAManifestThatInstallsWithThatName)
{
    // Apart from the plain one, these names hold characters that JSON must escape (tab, quote,
    // backslash, control character 1) or bytes beyond ASCII. Pasted in raw, most would break the
    // manifest.
    for (const std::string sName : {"Plain Name", "Tab\tand \"quote\"", "Back\\slash", "Caf\xC3\xA9 \x01"})
    {
        SCOPED_TRACE(sName);
        // Each round writes the same "project" folder again, so the plug-in added by the round
        // before is dropped first.
        m_manager.Clear();
        const std::string sFolder = Project(ManifestText({{"menu_name", "\"User Plugin\""}}));
        ASSERT_TRUE(m_manager.ChangeDefaultPluginName(sFolder, sName));
        int iID = -1;
        ASSERT_TRUE(m_manager.AddPluginInCore(sFolder + "/", iID)) << ErrorsOf(sFolder + "/");
        EXPECT_EQ(sName, m_manager.Plugins().at(iID).menuItem.sName);
    }
}

TEST_F(ChangeNameTest, OnlyTheFirstOccurrenceIsReplacedAndAnOrdinaryNameComesOutUnchanged)
{
    const std::string sFolder = Project(kTemplate);
    ASSERT_TRUE(m_manager.ChangeDefaultPluginName(sFolder, "Mine"));
    EXPECT_EQ("{\"menu_name\": \"Mine\", \"menu_tooltip\": \"User Plugin\"}", ReadFileText(sFolder + "/info.json"));
}

TEST_F(ChangeNameTest, WhatCannotBeRenamedAnswersFalseAndLeavesTheFileAlone)
{
    const std::string sFolder = Project(kTemplate);
    // A regular file where the path "plain-file/project" would need a folder.
    WriteBytes(m_env.Root() + "plain-file", "x");
    const struct
    {
        const char* pName;
        std::string sFolder;
        std::string sNewName;
    } kCases[] = {
        {"empty name", sFolder, ""},
        {"empty folder", "", "Name"},
        {"dot-dot part", m_sUser + "other/../project", "Name"},
        {"dot part", m_sUser + "./project", "Name"},
        {"parent is a regular file", m_env.Root() + "plain-file/project", "Name"},
        {"text that cannot be saved", sFolder, "bad \xFF byte"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pName);
        EXPECT_FALSE(m_manager.ChangeDefaultPluginName(c.sFolder, c.sNewName));
        // Checked after every row, also those that name another path: the two dotted paths are
        // spelled towards this same project, so a rename that followed them would show here.
        EXPECT_EQ(kTemplate, ReadFileText(sFolder + "/info.json"));
    }
    // Well-formed JSON with a menu name, but without the text "User Plugin" there is nothing to
    // replace.
    const std::string sNoMarker = WritePluginFolder(m_sUser, "no-marker", "{\"menu_name\": \"Other\"}");
    EXPECT_FALSE(m_manager.ChangeDefaultPluginName(sNoMarker, "Name"));
    EXPECT_EQ("{\"menu_name\": \"Other\"}", ReadFileText(sNoMarker + "info.json"));
}
