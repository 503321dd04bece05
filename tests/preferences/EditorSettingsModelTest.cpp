// The rules of the editor-settings panes, without a display.
#include "EditorSettingsModel.h"

#include <gtest/gtest.h>

namespace
{

LanguageInfo Language(int iId, const std::string& name, int iPosition, const std::string& pattern = "")
{
    LanguageInfo info;
    info.IDLang = iId;
    info.LangName = name;
    info.DisplayPos = iPosition;
    info.FilePattern = pattern;
    return info;
}

// The name is derived from the index, so index 5 gives "style 5", which the round-trip test
// compares. Colours hold red in the lowest byte: 0x0000FF is red.
EditorTypeInfo Type(int iIndex, int iLang, int iForeground, int iBackground, int iStyle = 0)
{
    EditorTypeInfo info;
    info.TypeIndex = iIndex;
    info.TypeName = "style " + std::to_string(iIndex);
    info.IDLang = iLang;
    info.Foreground = iForeground;
    info.Background = iBackground;
    info.FontStyle = iStyle;
    return info;
}

EdExtraSett Extra(int iLang, const std::string& name, int iForeground, int iBackground)
{
    EdExtraSett extra;
    extra.IDLang = iLang;
    extra.SettName = name;
    extra.DisplayName = name + " colour";
    extra.Foreground = iForeground;
    extra.Background = iBackground;
    return extra;
}

std::vector<int> ListedIds(const EditorSettingsModel& model)
{
    std::vector<int> ids;
    for (const LangInfoData& language : model.langInfos())
        ids.push_back(language.langId);
    return ids;
}

// One language (id 1) whose row 0 is black on white, rows 1 and 2 follow
// it, row 3 is red; with the extras given.
class EditorSettingsModelTest : public ::testing::Test
{
protected:
    // Languages go in first, because the model refuses rows while it has none. Language 2 has one
    // row of its own, so a test can switch to it and see the table change.
    void Fill(const std::map<int, std::map<std::string, EdExtraSett>>& extras = {})
    {
        m_model.setLangInfoSettings({{1, Language(1, "HTML", 0, "*.html;*.htm")}, {2, Language(2, "CSS", 1)}}, {});
        m_model.setEdTypesInfoSettings({{10, Type(10, 1, 0x000000, 0xFFFFFF)},
                                        {11, Type(11, 1, 0x000000, 0xFFFFFF)},
                                        {12, Type(12, 1, 0x000000, 0xFFFFFF)},
                                        {13, Type(13, 1, 0x0000FF, 0xFFFFFF)},
                                        {20, Type(20, 2, 0x000000, 0xFFFFFF)}});
        m_model.setEdExtraInfoSettings(extras);
    }

    EditorSettingsModel m_model;
};

// In the first case positions -1, 1 and 3 give the ids 2, 3, 1. In the second, ids 1 and 2 share
// position 2 and both follow id 3, in id order. In the third, hiding ids 1 and 3 leaves only 2.
TEST(EditorSettingsLanguages, NegativePositionsComeFirstThenByPositionAndSharedPositionsAreAllListed)
{
    const struct
    {
        std::map<int, LanguageInfo> languages;
        std::set<int> hidden;
        std::vector<int> listed;
    } kCases[] = {
        {{{1, Language(1, "A", 3)}, {2, Language(2, "B", -1)}, {3, Language(3, "C", 1)}}, {}, {2, 3, 1}},
        {{{1, Language(1, "A", 2)}, {2, Language(2, "B", 2)}, {3, Language(3, "C", 1)}}, {}, {3, 1, 2}},
        {{{1, Language(1, "HTML 5", 0)}, {2, Language(2, "HTML", 1)}, {3, Language(3, "CSS 3", 2)}},
         {1, 3},
         {2}},
        {{}, {}, {}},
    };
    for (const auto& c : kCases)
    {
        EditorSettingsModel model;
        model.setLangInfoSettings(c.languages, c.hidden);
        EXPECT_EQ(ListedIds(model), c.listed);
    }
}

// Both languages sit at position 2, so a model that kept one language per position would lose a
// row here. Row 2 must also come back with language 2, not with its neighbour's id.
TEST(EditorSettingsLanguages, RowsOfLanguagesSharingAPositionSurviveTheReadBack)
{
    EditorSettingsModel model;
    model.setLangInfoSettings({{1, Language(1, "A", 2)}, {2, Language(2, "B", 2)}}, {});
    model.setEdTypesInfoSettings({{1, Type(1, 1, 1, 2)}, {2, Type(2, 2, 3, 4)}});
    const auto types = model.getEdTypesInfoSettings();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types.at(2).IDLang, 2);
}

TEST(EditorSettingsLanguages, RowsBeforeLanguagesAreRefusedAndNothingChanges)
{
    EditorSettingsModel model;
    EXPECT_FALSE(model.setEdTypesInfoSettings({{1, Type(1, 1, 1, 2)}}));
    EXPECT_FALSE(model.setEdExtraInfoSettings({{1, {{"Caret", Extra(1, "Caret", 1, 2)}}}}));
    EXPECT_EQ(model.GetRowCount(), 0);
}

// The stored "*.html;*.htm" becomes the bare extensions "html" and "htm", and the "*." prefix and
// the semicolon are put back on reading. An extension with empty text therefore still gives the
// prefix alone.
TEST_F(EditorSettingsModelTest, ExtensionsAreSplitFromThePatternAndJoinedBack)
{
    Fill();
    ASSERT_EQ(m_model.langInfos()[0].filePattern.size(), 2u);
    EXPECT_EQ(m_model.langInfos()[0].filePattern[1].langExt, "htm");
    EXPECT_EQ(m_model.getLangInfoSettings().at(1).FilePattern, "*.html;*.htm");
    EXPECT_EQ(LangExts().langExtWithAsterisk(), "*.");
}

TEST_F(EditorSettingsModelTest, TheGeneralHeaderComesOnlyWithExtrasAndTheirFlagsFollowTheirNames)
{
    Fill({{1, {{"Caret", Extra(1, "Caret", 1, 2)}, {"CssHighlighted", Extra(1, "CssHighlighted", 3, 4)}}},
          {2, {}}});
    // Four style rows, the header and two extras make seven: the header is at 4, Caret at 5 and
    // CssHighlighted at 6.
    ASSERT_EQ(m_model.GetRowCount(), 7);
    const EditorTypeData& header = *m_model.row(4);
    EXPECT_TRUE(header.isExtraHeader);
    EXPECT_EQ(header.typeName, "General");
    EXPECT_FALSE(header.hasFG || header.hasBG);
    EXPECT_TRUE(m_model.row(5)->hasFG);
    EXPECT_FALSE(m_model.row(5)->hasBG) << "Caret";
    EXPECT_FALSE(m_model.row(6)->hasFG) << "CssHighlighted";
    EXPECT_TRUE(m_model.row(6)->hasBG);
    m_model.setSelLangIndex(1);
    EXPECT_EQ(m_model.GetRowCount(), 1) << "an empty extras map gives no header";
    const auto extras = m_model.getEdExtraInfoSettings();
    EXPECT_EQ(extras.at(1).size(), 2u);
    // Language 2 keeps its empty map rather than losing its key, so the languages read back are
    // the ones that were set.
    EXPECT_TRUE(extras.at(2).empty());
}

TEST_F(EditorSettingsModelTest, ARecordGoesThroughThePaneUnchangedButForTheWrittenMark)
{
    m_model.setLangInfoSettings({{1, Language(1, "HTML", 0)}}, {});
    // Red 153, green 102 and blue 51 pack to 0x336699, with red in the low byte. The background
    // also gets 0x7F in the top byte; the model drops it and sets its own mark, so both colours
    // come back as 0x02336699.
    const int iStored = 153 | 102 << 8 | 51 << 16;
    m_model.setEdTypesInfoSettings({{5, Type(5, 1, iStored, 0x7F000000 | iStored, 5)}});
    m_model.setEdExtraInfoSettings({{1, {{"Caret", Extra(1, "Caret", iStored, 0)}}}});
    const EditorTypeInfo back = m_model.getEdTypesInfoSettings().at(5);
    EXPECT_EQ(back.Foreground, iStored | 0x02000000);
    EXPECT_EQ(back.Background, iStored | 0x02000000) << "only the low 24 bits are read";
    EXPECT_EQ(back.FontStyle, 5);
    EXPECT_EQ(back.TypeName, "style 5");
    EXPECT_EQ(m_model.getEdExtraInfoSettings().at(1).at("Caret").Foreground, iStored | 0x02000000);
    EXPECT_EQ(EditorSettingsModel::NSColorToInt(153, 102, 51), iStored | 0x02000000);
}

TEST_F(EditorSettingsModelTest, TheDefaultFlowsIntoTheRowsThatFollowItAndARowSetApartLosesItsFlag)
{
    Fill();
    // A row follows the default when its colour equals row 0's: rows 1 and 2 are black like row 0,
    // and row 3 is red.
    EXPECT_TRUE(m_model.row(1)->isFGDefault);
    EXPECT_FALSE(m_model.row(3)->isFGDefault);
    m_model.setSchemeColor(0x00FF00, EditorSettingsModel::kForegroundColumn, 2);
    EXPECT_FALSE(m_model.row(2)->isFGDefault);
    EXPECT_TRUE(m_model.applyDefaultEnabled());
    // A change to row 0 is a change of the default: row 1 takes 0x123456 with it, while row 2
    // stays green and row 3 stays red.
    m_model.setSchemeColor(0x123456, EditorSettingsModel::kForegroundColumn, 0);
    EXPECT_EQ(m_model.row(1)->foreground, 0x123456);
    EXPECT_EQ(m_model.row(2)->foreground, 0x00FF00);
    EXPECT_EQ(m_model.row(3)->foreground, 0x0000FF);
    EXPECT_EQ(m_model.defaultFG(), 0x123456);
}

// The cases run on one model and build on each other: a refused click leaves the column chosen
// earlier, which is why the later cases expect column 2. Their order must stay. Rows 0 to 3 are
// styles, 4 is the header and 5 is the extra, which has only a background. The Element click on
// row 3 uses the background, white like row 0's, so applying the default is off.
TEST_F(EditorSettingsModelTest, ACellClickChoosesOnlyCellsThatHaveAColour)
{
    Fill({{1, {{"CssHighlighted", Extra(1, "CssHighlighted", 3, 4)}}}});
    int iColour = -1;
    struct
    {
        int iRow;
        int iColumn;
        bool bChosen;
        int iChosenColumn;
        bool bApplyDefault;
    } const kCases[] = {
        {3, EditorSettingsModel::kForegroundColumn, true, 1, true},    // red, not the default
        {1, EditorSettingsModel::kForegroundColumn, true, 1, false},   // follows the default
        {0, EditorSettingsModel::kBackgroundColumn, true, 2, false},   // row 0 never
        {5, EditorSettingsModel::kForegroundColumn, false, 2, false},  // no foreground: row 0's cell stays
        {4, EditorSettingsModel::kBackgroundColumn, false, 2, false},  // the header
        {3, EditorSettingsModel::kElementColumn, true, 2, false},      // Element takes the chosen column
        {99, EditorSettingsModel::kForegroundColumn, false, 2, false}, // no row: nothing changes
    };
    for (const auto& c : kCases)
    {
        EXPECT_EQ(m_model.colorCellClick(c.iRow, c.iColumn, iColour), c.bChosen) << "row " << c.iRow;
        EXPECT_EQ(m_model.colorCol(), c.iChosenColumn) << "row " << c.iRow;
        EXPECT_EQ(m_model.applyDefaultEnabled(), c.bApplyDefault) << "row " << c.iRow;
    }
    m_model.setSelLangIndex(1);
    EXPECT_EQ(m_model.colorRow(), -1) << "another language clears the chosen cell";
}

TEST_F(EditorSettingsModelTest, ApplyDefaultSetsTheChosenCellToTheDefault)
{
    Fill();
    int iColour = 0;
    EXPECT_FALSE(m_model.applyDefault()) << "no cell chosen";
    ASSERT_TRUE(m_model.colorCellClick(3, EditorSettingsModel::kForegroundColumn, iColour));
    EXPECT_EQ(iColour, 0x0000FF);
    EXPECT_TRUE(m_model.applyDefault());
    EXPECT_EQ(m_model.row(3)->foreground, 0);
    EXPECT_TRUE(m_model.row(3)->isFGDefault);
}

// Names with a version find the listed language without it, as "CSS 3" finds CSS and "XHTML 1"
// finds HTML. A name with no match leaves the selection alone.
TEST(EditorSettingsLanguages, TheCurrentLanguageNameSelectsItsListedLanguage)
{
    EditorSettingsModel model;
    model.setLangInfoSettings({{1, Language(1, "HTML", 0)}, {2, Language(2, "CSS", 1)}, {3, Language(3, "PHP", 2)}},
                              {});
    const std::pair<const char*, int> kCases[] = {
        {"CSS 3", 1}, {"HTML 5", 0}, {"XHTML 1", 0}, {"PHP", 2}, {"HTML 4.01", 0}, {"Cobol", 0}};
    for (const auto& [pName, iIndex] : kCases)
    {
        model.setSelLangIndex(2);
        // Starts from an index other than the expected one, so a call that does nothing cannot
        // pass: 1 when 0 is expected, else 0. For Cobol the listed 0 only picks the start, and the
        // selection must stay at 1.
        model.setSelLangIndex(iIndex == 0 ? 1 : 0);
        const int iBefore = model.selLangIndex();
        model.setCurLangName(pName);
        EXPECT_EQ(model.selLangIndex(), std::string(pName) == "Cobol" ? iBefore : iIndex) << pName;
    }
}

// ---------------------------------------------------------------- themes

std::vector<SColorThemeInfo> Themes()
{
    // The tests refer to these by index, and the export test expects the theme it appends at index
    // 3, so the number and order of the entries matter.
    return {{"Light", "/res/Light.lwct", true}, {"Midnight", "/res/Midnight.lwct", true}, {"Mine", "/u/Mine.lwct", false}};
}

// The first call marks and returns true; the second finds the mark and returns false without
// adding another asterisk. Setting the same list again must not lose the mark.
TEST(EditorSettingsThemes, TheModifiedMarkIsSetOnce)
{
    EditorSettingsModel model;
    model.setColorThemes(Themes());
    model.selectTheme(1);
    EXPECT_TRUE(model.markSelectedThemeModified());
    EXPECT_FALSE(model.markSelectedThemeModified());
    EXPECT_EQ(model.themeTitles()[1], "Midnight*");
    EXPECT_EQ(model.currentlyModifiedIndex(), 1);
    model.setColorThemes(Themes());
    EXPECT_EQ(model.themeTitles()[1], "Midnight*") << "a rebuild keeps the mark";
}

// A click on the current theme needs nothing, and a click on another imports it when nothing is
// modified. With a modified theme the switch has to wait, and the second argument decides between
// the alert (true) and a forced save (false).
TEST(EditorSettingsThemes, TheChooserAsksWhatASwitchNeeds)
{
    EditorSettingsModel model;
    model.setColorThemes(Themes());
    model.setCurrentTheme(0);
    std::string path;
    EXPECT_EQ(model.colorThemesClick(0, true, path), EditorSettingsModel::ETC_Nothing) << "the same theme";
    EXPECT_EQ(model.colorThemesClick(2, true, path), EditorSettingsModel::ETC_Import);
    EXPECT_EQ(path, "/u/Mine.lwct");
    EXPECT_TRUE(model.usedInEditor());

    model.setCurrentTheme(2);
    model.selectTheme(2);
    model.markSelectedThemeModified();
    EXPECT_EQ(model.colorThemesClick(1, true, path), EditorSettingsModel::ETC_ShowAlert);
    EXPECT_EQ(model.colorThemesClick(1, false, path), EditorSettingsModel::ETC_ForceSave);

    // Cancel of the alert: the modified item again, and no switch later.
    model.cancelModificationThemesControl();
    EXPECT_EQ(model.selectedTheme(), 2);
    // False means that no switch was waiting, because the cancel had dropped it.
    EXPECT_FALSE(model.resetColorThemesParams());

    // Save or Don't Save: the mark goes and the waiting switch runs.
    model.selectTheme(2);
    model.markSelectedThemeModified();
    // Emptied so that the path compared at the end cannot be one left by the clicks above.
    path.clear();
    EXPECT_EQ(model.colorThemesClick(1, true, path), EditorSettingsModel::ETC_ShowAlert);
    EXPECT_TRUE(model.resetColorThemesParams());
    EXPECT_EQ(model.themeTitles()[2], "Mine");
    EXPECT_EQ(model.colorThemesClick(1, true, path), EditorSettingsModel::ETC_Import);
    EXPECT_EQ(path, "/res/Midnight.lwct");
}

TEST(EditorSettingsThemes, AnExportSelectsTheThemeWhosePathMatchesExactly)
{
    EditorSettingsModel model;
    model.setColorThemes(Themes());
    model.selectTheme(0);
    model.markSelectedThemeModified();
    auto themes = Themes();
    themes.push_back({"New", "/u/New.lwct", false});
    // The paths differ only in the case of one letter, so no theme matches and the result is
    // false. The modified mark is cleared all the same.
    EXPECT_FALSE(model.setThemeAfterExport(themes, "/u/new.lwct"));
    EXPECT_FALSE(model.anyThemesChanges());
    EXPECT_TRUE(model.setThemeAfterExport(themes, "/u/New.lwct"));
    EXPECT_EQ(model.currentTheme(), 3);
    EXPECT_EQ(model.selectedTheme(), 3);
    EXPECT_EQ(model.themeTitles()[0], "Light");
}

TEST(EditorSettingsThemes, StoredIndexesOutsideTheListCountAsNone)
{
    EditorSettingsModel model;
    model.setColorThemes(Themes());
    // Three themes make 0 to 2 valid, so 3 is the first index past the end, and -5 gives -1 like
    // the others.
    for (int iIndex : {-1, 3, 7, -5})
        EXPECT_EQ(model.validThemeIndex(iIndex), -1) << iIndex;
    EXPECT_EQ(model.validThemeIndex(2), 2);
    model.selectTheme(7);
    EXPECT_FALSE(model.markSelectedThemeModified());
}

// ---------------------------------------------------------------- placeholders, extensions, tab width

TEST(EditorSettingsPlaceholders, StoredTextIsReadAndWrittenPieceByPiece)
{
    // A piece without ":::" is all value and takes its name from this placeholder, so "B" becomes
    // CUSTOM with the value B and is written as "%CUSTOM%:::B". Only the triple separators split
    // the text, so the single colon and semicolons in the fourth case stay in the value. Names
    // gain percent signs on writing even when read without them, as N does.
    const Placeholder fresh{"CUSTOM", "Insert a value here"};
    const struct
    {
        const char* pText;
        std::vector<std::pair<std::string, std::string>> rows;
        const char* pWritten;
    } kCases[] = {
        {"%DATE%:::x;;;%AUTHOR%:::y", {{"DATE", "x"}, {"AUTHOR", "y"}}, "%DATE%:::x;;;%AUTHOR%:::y"},
        {"", {}, ""},
        {"%A%:::1;;;B", {{"A", "1"}, {"CUSTOM", "B"}}, "%A%:::1;;;%CUSTOM%:::B"},
        {"%E%:::&amp; a:b;c", {{"E", "&amp; a:b;c"}}, "%E%:::&amp; a:b;c"},
        {"N:::v", {{"N", "v"}}, "%N%:::v"},
    };
    for (const auto& c : kCases)
    {
        const std::vector<Placeholder> rows = EditorSettingsModel::ParsePlaceholders(c.pText, fresh);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.pText;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].placeholder, c.rows[i].first) << c.pText;
            EXPECT_EQ(rows[i].value, c.rows[i].second) << c.pText;
        }
        EXPECT_EQ(EditorSettingsModel::BuildPlaceholders(rows), c.pWritten);
    }
}

// A removal shifts the rows after it. Renaming A to the taken B removes A and leaves B and C at 0
// and 1, so the rename at index 1 removes C, and the last one turns B into Z.
TEST(EditorSettingsPlaceholders, ARenameToAnEmptyOrTakenNameRemovesTheRow)
{
    EditorSettingsModel model;
    model.placeholders() = {{"A", "1"}, {"B", "2"}, {"C", "3"}};
    EXPECT_TRUE(model.renamePlaceholder(0, "A")) << "its own name";
    EXPECT_FALSE(model.renamePlaceholder(0, "B"));
    EXPECT_EQ(EditorSettingsModel::BuildPlaceholders(model.placeholders()), "%B%:::2;;;%C%:::3");
    EXPECT_FALSE(model.renamePlaceholder(1, ""));
    EXPECT_EQ(model.placeholders().size(), 1u);
    EXPECT_TRUE(model.renamePlaceholder(0, "Z"));
    EXPECT_EQ(model.placeholders()[0].placeholder, "Z");
}

TEST(EditorSettingsExtensions, EmptyAndRepeatedExtensionsAreDroppedCaseSensitively)
{
    EditorSettingsModel model;
    model.setLangInfoSettings({{1, Language(1, "HTML", 0, "*.html;*.htm")}}, {});
    model.setSelLangIndex(0);
    EXPECT_FALSE(model.cleanExtensions());
    // langInfos gives the list as const, so the cast lets the test edit it in place. The reference
    // is used again after the clean-up and needs the list to stay where it is.
    auto& extensions = const_cast<std::vector<LangExts>&>(model.langInfos()[0].filePattern);
    extensions.push_back({""});
    extensions.push_back({"html"});
    extensions.push_back({"HTML"});
    // The empty one and the second html go, and HTML stays because it differs in case.
    EXPECT_TRUE(model.cleanExtensions());
    EXPECT_EQ(model.getLangInfoSettings().at(1).FilePattern, "*.html;*.htm;*.HTML");
    extensions.clear();
    extensions.push_back({""});
    EXPECT_TRUE(model.cleanExtensions()) << "also the only extension";
    EXPECT_TRUE(model.langInfos()[0].filePattern.empty());
}

// The whole text must be a number: "2a" is refused for its tail and "99999999999" because it does
// not fit in an int. Leading zeros are allowed, so "007" is 7.
TEST(EditorSettingsTabWidth, OnlyAWholeNumberFromOneUpIsAWidth)
{
    const std::pair<const char*, std::optional<int>> kCases[] = {
        {"4", 4}, {"12", 12}, {"", std::nullopt}, {"0", std::nullopt}, {"abc", std::nullopt},
        {"2a", std::nullopt}, {"-3", std::nullopt}, {"99999999999", std::nullopt}, {"007", 7}};
    for (const auto& [pText, width] : kCases)
        EXPECT_EQ(EditorSettingsModel::ParseTabWidth(pText), width) << pText;
}

} // namespace
