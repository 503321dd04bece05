#pragma once

// What a key does in an editor before the editing component sees it.
enum EKeyAction
{
    EKA_GeneralRule,          // the tag-pair rule; the component then handles the key
    EKA_MoveSelection,        // move the completion list's selection by iArgument rows
    EKA_SelectAutoComp,       // commit the selected entry
    EKA_SelectMultipleAutoComp,
    EKA_HideAutoComp,
    EKA_IdClassTooltip,
    EKA_ProcessTextModifiedForced,
    EKA_CheckEditSimul,       // with the key code iArgument
    EKA_AddQuotes,            // consumed as the core reports
    EKA_MoveBlockRight,
    EKA_MoveBlockLeft,
    EKA_RapidSelectionUp,
    EKA_RapidSelectionDown,
};

struct SKeyDecision
{
    EKeyAction eAction = EKA_GeneralRule;
    int iArgument = 0;
    bool bConsumed = false;
};

struct SKeyState
{
    bool bListShown = false;
    bool bListClicked = false; // a click in the list since it was shown
    bool bSelection = false;   // the selection is not empty
};

// iKey is the key character (MacKeys), iModifiers wx's modifier flags.
SKeyDecision DecideKey(int iKey, int iModifiers, const SKeyState& state);
