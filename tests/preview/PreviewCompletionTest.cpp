// Completion in the main editor of the program's own window with the class
// and id names that the preview found in the page's style sheet, typed with
// real keys.
#include "GuiTest.h"
#include "PreviewWindowFixture.h"

#include "ScintillaQB.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char kCompletionPage[] = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>\n"
                     "</body></html>\n";
const char kCompletionStyle[] = ".lwbox { color: red; }\n#lwtop { margin: 0; }\n";

class PreviewCompletionTest : public PreviewWindowFixture
{
protected:
    std::vector<std::string> ListShown() const
    {
        std::vector<std::string> vEntries;
        const ScintillaQB& editor = *m_pController->m_pEditor;
        if (editor.isAutoCompActive() && editor.listBoxView()->IsShown())
            for (size_t i = 0; i < editor.autoCompEntryCount(); ++i)
                vEntries.push_back(editor.autoCompEntry(i));
        return vEntries;
    }
};

// The style sheet's classes are listed on the quote of a class value, its
// ids on the quote of an id value, before any letter of the name is typed.
TEST_F(PreviewCompletionTest, AClassOrIdValueListsTheStyleSheetsNamesOnItsQuote)
{
    WriteSite(kCompletionPage, kCompletionStyle);
    ASSERT_TRUE(OpenProject());
    ASSERT_TRUE(ShowPage());
    ASSERT_TRUE(ClickIntoEditor());
    const std::pair<const char*, const char*> aCases[] = {{"<div class=\"", "lwbox"}, {"<p id=\"", "lwtop"}};
    for (const auto& [pszTyped, pszListed] : aCases)
    {
        SCOPED_TRACE(pszTyped);
        wxUIActionSimulator keys;
        keys.Char(WXK_HOME, wxMOD_CONTROL);
        keys.Char(WXK_END);
        keys.Char(WXK_RETURN);
        keys.Text(pszTyped);
        EXPECT_TRUE(PumpUntil([&] { return ListShown() == std::vector<std::string>{pszListed}; })) << EditorText();
        keys.Char(WXK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return ListShown().empty(); }));
    }
}
} // namespace
