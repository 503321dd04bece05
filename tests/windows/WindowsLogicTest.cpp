// The windows' rules that need no display.
#include "ClickFilter.h"
#include "KeyboardShortcutsItem.h"
#include "PreferencesKeyRule.h"
#include "SplashText.h"
#include "TipsCheckRule.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Rows = std::vector<KeyboardShortcutsItem>;

KeyboardShortcutsItem Row(const std::string& explanation, const std::string& combination, bool bBold)
{
    KeyboardShortcutsItem item;
    item.explanation = explanation;
    item.combination = combination;
    item.bold = bBold;
    return item;
}

struct SParseCase
{
    const char* pszName;
    std::string text;
    Rows rows;
};

TEST(ShortcutListTest, LinesBecomeRowsHeadingsAndCombinations)
{
    const SParseCase cases[] = {
        {"example",
         "Files*\nSave the current file*Cmd+S\nGo to line*Cmd+L*\nPlain text\n\nLast*X",
         {Row("Files", "", true), Row("Save the current file", "Cmd+S", false), Row("Go to line", "Cmd+L*", false),
          Row("Plain text", "Plain text", false), Row("", "", true), Row("Last", "X", false)}},
        {"final line break adds no row", "Files*\nSave*Ctrl+S\n", {Row("Files", "", true), Row("Save", "Ctrl+S", false)}},
        {"without final line break", "Files*\nSave*Ctrl+S", {Row("Files", "", true), Row("Save", "Ctrl+S", false)}},
        {"empty line inside stays a heading", "A*B\n\nC*D\n", {Row("A", "B", false), Row("", "", true), Row("C", "D", false)}},
        {"CRLF", "Files*\r\nSave*Ctrl+S\r\n", {Row("Files", "", true), Row("Save", "Ctrl+S", false)}},
        {"only stars", "***\n*\n", {Row("", "**", false), Row("", "", true)}},
        {"empty file", "", {}},
        {"single line break", "\n", {Row("", "", true)}},
        {"invalid UTF-8 kept", "Caf\xE9*Ctrl+\xFF\n", {Row("Caf\xE9", "Ctrl+\xFF", false)}},
    };
    for (const SParseCase& c : cases)
        EXPECT_EQ(c.rows, KeyboardShortcutsItem::ParseList(c.text)) << c.pszName;
}

TEST(ShortcutListTest, AMissingFileGivesAnEmptyList)
{
    EXPECT_TRUE(KeyboardShortcutsItem::ReadList("/nonexistent/Shortcuts_en.txt").empty());
}

TEST(ShortcutListTest, AVeryLongLineIsKeptWhole)
{
    const std::string line(200000, 'x');
    const Rows rows = KeyboardShortcutsItem::ParseList(line + "*" + line);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(line, rows[0].explanation);
    EXPECT_EQ(line, rows[0].combination);
}

// The shipped list ends its last line once and so shows no empty band row at
// the bottom; the agreement and the tips lie beside it.
TEST(ShippedFilesTest, TheShortcutListEndsInOneLineBreakAndTheOtherTextsAreThere)
{
    const std::string folder = TestEnvironment::ResourcesFolder();
    const std::string text = ReadFileText(folder + "ShortCuts/Shortcuts_en.txt");
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ('\n', text.back());
    EXPECT_NE('\n', text[text.size() - 2]);
    const Rows rows = KeyboardShortcutsItem::ReadList(folder + "ShortCuts/Shortcuts_en.txt");
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(rows.back().bold);
    for (const char* pszHeading : {"Open files switcher", "Bookmarks window", "Preferences window"})
        EXPECT_NE(rows.end(), std::find(rows.begin(), rows.end(), Row(pszHeading, "", true))) << pszHeading;
    EXPECT_FALSE(ReadFileText(folder + "EULA.txt").empty());
    EXPECT_FALSE(ReadFileText(folder + "DailyTips/TOTD_en.txt").empty());
}

TEST(ClickFilterTest, FastSecondClicksAreDropped)
{
    struct SClick
    {
        double dTime;
        int iCount;
        bool bPasses;
    };
    const SClick sequence[] = {
        {10.0, 1, true},  // a single click
        {10.1, 2, false}, // its double click, 0.1 s later
        {10.3, 2, true},  // 0.3 s after the last press let through
        {10.35, 1, true}, // single clicks always pass
        {10.6, 3, true},  {10.7, 2, false},
    };
    ClickFilter filter;
    for (const SClick& click : sequence)
        EXPECT_EQ(click.bPasses, filter.pass(click.dTime, click.iCount)) << click.dTime;
}

TEST(PreferencesKeyRuleTest, EscapeAndCtrlWCloseThroughTheDelegate)
{
    struct SKey
    {
        const char* pszName;
        int iCharacter;
        bool bControl;
        bool bDelegate;
        PreferencesKeyRule::EPK_Action eAction;
    };
    const SKey keys[] = {
        {"Esc", 27, false, true, PreferencesKeyRule::EPK_Close},
        {"Ctrl+W", 'w', true, true, PreferencesKeyRule::EPK_Close},
        {"Ctrl+Shift+W", 'W', true, true, PreferencesKeyRule::EPK_Close},
        {"plain w", 'w', false, true, PreferencesKeyRule::EPK_Nothing},
        {"Esc without delegate", 27, false, false, PreferencesKeyRule::EPK_Nothing},
        {"Ctrl+W without delegate", 'w', true, false, PreferencesKeyRule::EPK_Nothing},
        {"a modifier alone", 0, true, true, PreferencesKeyRule::EPK_Nothing},
        {"other key", 'a', false, true, PreferencesKeyRule::EPK_Skip},
        {"Ctrl+other key", 'q', true, true, PreferencesKeyRule::EPK_Skip},
    };
    for (const SKey& key : keys)
        EXPECT_EQ(key.eAction, PreferencesKeyRule::decide(key.iCharacter, key.bControl, key.bDelegate)) << key.pszName;
}

TEST(SplashTextTest, VersionLineAndDragClamp)
{
    EXPECT_EQ("Version 0.9, build 57", SplashText::versionLine("0.9", "57"));
    EXPECT_EQ("Version %@, build 50%", SplashText::versionLine("%@", "50%"));
    EXPECT_EQ(30, SplashText::clampTop(-100, 30));
    EXPECT_EQ(30, SplashText::clampTop(30, 30));
    EXPECT_EQ(200, SplashText::clampTop(200, 30));
}

TEST(TipsCheckRuleTest, TheBoxFollowsTheStoredValue)
{
    EXPECT_TRUE(TipsCheckRule::tickedFor(0));
    EXPECT_FALSE(TipsCheckRule::tickedFor(1));
    EXPECT_EQ(0, TipsCheckRule::valueFor(true));
    EXPECT_EQ(1, TipsCheckRule::valueFor(false));
    EXPECT_TRUE(TipsCheckRule::tickedAfterClick(true, true, 1));
    EXPECT_FALSE(TipsCheckRule::tickedAfterClick(true, false, 1)) << "a failed write puts the box back";
    EXPECT_TRUE(TipsCheckRule::tickedAfterClick(false, false, 0));
}
} // namespace
