#pragma once

// The tips window's "Do not show" box against the stored "ShowDailyTips":
// it is ticked exactly when the value is 0, whoever wrote it last, and a
// click whose write failed puts the box back to what is stored.
class TipsCheckRule
{
public:
    static bool tickedFor(int iStoredValue) { return iStoredValue == 0; }
    static int valueFor(bool bTicked) { return bTicked ? 0 : 1; }
    static bool tickedAfterClick(bool bTicked, bool bWritten, int iStoredBefore)
    {
        return bWritten ? bTicked : tickedFor(iStoredBefore);
    }
};
