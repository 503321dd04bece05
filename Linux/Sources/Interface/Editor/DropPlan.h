#pragma once

#include <string>

// What a text dropped into an editor does to it.
struct SDropPlan
{
    bool bChanges = true;          // false: the drop leaves the text as it is
    bool bDeleteSelection = false; // the drop moves the selection
    int iInsertPos = 0;            // where the text goes, after any deletion
};

// A dropped text equal to the selection, white space aside, moves the
// selection; any other text is inserted at the drop position. A move onto a
// point strictly inside the selection changes nothing: the position would
// otherwise land before the selection, where the user never pointed.
SDropPlan PlanDrop(const std::string& text, const std::string& selection, int iPos, int iSelStart, int iSelEnd);
