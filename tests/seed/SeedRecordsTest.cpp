// The shipped seed read the way the program reads it: a new user's file made
// by the settings helper, then the editor's records.
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "HelpersInfo.h"
#include "LanguageInfo.h"
#include "LanguageKeywords.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "SettingsFixture.h"
#include "SnippetsInfo.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Looks for the whole item, case included, wherever it stands, so the tests don't depend on the
// order of completion lists.
bool Holds(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives each test its own helper and a settings file started from the shipped seed; the tests then
// reach the records through Get, so what they check is the program's reading of the seed and not
// the raw tables.
class SeedRecordsTest : public SettingsTest
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a helper that
    // did not start.
    void SetUp() override { ASSERT_TRUE(m_helper.Init(kApp, "1.0", DbPath(), ShippedSeed())) << m_helper.GetLastError(); }

    // The record type is chosen by the template argument, which sets the type of pointer handed to
    // GetInfo. A failure is reported but does not stop the test, and the pointer may then still be
    // null. Callers do not delete the record.
    template <class T> T* Get()
    {
        T* record = nullptr;
        EXPECT_TRUE(m_helper.GetInfo(&record));
        return record;
    }

    int LangId(const std::string& name) { return Get<LanguagesInfo>()->GetLangId(name); }

    LanguageKeywords* Lists(const std::string& language)
    {
        LanguageKeywords* lists = Get<LanguagesKeywords>()->GetLanguageKeywords(LangId(language));
        // This reports the language but does not end the test, so callers that use the pointer
        // check it again with ASSERT_NE.
        EXPECT_NE(lists, nullptr) << language;
        return lists;
    }

    // Reads a theme file and applies it as the colour import does.
    void ApplyTheme(const std::string& name, std::map<int, EditorTypeInfo>& types,
                    std::map<int, EditorExtraSettings::SettingsOfLanguage>& extras)
    {
        Json::Value root;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const std::string text = ReadFileText(TestEnvironment::ResourcesFolder() + "ColorSchemes/" + name + ".lwct");
        std::string errors;
        // The assertion returns from ApplyTheme alone; the calling test goes on with whatever the
        // two output maps then hold.
        ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
        // Starts from the current map, so types the theme does not name keep their values through
        // the import.
        types = Get<EditorTypesInfo>()->GetEditorTypesInfoMap();
        for (const Json::Value& t : root["types"])
        {
            // Indexing by the theme's own number overwrites a known type and adds an unknown one;
            // the assignments below then fill the fields the file describes.
            EditorTypeInfo& info = types[t["index"].asInt()];
            info.TypeIndex = t["index"].asInt();
            info.TypeName = t["name"].asString();
            info.Foreground = t["foreground"].asInt();
            info.Background = t["background"].asInt();
            info.Fontname = t["fontname"].asString();
            info.Fontsize = t["fontsize"].asInt();
            // Read as unsigned, because the style is a set of flags that must not be negative in
            // the file, then cast to the signed field of the record.
            info.FontStyle = static_cast<int>(t["fontstyle"].asUInt());
            info.LetterCase = t["case"].asInt();
            info.IDLang = t["languageid"].asInt();
        }
        extras = Get<EditorExtraSettings>()->GetEdExtraMap();
        for (const Json::Value& e : root["extras"])
        {
            // Extras are keyed twice, by language and then by setting name; either level is
            // created when it is missing. The key parts are also stored in the entry, and
            // SameExtras compares both places.
            EdExtraSett& sett = extras[e["langid"].asInt()][e["settingname"].asString()];
            sett.IDLang = e["langid"].asInt();
            sett.SettName = e["settingname"].asString();
            sett.DisplayName = e["displayname"].asString();
            sett.Foreground = e["foreground"].asInt();
            sett.Background = e["background"].asInt();
            sett.Fontname = e["fontname"].asString();
            sett.Fontsize = e["fontsize"].asInt();
            sett.Fontstyle = e["fontstyle"].asInt();
        }
        // Both maps go into the records before either ReloadDB call. The output parameters keep
        // the maps as they were handed over, so a test can compare them with what the records
        // return afterwards.
        Get<EditorTypesInfo>()->SetEditorTypesInfoMap(types);
        Get<EditorExtraSettings>()->SetEdExtraMap(extras);
        ASSERT_TRUE(Get<EditorTypesInfo>()->ReloadDB());
        ASSERT_TRUE(Get<EditorExtraSettings>()->ReloadDB());
    }

    RecordingHelper m_helper;
};

// Walks both maps in step. std::map iterates in key order, so equal content always lines up
// whatever the order of insertion.
bool SameTypes(const std::map<int, EditorTypeInfo>& a, const std::map<int, EditorTypeInfo>& b)
{
    auto same = [](const auto& x, const auto& y) {
        const EditorTypeInfo& l = x.second;
        const EditorTypeInfo& r = y.second;
        // The key and the TypeIndex inside the entry are compared separately, so an entry filed
        // under the wrong number is noticed.
        return x.first == y.first && l.TypeIndex == r.TypeIndex && l.TypeName == r.TypeName &&
               l.Foreground == r.Foreground && l.Background == r.Background && l.Fontname == r.Fontname &&
               l.Fontsize == r.Fontsize && l.FontStyle == r.FontStyle && l.LetterCase == r.LetterCase && l.IDLang == r.IDLang;
    };
    // The size test must come first: std::equal with three iterators would read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// The same comparison one level deeper: languages are matched first, then the named settings
// inside each language.
bool SameExtras(const std::map<int, EditorExtraSettings::SettingsOfLanguage>& a,
                const std::map<int, EditorExtraSettings::SettingsOfLanguage>& b)
{
    auto sameSett = [](const auto& x, const auto& y) {
        const EdExtraSett& l = x.second;
        const EdExtraSett& r = y.second;
        return x.first == y.first && l.IDLang == r.IDLang && l.SettName == r.SettName && l.DisplayName == r.DisplayName &&
               l.Foreground == r.Foreground && l.Background == r.Background && l.Fontname == r.Fontname &&
               l.Fontsize == r.Fontsize && l.Fontstyle == r.Fontstyle;
    };
    auto same = [&](const auto& x, const auto& y) {
        // The inner maps need their own size test for the same reason as the outer ones; a
        // language that lost a setting fails here.
        return x.first == y.first && x.second.size() == y.second.size() &&
               std::equal(x.second.begin(), x.second.end(), y.second.begin(), sameSett);
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}
}

TEST_F(SeedRecordsTest, HtmlIsLanguageOneWithAFullStyleTable)
{
    LanguageInfo html;
    ASSERT_TRUE(Get<LanguagesInfo>()->GetLanguageInfo(1, html));
    EXPECT_EQ(html.LangName, "HTML");
    EXPECT_EQ(html.Lexer, 4);
    // Seven style bits give 2^7 = 128 styles, the number of slots expected below.
    EXPECT_EQ(html.StyleBits, 7);
    unsigned long count = 0;
    const SStyleSlot* slots = Get<LanguagesStyles>()->GetLanguageStyles(1, count);
    // Must be fatal, since the slots are indexed right after it; indexes 1 and 32 lie within the
    // 128 expected.
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(count, 128u);
    EXPECT_EQ(slots[1].IDType, 1);
    // Style 32 is Scintilla's default style; its slot carries -1 and no type number.
    EXPECT_EQ(slots[32].IDType, -1);
}

TEST_F(SeedRecordsTest, FilesFindTheirLanguageByName)
{
    // Besides plain extensions the table tries an upper-case one (a.HTM), a whole file name
    // without an extension (Rakefile), and an extension that ends up with the same language as
    // notes.txt (photo.png, 10).
    const std::pair<const char*, int> cases[] = {
        {"index.html", 1}, {"a.HTM", 1},     {"style.css", 2}, {"app.js", 3},   {"feed.xml", 4},     {"index.php", 5},
        {"Rakefile", 6},   {"x.pm", 7},      {"x.py", 8},      {"x.cpp", 9},    {"notes.txt", 10},   {"photo.png", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get<LanguagesInfo>()->GetLangIdByExtension(c.first), c.second) << c.first;
}

TEST_F(SeedRecordsTest, NamedLanguagesAreWhereOtherPartsLookForThem)
{
    // The numbers are fixed, so renumbering a language row in the seed breaks this test even if
    // its name stays. Numbers 4, 9 and 10 are not listed here but are reached through file names
    // in FilesFindTheirLanguageByName.
    const std::pair<const char*, int> cases[] = {
        {"HTML", 1}, {"CSS", 2}, {"JavaScript", 3}, {"PHP", 5}, {"Ruby", 6}, {"Perl", 7}, {"Python", 8},
        {"HTML 4.01", 11}, {"HTML 5", 12}, {"XHTML 1", 13}, {"CSS 3", 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LangId(c.first), c.second) << c.first;
}

TEST_F(SeedRecordsTest, StyleSheetsCompleteModernProperties)
{
    for (const char* language : {"CSS", "CSS 3"})
    {
        SCOPED_TRACE(language);
        LanguageKeywords* css = Lists(language);
        ASSERT_NE(css, nullptr);
        std::vector<std::string> keys;
        // For style sheets the keys are properties and the parameters of a key are its values:
        // "display" leads to "grid" and "flex". For pages the same calls give tags and their
        // attributes.
        ASSERT_TRUE(css->GetAutoCompKeysList(keys));
        EXPECT_TRUE(Holds(keys, "grid-template-columns"));
        EXPECT_TRUE(Holds(keys, "aspect-ratio"));
        std::vector<std::string> display;
        ASSERT_TRUE(css->GetAutoCompParamsList("display", display));
        EXPECT_TRUE(Holds(display, "grid"));
        EXPECT_TRUE(Holds(display, "flex"));
        EXPECT_TRUE(Holds(display, "inherit"));
    }
}

TEST_F(SeedRecordsTest, PageLanguagesCompleteTagsAttributesAndValues)
{
    LanguageKeywords* html5 = Lists("HTML 5");
    ASSERT_NE(html5, nullptr);
    // One variable serves both calls: br sets it to true, so the check on section also shows that
    // the call writes false and does not just leave the variable alone.
    bool selfClosed = false;
    ASSERT_TRUE(html5->IsTagSelfClosed("br", selfClosed));
    EXPECT_TRUE(selfClosed);
    ASSERT_TRUE(html5->IsTagSelfClosed("section", selfClosed));
    EXPECT_FALSE(selfClosed);
    std::vector<std::string> img;
    ASSERT_TRUE(html5->GetAutoCompParamsList("img", img));
    // alt, src and loading belong to particular tags, while class is allowed on all of them;
    // finding it here shows that shared attributes reach the list of a single tag.
    for (const char* attribute : {"alt", "src", "class", "loading"})
        EXPECT_TRUE(Holds(img, attribute)) << attribute;
    std::vector<std::string> types;
    // The third level of the lookup: tag, then attribute, then the values that attribute may take.
    ASSERT_TRUE(html5->GetAutoCompValuesList("input", "type", types));
    EXPECT_TRUE(Holds(types, "email"));

    LanguageKeywords* html4 = Lists("HTML 4.01");
    ASSERT_NE(html4, nullptr);
    std::vector<std::string> font;
    ASSERT_TRUE(html4->GetAutoCompParamsList("font", font));
    EXPECT_TRUE(Holds(font, "face"));
    std::vector<std::string> keys;
    ASSERT_TRUE(html4->GetAutoCompKeysList(keys));
    // The two page languages must keep separate word lists: section is known to HTML 5 above and
    // must not be offered for HTML 4.01, which in turn still completes font.
    EXPECT_FALSE(Holds(keys, "section"));
}

TEST_F(SeedRecordsTest, OnlyLanguagesWithWordsHaveKeywords)
{
    LanguagesKeywords* keywords = Get<LanguagesKeywords>();
    // Both directions are tested, so a HasKeywords that gave one answer for all languages would
    // fail one of the loops.
    for (const char* language : {"XML", "Text"})
        EXPECT_FALSE(keywords->HasKeywords(LangId(language))) << language;
    for (const char* language : {"HTML", "HTML 5", "CSS 3", "JavaScript", "PHP", "Python", "C++"})
        EXPECT_TRUE(keywords->HasKeywords(LangId(language))) << language;
}

TEST_F(SeedRecordsTest, PageLanguagesShipSnippetsAndHelpers)
{
    std::vector<SnippetInfo> snippets;
    ASSERT_TRUE(Get<SnippetsInfo>()->GetSnippets(LangId("HTML 5"), snippets));
    // A lower bound, so snippets can be added to the seed without touching the test; the helpers
    // below are pinned to exactly three.
    EXPECT_GE(snippets.size(), 3u);
    for (const SnippetInfo& s : snippets)
        EXPECT_FALSE(s.IsUser) << s.Label;
    std::map<int, HelperInfo> helpers;
    ASSERT_TRUE(Get<HelpersInfo>()->GetHelpers(LangId("HTML 5"), helpers));
    // Stops before the lookups if the number is wrong. Indexing a std::map with an absent key adds
    // an empty entry, so a helper stored under another key shows up as an empty label.
    ASSERT_EQ(helpers.size(), 3u);
    EXPECT_EQ(helpers[1].Label, "Link");
    EXPECT_EQ(helpers[2].Label, "Target");
    EXPECT_EQ(helpers[3].Label, "E-mail link");
}

TEST_F(SeedRecordsTest, ApplyingTheLightThemeChangesNothing)
{
    // const auto makes copies, so these snapshots stay as they were while ApplyTheme changes the
    // records.
    const auto typesBefore = Get<EditorTypesInfo>()->GetEditorTypesInfoMap();
    const auto extrasBefore = Get<EditorExtraSettings>()->GetEdExtraMap();
    std::map<int, EditorTypeInfo> types;
    std::map<int, EditorExtraSettings::SettingsOfLanguage> extras;
    ApplyTheme("Light", types, extras);
    // Compared with the state before and not with the map passed in: Light has to match the seed's
    // values field by field, or applying it would show as a change.
    EXPECT_TRUE(SameTypes(Get<EditorTypesInfo>()->GetEditorTypesInfoMap(), typesBefore));
    EXPECT_TRUE(SameExtras(Get<EditorExtraSettings>()->GetEdExtraMap(), extrasBefore));
}

TEST_F(SeedRecordsTest, AppliedMidnightThemeReadsBackAsTheFile)
{
    const auto typesBefore = Get<EditorTypesInfo>()->GetEditorTypesInfoMap();
    std::map<int, EditorTypeInfo> types;
    std::map<int, EditorExtraSettings::SettingsOfLanguage> extras;
    ApplyTheme("Midnight", types, extras);
    const auto typesAfter = Get<EditorTypesInfo>()->GetEditorTypesInfoMap();
    // The records must return exactly what was handed over after ReloadDB, including the types the
    // theme left alone.
    EXPECT_TRUE(SameTypes(typesAfter, types));
    EXPECT_TRUE(SameExtras(Get<EditorExtraSettings>()->GetEdExtraMap(), extras));
    // Guards the checks above: if the theme changed nothing, reading back the same map would prove
    // little.
    EXPECT_FALSE(SameTypes(typesAfter, typesBefore));
}
