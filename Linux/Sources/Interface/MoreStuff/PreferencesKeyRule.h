#pragma once

// What a key does in the Preferences window: Escape and Ctrl+W close it
// through its delegate, a plain "w" does nothing, every other key is handled
// as usual. Without a delegate, Escape and "w" do nothing either.
class PreferencesKeyRule
{
public:
    enum EPK_Action
    {
        EPK_Close,
        EPK_Nothing,
        EPK_Skip,
    };

    // iCharacter: the key's character without modifiers, 0 when it has none.
    static EPK_Action decide(int iCharacter, bool bControl, bool bHasDelegate);
};
