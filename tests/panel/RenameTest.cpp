// In-place rename in the project tree over the real core: each edit sends one
// start, then exactly one commit or one cancel.
#include "RenameTest.h"

#include "EPM_RefreshCode.h"

#include <sys/stat.h>

namespace
{
// A path that is not there fails the stat and answers false, so one call checks both that the
// folder exists and that it is no plain file. A link to a folder counts as one, since stat follows
// links.
bool IsFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace


TEST_F(PanelRenameTest, TheEditorPreselectsTheNameWithoutItsExtension)
{
    // lEnd is where the selection has to end. In index.html the extension's dot is at 5, so 0 to 5
    // covers "index"; Makefile has no dot and .htaccess only a leading one, which starts no
    // extension, so all 8 and 9 characters are selected.
    struct SCase
    {
        const char* path;
        long lEnd;
    } cases[] = {{"site/index.html", 5}, {"site/Makefile", 8}, {"site/.htaccess", 9}};
    for (const SCase& c : cases)
    {
        wxTextCtrl* pEditor = EditFile(c.path);
        ASSERT_NE(pEditor, nullptr) << c.path;
        long lFrom = -1, lTo = -1;
        pEditor->GetSelection(&lFrom, &lTo);
        EXPECT_EQ(lFrom, 0) << c.path;
        EXPECT_EQ(lTo, c.lEnd) << c.path;
        Type(WXK_ESCAPE);
        EXPECT_EQ(Editor(), nullptr);
    }
}

TEST_F(PanelRenameTest, ReturnCommitsTheTypedNameOnceAndTheRowShowsItAtOnce)
{
    ASSERT_NE(EditFile("site/index.html"), nullptr);
    // WriteText replaces the selection, which is the preselected "index", so the editor then holds
    // "home.html" with the extension untouched.
    Editor()->WriteText("home");
    Type(WXK_RETURN);
    EXPECT_EQ(m_app.ProjectCodes(EPM_RenameFile), 1);
    EXPECT_TRUE(Exists(m_sSite + "home.html"));
    EXPECT_FALSE(Exists(m_sSite + "index.html"));
    ASSERT_NE(Row("site/home.html"), nullptr);
    EXPECT_EQ(Tree().GetItemText(Item("site/home.html")), "home.html");

    // Unchanged: the commit goes out, and the core leaves the name alone.
    m_app.Reset();
    ASSERT_NE(EditFile("site/home.html"), nullptr);
    Type(WXK_RETURN);
    EXPECT_EQ(m_app.ProjectCodes(EPM_RenameFile), 0);
    EXPECT_NE(Row("site/home.html"), nullptr);
}

TEST_F(PanelRenameTest, EscapeRestoresTheCoresNameOfTheRow)
{
    ASSERT_NE(EditFile("site/Makefile"), nullptr);
    // What a refused commit leaves behind: the record already took the name.
    (*Row("site/Makefile"))->setName("Typed");
    // The record now says "Typed", so putting back the record's name would not pass: the name has
    // to come from the core.
    Type(WXK_ESCAPE);
    ASSERT_NE(Row("site/Makefile"), nullptr);
    EXPECT_EQ((*Row("site/Makefile"))->filename(), m_sSite + "Makefile");
    EXPECT_EQ(Tree().GetItemText(Item("site/Makefile")), "Makefile");
    EXPECT_TRUE(Exists(m_sSite + "Makefile"));
}

TEST_F(PanelRenameTest, ANewFolderIsCreatedOnceWhetherAcceptedOrLeftWithEscape)
{
    for (int iKey : {WXK_ESCAPE, WXK_RETURN})
    {
        m_app.Reset();
        Node* pNew = NewFolder();
        ASSERT_NE(pNew, nullptr);
        // An id of -1 marks a row the core has yet to create, and TemporaryChild finds the row by
        // it.
        ASSERT_EQ((*pNew)->itemId(), -1);
        ASSERT_NE(Editor(), nullptr) << iKey;
        std::string suggested;
        // Read before the key goes in, while the name is still free. The second pass meets the
        // folder made by the first.
        ASSERT_TRUE(ProjectBinder::GetThis()->GetNewFolderSuggestedName(suggested));
        Type(iKey);
        EXPECT_TRUE(IsFolder(m_sSite + "pages/" + suggested)) << iKey;
        // The node found before the key is read again here, so the row must take its real id in
        // place and not be replaced by a new one.
        EXPECT_NE((*pNew)->itemId(), -1) << iKey;
        EXPECT_EQ((*pNew)->name(), suggested) << iKey;
        EXPECT_EQ(m_app.ProjectCodes(EPM_Show_NF_FolderNameExistsInFS), 0) << iKey;
        EXPECT_EQ(m_app.ProjectCodes(EPM_Show_NF_FolderExistsInParent), 0) << iKey;
    }
}

TEST_F(PanelRenameTest, AMissingFileCannotBeEdited)
{
    EXPECT_EQ(EditFile("site/lost.html"), nullptr);
    // Goes straight to the tree, past the menu's action, so the tree has to refuse by itself.
    EXPECT_EQ(Tree().EditLabel(Item("site/lost.html")), nullptr);
    EXPECT_EQ(Tree().EditLabel(Item("site/nowhere")), nullptr);
}
