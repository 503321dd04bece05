// Manifests against the exact error text they give; an empty text means the
// plug-in installs. "@" in an expected text stands for the manifest's path.
#include "PluginsFixture.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace
{
// What the row puts at the manifest's path: a regular file with the row's text, a folder, or a
// named pipe.
enum EManifestFile
{
    kText,
    kFolder,
    kFifo,
};

// An empty sErrors means that the plug-in must install. The file kind comes last and has a
// default, so rows with an ordinary file leave it out.
struct SManifestRow
{
    const char* pName;
    std::string sManifest;
    std::string sErrors;
    EManifestFile eFile = kText;
};

// These are the tails of longer messages. The offending value and the quoted key come before them,
// hence the leading space.
const std::string kOnly = " field, only \"ALT\", \"CMD\", \"CTRL\" or \"SHIFT\" are allowed.\n";
const std::string kOneCharacter = " field, maximum one character allowed.\n";

// The lines come out in the order of the keys given, so callers must list them in the order in
// which the manager reads the fields.
std::string CantRead(const std::vector<std::string>& vKeys)
{
    std::string sText;
    for (const std::string& sKey : vKeys)
        sText += "Can't read the \"" + sKey + "\" field.\n";
    return sText;
}

// A depth of 2 gives "[[]]": the text is well-formed JSON, so only its depth can make the parser
// refuse it.
std::string Nested(size_t uDepth)
{
    return std::string(uDepth, '[') + std::string(uDepth, ']');
}

// The manifest written as UTF-16LE with its byte-order mark.
std::string Utf16(const std::string& sAscii)
{
    // Each character becomes its own byte and a zero byte, so "{" is written as 7B 00. The zero is
    // appended as a char, because the literal "\0" would add nothing. This holds for ASCII input
    // only.
    std::string sBytes = "\xFF\xFE";
    for (char c : sAscii)
        sBytes += std::string(1, c) + '\0';
    return sBytes;
}

// Overrides are raw JSON text, which lets the duplicate-key row slip a second "required_build"
// into one value. A submenu block's heading is 20 + 34 + 49 = 103 characters wide, the length of
// its closing rule. Keys are counted in characters, not bytes: the four-byte emoji passes as one,
// while the lone surrogate (ED B0 80) followed by "x" makes two. The shared message tails must
// stay defined above this table, which is built from them at start-up.
const std::vector<SManifestRow> kManifestRows = {
    {"valid", ManifestText(), ""},
    {"empty object", "{}",
     CantRead({"run_method", "listen_events", "is_visible", "is_modal", "position_x", "position_y", "size_width",
               "size_height", "menu_name", "menu_tooltip", "menu_key_binding_key", "menu_key_binding_modifiers",
               "menu_items", "short_description", "help_text", "version", "author", "required_build"})},
    {"wrong types", ManifestText({{"position_x", "10.5"}, {"is_visible", "1"}, {"required_build", "\"1\""}}),
     "Value of \"is_visible\" is not a boolean.\nValue of \"position_x\" is not an int.\n"
     "Value of \"required_build\" is not an int.\n"},
    {"mixed listen events", ManifestText({{"listen_events", "[\"open\", 3]"}}),
     "\"listen_events\" contains not string values.\n"},
    {"sub-item with only its name", ManifestText({{"menu_items", "[{\"submenu_name\": \"One\"}]"}}),
     std::string(20, '-') + "  Errors in submenu item number1  " + std::string(49, '-') + "\n" +
         CantRead({"submenu_tooltip", "submenu_key_binding_key", "submenu_key_binding_modifiers"}) +
         std::string(103, '-') + "\n"},
    {"sub-item block between the keys", ManifestText({{"menu_items", "[{}]"}, {"author", "7"}}),
     std::string(20, '-') + "  Errors in submenu item number1  " + std::string(49, '-') + "\n" +
         CantRead({"submenu_name", "submenu_tooltip", "submenu_key_binding_key", "submenu_key_binding_modifiers"}) +
         std::string(103, '-') + "\nValue of \"author\" is not a string.\n"},
    {"empty menu items", ManifestText({{"menu_items", "[]"}}), ""},
    {"empty key", ManifestText({{"menu_key_binding_key", "\"\""}}), ""},
    {"accented key", ManifestText({{"menu_key_binding_key", "\"\xC3\xA9\""}}), ""},
    {"emoji key", ManifestText({{"menu_key_binding_key", "\"\xF0\x9F\x98\x80\""}}), ""},
    {"two-letter key", ManifestText({{"menu_key_binding_key", "\"ab\""}}),
     "\"ab\" is an invalid value for \"menu_key_binding_key\"" + kOneCharacter},
    {"lone surrogate key", ManifestText({{"menu_key_binding_key", "\"\\udc00x\""}}),
     "\"\xED\xB0\x80x\" is an invalid value for \"menu_key_binding_key\"" + kOneCharacter},
    {"lower-case modifier", ManifestText({{"menu_key_binding_modifiers", "[\"alt\"]"}}),
     "\"alt\" is an invalid value for \"menu_key_binding_modifiers\"" + kOnly},
    {"CMD twice", ManifestText({{"menu_key_binding_modifiers", "[\"CMD\", \"CMD\"]"}}), ""},
    {"two invalid modifiers", ManifestText({{"menu_key_binding_modifiers", "[\"ALT\", \"Meta\", \"Hyper\"]"}}),
     "\"Meta\" is an invalid value for \"menu_key_binding_modifiers\"" + kOnly},
    {"sub-item rules item by item",
     ManifestText({{"menu_items", R"([{"submenu_name": "A", "submenu_tooltip": "", "submenu_key_binding_key": "xy",
                       "submenu_key_binding_modifiers": ["Bad"]},
                      {"submenu_name": "B", "submenu_tooltip": "", "submenu_key_binding_key": "zz",
                       "submenu_key_binding_modifiers": []}])"}}),
     "\"xy\" is an invalid value for \"A > submenu_key_binding_key\"" + kOneCharacter +
         "\"Bad\" is an invalid value for \"A > submenu_key_binding_modifiers\"" + kOnly +
         "\"zz\" is an invalid value for \"B > submenu_key_binding_key\"" + kOneCharacter},
    {"rules in order", ManifestText({{"run_method", "\"auto\""}, {"menu_key_binding_key", "\"ab\""}, {"required_build", "2"}}),
     "\"auto\" is an invalid value for \"run_method\" field, only \"menu\" or \"autoload\" are allowed.\n"
     "\"ab\" is an invalid value for \"menu_key_binding_key\"" + kOneCharacter +
         "\"required_build\" is higher than build number, try updating the application.\n"},
    {"autoload", ManifestText({{"run_method", "\"autoload\""}}), ""},
    {"required build equal to the build", ManifestText({{"required_build", "1"}}), ""},
    {"required build above the build", ManifestText({{"required_build", "2"}}),
     "\"required_build\" is higher than build number, try updating the application.\n"},
    {"duplicate key, the last wins", ManifestText({{"required_build", "1, \"required_build\": 9"}}),
     "\"required_build\" is higher than build number, try updating the application.\n"},
    {"string holding NUL", ManifestText({{"menu_name", "\"a\\u0000b\""}}), ""},
    {"comments", "// a plug-in\n" + ManifestText() + "/* end */\n", ""},
    {"text after the closing brace", ManifestText() + "trailing words", ""},
    {"UTF-16 file", Utf16(ManifestText()), ""},
    {"Latin-1 file", ManifestText({{"author", "\"Caf\xE9\""}}), ""},
    {"empty file", "", "Can't parse the file \"@\".\n"},
    {"not JSON", "{\"run_method\": ", "Can't parse the file \"@\".\n"},
    {"top-level array", "[" + ManifestText() + "]", "The file \"@\" does not hold a JSON object.\n"},
    {"top-level number", "12", "The file \"@\" does not hold a JSON object.\n"},
    {"5,000 nested brackets", Nested(5000), "Can't parse the file \"@\".\n"},
    {"manifest that is a folder", "", "Can't read the file \"@\".\n", kFolder},
    {"manifest that is a FIFO", "", "Can't read the file \"@\".\n", kFifo},
};

// The search goes on behind the inserted path, so an "@" inside the path itself is not replaced
// again, which could otherwise loop without end. A text without "@" comes back unchanged.
std::string WithPath(std::string sText, const std::string& sPath)
{
    for (size_t i = sText.find('@'); i != std::string::npos; i = sText.find('@', i + sPath.size()))
        sText.replace(i, 1, sPath);
    return sText;
}

class ManifestTest : public PluginsTest
{
protected:
    // Installs the row's manifest as the only plug-in; gives its error text.
    std::string Install(const SManifestRow& row, std::string& sPath)
    {
        // The folder is made without a manifest, which leaves the path free for whatever kind of
        // file the row asks for.
        const std::string sFolder = WritePluginFolder(m_sUser, row.pName, std::nullopt);
        sPath = sFolder + "info.json";
        // Opening a FIFO for reading normally waits for a writer, and none comes here. A manager
        // that simply opened the path would hang the test instead of giving its "Can't read" line.
        if (row.eFile == kText)
            WriteBytes(sPath, row.sManifest);
        else if (row.eFile == kFolder)
            mkdir(sPath.c_str(), 0755);
        else
            mkfifo(sPath.c_str(), 0644);
        int iID = -1;
        const bool bInstalled = m_manager.AddPluginInCore(sFolder, iID);
        // The return value and the table must agree: a row without error text returns true and has
        // its id in the table, and a row with error text has neither.
        EXPECT_EQ(row.sErrors.empty(), bInstalled);
        EXPECT_EQ(row.sErrors.empty(), m_manager.Plugins().count(iID) == 1);
        return ErrorsOf(sFolder);
    }
};
} // namespace

// All rows run against one manager, so plug-ins from earlier rows stay installed. Row names must
// differ, because each names its own folder and the errors are looked up by folder.
TEST_F(ManifestTest, EachManifestGivesItsExactLinesOrInstalls)
{
    for (const SManifestRow& row : kManifestRows)
    {
        SCOPED_TRACE(row.pName);
        std::string sPath;
        EXPECT_EQ(WithPath(row.sErrors, sPath), Install(row, sPath));
    }
}

// Values not overridden here, such as the position 10, 20 and the size 300 by 200, come from the
// default manifest text. A change to those defaults has to be made here too.
TEST_F(ManifestTest, ValuesReachTheTableAsTheManifestGivesThem)
{
    std::string sPath;
    const SManifestRow row = {"values",
                              ManifestText({{"menu_name", "\"Caf\xC3\xA9\""},
                                            {"listen_events", "[\"open\", \"save\"]"},
                                            {"menu_key_binding_modifiers", "[\"SHIFT\", \"CMD\"]"},
                                            {"menu_items", R"([{"submenu_name": "S", "submenu_tooltip": "T",
                                               "submenu_key_binding_key": "k", "submenu_key_binding_modifiers": ["ALT"]}])"}}),
                              ""};
    Install(row, sPath);
    // The count is asserted before the first entry is taken, since begin() of an empty table must
    // not be dereferenced.
    ASSERT_EQ(1u, m_manager.Plugins().size());
    const SPluginInfo& info = m_manager.Plugins().begin()->second;
    EXPECT_EQ("menu", info.sRunMethod);
    EXPECT_EQ((std::vector<std::string>{"open", "save"}), info.vListenEvents);
    EXPECT_TRUE(info.bVisible);
    EXPECT_FALSE(info.bModal);
    EXPECT_EQ(10, info.iPositionX);
    EXPECT_EQ(20, info.iPositionY);
    EXPECT_EQ(300, info.iWidth);
    EXPECT_EQ(200, info.iHeight);
    EXPECT_EQ("Caf\xC3\xA9", info.menuItem.sName);
    // Two modifiers give two set bits in one mask, 0x100000 | 0x20000 = 0x120000. The sub-item
    // below names a single modifier and has the single bit 0x80000.
    EXPECT_EQ(0x120000, info.menuItem.iModifierMask);
    ASSERT_EQ(1u, info.vMenuItems.size());
    EXPECT_EQ("S", info.vMenuItems[0].sName);
    EXPECT_EQ("T", info.vMenuItems[0].sTooltip);
    EXPECT_EQ("k", info.vMenuItems[0].sKey);
    EXPECT_EQ(0x80000, info.vMenuItems[0].iModifierMask);
    EXPECT_EQ("A plug-in", info.sShortDescription);
    EXPECT_EQ("Help", info.sHelpText);
    EXPECT_EQ("1.0", info.sVersion);
    EXPECT_EQ("Someone", info.sAuthor);
    EXPECT_EQ(1, info.iRequiredBuild);
}

TEST_F(ManifestTest, WithoutABuildNumberEveryRequiredBuildIsRefused)
{
    // The manager has to be restarted, because it takes the build number when it starts and would
    // otherwise keep the old one.
    m_pNeighbours->m_iBuild.reset();
    Restart();
    EXPECT_EQ(-1, m_manager.AppBuildNumber());
    std::string sPath;
    // With no number the build counts as -1, so even a required build of 0 is higher and is
    // refused. The row's "x" is never compared: Install only looks at whether the text is empty,
    // and any non-empty text says that a refusal is expected.
    EXPECT_EQ("\"required_build\" is higher than build number, try updating the application.\n",
              Install({"build 0", ManifestText({{"required_build", "0"}}), "x"}, sPath));
}
