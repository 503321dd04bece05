/*
 * Tells a move of the selection from an insertion by comparing the two texts, then works out the
 * insert position.
 */
#include "DropPlan.h"

#include <algorithm>

namespace
{
std::string WithoutWhiteSpace(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }),
               text.end());
    return text;
}
} // namespace

SDropPlan PlanDrop(const std::string& text, const std::string& selection, int iPos, int iSelStart, int iSelEnd)
{
    SDropPlan plan;
    plan.iInsertPos = iPos;
    if (WithoutWhiteSpace(text) != WithoutWhiteSpace(selection))
        return plan;
    if (iSelStart < iPos && iPos < iSelEnd)
    {
        plan.bChanges = false;
        return plan;
    }
    plan.bDeleteSelection = true;
    // With five bytes selected from 10 to 15, a drop at 20 becomes 15 once they are deleted.
    if (iPos > iSelStart)
        plan.iInsertPos = iPos - static_cast<int>(selection.size());
    return plan;
}
