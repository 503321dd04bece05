#pragma once

#include "EditorRecords.h"
#include "EditorViewsFixture.h"

#include <string>
#include <vector>

// Editor views for the editing commands. A marked text holds '|' for the
// caret, or '[' and ']' around a selection whose anchor is at '[' and whose
// caret is at ']'.
class EditorCommandsTest : public EditorViewsTest
{
protected:
    void SetUp() override;

    // Shows the marked text in view 0, lexed, and makes view 0 active.
    void Load(const std::string& sMarked, int iLangID = kText);
    // The text of a view with its main selection marked as above.
    std::string Marked(int iEditorID = 0);
    void SetOption(const char* pKey, bool bOn);

    // Editor reports, copied as the interface saw them: code 5 carets and
    // code 7 tooltips; every code in order.
    std::vector<SCaretPos> m_vCarets;
    std::vector<SShowTooltip> m_vTooltips;
    std::vector<int> m_vCodes;
};
