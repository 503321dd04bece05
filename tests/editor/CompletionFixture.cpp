/*
 * Runs the editor against a settings database built from the seed schema and a few fixed rows, so
 * that completion lists can be compared word for word. BeforeStart writes that database, and SetUp
 * then hooks the relay to log requests to show or hide the list. Prepare sets up the text and
 * caret and empties the log, after which a test calls the editor and reads Marked and Asked.
 */
#include "CompletionFixture.h"

#include "EditorCommon.h"
#include "EditorRecords.h"
#include "ScintillaConstants.h"
#include "SqlFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Ids tie the tables together: in language 12, keyword 4 is 'div', its parameter 2 is 'dir', and
// that parameter has the values 'ltr' and 'rtl'. Tests spell these lists out, so a new word
// starting with "d" in language 12 would change the expected "dd div dl ".
const char* const kRows = R"SQL(
INSERT INTO TEditorLangs (IDLang, LangName, Lexer, FilePattern, Folds, StyleBits, DisplayPos, ShortName) VALUES
(1, 'HTML', 4, '*.html', 0, 7, 0, 'HTML'),
(3, 'JavaScript', 3, '*.js', 0, 5, 1, 'JS'),
(10, 'Text', 1, '*.*', 0, 5, 2, 'Text'),
(12, 'HTML 5', 4, '', 0, 7, 3, 'HTML5'),
(13, 'XHTML 1', 4, '', 0, 7, 4, 'XHTML'),
(14, 'CSS 3', 38, '', 0, 5, 5, 'CSS3');
INSERT INTO TEditorKeywords (IDKey, IDLang, KeyIndex) VALUES (1, 3, 0), (2, 1, 2);
INSERT INTO TEditorKeywordsValues (IDKeywordValue, IDKey, Value) VALUES
(1, 1, 'var'), (2, 1, 'void'), (3, 1, 'function'), (4, 2, 'Dim');
INSERT INTO TEditorAutoKeywords (IDAutoKey, IDLang, AutoKeyValue, SelfClosed) VALUES
(1, 12, 'b', 0), (2, 12, 'br', 1), (3, 12, 'dd', 0), (4, 12, 'div', 0), (5, 12, 'dl', 0),
(6, 12, 'img', 1), (7, 12, 'input', 1), (8, 12, 'span', 0),
(11, 13, 'br', 1), (12, 13, 'div', 0),
(21, 14, 'background', 0), (22, 14, 'background-color', 0), (23, 14, 'color', 0), (24, 14, 'display', 0);
INSERT INTO TEditorAutoParameters (IDAutoParam, IDAutoKey, IDLang, Value) VALUES
(1, 4, 12, 'class'), (2, 4, 12, 'dir'), (3, 4, 12, 'id'),
(4, 7, 12, 'id'), (5, 7, 12, 'name'), (6, 7, 12, 'type'), (7, 8, 12, 'lang'),
(21, 24, 14, 'block'), (22, 24, 14, 'flex'), (23, 24, 14, 'none'), (24, 23, 14, 'red');
INSERT INTO TEditorAutoValues (IDAutoValue, IDParam, IDAutoKey, IDLang, Value) VALUES
(1, 2, 4, 12, 'ltr'), (2, 2, 4, 12, 'rtl'),
(3, 6, 7, 12, 'button'), (4, 6, 7, 12, 'edit'), (5, 6, 7, 12, 'email'), (6, 6, 7, 12, 'text'),
(7, 7, 8, 12, 'en');
)SQL";
} // namespace

void CompletionTest::BeforeStart()
{
    std::ifstream schema(std::string(LW_SEED_DIR) + "/00-schema.sql");
    std::stringstream sql;
    // The schema goes before the rows, which need its tables to exist.
    sql << schema.rdbuf() << kRows;
    const std::string sPath = DatabasePath();
    std::filesystem::create_directories(std::filesystem::path(sPath).parent_path());
    ASSERT_TRUE(MakeDatabase(sPath, sql.str()));
}

void CompletionTest::SetUp()
{
    EditorViewsTest::SetUp();
    m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Editor)
            return;
        if (iCode == 0)
        {
            // The list is copied into a string at once, so the log does not depend on the record
            // after the call. A typed length of 1 is logged as "show 1: dd div dl ".
            const auto* pShow = static_cast<SShowAutoComp*>(pRecord);
            m_vAsked.push_back("show " + std::to_string(pShow->iTypedLength) + ": " + *pShow->pList);
        }
        else if (iCode == 1)
            m_vAsked.push_back("hide");
    };
}

void CompletionTest::Prepare(int iLangID, const std::string& sMarked, bool bTyped)
{
    const size_t nCaret = sMarked.find('|');
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(std::string::npos, nCaret);
    std::string sText = sMarked.substr(0, nCaret) + sMarked.substr(nCaret + 1);
    // With the caret at 0 there is no byte before it, so the text is shown whole even when bTyped
    // is true.
    const bool bInsert = bTyped && nCaret > 0;
    const std::string sTyped = bInsert ? sText.substr(nCaret - 1, 1) : std::string();
    if (bInsert)
        sText.erase(nCaret - 1, 1);
    Show(0, 1, iLangID, sText);
    Msg(0, SCI_COLOURISE, 0, -1);
    const long lAt = static_cast<long>(nCaret) - (bInsert ? 1 : 0);
    // Inserting after the colouring is what leaves this byte unstyled. For "<d|>" the view first
    // holds "<>" coloured, then "d" goes in at 1 and the caret is put at 2.
    if (bInsert)
        Msg(0, SCI_INSERTTEXT, lAt, reinterpret_cast<long>(sTyped.c_str()));
    Msg(0, SCI_GOTOPOS, static_cast<long>(nCaret));
    m_vAsked.clear();
}

std::string CompletionTest::Marked()
{
    std::string sText = Text(0);
    const long lCaret = Msg(0, SCI_GETCURRENTPOS);
    if (lCaret >= 0 && static_cast<size_t>(lCaret) <= sText.size())
        sText.insert(static_cast<size_t>(lCaret), "|");
    return sText;
}

void CompletionTest::SetOption(const char* pKey, bool bOn)
{
    auto* pCommon = static_cast<EditorCommon*>(Settings(ESM_EditorCommon));
    ASSERT_NE(nullptr, pCommon);
    ASSERT_TRUE(pCommon->SetBoolValueByKey(pKey, bOn));
}
