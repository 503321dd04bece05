// The applier's row numbers against the colours pane's rows of the shipped seed.
#include "ColorSchemeApplier.h"
#include "PaneRows.h"
#include "TestEnvironment.h"

#include <map>

namespace
{
// Each inner list of m_vRows holds one language's row names, indexed as the applier numbers rows,
// and the outer index is the language's display position rather than its IDLang. SetUp has to fill
// it before RowName is used.
class ColorSchemeSeedTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_seed.IsOpen()) << m_seed.LastError();
        // The pane lists languages by display position.
        const std::vector<std::string> ids =
            m_seed.Column("SELECT IDLang FROM TEditorLangs WHERE IDLang<=10 ORDER BY DisplayPos");
        // RowName indexes with at(), which throws for a missing language, so a wrong count stops
        // the test here.
        ASSERT_EQ(ids.size(), 10u);
        for (const std::string& id : ids)
            m_vRows.push_back(PaneRows(m_seed, std::stoi(id)));
    }

    // The row's name, or "<none>" when the language has no such row.
    std::string RowName(int iLang, int iRow) const
    {
        const std::vector<std::string>& rows = m_vRows.at(static_cast<size_t>(iLang));
        return iRow < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(iRow)] : "<none>";
    }

    void ExpectRowsNamed(int iLang, const std::vector<int>& rows, const std::string& name) const
    {
        for (int row : rows)
            EXPECT_EQ(RowName(iLang, row), name) << "language " << iLang << " row " << row;
    }

    SqlFile m_seed{TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", true};
    std::vector<std::vector<std::string>> m_vRows;
};

// Leads from a style name in the TextMate mapping to the row name PaneRows gives for it; a style
// not listed here is skipped by the margin test.
const std::map<std::string, std::string> kTextMateMargins = {
    {"Bookmarks", "BookmarksIndicator"}, {"Caret", "Caret"}, {"Folding", "FoldingMargin"}, {"LineNum", "LineNumbersMargin"}};
// Vim's group keys 3 LineNr, 4 Cursor and 5 FoldColumn.
const std::map<int, std::string> kVimMargins = {{3, "LineNumbersMargin"}, {4, "Caret"}, {5, "FoldingMargin"}};
} // namespace

// Catches a row number past the end of a language's list, such as row 19 in a language with 19
// rows, where the last is 18.
TEST_F(ColorSchemeSeedTest, EveryRowTheMappingsNameExists)
{
    for (const ColorSchemeApplier::SVimAssignment& assignment : ColorSchemeApplier::VimMapping())
        for (int row : assignment.m_vRows)
            EXPECT_NE(RowName(assignment.m_iLang, row), "<none>") << "Vim, language " << assignment.m_iLang << " row " << row;
    for (const ColorSchemeApplier::STMAssignment& assignment : ColorSchemeApplier::TMMapping())
        for (int row : assignment.m_vRows)
            EXPECT_NE(RowName(assignment.m_iLang, row), "<none>")
                << assignment.m_pStyle << ", language " << assignment.m_iLang << " row " << row;
}

// Existing is not enough for these colours: a row number off by one could still exist but recolour
// a neighbour, so the row's name is compared.
TEST_F(ColorSchemeSeedTest, MarginColoursLandOnTheMarginRows)
{
    for (const ColorSchemeApplier::STMAssignment& assignment : ColorSchemeApplier::TMMapping())
    {
        const auto margin = kTextMateMargins.find(assignment.m_pStyle);
        if (margin != kTextMateMargins.end())
            ExpectRowsNamed(assignment.m_iLang, assignment.m_vRows, margin->second);
    }
    for (const ColorSchemeApplier::SVimAssignment& assignment : ColorSchemeApplier::VimMapping())
    {
        const auto margin = kVimMargins.find(assignment.m_iSource);
        if (margin != kVimMargins.end())
            ExpectRowsNamed(assignment.m_iLang, assignment.m_vRows, margin->second);
        // The fixed yellow is marked by a source constant of its own, so it is checked apart from
        // kVimMargins.
        if (assignment.m_iSource == ColorSchemeApplier::kYellow)
            ExpectRowsNamed(assignment.m_iLang, assignment.m_vRows, "CssHighlighted");
    }
}
