// The Lexarium's Tags panel over the real helper manager, inserting into a
// real editor view.
#include "EditorViewsFixture.h"

#include "LexariumWindow.h"
#include "PKnobSegmentedControl.h"
#include "ScintillaConstants.h"
#include "TagsController.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
constexpr int kPage = 501;

// Each test works on a one-paragraph HTML document in view 0, the active editor. Unlike a window
// made during set-up, the Lexarium is opened by the test itself through Open, because the language
// it starts with is part of what is tested. Tests then act on the Tags controller and its tree and
// check the selection, or the text and caret in view 0.
class LexariumTest : public EditorViewsTest
{
protected:
    void SetUp() override
    {
        EditorViewsTest::SetUp();
        Show(0, kPage, kHTML, "<p></p>\n");
        ASSERT_TRUE(Editor().OnEditorActivate(0));
    }
    void TearDown() override
    {
        // The window is destroyed while the editor views still exist.
        m_pLexarium.reset();
        EditorViewsTest::TearDown();
    }
    LexariumWindow& Open(const std::string& language)
    {
        // A second call in one test replaces the window; the old one is destroyed once the new one
        // has been built. The language is set before showing, so the window already opens with it.
        m_pLexarium = std::make_unique<LexariumWindow>();
        m_pLexarium->setLangName(language);
        m_pLexarium->showWindow();
        return *m_pLexarium;
    }
    TagsController& Tags() { return *m_pLexarium->tagsController(); }
    std::string SelectedLanguage()
    {
        // A negative index means no selection and gives an empty name.
        const int iIndex = Tags().selLang();
        return iIndex >= 0 ? Tags().tagLangsArray()[static_cast<size_t>(iIndex)] : std::string();
    }
    // The child of a widget item by its text, expanded first.
    wxTreeItemId Child(const wxTreeItemId& parent, const std::string& name)
    {
        wxTreeCtrl& tree = *Tags().outlineView();
        // Opening the parent first makes sure that its children are in the widget before they are
        // searched. The root's children are read without expanding it.
        if (parent != tree.GetRootItem())
            tree.Expand(parent);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
             item = tree.GetNextChild(parent, cookie))
            if (tree.GetItemText(item).utf8_string() == name)
                return item;
        // The invalid item tells the caller that nothing matched, so callers check IsOk before
        // using the result.
        return wxTreeItemId();
    }
    int Caret() { return static_cast<int>(Msg(0, SCI_GETCURRENTPOS)); }

    std::unique_ptr<LexariumWindow> m_pLexarium;
};

TEST_F(LexariumTest, ItOpensOnTagsWithTheEditorsLanguageOrTheFirst)
{
    Open("CSS");
    EXPECT_EQ(m_pLexarium->tagsView(), m_pLexarium->activeView());
    EXPECT_EQ("CSS", SelectedLanguage());
    EXPECT_EQ(Tags().selLang(), Tags().langChoice()->GetSelection());

    // A new window has no earlier selection to keep, so an unknown language falls back to index 0.
    // A window that already shows a language keeps it instead, as the next test checks.
    Open("No such language");
    ASSERT_FALSE(Tags().tagLangsArray().empty());
    EXPECT_EQ(0, Tags().selLang());
}

TEST_F(LexariumTest, TheLanguageFollowsTheEditorWhenListedAndTheSelectorSwitchesPanels)
{
    LexariumWindow& lexarium = Open("HTML 5");
    EXPECT_EQ("HTML 5", SelectedLanguage());
    lexarium.setLangName("CSS");
    EXPECT_EQ("CSS", SelectedLanguage());
    lexarium.setLangName("No such language");
    EXPECT_EQ("CSS", SelectedLanguage());

    lexarium.selectorClick(1);
    EXPECT_EQ(lexarium.snippetsView(), lexarium.activeView());
    lexarium.selectorClick(3);
    EXPECT_EQ(lexarium.snippetsView(), lexarium.activeView()) << "a segment tagged 3 changes nothing";
    // A press on the control itself must switch panels just as selectorClick does. The second
    // press returns false and leaves the panel chosen by the first.
    lexarium.selector()->mouseDown(100.0, 1, 0);
    EXPECT_EQ(lexarium.tagsView(), lexarium.activeView());
    EXPECT_FALSE(lexarium.selector()->mouseDown(100.1, 2, 2)) << "the double click's second press";
    EXPECT_EQ(lexarium.tagsView(), lexarium.activeView());
    EXPECT_EQ("CSS", SelectedLanguage()) << "hidden panels keep their state";
}

TEST_F(LexariumTest, ADoubleClickInsertsAnAttributeAtItsOffsetAndAValueWithTheCaretAfterIt)
{
    Open("HTML 5");
    wxTreeCtrl& tree = *Tags().outlineView();
    const wxTreeItemId a = Child(tree.GetRootItem(), "<a></a>");
    ASSERT_TRUE(a.IsOk());
    EXPECT_TRUE(tree.ItemHasChildren(a));
    const wxTreeItemId href = Child(a, "href=\"\"");
    ASSERT_TRUE(href.IsOk());

    // Position 2 lies between "<p" and ">". The attribute goes in exactly there, with no space
    // added.
    Msg(0, SCI_GOTOPOS, 2);
    Tags().tagsDoubleClick(href);
    EXPECT_EQ("<phref=\"\"></p>\n", Text(0));
    // The attribute has 7 characters and the caret offset is 6, which puts the caret at 8, between
    // the two quotes.
    EXPECT_EQ(2 + 6, Caret());

    // The first value anywhere in the tree.
    std::shared_ptr<TagNodeData> pValueNode;
    std::string tagName;
    std::string attributeName;
    wxTreeItemIdValue cookie;
    // The search runs over the node data, so nothing needs expanding. The break leaves only the
    // attribute loop; the outer loop stops because a value has been found.
    for (wxTreeItemId tag = tree.GetFirstChild(tree.GetRootItem(), cookie); tag.IsOk() && !pValueNode;
         tag = tree.GetNextChild(tree.GetRootItem(), cookie))
        for (const auto& pAttribute : Tags().nodeOf(tag)->children())
            if (!pAttribute->children().empty())
            {
                pValueNode = pAttribute->children().front();
                tagName = Tags().nodeOf(tag)->name();
                attributeName = pAttribute->name();
                break;
            }
    ASSERT_TRUE(pValueNode);
    // The names found are now followed down the widget level by level, each call expanding its
    // parent.
    const wxTreeItemId value = Child(Child(Child(tree.GetRootItem(), tagName), attributeName), pValueNode->name());
    ASSERT_TRUE(value.IsOk());
    // The attribute from the first insert is still in the document, so only its beginning is
    // compared below. A value has its caret after the last character, at its own length.
    Msg(0, SCI_GOTOPOS, 0);
    Tags().tagsDoubleClick(value);
    EXPECT_EQ(static_cast<int>(pValueNode->name().size()), Caret());
    EXPECT_EQ(0u, Text(0).find(pValueNode->name()));
}

TEST_F(LexariumTest, WithNoLanguagesThePanelIsEmptyAndDoubleClicksDoNothing)
{
    Open("HTML 5");
    Tags().loadTagLangsArray({});
    EXPECT_EQ(-1, Tags().selLang());
    EXPECT_EQ(wxNOT_FOUND, Tags().langChoice()->GetSelection());
    EXPECT_EQ(0u, Tags().outlineView()->GetChildrenCount(Tags().outlineView()->GetRootItem()));
    // An invalid item and the bare root are both without a tag to insert, and neither may change
    // the document.
    Tags().tagsDoubleClick(wxTreeItemId());
    Tags().tagsDoubleClick(Tags().outlineView()->GetRootItem());
    // Index 3 is outside the empty list, and CSS can no longer be matched. The text must still be
    // as it was set up.
    Tags().setSelLang(3);
    m_pLexarium->setLangName("CSS");
    EXPECT_EQ("<p></p>\n", Text(0));
}
} // namespace
