#pragma once

#include "EditorViewsFixture.h"

#include <string>
#include <vector>

// Editor views over a small settings file whose lists are known exactly.
// A marked text holds '|' for the caret; the byte before it is "just typed":
// the rest is coloured, that byte is not, as when a key was pressed since the
// last paint.
class CompletionTest : public EditorViewsTest
{
protected:
    static constexpr int kHtml = 1;
    static constexpr int kScript = 3;
    static constexpr int kHtml5 = 12;
    static constexpr int kXhtml = 13;
    static constexpr int kCss3 = 14;

    // What the interface was asked: "show N: list" or "hide".
    std::vector<std::string> m_vAsked;

    void BeforeStart() override;
    void SetUp() override;

    // Shows the marked text in view 0; the byte before the caret is left
    // uncoloured when bTyped is true.
    void Prepare(int iLangID, const std::string& sMarked, bool bTyped = true);
    // The text of view 0 with '|' at the main caret.
    std::string Marked();
    void SetOption(const char* pKey, bool bOn);
    std::string Asked() const { return m_vAsked.empty() ? "nothing" : m_vAsked.back(); }
};
