// Drags inside the project tree and drops onto it, fed to the tree's own
// drop target as data, over the real core.
#include "PanelInteractionFixture.h"

#include "ProjectBinder.h"
#include "ProjectTreeDropTarget.h"

namespace
{

std::string UriList(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += "file://" + path + "\r\n";
    return text;
}
} // namespace

class PanelDragDropTest : public PanelInteractionTest
{
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp runs; afterwards it would be too late to affect what
        // that call prepares. The tests below need site/css/fonts.
        m_bWithSubfolder = true;
        PanelInteractionTest::SetUp();
    }
    // The cast is unchecked, so it holds only while the tree's drop target is a
    // ProjectTreeDropTarget.
    ProjectTreeDropTarget& Target() const { return *static_cast<ProjectTreeDropTarget*>(Tree().GetDropTarget()); }

    // Starts a drag of the rows as the tree would.
    bool Drag(const std::vector<std::string>& paths)
    {
        std::vector<wxTreeItemId> items;
        for (const std::string& path : paths)
            items.push_back(Item(path));
        // Filled by the call but not looked at; the tests need just the answer whether the drag
        // may start.
        wxString path;
        return m_pPanel->outlineViewWriteItems(Tree(), items, path);
    }
    wxDragResult Validate(bool bOwn, const std::string& target, int iChildIndex)
    {
        // An empty target stands for the root, which is passed as an invalid item. A child index
        // of -1 means on the row itself; other values are a position among its children.
        return m_pPanel->outlineViewValidateDrop(Tree(), bOwn, target.empty() ? wxTreeItemId() : Item(target),
                                                 iChildIndex);
    }
    // Points on a row: its upper quarter, its middle, its lower quarter.
    wxPoint On(const std::string& path, int iPart) const
    {
        wxRect rect;
        Tree().GetBoundingRect(Item(path), rect);
        // The one-pixel insets keep the outer points inside the row: a row at y 48 with height 24
        // gives 49, 60 and 71.
        const int iY[] = {rect.y + 1, rect.y + rect.height / 2, rect.y + rect.height - 1};
        return wxPoint(rect.x + rect.width / 2, iY[iPart]);
    }
    // Works as empty space only while the rows leave the bottom of the tree's client area free.
    wxPoint BelowTheRows() const { return wxPoint(10, Tree().GetClientSize().GetHeight() - 3); }

    bool DropData(const wxDataFormat& format, const std::string& bytes, const wxPoint& point)
    {
        // takeDrop gets nothing but the point, so the data must already be in the target's data
        // object when it is called.
        EXPECT_TRUE(Target().GetDataObject()->SetData(format, bytes.size(), bytes.data()));
        const bool bTaken = Target().takeDrop(point);
        Pump();
        return bTaken;
    }
    bool DropFiles(const std::vector<std::string>& paths, const wxPoint& point)
    {
        return DropData(wxDF_FILENAME, UriList(paths), point);
    }
    bool DropOwn(const wxPoint& point)
    {
        // The payload is made from this tree at the moment of the drop, which is what sets it
        // apart from the foreign one in the last test.
        return DropData(ProjectTreeDropTarget::OwnFormat(), ProjectTreeDropTarget::OwnPayload(Tree()).utf8_string(),
                        point);
    }
};

TEST_F(PanelDragDropTest, PointsProposeARowTheSpaceBetweenRowsOrTheRoot)
{
    struct SCase
    {
        const char* what;
        wxPoint point;
        const char* item;
        int iChildIndex;
    } cases[] = {
        {"middle of a file", On("site/css/style.css", 1), "site/css/style.css", -1},
        // css lists fonts/ first, by name.
        {"upper quarter of a file", On("site/css/style.css", 0), "site/css", 1},
        {"lower quarter of a file", On("site/css/style.css", 2), "site/css", 2},
        {"upper quarter of a project", On("site", 0), "", 0},
        {"below the rows", BelowTheRows(), "", 1},
    };
    for (const SCase& c : cases)
    {
        wxTreeItemId item;
        // Neither "on the row" (-1) nor a position, so a call that leaves the index unset fails
        // the comparison.
        int iChildIndex = -2;
        Target().proposedDrop(c.point, item, iChildIndex);
        const std::string expected = c.item;
        EXPECT_EQ(item, expected.empty() ? wxTreeItemId() : Item(expected)) << c.what;
        EXPECT_EQ(iChildIndex, c.iChildIndex) << c.what;
    }
}

TEST_F(PanelDragDropTest, DrawsAndDropsAreValidatedByTargetAndDraggedRows)
{
    // A project alone can't be dragged, but together with another row it can, and then both rows
    // count as dragged.
    EXPECT_FALSE(Drag({"site"}));
    EXPECT_TRUE(Drag({"site", "site/index.html"}));
    EXPECT_EQ(m_pPanel->projectDraggedNodes()->size(), 2u);
    struct SCase
    {
        const char* what;
        std::vector<std::string> dragged;
        bool bOwn;
        const char* target;
        int iChildIndex;
        wxDragResult eAnswer;
    } cases[] = {
        {"onto a file", {"site/Makefile"}, true, "site/index.html", -1, wxDragNone},
        {"from outside onto a file", {}, false, "site/index.html", -1, wxDragNone},
        {"between two files of a folder", {"site/Makefile"}, true, "site/css", 1, wxDragCopy},
        {"a folder onto itself", {"site/css"}, true, "site/css", -1, wxDragNone},
        {"a folder onto its subfolder", {"site/css"}, true, "site/css/fonts", -1, wxDragNone},
        {"a folder onto another", {"site/css"}, true, "site/pages", -1, wxDragCopy},
        {"onto the root from inside", {"site/css"}, true, "", 1, wxDragCopy},
        {"from outside onto a folder", {}, false, "site/css", -1, wxDragCopy},
    };
    for (const SCase& c : cases)
    {
        // Cases from outside start no drag, so the rows of the case before may still be recorded.
        // The last case shows that bOwn decides: site/css onto itself is refused as an own drag,
        // but the same target accepts a drop from outside.
        if (!c.dragged.empty())
        {
            ASSERT_TRUE(Drag(c.dragged)) << c.what;
        }
        EXPECT_EQ(Validate(c.bOwn, c.target, c.iChildIndex), c.eAnswer) << c.what;
    }
}

TEST_F(PanelDragDropTest, FilesDroppedOnAFolderAreCopiedIntoItAndTheSelectionComesBack)
{
    m_env.WriteFile("outside/b.txt", "b\n");
    Select({"site/index.html", "site/Makefile"});
    // Collapsed first, so that the check for an expanded folder below shows the effect of the
    // drop.
    Tree().Collapse(Item("site/pages"));
    ASSERT_TRUE(DropFiles({m_env.Root() + "outside/ref.html", m_env.Root() + "outside/b.txt"}, On("site/pages", 1)));
    EXPECT_TRUE(Exists(m_sSite + "pages/ref.html"));
    EXPECT_TRUE(Exists(m_sSite + "pages/b.txt"));
    EXPECT_NE(Row("site/pages/b.txt"), nullptr);
    EXPECT_TRUE(Tree().IsExpanded(Item("site/pages")));
    // The rows selected before the drop are selected again, not the new files.
    EXPECT_EQ(SelectedNames(), "index.html,Makefile");

    // Plain text alone drops nothing.
    ASSERT_TRUE(DropData(wxDF_UNICODETEXT, "/etc/hostname", On("site/pages", 1)));
    // The text drop was reported as taken, yet the list has just the two files from before. They
    // follow about.html in the order they were dropped, not sorted by name.
    EXPECT_EQ(Names(*Row("site/pages")), "about.html,ref.html,b.txt");
    // Onto a file is refused.
    EXPECT_FALSE(DropFiles({m_env.Root() + "outside/b.txt"}, On("site/index.html", 1)));
}

TEST_F(PanelDragDropTest, FilesDroppedOnEmptySpaceOrTheHeaderBecomeNonProjectFiles)
{
    m_env.WriteFile("loose/a.html", "<p>a</p>\n");
    m_env.WriteFile("loose/b.css", "b { }\n");
    ASSERT_TRUE(DropFiles({m_env.Root() + "loose/a.html"}, BelowTheRows()));
    ASSERT_NE(Row("Non-Project Files/a.html"), nullptr);
    Tree().ExpandAll();
    ASSERT_TRUE(DropFiles({m_env.Root() + "loose/b.css"}, On("Non-Project Files", 1)));
    EXPECT_EQ(Names(*Row("Non-Project Files")), "a.html,b.css");
    EXPECT_TRUE((*Row("Non-Project Files/b.css"))->isReference());
}

TEST_F(PanelDragDropTest, RowsRemovedDuringTheDragAreStillMovedAndNotSelectedAgain)
{
    Select({"site/css", "site/index.html"});
    ASSERT_TRUE(Drag({"site/index.html", "site/Makefile"}));
    // A code removes the rows while the drag runs.
    for (const char* path : {"site/index.html", "site/Makefile"})
    {
        Node* pRow = Row(path);
        // The view is told while the node is still attached to its parent; after Remove the
        // pointer may no longer be used.
        Tree().nodeRemoved(pRow);
        pRow->Parent()->Remove(pRow);
    }
    ASSERT_TRUE(DropOwn(On("site/pages", 1)));
    EXPECT_TRUE(Exists(m_sSite + "pages/index.html"));
    EXPECT_TRUE(Exists(m_sSite + "pages/Makefile"));
    // index.html was selected too, but its row is gone, so css is what remains to be restored.
    EXPECT_EQ(SelectedNames(), "css");
}

TEST_F(PanelDragDropTest, AnotherTreesPayloadIsTakenAsText)
{
    // Does not match this tree's own payload, so the running drag of Makefile must not be carried
    // out, although the drop itself still counts as taken.
    const std::string other = "1:0x1";
    ASSERT_TRUE(Drag({"site/Makefile"}));
    ASSERT_TRUE(DropData(ProjectTreeDropTarget::OwnFormat(), other, On("site/pages", 1)));
    EXPECT_TRUE(Exists(m_sSite + "Makefile"));
    EXPECT_FALSE(Exists(m_sSite + "pages/Makefile"));
}
