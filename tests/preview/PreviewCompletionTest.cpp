// Completion in the main editor of the program's own window with the class
// and id names that the preview found in the page's style sheet, typed with
// real keys.
#include "GuiTest.h"
#include "PreviewWindowFixture.h"

#include "ProjectBinder.h"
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
// A class typed into the style sheet and not saved: once the preview shows
// the page with its rule, the class is listed on the quote of a class value
// in the page, as Ctrl+Space lists it, without waiting for the page's own
// next render.
TEST_F(PreviewCompletionTest, AClassOfTheUnsavedStyleSheetIsListedOnTheQuote)
{
    WriteSite(kCompletionPage, kCompletionStyle);
    ASSERT_TRUE(OpenProject());
    ASSERT_TRUE(ShowPage());
    ProjectBinder::GetThis()->OnShowFile(Window(), FileId("style.css"), true, true);
    ScintillaQB& sheet = *m_pController->m_pEditor2;
    ASSERT_TRUE(PumpUntil([&] { return sheet.IsShownOnScreen() && sheet.GetText().utf8_string() == kCompletionStyle; }));
    m_pController->m_pMainWindow->Raise();
    ClickAt(sheet.ClientToScreen(wxPoint(sheet.GetClientSize().x / 2, sheet.GetClientSize().y - 8)), false);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &sheet; }));
    wxUIActionSimulator keys;
    keys.Char(WXK_END, wxMOD_CONTROL);
    keys.Text(".card { color: red;");
    ASSERT_TRUE(PumpUntil([&] { return sheet.GetText().utf8_string().find(".card { color: red;") != std::string::npos; }));
    ASSERT_TRUE(WaitForPage("Array.prototype.some.call(document.styleSheets, function (s) {"
                            " return Array.prototype.some.call(s.cssRules, function (r) { return r.selectorText === '.card'; }); })"));
    EXPECT_EQ(kCompletionStyle, OnDisk("style.css"));

    ASSERT_TRUE(ClickIntoEditor());
    keys.Char(WXK_HOME, wxMOD_CONTROL);
    keys.Char(WXK_END);
    keys.Char(WXK_RETURN);
    keys.Text("<div class=\"");
    EXPECT_TRUE(PumpUntil([&] { return ListShown() == std::vector<std::string>{"lwbox", "card"}; })) << EditorText();
}
} // namespace
