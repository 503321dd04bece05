// Runs Scintilla's lexers with the lexer numbers and keyword sets of the
// shipped seed: a keyword list in the wrong set shows up as a wrong style.
#include "GuiTest.h"
#include "SqlFile.h"

#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <string>
#include <vector>

namespace
{
// Style the page lexer gives to markup declarations it can't accept; the page tests demand that no
// byte of their text carries it.
constexpr int kSgmlError = 26;

struct Expectation
{
    const char* m_sNeedle;  // the first occurrence is checked at its first byte
    int m_iStyle;
};

// Each test calls UseLanguage, then Colourise, then Expect or AnyStyle: styles are read from the
// editor, needles are searched in m_sText, and Colourise sets both.
class SeedLexerTest : public GuiTest
{
protected:
    void SetUp() override
    {
        // The frame is never shown. It is the editor's parent, so destroying it in TearDown takes
        // the editor along.
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "lexers", wxDefaultPosition, wxSize(400, 300));
        m_pEditor = new wxStyledTextCtrl(m_pFrame);
    }
    void TearDown() override { m_pFrame->Destroy(); }

    // Gives the editor the language's lexer and keyword sets as the seed holds them.
    void UseLanguage(const std::string& name)
    {
        // A language missing from the seed stops this helper before std::stoi sees a text that is
        // no number. The assertion leaves the helper, not the calling test.
        const std::string id = m_seed.Scalar("SELECT IDLang FROM TEditorLangs WHERE LangName='" + name + "'");
        ASSERT_NE(id, "<none>") << name;
        m_pEditor->SetLexer(std::stoi(m_seed.Scalar("SELECT Lexer FROM TEditorLangs WHERE IDLang=" + id)));
        // One row per keyword set: KeyIndex is the set's number in the lexer, and the values are
        // joined with spaces, the form SetKeyWords expects.
        for (const auto& set : m_seed.Rows("SELECT k.KeyIndex, group_concat(v.Value, ' ') FROM TEditorKeywords k "
                                           "JOIN TEditorKeywordsValues v ON v.IDKey=k.IDKey WHERE k.IDLang=" + id +
                                           " GROUP BY k.KeyIndex"))
            m_pEditor->SetKeyWords(std::stoi(set[0]), wxString::FromUTF8(set[1]));
    }

    void Colourise(const std::string& text)
    {
        // Kept as bytes because the editor holds UTF-8 too, so an offset found here is also an
        // editor position.
        m_sText = text;
        m_pEditor->SetText(wxString::FromUTF8(text));
        // An end of -1 means the end of the document; styling is finished when the call returns.
        m_pEditor->Colourise(0, -1);
    }

    int StyleOf(const std::string& needle)
    {
        // In the page text "div" is found at 17, after the 15 bytes of the doctype, the newline
        // and the "<".
        const size_t at = m_sText.find(needle);
        EXPECT_NE(at, std::string::npos) << needle;
        // A missing needle has already failed the test; -1 keeps npos from being cast to a
        // position and matches no expected style.
        return at == std::string::npos ? -1 : m_pEditor->GetStyleAt(static_cast<int>(at));
    }

    void Expect(const std::vector<Expectation>& expectations)
    {
        for (const Expectation& e : expectations)
            EXPECT_EQ(StyleOf(e.m_sNeedle), e.m_iStyle) << e.m_sNeedle;
    }

    bool AnyStyle(int style)
    {
        for (int i = 0; i < m_pEditor->GetLength(); ++i)
            if (m_pEditor->GetStyleAt(i) == style)
                return true;
        return false;
    }

    SqlFile m_seed{TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", true};
    wxFrame* m_pFrame = nullptr;
    wxStyledTextCtrl* m_pEditor = nullptr;
    std::string m_sText;
};
}

TEST_F(SeedLexerTest, PageLanguagesKnowTheirTagsAttributesAndScripts)
{
    for (const char* language : {"HTML", "HTML 5", "HTML 4.01", "XHTML 1"})
    {
        SCOPED_TRACE(language);
        UseLanguage(language);
        Colourise("<!DOCTYPE html>\n<div class=\"a\"><made-up-tag></made-up-tag>"
                  "<script>function f() { return 1; }</script></div>\n");
        // The invented tag is the control: it must get the unknown-tag style 2 where div gets 1,
        // so the 1 really comes from the keyword set. Style 47 is a script keyword inside the
        // page.
        Expect({{"div", 1}, {"made-up-tag", 2}, {"class", 3}, {"function", 47}});
        EXPECT_FALSE(AnyStyle(kSgmlError));
    }
}

TEST_F(SeedLexerTest, ModernTagsAndBothDoctypeSpellingsAreKnown)
{
    UseLanguage("HTML 5");
    // The page is coloured afresh for each spelling, so a doctype word known in one letter case
    // alone fails the other round.
    for (const char* doctype : {"<!DOCTYPE html>", "<!doctype html>"})
    {
        Colourise(std::string(doctype) + "\n<section><dialog open></dialog></section>\n");
        EXPECT_FALSE(AnyStyle(kSgmlError)) << doctype;
        Expect({{"section", 1}, {"dialog", 1}, {"open", 3}});
    }
}

TEST_F(SeedLexerTest, StyleSheetsKnowPropertiesAndPseudoClasses)
{
    for (const char* language : {"CSS", "CSS 3"})
    {
        SCOPED_TRACE(language);
        UseLanguage(language);
        Colourise("a:hover { grid-template-columns: 1fr 1fr; color: red; }\np::before { content: \"\"; }\n");
        // Known properties get 6. A pseudo-class (3) and a pseudo-element (18) have separate
        // styles, so hover and before test different word sets.
        Expect({{"grid-template-columns", 6}, {"color", 6}, {"hover", 3}, {"before", 18}});
    }
}

TEST_F(SeedLexerTest, ScriptLanguagesColourTheirKeywords)
{
    struct Case
    {
        const char* m_sLanguage;
        const char* m_sText;
        std::vector<Expectation> m_vExpected;
    };
    // Style numbers belong to a lexer: 5 is the main keyword style in the JavaScript, Python, C++,
    // Ruby and Perl rows, while PHP, coloured inside a page, uses 121 for keywords and 123 for
    // variables. 16 and 14 are the second word lists.
    const Case cases[] = {
        {"JavaScript", "const x = Math.max(1, 2);\n", {{"const", 5}, {"Math", 16}}},
        {"PHP", "<?php foreach ($a as $b) { echo $b; } ?>\n", {{"foreach", 121}, {"$a", 123}}},
        {"Python", "def f():\n    return len(x)\n", {{"def", 5}, {"len", 14}}},
        {"C++", "int main() { std::size_t n = 0; return n; }\n", {{"int", 5}, {"return", 5}, {"size_t", 16}}},
        {"Ruby", "def f\n  puts 1\nend\n", {{"def", 5}}},
        {"Perl", "my $x = 1;\nsub f { return $x; }\n", {{"my", 5}, {"return", 5}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_sLanguage);
        UseLanguage(c.m_sLanguage);
        Colourise(c.m_sText);
        Expect(c.m_vExpected);
    }
}
