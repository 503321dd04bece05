// The TextMate theme reader on small hand-written themes.
#include "TextmateHelper.h"
#include "TestEnvironment.h"

#include <unistd.h>

#include <set>
#include <utility>

namespace
{
// A vector of pairs keeps the keys in the order written, which a map would not.
typedef std::vector<std::pair<std::string, std::string>> TKeys;
typedef std::map<std::string, STMColor> TStyles;

std::string Dict(const TKeys& keys)
{
    std::string text = "<dict>";
    for (const auto& key : keys)
        text += "<key>" + key.first + "</key><string>" + key.second + "</string>";
    return text + "</dict>";
}

// One theme item: its own keys and its "settings" dictionary.
std::string Item(const TKeys& keys, const TKeys& settings)
{
    std::string text = Dict(keys);
    // Inserts before the closing </dict>, which is 7 characters long. With no keys the text is
    // <dict></dict>, 13 characters, so the settings go in at position 6, right after the opening
    // tag.
    text.insert(text.size() - 7, "<key>settings</key>" + Dict(settings));
    return text;
}

std::string Theme(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"http://example.invalid/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>name</key><string>Fixture</string>"
           "<key>settings</key><array>" +
           items + "</array></dict></plist>\n";
}

std::string Global(const std::string& foreground, const std::string& background)
{
    // An item with neither name nor scope is what the reader takes as the theme's global settings.
    return Item({}, {{"foreground", foreground}, {"background", background}});
}

std::string Scope(const std::string& scope, const std::string& foreground)
{
    return Item({{"name", "rule"}, {"scope", scope}}, {{"foreground", foreground}});
}

// Colours are held with red in the lowest byte, so the byte order is the reverse of the
// hexadecimal text: #E0D0C0 becomes 0xC0D0E0.
const int kDefaultFg = 0xC0D0E0; // #E0D0C0
const int kDefaultBg = 0x40A020; // #20A040
const int kColorA = 0x030201;    // #010203
const int kColorB = 0x060504;    // #040506

std::pair<int, int> Pair(const STMColor& color)
{
    return {color.m_iForeground, color.m_iBackground};
}

// Every style whose pair is not the default pair.
std::map<std::string, std::pair<int, int>> Changed(const TStyles& styles)
{
    // The tests compare the whole map, so a style that changed unexpectedly fails as well as one
    // that did not change. A rule that writes exactly the default pair cannot be seen here.
    std::map<std::string, std::pair<int, int>> changed;
    for (const auto& style : styles)
        if (Pair(style.second) != std::make_pair(kDefaultFg, kDefaultBg))
            changed[style.first] = Pair(style.second);
    return changed;
}

class TextmateHelperTest : public IsolatedTest
{
protected:
    // Init has to succeed before the first parse. The reader then lives for the whole test, so in
    // a loop each theme is read on top of the state left by the one before.
    void SetUp() override { ASSERT_TRUE(m_reader.Init()); }

    bool ParseText(const std::string& text) { return m_reader.ParseTextMateScheme(m_env.WriteFile("theme.tmTheme", text)); }

    TStyles Styles() const
    {
        TStyles styles;
        m_reader.GetParsedScheme(styles);
        return styles;
    }

    TStyles ParseOk(const std::string& text)
    {
        EXPECT_TRUE(ParseText(text));
        return Styles();
    }

    TextmateHelper m_reader;
};
} // namespace

TEST_F(TextmateHelperTest, GlobalSettingsGiveEveryStyleTheDefaultPairAndTheCaretItsColour)
{
    // The caret's #F0E0D0 becomes 0xD0E0F0, and its background is set to 1 rather than to the
    // theme's background. All other styles, 70 of the 71, carry the default pair.
    const TStyles styles = ParseOk(Theme(Item({}, {{"foreground", "#E0D0C0"}, {"background", "#20A040"}, {"caret", "#F0E0D0"}})));
    EXPECT_EQ(styles.size(), 71u);
    EXPECT_EQ(Changed(styles), (std::map<std::string, std::pair<int, int>>{{"Caret", {0xD0E0F0, 1}}}));
    EXPECT_EQ(Pair(styles.at("Normal")), std::make_pair(kDefaultFg, kDefaultBg));
}

TEST_F(TextmateHelperTest, ScopeRulesWriteTheirStyles)
{
    struct SCase
    {
        const char* m_pScope;
        std::set<std::string> m_sStyles;
    };
    // A scope is matched as one whole text, neither by prefix nor split at commas. "comment.line"
    // changes nothing, "comment, string" gives Comment but not String, and "keyword, storage" also
    // gives PHPFunctions, which neither part gives alone. Blanks count too: meta.preprocessor.c is
    // recognised with its leading space and ignored without it.
    const std::vector<SCase> cases = {
        {"comment", {"Comment"}},
        {"comment.line", {}},
        {"comment, string", {"Comment"}},
        {"keyword", {"Symbols", "PHPKeywords"}},
        {"storage", {"Keywords"}},
        {"keyword, storage", {"Symbols", "PHPKeywords", "PHPFunctions", "Keywords"}},
        {"constant.numeric", {"Num"}},
        {"string", {"String"}},
        {"string.regexp", {"RegExp"}},
        {"entity", {"Tag", "Att", "CIdentifiers"}},
        {"entity.name.tag", {"Tag"}},
        {"entity.other.attribute-name", {"Att"}},
        {"entity.other.attribute-name.id.css", {"CSSID"}},
        {"meta.preprocessor.c", {}},
        {" meta.preprocessor.c", {"CPreProc"}},
    };
    for (const SCase& test : cases)
    {
        // The global item at the start of each theme resets every style, so nothing carries over
        // from the previous case.
        const TStyles styles = ParseOk(Theme(Global("#E0D0C0", "#20A040") + Scope(test.m_pScope, "#010203")));
        std::map<std::string, std::pair<int, int>> expected;
        // The rule gives a foreground and no background, so the background stays at the theme's
        // default.
        for (const std::string& style : test.m_sStyles)
            expected[style] = {kColorA, kDefaultBg};
        EXPECT_EQ(Changed(styles), expected) << "scope \"" << test.m_pScope << "\"";
    }
}

TEST_F(TextmateHelperTest, ItemsInteractInThemeOrder)
{
    typedef std::map<std::string, std::pair<int, int>> TChanged;
    struct SCase
    {
        const char* m_pWhat;
        std::string m_sItems;
        TChanged m_mChanged;
    };
    const std::string global = Global("#E0D0C0", "#20A040");
    // In the first case entity.name.tag colours Tag and marks it as set, so the later general
    // scope changes Att but not Tag. In the second the tag scope has no colours and sets no mark,
    // so entity colours Tag as well. #010203A0 reads as #010203, while #12 and #abc are too short
    // and leave caret and comment at the default. A missing name does not stop a scope from
    // applying, but a name without a scope does nothing.
    const std::vector<SCase> cases = {
        {"a specific tag scope beats a later general one",
         global + Scope("entity.name.tag", "#010203") + Scope("meta.tag, meta.tag entity", "#040506"),
         {{"Tag", {kColorA, kDefaultBg}}, {"Att", {kColorB, kDefaultBg}}}},
        {"a tag scope without colours leaves the mark unset",
         global + Item({{"name", "t"}, {"scope", "entity.name.tag"}}, {}) + Scope("entity", "#040506"),
         {{"Tag", {kColorB, kDefaultBg}}, {"Att", {kColorB, kDefaultBg}}, {"CIdentifiers", {kColorB, kDefaultBg}}}},
        {"an alpha pair is ignored", global + Scope("comment", "#010203A0"), {{"Comment", {kColorA, kDefaultBg}}}},
        {"a short colour counts as absent",
         Item({}, {{"foreground", "#E0D0C0"}, {"background", "#20A040"}, {"caret", "#12"}}) + Scope("comment", "#abc"),
         {}},
        {"a global item after scope items wipes them", Scope("comment", "#010203") + global, {}},
        {"a scope item without a name",
         global + Scope("comment", "#010203") + Item({{"scope", "keyword"}}, {{"foreground", "#040506"}}) +
             Scope("string", "#010203"),
         {{"Comment", {kColorA, kDefaultBg}},
          {"Symbols", {kColorB, kDefaultBg}},
          {"PHPKeywords", {kColorB, kDefaultBg}},
          {"String", {kColorA, kDefaultBg}}}},
        {"a name without a scope changes nothing", global + Item({{"name", "x"}}, {{"foreground", "#010203"}}), {}},
    };
    for (const SCase& test : cases)
        EXPECT_EQ(Changed(ParseOk(Theme(test.m_sItems))), test.m_mChanged) << test.m_pWhat;
}

TEST_F(TextmateHelperTest, ASecondThemeWithoutGlobalSettingsKeepsTheFirstOnesColours)
{
    ParseOk(Theme(Global("#E0D0C0", "#20A040") + Scope("comment", "#010203")));
    // This theme has no global item, so nothing is reset: Comment keeps its colour from the first
    // theme, and String takes its background from there too.
    const TStyles styles = ParseOk(Theme(Item({{"name", "s"}, {"scope", "string"}}, {{"foreground", "#040506"}})));
    EXPECT_EQ(Changed(styles), (std::map<std::string, std::pair<int, int>>{{"Comment", {kColorA, kDefaultBg}},
                                                                           {"String", {kColorB, kDefaultBg}}}));
}

TEST_F(TextmateHelperTest, MalformedThemesAreRefusedAndChangeNothing)
{
    struct SCase
    {
        const char* m_pWhat;
        std::string m_sText;
    };
    // The closing tags make the bomb well-formed, so its depth is the one thing that can get it
    // refused.
    std::string bomb;
    for (int i = 0; i < 100000; ++i)
        bomb += "<array>";
    for (int i = 0; i < 100000; ++i)
        bomb += "</array>";
    // Most cases put a valid global item, #010203 on #010203, before the broken part. A reader
    // that applied items as it went would have changed the default pair by the time it failed, and
    // the comparison below would show it. The whole theme therefore has to be checked before any
    // colour is stored.
    const std::vector<SCase> cases = {
        {"not XML", "{\"settings\": [{\"settings\": {\"foreground\": \"#010203\"}}]}"},
        {"a top-level array", "<plist version=\"1.0\"><array><dict/></array></plist>"},
        {"settings not an array",
         "<plist version=\"1.0\"><dict><key>settings</key>" + Global("#010203", "#010203") + "</dict></plist>"},
        {"an item that is not a dictionary", Theme(Global("#010203", "#010203") + "<string>item</string>")},
        {"item settings not a dictionary",
         Theme(Global("#010203", "#010203") + "<dict><key>scope</key><string>comment</string><key>settings</key>"
                                              "<array/></dict>")},
        {"a scope that is not a string", Theme(Global("#010203", "#010203") + "<dict><key>scope</key><array/></dict>")},
        {"a colour that is not a string",
         Theme(Global("#010203", "#010203") + "<dict><key>settings</key><dict><key>foreground</key><integer>1</integer>"
                                              "</dict></dict>")},
        {"the nesting bomb", Theme(Global("#010203", "#010203") + bomb)},
    };
    // Comment gets a colour of its own, so the comparison would notice a reset to defaults as well
    // as a new colour.
    const TStyles before = ParseOk(Theme(Global("#E0D0C0", "#20A040") + Scope("comment", "#040506")));
    for (const SCase& test : cases)
    {
        EXPECT_FALSE(ParseText(test.m_sText)) << test.m_pWhat;
        EXPECT_EQ(Changed(Styles()), Changed(before)) << test.m_pWhat;
        // Changed hides styles that have the default pair, so the count is needed to notice one
        // that was lost or added.
        EXPECT_EQ(Styles().size(), before.size()) << test.m_pWhat;
    }
    const std::string huge = m_env.WriteFile("huge.tmTheme", Theme(Global("#010203", "#010203")));
    // Grows a valid theme to one byte over the limit. The added part reads as zero bytes and need
    // not be written out.
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(TextmateHelper::kMaxFileSize) + 1), 0);
    EXPECT_FALSE(m_reader.ParseTextMateScheme(huge));
    EXPECT_FALSE(m_reader.ParseTextMateScheme(m_env.Root() + "missing.tmTheme"));
    // The path exists but is a folder, so opening it may work where reading it as a file cannot.
    EXPECT_FALSE(m_reader.ParseTextMateScheme(m_env.Root()));
}

TEST_F(TextmateHelperTest, AThemeWithoutSettingsChangesNothing)
{
    const TStyles before = ParseOk(Theme(Global("#E0D0C0", "#20A040") + Scope("comment", "#040506")));
    // A theme without a settings key is accepted but applies nothing, unlike one whose settings
    // have the wrong type, which is refused above. A true result therefore does not mean that the
    // colours were replaced.
    EXPECT_TRUE(ParseText("<plist version=\"1.0\"><dict><key>name</key><string>x</string></dict></plist>"));
    EXPECT_EQ(Changed(Styles()), Changed(before));
}
