// The host commands: alerts, the installed plug-ins as objects and as a
// report, a plug-in's own manifest, its data file and the snippets.
#include "MessageFixture.h"
#include "PluginsRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::string kStars(86, '*');

std::string ReadAll(const std::string& sPath)
{
    // Binary mode keeps the bytes as they are. A file that can't be opened gives an empty string,
    // so comparing with "" would not tell a missing file from an empty one.
    std::ifstream file(sPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string BetaManifest()
{
    // Fills the list fields with two events, two modifiers and one submenu item, so that order and
    // separators show in the answers; alpha, installed with the fixture's values, covers the empty
    // lists.
    return ManifestText({{"listen_events", "[\"open\", \"save\"]"},
                         {"menu_key_binding_key", "\"k\""},
                         {"menu_key_binding_modifiers", "[\"CMD\", \"SHIFT\"]"},
                         {"menu_items", "[{\"submenu_name\": \"One\", \"submenu_tooltip\": \"First\", "
                                        "\"submenu_key_binding_key\": \"1\", \"submenu_key_binding_modifiers\": [\"ALT\"]}]"}});
}

// The report of a plug-in with the fixture's manifest values.
std::string Report(int iID, const std::string& sFolder, const std::string& sEvents, const std::string& sKey,
                   const std::string& sMask, const std::string& sModifiers, const std::string& sSubItems)
{
    // Compared byte for byte, so the labels must be spelled exactly as the report spells them.
    // sEvents and sModifiers carry a space after each name, the last one included ("open save "),
    // sMask is in decimal, and sSubItems brings its own closing breaks.
    return kStars + "</br>Plugin ID: " + std::to_string(iID) + "</br>Plugin path: " + sFolder +
           "</br></br>Run Method: menu</br>Listen Event: " + sEvents +
           "</br></br>Is Visible: 1</br>Is Modal: 0</br>Position X: 10</br>Position Y: 20</br>Width: 300</br>"
           "Height: 200</br></br>Menu Item Name: Plugin</br>Menu Item Tooltip: Runs the plug-in</br>"
           "Menu Item Key binding, key: " + sKey + "</br>Menu Item Key binding, modifiers: " + sMask +
           "</br>Menu Item Key binding, modifiers: " + sModifiers + "</br></br>" + sSubItems +
           "Short Description: A plug-in</br>Help Text: Help</br></br>Version: 1.0</br>Author: Someone</br>"
           "Requierd Build: 1</br>" + kStars + "</br>";
}
} // namespace

TEST_F(MessageTest, ShowAlertRefusesAnEmptyText)
{
    const Json::Value response = Ask(Request("ShowAlert", "{\"text\": \"\"}"));
    EXPECT_EQ(-100, response["result_code"].asInt());
    EXPECT_EQ("Can't show the alert.\n", response["result"]["errors"].asString());
    // A refused alert must not reach the plug-in's callback either.
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    const Json::Value shown = Ask(Request("ShowAlert", "{\"text\": \"Done\"}"));
    EXPECT_TRUE(shown["success"].asBool());
    // A command with nothing to hand back succeeds with a null result, not with an empty object.
    EXPECT_TRUE(shown["result"].isNull());
}

TEST_F(MessageTest, InstalledPluginsAreListedAsObjects)
{
    const Json::Value none = Ask(Request("GetInstalledPlugins"));
    EXPECT_TRUE(none["success"].asBool());
    // Without plug-ins the result is null, not an empty array, so a caller must be ready for both
    // forms.
    EXPECT_TRUE(none["result"].isNull());

    const int iAlpha = InstallPlugin("alpha");
    const int iBeta = InstallPlugin("beta", BetaManifest());
    const Json::Value list = Ask(Request("GetInstalledPlugins"))["result"];
    ASSERT_EQ(2u, list.size());
    const Json::Value& alpha = list[0];
    EXPECT_EQ(iAlpha, alpha["plugin_id"].asInt());
    EXPECT_EQ(m_sUser + "alpha/", alpha["plugin_path"].asString());
    // An empty array is not equal to null: lists without entries are still sent as arrays, unlike
    // the result of the empty listing above.
    EXPECT_EQ(Json::Value(Json::arrayValue), alpha["listen_events"]);
    EXPECT_EQ(Json::Value(Json::arrayValue), alpha["menu_items"]);
    EXPECT_EQ(Json::Value(Json::arrayValue), alpha["menu_key_binding_modifiers"]);
    // Pins the number of members, so a field that is added or dropped shows here even if no line
    // above names it.
    EXPECT_EQ(21u, alpha.size());
    const Json::Value& beta = list[1];
    EXPECT_EQ(iBeta, beta["plugin_id"].asInt());
    // The names and their combined mask are sent side by side; 0x120000 is the mask of CMD with
    // SHIFT.
    EXPECT_EQ(0x120000, beta["menu_key_binding_modifiers_int"].asInt());
    EXPECT_EQ("save", beta["listen_events"][1].asString());
    EXPECT_FALSE(beta["is_modal"].asBool());
    EXPECT_EQ(300, beta["size_width"].asInt());
    EXPECT_EQ(1, beta["required_build"].asInt());
    const Json::Value& sub = beta["menu_items"][0];
    EXPECT_EQ("One", sub["submenu_name"].asString());
    EXPECT_EQ(0x80000, sub["submenu_key_binding_modifiers_int"].asInt());
    EXPECT_EQ("ALT", sub["submenu_key_binding_modifiers"][0].asString());
}

TEST_F(MessageTest, TheInstalledPluginsReportHasItsFixedLayout)
{
    // Without plug-ins only the opening and the closing break of the report are left.
    EXPECT_EQ("</br></br>", Ask(Request("GetInstalledPluginsString"))["result"]["string"].asString());
    InstallPlugin("alpha");
    InstallPlugin("beta", BetaManifest());
    // 524288 is 0x80000, the ALT flag, written in decimal.
    const std::string sSubItems = "Submenu Item Name: One</br>Submenu Item Tooltip: First</br>"
                                  "Submenu Item Key binding, key: 1</br>Submenu Item Key binding, modifiers: 524288</br>"
                                  "Submenu Item Key binding, modifiers: ALT </br></br>";
    // The ids 0 and 1 follow the order of installation, and beta's mask 1179648 is 0x120000 in
    // decimal.
    EXPECT_EQ("</br>" + Report(0, m_sUser + "alpha/", "", "", "0", "", "") +
                  Report(1, m_sUser + "beta/", "open save ", "k", "1179648", "CMD SHIFT ", sSubItems) + "</br>",
              Ask(Request("GetInstalledPluginsString"))["result"]["string"].asString());
}

TEST_F(MessageTest, TheDiagnosticPrintsTheSameFieldsOnePerLine)
{
    InstallPlugin("alpha");
    // The capture surrounds just the one call, so installation output can't get in front of the
    // start line.
    testing::internal::CaptureStdout();
    m_manager.TestInstalledPlugins();
    const std::string sOut = testing::internal::GetCapturedStdout();
    // A position of 0 means that the output begins with this text; fields end in newlines here,
    // where the report has breaks.
    EXPECT_EQ(0u, sOut.find("Installed plug-ins: start\n" + kStars + "\nPlugin ID: 0\nPlugin path: " + m_sUser + "alpha/\n"));
    EXPECT_NE(std::string::npos, sOut.find("\nRequierd Build: 1\n" + kStars + "\nInstalled plug-ins: end\n"));
}

TEST_F(MessageTest, GetPluginInfoAnswersTheCallersOwnManifestOnly)
{
    const std::string sManifest = BetaManifest();
    const int iID = InstallPlugin("beta", sManifest);
    const Json::Value response = Ask(Request("GetPluginInfo"), iID);
    // The answer is the manifest's text as it was written, not a JSON value built anew from it.
    EXPECT_EQ(sManifest, response["result"]["plugin_info"].asString());

    // Never "info.json" of the working folder for an id that is not there.
    char aCwd[4096];
    // The working folder belongs to the whole process, so it is kept here and put back before the
    // results are checked. A failed check then can't leave later tests in the wrong folder.
    ASSERT_NE(nullptr, getcwd(aCwd, sizeof(aCwd)));
    // A bait: if an unknown id gave an empty folder, the path would shrink to "info.json" and this
    // file would be read.
    WriteBytes(m_env.Root() + "cwd/info.json", "{\"stray\": true}");
    ASSERT_EQ(0, chdir((m_env.Root() + "cwd").c_str()));
    const Json::Value unknown = Ask(Request("GetPluginInfo"), iID + 1);
    ASSERT_EQ(0, chdir(aCwd));
    EXPECT_EQ(-130, unknown["result_code"].asInt());
    EXPECT_EQ("Can't load the file \"info.json\".\n", unknown["result"]["errors"].asString());
    // Asking for an unknown id must not add an entry for it, as operator[] on a map would.
    EXPECT_EQ(1u, m_manager.Plugins().size());
}

namespace
{
class DataFileTest : public MessageTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since installing the plug-in relies on what it prepares.
        MessageTest::SetUp();
        m_iPluginID = InstallPlugin("keeper");
        m_sData = m_sUser + "keeper/data.json";
    }

    // The data goes into the request as raw JSON, so callers pass a literal with its quotes. This
    // lets the tests send escapes that a C++ string would not carry through unchanged.
    Json::Value Write(const std::string& sDataJson) { return Ask(Request("WritePluginData", "{\"data\": " + sDataJson + "}"), m_iPluginID); }
    Json::Value Read() { return Ask(Request("ReadPluginData"), m_iPluginID); }

    int m_iPluginID = -1;
    std::string m_sData;
};
} // namespace

TEST_F(DataFileTest, TextComesBackAsItWasWrittenJsonOrNot)
{
    // Before the first write there is no data file, and reading that is an error, not empty data.
    const Json::Value before = Read();
    EXPECT_EQ(-180, before["result_code"].asInt());
    EXPECT_EQ("Can't read the plugin data.\n", before["result"]["errors"].asString());
    // The last text is empty: once written it reads back successfully as "", unlike the missing
    // file above.
    for (const std::string& sText : {std::string("not { json"), std::string("{\"a\": [1, 2]}"), std::string("\xE2\x82\xAC"),
                                     std::string()})
    {
        SCOPED_TRACE(sText);
        // toStyledString turns the text into a quoted and escaped JSON string; the newline it adds
        // is only white space within the request.
        EXPECT_TRUE(Write(Json::Value(sText).toStyledString())["success"].asBool());
        const Json::Value read = Read();
        EXPECT_EQ(0, read["result_code"].asInt());
        EXPECT_EQ(sText, read["result"]["data"].asString());
    }
}

TEST_F(DataFileTest, TextThatCannotComeBackWholeIsRefused)
{
    // Gives the file a content, so that the loop can show a refused write leaves it untouched.
    Write("\"earlier\"");
    // A NUL in the middle, and a low surrogate without its partner, which has no valid UTF-8 form.
    for (const char* pszData : {"\"a\\u0000b\"", "\"\\udc00\""})
    {
        SCOPED_TRACE(pszData);
        const Json::Value response = Write(pszData);
        EXPECT_EQ(-190, response["result_code"].asInt());
        EXPECT_EQ("Can't write the plugin data.\n", response["result"]["errors"].asString());
        EXPECT_EQ("earlier", ReadAll(m_sData));
    }
    // Put on disk directly, past the write command that would refuse it; 8 counts the NUL between
    // "cut" and "here". Reading must fail instead of answering only "cut".
    WriteBytes(m_sData, std::string("cut\0here", 8));
    EXPECT_EQ(-180, Read()["result_code"].asInt());
}

TEST_F(DataFileTest, ALinkOrAFolderAtTheDataFileIsRefused)
{
    const std::string sOutside = m_env.Root() + "outside.txt";
    WriteBytes(sOutside, "outside");
    // The link takes the place of the data file. Following it would read or overwrite a file
    // outside the plug-in's folder, so both commands must refuse and the target must keep its
    // text.
    ASSERT_EQ(0, symlink(sOutside.c_str(), m_sData.c_str()));
    EXPECT_EQ(-180, Read()["result_code"].asInt());
    EXPECT_EQ(-190, Write("\"replaced\"")["result_code"].asInt());
    EXPECT_EQ("outside", ReadAll(sOutside));

    // Removes the link itself, not its target, and so frees the name for the folder made next.
    ASSERT_EQ(0, unlink(m_sData.c_str()));
    ASSERT_EQ(0, mkdir(m_sData.c_str(), 0755));
    EXPECT_EQ(-180, Read()["result_code"].asInt());
    EXPECT_EQ(-190, Write("\"x\"")["result_code"].asInt());
}

TEST_F(DataFileTest, AGoneFolderOrAnUnknownPluginCannotKeepData)
{
    EXPECT_EQ(-180, Ask(Request("ReadPluginData"), m_iPluginID + 1)["result_code"].asInt());
    EXPECT_EQ(-190, Ask(Request("WritePluginData", "{\"data\": \"x\"}"), m_iPluginID + 1)["result_code"].asInt());
    const std::string sFolder = m_sUser + "keeper/";
    // rmdir takes only an empty folder, so the plug-in's files go first. No data file is in the
    // way, because the write above was refused.
    for (const char* pszName : {"info.json", "index.html"})
        std::remove((sFolder + pszName).c_str());
    ASSERT_EQ(0, rmdir(sFolder.c_str()));
    // The plug-in is still installed but its folder is gone; the write must fail and not count on
    // the folder being made again.
    EXPECT_EQ(-190, Write("\"x\"")["result_code"].asInt());
    EXPECT_EQ(-180, Read()["result_code"].asInt());
}

namespace
{
class HostSnippetsTest : public MessageTest
{
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        m_sBundleSnippets = m_env.Root() + "bundle/Plugins/Snippets/";
        m_sUserSnippets = m_sUser + "Snippets/";
        m_pNeighbours->m_sBundleSnippets = m_sBundleSnippets;
        m_pNeighbours->m_sUserSnippets = m_sUserSnippets;
        // Only the bundle folder gets a file. The user folder is left for each test to fill, and
        // one test depends on it not being there at first.
        WriteBytes(m_sBundleSnippets + "tab.html", "<table>");
    }

    std::string m_sBundleSnippets;
    std::string m_sUserSnippets;
};
} // namespace

TEST_F(HostSnippetsTest, BundleSnippetsComeFirstAndNamesLoseTheirLastExtension)
{
    WriteBytes(m_sUserSnippets + "tab.css", "table {}");
    WriteBytes(m_sUserSnippets + "b.c.txt", "bc");
    WriteBytes(m_sUserSnippets + "plain", "no dot");
    const Json::Value result = Ask(Request("GetSnippets"))["result"];
    // One snippet from the bundle and three from the user folder; "tab" appears in both and
    // neither hides the other.
    ASSERT_EQ(4u, result.size());
    EXPECT_EQ("tab", result[0]["snippets_name"].asString());
    EXPECT_EQ("<table>", result[0]["snippets_content"].asString());
    // The order within the user folder isn't fixed, so those entries are compared as a map. The
    // loop starts at 1 because the bundle's "tab" would fall on the same key. Only the last
    // extension goes: "b.c.txt" becomes "b.c", and "plain" stays as it is.
    std::map<std::string, std::string> mUser;
    for (Json::ArrayIndex i = 1; i < result.size(); ++i)
        mUser[result[i]["snippets_name"].asString()] = result[i]["snippets_content"].asString();
    EXPECT_EQ((std::map<std::string, std::string>{{"tab", "table {}"}, {"b.c", "bc"}, {"plain", "no dot"}}), mUser);
}

TEST_F(HostSnippetsTest, MissingFoldersAndUnreadableFilesStopTheList)
{
    // Nothing has been written to the user folder yet, so the search for it fails even though the
    // bundle has a snippet.
    const Json::Value noUser = Ask(Request("GetSnippets"));
    EXPECT_EQ(-201, noUser["result_code"].asInt());
    EXPECT_EQ("Can't find the user snippets folder.", noUser["result"]["errors"].asString());

    WriteBytes(m_sUserSnippets + "fine.txt", "fine");
    // A link to a missing target is listed in the folder but can't be opened. That one entry turns
    // the whole answer into an error, although "fine.txt" is readable.
    ASSERT_EQ(0, symlink((m_env.Root() + "missing").c_str(), (m_sUserSnippets + "broken.txt").c_str()));
    const Json::Value unreadable = Ask(Request("GetSnippets"));
    EXPECT_EQ(-202, unreadable["result_code"].asInt());
    EXPECT_EQ("Can't load the file \"" + m_sUserSnippets + "broken.txt\".\n", unreadable["result"]["errors"].asString());

    // The broken link is still in the user folder, so -200 shows that the bundle folder is checked
    // first.
    m_pNeighbours->m_sBundleSnippets = m_env.Root() + "nowhere/";
    EXPECT_EQ(-200, Ask(Request("GetSnippets"))["result_code"].asInt());
    // Without any bundle path the answer is empty text. It is fetched with Answer because empty
    // text is not JSON that could be parsed.
    m_pNeighbours->m_sBundleSnippets.reset();
    EXPECT_EQ("", Answer(Request("GetSnippets")));
}
