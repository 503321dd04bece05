/*
 * Sorts a key by elimination: no character, other keys, then W without Ctrl; Escape needs no Ctrl
 * to close.
 */
#include "PreferencesKeyRule.h"

PreferencesKeyRule::EPK_Action PreferencesKeyRule::decide(int iCharacter, bool bControl, bool bHasDelegate)
{
    constexpr int kEscape = 27;
    if (iCharacter == 0)
        return EPK_Nothing;
    const bool bW = iCharacter == 'w' || iCharacter == 'W';
    if (iCharacter != kEscape && !bW)
        return EPK_Skip;
    if (bW && !bControl)
        return EPK_Nothing;
    return bHasDelegate ? EPK_Close : EPK_Nothing;
}
