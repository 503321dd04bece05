/*
 * Translates between wx key codes and the key characters of EMacKey. F1 to F24 are converted by
 * arithmetic and the other keys through one table, searched from the top in both directions.
 * Several wx keys may share a character, so a keypad key translated there and back comes out as
 * the main key.
 */
#include "MacKeys.h"

#include <wx/defs.h>

namespace MacKeys
{
namespace
{
struct SKeyPair
{
    int iMacKey;
    int iWxKey;
};

// The first row of a character is its wx key; keypad rows follow.
const SKeyPair kKeys[] = {
    {EMK_Enter, WXK_NUMPAD_ENTER},
    {EMK_Tab, WXK_TAB},
    {EMK_Tab, WXK_NUMPAD_TAB},
    {EMK_Return, WXK_RETURN},
    {EMK_Escape, WXK_ESCAPE},
    {EMK_Space, WXK_SPACE},
    {EMK_Space, WXK_NUMPAD_SPACE},
    {EMK_Delete, WXK_BACK},
    {EMK_UpArrow, WXK_UP},
    {EMK_UpArrow, WXK_NUMPAD_UP},
    {EMK_DownArrow, WXK_DOWN},
    {EMK_DownArrow, WXK_NUMPAD_DOWN},
    {EMK_LeftArrow, WXK_LEFT},
    {EMK_LeftArrow, WXK_NUMPAD_LEFT},
    {EMK_RightArrow, WXK_RIGHT},
    {EMK_RightArrow, WXK_NUMPAD_RIGHT},
    {EMK_Insert, WXK_INSERT},
    {EMK_Insert, WXK_NUMPAD_INSERT},
    {EMK_ForwardDelete, WXK_DELETE},
    {EMK_ForwardDelete, WXK_NUMPAD_DELETE},
    {EMK_Home, WXK_HOME},
    {EMK_Home, WXK_NUMPAD_HOME},
    {EMK_Begin, WXK_NUMPAD_BEGIN},
    {EMK_End, WXK_END},
    {EMK_End, WXK_NUMPAD_END},
    {EMK_PageUp, WXK_PAGEUP},
    {EMK_PageUp, WXK_NUMPAD_PAGEUP},
    {EMK_PageDown, WXK_PAGEDOWN},
    {EMK_PageDown, WXK_NUMPAD_PAGEDOWN},
    {0xF72E, WXK_SNAPSHOT},
    {0xF72F, WXK_SCROLL},
    {0xF730, WXK_PAUSE},
    {0xF732, WXK_CANCEL},
    {0xF735, WXK_MENU},
    {0xF738, WXK_PRINT},
    {0xF739, WXK_CLEAR},
    {0xF741, WXK_SELECT},
    {0xF742, WXK_EXECUTE},
    {0xF746, WXK_HELP},
    {EMK_F1, WXK_NUMPAD_F1},
    {EMK_F1 + 1, WXK_NUMPAD_F2},
    {EMK_F1 + 2, WXK_NUMPAD_F3},
    {EMK_F1 + 3, WXK_NUMPAD_F4},
};
} // namespace

int FromWxKeyCode(int iWxKeyCode, bool bShift)
{
    // WXK_F5 is four past WXK_F1 and gives 0xF704 + 4 = 0xF708.
    if (iWxKeyCode >= WXK_F1 && iWxKeyCode <= WXK_F24)
        return EMK_F1 + (iWxKeyCode - WXK_F1);
    // Shift matters only for Tab, from the main keys or the keypad: 9 becomes 25.
    for (const SKeyPair& pair : kKeys)
        if (pair.iWxKey == iWxKeyCode)
            return pair.iMacKey == EMK_Tab && bShift ? EMK_BackTab : pair.iMacKey;
    return 0;
}

int ToWxKeyCode(int iMacKey)
{
    // The returned code carries no Shift; a caller that needs Back-tab must add the modifier
    // itself.
    if (iMacKey == EMK_BackTab)
        return WXK_TAB;
    // This range is answered before the table, so the keypad F1 to F4 rows serve FromWxKeyCode
    // only.
    if (iMacKey >= EMK_F1 && iMacKey < EMK_F1 + 24)
        return WXK_F1 + (iMacKey - EMK_F1);
    for (const SKeyPair& pair : kKeys)
        if (pair.iMacKey == iMacKey)
            return pair.iWxKey;
    // A character without a row passes through: 65 stays 65.
    return iMacKey;
}

bool TypesNoCharacter(int iWxKeyCode)
{
    const int iMacKey = FromWxKeyCode(iWxKeyCode, false);
    // The space bar has a row in the table but does type a character, so it is excepted.
    return iMacKey != 0 && iMacKey != EMK_Space;
}

bool IsFunctionKey(int iMacKey)
{
    return iMacKey >= EMK_FunctionFirst && iMacKey <= EMK_FunctionLast;
}
} // namespace MacKeys
