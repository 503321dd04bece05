/*
 * Maps a key and its modifiers to an action on the rows: open one, move by some rows, or leave the
 * key unhandled. Action() tests the open keys first, then picks the plain or the Ctrl table, where
 * a delta of 0 means the key is not taken.
 */
#include "QuickSearchKeys.h"

#include "MacKeys.h"

namespace
{
// Relies on the target row being clamped, as QuickSearchRows::movedRow() does: from row 3 of 40,
// -5000 lands on row 0.
const int kFar = 5000;
const int kPage = 5;

QuickSearchKeys::SAction Move(int iDelta)
{
    QuickSearchKeys::SAction action;
    action.bHandled = true;
    action.iDelta = iDelta;
    return action;
}

int PlainMove(int iMacKey)
{
    switch (iMacKey)
    {
    case MacKeys::EMK_UpArrow:
        return -1;
    case MacKeys::EMK_DownArrow:
        return 1;
    case MacKeys::EMK_Home:
        return -kFar;
    case MacKeys::EMK_End:
        return kFar;
    case MacKeys::EMK_PageUp:
        return -kPage;
    case MacKeys::EMK_PageDown:
        return kPage;
    default:
        return 0;
    }
}

int CtrlMove(int iMacKey)
{
    switch (iMacKey)
    {
    case MacKeys::EMK_UpArrow:
    case MacKeys::EMK_LeftArrow:
        return -kFar;
    case MacKeys::EMK_DownArrow:
    case MacKeys::EMK_RightArrow:
        return kFar;
    default:
        return 0;
    }
}
} // namespace

QuickSearchKeys::SAction QuickSearchKeys::Action(int iMacKey, bool bShift, bool bCtrl, bool bAlt)
{
    const bool bOpenKey =
        iMacKey == MacKeys::EMK_Return || iMacKey == MacKeys::EMK_Enter || iMacKey == MacKeys::EMK_LineFeed;
    // Shift is not tested, so Shift+Return opens too, while Shift stops every move below.
    if (bOpenKey && !bCtrl && !bAlt)
    {
        SAction action;
        action.bHandled = true;
        action.bOpen = true;
        return action;
    }
    const int iDelta = !bShift && !bCtrl && !bAlt ? PlainMove(iMacKey)
                       : !bShift && bCtrl && !bAlt ? CtrlMove(iMacKey)
                                                   : 0;
    return iDelta != 0 ? Move(iDelta) : SAction();
}
