// The helper manager over real settings records: interface texts, dropped
// items, daily tips, the tag library, snippets and the insert helpers.
#include "HelperFixture.h"
#include "SqlFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
using HelperManagerTest = HelperFixture;

// Languages 1 to 3 and 14 in the display order 3, 1, 2, 14; 10 has no keywords.
const char* const kLanguages = R"(
INSERT INTO TEditorLangs (IDLang, LangName, DisplayPos) VALUES
  (1, 'HTML 5', 1), (2, 'CSS 3', 2), (3, 'Script', 0), (10, 'Text', 3), (14, 'CSS', 4);
INSERT INTO TEditorKeywords (IDKey, IDLang, KeyIndex) VALUES (1, 1, 0), (2, 2, 0), (3, 3, 0), (4, 14, 0);
INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (1, 'p'), (2, 'color'), (3, 'alert'), (4, 'margin');
INSERT INTO TEditorAutoKeywords (IDAutoKey, IDLang, AutoKeyValue, SelfClosed) VALUES
  (1, 1, 'a', 0), (2, 1, 'br', 1), (3, 2, 'color', 0), (4, 3, 'alert', 0), (5, 1, 'q"é', 0);
INSERT INTO TEditorAutoParameters (IDAutoParam, IDAutoKey, IDLang, Value) VALUES
  (1, 1, 1, 'title'), (2, 2, 1, 'class'), (3, 3, 2, 'red'), (4, 4, 3, 'text');
INSERT INTO TEditorAutoValues (IDParam, IDAutoKey, IDLang, Value) VALUES
  (1, 1, 1, 'x'), (1, 1, 1, 'y'), (3, 3, 2, 'dark');
INSERT INTO TSnippets (IDSnippet, IDLang, Label, Description, Value, CursorPos) VALUES
  (1, 1, 'Shipped', '', '<hr>', -1);
INSERT INTO THelpers (IDHelper, IDLang, Identifier, Label, Description) VALUES
  (1, 1, 1, 'Link', ''), (2, 1, 3, 'E-mail', '');
)";
} // namespace

// The table as the interface needs it, key by key.
TEST_F(HelperManagerTest, EveryKeyGivesItsInterfaceText)
{
    const std::map<int, std::string> mExpected = {
        {0, "New snippet"},
        {1, "Search Finished: Found \"%@\" - %d occurrences"},
        {2, "New Server"},
        {3, "Your Server's Address"},
        {4, "Your Username"},
        {5, "Standard FTP"},
        {6, "Secure SFTP"},
        {7, "Secure SSL IMPLICIT"},
        {8, "Secure SSL AUTOMATIC"},
        {9, "Secure TLS"},
        {10, "HTTP, standard port is 80"},
        {11, "HTTPS, standard port is 443"},
        {12, "Quenbrook Vantry"},
        {13, "No Files Loaded"},
        {14, "No Files Opened"},
        {15, "No Bookmarks Added"},
        {16, "Upload"},
        {17, "Upload to "},
        {18, "Close"},
        {19, "Export:"},
        {20, "Left Editor"},
        {21, "Right Editor"},
        {22, "Top Editor"},
        {23, "Bottom Editor"},
        {24, "File name:"},
        {25, "Project:"},
        {26, "Next"},
        {27, "Projects"},
        {28, "Files"},
        {29, "Files:"},
        {30, "OK"},
        {31, "Save As:"},
        {32, "Find"},
        {33, "Find Next"},
        {34, "Show Project Area"},
        {35, "Hide Project Area"},
        {36, "Show Preview Area"},
        {37, "Hide Preview Area"},
        {38, "Show Left Editor Area"},
        {39, "Hide Left Editor Area"},
        {40, "Show Top Editor Area"},
        {41, "Hide Top Editor Area"},
        {42, "Show Right Editor Area"},
        {43, "Hide Right Editor Area"},
        {44, "Show Bottom Editor Area"},
        {45, "Hide Bottom Editor Area"},
        {46, "Show Left Editor Area Only"},
        {47, "Show Top Editor Area Only"},
        {48, "Restore Areas"},
        {49, "Focus To Left Editor"},
        {50, "Focus To Top Editor"},
        {51, "Focus To Right Editor"},
        {52, "Focus To Bottom Editor"},
        {53, "Next Tip"},
        {54, "Do not show this dialog again"},
        {55, "Non-Project Files"},
        {56, "Bookmarks"},
        {57, "Images"},
        {58, "Others"},
        {59, "Save All"},
        {60, "Save Selected"},
        {61, "Not found"},
        {62, "CUSTOM"},
        {63, "Insert a value here"},
        {64, "VIM Color Scheme:"},
        {65, "Import:"},
        {66, "Load File:"},
        {67, "Update selected"},
        {68, "Update all"},
        {73, "Buy Now"},
        {74, "Empty Server Nickname"},
        {75, "Please input a nickname for this server."},
        {76, "Duplicated Server Nickname"},
        {77, "Please select a different nickname for this server."},
    };
    // Runs one key past each end of the table and across the gap from 69 to 72. An unknown key is
    // no error: the call returns true and replaces the preset with an empty text.
    for (int iKey = -1; iKey <= 78; ++iKey)
    {
        std::string sText = "preset";
        EXPECT_TRUE(manager.TranslateText(iKey, sText)) << iKey;
        auto it = mExpected.find(iKey);
        EXPECT_EQ(it == mExpected.end() ? std::string() : it->second, sText) << iKey;
    }
}

TEST_F(HelperManagerTest, DroppedItemsBecomeMarkupWithARelativePath)
{
    // The first number is the file id that the cases below use as their target, the second the
    // language id. logo.png is the one entry with the flag set, and it has no language.
    mFiles["/site/index.html"] = {1, 1, false};
    mFiles["/site/page12.html"] = {2, 12, false};
    mFiles["/site/css/main.css"] = {3, 2, false};
    mFiles["/site/css/print.css"] = {4, 2, false};
    mFiles["/site/css/theme.css"] = {5, 14, false};
    mFiles["/site/img/logo.png"] = {6, -1, true};
    mFiles["/site/js/app.js"] = {7, 3, false};
    mFiles["/site/js/lib.js"] = {8, 3, false};
    mFiles["/site/notes.txt"] = {9, 5, false};
    struct SCase
    {
        int iTargetFile;
        const char* pDropped;
        const char* pExpected;
    };
    // The target's language and the dropped file's kind choose the markup, and the path starts
    // from the target's folder: main.css lies in /site/css, so the logo becomes ../img/logo.png. A
    // pair without a rule, such as a script dropped on a style sheet, or an unknown path leaves
    // the text as it was.
    const SCase aCases[] = {
        {1, "/site/img/logo.png", "<img src=\"./img/logo.png\" alt=\"\">"},
        {1, "/site/css/main.css", "<link rel=\"stylesheet\" href=\"./css/main.css\" type=\"text/css\">"},
        {3, "/site/img/logo.png", "url(\"../img/logo.png\");"},
        {3, "/site/css/print.css", "@import url(\"./print.css\");"},
        {2, "/site/img/logo.png", "<img src=\"./img/logo.png\" alt=\"\">"},
        {1, "/site/css/theme.css", "<link rel=\"stylesheet\" href=\"./css/theme.css\" type=\"text/css\">"},
        {1, "/site/js/app.js", "<script src=\"./js/app.js\" type=\"text/javascript\"></script>"},
        {3, "/site/js/app.js", "/site/js/app.js"},
        {7, "/site/js/lib.js", "/site/js/lib.js"},
        {9, "/site/img/logo.png", "/site/img/logo.png"},
        {1, "/site/unknown.png", "/site/unknown.png"},
        {1, "/site/notes.txt", "/site/notes.txt"},
        {1, "\xff\x01 odd", "\xff\x01 odd"},
    };
    for (const SCase& c : aCases)
    {
        mEditorFiles[0] = c.iTargetFile;
        std::string sText = c.pDropped;
        EXPECT_TRUE(manager.CreateDropTextFromPTNodes(0, sText));
        EXPECT_EQ(c.pExpected, sText) << c.iTargetFile << " " << c.pDropped;
    }
    std::string sText = "/site/img/logo.png";
    // Editor 5 has no entry in mEditorFiles, so there is no target to build a relative path from.
    EXPECT_TRUE(manager.CreateDropTextFromPTNodes(5, sText)) << "an editor that shows no file";
    EXPECT_EQ("/site/img/logo.png", sText);
}

TEST_F(HelperManagerTest, TipsAreTheLinesOfTheTipsFile)
{
    struct SCase
    {
        const char* pName;
        std::string sContent;
        std::vector<std::string> vTips;
    };
    // Only "\n" separates tips, and a final one does not open another tip. The content with the
    // NUL byte is given with its length, 6, because a plain literal would end at the NUL; the same
    // holds for the expected tip of 3 bytes.
    const std::vector<SCase> vCases = {
        {"three lines with a final break", "one\ntwo\nthree\n", {"one", "two", "three"}},
        {"three lines without one", "one\ntwo\nthree", {"one", "two", "three"}},
        {"CRLF ends stay in their tip", "a\r\nb\r\n", {"a\r", "b\r"}},
        {"a NUL byte and invalid UTF-8", std::string("x\0y\n\xff\n", 6), {std::string("x\0y", 3), "\xff"}},
        {"only line breaks", "\n\n", {"", ""}},
        {"an empty file", "", {}},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(c.pName);
        sTipsFile = WriteFile("tips.txt", c.sContent);
        std::string sTip = "preset";
        EXPECT_EQ(!c.vTips.empty(), manager.GetRandomDailyTip(sTip));
        if (c.vTips.empty())
        {
            EXPECT_EQ("", sTip);
            // Unlike the random tip, the next tip reports success even when there is none; the
            // empty text is the only sign.
            EXPECT_TRUE(manager.GetNextDailyTip(sTip));
            EXPECT_EQ("", sTip);
            continue;
        }
        EXPECT_NE(std::find(c.vTips.begin(), c.vTips.end(), sTip), c.vTips.end());
        // From the random tip on, "next" goes round the whole list.
        const size_t uStart = std::find(c.vTips.begin(), c.vTips.end(), sTip) - c.vTips.begin();
        // Goes one full round and ends on the tip it started from: with three tips and a start at
        // index 1 the order is 2, 0, 1. For two equal empty tips the start found may be the wrong
        // one, but the texts match anyway.
        for (size_t i = 1; i <= c.vTips.size(); ++i)
        {
            EXPECT_TRUE(manager.GetNextDailyTip(sTip));
            EXPECT_EQ(c.vTips[(uStart + i) % c.vTips.size()], sTip);
        }
    }
}

TEST_F(HelperManagerTest, NextTipBeforeAnyRandomTipIsTheSecond)
{
    sTipsFile = WriteFile("tips.txt", "one\ntwo\nthree\n");
    std::string sTip;
    // The position starts at the first tip and moves on before it reads, so the first call skips
    // "one".
    EXPECT_TRUE(manager.GetNextDailyTip(sTip));
    EXPECT_EQ("two", sTip);
}

TEST_F(HelperManagerTest, NoTipsFileMeansNoTips)
{
    // An empty path, a file that does not exist and a folder must behave alike: no tip, and the
    // preset cleared.
    for (const std::string& sPath : {std::string(), m_env.Root() + "missing.txt", m_env.Root()})
    {
        sTipsFile = sPath;
        std::string sTip = "preset";
        EXPECT_FALSE(manager.GetRandomDailyTip(sTip)) << sPath;
        EXPECT_EQ("", sTip);
        sTip = "preset";
        EXPECT_TRUE(manager.GetNextDailyTip(sTip)) << sPath;
        EXPECT_EQ("", sTip);
    }
}

TEST(ShippedTipsTest, OneTipPerLineAndAFinalLineBreak)
{
    const std::string sText = ReadFileText(TestEnvironment::ResourcesFolder() + "DailyTips/TOTD_en.txt");
    ASSERT_FALSE(sText.empty());
    EXPECT_EQ('\n', sText.back());
    // Tips are split at each line break, so two in a row would show up as an empty tip.
    EXPECT_EQ(std::string::npos, sText.find("\n\n")) << "an empty tip";
    EXPECT_EQ(std::string::npos, sText.find('\r'));
    size_t uTips = 0;
    size_t uStart = 0;
    // Each break closes one tip, so the count equals the number of breaks; text behind the last
    // break would not be counted, which the check for a final one rules out.
    for (size_t uEnd = sText.find('\n'); uEnd != std::string::npos; uEnd = sText.find('\n', uStart))
    {
        EXPECT_LT(uEnd - uStart, 200u) << sText.substr(uStart, uEnd - uStart);
        ++uTips;
        uStart = uEnd + 1;
    }
    EXPECT_GE(uTips, 25u);
    EXPECT_LE(uTips, 40u);
}

TEST_F(HelperManagerTest, TheTagTreesOfTheThreeFamilies)
{
    MakeSettings(kLanguages);
    std::map<std::string, STagNode> mTags;
    ASSERT_TRUE(manager.GetTags("HTML 5", mTags));
    ASSERT_EQ(3u, mTags.size());
    // The offset points between the tags: "<a>" is 3 long. For an attribute it points between the
    // quotes, as in title=" with 7, and -1 stands for the end of the text, which suits a tag
    // without content.
    EXPECT_EQ(3, mTags["<a></a>"].iCursorPos);
    ASSERT_EQ(1u, mTags["<a></a>"].paramsMap.size());
    const SParamNode& title = mTags["<a></a>"].paramsMap["title=\"\""];
    EXPECT_EQ(7, title.iCursorPos);
    EXPECT_EQ((std::list<std::string>{"x", "y"}), title.valuesList);
    EXPECT_EQ(-1, mTags["<br />"].iCursorPos);
    EXPECT_EQ(1u, mTags["<br />"].paramsMap.count("class=\"\"")) << "a self-closed tag keeps its attributes";
    EXPECT_TRUE(mTags["<br />"].paramsMap["class=\"\""].valuesList.empty());
    EXPECT_EQ(1u, mTags.count("<q\"é></q\"é>")) << "keys pass byte for byte";

    // The map still holds the HTML tree, so a size of 1 proves that it is replaced and not added
    // to. Offset 7 lies behind "color: " and before the semicolon.
    ASSERT_TRUE(manager.GetTags("CSS 3", mTags));
    ASSERT_EQ(1u, mTags.size());
    EXPECT_EQ(7, mTags["color: ;"].iCursorPos);
    EXPECT_EQ(-1, mTags["color: ;"].paramsMap["red"].iCursorPos);
    EXPECT_EQ(std::list<std::string>{"dark"}, mTags["color: ;"].paramsMap["red"].valuesList);

    ASSERT_TRUE(manager.GetTags("Script", mTags));
    ASSERT_EQ(1u, mTags.size());
    EXPECT_EQ(-1, mTags["alert"].iCursorPos);
    // The records do hold a parameter for this keyword, 'text', so an empty map shows that it was
    // left out on purpose.
    EXPECT_TRUE(mTags["alert"].paramsMap.empty()) << "a plain language ignores the parameters";

    // Language 14 has no automatic keywords in the records above, only 'margin' in keyword set 0.
    // The tree is built from that set and still gets the CSS form with colon and semicolon.
    ASSERT_TRUE(manager.GetTags("CSS", mTags)) << "keyword set 0 stands in for missing keys";
    EXPECT_EQ(1u, mTags.count("margin: ;"));
}

TEST_F(HelperManagerTest, ATreeIsBuiltOnceAndHandedOutAsACopy)
{
    MakeSettings(kLanguages);
    std::map<std::string, STagNode> mFirst;
    std::map<std::string, STagNode> mSecond;
    ASSERT_TRUE(manager.GetTags(1, mFirst));
    // Remembers how often the keywords record was asked for after the first build. An equal count
    // later means the second tree came from memory, and clearing mFirst shows that the caller's
    // map is not the stored one.
    const int iReads = mSettingsAsked[ESM_LanguagesKeywords];
    mFirst.clear();
    ASSERT_TRUE(manager.GetTags(1, mSecond));
    EXPECT_EQ(iReads, mSettingsAsked[ESM_LanguagesKeywords]);
    EXPECT_EQ(3u, mSecond.size());
}

TEST_F(HelperManagerTest, AnUnreadableRecordGivesNoTreeUntilItCanBeRead)
{
    // Renaming the table makes the values unreadable. The failed call must leave the caller's map
    // alone and must not be remembered: once the name is back, the same call has to build the full
    // tree.
    MakeSettings(std::string(kLanguages) + "ALTER TABLE TEditorAutoValues RENAME TO TAway;");
    std::map<std::string, STagNode> mTags = {{"kept", STagNode()}};
    EXPECT_FALSE(manager.GetTags("HTML 5", mTags));
    EXPECT_EQ(1u, mTags.count("kept"));
    SqlFile(DbPath()).Exec("ALTER TABLE TAway RENAME TO TEditorAutoValues;");
    EXPECT_TRUE(manager.GetTags("HTML 5", mTags));
    EXPECT_EQ(3u, mTags.size());

    mTags = {{"kept", STagNode()}};
    EXPECT_FALSE(manager.GetTags("No such language", mTags));
    EXPECT_EQ(1u, mTags.count("kept"));
}

TEST_F(HelperManagerTest, LanguageListsFollowTheDisplayOrder)
{
    MakeSettings(kLanguages);
    std::list<std::string> lNames = {"stale"};
    EXPECT_TRUE(manager.GetTagsLangsList(lNames));
    // Sorted by DisplayPos, not by id: 3, 1, 2, 14. "Text" has no keywords and is missing, and the
    // stale entry shows that the list is emptied before it is filled.
    EXPECT_EQ((std::list<std::string>{"Script", "HTML 5", "CSS 3", "CSS"}), lNames);
    EXPECT_TRUE(manager.GetSnippetsLangsList(lNames));
    EXPECT_EQ(std::list<std::string>{"HTML 5"}, lNames);
    EXPECT_TRUE(manager.GetHelpersLangsList(lNames));
    EXPECT_EQ(std::list<std::string>{"HTML 5"}, lNames);
}

TEST_F(HelperManagerTest, InsertionPutsTheCaretAtTheOffset)
{
    EXPECT_TRUE(manager.InsertTag("<a></a>", EHM_TagEntry, 3));
    // -1 asks for the end of the text and is turned into its length, here 6. An offset of 0 is a
    // real position, the caret before the text, and must not be mixed up with it.
    EXPECT_TRUE(manager.InsertTag("<br />", EHM_ValueEntry, -1));
    EXPECT_TRUE(manager.InsertSnippet("<hr>", 0));
    EXPECT_TRUE(manager.InsertSnippet("<hr>", -1));
    ASSERT_EQ(4u, vInserts.size());
    EXPECT_EQ("<a></a>", vInserts[0].sText);
    EXPECT_EQ(3, vInserts[0].iOffset);
    EXPECT_EQ(6, vInserts[1].iOffset);
    EXPECT_EQ(0, vInserts[2].iOffset);
    EXPECT_EQ(4, vInserts[3].iOffset);
}

TEST_F(HelperManagerTest, SnippetChangesReportTheRowToSelect)
{
    MakeSettings(kLanguages);
    SnippetInfo added;
    added.Label = "Mine";
    added.Value = "<b></b>";
    ASSERT_TRUE(manager.AddSnippet("HTML 5", added));
    EXPECT_EQ(1, added.IDLang);
    std::vector<SnippetInfo> vList;
    ASSERT_TRUE(manager.GetSnippets("HTML 5", vList));
    ASSERT_EQ(2u, vList.size());
    // The reported row is the index in the language's list. The shipped snippet is at 0, so the
    // new one is row 1; an edit reports its row again, while a deletion reports -1, no row to
    // select.
    EXPECT_EQ(std::vector<int>{1}, vSnippetRows);

    SnippetInfo edited = vList[1];
    edited.Value = "<i></i>";
    // A wrong language id on purpose: the language name passed to the call decides, and the id is
    // corrected from it.
    edited.IDLang = -7;
    ASSERT_TRUE(manager.EditSnippet("HTML 5", edited));
    EXPECT_EQ(1, edited.IDLang);
    ASSERT_TRUE(manager.DeleteSnippet("HTML 5", edited.IDSnippet));
    SnippetInfo shipped = vList[0];
    // vList was read before the deletion, so its first entry is still the shipped snippet. Adding
    // it succeeds but stores nothing and reports -1, the last row value in the list below.
    ASSERT_TRUE(manager.AddSnippet("HTML 5", shipped));
    EXPECT_EQ((std::vector<int>{1, 1, -1, -1}), vSnippetRows);
    ASSERT_TRUE(manager.GetSnippets("HTML 5", vList));
    EXPECT_EQ(1u, vList.size()) << "a shipped snippet is not stored again";

    EXPECT_FALSE(manager.GetSnippets("No such language", vList));
    std::map<int, HelperInfo> mHelpers;
    EXPECT_TRUE(manager.GetHelpers("HTML 5", mHelpers));
    EXPECT_EQ(2u, mHelpers.size());
    EXPECT_FALSE(manager.GetHelpers("No such language", mHelpers));
}

TEST_F(HelperManagerTest, HelpersWriteWellFormedMarkup)
{
    SInsertLinkInfo bare;
    bare.sUrlToLink = "a.html";
    SInsertLinkInfo full;
    full.sLinkText = "<b>Home</b> & more";
    full.sUrlToLink = "index.html?a=1&b=2";
    full.sTarget = " target=\"_blank\"";
    full.sTitle = "Start";
    full.bShowStatusBarMsg = true;
    full.sStatusBarMsg = "Go home";
    SInsertLinkInfo quoted;
    quoted.sUrlToLink = "x.html";
    quoted.sTitle = "say \"hi\"";
    quoted.bShowStatusBarMsg = true;
    // The message ends up in a script string inside an HTML attribute, so it is escaped for both:
    // the apostrophe and the backslash each get a backslash, and the double quotes become &quot;,
    // which keeps them from ending the attribute.
    quoted.sStatusBarMsg = "it's a \\ \"path\"";
    SInsertTargetInfo target;
    target.sTargetName = "top";
    SInsertEmailInfo mail;
    mail.sLinkText = "Write";
    mail.sEmailToLink = "me@example.org";
    mail.sSubject = "Hello \"you\"";
    SInsertEmailInfo plainMail;
    plainMail.sEmailToLink = "me@example.org";
    plainMail.bShowStatusBarMsg = true;
    // The flag decides, not the text: with an empty message both mouse handlers are still written,
    // and the first sets an empty status.
    plainMail.sStatusBarMsg = "";

    // Closes the script string opened by window.status=' and adds the handler that blanks the
    // status again.
    const std::string sStatusEnd = "'; return true\" onMouseOut=\"window.status=' '\"";
    // Link text and address go in as given, so "<b>" and "&" stay as they are; only attribute
    // values such as title and subject have their quotes replaced. sTarget brings its own leading
    // space and attribute name.
    const std::vector<std::pair<std::function<bool()>, std::string>> vCases = {
        {[&] { return manager.InsertHelper(EHM_Link, &bare); }, "<a href=\"a.html\"></a>\r\n"},
        {[&] { return manager.InsertHelper(EHM_Link, &full); },
         "<a href=\"index.html?a=1&b=2\" target=\"_blank\" title=\"Start\" onMouseOver=\"window.status='Go home" +
             sStatusEnd + "><b>Home</b> & more</a>\r\n"},
        {[&] { return manager.InsertHelper(EHM_Link, &quoted); },
         "<a href=\"x.html\" title=\"say &quot;hi&quot;\" onMouseOver=\"window.status='it\\'s a \\\\ &quot;path&quot;" +
             sStatusEnd + "></a>\r\n"},
        {[&] { return manager.InsertHelper(EHM_Target, &target); }, "<a name=\"top\"></a>\r\n"},
        {[&] { return manager.InsertHelper(EHM_Email, &mail); },
         "<a href=\"mailto:me@example.org?subject=Hello &quot;you&quot;\">Write</a>\r\n"},
        {[&] { return manager.InsertHelper(EHM_Email, &plainMail); },
         "<a href=\"mailto:me@example.org\" onMouseOver=\"window.status='" + sStatusEnd + "></a>\r\n"},
    };
    for (const auto& c : vCases)
    {
        vInserts.clear();
        EXPECT_TRUE(c.first());
        ASSERT_EQ(1u, vInserts.size()) << c.second;
        EXPECT_EQ(c.second, vInserts[0].sText);
        // The caret goes behind the whole insertion, including the "\r\n" that ends each helper's
        // markup.
        EXPECT_EQ(static_cast<int>(c.second.size()), vInserts[0].iOffset);
    }
    vInserts.clear();
    // The casts give identifiers that have no helper. That is not an error: the call returns true,
    // and the record is not used for an insertion.
    EXPECT_TRUE(manager.InsertHelper(static_cast<EHM_HelperIdentifiers>(0), &bare));
    EXPECT_TRUE(manager.InsertHelper(static_cast<EHM_HelperIdentifiers>(4), &bare));
    EXPECT_TRUE(vInserts.empty());
}

TEST(HelperLifecycleTest, OnlyTheTipsWorkBeforeTheFirstPhase)
{
    HelperManager m;
    std::string sText = "kept";
    std::map<std::string, STagNode> mTags;
    std::list<std::string> lNames;
    std::vector<SnippetInfo> vSnippets;
    std::map<int, HelperInfo> mHelpers;
    SnippetInfo snippet;
    SInsertTargetInfo target;
    // The lambdas share the output variables by reference, and sText is checked once after the
    // loop. It must still read "kept", so a refused call may not write to its output either.
    const std::vector<std::pair<const char*, std::function<bool()>>> vRefused = {
        {"RegisterCallback", [&] { return m.RegisterCallback(nullptr, nullptr, nullptr, nullptr); }},
        {"InitPostInterface", [&] { return m.InitPostInterface(); }},
        {"Clear", [&] { return m.Clear(); }},
        {"GetTags", [&] { return m.GetTags("HTML 5", mTags); }},
        {"GetTags by id", [&] { return m.GetTags(1, mTags); }},
        {"GetTagsLangsList", [&] { return m.GetTagsLangsList(lNames); }},
        {"GetSnippetsLangsList", [&] { return m.GetSnippetsLangsList(lNames); }},
        {"GetHelpersLangsList", [&] { return m.GetHelpersLangsList(lNames); }},
        {"InsertTag", [&] { return m.InsertTag("<a>", EHM_TagEntry, 0); }},
        {"GetSnippets", [&] { return m.GetSnippets("HTML 5", vSnippets); }},
        {"AddSnippet", [&] { return m.AddSnippet("HTML 5", snippet); }},
        {"DeleteSnippet", [&] { return m.DeleteSnippet("HTML 5", 1); }},
        {"EditSnippet", [&] { return m.EditSnippet("HTML 5", snippet); }},
        {"InsertSnippet", [&] { return m.InsertSnippet("x", 0); }},
        {"GetHelpers", [&] { return m.GetHelpers("HTML 5", mHelpers); }},
        {"InsertHelper", [&] { return m.InsertHelper(EHM_Target, &target); }},
        {"CreateDropTextFromPTNodes", [&] { return m.CreateDropTextFromPTNodes(0, sText); }},
        {"TranslateText", [&] { return m.TranslateText(0, sText); }},
    };
    for (const auto& call : vRefused)
        EXPECT_FALSE(call.second()) << call.first;
    EXPECT_EQ("kept", sText);
    // The tips are not blocked by the missing first phase: the call fails because there is no file
    // to read, and the next tip succeeds with nothing to show, as in the tests above.
    EXPECT_FALSE(m.GetRandomDailyTip(sText)) << "no tips file without a project binder";
    EXPECT_TRUE(m.GetNextDailyTip(sText));

    ASSERT_TRUE(m.InitPreInterface());
    // The first phase can be entered only once while the manager is running. After Done the calls
    // are refused again, as at the start.
    EXPECT_FALSE(m.InitPreInterface());
    EXPECT_TRUE(m.TranslateText(0, sText));
    EXPECT_EQ("New snippet", sText);
    m.Done();
    EXPECT_FALSE(m.TranslateText(0, sText));
}

TEST_F(HelperManagerTest, TheShippedSeedGivesTheEditorsTagTrees)
{
    // Works on a copy in the test's own folder, so opening it as a database cannot touch the
    // shipped file. Both records have to point to the same copy.
    const std::string sSeed = WriteFile("seed.qbs", ReadFileText(TestEnvironment::ResourcesFolder() + "SharedSettings.qbs"));
    languages.OpenDB(sSeed);
    keywords.OpenDB(sSeed);
    std::map<std::string, STagNode> mTags;
    ASSERT_TRUE(manager.GetTags("HTML 5", mTags));
    ASSERT_EQ(1u, mTags.count("<br />"));
    EXPECT_EQ(-1, mTags["<br />"].iCursorPos);
    ASSERT_EQ(1u, mTags.count("<a></a>"));
    EXPECT_EQ(3, mTags["<a></a>"].iCursorPos);
    ASSERT_EQ(1u, mTags["<a></a>"].paramsMap.count("href=\"\""));
    // Between the quotes again: href=" is 6 long, and "display: " below gives 9. The count checks
    // come first because operator[] would add a missing key and hide its absence.
    EXPECT_EQ(6, mTags["<a></a>"].paramsMap["href=\"\""].iCursorPos);
    ASSERT_TRUE(manager.GetTags("CSS 3", mTags));
    ASSERT_EQ(1u, mTags.count("display: ;"));
    EXPECT_EQ(9, mTags["display: ;"].iCursorPos);
}
