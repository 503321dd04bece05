// Editing in the preview over the real core and the program's own main
// window: real clicks in the page select source tags, a double click edits an
// element in place and its end writes the markup back into the main editor,
// and text typed into the editor reaches the page without a save.
#include "GuiTest.h"
#include "PreviewWindowFixture.h"

#include "InterfaceBinder.h"
#include "MainMenu.h"
#include "MenuController.h"
#include "WebController.h"
#include "PreviewRules.h"
#include "WebControllerProbe.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/simplebook.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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
// A list item has its marker's line first: the edit's tools must not take
// their place from it.
const char kList[] = "<ul style=\"margin: 0\"><li>Bread - 2.10</li><li id=\"rye\">Rye bread - 3.80</li></ul>\n";
const std::string kPage = std::string("<html><head><title>Editing</title>"
                                      "<link rel=\"stylesheet\" href=\"style.css\">"
                                      "</head><body>\n"
                                      "<h1>Editing page</h1>\n") +
                          kList + kLineA + kLineB + kLineC +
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

    // A real double click on the left half of the character at iOffset of
    // the element's text, then the edit running on the element.
    bool EditElementAt(const std::string& sId, int iOffset)
    {
        const std::string sScript =
            "(function () { var t = document.getElementById('" + sId + "').firstChild, r = document.createRange();"
            " r.setStart(t, " + std::to_string(iOffset) + "); r.setEnd(t, " + std::to_string(iOffset + 1) + ");"
            " var b = r.getBoundingClientRect(); return Math.round(b.left + b.width / 4) + ' ' +"
            " Math.round(b.top + b.height / 2); })()";
        std::string sAnswer;
        long long iPage = 0;
        int iX = 0;
        int iY = 0;
        if (!PumpUntil([&] { return SettledAnswer(sScript, sAnswer, iPage); }) ||
            std::sscanf(sAnswer.c_str(), "%d %d", &iX, &iY) != 2)
            return false;
        ClickAt(MainView().ClientToScreen(wxPoint(iX, iY)), true);
        return Await([&] { return Preview().isEditable() && !Preview().waitingForAnswer(); }) &&
               WaitForPage("document.activeElement && document.activeElement.id === '" + sId + "'");
    }

    // Whether the edit's tools lie clear of every piece of the element's
    // text, so that all of it can be read.
    bool TextClearOfTheTools(const std::string& sId)
    {
        return PageAnswer("(function () { var e = document.getElementById('" + sId + "'), texts = [];"
                          " var w = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);"
                          " while (w.nextNode()) { var r = document.createRange(); r.selectNodeContents(w.currentNode);"
                          "  Array.prototype.push.apply(texts, r.getClientRects()); }"
                          " var tools = document.querySelectorAll('[id^=LW_]');"
                          " for (var i = 0; i < tools.length; ++i) { var t = tools[i].getBoundingClientRect();"
                          "  for (var j = 0; j < texts.length; ++j) { var x = texts[j];"
                          "   if (t.left < x.right && x.left < t.right && t.top < x.bottom && x.top < t.bottom)"
                          "    return 'covered by ' + tools[i].id; } }"
                          " return tools.length + ' tools clear'; })()") == "6 tools clear";
    }

    // Whether the edit's tools lie clear of the element's whole box.
    bool ElementClearOfTheTools(const std::string& sId)
    {
        m_sLastAnswer = PageAnswer("(function () { var e = document.getElementById('" + sId +
                                   "').getBoundingClientRect(), tools = document.querySelectorAll('[id^=LW_]');"
                                   " for (var i = 0; i < tools.length; ++i) { var t = tools[i].getBoundingClientRect();"
                                   "  if (t.left < e.right && e.left < t.right && t.top < e.bottom && e.top < t.bottom)"
                                   "   return 'covered by ' + tools[i].id; }"
                                   " return tools.length + ' tools clear'; })()");
        return m_sLastAnswer == "6 tools clear";
    }

    std::string m_sLastAnswer;
};

// The toolkit's tool tip on the screen now, and its text; empty when none.
std::string ShownToolTip()
{
    std::string sText;
    GList* pWindows = gtk_window_list_toplevels();
    for (GList* p = pWindows; p != nullptr; p = p->next)
        if (gtk_window_get_type_hint(GTK_WINDOW(p->data)) == GDK_WINDOW_TYPE_HINT_TOOLTIP &&
            gtk_widget_get_mapped(GTK_WIDGET(p->data)))
        {
            std::vector<GtkWidget*> vPending{GTK_WIDGET(p->data)};
            while (!vPending.empty())
            {
                GtkWidget* pWidget = vPending.back();
                vPending.pop_back();
                if (GTK_IS_LABEL(pWidget))
                    sText += gtk_label_get_text(GTK_LABEL(pWidget));
                else if (GTK_IS_CONTAINER(pWidget))
                    gtk_container_forall(
                        GTK_CONTAINER(pWidget),
                        [](GtkWidget* pChild, gpointer pData)
                        { static_cast<std::vector<GtkWidget*>*>(pData)->push_back(pChild); },
                        &vPending);
            }
        }
    g_list_free(pWindows);
    return sText;
}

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

// A double click in the middle of a paragraph's text edits it with the caret
// where the click was; what is typed there, and at the line's start, stays
// clear of the edit's tools; the delete control says what it does.
TEST_F(PreviewEditingTest, AnEditStartsWithTheCaretWhereTheDoubleClickWasAndKeepsTheTextReadable)
{
    // Offset 6 is the "t" of "Alpha text".
    ASSERT_TRUE(EditElementAt("a", 6));
    ASSERT_TRUE(TextClearOfTheTools("a"));
    wxUIActionSimulator keys;
    keys.Text("Z");
    EXPECT_TRUE(WaitForPage("document.getElementById('a').textContent === 'Alpha Ztext'"))
        << PageAnswer("document.getElementById('a').textContent");
    EXPECT_TRUE(TextClearOfTheTools("a"));
    keys.Char(WXK_HOME);
    keys.Text("Y");
    EXPECT_TRUE(WaitForPage("document.getElementById('a').textContent.indexOf('Y') >= 0"));
    EXPECT_EQ(PageAnswer("document.getElementById('a').textContent"), "YAlpha Ztext");
    EXPECT_TRUE(TextClearOfTheTools("a"));
    KeepScreenshot("preview-edit-typed.png");

    wxPoint control;
    long long iPage = 0;
    ASSERT_TRUE(ElementPoint("#LW_del_button", false, control, iPage));
    wxUIActionSimulator mouse;
    mouse.MouseMove(control + wxPoint(-6, 0));
    wxYield();
    mouse.MouseMove(control);
    EXPECT_TRUE(PumpUntil([] { return ShownToolTip() == "Delete this element"; })) << ShownToolTip();
    KeepScreenshot("preview-edit-delete-tip.png");

    ASSERT_TRUE(ClickEditControl("LW_Apply"));
    EXPECT_TRUE(Await([&] { return EditorText() == Replaced(kPage, "Alpha text<", "YAlpha Ztext<"); })) << EditorText();
}

// The edit's tools stand clear of the edited element before anything is
// typed and while it is, whatever the element; Escape ends the edit as a
// click outside it does, writing the change back.
TEST_F(PreviewEditingTest, TheToolsNeverCoverTheEditedElementAndEscapeEndsTheEdit)
{
    struct SCase
    {
        const char* pId;
        const char* pText;
    };
    for (const SCase& c : {SCase{"rye", "Rye bread - 3.80"}, SCase{"a", "Alpha text"}})
    {
        SCOPED_TRACE(c.pId);
        const std::string sBefore = EditorText();
        ASSERT_TRUE(EditElementAt(c.pId, 2));
        EXPECT_TRUE(ElementClearOfTheTools(c.pId)) << m_sLastAnswer;
        KeepScreenshot(std::string("preview-edit-start-") + c.pId + ".png");
        wxUIActionSimulator keys;
        keys.Text("Z");
        ASSERT_TRUE(WaitForPage("document.getElementById('" + std::string(c.pId) + "').textContent.indexOf('Z') >= 0"));
        EXPECT_TRUE(ElementClearOfTheTools(c.pId)) << m_sLastAnswer;
        const std::string sTyped = PageAnswer("document.getElementById('" + std::string(c.pId) + "').textContent");

        keys.Char(WXK_ESCAPE);
        ASSERT_TRUE(Await([&] { return !Preview().isEditable() && !Preview().waitingForAnswer(); }));
        const std::string sEdited = Replaced(sBefore, std::string(c.pText) + "<", sTyped + "<");
        EXPECT_NE(sBefore, sEdited);
        EXPECT_TRUE(Await([&] { return EditorText() == sEdited; })) << EditorText();
        EXPECT_TRUE(PageHas("!document.getElementById('LW_Apply')"));
    }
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

namespace
{
// The preview taken out of the main window opens in its own window centred
// over the main window; while it is out, View › Show in Main Window is
// enabled and docks it back, and closing its window docks it too, shown.
TEST_F(PreviewEditingTest, TheOwnWindowOpensOverTheMainWindowAndClosingItDocksThePreview)
{
    wxFrame* pMain = m_pController->m_pMainWindow;
    pMain->SetSize(160, 90, 1000, 640);
    wxMenuItem* pShowInMain = m_pController->m_pMenuController->m_pShowInMainWindowMenuItem;
    ASSERT_NE(pShowInMain, nullptr);
    const auto docked = [&]
    {
        bool bCollapsed = true;
        wxFrame* pOwn = Preview().externalWindow();
        return InterfaceBinder::GetThis()->IsPreviewAreaCollapsed(bCollapsed) && !bCollapsed &&
               (pOwn == nullptr || !pOwn->IsShown()) && Preview().viewsBook()->IsShownOnScreen() &&
               wxGetTopLevelParent(Preview().viewsBook()) == pMain;
    };
    const auto pick = [&](int iItem)
    {
        wxCommandEvent event(wxEVT_MENU, iItem);
        event.SetEventObject(pMain);
        pMain->ProcessWindowEvent(event);
    };
    EXPECT_TRUE(PumpUntil([&] { return !pShowInMain->IsEnabled(); }));

    // Docked back once from the menu, once by closing the window.
    for (const bool bClose : {false, true})
    {
        SCOPED_TRACE(bClose ? "closed" : "from the menu");
        pick(EMM_InsertPreview);
        wxFrame* pOwn = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (pOwn = Preview().externalWindow()) != nullptr && pOwn->IsShownOnScreen(); }));
        const wxPoint mainCentre = pMain->GetScreenRect().GetPosition() + pMain->GetSize() / 2;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const wxPoint ownCentre = pOwn->GetScreenRect().GetPosition() + pOwn->GetSize() / 2;
                return std::abs(ownCentre.x - mainCentre.x) <= 2 && std::abs(ownCentre.y - mainCentre.y) <= 2;
            }))
            << pOwn->GetScreenRect().x << "," << pOwn->GetScreenRect().y;
        EXPECT_TRUE(wxGetTopLevelParent(Preview().viewsBook()) == pOwn);
        EXPECT_TRUE(PumpUntil([&] { return pShowInMain->IsEnabled(); }));
        if (!bClose)
            KeepScreenshot("preview-own-window.png");

        if (bClose)
            pOwn->Close();
        else
            pick(EMM_ShowInMainWindow);
        EXPECT_TRUE(PumpUntil(docked));
        EXPECT_TRUE(PumpUntil([&] { return !pShowInMain->IsEnabled(); }));
    }
}
} // namespace
