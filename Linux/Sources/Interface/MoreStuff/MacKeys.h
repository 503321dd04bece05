#pragma once

// The one mapping between the key characters the editor's key rules are
// written in and wx's key codes and modifiers:
//   Command and Control are Ctrl, Option is Alt, Shift is Shift;
//   the function-key range 0xF700-0xF8FF holds the navigation, edit and F keys
//   (keypad ones included); Forward Delete 0xF728 is WXK_DELETE, Delete 127 is
//   WXK_BACK, Return 13 is WXK_RETURN, Enter 3 is WXK_NUMPAD_ENTER and
//   Back-tab 25 is Shift+Tab.
namespace MacKeys
{
enum EMacKey
{
    EMK_Enter = 3,
    EMK_Tab = 9,
    EMK_LineFeed = 10,
    EMK_Return = 13,
    EMK_BackTab = 25,
    EMK_Escape = 27,
    EMK_Space = 32,
    EMK_Delete = 127,
    EMK_UpArrow = 0xF700,
    EMK_DownArrow = 0xF701,
    EMK_LeftArrow = 0xF702,
    EMK_RightArrow = 0xF703,
    EMK_F1 = 0xF704,
    EMK_Insert = 0xF727,
    EMK_ForwardDelete = 0xF728,
    EMK_Home = 0xF729,
    EMK_Begin = 0xF72A,
    EMK_End = 0xF72B,
    EMK_PageUp = 0xF72C,
    EMK_PageDown = 0xF72D,
    EMK_FunctionFirst = 0xF700,
    EMK_FunctionLast = 0xF8FF,
};

// The key character of a wx key that types no character of its own (and of
// Tab, Return, Enter, Escape, Backspace and the space bar), 0 for any other.
// Shift turns Tab into Back-tab.
int FromWxKeyCode(int iWxKeyCode, bool bShift);

// The wx key code of a key character; the character itself for a printable one.
int ToWxKeyCode(int iMacKey);

// True for a key that wx reports without a character of its own: the
// navigation, edit and F keys, Tab, Return, Enter, Escape, Backspace.
bool TypesNoCharacter(int iWxKeyCode);

bool IsFunctionKey(int iMacKey);
} // namespace MacKeys
