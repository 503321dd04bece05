/*
 * Turns key characters into switcher actions and moves the selection over two lists, working only
 * on the counts and rows in SSwitcherLists. The moves go through Active and Other, which pick a
 * list's fields by bMainActive, so the code is written once for both directions. Callers copy the
 * result back to what is on screen.
 */
#include "OpenFilesNavigation.h"

#include "MacKeys.h"

#include <algorithm>

namespace
{
// References into SSwitcherLists, so writing to a side changes the lists themselves. A side stays
// bound to the same list even after bMainActive flips.
struct SSide
{
    int& iCount;
    int& iSelected;
};

SSide Active(SSwitcherLists& lists)
{
    return lists.bMainActive ? SSide{lists.iMainCount, lists.iMainSelected}
                             : SSide{lists.iSecondCount, lists.iSecondSelected};
}

SSide Other(SSwitcherLists& lists)
{
    return lists.bMainActive ? SSide{lists.iSecondCount, lists.iSecondSelected}
                             : SSide{lists.iMainCount, lists.iMainSelected};
}

// Moves the keyboard to the other list, on its row.
void MoveTo(SSwitcherLists& lists, int iRow)
{
    // The flag flips last, because Active and Other read it.
    Active(lists).iSelected = -1;
    Other(lists).iSelected = iRow;
    lists.bMainActive = !lists.bMainActive;
}

void Arrow(SSwitcherLists& lists, bool bToMain)
{
    if (lists.bMainActive == bToMain || Other(lists).iCount == 0)
        return;
    // Keeps the row level where it can: from row 7 towards a list of 3 rows, min(7, 2) selects row
    // 2.
    const int iRow = std::max(Active(lists).iSelected, 0);
    MoveTo(lists, std::min(iRow, Other(lists).iCount - 1));
}

// One step through both lists: bForward for Tab.
void Step(SSwitcherLists& lists, bool bForward)
{
    SSide active = Active(lists);
    SSide other = Other(lists);
    if (active.iCount == 0)
    {
        if (other.iCount > 0)
            MoveTo(lists, bForward ? 0 : other.iCount - 1);
        return;
    }
    // The row where a step leaves this list: with 3 rows it is 2 going forward and 0 going back.
    const int iEdge = bForward ? active.iCount - 1 : 0;
    // With rows but no selection, the first step selects row 0 in both directions.
    if (active.iSelected < 0)
        active.iSelected = 0;
    else if (active.iSelected != iEdge)
    {
        other.iSelected = -1;
        active.iSelected += bForward ? 1 : -1;
    }
    else if (other.iCount > 0)
        MoveTo(lists, bForward ? 0 : other.iCount - 1);
    else
    {
        // The other list is empty, so the selection wraps round within this one.
        other.iSelected = -1;
        active.iSelected = bForward ? 0 : active.iCount - 1;
    }
}
} // namespace

OpenFilesNavigation::EOF_Key OpenFilesNavigation::decide(int iMacKey, bool bControl)
{
    switch (iMacKey)
    {
    case 0:
        return EOF_Nothing;
    case MacKeys::EMK_LeftArrow:
        return EOF_Left;
    case MacKeys::EMK_RightArrow:
        return EOF_Right;
    case MacKeys::EMK_Tab:
        return EOF_Advance;
    case MacKeys::EMK_BackTab:
        return EOF_Recede;
    case MacKeys::EMK_Escape:
        return EOF_Escape;
    case MacKeys::EMK_Return:
    case MacKeys::EMK_LineFeed:
        return EOF_OpenAndClose;
    case MacKeys::EMK_Space:
        return EOF_Show;
    // Only Control with O opens; a plain O gives EOF_Nothing, not the EOF_Skip of unlisted keys.
    case 'o':
    case 'O':
        return bControl ? EOF_SelectAndOpen : EOF_Nothing;
    default:
        return EOF_Skip;
    }
}

void OpenFilesNavigation::changeTabLeft(SSwitcherLists& lists)
{
    Arrow(lists, true);
}

void OpenFilesNavigation::changeTabRight(SSwitcherLists& lists)
{
    Arrow(lists, false);
}

void OpenFilesNavigation::advanceSelection(SSwitcherLists& lists)
{
    Step(lists, true);
}

void OpenFilesNavigation::recedeSelection(SSwitcherLists& lists)
{
    Step(lists, false);
}

void OpenFilesNavigation::click(SSwitcherLists& lists, bool bMain, int iRow)
{
    // Set before Active and Other are called, since they choose by it.
    lists.bMainActive = bMain;
    SSide active = Active(lists);
    Other(lists).iSelected = -1;
    // A row outside 0 to iCount - 1 clears the selection, yet the clicked list still becomes
    // active.
    active.iSelected = iRow >= 0 && iRow < active.iCount ? iRow : -1;
}
