/*
 * Turns a marked string into view text plus selection, and turns the view back into the same
 * notation for comparison. SetUp hooks the relay so that editor reports are recorded while a test
 * runs commands. Load clears the codes and carets that its own setup caused, so what a test finds
 * there afterwards comes from its commands.
 */
#include "CommandsFixture.h"

#include "EditorCommon.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>

void EditorCommandsTest::SetUp()
{
    EditorViewsTest::SetUp();
    m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Editor)
            return;
        m_vCodes.push_back(iCode);
        if (iCode == EEM_ShowCaretPos)
            m_vCarets.push_back(*static_cast<SCaretPos*>(pRecord));
        else if (iCode == EEM_ShowTooltip)
            m_vTooltips.push_back(*static_cast<SShowTooltip*>(pRecord));
    };
}

void EditorCommandsTest::Load(const std::string& sMarked, int iLangID)
{
    std::string sText;
    long lAnchor = -1;
    long lCaret = -1;
    for (char c : sMarked)
    {
        // Markers are dropped from the text, and the length so far is their position: "a[bc]d"
        // gives "abcd" with anchor 1 and caret 3.
        if (c == '[')
            lAnchor = static_cast<long>(sText.size());
        else if (c == ']' || c == '|')
            lCaret = static_cast<long>(sText.size());
        else
            sText += c;
    }
    Show(0, 1, iLangID, sText);
    ASSERT_TRUE(Editor().SetActiveEditorID(0));
    Msg(0, SCI_COLOURISE, 0, -1);
    // Unmarked text gets an empty selection at 0, since a missing anchor falls back to the caret.
    if (lCaret < 0)
        lCaret = 0;
    Msg(0, SCI_SETSEL, lAnchor < 0 ? lCaret : lAnchor, lCaret);
    m_vCodes.clear();
    m_vCarets.clear();
}

std::string EditorCommandsTest::Marked(int iEditorID)
{
    std::string sText = Text(iEditorID);
    const long lCaret = Msg(iEditorID, SCI_GETCURRENTPOS);
    const long lAnchor = Msg(iEditorID, SCI_GETANCHOR);
    if (lCaret == lAnchor)
        return sText.insert(static_cast<size_t>(lCaret), "|");
    // The later marker goes in first, so the earlier offset stays valid. The brackets show order,
    // not direction: caret 1 with anchor 3 in "abcd" also reads "a[bc]d".
    sText.insert(static_cast<size_t>(std::max(lCaret, lAnchor)), "]");
    return sText.insert(static_cast<size_t>(std::min(lCaret, lAnchor)), "[");
}

void EditorCommandsTest::SetOption(const char* pKey, bool bOn)
{
    auto* pCommon = static_cast<EditorCommon*>(Settings(ESM_EditorCommon));
    ASSERT_NE(nullptr, pCommon);
    ASSERT_TRUE(pCommon->SetBoolValueByKey(pKey, bOn));
}
