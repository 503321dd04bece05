#pragma once

// What a key typed in the quick-search field does to the rows while they
// show. Keys are the key characters of MacKeys; Command and Control are both
// Ctrl, Option is Alt.
class QuickSearchKeys
{
public:
    struct SAction
    {
        bool bHandled = false;
        bool bOpen = false;
        int iDelta = 0;
    };

    static SAction Action(int iMacKey, bool bShift, bool bCtrl, bool bAlt);
};
