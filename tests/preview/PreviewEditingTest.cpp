// Editing in the preview over the real core and the program's own main
// window: real clicks in the page select source tags, a double click edits an
// element in place and its end writes the markup back into the main editor,
// and text typed into the editor reaches the page without a save.
#include "GuiTest.h"
#include "PreviewWindowFixture.h"

#include "WebController.h"
#include "PreviewRules.h"
#include "WebControllerProbe.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
// One element a line, so that the line the editor selects names the
// element; the margins leave room for the edit bar above each paragraph.
// The paragraphs' rule is the style sheet's: each click on a paragraph shows
// the sheet in the second editor and gives it the keyboard, which an edit
// must take back for its typing.
// The second paragraph's quotes are ones the page writes differently, so a
// write-back of it would show.
const char kLineA[] = "<p id=\"a\">Alpha text</p>\n";
const char kLineB[] = "<p id='b'>Beta text with <b>bold</b> words</p>\n";
const char kLineC[] = "<p id=\"c\">Gamma text</p>\n";
const std::string kPage = std::string("<html><head><title>Editing</title>"
                                      "<link rel=\"stylesheet\" href=\"style.css\">"
                                      "</head><body>\n"
                                      "<h1>Editing page</h1>\n") +
                          kLineA + kLineB + kLineC +
                          "<img id=\"pic\" src=\"missing.png\" width=\"60\" height=\"40\" alt=\"\">\n"
                          "</body></html>\n";
const char kFreshShown[] = "document.getElementById('fresh') && "
                           "document.getElementById('fresh').textContent === 'Unsaved'";
const char kStyle[] = "p { margin: 48px 0; }\nh1 { color: navy; }\nimg { display: block; border: 1px solid black; }\n";

std::string Replaced(std::string sText, const std::string& sOld, const std::string& sNew)
{
    const std::string::size_type n = sText.find(sOld);
    if (n != std::string::npos)
        sText.replace(n, sOld.size(), sNew);
    return sText;
}

class PreviewEditingTest : public PreviewWindowFixture
{
protected:
    void SetUp() override
    {
        PreviewWindowFixture::SetUp();
        WriteSite(kPage, kStyle);
        ASSERT_TRUE(OpenProject());
        ASSERT_TRUE(ShowPage());
    }

    // A real double click on the element, then the edit running on it.
    bool EditElement(const std::string& sSelector)
    {
        const std::string sCustomId = PageAnswer("document.querySelector('" + sSelector + "').getAttribute('qbid')");
        return ClickElement(sSelector, true, true) &&
               Await([&] { return Preview().isEditable() && !Preview().waitingForAnswer(); }) &&
               Preview().curEditCustomID() == sCustomId &&
               WaitForPage("document.activeElement && document.activeElement.isContentEditable");
    }

    // Ends the running edit with a real click on a control of its bar.
    bool ClickEditControl(const std::string& sId)
    {
        return ClickElement("#" + sId) &&
               Await([&] { return !Preview().isEditable() && !Preview().waitingForAnswer(); });
    }

    // The page once a render has taken the editor's text in.
    bool PageHas(const std::string& sCondition) { return WaitForPage(sCondition); }
};

TEST_F(PreviewEditingTest, AClickInThePageSelectsTheElementsSourceTag)
{
    for (const auto& [pSelector, pStartTag] : {std::make_pair("#c", "<p id=\"c\">"), std::make_pair("#a", "<p id=\"a\">")})
    {
        ASSERT_TRUE(ClickElement(pSelector)) << pSelector;
        EXPECT_TRUE(Await([&] { return EditorSelection().rfind(pStartTag, 0) == 0; }))
            << pSelector << ": " << EditorSelection();
    }
    EXPECT_EQ(kPage, EditorText());
    EXPECT_FALSE(Preview().isEditable());
}

TEST_F(PreviewEditingTest, ADoubleClickEditsInPlaceAndApplyWritesTheNewMarkupBack)
{
    // Neither a bold element nor an image is edited: the paragraph's double
    // click that follows them is the one that starts the edit.
    ASSERT_TRUE(ClickElement("b", true));
    ASSERT_TRUE(ClickElement("#pic", true));
    ASSERT_TRUE(EditElement("#a"));
    EXPECT_EQ("P", Preview().curEditTagName());

    wxUIActionSimulator().Text("Z");
    ASSERT_TRUE(WaitForPage("document.getElementById('a').textContent.indexOf('Z') >= 0"));
    // The caret's place in the element is the engine's choice.
    const std::string sTyped = PageAnswer("document.getElementById('a').textContent");
    ASSERT_TRUE(ClickEditControl("LW_Apply"));
    const std::string sEdited = Replaced(kPage, "Alpha text<", sTyped + "<");
    EXPECT_TRUE(Await([&] { return EditorText() == sEdited; })) << EditorText();
    EXPECT_EQ(kPage, OnDisk("index.html"));
    // The page follows the editor: the edit bar is gone from it.
    EXPECT_TRUE(PageHas("!document.getElementById('LW_Apply') && document.getElementById('a').textContent === " +
                        PreviewRules::JsString(sTyped)));
}

TEST_F(PreviewEditingTest, AnUnchangedEditWritesNothingAndTheDeleteButtonRemovesTheElement)
{
    ASSERT_TRUE(EditElement("#b"));
    ASSERT_TRUE(ClickEditControl("LW_Apply"));
    EXPECT_EQ(kPage, EditorText());

    ASSERT_TRUE(EditElement("#c"));
    ASSERT_TRUE(ClickEditControl("LW_del_button"));
    const std::string sDeleted = Replaced(kPage, kLineC, "\n");
    EXPECT_TRUE(Await([&] { return EditorText() == sDeleted; })) << EditorText();
    EXPECT_TRUE(PageHas("!document.getElementById('c')"));
    EXPECT_EQ(kPage, OnDisk("index.html"));
}

// A change typed into an element that is then deleted does not make the next
// edit write back: ending it unchanged leaves the rest of the text as it was.
TEST_F(PreviewEditingTest, AChangeBeforeADeletionDoesNotRewriteTheNextEditedElement)
{
    ASSERT_TRUE(EditElement("#a"));
    wxUIActionSimulator().Text("Q");
    ASSERT_TRUE(WaitForPage("document.getElementById('a').textContent.indexOf('Q') >= 0"));
    ASSERT_TRUE(ClickEditControl("LW_del_button"));
    const std::string sDeleted = Replaced(kPage, kLineA, "\n");
    ASSERT_TRUE(Await([&] { return EditorText() == sDeleted; })) << EditorText();
    ASSERT_TRUE(PageHas("!document.getElementById('a')"));

    ASSERT_TRUE(EditElement("#b"));
    ASSERT_TRUE(ClickEditControl("LW_Apply"));
    EXPECT_EQ(sDeleted, EditorText());
}

// End to end: typed into the main editor, shown in the page unsaved, and a
// real click on the new element selects its source.
TEST_F(PreviewEditingTest, TextTypedInTheEditorReachesThePageAndAClickOnItSelectsItsTag)
{
    ASSERT_TRUE(ClickIntoEditor());
    wxUIActionSimulator keys;
    keys.Char(WXK_END, wxMOD_CONTROL);
    keys.Text("<h2 id=\"fresh\">Unsaved</h2>");
    // The editor closes the tag on its '>', before the typed end tag. A
    // render of part of the text already shows the element with its text:
    // the page must be that of the whole text.
    ASSERT_TRUE(Await([&] { return EditorText() == kPage + "<h2 id=\"fresh\">Unsaved</h2></h2>"; })) << EditorText();
    ASSERT_TRUE(PageHas(kFreshShown)) << EditorText();
    EXPECT_EQ(kPage, OnDisk("index.html"));
    KeepScreenshot("preview-editing-typed.png");

    ASSERT_TRUE(ClickElement("#fresh"));
    EXPECT_TRUE(Await([&] { return EditorSelection().rfind("<h2 id=\"fresh\">", 0) == 0; }))
        << EditorSelection();
}

// The end tag typed once the page shows the element: its render begins as
// the click is asked for, and the click waits for the page it brings rather
// than being measured on the page that goes.
TEST_F(PreviewEditingTest, AClickAskedForWhileTheLastKeysPageLoadsLandsOnThatPage)
{
    ASSERT_TRUE(ClickIntoEditor());
    wxUIActionSimulator keys;
    keys.Char(WXK_END, wxMOD_CONTROL);
    keys.Text("<h2 id=\"fresh\">Unsaved");
    ASSERT_TRUE(Await([&] { return EditorText() == kPage + "<h2 id=\"fresh\">Unsaved</h2>"; })) << EditorText();
    ASSERT_TRUE(PageHas(kFreshShown));
    const long long iShown = WebControllerProbe::PageGeneration(Preview());
    keys.Text("</h2>");
    ASSERT_TRUE(Await([&] { return WebControllerProbe::PageGeneration(Preview()) != iShown; }));

    ASSERT_TRUE(ClickElement("#fresh"));
    EXPECT_TRUE(Await([&] { return EditorSelection().rfind("<h2 id=\"fresh\">", 0) == 0; }))
        << EditorSelection();
}
} // namespace
