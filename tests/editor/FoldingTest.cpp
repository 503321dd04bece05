// Fold properties from a language's Folds, and collapsing and expanding.
#include "EditorCommon.h"
#include "LanguagesInfo.h"
#include "EditorViewsFixture.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

namespace
{
constexpr int kFoldingFile = 301;
const char* const kNested = "<div>\n<div>\n<p>x</p>\n</div>\n</div>\n<ul>\n<li>a</li>\n</ul>\n";

bool IsHeader(long lLevel)
{
    return (lLevel & SC_FOLDLEVELHEADERFLAG) != 0;
}
} // namespace

TEST_F(EditorViewsTest, FoldsBitsGiveTheFoldPropertiesAndMargin)
{
    // 0x12 has two bits set, and next to the general "fold" property two more are expected as "1".
    // The others must be written as "0", not left empty.
    ChangeLanguage(kHTML, 7, 0x12);
    Show(0, kFoldingFile, kHTML, kNested);
    const std::vector<std::pair<const char*, const char*>> vProperties = {
        {"fold", "1"},         {"fold.comment", "0"},           {"fold.compact", "1"},        {"fold.preprocessor", "0"},
        {"fold.html", "1"},    {"fold.html.preprocessor", "0"}, {"fold.comment.python", "0"}, {"fold.quotes.python", "0"},
    };
    for (const auto& property : vProperties)
        EXPECT_EQ(property.second, View(0).GetProperty(property.first)) << property.first;
    EXPECT_EQ(16, Msg(0, SCI_GETMARGINWIDTHN, 2));
    EXPECT_EQ(1, Msg(0, SCI_GETMARGINSENSITIVEN, 2));
}

TEST_F(EditorViewsTest, FoldAllCollapsesTopLevelBlocksAndExpandLineOpensOne)
{
    Show(0, kFoldingFile, kHTML, kNested);
    ASSERT_TRUE(Editor().FoldAll(0));
    EXPECT_EQ(0, Msg(0, SCI_GETFOLDEXPANDED, 0));
    EXPECT_EQ(1, Msg(0, SCI_GETFOLDEXPANDED, 1)) << "a nested header stays open";
    for (int iLine : {1, 2, 3, 4, 6})
        EXPECT_EQ(0, Msg(0, SCI_GETLINEVISIBLE, iLine)) << iLine;
    EXPECT_EQ(0, Msg(0, SCI_GETFOLDEXPANDED, 5));

    ASSERT_TRUE(Editor().ExpandLine(0, 0));
    for (int iLine : {1, 2, 3, 4})
        EXPECT_EQ(1, Msg(0, SCI_GETLINEVISIBLE, iLine)) << iLine;
    EXPECT_EQ(0, Msg(0, SCI_GETLINEVISIBLE, 6)) << "the other block stays collapsed";
}

TEST_F(EditorViewsTest, FoldingTurnedOffInOneViewOpensBothViews)
{
    Show(0, kFoldingFile, kHTML, kNested);
    ASSERT_TRUE(Editor().FoldAll(0));
    ASSERT_EQ(0, Msg(0, SCI_GETLINEVISIBLE, 1));

    auto& common = *static_cast<EditorCommon*>(Settings(ESM_EditorCommon));
    ASSERT_TRUE(common.SetFoldEnable(false));
    ASSERT_TRUE(common.WriteToDB());
    // Showing a text in view 1 is what applies the new setting. View 0 gets no call of its own,
    // yet its hidden lines have to come back, as folding can no longer be used to open them.
    Show(1, kFoldingFile + 1, kHTML, "<p>x</p>");
    EXPECT_EQ(1, Msg(0, SCI_GETLINEVISIBLE, 1));
    EXPECT_EQ(1, Msg(0, SCI_GETFOLDEXPANDED, 0));
    EXPECT_EQ(0, Msg(1, SCI_GETMARGINWIDTHN, 2));
}

TEST_F(EditorViewsTest, EverySeededFoldsValueFolds)
{
    struct SCase
    {
        int iLangID;
        const char* pSample;
    };
    const SCase aCases[] = {
        {1, "<div>\n<p>a</p>\n</div>\n"},
        {2, "a {\n  color: red;\n}\n"},
        {3, "function f() {\n  return 1;\n}\n"},
        {4, "<a>\n  <b/>\n</a>\n"},
        {5, "if ($a) {\n  echo 1;\n}\n"},
        {6, "def f\n  1\nend\n"},
        {7, "sub f {\n  1;\n}\n"},
        {8, "def f():\n    return 1\n"},
        {9, "int f() {\n  return 1;\n}\n"},
        {11, "<div>\n<p>a</p>\n</div>\n"},
        {12, "<div>\n<p>a</p>\n</div>\n"},
        {13, "<div>\n<p>a</p>\n</div>\n"},
        {14, "a {\n  color: red;\n}\n"},
    };
    for (const SCase& c : aCases)
    {
        LanguageInfo info;
        ASSERT_TRUE(Languages().GetLanguageInfo(c.iLangID, info));
        ASSERT_NE(0, info.Folds) << info.LangName;
        Show(0, kFoldingFile + c.iLangID, c.iLangID, c.pSample);
        // Fold levels come from the lexer, which otherwise runs only as far as it is needed; 0 to
        // -1 styles the whole text at once.
        Msg(0, SCI_COLOURISE, 0, -1);
        EXPECT_TRUE(IsHeader(Msg(0, SCI_GETFOLDLEVEL, 0))) << info.LangName;
    }
}
