// A view follows its node tree: additions, removals, moves and renames, and a
// node that takes the place of a removed one never inherits its row. The
// project tree makes the rows inside a row when it first opens.
#include "PanelFixture.h"

namespace
{
using Node = ProjectController::ProjectTreeNode;

std::unique_ptr<Node> Row(const char* pName) { return Node::Make(ProjectNodeData::nodeDataWithName(pName)); }
}

TEST_F(PanelTest, ViewMirrorsItsTreeAfterChangesAndReload)
{
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    Node& root = *m_pPanel->projectRootTreeNode();
    Node* pA = root.Append(Row("a"));
    pA->Append(Row("a1"));
    pA->Append(Row("a2"));
    root.Append(Row("b"));
    view.reloadItem(&root);
    EXPECT_EQ(Shown(view, &root), "a,b");
    // The rows inside a row come when it first opens.
    EXPECT_EQ(Shown(view, pA), "");
    EXPECT_TRUE(view.ItemHasChildren(view.itemOfNode(pA)));
    view.expandNode(pA);
    EXPECT_EQ(Shown(view, pA), "a1,a2");

    root.Insert(0, Row("c"));
    root.SwapChildren(1, 2);
    (*root.ChildAt(0))->setName("c renamed");
    view.reloadItem(&root);
    EXPECT_EQ(Shown(view, &root), "c renamed,b,a");
    EXPECT_EQ(Shown(view, pA), "a1,a2");
    EXPECT_EQ(view.nodeOfItem<ProjectNodeData>(view.itemOfNode(pA)), pA);

    for (int i = 0; i < 50; ++i)
    {
        root.Remove(root.ChildAt(0));
        root.Insert(0, Row("fresh"));
        view.reloadItem(&root);
    }
    EXPECT_EQ(Shown(view, &root), "fresh,b,a");
    EXPECT_EQ(Shown(view, root.ChildAt(0)), "");
}

TEST_F(PanelTest, ReloadOfANodeWithoutARowDoesNothing)
{
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    auto pLoose = Row("not in the tree");
    pLoose->Append(Row("child"));
    view.reloadItem(pLoose.get());
    view.expandNode(pLoose.get());
    EXPECT_FALSE(view.itemOfNode(pLoose.get()).IsOk());
    EXPECT_EQ(view.nodeOfItem<ProjectNodeData>(wxTreeItemId()), nullptr);
}
