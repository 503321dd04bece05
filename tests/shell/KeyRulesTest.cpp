// The editor's key rules as one decision, the key mapping they rely on and
// the list of shortcuts shown to the user.
#include "KeyRules.h"
#include "MacKeys.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/defs.h>
#include <wx/string.h>

#include <sstream>
#include <string>

namespace
{
using namespace MacKeys;

// Each row is checked in both directions. Tab has two rows because Shift selects EMK_BackTab on
// the way in, while both codes lead back to WXK_TAB.
TEST(MacKeysTest, MapsWxKeysToKeyCharactersAndBack)
{
    struct SCase
    {
        int iWxKey;
        bool bShift;
        int iMacKey;
    };
    // Key names differ between the two sides: EMK_Delete is backspace and EMK_ForwardDelete is the
    // key wx calls Delete. Function keys run on from EMK_F1, which puts F5 at EMK_F1 + 4.
    const SCase cases[] = {
        {WXK_DELETE, false, EMK_ForwardDelete}, {WXK_BACK, false, EMK_Delete},
        {WXK_RETURN, false, EMK_Return},        {WXK_NUMPAD_ENTER, false, EMK_Enter},
        {WXK_TAB, true, EMK_BackTab},           {WXK_TAB, false, EMK_Tab},
        {WXK_ESCAPE, false, EMK_Escape},        {WXK_UP, false, EMK_UpArrow},
        {WXK_PAGEDOWN, false, EMK_PageDown},    {WXK_F5, false, EMK_F1 + 4},
        {WXK_HOME, false, EMK_Home},            {WXK_END, false, EMK_End},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.iMacKey, FromWxKeyCode(c.iWxKey, c.bShift)) << c.iWxKey;
        EXPECT_EQ(c.iWxKey, ToWxKeyCode(c.iMacKey)) << c.iMacKey;
    }
    // Keypad keys are the same keys; character keys have no entry.
    EXPECT_EQ(EMK_LeftArrow, FromWxKeyCode(WXK_NUMPAD_LEFT, false));
    // This mapping goes one way, hence its place outside the table: EMK_ForwardDelete leads back
    // to WXK_DELETE, not to the keypad code. Keypad Enter is different and keeps a code of its
    // own.
    EXPECT_EQ(EMK_ForwardDelete, FromWxKeyCode(WXK_NUMPAD_DELETE, false));
    EXPECT_EQ(0, FromWxKeyCode('a', false));
    EXPECT_TRUE(TypesNoCharacter(WXK_F12));
    EXPECT_FALSE(TypesNoCharacter(WXK_SPACE));
    EXPECT_FALSE(TypesNoCharacter('"'));
}

// DecideKey gets a key, its modifiers and a small state, and returns an action, an argument and
// whether the key is used up. The same key can change meaning with the state: Tab commits a pick
// while the list is open, indents a selection, and otherwise goes to EKA_CheckEditSimul.
TEST(KeyRulesTest, DecidesEachKeyWithAndWithoutTheList)
{
    const int kNone = wxMOD_NONE, kCtrl = wxMOD_CONTROL, kShift = wxMOD_SHIFT, kAlt = wxMOD_ALT;
    // Going by the rows below, the flags are in order: the completion list is open, a row in it
    // was clicked, and the text has a selection.
    const SKeyState kList{true, false, false};
    const SKeyState kListClicked{true, true, false};
    const SKeyState kNoSel{false, false, false};
    const SKeyState kSel{false, false, true};
    struct SCase
    {
        const char* what;
        int iKey;
        int iModifiers;
        SKeyState state;
        EKeyAction eAction;
        // Its meaning depends on the action: a signed number of rows for EKA_MoveSelection, the
        // quote character for EKA_AddQuotes, a key code for EKA_CheckEditSimul, and 0 for the
        // others.
        int iArgument;
        // Independent of the action: Left and Escape both hide the list, but only Escape is
        // consumed.
        bool bConsumed;
    };
    // The state carries no row count, so a jump to either end is written as a step of 5000 rows,
    // against 5 for a page. Modifiers matter exactly in places: Shift+Return still commits and
    // Ctrl+Return does not; Ctrl+Space loses its action once Shift is added; Shift+Ctrl+T keeps
    // its action with Alt, whereas Ctrl+Shift+Up does not.
    const SCase cases[] = {
        {"list: up", EMK_UpArrow, kNone, kList, EKA_MoveSelection, -1, true},
        {"list: down", EMK_DownArrow, kNone, kList, EKA_MoveSelection, 1, true},
        {"list: page up", EMK_PageUp, kNone, kList, EKA_MoveSelection, -5, true},
        {"list: page down", EMK_PageDown, kNone, kList, EKA_MoveSelection, 5, true},
        {"list: home", EMK_Home, kNone, kList, EKA_MoveSelection, -5000, true},
        {"list: end", EMK_End, kNone, kList, EKA_MoveSelection, 5000, true},
        {"list: Ctrl+Left jumps to row 0", EMK_LeftArrow, kCtrl, kList, EKA_MoveSelection, -5000, true},
        {"list: Ctrl+Right jumps to the last row", EMK_RightArrow, kCtrl, kList, EKA_MoveSelection, 5000, true},
        {"list: Ctrl+Up", EMK_UpArrow, kCtrl, kList, EKA_MoveSelection, -5000, true},
        {"list: Left closes it", EMK_LeftArrow, kNone, kList, EKA_HideAutoComp, 0, false},
        {"list: Right closes it", EMK_RightArrow, kNone, kList, EKA_HideAutoComp, 0, false},
        {"list: an F key closes it", EMK_F1 + 4, kShift, kList, EKA_HideAutoComp, 0, false},
        {"list: Return commits", EMK_Return, kNone, kList, EKA_SelectAutoComp, 0, true},
        {"list: Shift+Return commits", EMK_Return, kShift, kList, EKA_SelectAutoComp, 0, true},
        {"list: Ctrl+Return is the general rule", EMK_Return, kCtrl, kList, EKA_GeneralRule, 0, false},
        {"list: keypad Enter commits", EMK_Enter, kNone, kList, EKA_SelectAutoComp, 0, true},
        {"list: line feed commits", EMK_LineFeed, kNone, kList, EKA_SelectAutoComp, 0, true},
        {"list: Return after a click commits every pick", EMK_Return, kNone, kListClicked,
         EKA_SelectMultipleAutoComp, 0, true},
        {"list: Tab commits", EMK_Tab, kNone, kList, EKA_SelectAutoComp, 0, true},
        {"list: Escape closes it", EMK_Escape, kNone, kList, EKA_HideAutoComp, 0, true},
        {"list: Shift+Ctrl+T is the general rule", 'T', kShift | kCtrl, kList, EKA_GeneralRule, 0, false},
        {"list: a letter", 'a', kNone, kList, EKA_GeneralRule, 0, false},
        {"Shift+Ctrl+T", 'T', kShift | kCtrl, kNoSel, EKA_IdClassTooltip, 0, true},
        {"Shift+Ctrl+Alt+T", 'T', kShift | kCtrl | kAlt, kNoSel, EKA_IdClassTooltip, 0, true},
        {"Ctrl+Space", EMK_Space, kCtrl, kNoSel, EKA_ProcessTextModifiedForced, 0, true},
        {"Ctrl+Shift+Space", EMK_Space, kCtrl | kShift, kNoSel, EKA_GeneralRule, 0, false},
        {"space", EMK_Space, kNone, kNoSel, EKA_CheckEditSimul, 32, false},
        {"' with an empty selection", '\'', kNone, kNoSel, EKA_GeneralRule, 0, false},
        {"' around a selection", '\'', kNone, kSel, EKA_AddQuotes, '\'', false},
        {"\" typed with Shift around a selection", '"', kShift, kSel, EKA_AddQuotes, '"', false},
        {"Tab with a selection", EMK_Tab, kNone, kSel, EKA_MoveBlockRight, 0, true},
        {"Tab without one", EMK_Tab, kNone, kNoSel, EKA_CheckEditSimul, 9, false},
        {"Back-tab with a selection", EMK_BackTab, kShift, kSel, EKA_MoveBlockLeft, 0, true},
        {"Back-tab without one", EMK_BackTab, kShift, kNoSel, EKA_GeneralRule, 0, false},
        {"forward delete", EMK_ForwardDelete, kNone, kNoSel, EKA_CheckEditSimul, 308, false},
        {"backspace", EMK_Delete, kNone, kNoSel, EKA_CheckEditSimul, 8, false},
        {"Ctrl+Shift+Up", EMK_UpArrow, kCtrl | kShift, kNoSel, EKA_RapidSelectionUp, 0, true},
        {"Ctrl+Shift+Down", EMK_DownArrow, kCtrl | kShift, kNoSel, EKA_RapidSelectionDown, 0, true},
        {"Ctrl+Alt+Shift+Up", EMK_UpArrow, kCtrl | kShift | kAlt, kNoSel, EKA_GeneralRule, 0, false},
        {"keypad Enter", EMK_Enter, kNone, kNoSel, EKA_GeneralRule, 0, false},
        {">", '>', kShift, kNoSel, EKA_GeneralRule, 0, false},
    };
    for (const SCase& c : cases)
    {
        const SKeyDecision decision = DecideKey(c.iKey, c.iModifiers, c.state);
        EXPECT_EQ(c.eAction, decision.eAction) << c.what;
        EXPECT_EQ(c.iArgument, decision.iArgument) << c.what;
        EXPECT_EQ(c.bConsumed, decision.bConsumed) << c.what;
    }
}
} // namespace

namespace
{
// The keyboard-shortcut list: headings, then one readable combination a line.
TEST(KeyRulesShortcutListTest, EveryLineIsAHeadingOrAReadableCombination)
{
    const std::string text = ReadFileText(TestEnvironment::ResourcesFolder() + "ShortCuts/Shortcuts_en.txt");
    // Must stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ('\n', text.back());
    EXPECT_EQ(std::string::npos, text.find("\n\n"));
    // getline would leave a carriage return at the end of each line, and a heading would then look
    // like a combination of one character.
    EXPECT_EQ(std::string::npos, text.find('\r'));
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, so with text known to be
    // present a length above 0 proves the encoding.
    EXPECT_TRUE(wxString::FromUTF8(text.data(), text.size()).length() > 0) << "UTF-8";
    std::istringstream lines(text);
    std::string line;
    bool bHeadingSeen = false;
    while (std::getline(lines, line))
    {
        // The first star splits the line: "Copy*Ctrl+C" gives the combination "Ctrl+C", and
        // "Edit*" gives nothing, which marks a heading. A line without a star ends the test.
        const size_t star = line.find('*');
        ASSERT_NE(std::string::npos, star) << line;
        const std::string combination = line.substr(star + 1);
        if (combination.empty())
        {
            bHeadingSeen = true;
            continue;
        }
        // Catches entries placed ahead of the first heading, which would belong to no group.
        EXPECT_TRUE(bHeadingSeen) << line;
        wxAcceleratorEntry entry;
        // wx's own parser is the measure of readable: it returns false for a combination it cannot
        // turn into a key and modifiers.
        EXPECT_TRUE(entry.FromString(combination)) << line;
    }
}
} // namespace
