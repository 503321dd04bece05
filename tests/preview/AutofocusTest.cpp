/*
 * Checks how PageMarkup strips autofocus from page markup and what its edit bar contains. The
 * first test runs a table of inputs and expected outputs through RemoveAutofocus, with many rows
 * that must come back unchanged; the second looks for fixed pieces in the edit bar's text.
 */
#include "PageMarkup.h"

#include <gtest/gtest.h>

namespace
{
TEST(AutofocusTest, OnlyTheAttributeOfStartTagsGoes)
{
    struct SRow
    {
        const char* pName;
        // Held as std::string, because one row contains NUL bytes and a char pointer would end at
        // the first.
        std::string sIn;
        std::string sOut;
    };
    // The space or slash before the attribute goes with it, while what follows stays: "<input
    // autofocus/>" becomes "<input/>". A tag cut off by the end of the text is still treated. The
    // NUL row passes its lengths, 15 and 5, since the literal would otherwise stop after "<p".
    const std::vector<SRow> vRows = {
        {"bare", "<input autofocus>", "<input>"},
        {"any case, with value", "<input AutoFocus=\"autofocus\" name=a>", "<input name=a>"},
        {"single quotes", "<input autofocus='x' >", "<input >"},
        {"unquoted", "<input autofocus=1 type=text>", "<input type=text>"},
        {"self-closing", "<input autofocus/>", "<input/>"},
        {"slash before", "<input/autofocus>", "<input>"},
        {"two in one tag", "<input autofocus autofocus>", "<input>"},
        {"other attribute", "<input data-autofocus=\"1\">", "<input data-autofocus=\"1\">"},
        {"in a value", "<a title=\"autofocus\" href=\"x autofocus\">", "<a title=\"autofocus\" href=\"x autofocus\">"},
        {"text", "<p>Use autofocus with care</p>", "<p>Use autofocus with care</p>"},
        {"comment", "<!-- <input autofocus> -->", "<!-- <input autofocus> -->"},
        {"script", "<script>x.autofocus = true; if (a<b) {}</script><input autofocus>",
         "<script>x.autofocus = true; if (a<b) {}</script><input>"},
        {"style", "<STYLE>[autofocus] { }</style>", "<STYLE>[autofocus] { }</style>"},
        {"textarea", "<textarea><input autofocus></textarea>", "<textarea><input autofocus></textarea>"},
        {"end tag", "</input autofocus>", "</input autofocus>"},
        {"unterminated tag", "<input autofocus", "<input"},
        {"unterminated value", "<input autofocus=\"x", "<input"},
        {"unterminated script", "<script>autofocus", "<script>autofocus"},
        {"lone lt", "a < b autofocus", "a < b autofocus"},
        {"NUL bytes", std::string("<p\0 autofocus>\0", 15), std::string("<p\0>\0", 5)},
        {"empty", "", ""},
    };
    for (const SRow& row : vRows)
        EXPECT_EQ(row.sOut, PageMarkup::RemoveAutofocus(row.sIn)) << row.pName;
}

TEST(AutofocusTest, EditBarIsTheShippedMarkup)
{
    const std::string& sBar = PageMarkup::EditBar();
    // Position 0 means that nothing, not even white space, precedes the opening div.
    EXPECT_EQ(0u, sBar.find("<div id=\"LW_black_div\""));
    for (const char* pId : {"LW_Apply", "LW_bold_text", "LW_italics_text", "LW_underline_text"})
        EXPECT_NE(std::string::npos, sBar.find(std::string("id=\"") + pId + "\"")) << pId;
    EXPECT_EQ(std::string::npos, sBar.find('\n'));
    EXPECT_EQ(std::string::npos, sBar.find("/>"));
}
} // namespace
