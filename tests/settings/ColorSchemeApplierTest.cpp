// Writing parsed schemes into a colour table, on a table that records calls.
#include "ColorSchemeApplier.h"
#include "TestEnvironment.h"
#include "TextmateHelper.h"

#include <set>
#include <tuple>

namespace
{
// Maps a Vim group number to two strings of hex digits, the foreground first and the background
// second. An empty string means the group sets no colour for that column.
typedef std::map<int, std::vector<std::string>> TVimScheme;

// Cells are (language, row, column); the table remembers the last colour
// written to each and every call in order.
class RecordingTable : public IColorTable
{
public:
    typedef std::tuple<int, int, int> TCell;

    RecordingTable(std::vector<int> rowCounts, int iSelected) : m_vRowCounts(std::move(rowCounts)), m_iSelected(iSelected) {}

    int GetSelLangIndex() const override { return m_iSelected; }
    void SetSelLangIndex(int iIndex) override
    {
        m_iSelected = iIndex;
        m_vCalls.push_back("select " + std::to_string(iIndex));
    }
    int GetLanguageCount() const override { return static_cast<int>(m_vRowCounts.size()); }
    int GetRowCount() const override
    {
        // The count belongs to the selected language, so callers must select before they ask. An
        // index outside the table gives 0 instead of reading past the vector.
        return m_iSelected >= 0 && m_iSelected < GetLanguageCount() ? m_vRowCounts[static_cast<size_t>(m_iSelected)] : 0;
    }
    // The colour goes to whichever language is selected at this moment. The arguments come column
    // first, while the cell key puts the row first. Nothing is checked against the row counts: a
    // write outside the table is stored too, which is how the small-table test can detect one.
    void SetSchemeColor(int iColor, int iColumn, int iRow) override
    {
        m_mCells[TCell(m_iSelected, iRow, iColumn)] = iColor;
        m_vCalls.push_back("set " + std::to_string(m_iSelected) + " " + std::to_string(iRow) + " " + std::to_string(iColumn));
    }

    bool Has(int iLang, int iRow, int iColumn) const { return m_mCells.count(TCell(iLang, iRow, iColumn)) != 0; }
    // Throws std::out_of_range for a cell that was never written, so a test that expects gaps has
    // to ask Has first.
    int At(int iLang, int iRow, int iColumn) const { return m_mCells.at(TCell(iLang, iRow, iColumn)); }

    std::vector<int> m_vRowCounts;
    int m_iSelected;
    std::map<TCell, int> m_mCells;
    std::vector<std::string> m_vCalls;
};

// The row counts of the seed's first ten languages.
const std::vector<int> kRowCounts = {35, 19, 13, 13, 12, 15, 15, 20, 24, 6};
const int kFg = ColorSchemeApplier::kColumnForeground;
const int kBg = ColorSchemeApplier::kColumnBackground;

// Gives groups 1 to 18 an empty pair before laying the given ones over them, so an unnamed group
// is present but colourless. A scheme that lacks keys altogether has to be built without this
// helper.
TVimScheme VimScheme(const std::map<int, std::vector<std::string>>& groups)
{
    TVimScheme scheme;
    for (int key = 1; key <= 18; ++key)
        scheme[key] = {"", ""};
    for (const auto& group : groups)
        scheme[group.first] = group.second;
    return scheme;
}

RecordingTable ApplyVim(const TVimScheme& scheme)
{
    RecordingTable table(kRowCounts, 0);
    ColorSchemeApplier::ApplyVimScheme(scheme, table);
    return table;
}
} // namespace

TEST(ColorSchemeApplierTest, AVimNormalFillsTheLeadingRowsOfEveryLanguage)
{
    // "0000ff" is red, the blue digits standing first.
    const RecordingTable table = ApplyVim(VimScheme({{1, {"0000ff", "00ff00"}}}));
    // Languages 0 to 3 are filled to their last row, and the later ones stop after 12 rows or at
    // their end. Language 8 has 24 rows, so 0 to 11 are written and 12 to 23 must stay untouched;
    // language 9 has only 6 and is filled.
    const int normalRows[] = {35, 19, 13, 13, 12, 12, 12, 12, 12, 6};
    for (int lang = 0; lang < 10; ++lang)
        for (int row = 0; row < kRowCounts[static_cast<size_t>(lang)]; ++row)
        {
            const bool written = row < normalRows[lang];
            EXPECT_EQ(table.Has(lang, row, kFg), written) << lang << "/" << row;
            if (!written)
                continue;
            EXPECT_EQ(table.At(lang, row, kFg), 0x0000FF) << lang << "/" << row;
            // One cell ignores the scheme's background: row 16 of language 1 gets full red and
            // green, with red in the lowest byte, while its foreground still comes from group 1.
            const bool yellow = lang == 1 && row == 16;
            EXPECT_EQ(table.At(lang, row, kBg), yellow ? 0x0000FFFF : 0x00FF00) << lang << "/" << row;
        }
}

TEST(ColorSchemeApplierTest, VimGroupsChooseTheirRows)
{
    const int kNormalFg = 0x111111;
    const int kNormalBg = 0x222222;
    struct SCell
    {
        int m_iLang;
        int m_iRow;
        int m_iColumn;
        int m_iColor;
    };
    struct SCase
    {
        const char* m_pWhat;
        TVimScheme m_mScheme;
        std::vector<SCell> m_vCells;
    };
    // Key 1 is Normal, 8 Constant, 9 Identifier, 14 String and 15 Function. In the first case
    // String has no background: rows 3 and 4 of language 3 then take Normal's 0x222222, but rows 4
    // and 24 of language 0 take Constant's 0x444444. So some rows pick one group for both columns
    // and others fall back column by column. The last case skips VimScheme, leaving groups 3 to 18
    // absent, and its "xyz" must not replace the Normal colours.
    const std::vector<SCase> cases = {
        {"String with a foreground only against Constant with both",
         VimScheme({{1, {"111111", "222222"}}, {8, {"333333", "444444"}}, {14, {"555555", ""}}}),
         {{3, 3, kFg, 0x555555},
          {3, 3, kBg, kNormalBg},
          {3, 4, kFg, 0x555555},
          {3, 4, kBg, kNormalBg},
          {0, 4, kFg, 0x555555},
          {0, 4, kBg, 0x444444},
          {0, 24, kFg, 0x555555},
          {0, 24, kBg, 0x444444},
          {1, 6, kFg, 0x333333},
          {1, 6, kBg, 0x444444}}},
        {"String without a colour takes Constant's",
         VimScheme({{1, {"111111", "222222"}}, {8, {"333333", "444444"}}}),
         {{3, 3, kFg, 0x333333}, {4, 1, kBg, 0x444444}, {7, 13, kFg, 0x333333}, {8, 7, kBg, 0x444444}}},
        {"Function over Identifier",
         VimScheme({{1, {"111111", "222222"}}, {9, {"333333", "444444"}}, {15, {"555555", ""}}}),
         {{5, 3, kFg, 0x555555}, {5, 3, kBg, 0x444444}, {6, 3, kFg, 0x555555}, {6, 5, kFg, 0x333333}}},
        {"a missing key or a colour that is not hexadecimal leaves the cell",
         TVimScheme{{1, {"111111", "222222"}}, {2, {"xyz", ""}}},
         {{0, 6, kFg, kNormalFg}, {0, 6, kBg, kNormalBg}, {0, 34, kFg, kNormalFg}}},
    };
    for (const SCase& test : cases)
    {
        const RecordingTable table = ApplyVim(test.m_mScheme);
        for (const SCell& cell : test.m_vCells)
        {
            ASSERT_TRUE(table.Has(cell.m_iLang, cell.m_iRow, cell.m_iColumn)) << test.m_pWhat;
            EXPECT_EQ(table.At(cell.m_iLang, cell.m_iRow, cell.m_iColumn), cell.m_iColor)
                << test.m_pWhat << ": " << cell.m_iLang << "/" << cell.m_iRow << "/" << cell.m_iColumn;
        }
    }
}

TEST(ColorSchemeApplierTest, ATextMateThemeWithOnlyGlobalColoursGivesEveryCellTheDefaultPair)
{
    TestEnvironment env;
    TextmateHelper reader;
    ASSERT_TRUE(reader.Init());
    ASSERT_TRUE(reader.ParseTextMateScheme(env.WriteFile(
        "global.tmTheme", "<plist version=\"1.0\"><dict><key>settings</key><array><dict><key>settings</key><dict>"
                          "<key>foreground</key><string>#E0D0C0</string><key>background</key><string>#20A040</string>"
                          "<key>caret</key><string>#F0E0D0</string></dict></dict></array></dict></plist>")));
    std::map<std::string, STMColor> theme;
    reader.GetParsedScheme(theme);
    RecordingTable table(kRowCounts, 0);
    ColorSchemeApplier::ApplyTMScheme(theme, table);

    for (const ColorSchemeApplier::STMAssignment& assignment : ColorSchemeApplier::TMMapping())
        for (int row : assignment.m_vRows)
        {
            const bool caret = std::string(assignment.m_pStyle) == "Caret";
            // Theme text is red first and the table wants blue first, so the outer bytes swap:
            // #E0D0C0 is expected as 0xC0D0E0 and the caret's #F0E0D0 as 0xD0E0F0.
            EXPECT_EQ(table.At(assignment.m_iLang, row, kFg), caret ? 0xD0E0F0 : 0xC0D0E0) << assignment.m_pStyle;
            // Caret rows get the plain value 1 here, not the theme's background 0x40A020.
            EXPECT_EQ(table.At(assignment.m_iLang, row, kBg), caret ? 1 : 0x40A020) << assignment.m_pStyle;
        }
}

TEST(ColorSchemeApplierTest, ASmallTableIsNeverWrittenOutsideItsBounds)
{
    const TVimScheme vim = VimScheme({{1, {"111111", "222222"}}, {3, {"333333", "444444"}}, {14, {"555555", "666666"}}});
    std::map<std::string, STMColor> textMate;
    for (const ColorSchemeApplier::STMAssignment& assignment : ColorSchemeApplier::TMMapping())
        textMate[assignment.m_pStyle] = STMColor{0x123456, 0x654321, true, true};

    for (bool bVim : {true, false})
    {
        // Three languages of four rows are far fewer than the full table, where Vim's Normal alone
        // reaches language 9 and row 34. The selection starts on the last language, so the run
        // must also find its way back there.
        RecordingTable table({4, 4, 4}, 2);
        if (bVim)
            ColorSchemeApplier::ApplyVimScheme(vim, table);
        else
            ColorSchemeApplier::ApplyTMScheme(textMate, table);
        for (const auto& cell : table.m_mCells)
        {
            EXPECT_LT(std::get<0>(cell.first), 3);
            EXPECT_LT(std::get<1>(cell.first), 4);
        }
        // The last row of the last language must still be filled, which catches a limit set one
        // too low and a run that writes nothing.
        EXPECT_TRUE(table.Has(2, 3, kFg));
        EXPECT_EQ(table.m_vCalls.back(), "select 2");
    }
}

TEST(ColorSchemeApplierTest, TheSelectedLanguageComesBack)
{
    RecordingTable table(kRowCounts, 7);
    ColorSchemeApplier::ApplyVimScheme(VimScheme({{1, {"111111", "222222"}}}), table);
    EXPECT_EQ(table.GetSelLangIndex(), 7);
    EXPECT_EQ(table.m_vCalls.front(), "select 0");
    EXPECT_EQ(table.m_vCalls.back(), "select 7");
}

TEST(ColorSchemeApplierTest, TheTextMateMappingNamesOnlyTheReadersStyles)
{
    TextmateHelper reader;
    ASSERT_TRUE(reader.Init());
    std::map<std::string, STMColor> styles;
    // Nothing has been parsed, so this is the style list that stands after Init alone. A mapping
    // name absent from it counts 0 and fails below.
    reader.GetParsedScheme(styles);
    EXPECT_EQ(styles.size(), 68u);
    for (const ColorSchemeApplier::STMAssignment& assignment : ColorSchemeApplier::TMMapping())
        EXPECT_EQ(styles.count(assignment.m_pStyle), 1u) << assignment.m_pStyle;
}
