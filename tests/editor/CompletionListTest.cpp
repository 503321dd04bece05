// The word at the caret, its kind and the list the interface is asked to show.
#include "CompletionFixture.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>

namespace
{
// Picks the hook a row drives: Typed calls OnChar with the byte before the caret, Forced calls
// ProcessTextModified(true). The difference shows on an empty word: "<div |" hides when typed,
// while "<|" when forced lists names.
enum EAction
{
    Typed,  // the hook for the byte before the caret
    Forced, // the user asked for the list
};

// One case of the table. pMarked is the document with | at the caret. pExpected is "show N:
// names", "hide", or "nothing" when no request is made. N counts the bytes of the word already
// before the caret, hyphens included: 11 for "background-|".
struct SListRow
{
    const char* pName;
    int iLangID;
    const char* pMarked;
    EAction eAction;
    const char* pExpected;
    bool bTyped = true;
};

const int kHtml5 = 12;
const int kCss3 = 14;

// Near cases stand together so that a change in one rule shows up alone. In the row with class =
// "" before dir="l|", the empty class value must not turn the caret's value into a class. In the
// row with the accented letter, the hook gets the second byte of a two-byte character.
const SListRow kListRows[] = {
    {"TagKeysInOrder", kHtml5, "<d|", Typed, "show 1: dd div dl "},
    {"TagKeysAreCaseSensitive", kHtml5, "<D|", Typed, "hide"},
    {"NoMatchHides", kHtml5, "<zz|", Typed, "hide"},
    {"AttributeNames", kHtml5, "<div c|></div>", Typed, "show 1: class "},
    {"AttributeValues", kHtml5, "<input type=\"e|\">", Typed, "show 1: edit email "},
    {"TagOnSeveralLines", kHtml5, "<input\n  type=\"e|\">", Typed, "show 1: edit email "},
    {"SpacesAroundEqualsAreNoClass", kHtml5, "<div class = \"\" dir=\"l|\">", Typed, "show 1: ltr "},
    {"ScriptKeyword", kHtml5, "<script>var x = v|;\n</script>", Typed, "show 1: var void "},
    {"CommentEvenForced", kHtml5, "<!-- d| -->", Forced, "hide"},
    {"ScriptStringEvenForced", kHtml5, "<script>var s = 'v|';\n</script>", Forced, "hide"},
    {"EmptyWordOutsideClassHides", kHtml5, "<div |></div>", Typed, "hide"},
    {"EmptyWordForcedListsKeys", kHtml5, "<|", Forced, "show 0: b br dd div dl img input span "},
    {"CssProperty", kCss3, "a { col|", Typed, "show 3: color "},
    {"CssPropertyWithHyphen", kCss3, "a { background-|", Forced, "show 11: background-color "},
    {"CssValue", kCss3, "a { display: f|", Typed, "show 1: flex "},
    {"CssUnknownPropertyHasNoValues", kCss3, "a { margin: f|", Typed, "hide"},
    {"CssComment", kCss3, "/* col| */", Forced, "hide"},
    {"NonAsciiWord", kHtml5, "<d\xC3\xA9|", Typed, "hide"},
    {"EmptyDocument", kHtml5, "|", Forced, "nothing", false},
};

class CompletionListTest : public CompletionTest, public ::testing::WithParamInterface<SListRow>
{
};
} // namespace

// Both hooks must return true even in rows that expect "hide" or "nothing"; the outcome is read
// from the recorded requests. Asking for a list must leave the text and the caret as they were.
TEST_P(CompletionListTest, AsksForTheList)
{
    const SListRow& row = GetParam();
    Prepare(row.iLangID, row.pMarked, row.bTyped);
    const std::string sMarked = row.pMarked;
    // The first bar in the text is taken as the caret, so its index is also the number of bytes
    // before the caret. A row's own text must therefore hold no other bar.
    const size_t nCaret = sMarked.find('|');
    // A row whose bar comes first has to be Forced, as nCaret - 1 would wrap around at 0. The cast
    // keeps a byte such as 0xA9 from reaching OnChar as a negative number.
    if (row.eAction == Forced)
        ASSERT_TRUE(Editor().ProcessTextModified(true));
    else
        ASSERT_TRUE(Editor().OnChar(static_cast<unsigned char>(sMarked[nCaret - 1])));
    EXPECT_EQ(row.pExpected, Asked());
    EXPECT_EQ(sMarked, Marked());
}

// GoogleTest builds the test names from pName, so each must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, CompletionListTest, ::testing::ValuesIn(kListRows),
                         [](const ::testing::TestParamInfo<SListRow>& info) { return info.param.pName; });

TEST_F(CompletionTest, ClassAndIdValuesListTheStyleSheetNames)
{
    Prepare(kHtml5, "<div class=\"|\"></div>", false);
    // The first string feeds class values and the second id values, each name followed by a blank.
    // Both lists stay loaded through the Prepare calls below.
    ASSERT_TRUE(Editor().LoadCssClassIdKeywords(0, "card card-4 main ", "menu top main-id "));
    // Inside a class value an empty word lists the names even without force, unlike an empty word
    // elsewhere in a tag.
    ASSERT_TRUE(Editor().ProcessTextModified(false));
    EXPECT_EQ("show 0: card card-4 main ", Asked());

    Prepare(kHtml5, "<div id=\"m|\"></div>");
    ASSERT_TRUE(Editor().OnChar('m'));
    // The filter keeps the loaded order: "top" drops out and "menu" stays ahead of "main-id".
    EXPECT_EQ("show 1: menu main-id ", Asked());

    // Single quotes are no class value.
    Prepare(kHtml5, "<div class='|'></div>", false);
    ASSERT_TRUE(Editor().ProcessTextModified(false));
    EXPECT_EQ("hide", Asked());
}

// The character before the word chooses the list: a dot gives classes, a hash gives ids, and a
// bare word gives tags. The dot and the hash are not part of the word, hence "show 0".
TEST_F(CompletionTest, CssSelectorsListThePageNames)
{
    Prepare(kCss3, "a {}\n.|", true);
    ASSERT_TRUE(Editor().LoadHTMLClassIdAndTagsKeywords(0, "card nav ", "top menu ", "div section span "));
    ASSERT_TRUE(Editor().OnChar('.'));
    EXPECT_EQ("show 0: card nav ", Asked());

    Prepare(kCss3, "a {}\n#|");
    ASSERT_TRUE(Editor().OnChar('#'));
    EXPECT_EQ("show 0: top menu ", Asked());

    Prepare(kCss3, "s|");
    ASSERT_TRUE(Editor().OnChar('s'));
    EXPECT_EQ("show 1: section span ", Asked());
}

TEST_F(CompletionTest, HyphenExtendsTheWordWithoutANewList)
{
    Prepare(kCss3, "a { background|");
    ASSERT_TRUE(Editor().OnChar('d'));
    ASSERT_EQ("show 10: background background-color ", Asked());
    // Puts the hyphen into the document before the hook is called, because the hook is told of a
    // byte that already stands before the caret.
    Msg(0, SCI_ADDTEXT, 1, reinterpret_cast<long>("-"));
    // Without this the earlier request would still be recorded and the check for an empty record
    // would fail.
    m_vAsked.clear();
    ASSERT_TRUE(Editor().OnChar('-'));
    EXPECT_TRUE(m_vAsked.empty());
    Msg(0, SCI_ADDTEXT, 1, reinterpret_cast<long>("c"));
    ASSERT_TRUE(Editor().OnChar('c'));
    // The word is counted from its start across the hyphen: "background-c" is 12 bytes.
    EXPECT_EQ("show 12: background-color ", Asked());
}

// The kind of the last list shown outlives Prepare. "<d|" sets it to tags, and the refused
// attribute request must not replace it.
TEST_F(CompletionTest, ReadOnlyOrDisabledListShowsNothingAndKeepsTheKind)
{
    Prepare(kHtml5, "<d|");
    ASSERT_TRUE(Editor().OnChar('d'));
    Prepare(kHtml5, "<div c|></div>");
    SetOption("readOnlyInitial", true);
    ASSERT_TRUE(Editor().OnChar('c'));
    EXPECT_EQ("nothing", Asked());
    // The pick still acts as for the tag list shown before: no quotes follow.
    SetOption("readOnlyInitial", false);
    ASSERT_TRUE(Editor().OnAutoSelection("class"));
    EXPECT_EQ("<div class|></div>", Marked());

    Prepare(kHtml5, "<d|");
    ASSERT_TRUE(Editor().EnableAutocompBox(false, 0));
    ASSERT_TRUE(Editor().OnChar('d'));
    EXPECT_EQ("nothing", Asked());
}

TEST_F(CompletionTest, HooksSendNothingWhileCompletionIsOff)
{
    Prepare(kHtml5, "<d|");
    SetOption("autoCompEnable", false);
    // Counted after Prepare and SetOption, so that messages of the set-up do not matter. An equal
    // count at the end means the hooks did not even read the view.
    const size_t nBefore = m_relay.ScintillaCalls().size();
    ASSERT_TRUE(Editor().OnChar('d'));
    ASSERT_TRUE(Editor().OnDelete());
    ASSERT_TRUE(Editor().ProcessTextModified(true));
    ASSERT_TRUE(Editor().OnAutoSelection("div"));
    ASSERT_TRUE(Editor().OnMultipleAutoSelection("div", true, true));
    EXPECT_EQ(nBefore, m_relay.ScintillaCalls().size());
    EXPECT_EQ("nothing", Asked());
}

TEST_F(CompletionTest, NoActiveViewOrKeywordsChangeNothing)
{
    Prepare(kHtml5, "<d|");
    // With -1 no view is active, and each hook must still report success, for an empty pick as
    // well.
    ASSERT_TRUE(Editor().SetActiveEditorID(-1));
    for (int c : {'d', '>', '{', '\n', '-'})
        ASSERT_TRUE(Editor().OnChar(static_cast<unsigned char>(c)));
    ASSERT_TRUE(Editor().ProcessTextModified(true));
    ASSERT_TRUE(Editor().OnAutoSelection("div"));
    ASSERT_TRUE(Editor().OnAutoSelection(""));
    ASSERT_TRUE(Editor().OnMultipleAutoSelection("div", false, false));
    EXPECT_EQ("<d|", Marked());

    // The language named "HTML" has an engine but no completion keys.
    Prepare(kHtml, "<div>|");
    ASSERT_TRUE(Editor().OnChar('>'));
    // Having no keys stops the lists but not a pick, which is still inserted at the caret.
    ASSERT_TRUE(Editor().OnAutoSelection("x"));
    EXPECT_EQ("<div>x|", Marked());
}
