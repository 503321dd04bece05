#pragma once

// The switcher's two lists as the keys and clicks move over them: how many
// rows each has, the selected row of each (-1 for none) and which list has
// the keyboard.
struct SSwitcherLists
{
    int iMainCount = 0;
    int iSecondCount = 0;
    int iMainSelected = -1;
    int iSecondSelected = -1;
    bool bMainActive = true;
};

// The moves. An arrow towards an empty list changes nothing; leaving a list
// with no selection counts as leaving its row 0; Tab or Shift-Tab in an
// empty list moves to the other list's first or last row; with both lists
// empty nothing moves.
class OpenFilesNavigation
{
public:
    enum EOF_Key
    {
        EOF_Nothing,
        EOF_Left,
        EOF_Right,
        EOF_Advance,
        EOF_Recede,
        EOF_Escape,
        EOF_OpenAndClose,
        EOF_Show,
        EOF_SelectAndOpen,
        EOF_Skip,
    };
    // iMacKey: the key's character as MacKeys gives it, 0 for none.
    static EOF_Key decide(int iMacKey, bool bControl);

    static void changeTabLeft(SSwitcherLists& lists);
    static void changeTabRight(SSwitcherLists& lists);
    static void advanceSelection(SSwitcherLists& lists);
    static void recedeSelection(SSwitcherLists& lists);
    // A click on a row of a list, -1 below its last row: that list becomes
    // active with that row alone selected.
    static void click(SSwitcherLists& lists, bool bMain, int iRow);
};
