// The bundled colour themes: compact colours documents whose elements name
// exactly the seed's style types and extra colours.
#include "SqlFile.h"
#include "TestEnvironment.h"

#include <json/json.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
std::string Seed()
{
    return TestEnvironment::ResourcesFolder() + "SharedSettings.qbs";
}

std::string ThemePath(const std::string& name)
{
    return TestEnvironment::ResourcesFolder() + "ColorSchemes/" + name + ".lwct";
}

// Returns false with the reason in errors when the text is not valid JSON; root is meant for use
// after a true result, which is why the tests assert on it.
bool Parse(const std::string& text, Json::Value& root, std::string& errors)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

// Rebuilds the one form a theme file may have: no indentation puts everything on one line,
// Json::Value keeps members sorted by name, and a single newline ends the file.
std::string Compact(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, root) + "\n";
}

// The parameter is a theme's name without folder or ending. The bases are constructed before
// m_seed, so the seed is opened after IsolatedTest's constructor has run.
class ThemeFilesTest : public IsolatedTest, public ::testing::WithParamInterface<const char*>
{
protected:
    SqlFile m_seed{Seed(), true};
};
}

TEST_P(ThemeFilesTest, IsACompactColoursDocumentNamingEverySeedRowOnce)
{
    const std::string text = ReadFileText(ThemePath(GetParam()));
    Json::Value root;
    std::string errors;
    ASSERT_TRUE(Parse(text, root, errors)) << errors;
    ASSERT_TRUE(root.isObject());
    // Comparing bytes catches what parsing hides, such as extra spaces, comments or a member
    // written twice.
    EXPECT_EQ(text, Compact(root)) << "not the compact one-line form with members in byte order";
    EXPECT_EQ(root.getMemberNames(), (std::vector<std::string>{"applicationname", "extras", "types"}));
    EXPECT_EQ(root["applicationname"].asString(), "Quenbrook Loomwright");
    ASSERT_TRUE(root["types"].isArray());
    ASSERT_TRUE(root["extras"].isArray());

    std::set<std::string> types;
    for (const Json::Value& type : root["types"])
    {
        // Checked before the values are read, because a missing member counts as null and asInt
        // throws on a text.
        ASSERT_TRUE(type.isObject() && type["index"].isInt() && type["languageid"].isInt());
        const std::string index = std::to_string(type["index"].asInt());
        EXPECT_TRUE(types.insert(index).second) << "type " << index << " twice";
        // Language and name are joined with a slash on both sides, so one query checks that the
        // index exists and belongs to that pair.
        EXPECT_EQ(m_seed.Scalar("SELECT IDLang || '/' || TypeName FROM TEditorTypes WHERE TypeIndex=" + index),
                  std::to_string(type["languageid"].asInt()) + "/" + type["name"].asString());
        // Colours must fit in 24 bits: 16777215 shifted by 24 gives 0, 16777216 gives 1, and a
        // negative number stays negative.
        EXPECT_EQ(type["foreground"].asInt() >> 24, 0);
        EXPECT_EQ(type["background"].asInt() >> 24, 0);
    }
    // Each index was matched to a seed row and none repeats, so equal counts mean that no row was
    // left out.
    EXPECT_EQ(std::to_string(types.size()), m_seed.Scalar("SELECT COUNT(*) FROM TEditorTypes"));

    std::set<std::string> extras;
    for (const Json::Value& extra : root["extras"])
    {
        ASSERT_TRUE(extra.isObject() && extra["langid"].isInt() && extra["settingname"].isString());
        // A setting name may occur in several languages, so the language number is part of the
        // key, as in "1/Caret".
        const std::string key = std::to_string(extra["langid"].asInt()) + "/" + extra["settingname"].asString();
        EXPECT_TRUE(extras.insert(key).second) << key << " twice";
        EXPECT_EQ(m_seed.Scalar("SELECT COUNT(*) FROM TEditorExtraSetts WHERE IDLang || '/' || SettName='" + key + "'"), "1")
            << key;
    }
    EXPECT_EQ(std::to_string(extras.size()), m_seed.Scalar("SELECT COUNT(*) FROM TEditorExtraSetts"));
}

// Runs the parameterised test once per bundled theme; a further theme is covered by adding its
// name here.
INSTANTIATE_TEST_SUITE_P(Bundled, ThemeFilesTest, ::testing::Values("Light", "Midnight"));

TEST(ThemeFiles, LightHoldsExactlyTheSeedColours)
{
    // A plain TEST has no fixture, so the environment is made by hand. Declared before the seed,
    // it is also destroyed after it.
    TestEnvironment env;
    SqlFile seed(Seed(), true);
    Json::Value root;
    std::string errors;
    ASSERT_TRUE(Parse(ReadFileText(ThemePath("Light")), root, errors)) << errors;
    for (const Json::Value& type : root["types"])
    {
        // Builds the text that SQLite's || operator yields for the same row, so one comparison
        // covers six columns. Order and separators must match the query below.
        std::ostringstream expected;
        expected << type["foreground"].asInt() << "|" << type["background"].asInt() << "|" << type["fontname"].asString()
                 << "|" << type["fontsize"].asInt() << "|" << type["fontstyle"].asInt() << "|" << type["case"].asInt();
        EXPECT_EQ(seed.Scalar("SELECT Foreground||'|'||Background||'|'||Fontname||'|'||Fontsize||'|'||FontStyle||'|'||LetterCase"
                              " FROM TEditorTypes WHERE TypeIndex=" + std::to_string(type["index"].asInt())),
                  expected.str());
    }
    for (const Json::Value& extra : root["extras"])
    {
        std::ostringstream expected;
        // For extras the two colours and the display name are compared; the font members are left
        // out here.
        expected << extra["foreground"].asInt() << "|" << extra["background"].asInt() << "|" << extra["displayname"].asString();
        EXPECT_EQ(seed.Scalar("SELECT Foreground||'|'||Background||'|'||DisplayName FROM TEditorExtraSetts WHERE IDLang=" +
                              std::to_string(extra["langid"].asInt()) + " AND SettName='" + extra["settingname"].asString() + "'"),
                  expected.str());
    }
}
