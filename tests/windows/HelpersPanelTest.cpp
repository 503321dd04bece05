// The Lexarium's Helpers panel and its insert dialogs over the real helper
// manager, inserting into a real editor view.
#include "ChooserDriver.h"
#include "EditorViewsFixture.h"
#include "GuiTest.h"

#include "HelpersController.h"
#include "InsertEmailDialog.h"
#include "InsertLinkDialog.h"
#include "InsertTargetDialog.h"
#include "LexariumWindow.h"
#include "OpenPanel.h"
#include "ScintillaConstants.h"
#include "SnippetsController.h"
#include "TagsController.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <gtk/gtk.h>

#include <functional>

namespace
{
constexpr int kPage = 701;

// Each test starts with a one-line HTML document in view 0, made the active editor, and a Lexarium
// window already switched to the Helpers panel. A test double-clicks a helper row, fills the
// dialog that opens and presses OK or Cancel, then checks the text and caret of view 0. The window
// is held by pointer so that a test can destroy it before the fixture ends.
class HelpersPanelTest : public EditorViewsTest
{
protected:
    void SetUp() override
    {
        // The editor views must be up before the window opens, because inserted markup is expected
        // in the active editor. The document is a lone line feed, so an insert at position 0 shows
        // up as a prefix of it.
        EditorViewsTest::SetUp();
        Show(0, kPage, kHTML, "\n");
        ASSERT_TRUE(Editor().OnEditorActivate(0));
        m_pLexarium = std::make_unique<LexariumWindow>();
        m_pLexarium->setLangName("HTML 5");
        m_pLexarium->showWindow();
        m_pLexarium->selectorClick(2);
        // A fatal failure here skips the test body, which would otherwise index into an empty
        // language list.
        ASSERT_FALSE(Panel().helperLangsArray().empty());
    }
    void TearDown() override
    {
        // The window goes before the base class takes the editor views down. A test may have reset
        // the pointer already; a second reset does nothing.
        m_pLexarium.reset();
        EditorViewsTest::TearDown();
    }
    HelpersController& Panel() { return *m_pLexarium->helpersController(); }
    std::string Language()
    {
        // The selection is an index into the language array and is negative when nothing is
        // selected, so it is checked before the cast to an unsigned index.
        const int iIndex = Panel().selLang();
        return iIndex >= 0 ? Panel().helperLangsArray()[static_cast<size_t>(iIndex)] : std::string();
    }
    // The row of a helper kind in the shown language.
    int RowOf(int iIdentifier)
    {
        // Identifiers count from 1 and rows from 0, so in the three-row list identifier 3 is found
        // at row 2.
        const std::vector<HelperItem>& rows = Panel().currentHelpers();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].identifier == iIdentifier)
                return static_cast<int>(i);
        // Passing this on to DoubleClick sends an activation for no row, and no dialog opens.
        return -1;
    }
    // A double click on the row, as the list reports it.
    void DoubleClick(int iRow)
    {
        // The event goes straight to the table's handler and is processed before the call returns,
        // so the caller can look at the dialog at once. The row is not checked here, which lets
        // tests send rows that do not exist.
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, Panel().tableView()->GetId());
        event.SetEventObject(Panel().tableView());
        event.m_itemIndex = iRow;
        Panel().tableView()->GetEventHandler()->ProcessEvent(event);
    }
    InsertLinkDialog& OpenLink()
    {
        // Identifier 1 is the link helper. The dialog pointer is null until the helper has been
        // opened once, so the double click must come before the dereference.
        DoubleClick(RowOf(1));
        return *Panel().insertLinkDialog();
    }
    int Caret() { return static_cast<int>(Msg(0, SCI_GETCURRENTPOS)); }

    std::unique_ptr<LexariumWindow> m_pLexarium;
};

TEST_F(HelpersPanelTest, TheRowsComeInTheMapsOrderWithTheirImagesAndDescriptions)
{
    EXPECT_EQ(m_pLexarium->helpersView(), m_pLexarium->activeView());
    EXPECT_EQ("HTML 5", Language());
    EXPECT_EQ(Panel().selLang(), Panel().langChoice()->GetSelection());
    const std::vector<HelperItem>& rows = Panel().currentHelpers();
    ASSERT_EQ(3u, rows.size());
    wxListCtrl& table = *Panel().tableView();
    ASSERT_EQ(3, table.GetItemCount());
    const char* const labels[] = {"Link", "Target", "E-mail link"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i + 1, rows[static_cast<size_t>(i)].identifier);
        EXPECT_EQ(labels[i], table.GetItemText(i, 1));
        // The label was read from column 1; a fresh wxListItem asks for column 0, where the
        // picture is. An image index of -1 would mean that the row has none.
        wxListItem item;
        item.SetId(i);
        item.SetMask(wxLIST_MASK_IMAGE);
        ASSERT_TRUE(table.GetItem(item));
        EXPECT_GE(item.GetImage(), 0) << "every kind has its picture";
    }

    // The selection reaches the panel as an event, so the test pumps the event loop until the
    // description appears, for at most 5000 ms.
    table.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(PumpUntil([&] { return !Panel().descriptionView()->IsEmpty(); }, 5000));
    EXPECT_EQ(rows[2].description, Panel().descriptionView()->GetValue().utf8_string());
    // A row of -1 stands for no selection and must clear the text left by row 2.
    Panel().updateHelperSelection(-1);
    EXPECT_TRUE(Panel().descriptionView()->IsEmpty());
}

// Every panel that lists the editor's language follows it; the others keep
// theirs.
TEST_F(HelpersPanelTest, ThePanelFollowsTheEditorsLanguageWhenItListsIt)
{
    m_pLexarium->setLangName("PHP");
    EXPECT_EQ("PHP", Language());
    ASSERT_EQ(3u, Panel().currentHelpers().size());
    m_pLexarium->setLangName("CSS");
    EXPECT_EQ("PHP", Language()) << "no helpers for CSS";
    // The Tags panel does list CSS, so the same call moves its selection while the Helpers panel
    // stays on PHP.
    const TagsController& tags = *m_pLexarium->tagsController();
    EXPECT_EQ("CSS", tags.tagLangsArray()[static_cast<size_t>(tags.selLang())]);
    m_pLexarium->setLangName("HTML 5");
    EXPECT_EQ("HTML 5", Language());
    EXPECT_EQ(m_pLexarium->helpersView(), m_pLexarium->activeView()) << "the shown panel stays";
}

// What each dialog inserts at the caret, the caret after it; typed quotes,
// angle brackets and ampersands stay inside their attribute or element.
TEST_F(HelpersPanelTest, EachDialogInsertsItsMarkupAtTheCaret)
{
    // Each function opens a dialog, fills it and presses OK. The expected text leaves out the
    // document's own line feed, which the loop adds when it compares.
    struct SCase
    {
        const char* szName;
        std::function<void()> fnFillAndOk;
        std::string inserted;
    };
    const SCase cases[] = {
        {"link, page default, no title",
         [&] {
             InsertLinkDialog& dialog = OpenLink();
             // ChangeValue sends no text event, so the dialog cannot depend on one to learn what a
             // field holds.
             dialog.linkTextField()->ChangeValue("Home");
             dialog.urlField()->ChangeValue("index.html");
             dialog.okClick();
         },
         "<a href=\"index.html\">Home</a>\r\n"},
        {"link, new window and title",
         [&] {
             InsertLinkDialog& dialog = OpenLink();
             dialog.linkTextField()->ChangeValue("Home");
             dialog.urlField()->ChangeValue("index.html");
             // Entry 3 yields _blank and entry 1, used in the next case, _self. The first case
             // leaves the choice and the title alone, and both attributes are then missing from
             // its link.
             dialog.targetChoice()->SetSelection(3);
             dialog.titleField()->ChangeValue("Start");
             dialog.okClick();
         },
         "<a href=\"index.html\" target=\"_blank\" title=\"Start\">Home</a>\r\n"},
        {"link, every field with quotes, < and &",
         [&] {
             InsertLinkDialog& dialog = OpenLink();
             dialog.linkTextField()->ChangeValue("Fish & <b>Chips</b>");
             dialog.urlField()->ChangeValue("a.php?x=1&y=\"2\"><script>");
             dialog.targetChoice()->SetSelection(1);
             dialog.titleField()->ChangeValue("say \"hi\" <now>");
             dialog.showStatusBarMsgBox()->SetValue(true);
             // The message sits in a script string inside an attribute, so it is escaped for both.
             // The apostrophe gets a backslash, as it would end the script string, and the double
             // quotes become &quot;, as they would end the attribute: it's "x" & y turns into
             // it\'s &quot;x&quot; &amp; y.
             dialog.statusBarMsgField()->ChangeValue("it's \"x\" & y");
             dialog.okClick();
         },
         "<a href=\"a.php?x=1&amp;y=&quot;2&quot;&gt;&lt;script&gt;\" target=\"_self\" "
         "title=\"say &quot;hi&quot; &lt;now&gt;\" onMouseOver=\"window.status='it\\'s &quot;x&quot; &amp; y'; "
         "return true\" onMouseOut=\"window.status=' '\">Fish &amp; &lt;b&gt;Chips&lt;/b&gt;</a>\r\n"},
        {"target",
         [&] {
             DoubleClick(RowOf(2));
             Panel().insertTargetDialog()->targetNameField()->ChangeValue("top");
             Panel().insertTargetDialog()->okClick();
         },
         "<a name=\"top\"></a>\r\n"},
        {"target with quotes, < and &",
         [&] {
             DoubleClick(RowOf(2));
             // Unescaped, this name would end the attribute and the element and open a new one.
             Panel().insertTargetDialog()->targetNameField()->ChangeValue("a\"></a><b>&");
             Panel().insertTargetDialog()->okClick();
         },
         "<a name=\"a&quot;&gt;&lt;/a&gt;&lt;b&gt;&amp;\"></a>\r\n"},
        {"e-mail with subject",
         [&] {
             DoubleClick(RowOf(3));
             InsertEmailDialog& dialog = *Panel().insertEmailDialog();
             dialog.linkTextField()->ChangeValue("Write");
             dialog.emailField()->ChangeValue("me@example.org");
             // The subject is escaped as attribute text only: its spaces stay spaces and are not
             // percent-encoded.
             dialog.subjectField()->ChangeValue("Q&A \"now\" <soon>");
             dialog.okClick();
         },
         "<a href=\"mailto:me@example.org?subject=Q&amp;A &quot;now&quot; &lt;soon&gt;\">Write</a>\r\n"},
        {"e-mail, address with a quote, status message, no subject",
         [&] {
             DoubleClick(RowOf(3));
             InsertEmailDialog& dialog = *Panel().insertEmailDialog();
             dialog.linkTextField()->ChangeValue("R&D");
             dialog.emailField()->ChangeValue("a\"b@example.org");
             // The box adds both mouse handlers, the second one setting the status to a single
             // space. The subject field stays empty, so the address gets no ?subject= part.
             dialog.showStatusBarMsgBox()->SetValue(true);
             dialog.statusBarMsgField()->ChangeValue("Mail");
             dialog.okClick();
         },
         "<a href=\"mailto:a&quot;b@example.org\" onMouseOver=\"window.status='Mail'; return true\" "
         "onMouseOut=\"window.status=' '\">R&amp;D</a>\r\n"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Every case starts again from the lone line feed with the caret at 0, so no case depends
        // on the one before.
        Msg(0, SCI_SETTEXT, 0, reinterpret_cast<long>("\n"));
        Msg(0, SCI_GOTOPOS, 0);
        c.fnFillAndOk();
        EXPECT_EQ(c.inserted + "\n", Text(0));
        // Scintilla positions count bytes, as std::string::size does. For the target "top" the
        // markup has 18 bytes and its line end 2, so the caret must be at 20.
        EXPECT_EQ(static_cast<int>(c.inserted.size()), Caret());
    }
    // The list type is spelled out because the three pointers have different classes and a plain
    // braced list could not deduce their common base. None is null here, since the cases opened
    // all three dialogs.
    for (HelperDialog* pDialog : std::initializer_list<HelperDialog*>{
             Panel().insertLinkDialog(), Panel().insertTargetDialog(), Panel().insertEmailDialog()})
        EXPECT_FALSE(pDialog->window()->IsShown()) << "OK closes the dialog";
}

// A cancelled dialog inserts nothing, and the next opening starts empty.
TEST_F(HelpersPanelTest, CancelInsertsNothingAndReopeningShowsEmptyFields)
{
    // Every field is moved off its default, so that one not reset at the next opening would be
    // noticed.
    InsertLinkDialog& link = OpenLink();
    EXPECT_TRUE(link.window()->IsShown());
    link.linkTextField()->ChangeValue("Home");
    link.urlField()->ChangeValue("index.html");
    link.targetChoice()->SetSelection(2);
    link.titleField()->ChangeValue("Start");
    link.showStatusBarMsgBox()->SetValue(true);
    link.statusBarMsgField()->ChangeValue("Go");
    link.cancelClick();
    EXPECT_FALSE(link.window()->IsShown());
    EXPECT_EQ("\n", Text(0));

    EXPECT_EQ(&link, &OpenLink()) << "the dialog is kept";
    EXPECT_TRUE(link.window()->IsShown());
    for (wxTextCtrl* pField : {link.linkTextField(), link.urlField(), link.titleField(), link.statusBarMsgField()})
        EXPECT_TRUE(pField->IsEmpty());
    // The choice is back on its default entry, for which target() is empty. The count of 5 shows
    // that reopening does not append the entries a second time.
    EXPECT_EQ("Page Default (none)", link.targetChoice()->GetStringSelection());
    EXPECT_EQ(5u, link.targetChoice()->GetCount());
    EXPECT_FALSE(link.showStatusBarMsgBox()->GetValue());
    EXPECT_EQ("", link.target());

    DoubleClick(RowOf(3));
    InsertEmailDialog& mail = *Panel().insertEmailDialog();
    mail.emailField()->ChangeValue("me@example.org");
    // A close that may be vetoed must only hide the dialog: the reference to it is used again
    // below, after the next double click.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, mail.window()->GetId());
    close.SetCanVeto(true);
    mail.window()->GetEventHandler()->ProcessEvent(close);
    EXPECT_FALSE(mail.window()->IsShown()) << "the close box hides";
    DoubleClick(RowOf(2));
    Panel().insertTargetDialog()->targetNameField()->ChangeValue("top");
    Panel().insertTargetDialog()->cancelClick();
    EXPECT_EQ("\n", Text(0));
    DoubleClick(RowOf(3));
    EXPECT_TRUE(mail.emailField()->IsEmpty());
    // Row -1 is no row and row 3 is one past the last of the three. Neither may be used as an
    // index into the helpers.
    DoubleClick(-1);
    DoubleClick(3);
}

// The chosen file's path goes in as text; a cancelled choice keeps the
// address.
TEST_F(HelpersPanelTest, ChoosingAFilePutsItsPathIntoTheAddress)
{
    // The space in the name shows whether the path is taken over literally; a percent-encoded one
    // would fail the comparisons below.
    m_env.WriteFile("site/page one.html", "<p>");
    const std::string path = m_env.Root() + "site/page one.html";
    InsertLinkDialog& link = OpenLink();
    link.urlField()->ChangeValue("kept.html");
    link.chooseClick();
    // The cast gives null both when no panel is open and when it is of another class, so the
    // assertion has to come before any use of the pointer.
    auto* pPanel = dynamic_cast<OpenPanel*>(ChooserDriver::PanelOver(link.window()));
    ASSERT_NE(pPanel, nullptr);
    EXPECT_FALSE(gtk_file_chooser_get_select_multiple(pPanel->chooser()));
    // A file is selected even though this round is cancelled, so the old address survives in spite
    // of a selection, not for lack of one.
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {path}));
    pPanel->cancel();
    EXPECT_EQ("kept.html", link.urlField()->GetValue());

    link.chooseClick();
    // The panel is looked up again after the second click; the pointer from the cancelled round is
    // not reused.
    pPanel = dynamic_cast<OpenPanel*>(ChooserDriver::PanelOver(link.window()));
    ASSERT_NE(pPanel, nullptr);
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {path}));
    pPanel->pressOk();
    EXPECT_EQ(path, link.urlField()->GetValue().utf8_string());
    EXPECT_EQ(ChooserDriver::PanelOver(link.window()), nullptr) << "the panel closes at OK";
    link.okClick();
    // The link text was left empty, and the element is still inserted with nothing in it. The
    // first line end belongs to the insert, the last line feed to the document.
    EXPECT_EQ("<a href=\"" + path + "\"></a>\r\n\n", Text(0));
}

// With no languages the panel is empty and asks the core nothing.
TEST_F(HelpersPanelTest, WithNoLanguagesThePanelIsEmptyAndDoubleClicksDoNothing)
{
    // The empty list replaces the languages loaded during set-up, so selection, rows and
    // description left from them must go as well.
    Panel().loadHelperLangsArray({});
    EXPECT_EQ(-1, Panel().selLang());
    EXPECT_EQ(wxNOT_FOUND, Panel().langChoice()->GetSelection());
    EXPECT_EQ(0, Panel().tableView()->GetItemCount());
    EXPECT_TRUE(Panel().descriptionView()->IsEmpty());
    DoubleClick(0);
    // Index 2 lies outside the empty list, and PHP, which the panel listed before, can no longer
    // be found. Both calls must leave the selection at -1.
    Panel().setSelLang(2);
    m_pLexarium->setLangName("PHP");
    EXPECT_EQ(-1, Panel().selLang());
    // No dialog was ever created, because the double click on row 0 found no helper to open.
    EXPECT_EQ(nullptr, Panel().insertLinkDialog());
    EXPECT_EQ("\n", Text(0));
}

// The toolkit deletes a destroyed window at its next idle time; until then
// its views are still there and may be sent events, which must not reach the
// window's freed controllers or dialogs.
TEST_F(HelpersPanelTest, EventsSentToTheViewsOfAGoneWindowReachNothing)
{
    // The dialog is opened and its address filled in, so that an OK that still got through would
    // leave visible text in the editor.
    InsertLinkDialog& link = OpenLink();
    link.urlField()->ChangeValue("a.html");
    // A weak reference turns null when its window is deleted. Each event below is therefore sent
    // only if its view is still there, whether or not the toolkit has already deleted it.
    wxWeakRef<wxWindow> frame(m_pLexarium->window());
    wxWeakRef<wxWindow> linkFrame(link.window());
    wxWeakRef<wxWindow> choice(Panel().langChoice());
    wxWeakRef<wxWindow> table(Panel().tableView());
    wxWeakRef<wxWindow> ok(link.window()->FindWindow(wxID_OK));
    // Checked while the window is alive: a button that was never found would make the click below
    // be skipped unnoticed.
    ASSERT_TRUE(ok);
    // Controllers and dialogs are freed here, while the native windows may wait for idle time. The
    // events that follow are sent without pumping the loop in between.
    m_pLexarium.reset();

    if (choice)
    {
        wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
        pick.SetEventObject(choice.get());
        pick.SetInt(0);
        choice->GetEventHandler()->ProcessEvent(pick);
    }
    if (table)
    {
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, table->GetId());
        activate.SetEventObject(table.get());
        activate.m_itemIndex = 0;
        table->GetEventHandler()->ProcessEvent(activate);
    }
    if (ok)
    {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok.get());
        ok->GetEventHandler()->ProcessEvent(click);
    }
    if (linkFrame)
    {
        // Escape goes to the dialog's frame as a char hook, the key event that wxWidgets offers
        // before normal key handling.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        linkFrame->GetEventHandler()->ProcessEvent(escape);
    }
    EXPECT_EQ("\n", Text(0)) << "nothing was inserted";
    // References that have already cleared yield null and are left out, so only windows still
    // alive are waited for.
    std::vector<wxWindow*> vLeft;
    for (wxWindow* pWindow : {frame.get(), linkFrame.get()})
        if (pWindow != nullptr)
            vLeft.push_back(pWindow);
    EXPECT_TRUE(DestroyAndWait(vLeft));
}

// Without a running core every panel of the window is empty and nothing
// fails.
using LexariumWithoutCoreTest = GuiTest;

TEST_F(LexariumWithoutCoreTest, AllThreePanelsAreEmptyAndDoubleClicksDoNothing)
{
    LexariumWindow lexarium;
    // The name cannot match, since the language lists are empty; the three selections below stay
    // at -1.
    lexarium.setLangName("HTML 5");
    lexarium.showWindow();
    EXPECT_TRUE(lexarium.window()->IsShown());
    EXPECT_EQ(-1, lexarium.tagsController()->selLang());
    EXPECT_EQ(-1, lexarium.snippetsController()->selLang());
    EXPECT_EQ(-1, lexarium.helpersController()->selLang());
    EXPECT_EQ(0u, lexarium.tagsController()->outlineView()->GetCount());
    EXPECT_EQ(0, lexarium.snippetsController()->tableView()->GetItemCount());
    EXPECT_EQ(0, lexarium.helpersController()->tableView()->GetItemCount());
    // The controllers are called directly, as the empty lists have no row to activate. Row 0 does
    // not exist in either table.
    lexarium.tagsController()->tagsDoubleClick(lexarium.tagsController()->outlineView()->GetRootItem());
    lexarium.snippetsController()->snippetsDoubleClick(0);
    lexarium.helpersController()->helpersDoubleClick(0);
    // The dialog is opened directly because no row can do it, and it must exist before the next
    // line dereferences it. Its OK then runs with no core behind it.
    lexarium.helpersController()->showInsertLinkDialog();
    lexarium.helpersController()->insertLinkDialog()->okClick();
    for (int iTag : {0, 1, 2})
    {
        lexarium.selectorClick(iTag);
        EXPECT_TRUE(lexarium.activeView()->IsShown());
    }
}
} // namespace
