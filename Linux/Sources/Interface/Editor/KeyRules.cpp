/*
 * Turns a key, its modifiers and the state of the completion list and selection into a decision,
 * without carrying anything out. One entry point reduces the modifiers and picks one of two rule
 * sets, depending on whether the list is shown. In each set the first matching rule wins, and a
 * key that matches none gets the general rule, unconsumed.
 */
#include "KeyRules.h"

#include "MacKeys.h"

#include <wx/defs.h>

using namespace MacKeys;

namespace
{
// With bConsumed true the key never reaches the editing component; with false the action runs and
// the key still goes on.
SKeyDecision Do(EKeyAction eAction, int iArgument, bool bConsumed)
{
    SKeyDecision decision;
    decision.eAction = eAction;
    decision.iArgument = iArgument;
    decision.bConsumed = bConsumed;
    return decision;
}

SKeyDecision Move(int iRows)
{
    return Do(EKA_MoveSelection, iRows, true);
}

// The rows while the completion list is shown. Command and Control are one
// modifier here, so "Command only" is Ctrl alone.
SKeyDecision DecideWithList(int iKey, int iModifiers, const SKeyState& state)
{
    const bool bNone = iModifiers == wxMOD_NONE;
    const bool bCtrlOnly = iModifiers == wxMOD_CONTROL;
    if (bNone)
    {
        switch (iKey)
        {
        case EMK_UpArrow: return Move(-1);
        case EMK_DownArrow: return Move(1);
        case EMK_PageUp: return Move(-5);
        case EMK_PageDown: return Move(5);
        case EMK_Home: return Move(-5000);
        case EMK_End: return Move(5000);
        case EMK_Tab: return Do(EKA_SelectAutoComp, 0, true);
        case EMK_Escape: return Do(EKA_HideAutoComp, 0, true);
        default: break;
        }
    }
    if (bCtrlOnly && (iKey == EMK_UpArrow || iKey == EMK_LeftArrow))
        return Move(-5000);
    if (bCtrlOnly && (iKey == EMK_DownArrow || iKey == EMK_RightArrow))
        return Move(5000);
    // Shift+Return commits too, since only Ctrl and Alt are tested; Ctrl+Return falls through to
    // the checks below.
    if ((iKey == EMK_Return || iKey == EMK_LineFeed || iKey == EMK_Enter) &&
        (iModifiers & (wxMOD_CONTROL | wxMOD_ALT)) == 0)
    {
        // After a click in the list, Return commits every selected row.
        if (state.bListClicked && iKey != EMK_Enter)
            return Do(EKA_SelectMultipleAutoComp, 0, true);
        return Do(EKA_SelectAutoComp, 0, true);
    }
    // Left unconsumed, so the key still has its usual effect once the list is hidden.
    if (IsFunctionKey(iKey))
        return Do(EKA_HideAutoComp, 0, false);
    return Do(EKA_GeneralRule, 0, false);
}

SKeyDecision DecideWithoutList(int iKey, int iModifiers, const SKeyState& state)
{
    const bool bNone = iModifiers == wxMOD_NONE;
    // Masked, so Ctrl+Shift+Alt+T matches as well, while the arrow rules below compare exactly and
    // reject Alt.
    const bool bShiftCtrl = (iModifiers & (wxMOD_SHIFT | wxMOD_CONTROL)) == (wxMOD_SHIFT | wxMOD_CONTROL);
    if (iKey == 'T' && bShiftCtrl)
        return Do(EKA_IdClassTooltip, 0, true);
    if (iKey == EMK_Space && iModifiers == wxMOD_CONTROL)
        return Do(EKA_ProcessTextModifiedForced, 0, true);
    if (iKey == EMK_Space && bNone)
        return Do(EKA_CheckEditSimul, 32, false);
    // Modifiers are not tested, as typing a double quote may itself need Shift. The answer from
    // AddQuotes replaces the false given here.
    if ((iKey == '\'' || iKey == '"') && state.bSelection)
        return Do(EKA_AddQuotes, iKey, false);
    // Consumed with a selection, or the component would act on the same Tab after the block has
    // moved.
    if (iKey == EMK_Tab && bNone)
        return state.bSelection ? Do(EKA_MoveBlockRight, 0, true) : Do(EKA_CheckEditSimul, 9, false);
    if (iKey == EMK_ForwardDelete && bNone)
        return Do(EKA_CheckEditSimul, 308, false);
    if (iKey == EMK_Delete && bNone)
        return Do(EKA_CheckEditSimul, 8, false);
    if (iKey == EMK_BackTab && iModifiers == wxMOD_SHIFT && state.bSelection)
        return Do(EKA_MoveBlockLeft, 0, true);
    if (iKey == EMK_UpArrow && iModifiers == (wxMOD_SHIFT | wxMOD_CONTROL))
        return Do(EKA_RapidSelectionUp, 0, true);
    if (iKey == EMK_DownArrow && iModifiers == (wxMOD_SHIFT | wxMOD_CONTROL))
        return Do(EKA_RapidSelectionDown, 0, true);
    return Do(EKA_GeneralRule, 0, false);
}
} // namespace

SKeyDecision DecideKey(int iKey, int iModifiers, const SKeyState& state)
{
    // Caps Lock, keypad and function-key flags are no modifiers here.
    iModifiers &= wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT;
    // Tab, for example, commits an entry in the first set but moves a block or passes through in
    // the second.
    return state.bListShown ? DecideWithList(iKey, iModifiers, state) : DecideWithoutList(iKey, iModifiers, state);
}
