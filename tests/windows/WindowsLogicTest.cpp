// The windows' rules that need no display.
#include "ClickFilter.h"
#include "HelperInfo.h"
#include "HelperItem.h"
#include "KeyboardShortcutsItem.h"
#include "MacKeys.h"
#include "MarkupEscaped.h"
#include "OpenFilesNavigation.h"
#include "PreferencesKeyRule.h"
#include "SplashText.h"
#include "TagNodeData.h"
#include "TipsCheckRule.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

// Checks the rules behind the windows: parsing the shortcut list, filtering clicks, choosing what
// a key does, moving a selection between two lists, building the tag tree, escaping markup and
// turning helpers into rows. Many tests run a table of cases through one function and stream the
// case's name or input into the failure message, so the failing row can be found. The two
// operators on SSwitcherLists stand outside the unnamed namespace so that googletest finds them by
// argument-dependent lookup when it compares and prints the lists. The shipped texts are read from
// the folder that TestEnvironment names.
bool operator==(const SSwitcherLists& a, const SSwitcherLists& b)
{
    // All five fields count, so a move that alters a count or leaves a stale row in the list it
    // left fails too. A field added to the struct has to be added here, or the tests will not
    // notice it.
    return a.iMainCount == b.iMainCount && a.iSecondCount == b.iSecondCount && a.iMainSelected == b.iMainSelected &&
           a.iSecondSelected == b.iSecondSelected && a.bMainActive == b.bMainActive;
}

std::ostream& operator<<(std::ostream& out, const SSwitcherLists& l)
{
    // Keeps the field order of the case tables, so a printed state such as {3, 2, -1, 0, second}
    // can be held against its row there.
    return out << "{" << l.iMainCount << ", " << l.iSecondCount << ", " << l.iMainSelected << ", "
               << l.iSecondSelected << ", " << (l.bMainActive ? "main" : "second") << "}";
}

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
    // Streamed into the failure message; the loop over the cases reports nothing else that tells
    // them apart by name.
    const char* pszName;
    std::string text;
    Rows rows;
};

TEST(ShortcutListFileTest, LinesBecomeRowsHeadingsAndCombinations)
{
    // One rule explains these rows: the first star splits the line, a line without a star fills
    // both fields, and an empty combination makes the row a bold heading. So "***" gives "" and
    // "**", while an empty line gives two empty fields and hence a heading. A line break ends a
    // row rather than starting one, which is why "" gives no row and "\n" gives one. The carriage
    // return has to go before the split result is judged, or "Files*\r" would have a combination
    // and be no heading.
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

TEST(ShortcutListFileTest, AMissingFileGivesAnEmptyList)
{
    // The caller gets no error: a missing file looks the same as an empty one.
    EXPECT_TRUE(KeyboardShortcutsItem::ReadList("/nonexistent/Shortcuts_en.txt").empty());
}

TEST(ShortcutListFileTest, AVeryLongLineIsKeptWhole)
{
    // With the star this makes one line of 400001 bytes. A reader with a fixed line buffer would
    // cut it or split it into several rows; the row count and the two comparisons catch either.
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
    // The paths below are joined without a separator, so the folder has to end in one.
    const std::string folder = TestEnvironment::ResourcesFolder();
    const std::string text = ReadFileText(folder + "ShortCuts/Shortcuts_en.txt");
    // Stops the test here if the file is missing or too short, since back() and the index size() -
    // 2 need two characters to exist.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ('\n', text.back());
    EXPECT_NE('\n', text[text.size() - 2]);
    const Rows rows = KeyboardShortcutsItem::ReadList(folder + "ShortCuts/Shortcuts_en.txt");
    ASSERT_FALSE(rows.empty());
    // Checks the end once more through the parser. With CRLF breaks the character before the last
    // '\n' is '\r', so the check above would pass over a doubled break, but the empty last line
    // would still become a bold row.
    EXPECT_FALSE(rows.back().bold);
    // The search compares whole rows, so a heading that is renamed, or gains a combination and is
    // no longer bold, is not found.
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
    // The order of the rows matters, as each verdict depends on the presses before it. The press
    // at 10.3 is only 0.2 s after the dropped one at 10.1, but is measured from 10.0. The one at
    // 10.7 comes 0.1 s after the triple click that passed at 10.6 and is dropped.
    const SClick sequence[] = {
        {10.0, 1, true},  // a single click
        {10.1, 2, false}, // its double click, 0.1 s later
        {10.3, 2, true},  // 0.3 s after the last press let through
        {10.35, 1, true}, // single clicks always pass
        {10.6, 3, true},  {10.7, 2, false},
    };
    // One filter serves the whole sequence because it remembers earlier presses; a new one for
    // each row would have nothing to measure 10.1 against.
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
    // A closing key without a delegate yields EPK_Nothing, not EPK_Skip. Plain w is treated the
    // same way, unlike plain a, and so is character 0, which stands for a modifier pressed alone.
    // Both 'w' and 'W' are listed because Shift changes the character.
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
    // Percent signs in the arguments must come out as they went in, so the texts may not be used
    // as a format string.
    EXPECT_EQ("Version %@, build 50%", SplashText::versionLine("%@", "50%"));
    // The second argument is the lowest top allowed: -100 is raised to 30, 30 itself stays, and
    // 200 is left alone.
    EXPECT_EQ(30, SplashText::clampTop(-100, 30));
    EXPECT_EQ(30, SplashText::clampTop(30, 30));
    EXPECT_EQ(200, SplashText::clampTop(200, 30));
}

TEST(TipsCheckRuleTest, TheBoxFollowsTheStoredValue)
{
    // The stored value is the reverse of the tick: 0 means ticked and 1 means unticked.
    EXPECT_TRUE(TipsCheckRule::tickedFor(0));
    EXPECT_FALSE(TipsCheckRule::tickedFor(1));
    EXPECT_EQ(0, TipsCheckRule::valueFor(true));
    EXPECT_EQ(1, TipsCheckRule::valueFor(false));
    // The arguments are the box's new state, whether the write succeeded, and the stored value.
    // After a successful write the new state stands, even though 1 is passed here; after a failed
    // one the box returns to what the stored value means, so 1 gives unticked and 0 gives ticked.
    EXPECT_TRUE(TipsCheckRule::tickedAfterClick(true, true, 1));
    EXPECT_FALSE(TipsCheckRule::tickedAfterClick(true, false, 1)) << "a failed write puts the box back";
    EXPECT_TRUE(TipsCheckRule::tickedAfterClick(false, false, 0));
}
// Lists: main count, second count, main row, second row, main active.
struct SMoveCase
{
    const char* pszName;
    // A plain function pointer, so a move must be a static or free function that changes the lists
    // in place.
    void (*pfnMove)(SSwitcherLists&);
    SSwitcherLists before;
    SSwitcherLists after;
};

TEST(SwitcherNavigationTest, TheMovesOverBothLists)
{
    using N = OpenFilesNavigation;
    // Rows count from 0 and -1 means no selection. In these states only the active list may hold a
    // selected row, so entering one list clears the other, and the counts stay as they were. Right
    // from row 5 into a list of 3 takes the smaller of 5 and 2, hence row 2. An arrow towards an
    // empty list changes nothing, while Tab off the end wraps within its own list when the other
    // is empty.
    const SMoveCase cases[] = {
        // Tab
        {"Tab without selection takes the first row", N::advanceSelection, {3, 2, -1, -1, true}, {3, 2, 0, -1, true}},
        {"Tab moves down", N::advanceSelection, {3, 2, 0, -1, true}, {3, 2, 1, -1, true}},
        {"Tab off the end enters the other list", N::advanceSelection, {3, 2, 2, -1, true}, {3, 2, -1, 0, false}},
        {"Tab off the second list comes back", N::advanceSelection, {3, 2, -1, 1, false}, {3, 2, 0, -1, true}},
        {"Tab wraps with an empty second list", N::advanceSelection, {3, 0, 2, -1, true}, {3, 0, 0, -1, true}},
        {"Tab in an empty list goes to the other's first row", N::advanceSelection, {0, 2, -1, -1, true},
         {0, 2, -1, 0, false}},
        {"Tab with both empty", N::advanceSelection, {0, 0, -1, -1, true}, {0, 0, -1, -1, true}},
        // Shift-Tab
        {"Shift-Tab from the first row goes to the other's last", N::recedeSelection, {3, 2, 0, -1, true},
         {3, 2, -1, 1, false}},
        {"Shift-Tab moves up", N::recedeSelection, {3, 2, 2, -1, true}, {3, 2, 1, -1, true}},
        {"Shift-Tab wraps with an empty second list", N::recedeSelection, {3, 0, 0, -1, true}, {3, 0, 2, -1, true}},
        {"Shift-Tab in an empty list goes to the other's last row", N::recedeSelection, {2, 0, -1, -1, false},
         {2, 0, 1, -1, true}},
        {"Shift-Tab with both empty", N::recedeSelection, {0, 0, -1, -1, false}, {0, 0, -1, -1, false}},
        // Arrows
        {"Right from row 5 of 6 to a list of 3 takes its last", N::changeTabRight, {6, 3, 5, -1, true},
         {6, 3, -1, 2, false}},
        {"Right keeps the row when it exists", N::changeTabRight, {6, 3, 1, -1, true}, {6, 3, -1, 1, false}},
        {"Right without selection counts as row 0", N::changeTabRight, {6, 3, -1, -1, true}, {6, 3, -1, 0, false}},
        {"Right towards an empty list", N::changeTabRight, {6, 0, 2, -1, true}, {6, 0, 2, -1, true}},
        {"Right while the second list is active", N::changeTabRight, {6, 3, -1, 1, false}, {6, 3, -1, 1, false}},
        {"Left back to the main list", N::changeTabLeft, {6, 3, -1, 2, false}, {6, 3, 2, -1, true}},
        {"Left while the main list is active", N::changeTabLeft, {6, 3, 1, -1, true}, {6, 3, 1, -1, true}},
        {"Left towards an empty list", N::changeTabLeft, {0, 3, -1, 2, false}, {0, 3, -1, 2, false}},
    };
    for (const SMoveCase& c : cases)
    {
        SSwitcherLists lists = c.before;
        c.pfnMove(lists);
        EXPECT_EQ(c.after, lists) << c.pszName;
    }
}

TEST(SwitcherNavigationTest, AClickActivatesItsListAndBelowTheLastRowSelectsNothing)
{
    // The three clicks act on the same lists, each starting from the state the last one left.
    SSwitcherLists lists{3, 2, 1, -1, true};
    OpenFilesNavigation::click(lists, false, 1);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ((SSwitcherLists{3, 2, -1, 1, false}), lists);
    OpenFilesNavigation::click(lists, true, -1);
    EXPECT_EQ((SSwitcherLists{3, 2, -1, -1, true}), lists);
    // Row 7 lies beyond the two rows, so it counts as no row, just as -1 does. The second list
    // still becomes active, which shows that activation does not depend on hitting a row.
    OpenFilesNavigation::click(lists, false, 7);
    EXPECT_EQ((SSwitcherLists{3, 2, -1, -1, false}), lists);
}

TEST(SwitcherNavigationTest, TheKeyTable)
{
    using N = OpenFilesNavigation;
    // The flag is the Control key. With it 'o' selects and opens; without it 'o' yields
    // EOF_Nothing, whereas other keys such as 'a' and the up arrow yield EOF_Skip. Return and line
    // feed mean the same.
    const std::tuple<int, bool, N::EOF_Key> keys[] = {
        {0, false, N::EOF_Nothing},
        {MacKeys::EMK_LeftArrow, false, N::EOF_Left},
        {MacKeys::EMK_RightArrow, false, N::EOF_Right},
        {MacKeys::EMK_Tab, false, N::EOF_Advance},
        {MacKeys::EMK_BackTab, false, N::EOF_Recede},
        {MacKeys::EMK_Escape, false, N::EOF_Escape},
        {MacKeys::EMK_Return, false, N::EOF_OpenAndClose},
        {MacKeys::EMK_LineFeed, false, N::EOF_OpenAndClose},
        {MacKeys::EMK_Space, false, N::EOF_Show},
        {'o', true, N::EOF_SelectAndOpen},
        {'o', false, N::EOF_Nothing},
        {MacKeys::EMK_UpArrow, false, N::EOF_Skip},
        {'a', false, N::EOF_Skip},
    };
    // The key is an int, so a failure shows its number: 'o' appears as 111.
    for (const auto& [iKey, bControl, eKey] : keys)
        EXPECT_EQ(eKey, N::decide(iKey, bControl)) << iKey << " " << bControl;
}
TEST(TagTreeTest, TagsInByteOrderContainersOnlyWithChildrenAndTheirOffsets)
{
    std::map<std::string, STagNode> tags;
    tags["a"].iCursorPos = 2;
    tags["a"].paramsMap["href=\"\""].iCursorPos = 6;
    tags["a"].paramsMap["target=\"\""].valuesList = {"_blank", "_self"};
    tags["A"].iCursorPos = -1;
    // Indexing alone inserts a default entry: a tag with no attributes.
    tags["br"];
    TagNodeData root("HTML 5");
    root.buildChildren("HTML 5", tags);

    // An assertion that stops the test, because the references below would otherwise index past
    // the end.
    ASSERT_EQ(3u, root.children().size());
    const TagNodeData& upper = *root.children()[0];
    const TagNodeData& a = *root.children()[1];
    EXPECT_EQ("A", upper.name()) << "byte order: A before a";
    EXPECT_EQ("a", a.name());
    EXPECT_EQ("br", root.children()[2]->name());
    EXPECT_FALSE(upper.container());
    EXPECT_TRUE(a.container());
    EXPECT_EQ("code_html_16.png", a.imageName());
    EXPECT_EQ(EHM_TagEntry, a.tagType());
    EXPECT_EQ(2, a.cursorPos());

    ASSERT_EQ(2u, a.children().size());
    const TagNodeData& href = *a.children()[0];
    const TagNodeData& target = *a.children()[1];
    EXPECT_EQ("href=\"\"", href.name());
    EXPECT_EQ(6, href.cursorPos());
    EXPECT_FALSE(href.container());
    EXPECT_TRUE(target.container());
    EXPECT_EQ(EHM_AttributeEntry, target.tagType());
    EXPECT_EQ("bullet_dark_blue_16.png", target.imageName());
    ASSERT_EQ(2u, target.children().size());
    const TagNodeData& value = *target.children()[0];
    EXPECT_EQ("_blank", value.name());
    EXPECT_EQ(EHM_ValueEntry, value.tagType());
    // Values are listed as bare strings with no offset of their own, so their nodes report -1.
    EXPECT_EQ(-1, value.cursorPos());
    EXPECT_FALSE(value.container());
    EXPECT_EQ("bullet_dark_blue_16.png", value.imageName());
}

TEST(TagTreeTest, LanguageImages)
{
    // Names are matched whole and with case: "HTML 5" has its own image, while "html" falls back
    // to the plain page, as the empty name does.
    const std::pair<const char*, const char*> images[] = {
        {"HTML 5", "code_html_16.png"}, {"XML", "code_html_16.png"},    {"CSS 3", "code_css_16.png"},
        {"C++", "code_c++_16.png"},     {"Ruby", "ruby_16.png"},        {"html", "page_white_16.png"},
        {"", "page_white_16.png"},
    };
    for (const auto& [pszLanguage, pszImage] : images)
        EXPECT_EQ(pszImage, TagNodeData::imageForTagLang(pszLanguage)) << pszLanguage;
}

// Whatever is typed stays inside its attribute or element and reads back
// as typed; a text without the four characters is left alone.
TEST(HelperMarkupTest, TypedTextsAreEscaped)
{
    // Ampersands that escaping itself adds must not be escaped again: "<" becomes "&lt;", not
    // "&amp;lt;". A typed "&amp;" does gain a second "amp;", so a text must be escaped only once.
    // The apostrophe stays as it is, so an attribute holding the result needs double quotes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"index.html", "index.html"},
        {"a.html?x=1&y=2", "a.html?x=1&amp;y=2"},
        {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"&amp;", "&amp;amp;"},
        {"it's caf\xC3\xA9", "it's caf\xC3\xA9"},
    };
    for (const auto& [typed, escaped] : cases)
        EXPECT_EQ(escaped, MarkupEscaped(typed)) << typed;
}

TEST(HelperItemTest, RowsInTheMapsOrderWithTheirKindsImage)
{
    std::map<int, HelperInfo> helpers;
    // The keys go in as 3, 1, 7, 2 and the map yields 1, 2, 3, 7, the order expected of the rows.
    // The first entry spells out its type so that the others can be bare braces.
    for (const auto& [iKey, szLabel] : {std::pair<int, const char*>{3, "Mail"}, {1, "Link"}, {7, "Other"}, {2, "Anchor"}})
    {
        HelperInfo& info = helpers[iKey];
        info.Identifier = iKey;
        // Differs from the key on purpose of the check below: for key 3 it is 97, so a row that
        // took its identifier from this field would fail.
        info.IDHelper = 100 - iKey;
        info.Label = szLabel;
        info.Description = std::string("about ") + szLabel;
    }
    const std::vector<HelperItem> rows = HelperItem::itemsFromHelpers(helpers);
    // Also keeps the loop below within the four entries of the expected table.
    ASSERT_EQ(4u, rows.size());
    const std::tuple<const char*, int, const char*> expected[] = {{"Link", 1, "world_link_16.png"},
                                                                  {"Anchor", 2, "page_white_target_16.png"},
                                                                  {"Mail", 3, "email_link_16.png"},
                                                                  {"Other", 7, "page_white_16.png"}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(std::get<0>(expected[i]), rows[i].label);
        EXPECT_EQ(std::string("about ") + std::get<0>(expected[i]), rows[i].description);
        EXPECT_EQ(std::get<1>(expected[i]), rows[i].identifier);
        EXPECT_EQ(std::get<2>(expected[i]), rows[i].imageName());
    }
    // An identifier without an image of its own, here -1 and above 7, gets the plain page.
    EXPECT_EQ("page_white_16.png", HelperItem::imageForHelperIdent(-1));
}
} // namespace
